#pragma once

#include "TestWindow.h"

#include <memory>

class EnneagramRun;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The questionnaire window "frmQuestions": one question at a time in the
// drawn order, three answers, Back and Next. It can be answered from the
// keyboard alone: Y, N and M or 1, 2 and 3 pick an answer, Alt+B and Alt+N step.
// It shows the run it is given and sends it every pick and step; the Next
// that finishes the run keeps its result at once.
class QuestionsWindow : public TestWindow
{
    Q_OBJECT

public:
    static constexpr QLatin1String FormName { "frmQuestions" };

    // Shows the run at its position: a fresh run at its first question, a
    // restored one where it was left.
    QuestionsWindow(Shell& shell, std::shared_ptr<EnneagramRun> run);

    void next();
    void back();
    // Shows the run anew (the question, its counter and the selected answer),
    // as after a change of language; the run is not touched.
    void render();
    const EnneagramRun& run() const { return *m_run; }

    // Answers given so far would be lost.
    bool wouldLoseWork() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildQuestionArea();
    void buildAnswers();
    void buildCommands();
    void showAllAnswered();
    // Sets every text of the window in the language in use, then shows the
    // run anew; the run's order, answers and place stay as they are.
    void retranslate();
    QFont questionFont(const QString& question) const;
    void select(int option);
    void keepFinished();
    void finish();
    void keepPlace();

    std::shared_ptr<EnneagramRun> m_run;
    QLabel* m_counterLabel = nullptr;
    QPlainTextEdit* m_questionBox = nullptr;
    QButtonGroup* m_answerGroup = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_backButton = nullptr;
    QLabel* m_forumLink = nullptr;
    QLabel* m_reminder = nullptr;
    QLabel* m_keysHint = nullptr;
    QGroupBox* m_brandFrame = nullptr;
    // The run's result as kept when it finished; 0 when it was not.
    qint64 m_keptId = 0;
};
