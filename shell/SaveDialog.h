#pragma once

#include "Services.h"

#include <QString>

// Runs Qt's own save dialog for the request and returns the chosen path, or
// an empty text when cancelled. The default extension is appended before the
// overwrite question, so an existing file is never replaced unasked. The
// dialog also refuses a folder that does not exist and a file that is
// read-only, and stays open for another choice. A typed name is one name,
// double quotes included, in the folder shown. The dialog opens in the
// folder of the last save of this run, at first in the user's documents
// folder (the home folder when there is none). When the requesting window is
// destroyed while the dialog is open, the dialog closes as cancelled. With a
// PDF entry offered, the entry left chosen decides the format and the
// extension appended.
SaveChoice runSaveDialog(const SaveDialogRequest& request);

// Runs Qt's own open dialog for an existing file, with the request's title
// and filter entry, in the folder of the last save or open of this run. Like
// the save dialog it keeps no history in the user's Qt settings. The chosen
// path, or an empty text when cancelled.
QString runOpenDialog(const SaveDialogRequest& request);

// The filter entry of PDF documents, in Qt's form.
QString pdfNameFilter();

// The request's filter entry "description|patterns" in the form Qt's dialog
// reads, "description(patterns)", blanks kept. A filter already in Qt's form
// is returned as it is.
QString qtNameFilter(const QString& filter);
