#pragma once

// Report text as plain data: runs of text, each bold or not and in one
// colour. The report windows turn runs into a document; the RTF writer
// writes them to a file.

#include <QList>
#include <QString>
#include <QtGlobal>

// A text colour as 0xRRGGBB.
using Rgb = quint32;

constexpr Rgb rgb(int red, int green, int blue)
{
    return (Rgb(red & 0xFF) << 16) | (Rgb(green & 0xFF) << 8) | Rgb(blue & 0xFF);
}

// One run of report text: bold and colour set at the caret, then the text
// inserted there. "\r\n" in the text is a line break.
struct Run
{
    bool bold = false;
    Rgb color = 0x000000;
    QString text;

    friend bool operator==(const Run&, const Run&) = default;
};

using Runs = QList<Run>;

// Appends the run, joined to the last one when both look alike; the runs as
// a box reads them back.
void appendMerged(Runs& runs, const Run& run);
Runs mergedRuns(const Runs& runs);
