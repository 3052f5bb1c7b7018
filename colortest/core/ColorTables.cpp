/*
 * Loads and checks the five interpretation tables from JSON resources and maps between pair codes,
 * keys and entry indexes. Each table's name, file and key signs come from Infos, indexed by the
 * table's enum value. parse checks a document entry by entry against the key expected at its
 * index; load stops the program on English data that fails, while the language variant falls back
 * to English with a warning.
 */
#include "ColorTables.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtGlobal>

namespace {

struct TableInfo
{
    const char* name;
    const char* file;
    char firstSign;
    char secondSign;
};

// Rows must stay in the order of ColorTableId, since info() indexes this array by the enum value.
constexpr std::array<TableInfo, ColorTables::TableCount> Infos { {
    { "DesiredObjectivesTable", "desired_objectives.json", '+', '+' },
    { "ExistingSituationTable", "existing_situation.json", '*', '*' },
    { "UnderRestraintTable", "under_restraint.json", '=', '=' },
    { "RejectedTable", "rejected.json", '-', '-' },
    { "ActualProblemTable", "actual_problem.json", '+', '-' },
} };

// Whether the table's texts turn towards what may help, and so mark the turn.
bool marksTurns(ColorTableId table)
{
    return table == ColorTableId::ActualProblem;
}

// The turn must open a sentence of the text, so that it marks a real place.
// Chinese and Arabic end their sentences with marks of their own.
bool opensSentence(const QString& text, const QString& turn)
{
    // Full stop, exclamation and question marks, in Latin, full-width CJK and Arabic forms.
    static const QString sentenceEnds = QStringLiteral(".!?\u3002\uFF01\uFF1F\u061F");
    // Each occurrence of the turn is tried; one that starts the text or follows a sentence end is
    // enough. Example: in "Rest. Then act." the turn "Then" follows "Rest." and so opens a
    // sentence.
    for (qsizetype at = text.indexOf(turn); at >= 0; at = text.indexOf(turn, at + 1)) {
        const QStringView before = QStringView(text).first(at).trimmed();
        if (before.isEmpty() || sentenceEnds.contains(before.back()))
            return true;
    }
    return false;
}

const TableInfo& info(ColorTableId table)
{
    return Infos.at(static_cast<std::size_t>(table));
}

ColorTable fail(QString* error, const QString& reason)
{
    // A null error pointer is allowed; the reason is then dropped.
    if (error)
        *error = reason;
    return {};
}

} // namespace

namespace ColorTables {

QString tableName(ColorTableId table)
{
    return QString::fromLatin1(info(table).name);
}

QString resourcePath(ColorTableId table, const QString& language)
{
    const QString file = QString::fromLatin1(info(table).file);
    if (language == QLatin1String("en"))
        return QStringLiteral(":/colortest/") + file;
    return QStringLiteral(":/i18n/%1/colortest/").arg(language) + file;
}

QString key(ColorTableId table, int a, int b)
{
    const TableInfo& signs = info(table);
    // Example: the existing-situation table with a = 3, b = 4 gives "*3*4".
    return QString(QChar::fromLatin1(signs.firstSign)) + QString::number(a)
        + QChar::fromLatin1(signs.secondSign) + QString::number(b);
}

int entryIndex(int a, int b)
{
    // Examples: (3, 3) is 24; (3, 1) is 24 + 1 + 1 = 26; (3, 5) is 24 + 1 + 4 = 29, since code 3
    // is skipped.
    if (a == b)
        return 8 * a;
    return 8 * a + 1 + (b < a ? b : b - 1);
}

QString keyAt(ColorTableId table, int index)
{
    const int a = index / 8;
    const int r = index % 8;
    int b = a;
    // Inverse of entryIndex: for index 29, a = 3 and r = 5, and r - 1 = 4 is not below 3, so b =
    // 5.
    if (r > 0)
        b = r - 1 < a ? r - 1 : r;
    return key(table, a, b);
}

ColorTable parse(ColorTableId id, const QByteArray& json, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(error, parseError.errorString());
    // A document that is not an object gives an empty object, which then fails the name check.
    const QJsonObject root = document.object();
    if (root.value(QLatin1String("table")).toString() != tableName(id))
        return fail(error, QStringLiteral("not the table %1").arg(tableName(id)));
    const QJsonArray entries = root.value(QLatin1String("entries")).toArray();
    if (entries.size() != ColorTable::EntryCount)
        return fail(error, QStringLiteral("%1 entries instead of 64").arg(entries.size()));

    ColorTable table;
    for (int index = 0; index < ColorTable::EntryCount; ++index) {
        const QJsonObject entry = entries.at(index).toObject();
        const QString expected = keyAt(id, index);
        const QString key = entry.value(QLatin1String("key")).toString();
        // Comparing each key with the one expected at its index checks at once that every key is
        // present and that the entries are in order.
        if (key != expected)
            return fail(
                error, QStringLiteral("entry %1 is \"%2\", expected \"%3\"").arg(index).arg(key, expected));
        const QString text = entry.value(QLatin1String("text")).toString();
        if (text.trimmed().isEmpty())
            return fail(error, QStringLiteral("\"%1\" has no text").arg(key));
        const QString turn = entry.value(QLatin1String("turn")).toString();
        if (marksTurns(id) && (turn.trimmed().isEmpty() || !opensSentence(text, turn)))
            return fail(error, QStringLiteral("\"%1\" marks no turn that opens a sentence").arg(key));
        if (!marksTurns(id) && !turn.isEmpty())
            return fail(error, QStringLiteral("\"%1\" marks a turn").arg(key));
        table.keys.append(key);
        table.texts.append(text);
        table.turns.append(turn);
    }
    // The error is cleared on success, so callers tell success by an empty error.
    if (error)
        error->clear();
    return table;
}

ColorTable load(ColorTableId id)
{
    const QString path = resourcePath(id);
    QFile file(path);
    // The English tables are part of the program, so one that cannot be read or fails the check
    // ends it.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Colour test texts: cannot read %s", qPrintable(path));
    QString error;
    ColorTable table = parse(id, file.readAll(), &error);
    if (!error.isEmpty())
        qFatal("Colour test texts: %s: %s", qPrintable(path), qPrintable(error));
    return table;
}

ColorTable load(ColorTableId id, const QString& language)
{
    if (language == QLatin1String("en"))
        return load(id);
    const QString path = resourcePath(id, language);
    QFile file(path);
    // Starts as a failure so that a file that cannot be opened counts as one; parse clears it on
    // success.
    QString error = QStringLiteral("not there");
    ColorTable table;
    if (file.open(QIODevice::ReadOnly))
        table = parse(id, file.readAll(), &error);
    if (error.isEmpty())
        return table;
    qWarning("Colour test texts: %s: %s; the English texts stand in", qPrintable(path), qPrintable(error));
    return load(id);
}

} // namespace ColorTables
