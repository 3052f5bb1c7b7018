#include "SubjectDetailsWindow.h"

#include "Features.h"
#include "GraphologyDraft.h"
#include "GraphologyLook.h"
#include "GraphologyModule.h"
#include "GraphologyWizardWindow.h"
#include "KeepingChoice.h"
#include "LinkLabel.h"
#include "Look.h"
#include "MenuBars.h"
#include "PageLayout.h"
#include "SamplePictures.h"
#include "Services.h"
#include "Shell.h"
#include "Twips.h"
#include "WebPages.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <limits>

namespace {

// Only spaces count as blank: a name of tabs or other white space passes.
bool isBlank(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == QLatin1Char(' '); });
}

QLabel* addLabel(QWidget* parent, int index, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("Label1(%1)").arg(index));
    label->adjustSize();
    Twips::move(label, left, top);
    return label;
}

// Where the field labels stand, in twips; each is as wide as its text.
constexpr QPoint FieldLabelPlaces[] = { { 240, 1725 }, { 240, 2205 }, { 400, 2670 } };

} // namespace

SubjectDetailsWindow::SubjectDetailsWindow(Shell& shell, const GraphologyContext& context)
    : TestWindow(shell, FormName, tr("Vell Graphology"), QSize(4830, 4500))
    , m_context(context)
{
    MenuBarLayout menus;
    menus.file = { { QT_TR_NOOP("E&xit"), QStringLiteral("mnuExit") } };
    menus.context = staticMetaObject.className();
    setMenuBarActions(buildMenuBar(this, shell, menus));
    connect(findChild<QAction*>(QStringLiteral("mnuExit")), &QAction::triggered, this, &TestWindow::unload);
    buildLinks();

    auto* notice = new QLabel(this);
    m_notice = notice;
    notice->setObjectName(QStringLiteral("Label1(3)"));
    notice->setFont(verdana(9, true));
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setControlTextColor(notice, Qt::red);
    Twips::place(notice, 165, 720, 4515, 735);

    m_fieldLabels.append(addLabel(this, 0, QString(), FieldLabelPlaces[0].x(), FieldLabelPlaces[0].y()));
    m_firstNameBox = new QLineEdit(this);
    m_firstNameBox->setObjectName(QStringLiteral("txtFirstName"));
    Twips::place(m_firstNameBox, 2160, 1680, 2500, 285);

    m_fieldLabels.append(addLabel(this, 1, QString(), FieldLabelPlaces[1].x(), FieldLabelPlaces[1].y()));
    m_lastNameBox = new QLineEdit(this);
    m_lastNameBox->setObjectName(QStringLiteral("txtLastName"));
    Twips::place(m_lastNameBox, 2160, 2160, 2500, 285);

    // A name may be as long as the user cares to type: without this the
    // boxes would cut it at 32767 characters, and a long run of spaces
    // before the letters would then pass for a blank name.
    for (QLineEdit* name : { m_firstNameBox, m_lastNameBox })
        name->setMaxLength(std::numeric_limits<int>::max());

    // The two sex buttons are one group by sharing this parent; neither is
    // selected at first, and neither is ever required.
    m_fieldLabels.append(addLabel(this, 2, QString(), FieldLabelPlaces[2].x(), FieldLabelPlaces[2].y()));
    auto* male = new QRadioButton(this);
    m_male = male;
    male->setObjectName(QStringLiteral("Option1"));
    Twips::place(male, 2160, 2640, 735, 255);
    auto* female = new QRadioButton(this);
    m_female = female;
    female->setObjectName(QStringLiteral("Option2"));
    Twips::place(female, 3120, 2640, 975, 255);

    auto* go = new QPushButton(this);
    m_goButton = go;
    go->setObjectName(QStringLiteral("cmdGoToGraphology"));
    go->setFont(verdana(8.25, true));
    Twips::place(go, 60, 3000, 4725, 375);
    connect(go, &QPushButton::clicked, this, &SubjectDetailsWindow::goToGraphology);
    setDefaultButtons({ go });

    setTabOrder(m_firstNameBox, m_lastNameBox);
    setTabOrder(m_lastNameBox, male);
    setTabOrder(male, female);
    setTabOrder(female, go);
    retranslate();
    m_firstNameBox->setFocus();

    // While the names are typed, the wizard's first pictures are drawn.
    const QSize picture = pageLayout(0).picture;
    m_context.pictures->prepare(0, Twips::size(picture.width(), picture.height()), devicePixelRatioF(), this);
}

