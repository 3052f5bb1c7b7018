// Writes to a results file without end, for a test that kills it at random
// moments: one change deletes the results up to n - 5, the next adds result
// n, so that any state the file is found in is a run of at most five
// consecutive results, each whole.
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
        QList<qint64> old;
        for (const KeptResult& result : store.allResults()) {
            if (result.inputs.value(QStringLiteral("n")).toInteger() <= n - 5)
                old.append(result.id);
        }
        if (!old.isEmpty() && !store.remove(old))
            return 1;
        KeptResult kept;
        kept.test = QStringLiteral("enneagram");
        kept.started = kept.finished = QDateTime::fromMSecsSinceEpoch(n * 1000, Qt::UTC);
        kept.inputs = { { QStringLiteral("n"), n } };
        kept.report = body + QString::number(n);
        kept.headline = QString::number(n);
        if (!store.add(kept))
            return 1;
    }
}
