#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The fixed text that the analysis attaches to each option of each feature:
// 21 lists in step order, one text per option. The texts are data kept apart
// from the code and checked against the feature table when they are loaded.
class InterpretationCatalogue
{
public:
    // Replaces the whole content by the texts of the JSON document
    // {"features":[{"page":..., "texts":[...]}, ...]}, in step order. A document
    // that does not give every feature exactly one text per option leaves the
    // catalogue empty and says what is wrong in error.
    bool load(const QByteArray& json, QString* error = nullptr);

    bool isEmpty() const { return m_texts.isEmpty(); }
    // All texts, feature by feature.
    int count() const;
    int count(int feature) const;

    // The text of an option; empty while not loaded.
    QString text(int feature, int option) const;

private:
    QList<QStringList> m_texts;
};

// The catalogue's texts as the program carries them.
QByteArray interpretationsResource();
