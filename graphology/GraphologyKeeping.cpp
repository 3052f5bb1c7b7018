/*
 * Turns a finished handwriting run into a kept result and back. keptResult stores the subject, the
 * chosen option indexes per step and the reading captions per step. checkKept validates such a
 * record from elsewhere before it is used. registerTest hands the results window callbacks that
 * show, compare, explain and re-headline kept results. These callbacks rebuild runs from the kept
 * choices through finishedRun, loading the interpretation catalogue first when the wizard has not
 * yet done so.
 */
#include "GraphologyKeeping.h"

#include "AppInfo.h"
#include "ChoiceStore.h"
#include "ComparedResult.h"
#include "ComparisonWindow.h"
#include "Features.h"
#include "GraphologyComparisonView.h"
#include "GraphologyExplanationView.h"
#include "GraphologyModule.h"
#include "GraphologyReportWindow.h"
#include "GraphologyRun.h"
#include "ResultKeeping.h"
#include "Shell.h"
#include "Translation.h"
#include "WizardSteps.h"

#include <QJsonArray>
#include <QSet>
#include <optional>

namespace {

// The options chosen at each step, by index, as kept.
ComparedResult compared(const KeptResult& kept)
{
    // The kept entries are not validated here: a step that is not an array gives an empty list,
    // and an entry that is not a number reads as 0, so callers rely on checkKept having passed the
    // record.
    ComparedResult result;
    result.finished = kept.finished;
    for (const QJsonValue step : kept.inputs.value(QLatin1String("choices")).toArray()) {
        QList<int> options;
        for (const QJsonValue option : step.toArray())
            options.append(option.toInt());
        result.options.append(options);
    }
    return result;
}

// The finished run of a kept result, every step recorded from its kept
// choices; none when they do not fit the steps.
std::optional<GraphologyRun> finishedRun(const InterpretationCatalogue& catalogue, const KeptResult& kept)
{
    const ComparedResult chosen = compared(kept);
    const QList<int> counts = GraphologyRun::optionCounts();
    // The kept step count must match the run's steps exactly; no partial run is built.
    if (chosen.options.size() != counts.size())
        return std::nullopt;
    GraphologyDraft::State state;
    state.firstName = kept.inputs.value(QLatin1String("firstName")).toString();
    state.lastName = kept.inputs.value(QLatin1String("lastName")).toString();
    state.sex = kept.inputs.value(QLatin1String("sex")).toString();
    for (int feature = 0; feature < counts.size(); ++feature) {
        QList<bool> selected(counts.at(feature), false);
        for (int option : chosen.options.at(feature)) {
            // Any out-of-range index rejects the whole result. A repeated index just sets the same
            // flag twice; for example, Margins with eight options and a kept [0] gives true
            // followed by seven false.
            if (option < 0 || option >= selected.size())
                return std::nullopt;
            selected[option] = true;
        }
        state.selections.append(selected);
        // Every step is marked recorded and the state is put on the result step, so the rebuilt
        // run counts as finished and its readings and report can be read at once.
        state.recorded.append(feature);
    }
    state.step = WizardSteps::result();
    return GraphologyRun(catalogue, state, kept.started);
}

QString headline(const GraphologySubject& subject, const QString& reading)
{
    // simplified trims each name and collapses inner runs of whitespace to one space; an empty
    // reading still leaves the trailing ": ".
    return QStringLiteral("%1 %2: %3")
        .arg(subject.firstName.simplified(), subject.lastName.simplified(), reading);
}

// The caption of the first reading, in step order.
QString firstReading(const ChoiceStore& readings)
{
    // Scans the steps in order and takes the first non-empty pair; the result is empty when no
    // step has a reading.
    for (int feature = 0; feature < Features::Count; ++feature) {
        for (const ChoicePair& pair : readings.pairs(feature)) {
            if (!pair.isEmpty())
                return pair.caption;
        }
    }
    return {};
}

// Longest name the details window takes.
constexpr qsizetype MaxName = 100;

} // namespace

