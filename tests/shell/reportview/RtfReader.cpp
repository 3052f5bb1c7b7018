#include "RtfReader.h"

#include "RunFormat.h"

#include <QProcess>
#include <QTextDocument>

RtfReading readRtf(const QString& path)
{
    RtfReading reading;
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), { QStringLiteral("--html"), path });
    if (!unrtf.waitForFinished(30000) || unrtf.exitStatus() != QProcess::NormalExit
        || unrtf.exitCode() != 0) {
        reading.error = QStringLiteral("unrtf failed: %1 %2")
                            .arg(unrtf.errorString(), QString::fromLocal8Bit(unrtf.readAllStandardError()));
        return reading;
    }
    QTextDocument document;
    document.setHtml(QString::fromUtf8(unrtf.readAllStandardOutput()));
    // unrtf writes paragraph ends as <br>, which a text document reads as
    // line separators; the final paragraph end has no text after it.
    reading.runs = RunFormat::runsOf(document);
    for (Run& run : reading.runs)
        run.text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    if (!reading.runs.isEmpty() && reading.runs.last().text.endsWith(QLatin1String("\r\n")))
        reading.runs.last().text.chop(2);
    reading.runs.removeIf([](const Run& run) { return run.text.isEmpty(); });
    reading.plainText = document.toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n'));
    return reading;
}
