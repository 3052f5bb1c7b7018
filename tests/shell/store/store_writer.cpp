// Writes to a results file without end, for a test that kills it at random
// moments.
//
// store_writer FILE: one change deletes the results up to n - 5, the next
// adds result n, so that any state the file is found in is a run of at most
// five consecutive results, each whole.
//
// store_writer FILE finish: runs tests one after another as a test window
// does: run n keeps its draft at a few steps, then finishes (its result kept
// and its draft dropped). Each change is said on standard output once it is
// written, so that whoever kills the writer knows the last state it reached.
#include "ResultStore.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

KeptResult numbered(qint64 n, const QString& body)
{
    KeptResult kept;
    kept.test = QStringLiteral("enneagram");
    kept.started = kept.finished = QDateTime::fromMSecsSinceEpoch(n * 1000, Qt::UTC);
    kept.inputs = { { QStringLiteral("n"), n } };
    kept.report = body + QString::number(n);
    kept.headline = QString::number(n);
    return kept;
}

int keepAndTrim(ResultStore& store, const QString& body)
{
    // Goes on from where the last writer was stopped.
    qint64 start = 1;
    for (const KeptResult& result : store.allResults())
        start = qMax(start, result.inputs.value(QStringLiteral("n")).toInteger() + 1);
    for (qint64 n = start;; ++n) {
        QList<qint64> old;
        for (const KeptResult& result : store.allResults()) {
            if (result.inputs.value(QStringLiteral("n")).toInteger() <= n - 5)
                old.append(result.id);
        }
        if (!old.isEmpty() && !store.remove(old))
            return 1;
        if (!store.add(numbered(n, body)))
            return 1;
    }
}

int runTests(ResultStore& store, const QString& body)
{
    QTextStream out(stdout);
    qint64 start = 1;
    for (const KeptResult& result : store.allResults())
        start = qMax(start, result.inputs.value(QStringLiteral("n")).toInteger() + 1);
    for (qint64 n = start;; ++n) {
        for (int step = 1; step <= 3; ++step) {
            if (!store.saveDraft({ QStringLiteral("enneagram"), QDateTime::currentDateTimeUtc(),
                    { { QStringLiteral("n"), n }, { QStringLiteral("step"), step } } }))
                return 1;
            out << "draft " << n << Qt::endl;
        }
        if (!store.finish(numbered(n, body)))
            return 1;
        out << "finished " << n << Qt::endl;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3)
        return 2;
    ResultStore store(QString::fromLocal8Bit(argv[1]));
    if (!store.open())
        return 1;
    QTextStream(stdout) << "open" << Qt::endl;
    const QString body(20000, QLatin1Char('x'));
    if (argc == 3 && QByteArray(argv[2]) == "finish")
        return runTests(store, body);
    return keepAndTrim(store, body);
}
