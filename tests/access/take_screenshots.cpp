// Not a test: writes screenshots of the suite for the README, on whatever
// screen the platform gives (see tests/access/CMakeLists.txt).
// Usage: take_screenshots <folder> <prefix>
#include "EnneagramRun.h"
#include "QuestionsWindow.h"
#include "SuiteFixture.h"

#include <QApplication>
#include <QDir>
#include <algorithm>

namespace {

bool shoot(SuiteFixture& suite, const QString& path)
{
    QCoreApplication::processEvents();
    const bool saved = suite.main.grab().save(path);
    qInfo("%s %s", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    if (argc != 3) {
        qWarning("usage: take_screenshots <folder> <prefix>");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const auto path = [&](const char* name) { return folder.filePath(prefix + QLatin1String(name)); };

    bool ok = true;
    {
        SuiteFixture suite;
        ok &= QTest::qWaitForWindowExposed(&suite.main);
        ok &= shoot(suite, path("-main-window.png"));
        ok &= suite.reachQuestions();
        // The longest question, which takes a smaller face to fit its box.
        const EnneagramRun& run = suite.window<QuestionsWindow>()->run();
        int longest = 0;
        for (int p = 0; p < EnneagramRun::QuestionCount; ++p) {
            if (run.questionTextAt(p).size() > run.questionTextAt(longest).size())
                longest = p;
        }
        for (int i = 0; i < longest; ++i)
            ok &= suite.click<QuestionsWindow>(QStringLiteral("cmdNext"));
        ok &= shoot(suite, path("-questions.png"));
    }
    {
        SuiteFixture suite;
        ok &= QTest::qWaitForWindowExposed(&suite.main);
        ok &= suite.reachEnneagramResult();
        ok &= shoot(suite, path("-enneagram-result.png"));
    }
    {
        // A report window closed beside the colour test: the launcher panel
        // is back and the test window scrolls below it.
        SuiteFixture suite;
        ok &= QTest::qWaitForWindowExposed(&suite.main);
        ok &= suite.reachColorResult();
        ok &= suite.click<ColorTestWindow>(QStringLiteral("cmdSave"));
        suite.window<ColorReportWindow>()->unload();
        ok &= shoot(suite, path("-color-test-beside-launcher.png"));
    }
    return ok ? 0 : 1;
}
