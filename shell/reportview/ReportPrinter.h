#pragma once

class QPrinter;
class QTextEdit;

// Prints the box's whole document on the printer with its own formatting,
// across as many pages as it takes, after clearing the selection. The same
// path serves the default printer and a PDF file.
void printWholeReport(QTextEdit& box, QPrinter& printer);
