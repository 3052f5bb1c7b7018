#include "ReportView.h"
#include "SaveDialog.h"
#include "Services.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

// A 100 KB report of alternating runs, written into a box and saved as RTF;
// the RTF writer against Qt's own HTML export of the same document, which it
// should beat by half in an optimised build.
class BenchRtf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writeRunsIntoBox();
    void rtfWriter();
    void qtHtmlExport();
    void saveAsRtf();
    void rtfTakesAtMostHalfOfHtml();

private:
    static Runs report()
    {
        Runs runs;
        qsizetype size = 0;
        for (int i = 0; size < 100 * 1024; ++i) {
            const Run title { true, rgb(255, 0, 255),
                QStringLiteral("Section %1: Caf\u00e9 {heading}\r\n").arg(i) };
            const Run body { false, 0x000000,
                QStringLiteral("Body text of the report with an accent \u00e9 and a backslash \\ in it. ")
                        .repeated(3)
                    + QStringLiteral("\r\n\r\n") };
            runs << title << body;
            // A line break is one character in the box.
            for (const Run* run : { &title, &body })
                size += run->text.size() - run->text.count(QLatin1String("\r\n"));
        }
        return runs;
    }
    static qint64 nsOf(const std::function<void()>& work)
    {
        QElapsedTimer timer;
        timer.start();
        work();
        return timer.nsecsElapsed();
    }
    static qint64 median(QList<qint64> times)
    {
        std::sort(times.begin(), times.end());
        return times.at(times.size() / 2);
    }

    Runs m_runs;
    RichTextBox m_box;
};

void BenchRtf::initTestCase()
{
    m_runs = report();
    m_box.insertRuns(m_runs);
    QVERIFY(m_box.toPlainText().size() >= 100 * 1024);
}

void BenchRtf::writeRunsIntoBox()
{
    QBENCHMARK
    {
        RichTextBox box;
        box.insertRuns(m_runs);
    }
}

void BenchRtf::rtfWriter()
{
    QByteArray rtf;
    QBENCHMARK
    {
        rtf = toRtf(m_box);
    }
    QVERIFY(rtf.size() > 100 * 1024);
}

void BenchRtf::qtHtmlExport()
{
    QString html;
    QBENCHMARK
    {
        html = m_box.document()->toHtml();
    }
    QVERIFY(html.size() > 100 * 1024);
}

void BenchRtf::saveAsRtf()
{
    QTemporaryDir dir;
    Services services;
    services.saveFileName
        = [&dir](const SaveDialogRequest&) { return dir.filePath(QStringLiteral("report.rtf")); };
    bool saved = false;
    QBENCHMARK
    {
        saved = saveReport(m_box, SaveDialogRequest {}, services);
    }
    QVERIFY(saved);
}

void BenchRtf::rtfTakesAtMostHalfOfHtml()
{
    // Side by side in one run, turn about, so that a load on the machine
    // weighs on both; the median of each after a warm-up.
    toRtf(m_box);
    m_box.document()->toHtml();
    QList<qint64> rtfTimes;
    QList<qint64> htmlTimes;
    for (int i = 0; i < 15; ++i) {
        rtfTimes.append(nsOf([this] { toRtf(m_box); }));
        htmlTimes.append(nsOf([this] { m_box.document()->toHtml(); }));
    }
    const qint64 rtf = median(rtfTimes);
    const qint64 html = median(htmlTimes);
    const double ratio = double(rtf) / double(html);
    qInfo("100 KB report: RTF writer %.2f ms, QTextDocument::toHtml %.2f ms, ratio %.3f", rtf / 1e6,
        html / 1e6, ratio);
#ifdef VELL_TIMING_CHECKS
    QVERIFY2(ratio <= 0.5, qPrintable(QString::number(ratio)));
#else
    // Under the sanitizers, among other tests running at the same time, the
    // ratio says little about the writer: it is shown, not held to the bound.
    QSKIP("the bound of 0.5 is checked in an optimised build without sanitizers");
#endif
}

QTEST_MAIN(BenchRtf)
#include "bench_rtf.moc"
