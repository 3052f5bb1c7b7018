#include "QuestionsWindow.h"

#include "EnneagramKeeping.h"
#include "EnneagramLook.h"
#include "EnneagramReportWindow.h"
#include "EnneagramResultWindow.h"
#include "EnneagramRun.h"
#include "KeepingChoice.h"
#include "LinkLabel.h"
#include "MenuBars.h"
#include "Shell.h"
#include "Twips.h"
#include "WebPages.h"

#include <QAction>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QtMath>

using namespace EnneagramLook;

namespace {

// The keys that pick each answer: its first letter, its number on screen.
constexpr Qt::Key AnswerLetters[] = { Qt::Key_Y, Qt::Key_N, Qt::Key_M };
constexpr Qt::Key AnswerDigits[] = { Qt::Key_1, Qt::Key_2, Qt::Key_3 };

} // namespace

QuestionsWindow::QuestionsWindow(Shell& shell, std::shared_ptr<EnneagramRun> run)
    : TestWindow(shell, FormName, tr("Vell Enneagram Software"), QSize(6195, 4110))
    , m_run(std::move(run))
{
    setBackgroundColor(this, Orange);
    buildQuestionArea();
    buildAnswers();
    buildCommands();

    MenuBarLayout menus;
    menus.context = staticMetaObject.className();
    menus.file = { { QT_TR_NOOP("&Next"), QStringLiteral("mnuNext") },
        { QT_TR_NOOP("&Back"), QStringLiteral("mnuBack") } };
    menus.help = HelpMenuStyle::Questions;
    setMenuBarActions(buildMenuBar(this, shell, menus));
    connect(
        findChild<QAction*>(QStringLiteral("mnuNext")), &QAction::triggered, this, &QuestionsWindow::next);
    connect(
        findChild<QAction*>(QStringLiteral("mnuBack")), &QAction::triggered, this, &QuestionsWindow::back);

    retranslate();
}

void QuestionsWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TestWindow::changeEvent(event);
}

void QuestionsWindow::retranslate()
{
    setWindowTitle(tr("Vell Enneagram Software"));
    m_forumLink->setText(WebPages::forumInvitation());
    m_reminder->setText(tr("Remember to answer each question as truthfully as you can."));
    const QString captions[] = { tr("Yes"), tr("No"), tr("May Be") };
    for (int i = 0; i < 3; ++i) {
        QAbstractButton* option = m_answerGroup->button(i);
        option->setText(captions[i]);
        option->setToolTip(tr("Key %1 or %2")
                               .arg(QKeySequence(AnswerLetters[i]).toString(QKeySequence::NativeText),
                                   QKeySequence(AnswerDigits[i]).toString(QKeySequence::NativeText)));
    }
    const auto keyName = [](Qt::Key key) { return QKeySequence(key).toString(QKeySequence::NativeText); };
    m_keysHint->setText(
        tr("Answer with %1, %2, %3 or %4, %5, %6")
            .arg(keyName(AnswerLetters[0]), keyName(AnswerLetters[1]), keyName(AnswerLetters[2]),
                keyName(AnswerDigits[0]), keyName(AnswerDigits[1]), keyName(AnswerDigits[2])));
    m_backButton->setText(tr("<< &Back"));
    m_backButton->setToolTip(tr("Alt+B"));
    m_nextButton->setText(tr("&Next >>"));
    m_nextButton->setToolTip(tr("Enter or Alt+N"));
    retranslateBrandFrame(m_brandFrame, QStringLiteral("Label7"));
    render();
    if (m_run->isFinished())
        showAllAnswered();
}

void QuestionsWindow::buildQuestionArea()
{
    m_forumLink = makeStyledLink(
        this, QStringLiteral("Label61"), QString(), WebPage::HomePage, services(), ForumLink);
    Twips::place(m_forumLink, 60, 30, 6075, 480);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    Twips::place(frame, 60, 540, 6075, 720);
    m_reminder = makeLabel(
        frame, QStringLiteral("Label1"), QString(), verdana(8.25, true), Qt::white, Qt::AlignCenter);
    Twips::place(m_reminder, 60, 120, 5955, 270);
    m_counterLabel = makeLabel(
        frame, QStringLiteral("lblQNo"), QString(), verdana(8.25, true), Qt::white, Qt::AlignCenter);
    Twips::place(m_counterLabel, 60, 405, 5955, 255);

    m_questionBox = new QPlainTextEdit(this);
    m_questionBox->setObjectName(QStringLiteral("txtQuestions"));
    m_questionBox->setReadOnly(true);
    m_questionBox->setFont(verdana(9.75, true));
    m_questionBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_questionBox->setFocusPolicy(Qt::ClickFocus);
    Twips::place(m_questionBox, 0, 1335, 6195, 735);
}

void QuestionsWindow::buildAnswers()
{
    m_answerGroup = new QButtonGroup(this);
    const int lefts[] = { 480, 2040, 3600 };
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(this);
        option->setObjectName(QStringLiteral("optAnswer(%1)").arg(i));
        option->setFont(verdana(8.25, true));
        setTextColor(option, Qt::white);
        Twips::place(option, lefts[i], 2175, 1455, 330);
        m_answerGroup->addButton(option, i);
    }
    connect(m_answerGroup, &QButtonGroup::idToggled, this, [this](int option, bool checked) {
        if (checked)
            m_run->select(option);
    });

    // Picking an answer by its first letter, or by its number in the order
    // on screen, keeps the focus where it is. Each answer's tooltip tells
    // its keys (set with the other texts), so the captions stay as they are.
    for (int i = 0; i < 3; ++i) {
        const QKeySequence keys[] = { QKeySequence(AnswerLetters[i]), QKeySequence(AnswerDigits[i]) };
        for (int k = 0; k < 2; ++k) {
            auto* shortcut = new QShortcut(keys[k], this);
            shortcut->setObjectName(QStringLiteral("keyAnswer(%1)").arg(i + 3 * k));
            connect(shortcut, &QShortcut::activated, this, [this, i] { select(i); });
        }
    }
    // The keys said once under the answers, beside Back and Next.
    QLabel* hint = makeLabel(this, QStringLiteral("lblKeys"), QString(), verdana(8.25), Qt::white,
        Qt::AlignLeft | Qt::AlignVCenter);
    m_keysHint = hint;
    hint->setWordWrap(true);
    Twips::place(hint, 480, 2595, 2640, 390);
}

