#pragma once

// Reads an RTF file back with a real RTF reader, unrtf, as runs of bold and
// colour: unrtf turns the file into HTML, which a text document then reads.

#include "ReportView.h"

struct RtfReading
{
    QString error; // empty when the reader ran
    QString plainText;
    Runs runs;
};

RtfReading readRtf(const QString& path);
