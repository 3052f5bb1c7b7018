#pragma once

#include "ReportPdf.h"
#include "Services.h"
#include "TestWindow.h"

#include <QRect>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;
class RichTextBox;

// Base of the report windows: a report in the rich-text box "RTB", which
// "cmdSave" saves as a file and "cmdPrint" prints on the default printer.
// Each window makes the box and the buttons at its own point of building, so
// that its tab order stays its own.
class ReportWindow : public TestWindow
{
    Q_OBJECT

public:
    using TestWindow::TestWindow;

    RichTextBox* report() const { return m_reportBox; }

    // Asks where to save the report, as the window's request says, and
    // saves it there; reportSaved() follows a save that succeeded.
    void save();

    // Whether the report on show is a kept one as it was kept, rather than
    // rebuilt from its kept inputs in today's language.
    bool showsAsKept() const;

    // What the last Save or Print came to, as the status line says it.
    QString status() const;

    // The date of a report as its heading says it, in the user's words.
    static QString documentDate(const QDateTime& when);

protected:
    // The report box at its place in twips.
    RichTextBox* makeReportBox(const QRect& twips);
    // Save and Print at their places in twips, after the box: Save asks with
    // the request, Print prints the box without a dialog. Save is what Enter
    // presses, and the box has the focus when the window shows. Returns Save.
    QPushButton* makeSaveAndPrint(
        const QRect& saveTwips, const QRect& printTwips, const SaveDialogRequest& request);

    // The line "lblStatus" at its place in twips, which says after Save and
    // Print what happened ("Saved to ...", "Sent to printer ...", or what
    // went wrong), without a box to dismiss; a screen reader hears it.
    void makeStatusLine(const QRect& twips);
    // The lines above the report in a saved document: which test, the date,
    // for whom.
    void setDocumentHeading(const QStringList& heading) { m_heading = heading; }
    // What a saved PDF shows besides the report's text.
    void setDocumentExtras(const DocumentExtras& extras) { m_extras = extras; }

    // What the window does once its report was saved.
    virtual void reportSaved() { }

    // "chkShowAsKept" at its place in twips, hidden until a kept result is
    // shown whose report can be rebuilt.
    QCheckBox* makeShowAsKept(const QRect& twips);
    // A kept result: its report rebuilt (rebuildReport()) in today's
    // language, with "chkShowAsKept" to see it as it was kept
    // (showKeptHtml()). A result that cannot be rebuilt shows as kept, with
    // no choice.
    void showKeptResult(const QString& keptHtml, bool rebuildable);
    // A report of a result just taken: nothing kept to show instead.
    void forgetKeptResult();
    virtual void rebuildReport() { }
    // Shows a kept report's rich text; by default as it is, from its top.
    virtual void showKeptHtml(const QString& html);

private:
    void showKeptChoice();
    void setStatus(const QString& text);

    RichTextBox* m_reportBox = nullptr;
    SaveDialogRequest m_saveRequest;
    QCheckBox* m_showAsKept = nullptr;
    QString m_keptHtml;
    bool m_rebuildable = false;
    QLabel* m_status = nullptr;
    QStringList m_heading;
    DocumentExtras m_extras;
};