void QuestionsWindow::buildCommands()
{
    auto* back = new QPushButton(this);
    m_backButton = back;
    back->setObjectName(QStringLiteral("cmdBack"));
    Twips::place(back, 3210, 2595, 1425, 390);
    connect(back, &QPushButton::clicked, this, &QuestionsWindow::back);

    m_nextButton = new QPushButton(this);
    m_nextButton->setObjectName(QStringLiteral("cmdNext"));
    Twips::place(m_nextButton, 4710, 2595, 1425, 390);
    connect(m_nextButton, &QPushButton::clicked, this, &QuestionsWindow::next);
    setDefaultButtons({ m_nextButton });

    QGroupBox* brand = brandFrame(this, QStringLiteral("Frame2"), QStringLiteral("Label7"), services());
    m_brandFrame = brand;
    Twips::place(brand, 60, 3060, 6075, 990);
    Twips::place(brand->findChild<QWidget*>(QStringLiteral("Label7")), 120, 225, 5835, 705);
}

void QuestionsWindow::showEvent(QShowEvent* event)
{
    TestWindow::showEvent(event);
    // Space or Enter answer with the selected option from the start.
    m_nextButton->setFocus();
}

void QuestionsWindow::render()
{
    const QString question = m_run->questionText();
    m_counterLabel->setText(m_run->counterText());
    if (!m_counterLabel->accessibleName().isEmpty())
        m_counterLabel->setAccessibleName(QString());
    m_questionBox->setFont(questionFont(question));
    m_questionBox->setPlainText(question);
    // A screen reader names the box by the counter and reads the question
    // with the button that answers it.
    m_questionBox->setAccessibleName(m_run->counterText());
    m_nextButton->setAccessibleDescription(question);
    select(m_run->selected());
}

void QuestionsWindow::showAllAnswered()
{
    // The last answer is in, and the next Next opens the result: said where
    // the counter stands, and to a screen reader by the label's new name,
    // which it announces wherever the focus is.
    const QString line
        = tr("All %1 answered \u2014 press Next to see your result").arg(EnneagramModule::QuestionCount);
    m_counterLabel->setText(line);
    m_counterLabel->setAccessibleName(line);
    m_nextButton->setAccessibleDescription(line);
}

QFont QuestionsWindow::questionFont(const QString& question) const
{
    // The box holds two lines of the designed face. A question that needs
    // more takes a smaller face, down to one that is still easily read, so
    // that it shows in full without scrolling.
    const int frame = 2 * m_questionBox->frameWidth();
    const int margin = 2 * qCeil(m_questionBox->document()->documentMargin());
    const QRect text(0, 0,
        m_questionBox->width() - frame - margin - m_questionBox->verticalScrollBar()->sizeHint().width(),
        m_questionBox->height() - frame - margin);
    for (const qreal size : { 9.75, 9.0, 8.25, 7.5 }) {
        const QFont font = verdana(size, true);
        const QRect needed = QFontMetrics(font).boundingRect(
            QRect(text.topLeft(), QSize(text.width(), QWIDGETSIZE_MAX)), Qt::TextWordWrap, question);
        if (needed.height() <= text.height())
            return font;
    }
    return verdana(7.5, true);
}

void QuestionsWindow::select(int option)
{
    if (QAbstractButton* button = m_answerGroup->button(option))
        button->setChecked(true);
}

void QuestionsWindow::next()
{
    switch (m_run->next()) {
    case EnneagramRun::Step::Shown:
        // The answer just given stays selected for the next question.
        render();
        keepPlace();
        break;
    case EnneagramRun::Step::Finished:
        keepFinished();
        showAllAnswered();
        break;
    case EnneagramRun::Step::Score:
        finish();
        break;
    }
}

void QuestionsWindow::keepPlace()
{
    keepDraft(services(), this, EnneagramKeeping::TestKey, m_run->draft());
}

void QuestionsWindow::keepFinished()
{
    // The test is finished with its last answer: its result is kept now, in
    // place of its draft, whatever the user does next.
    m_keptId = keepFinishedResult(services(), this,
        EnneagramKeeping::keptResult(*m_run, EnneagramReportWindow::reportHtml(*m_run), services().now()),
        m_keptId);
}

void QuestionsWindow::back()
{
    if (m_run->back()) {
        render();
        keepPlace();
    }
}

bool QuestionsWindow::wouldLoseWork() const
{
    // While results are kept, every answer is kept as it is given.
    return m_run->position() > 0 && !keepingIsOn(services());
}

void QuestionsWindow::finish()
{
    if (isUnloaded())
        return;
    Shell& mainWindow = shell();
    // A report window still open from the previous test follows the new result.
    if (auto* report = mainWindow.testWindow<EnneagramReportWindow>())
        report->showReport(m_run);
    handOverTo(new EnneagramResultWindow(mainWindow, m_run, m_keptId));
}
