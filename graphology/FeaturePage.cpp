/*
 * Builds one wizard page for a handwriting feature, placed in twips from the feature's page
 * layout. The page holds a captioned frame, significance and instruction labels, a picture and an
 * option button for each option, and Back and Next buttons. A feature with a single choice uses
 * radio buttons in an exclusive QButtonGroup; any other feature uses check boxes. All visible text
 * is set in retranslate, which runs at construction and on each language change.
 */
#include "FeaturePage.h"

#include "Features.h"
#include "GraphologyLook.h"
#include "Look.h"
#include "PageLayout.h"
#include "PictureBox.h"
#include "Twips.h"
#include "WrappingOption.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

void place(QWidget* widget, const QRect& twips)
{
    Twips::place(widget, twips.left(), twips.top(), twips.width(), twips.height());
}

QString indexed(const QString& name, int index)
{
    // Example: indexed("lblInstruction", 3) gives "lblInstruction(3)".
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

QPushButton* addButton(QWidget* page, const QString& name, const QString& text, const QRect& twips)
{
    auto* button = new QPushButton(text, page);
    button->setObjectName(name);
    button->setFont(verdana(8.25, true));
    setControlTextColor(button, Qt::black);
    place(button, twips);
    return button;
}

} // namespace

FeaturePage::FeaturePage(int feature, SamplePictures& pictures, QWidget* parent)
    : QGroupBox(parent)
    , m_feature(feature)
{
    const Feature& row = Features::at(feature);
    const QString page = QLatin1String(row.page);
    const PageLayout layout = pageLayout(feature);

    setObjectName(QStringLiteral("fra") + page);
    // Pages with tBar set get a smaller caption font and the sub-page caption colour.
    setFont(verdana(row.tBar ? 8.25 : 9, true));
    setControlTextColor(this, row.tBar ? GraphologyLook::SubPageCaption : GraphologyLook::PageCaption);
    place(this, layout.frame);

    auto* significance = new QLabel(this);
    m_significance = significance;
    significance->setObjectName(
        indexed(row.tBar ? QStringLiteral("lblInnerSig") : QStringLiteral("lblSignificance"), feature));
    significance->setFont(verdana(8.25, true));
    significance->setWordWrap(true);
    significance->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setControlTextColor(significance, GraphologyLook::Significance);
    place(significance, layout.significance);

    auto* instruction = new QLabel(this);
    m_instruction = instruction;
    instruction->setObjectName(indexed(QStringLiteral("lblInstruction"), feature));
    instruction->setFont(verdana(8.25, true));
    setControlTextColor(instruction, GraphologyLook::Instruction);
    place(instruction, layout.instruction);

    const bool oneChoice = row.choice == Choice::One;
    // m_group stays null for check boxes, and later code tests it before use.
    m_group = oneChoice ? new QButtonGroup(this) : nullptr;
    QButtonGroup* group = m_group;
    const QString optionName = Features::optionControlName(feature);
    for (int i = 0; i < Features::optionCount(feature); ++i) {
        auto* picture = new PictureBox(pictures, feature, i, this);
        picture->setObjectName(indexed(QStringLiteral("pic") + page, i));
        place(picture, layout.pictureSlot(i));
        m_pictures.append(picture);

        QAbstractButton* option = oneChoice
            ? static_cast<QAbstractButton*>(new WrappingRadioButton(QString(), this))
            : new WrappingCheckBox(QString(), this);
        option->setObjectName(indexed(optionName, i));
        option->setFont(verdana(8.25));
        setControlTextColor(option, Qt::black);
        place(option, layout.optionSlot(i));
        // Each button's group id is its option index.
        if (group)
            group->addButton(option, i);
        // Every toggle signals a change. Switching radio buttons toggles two of them, so it
        // signals twice.
        connect(option, &QAbstractButton::toggled, this, &FeaturePage::selectionChanged);
        m_options.append(option);
    }

    const QString back = QStringLiteral("cmd%1Back").arg(page);
    const QString next = QStringLiteral("cmd%1Next").arg(page);
    // Both buttons start without text; retranslate fills it in.
    m_backButton = addButton(this, back, QString(), layout.back);
    connect(m_backButton, &QPushButton::clicked, this, &FeaturePage::backClicked);
    m_nextButton = addButton(this, next, QString(), layout.next);
    connect(m_nextButton, &QPushButton::clicked, this, &FeaturePage::nextClicked);
    retranslate();
}

void FeaturePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QGroupBox::changeEvent(event);
}

void FeaturePage::retranslate()
{
    setTitle(literalCaption(Features::caption(m_feature)));
    // A screen reader hears where the page stands in the wizard.
    setAccessibleName(
        tr("%1, step %2 of %3").arg(Features::caption(m_feature)).arg(m_feature + 1).arg(Features::Count));
    m_significance->setText(Features::significance(m_feature));
    // A line of blanks shows nothing, but a screen reader would still stop
    // on it and read out an empty label: hidden, it keeps its caption and
    // leaves the accessibility tree.
    m_significance->setHidden(m_significance->text().trimmed().isEmpty());
    m_instruction->setText(Features::instruction(m_feature));
    for (qsizetype i = 0; i < m_options.size(); ++i) {
        const QString option = Features::option(m_feature, int(i));
        // Pictures and options were made in the same loop, so index i names the same option in
        // both lists.
        m_pictures.at(i)->setAccessibleName(option);
        m_options.at(i)->setText(literalCaption(option));
    }
    const bool last = m_feature == Features::Count - 1;
    m_backButton->setText(tr("<< Back"));
    // The last feature's Next reads "View Result" instead of "Next >>".
    m_nextButton->setText(last ? tr("View Result") : tr("Next >>"));
}

QList<bool> FeaturePage::selection() const
{
    QList<bool> selected;
    for (const QAbstractButton* option : m_options)
        selected.append(option->isChecked());
    return selected;
}

void FeaturePage::setSelection(const QList<bool>& selected)
{
    // One choice is shown by exclusive buttons, which would keep the last
    // one set when none is to be.
    if (m_group)
        m_group->setExclusive(false);
    for (qsizetype i = 0; i < m_options.size(); ++i)
        m_options.at(i)->setChecked(i < selected.size() && selected.at(i));
    if (m_group)
        m_group->setExclusive(true);
}
