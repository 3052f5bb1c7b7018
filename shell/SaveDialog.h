#pragma once

#include <QString>

struct SaveDialogRequest;

// Runs Qt's own save dialog for the request and returns the chosen path, or
// an empty text when cancelled. Qt's dialog appends the default extension
// before it asks about overwriting, so an existing file is never replaced
// unasked. The dialog also refuses a folder that does not exist and a file
// that is read-only, and stays open for another choice.
QString runSaveDialog(const SaveDialogRequest& request);

// The request's filter entry "description|patterns" in the form Qt's dialog
// reads, "description(patterns)", blanks kept. A filter already in Qt's form
// is returned as it is.
QString qtNameFilter(const QString& filter);
