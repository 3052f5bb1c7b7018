/*
 * Builds the comparison page for two saved results. It puts them in time order, asks
 * compareEnneagramResults for both sets of percents and a change sentence, and lays out a colour
 * legend, a grid of two bars per type, each result's type and wing, and the change sentence.
 * Throughout the dates, fills, percents and legend arrays, index 0 is the earlier result and index
 * 1 the later one.
 */
#include "EnneagramComparisonView.h"

#include "ComparisonBar.h"
#include "EnneagramComparison.h"
#include "EnneagramTexts.h"

#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {

QLabel* wrappedLabel(const QString& objectName, const QString& text, QWidget* parent)
{
    // Word-wrapped and selectable by mouse and keyboard, so the text can be copied.
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

QString typeAndWing(const QString& date, const EnneagramResult& result)
{
    // The chained arg calls fill %1 with the date and %2 with the number, then %3 and %4 together
    // with the type and wing names.
    return EnneagramComparisonView::tr("%1: type %2 (%3), wing %4")
        .arg(date)
        .arg(result.typeNumber)
        .arg(result.typeName, result.wingName);
}

} // namespace

EnneagramComparisonView::EnneagramComparisonView(
    const ComparedResult& a, const ComparedResult& b, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EnneagramComparison"));
    // Either argument may be the later result; inTimeOrder settles this before anything else reads
    // them.
    const auto [earlier, later] = inTimeOrder(a, b);
    const EnneagramComparison comparison = compareEnneagramResults(earlier, later);
    // Each label is built from its own result and the other one, so the two calls swap their
    // arguments.
    const QString dates[] = { resultLabel(earlier, later), resultLabel(later, earlier) };
    // The later bar in the selection colour, the earlier one in a paler
    // shade of it; both stand out from the window in either theme.
    const QColor laterFill = palette().color(QPalette::Highlight);
    QColor earlierFill = laterFill;
    // The same colour at 45 percent opacity, so the earlier bar paints as a paler shade of the
    // later one.
    earlierFill.setAlphaF(0.45);
    const QColor fills[] = { earlierFill, laterFill };

    // One legend entry per result: its colour, and its date and time said
    // once for all its bars.
    auto* legend = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* swatch = new QFrame(this);
        swatch->setObjectName(QStringLiteral("legendSwatch(%1)").arg(i));
        // A square one text line high, so the swatch scales with the font.
        swatch->setFixedSize(fontMetrics().height(), fontMetrics().height());
        swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
        swatch->setAutoFillBackground(true);
        QPalette swatchColours = swatch->palette();
        swatchColours.setColor(QPalette::Window, fills[i]);
        swatch->setPalette(swatchColours);
        // Finishing times are shown in local time, in the locale's short format.
        const QDateTime finished = (i == 0 ? earlier : later).finished.toLocalTime();
        const QString when = QLocale().toString(finished, QLocale::ShortFormat);
        auto* entry = new QLabel(i == 0 ? tr("Earlier: %1").arg(when) : tr("Later: %1").arg(when), this);
        entry->setObjectName(QStringLiteral("legend(%1)").arg(i));
        legend->addWidget(swatch);
        legend->addWidget(entry);
        legend->addSpacing(fontMetrics().height());
    }
    legend->addStretch();

    // A row per type: its number and name, then the two results' bars.
    auto* chart = new QWidget(this);
    chart->setObjectName(QStringLiteral("chart"));
    chart->setAccessibleName(tr("Scores of both results, type by type"));
    auto* rows = new QGridLayout(chart);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setVerticalSpacing(1);
    const EnneagramTexts& texts = enneagramTexts();
    for (int type = 1; type <= 9; ++type) {
        // type counts from 1 to 9, while the type texts and percent arrays count from 0.
        const auto index = static_cast<std::size_t>(type - 1);
        const QString name = texts.types.at(type - 1).name;
        auto* label = new QLabel(tr("%1 %2").arg(type).arg(name), chart);
        label->setObjectName(QStringLiteral("typeName(%1)").arg(type - 1));
        // Each type takes two grid rows, 2(type - 1) and the next, and its label spans both. Type
        // 3 uses rows 4 and 5, with the earlier bar in 4 and the later in 5.
        rows->addWidget(label, 2 * (type - 1), 0, 2, 1, Qt::AlignVCenter);
        const int percents[] = { comparison.earlier.percent[index], comparison.later.percent[index] };
        for (int i = 0; i < 2; ++i) {
            auto* bar = new ComparisonBar(name, percents[i], dates[i], fills[i], chart);
            // Bar names run 0-17 in grid order, so the earlier bar of each type has the even
            // number.
            bar->setObjectName(QStringLiteral("bar(%1)").arg(2 * (type - 1) + i));
            rows->addWidget(bar, 2 * (type - 1) + i, 1);
        }
    }
    // Only the bar column stretches, so the bars take the spare width and the names keep their
    // size.
    rows->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(legend);
    layout->addWidget(chart);
    layout->addWidget(
        wrappedLabel(QStringLiteral("earlier"), typeAndWing(dates[0], comparison.earlier), this));
    layout->addWidget(wrappedLabel(QStringLiteral("later"), typeAndWing(dates[1], comparison.later), this));
    layout->addWidget(wrappedLabel(QStringLiteral("change"), comparison.change, this));
    layout->addStretch();
}
