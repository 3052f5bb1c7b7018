/*
 * Saves a report box as a file. toRtf turns the box's runs into RTF, and saveReport asks for a
 * path with PDF always offered. It then builds RTF or PDF content by the format chosen and writes
 * it through writeFileSafely, reporting a failure in a message box.
 */
#include "AppInfo.h"
#include "ReportFile.h"
#include "ReportPdf.h"
#include "ReportView.h"
#include "RtfWriter.h"
#include "RunFormat.h"
#include "Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontInfo>
#include <QTextDocument>

QByteArray toRtf(const QTextEdit& box)
{
    const QFont font = box.document()->defaultFont();
    const auto direction = box.layoutDirection() == Qt::RightToLeft ? RtfWriter::Direction::RightToLeft
                                                                    : RtfWriter::Direction::LeftToRight;
    return RtfWriter(font.family(), QFontInfo(font).pointSizeF(), direction)
        .write(RunFormat::runsOf(*box.document()));
}

bool saveReport(const QTextEdit& box, const SaveDialogRequest& request, const Services& services,
    const QStringList& heading, QString* savedTo, const DocumentExtras& extras)
{
    SaveDialogRequest offer = request;
    // PDF is offered whatever the caller's request says.
    offer.offerPdf = true;
    const SaveChoice choice = services.saveFileName(offer);
    const QString& path = choice.path;
    // An empty path means the dialog was cancelled: nothing is written and no message is shown.
    if (path.isEmpty())
        return false;
    QByteArray content;
    if (choice.format == SaveFormat::Pdf) {
        const QString title
            = heading.isEmpty() ? box.window()->windowTitle() : heading.join(QStringLiteral(" \u2014 "));
        content = toPdf(box,
            PdfDetails { title, AppInfo::versionedTitle(), QLocale(), heading,
                services.now ? services.now() : QDateTime(), extras });
    } else {
        content = toRtf(box);
    }
    // An empty reason means the write succeeded.
    const QString reason = writeFileSafely(path, content);
    if (reason.isEmpty()) {
        if (savedTo)
            *savedTo = path;
        return true;
    }
    services.showMessage(box.window(), QMessageBox::Critical,
        QCoreApplication::translate("ReportView", "The report could not be saved as\n%1\n\n%2")
            .arg(QDir::toNativeSeparators(path), reason));
    return false;
}
