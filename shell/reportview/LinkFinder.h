#pragma once

// Finds web addresses in plain text: words that begin with "http://",
// "https://" or "www.", without the punctuation that ends a sentence.

#include <QList>
#include <QString>
#include <QStringView>

struct FoundLink
{
    qsizetype start = 0;
    qsizetype length = 0;

    friend bool operator==(const FoundLink&, const FoundLink&) = default;
};

QList<FoundLink> findLinks(QStringView text);

// The address a link's text stands for: "www." addresses get "http://".
QString linkAddress(QStringView linkText);