namespace GraphologyKeeping {

QString checkKept(KeptResult& kept)
{
    // A missing key reads as undefined, which is not a string, so it fails the same way as a wrong
    // type or a name over MaxName characters.
    for (const char* key : { "firstName", "lastName", "sex" }) {
        const QJsonValue value = kept.inputs.value(QLatin1String(key));
        if (!value.isString() || value.toString().size() > MaxName)
            return QCoreApplication::translate(
                "GraphologyKeeping", "\"%1\" is missing, not a text or too long")
                .arg(QLatin1String(key));
    }
    const QString sex = kept.inputs.value(QLatin1String("sex")).toString();
    // An empty sex is accepted; any other value must be exactly Male or Female.
    if (!sex.isEmpty() && sex != QLatin1String("Male") && sex != QLatin1String("Female"))
        return QCoreApplication::translate("GraphologyKeeping", "\"sex\" is neither Male, Female nor empty");
    const QJsonArray steps = kept.inputs.value(QLatin1String("choices")).toArray();
    if (steps.size() != Features::Count)
        return QCoreApplication::translate(
            "GraphologyKeeping", "it does not hold the choices of all %1 steps")
            .arg(Features::Count);
    for (int feature = 0; feature < Features::Count; ++feature) {
        const QJsonValue step = steps.at(feature);
        const QJsonArray options = step.toArray();
        const int count = Features::optionCount(feature);
        const bool one = Features::at(feature).choice == Choice::One;
        // A step must be a non-empty array and, where the step takes one option, hold exactly one.
        // valid keeps accumulating through the loop, so the first bad entry decides the outcome.
        bool valid = step.isArray() && !options.isEmpty() && (!one || options.size() == 1);
        QSet<int> seen;
        for (const QJsonValue option : options) {
            // Non-numbers read as -1 and fail the range test. seen rejects the second occurrence
            // of an index, so [2, 2] is refused.
            const int index = option.toInt(-1);
            valid = valid && option.isDouble() && index >= 0 && index < count && !seen.contains(index);
            seen.insert(index);
        }
        if (!valid)
            return QCoreApplication::translate(
                "GraphologyKeeping", "step %1 does not hold a valid choice of its options")
                .arg(feature + 1);
    }
    // Readings are checked only for shape, Count lists of texts; their captions are not compared
    // with the choices.
    const QJsonArray readings = kept.result.value(QLatin1String("readings")).toArray();
    if (readings.size() != Features::Count)
        return QCoreApplication::translate(
            "GraphologyKeeping", "it does not hold the readings of all %1 steps")
            .arg(Features::Count);
    for (const QJsonValue step : readings) {
        if (!step.isArray())
            return QCoreApplication::translate("GraphologyKeeping", "a step's readings are not a list");
        for (const QJsonValue caption : step.toArray()) {
            if (!caption.isString())
                return QCoreApplication::translate("GraphologyKeeping", "a reading is not a text");
        }
    }
    // The first caption of the first non-empty step, the same rule keptResult and firstReading
    // use.
    QString firstReading;
    for (const QJsonValue step : readings) {
        if (!step.toArray().isEmpty()) {
            firstReading = step.toArray().first().toString();
            break;
        }
    }
    // The headline is rebuilt in the same form headline produces, so a record from elsewhere
    // cannot carry its own.
    kept.headline
        = QStringLiteral("%1 %2: %3")
              .arg(kept.inputs.value(QLatin1String("firstName")).toString().simplified(),
                  kept.inputs.value(QLatin1String("lastName")).toString().simplified(), firstReading);
    // An empty message means the record fits.
    return {};
}

KeptResult keptResult(const GraphologyRun& run, const QString& reportHtml, const QDateTime& finished)
{
    const GraphologySubject& subject = run.subject();
    const QList<QList<bool>> selections = run.selections();
    const ChoiceStore& choices = run.readings();
    const QDateTime started = run.started();
    QJsonArray steps;
    QJsonArray readings;
    QString firstReading;
    // Each step is stored as the indexes of its set options in ascending order, the form checkKept
    // and compared expect.
    for (int feature = 0; feature < selections.size(); ++feature) {
        QJsonArray chosen;
        for (int option = 0; option < selections.at(feature).size(); ++option) {
            if (selections.at(feature).at(option))
                chosen.append(option);
        }
        steps.append(chosen);
        QJsonArray captions;
        for (const ChoicePair& pair : choices.pairs(feature)) {
            // Empty pairs are skipped, so a step's caption list may be shorter than its pairs.
            if (pair.isEmpty())
                continue;
            captions.append(pair.caption);
            if (firstReading.isEmpty())
                firstReading = pair.caption;
        }
        readings.append(captions);
    }
    KeptResult kept;
    kept.test = TestKey;
    // Both times are stored in UTC.
    kept.started = started.toUTC();
    kept.finished = finished.toUTC();
    kept.programVersion = QLatin1String(Identity::Version);
    kept.inputs = { { QStringLiteral("firstName"), subject.firstName },
        { QStringLiteral("lastName"), subject.lastName }, { QStringLiteral("sex"), subject.sex },
        { QStringLiteral("choices"), steps } };
    kept.result = { { QStringLiteral("readings"), readings } };
    kept.headline = headline(subject, firstReading);
    kept.report = reportHtml;
    // The report was written in the language the suite speaks now.
    kept.language = Translation::current();
    return kept;
}

void registerTest(ResultKeeping& keeping, GraphologyModule& module, std::shared_ptr<SamplePictures> pictures)
{
    // The lambdas capture the module by reference, so it must outlive the registration; the
    // pictures are held by a copied shared pointer.
    keeping.registerTest({ TestKey, QCoreApplication::translate("GraphologyKeeping", "Graphology"),
        [&module](Shell& shell, const KeptResult& kept) {
            // An existing report window is reused and brought to the front instead of opening a
            // second one.
            GraphologyReportWindow* window = shell.testWindow<GraphologyReportWindow>();
            if (!window) {
                window = new GraphologyReportWindow(shell);
                window->placeAndShow();
            }
            // Rebuilt from its choices, the report reads in today's language.
            Runs rebuilt;
            // When the catalogue cannot be loaded or the kept choices do not fit the steps,
            // rebuilt stays empty and the window gets only the kept report and its details.
            if (!module.catalogue().isEmpty() || module.loadInterpretations()) {
                if (const auto run = finishedRun(module.catalogue(), kept))
                    rebuilt = run->report();
            }
            window->showKeptResult(kept.report, kept.finished,
                QStringLiteral("%1 %2").arg(kept.inputs.value(QStringLiteral("firstName")).toString(),
                    kept.inputs.value(QStringLiteral("lastName")).toString()),
                rebuilt);
            window->bringToFront();
        },
        [&module](Shell& shell, const KeptResult& a, const KeptResult& b) {
            // The readings come from the catalogue, which the wizard loads
            // when it opens; results may be compared before it ever did.
            if (module.catalogue().isEmpty() && !module.loadInterpretations())
                return;
            ComparisonWindow::showComparison(shell,
                QCoreApplication::translate("GraphologyKeeping", "Compare Graphology Results"),
                new GraphologyComparisonView(compared(a), compared(b), module.catalogue()));
        },
        &checkKept,
        [&module, pictures](Shell& shell, const KeptResult& kept) {
            showGraphologyExplanation(shell, module, *pictures, compared(kept).options);
        },
        [&module](const KeptResult& kept) {
            // The first reading looked up again from the choices, in today's
            // words.
            if (module.catalogue().isEmpty() && !module.loadInterpretations())
                return QString();
            // Empty when the catalogue cannot be loaded or the choices do not fit; otherwise the
            // headline is built from the current catalogue's words.
            const auto run = finishedRun(module.catalogue(), kept);
            return run ? headline(run->subject(), firstReading(run->readings())) : QString();
        } });
}

} // namespace GraphologyKeeping
