#pragma once

// Report views: the rich-text box "RTB" in which the three tests show their
// reports, and what is done with its content: written as runs, saved as an
// RTF file, printed on the default printer (ReportPrinter.h), and (for the two enneagram boxes
// only) web addresses shown as live links.

#include "ReportPdf.h"
#include "Runs.h"

#include <QTextEdit>

struct SaveDialogRequest;
struct Services;

// The rich-text box of a report window. Reports are read, not edited. The box
// loads nothing from outside the program: an image or style sheet a report
// names is looked up among the program's own resources only, never in a
// file or on the network.
class RichTextBox : public QTextEdit
{
    Q_OBJECT

public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // Inserts the runs at the caret, which ends after them. The text takes
    // the box's own font; no attribute but bold and colour is set.
    void insertRuns(const Runs& runs);
    void insertRun(const Run& run);

    // The box's content read back as runs: adjacent text of the same bold
    // and colour merged, paragraph breaks as "\r\n". Live links do not show
    // here: their look is drawn over the text, not written into it.
    Runs runs() const;

protected:
    void changeEvent(QEvent* event) override;
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void followLayoutDirection();
};

// The whole content of the box as an RTF document in the box's font (see
// RtfWriter.h).
QByteArray toRtf(const QTextEdit& box);

// Asks for a file name (title, one filter entry, default extension; PDF
// offered beside that entry) and writes the box's whole content there in the
// format of the entry chosen, whatever the extension: RTF, or a PDF on the
// paper of the user's locale with the window's title.
// Cancelling writes nothing and says nothing; a failed write leaves any old
// file intact and says so in a message box. A PDF names itself by the
// heading's lines (which test, the date, for whom), in its title and above
// the report on its first page; without a heading, by the window's title;
// the extras (a chart, a line said once) are the PDF's only.
// Returns true when written, with the path in savedTo where given.
bool saveReport(const QTextEdit& box, const SaveDialogRequest& request, const Services& services,
    const QStringList& heading = {}, QString* savedTo = nullptr, const DocumentExtras& extras = {});

// Live links: while attached, web addresses in the box ("http://",
// "https://", "www.") are shown as links, with a pointing hand over them, and
// a press of the left button on one opens it through Services::openWebPage.
// One hook per owner window (LinkHook.h); attaching again replaces it;
// detaching an owner without a hook does nothing.
// Text kept or brought from elsewhere gets ProgramPagesOnly: only the
// program's own web pages are live there, any other address is shown as
// text, so that a crafted report cannot send its reader to a page.
enum class LinkScope { AnyAddress, ProgramPagesOnly };
void attachLiveLinks(
    QTextEdit* box, QWidget* owner, const Services& services, LinkScope scope = LinkScope::AnyAddress);
void detachLiveLinks(QWidget* owner);
