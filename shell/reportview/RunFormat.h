#pragma once

// How a run's two attributes, bold and colour, are kept in a text document:
// written at a cursor, and read back from the document's fragments.

#include "ReportView.h"

class QTextCharFormat;
class QTextCursor;
class QTextDocument;

namespace RunFormat {

// The character format of a run: weight and foreground, nothing else, so
// that the text takes the document's own font.
QTextCharFormat formatOf(bool bold, Rgb color);

bool isBold(const QTextCharFormat& format);

// The text colour of a fragment; black where none is set.
Rgb colorOf(const QTextCharFormat& format);

// Inserts the run at the cursor, which ends after it. "\r\n" starts a new
// paragraph.
void insert(QTextCursor& cursor, const Run& run);

// The whole document as runs: adjacent fragments of equal bold and colour
// merged, paragraph breaks as "\r\n".
Runs runsOf(const QTextDocument& document);

} // namespace RunFormat
