#pragma once

#include <QString>

struct SaveDialogRequest;

// Runs Qt's own save dialog for the request and returns the chosen path, or
// an empty text when cancelled. Qt's dialog appends the default extension
// before it asks about overwriting, so an existing file is never replaced
// unasked.
QString runSaveDialog(const SaveDialogRequest& request);
