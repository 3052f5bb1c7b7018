#include "EnneagramKeeping.h"

#include "AppInfo.h"
#include "ComparedResult.h"
#include "ComparisonWindow.h"
#include "EnneagramComparisonView.h"
#include "EnneagramDraft.h"
#include "EnneagramExplanationView.h"
#include "EnneagramModule.h"
#include "EnneagramReportWindow.h"
#include "ResultKeeping.h"
#include "Shell.h"

#include <QJsonArray>

namespace {

ComparedResult compared(const KeptResult& kept)
{
    ComparedResult result;
    result.finished = kept.finished;
    const QJsonArray scores = kept.result.value(QLatin1String("scores")).toArray();
    for (std::size_t type = 0; type < result.scores.size() && type < std::size_t(scores.size()); ++type)
        result.scores[type] = scores.at(qsizetype(type)).toDouble();
    return result;
}

QString headline(const EnneagramResult& result)
{
    return QCoreApplication::translate("EnneagramKeeping", "Type %1, %2; wing: %3")
        .arg(result.typeNumber)
        .arg(result.typeName, result.wingName);
}

QJsonObject resultObject(const EnneagramResult& result)
{
    QJsonArray scores;
    for (double score : result.scores)
        scores.append(score);
    return { { QStringLiteral("scores"), scores }, { QStringLiteral("type"), result.typeNumber },
        { QStringLiteral("typeName"), result.typeName }, { QStringLiteral("wing"), result.wingName } };
}

} // namespace

namespace EnneagramKeeping {

QString checkKept(KeptResult& kept)
{
    // The answers are scored afresh on a module of their own: the shared
    // one holds the user's test.
    auto module = std::make_unique<EnneagramModule>();
    module->fillQuestionBank();
    QJsonObject state = kept.inputs;
    state.insert(QStringLiteral("position"), EnneagramModule::QuestionCount);
    if (kept.inputs.value(QLatin1String("questionOrder")).toArray().size() != EnneagramModule::QuestionCount
        || kept.inputs.value(QLatin1String("answers")).toArray().size() != EnneagramModule::QuestionCount
        || !EnneagramDraft::restore(*module, state))
        return QCoreApplication::translate("EnneagramKeeping",
            "it does not hold %1 answers (yes, no or may be) to the %1 questions, each question once")
            .arg(EnneagramModule::QuestionCount);
    module->scoreAnswers();
    const QJsonObject given = resultObject(module->Result);
    for (const char* key : { "scores", "type", "wing" }) {
        if (kept.result.value(QLatin1String(key)) != given.value(QLatin1String(key)))
            return QCoreApplication::translate("EnneagramKeeping", "its \"%1\" is not what its answers give")
                .arg(QLatin1String(key));
    }
    kept.result = given;
    kept.headline = headline(module->Result);
    return {};
}

KeptResult keptResult(const EnneagramModule& module, const QString& reportHtml, const QDateTime& finished)
{
    QJsonArray order;
    QJsonArray answers;
    for (int position = 0; position < EnneagramModule::QuestionCount; ++position) {
        order.append(module.QuestionOrder.at(position));
        answers.append(module.GivenAnswers.at(position));
    }
    const EnneagramResult& result = module.Result;
    KeptResult kept;
    kept.test = TestKey;
    kept.finished = finished.toUTC();
    kept.started = module.Started.isValid() ? module.Started.toUTC() : kept.finished;
    kept.programVersion = QLatin1String(Identity::Version);
    kept.inputs = { { QStringLiteral("questionOrder"), order }, { QStringLiteral("answers"), answers } };
    kept.result = resultObject(result);
    kept.headline = headline(result);
    kept.report = reportHtml;
    return kept;
}

void registerTest(ResultKeeping& keeping, EnneagramModule& module)
{
    keeping.registerTest({ TestKey, QCoreApplication::translate("EnneagramKeeping", "Enneagram"),
        [&module](Shell& shell, const KeptResult& kept) {
            EnneagramReportWindow* window = shell.testWindow<EnneagramReportWindow>();
            if (!window) {
                window = new EnneagramReportWindow(shell, module);
                window->placeAndShow();
            }
            window->showKeptReport(kept.report, kept.finished);
            window->bringToFront();
        },
        [](Shell& shell, const KeptResult& a, const KeptResult& b) {
            ComparisonWindow::showComparison(shell,
                QCoreApplication::translate("EnneagramKeeping", "Compare Enneagram Results"),
                new EnneagramComparisonView(compared(a), compared(b)));
        },
        &checkKept,
        [](Shell& shell, const KeptResult& kept) {
            std::array<qint16, EnneagramModule::QuestionCount> order {};
            std::array<QString, EnneagramModule::QuestionCount> answers;
            const QJsonArray keptOrder = kept.inputs.value(QLatin1String("questionOrder")).toArray();
            const QJsonArray keptAnswers = kept.inputs.value(QLatin1String("answers")).toArray();
            for (int position = 0; position < EnneagramModule::QuestionCount; ++position) {
                order[position] = static_cast<qint16>(keptOrder.at(position).toInt());
                answers[position] = keptAnswers.at(position).toString();
            }
            showEnneagramExplanation(shell, order, answers);
        } });
}

} // namespace EnneagramKeeping
