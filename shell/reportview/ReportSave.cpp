#include "ReportFile.h"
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
    return RtfWriter(font.family(), QFontInfo(font).pointSizeF()).write(RunFormat::runsOf(*box.document()));
}

bool saveReport(const QTextEdit& box, const SaveDialogRequest& request, const Services& services)
{
    const QString path = services.saveFileName(request);
    if (path.isEmpty())
        return false;
    const QString reason = writeFileSafely(path, toRtf(box));
    if (reason.isEmpty())
        return true;
    services.showMessage(box.window(), QMessageBox::Critical,
        QCoreApplication::translate("ReportView", "The report could not be saved as\n%1\n\n%2")
            .arg(QDir::toNativeSeparators(path), reason));
    return false;
}
