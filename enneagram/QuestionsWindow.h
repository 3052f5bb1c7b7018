#pragma once

#include "Questionnaire.h"
#include "TestWindow.h"

class EnneagramModule;
class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The questionnaire window "frmQuestions": one question at a time in the
// drawn order, three answers, Back and Next. It can be answered from the
// keyboard alone: Y, N and M or 1, 2 and 3 pick an answer, Alt+B and Alt+N step.
class QuestionsWindow : public TestWindow
{
    Q_OBJECT

public:
    static constexpr QLatin1String FormName { "frmQuestions" };

    QuestionsWindow(Shell& shell, EnneagramModule& module);

    void next();
    void back();
    // Shows the question at that position of a restored questionnaire, with
    // the answer last given selected.
    void resumeAt(int position);

    // Answers given so far would be lost.
    bool wouldLoseWork() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildQuestionArea();
    void buildAnswers();
    void buildCommands();
    void showCurrentQuestion();
    void showAllAnswered();
    QFont questionFont(const QString& question) const;
    void select(int option);
    void finish();
    void keepPlace();

    EnneagramModule& m_module;
    Questionnaire m_questionnaire;
    QLabel* m_counterLabel = nullptr;
    QPlainTextEdit* m_questionBox = nullptr;
    QButtonGroup* m_answerGroup = nullptr;
    QPushButton* m_nextButton = nullptr;
};
