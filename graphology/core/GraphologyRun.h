#pragma once

#include "ChoiceStore.h"
#include "GraphologyDraft.h"
#include "Runs.h"

#include <QDateTime>
#include <QList>
#include <QString>

class InterpretationCatalogue;
class LanguageTexts;

// The subject as typed on the details window; sex is "Male", "Female" or
// empty.
struct GraphologySubject
{
    QString firstName;
    QString lastName;
    QString sex;
};

// One run of the handwriting test, from the subject's details to the
// report: the subject, the options selected on every step's page, the steps
// confirmed with Next, the step on show and the readings recorded from the
// confirmed choices. The wizard shows what it holds and sends it every
// option the user sets and every Next and Back; the report, the kept result
// and the draft are all made from it.
class GraphologyRun
{
public:
    enum class Next {
        Refused, // nothing selected: the step stays
        Shown, // recorded; the next step is on show
        Finished, // the last step recorded: the result is on show
    };

    // A fresh run at the first step, every option clear. The catalogue gives
    // the readings and outlives the run.
    GraphologyRun(
        const InterpretationCatalogue& catalogue, const GraphologySubject& subject, const QDateTime& started);
    // A run as its draft kept it; the recorded steps are recorded again from
    // their selections.
    GraphologyRun(const InterpretationCatalogue& catalogue, const GraphologyDraft::State& draft,
        const QDateTime& started);
    GraphologyDraft::State draft() const;

    const GraphologySubject& subject() const { return m_subject; }
    QDateTime started() const { return m_started; }
    // The current step: a feature index, or WizardSteps::result().
    int step() const { return m_step; }
    bool isFinished() const;

    // The state of each option of a feature's page, by index.
    const QList<bool>& selection(int feature) const { return m_selections.at(feature); }
    QList<QList<bool>> selections() const { return m_selections; }
    void setSelection(int feature, const QList<bool>& selected);

    // Next on the feature's page: records its choices and moves on.
    Next next(int feature);
    // Back on the feature's page: the step it goes to, or WizardSteps::Leave
    // (the run is then left as it is).
    int back(int feature);

    // The readings of the recorded steps, and the report they make.
    const ChoiceStore& readings() const { return m_readings; }
    Runs report() const;
    // The report in another language: the recorded steps read again from
    // that language's catalogue, the headings and captions in its texts.
    Runs report(const InterpretationCatalogue& catalogue, const LanguageTexts& texts) const;

    // The number of options of each feature, to check a kept draft with.
    static QList<int> optionCounts();

private:
    const InterpretationCatalogue* m_catalogue;
    GraphologySubject m_subject;
    QDateTime m_started;
    QList<QList<bool>> m_selections;
    QList<int> m_recorded;
    int m_step = 0;
    ChoiceStore m_readings;
};
