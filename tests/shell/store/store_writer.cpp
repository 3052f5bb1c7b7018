// Writes to a results file without end, for a test that kills it at random
// moments: one change adds result n, the next deletes those up to n - 5, so
// that any state the file is found in is a run of at most six consecutive
// results, each whole.
#include "ResultStore.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    ResultStore store(QString::fromLocal8Bit(argv[1]));
    if (!store.open())
        return 1;
    QTextStream(stdout) << "open" << Qt::endl;
    const QString body(20000, QLatin1Char('x'));
    // Goes on from where the last writer was stopped.
    qint64 start = 1;
    for (const KeptResult& result : store.allResults())
        start = qMax(start, result.inputs.value(QStringLiteral("n")).toInteger() + 1);
    for (qint64 n = start;; ++n) {
        KeptResult kept;
        kept.test = QStringLiteral("enneagram");
        kept.started = kept.finished = QDateTime::fromMSecsSinceEpoch(n * 1000, Qt::UTC);
        kept.inputs = { { QStringLiteral("n"), n } };
        kept.report = body + QString::number(n);
        kept.headline = QString::number(n);
        if (!store.add(kept))
            return 1;
        const QList<KeptResult> all = store.allResults();
        QList<qint64> old;
        for (const KeptResult& result : all) {
            if (result.inputs.value(QStringLiteral("n")).toInteger() <= n - 5)
                old.append(result.id);
        }
        if (!old.isEmpty() && !store.remove(old))
            return 1;
    }
}
