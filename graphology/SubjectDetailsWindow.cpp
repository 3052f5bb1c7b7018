#include "SubjectDetailsWindow.h"

#include "GraphologyLook.h"
#include "GraphologyWizardWindow.h"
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
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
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

} // namespace

SubjectDetailsWindow::SubjectDetailsWindow(Shell& shell, const GraphologyContext& context)
    : TestWindow(shell, FormName, tr("Vell Graphology"), QSize(4830, 4500))
    , m_context(context)
{
    setMenuBarActions(buildMenuBar(this, shell, { { { tr("E&xit"), QStringLiteral("mnuExit") } } }));
    connect(findChild<QAction*>(QStringLiteral("mnuExit")), &QAction::triggered, this, &TestWindow::unload);
    buildLinks();

    auto* notice
        = new QLabel(tr("Please fill the following details to get the analysis of your Hand Writing. "
                        "* marks fields are mandatory to fill up."),
            this);
    notice->setObjectName(QStringLiteral("Label1(3)"));
    notice->setFont(verdana(9, true));
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setControlTextColor(notice, Qt::red);
    Twips::place(notice, 165, 720, 4515, 735);

    addLabel(this, 0, tr("* Enter First Name:"), 240, 1725);
    m_firstName = new QLineEdit(this);
    m_firstName->setObjectName(QStringLiteral("txtFirstName"));
    m_firstName->setAccessibleName(tr("First Name"));
    Twips::place(m_firstName, 2160, 1680, 2500, 285);

    addLabel(this, 1, tr("* Enter Last Name:"), 240, 2205);
    m_lastName = new QLineEdit(this);
    m_lastName->setObjectName(QStringLiteral("txtLastName"));
    m_lastName->setAccessibleName(tr("Last Name"));
    Twips::place(m_lastName, 2160, 2160, 2500, 285);

    // A name may be as long as the user cares to type: without this the
    // boxes would cut it at 32767 characters, and a long run of spaces
    // before the letters would then pass for a blank name.
    for (QLineEdit* name : { m_firstName, m_lastName })
        name->setMaxLength(std::numeric_limits<int>::max());

    // The two sex buttons are one group by sharing this parent; neither is
    // selected at first, and neither is ever required.
    addLabel(this, 2, tr("Enter Sex:"), 400, 2670);
    auto* male = new QRadioButton(tr("Male"), this);
    male->setObjectName(QStringLiteral("Option1"));
    Twips::place(male, 2160, 2640, 735, 255);
    auto* female = new QRadioButton(tr("Female"), this);
    female->setObjectName(QStringLiteral("Option2"));
    Twips::place(female, 3120, 2640, 975, 255);

    auto* go = new QPushButton(tr("Analyze My Hand Writing"), this);
    go->setObjectName(QStringLiteral("cmdGoToGraphology"));
    go->setFont(verdana(8.25, true));
    Twips::place(go, 60, 3000, 4725, 375);
    connect(go, &QPushButton::clicked, this, &SubjectDetailsWindow::goToGraphology);
    setDefaultButtons({ go });

    setTabOrder(m_firstName, m_lastName);
    setTabOrder(m_lastName, male);
    setTabOrder(male, female);
    setTabOrder(female, go);
    m_firstName->setFocus();

    // While the names are typed, the wizard's first pictures are drawn.
    const QSize picture = pageLayout(0).picture;
    m_context.pictures->prepare(0, Twips::size(picture.width(), picture.height()), devicePixelRatioF(), this);
}

void SubjectDetailsWindow::buildLinks()
{
    LinkLabel* slogan = makeStyledLink(this, QStringLiteral("Label14"), WebPages::forumSlogan(),
        WebPage::HomePage, services(),
        { .color = QColor(0x00, 0x00, 0x40), .alignment = Qt::AlignCenter, .underline = false });
    Twips::place(slogan, 60, 30, 4710, 420);
    shrinkToFit(slogan);

    LinkLabel* visit = makeStyledLink(this, QStringLiteral("Label3"), WebPages::forumVisitLink(),
        WebPage::HomePage, services(),
        { .color = QColor(0x00, 0x00, 0xFF), .alignment = Qt::AlignCenter, .wordWrap = false });
    Twips::place(visit, 60, 450, 4710, 255);
    shrinkToFit(visit);

    GraphologyLook::advertisingFrame(this, QRect(60, 3480, 4710, 960), QStringLiteral("Label2"),
        WebPages::fullBrandingLong(), QRect(45, 30, 4620, 900), services());
}

bool SubjectDetailsWindow::ValidateSubjectDetails()
{
    // The window may be gone when the message box returns (closed under it
    // through the accessibility interface): then touch nothing of it.
    const QPointer<SubjectDetailsWindow> self(this);
    if (isBlank(m_firstName->text())) {
        services().showMessage(this, QMessageBox::Critical, tr("Please Enter Your First Name"));
        if (self)
            m_firstName->setFocus();
        return false;
    }
    if (isBlank(m_lastName->text())) {
        services().showMessage(this, QMessageBox::Critical, tr("Please Enter Your Last Name"));
        if (self)
            m_lastName->setFocus();
        return false;
    }
    return true;
}

void SubjectDetailsWindow::goToGraphology()
{
    if (!ValidateSubjectDetails())
        return;
    handOverTo(new GraphologyWizardWindow(shell(), m_context));
}
