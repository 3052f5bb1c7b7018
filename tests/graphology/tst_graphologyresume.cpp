#include "GraphologyDraft.h"
#include "GraphologyFixture.h"
#include "ResultKeeping.h"
#include "WizardSteps.h"

#include <QJsonArray>
#include <QStandardPaths>
#include <QTest>

class TestGraphologyResume : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void continueRestoresSubjectChoicesAndStep()
    {
        GraphologyFixture f;
        ResultKeeping& keeping = *f.fake.services.keeping;
        keeping.setOn(true);
        QVERIFY(f.tables.LoadInterpretations());
        QVERIFY(f.openWizard());
        QVERIFY(f.choose({ 1 }));
        QVERIFY(f.choose({ 0 }));
        QVERIFY(f.choose({ 2 }));
        QList<QList<bool>> selections;
        for (int feature = 0; feature < 3; ++feature)
            selections.append(f.wizard()->page(feature)->selection());
        const int step = f.wizard()->currentStep();
        f.wizard()->unload();

        // What was recorded is gone with the run; the kept draft brings it back.
        f.tables = GraphologyModule();
        QVERIFY(f.tables.LoadInterpretations());
        f.fake.answers = { QMessageBox::Yes };
        f.window.LaunchTest(TestKind::Graphology);
        QCOMPARE(f.fake.messages.size(), 1);
        QCOMPARE(f.fake.messages.first().buttonTexts.value(QMessageBox::Yes),
            QStringLiteral("Continue where you left off (step %1 of 21)").arg(step + 1));
        QTRY_VERIFY(f.wizard());
        QVERIFY(!f.details());
        QCOMPARE(f.wizard()->currentStep(), step);
        for (int feature = 0; feature < 3; ++feature)
            QCOMPARE(f.wizard()->page(feature)->selection(), selections.at(feature));

        while (f.wizard()->currentStep() != WizardSteps::result())
            QVERIFY(f.choose({ 0 }));
        QVERIFY(!keeping.store().draft(GraphologyDraft::TestKey));
        const QList<KeptResult> kept = keeping.store().allResults();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().inputs.value(QStringLiteral("firstName")).toString(), QStringLiteral("Ann"));
        const QJsonArray readings = kept.first().result.value(QStringLiteral("readings")).toArray();
        for (int feature = 0; feature < 3; ++feature)
            QVERIFY2(!readings.at(feature).toArray().isEmpty(), qPrintable(QString::number(feature)));
        QVERIFY(kept.first().headline.startsWith(QStringLiteral("Ann Smith: ")));
    }

    void startAfreshOpensTheDetailsWindow()
    {
        GraphologyFixture f;
        f.fake.services.keeping->setOn(true);
        QVERIFY(f.tables.LoadInterpretations());
        QVERIFY(f.openWizard());
        QVERIFY(f.choose({ 0 }));
        f.wizard()->unload();
        f.fake.answers = { QMessageBox::No };
        f.window.LaunchTest(TestKind::Graphology);
        QVERIFY(f.details());
        QVERIFY(!f.wizard());
        QVERIFY(!f.fake.services.keeping->store().draft(GraphologyDraft::TestKey));
    }
};

QTEST_MAIN(TestGraphologyResume)
#include "tst_graphologyresume.moc"
