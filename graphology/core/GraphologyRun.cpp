/*
 * Keeps the state of one handwriting test run and moves it through the wizard steps. Selections
 * are one bool list per feature, sized from the feature table. next records a feature's selection
 * into the ChoiceStore and advances, back moves by the WizardSteps rules, and report builds from
 * the recorded readings. A draft can be taken at any point, and a run rebuilt from one records its
 * steps again.
 */
#include "GraphologyRun.h"

#include "Features.h"
#include "GraphologyReport.h"
#include "WizardSteps.h"

GraphologyRun::GraphologyRun(
    const InterpretationCatalogue& catalogue, const GraphologySubject& subject, const QDateTime& started)
    : m_catalogue(&catalogue)
    , m_subject(subject)
    , m_started(started)
{
    // Each page gets as many cleared options as its feature has, so selection lists match the
    // feature table from the start.
    for (const int count : optionCounts())
        m_selections.append(QList<bool>(count, false));
}

GraphologyRun::GraphologyRun(
    const InterpretationCatalogue& catalogue, const GraphologyDraft::State& draft, const QDateTime& started)
    : GraphologyRun(catalogue, GraphologySubject { draft.firstName, draft.lastName, draft.sex }, started)
{
    // Selections go through setSelection, which fits each kept list to its page's length.
    for (int feature = 0; feature < m_selections.size() && feature < draft.selections.size(); ++feature)
        setSelection(feature, draft.selections.at(feature));
    for (const int feature : draft.recorded) {
        // A recorded step is replayed only if it is a valid feature and the store accepts its
        // selection; any other is left out of m_recorded without notice.
        if (feature >= 0 && feature < m_selections.size()
            && m_readings.record(feature, m_selections.at(feature), *m_catalogue))
            m_recorded.append(feature);
    }
    // The step is taken as kept, not worked out from the recorded steps.
    m_step = draft.step;
}

GraphologyDraft::State GraphologyRun::draft() const
{
    return { m_subject.firstName, m_subject.lastName, m_subject.sex, m_selections, m_recorded, m_step };
}

bool GraphologyRun::isFinished() const
{
    return m_step == WizardSteps::result();
}

void GraphologyRun::setSelection(int feature, const QList<bool>& selected)
{
    QList<bool>& options = m_selections[feature];
    // The page keeps its length: missing entries clear their options and extra entries are
    // ignored, so a four-option page given {true} becomes {true, false, false, false}.
    for (qsizetype i = 0; i < options.size(); ++i)
        options[i] = i < selected.size() && selected.at(i);
}

GraphologyRun::Next GraphologyRun::next(int feature)
{
    // When the store refuses the selection, the step and the recorded list stay as they were.
    if (!m_readings.record(feature, m_selections.at(feature), *m_catalogue))
        return Next::Refused;
    // After Back and then Next again, the feature is recorded anew but keeps its first place in
    // m_recorded.
    if (!m_recorded.contains(feature))
        m_recorded.append(feature);
    m_step = WizardSteps::next(feature);
    return isFinished() ? Next::Finished : Next::Shown;
}

int GraphologyRun::back(int feature)
{
    const int step = WizardSteps::back(feature);
    if (step != WizardSteps::Leave)
        m_step = step;
    return step;
}

Runs GraphologyRun::report() const
{
    return buildReport(m_readings);
}

Runs GraphologyRun::report(const InterpretationCatalogue& catalogue, const LanguageTexts& texts) const
{
    ChoiceStore readings;
    // A fresh store is filled from the recorded steps, so the run's own readings stay in the
    // language they were made in.
    for (const int feature : m_recorded)
        readings.record(feature, m_selections.at(feature), catalogue, texts);
    return buildReport(readings, texts);
}

QList<int> GraphologyRun::optionCounts()
{
    QList<int> counts;
    for (const Feature& feature : Features::all())
        counts.append(int(feature.options.size()));
    return counts;
}
