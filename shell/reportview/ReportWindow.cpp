#include "ReportWindow.h"

#include "ReportPrinter.h"
#include "ReportView.h"
#include "Twips.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

namespace {

void place(QWidget* widget, const QRect& twips)
{
    Twips::place(widget, twips.x(), twips.y(), twips.width(), twips.height());
}

} // namespace

RichTextBox* ReportWindow::makeReportBox(const QRect& twips)
{
    m_reportBox = new RichTextBox(this);
    place(m_reportBox, twips);
    return m_reportBox;
}

QPushButton* ReportWindow::makeSaveAndPrint(
    const QRect& saveTwips, const QRect& printTwips, const SaveDialogRequest& request)
{
    m_saveRequest = request;
    auto* saveButton = new QPushButton(tr("&Save"), this);
    saveButton->setObjectName(QStringLiteral("cmdSave"));
    place(saveButton, saveTwips);
    connect(saveButton, &QPushButton::clicked, this, &ReportWindow::save);
    auto* print = new QPushButton(tr("&Print"), this);
    print->setObjectName(QStringLiteral("cmdPrint"));
    place(print, printTwips);
    auto* printer = new ReportPrinter(*m_reportBox, print, services(), this);
    connect(printer, &ReportPrinter::statusChanged, this, &ReportWindow::setStatus);
    setDefaultButtons({ saveButton });
    giveFocus(m_reportBox);
    // Esc closes the window as its close box does, as in the other windows
    // that show something to read.
    auto* escape = new QShortcut(QKeySequence::Cancel, this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] { closeAsking(); });
    return saveButton;
}

void ReportWindow::makeStatusLine(const QRect& twips)
{
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_status->setTextFormat(Qt::PlainText);
    place(m_status, twips);
}

QString ReportWindow::documentDate(const QDateTime& when)
{
    return QLocale().toString(when.toLocalTime().date(), QLocale::LongFormat);
}

QString ReportWindow::status() const
{
    return m_status ? m_status->text() : QString();
}

void ReportWindow::setStatus(const QString& text)
{
    if (!m_status)
        return;
    m_status->setText(text);
    m_status->setToolTip(text);
    // A new name is announced wherever the focus is.
    m_status->setAccessibleName(text);
}

void ReportWindow::save()
{
    QString path;
    const QPointer<ReportWindow> self(this);
    const bool saved = saveReport(*m_reportBox, m_saveRequest, services(), m_heading, &path, m_extras);
    if (!self)
        return;
    if (saved) {
        setStatus(tr("Saved to %1").arg(QDir::toNativeSeparators(path)));
        reportSaved();
    }
}

QCheckBox* ReportWindow::makeShowAsKept(const QRect& twips)
{
    //: A check box on a reopened report: on, the report reads word for word as it was when the result was
    //: kept; off, it is written anew from the kept answers in the language the program speaks now.
    m_showAsKept = new QCheckBox(tr("Show as kept"), this);
    m_showAsKept->setObjectName(QStringLiteral("chkShowAsKept"));
    place(m_showAsKept, twips);
    m_showAsKept->hide();
    connect(m_showAsKept, &QCheckBox::toggled, this, &ReportWindow::showKeptChoice);
    return m_showAsKept;
}

bool ReportWindow::showsAsKept() const
{
    return !m_keptHtml.isNull() && (!m_rebuildable || (m_showAsKept && m_showAsKept->isChecked()));
}

void ReportWindow::showKeptResult(const QString& keptHtml, bool rebuildable)
{
    // A null text marks "no kept result"; an empty kept report is still one.
    m_keptHtml = keptHtml.isNull() ? QStringLiteral("") : keptHtml;
    m_rebuildable = rebuildable && m_showAsKept;
    if (m_showAsKept) {
        const QSignalBlocker quiet(m_showAsKept);
        m_showAsKept->setChecked(false);
        m_showAsKept->setVisible(m_rebuildable);
    }
    showKeptChoice();
}

void ReportWindow::forgetKeptResult()
{
    m_keptHtml = QString();
    m_rebuildable = false;
    if (m_showAsKept) {
        const QSignalBlocker quiet(m_showAsKept);
        m_showAsKept->setChecked(false);
        m_showAsKept->hide();
    }
}

void ReportWindow::showKeptChoice()
{
    if (m_keptHtml.isNull())
        return;
    if (showsAsKept())
        showKeptHtml(m_keptHtml);
    else
        rebuildReport();
}

void ReportWindow::showKeptHtml(const QString& html)
{
    m_reportBox->setHtml(html);
    m_reportBox->moveCursor(QTextCursor::Start);
}
