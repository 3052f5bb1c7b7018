/*
 * Loads the per-option interpretation texts from JSON and checks them against the feature table.
 * load checks the document feature by feature and stores the whole list only at the end. The
 * counters and text lookup read that list, giving zero or an empty string for indices out of
 * range. interpretationsResource reads the JSON the program carries from its resources.
 */
#include "InterpretationCatalogue.h"

#include "Features.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Stores the message only where the caller asked for one and returns false, so each check can end
// load in a single statement.
bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

bool InterpretationCatalogue::load(const QByteArray& json, QString* error)
{
    // Cleared first, so any failure below leaves the catalogue empty rather than holding older
    // texts.
    m_texts.clear();

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(error, parseError.errorString());

    // A missing features value or one that is not an array reads as an empty array, which then
    // fails the count check.
    const QJsonArray features = document.object().value(QLatin1String("features")).toArray();
    if (features.size() != Features::Count)
        return fail(
            error, QStringLiteral("%1 features instead of %2").arg(features.size()).arg(Features::Count));

    QList<QStringList> texts;
    for (int f = 0; f < Features::Count; ++f) {
        const QJsonObject entry = features.at(f).toObject();
        const QString page = entry.value(QLatin1String("page")).toString();
        // Each entry must name the page of the feature at its own position, so a file with its
        // features in another order is refused.
        if (page != QLatin1String(Features::at(f).page))
            return fail(error,
                QStringLiteral("feature %1 is \"%2\" instead of \"%3\"")
                    .arg(f)
                    .arg(page, QLatin1String(Features::at(f).page)));

        const QJsonArray list = entry.value(QLatin1String("texts")).toArray();
        if (list.size() != Features::optionCount(f))
            return fail(error,
                QStringLiteral("%1 has %2 texts for %3 options")
                    .arg(page)
                    .arg(list.size())
                    .arg(Features::optionCount(f)));

        QStringList feature;
        for (const QJsonValue& value : list) {
            // Texts that are not strings and empty strings both fail, so every text kept is
            // non-empty.
            if (!value.isString() || value.toString().isEmpty())
                return fail(error, QStringLiteral("%1 has an empty text").arg(page));
            feature.append(value.toString());
        }
        texts.append(feature);
    }
    // Assigned only after all 21 features have passed.
    m_texts = texts;
    return true;
}

int InterpretationCatalogue::count() const
{
    int total = 0;
    for (const QStringList& feature : m_texts)
        total += feature.size();
    return total;
}

int InterpretationCatalogue::count(int feature) const
{
    // value() gives an empty list for a feature out of range, so the count is 0 then.
    return m_texts.value(feature).size();
}

QString InterpretationCatalogue::text(int feature, int option) const
{
    return m_texts.value(feature).value(option);
}

QByteArray interpretationsResource()
{
    QFile file(QStringLiteral(":/graphology/interpretations.json"));
    // A resource that cannot be opened gives empty bytes.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