void SubjectDetailsWindow::buildLinks()
{
    m_slogan = makeStyledLink(this, QStringLiteral("Label14"), QString(), WebPage::HomePage, services(),
        withoutUnderline(ForumLink));
    Twips::place(m_slogan, 60, 30, 4710, 420);

    m_visit = makeStyledLink(this, QStringLiteral("Label3"), QString(), WebPage::HomePage, services(),
        { .color = QColor(0x00, 0x00, 0xFF), .alignment = Qt::AlignCenter, .wordWrap = false });
    Twips::place(m_visit, 60, 450, 4710, 255);

    QFrame* advert = GraphologyLook::advertisingFrame(this, QRect(60, 3480, 4710, 960),
        QStringLiteral("Label2"), QString(), QRect(45, 30, 4620, 900), services());
    m_advert = advert->findChild<LinkLabel*>(QStringLiteral("Label2"));
}

void SubjectDetailsWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TestWindow::changeEvent(event);
}

void SubjectDetailsWindow::retranslate()
{
    setWindowTitle(tr("Vell Graphology"));
    // Each link fits its strip from the font's full size, whatever the
    // length of its text in this language.
    const auto setLink = [](LinkLabel* link, const QString& text, bool underline) {
        link->setFont(verdana(8.25, true, underline));
        link->setText(text);
        shrinkToFit(link);
    };
    setLink(m_slogan, WebPages::forumSlogan(), false);
    setLink(m_visit, WebPages::forumVisitLink(), true);
    setLink(m_advert, WebPages::fullBrandingLong(), true);
    m_notice->setText(tr("Please fill the following details to get the analysis of your Hand Writing. "
                         "* marks fields are mandatory to fill up."));
    const QString fields[] = { tr("* Enter First Name:"), tr("* Enter Last Name:"), tr("Enter Sex:") };
    for (qsizetype i = 0; i < m_fieldLabels.size(); ++i) {
        m_fieldLabels.at(i)->setText(fields[i]);
        m_fieldLabels.at(i)->adjustSize();
        // Placed again at its new width, which a right-to-left window
        // measures from its right edge.
        Twips::move(m_fieldLabels.at(i), FieldLabelPlaces[i].x(), FieldLabelPlaces[i].y());
    }
    m_firstNameBox->setAccessibleName(tr("First Name"));
    m_lastNameBox->setAccessibleName(tr("Last Name"));
    m_male->setText(tr("Male"));
    m_female->setText(tr("Female"));
    m_goButton->setText(tr("Analyze My Hand Writing"));
}

bool SubjectDetailsWindow::validateSubjectDetails()
{
    // The window may be gone when the message box returns (closed under it
    // through the accessibility interface): then touch nothing of it.
    const QPointer<SubjectDetailsWindow> self(this);
    if (isBlank(m_firstNameBox->text())) {
        services().showMessage(this, QMessageBox::Critical, tr("Please Enter Your First Name"));
        if (self)
            m_firstNameBox->setFocus();
        return false;
    }
    if (isBlank(m_lastNameBox->text())) {
        services().showMessage(this, QMessageBox::Critical, tr("Please Enter Your Last Name"));
        if (self)
            m_lastNameBox->setFocus();
        return false;
    }
    return true;
}

void SubjectDetailsWindow::goToGraphology()
{
    if (!validateSubjectDetails())
        return;
    if (!interpretationsLoaded())
        return;
    GraphologySubject subject { m_firstNameBox->text(), m_lastNameBox->text(), QString() };
    if (findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked())
        subject.sex = QStringLiteral("Male");
    else if (findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked())
        subject.sex = QStringLiteral("Female");
    handOverTo(new GraphologyWizardWindow(
        shell(), m_context, GraphologyRun(m_context.tables->catalogue(), subject, services().now())));
}

// The wizard starts with the catalogue filled anew. Without its texts the
// report would say nothing: the test does not start, and the user is told why.
bool SubjectDetailsWindow::interpretationsLoaded()
{
    QString error;
    if (m_context.tables->loadInterpretations(&error))
        return true;
    services().showMessage(this, QMessageBox::Critical,
        tr("The handwriting interpretations could not be read, so the test cannot start.\n\n%1").arg(error));
    return false;
}

void SubjectDetailsWindow::loadHandling()
{
    // A wizard left unfinished while results are kept can go on where it
    // stopped.
    const auto draft = keptDraft(services(), GraphologyDraft::TestKey);
    if (!draft)
        return;
    const auto state = GraphologyDraft::read(draft->state, GraphologyRun::optionCounts());
    if (!state) {
        setDraftAside(services(), this, GraphologyDraft::TestKey);
        return;
    }
    const QPointer<SubjectDetailsWindow> self(this);
    const auto resume = askToContinue(services(), this, GraphologyDraft::TestKey,
        tr("step %1 of %2").arg(state->step + 1).arg(Features::Count));
    if (!self || isUnloaded() || !resume || !*resume)
        return;
    m_firstNameBox->setText(state->firstName);
    m_lastNameBox->setText(state->lastName);
    if (!interpretationsLoaded() || !self || isUnloaded())
        return;
    // The draft keeps no start time: the run counts as started when resumed.
    handOverTo(new GraphologyWizardWindow(
        shell(), m_context, GraphologyRun(m_context.tables->catalogue(), *state, services().now())));
}
