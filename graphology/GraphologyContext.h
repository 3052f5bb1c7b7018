#pragma once

#include <QString>

class modGraphology;

// What the graphology windows share besides the shell: the test's tables,
// which outlive the windows, and where the sample pictures are read from
// (empty: picture boxes stay empty).
struct GraphologyContext
{
    modGraphology* tables = nullptr;
    QString pictureFolder = QStringLiteral(":/pictures");
};
