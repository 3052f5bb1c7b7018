/*
 * Lays out two colour results: a grid of swatch rows above a text box of the changes. The results
 * are put in time order first, and both the grid and the comparison use that order. The earlier
 * result's two rankings therefore always form the top two rows.
 */
#include "ColorComparisonView.h"

#include "ColorComparison.h"
#include "PaletteColor.h"
#include "ReportView.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int SwatchSize = 28;

// Fills the square through its palette's Window role; autoFillBackground makes the frame paint
// that role.
QFrame* swatch(int storedValue, QWidget* parent)
{
    auto* box = new QFrame(parent);
    box->setFrameShape(QFrame::Box);
    box->setFixedSize(SwatchSize, SwatchSize);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Palette::color(storedValue));
    box->setPalette(palette);
    box->setAutoFillBackground(true);
    // Screen readers say the colour's name.
    box->setAccessibleName(Palette::appearance(storedValue));
    box->setToolTip(box->accessibleName());
    return box;
}

} // namespace

ColorComparisonView::ColorComparisonView(
    const ColorTestModule& module, const ComparedResult& a, const ComparedResult& b, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ColorComparison"));
    const auto [earlier, later] = inTimeOrder(a, b);
    const ColorComparison comparison = compareColorResults(module, earlier, later);

    auto* rows = new QGridLayout;
    int row = 0;
    for (const ComparedResult* result : { &earlier, &later }) {
        // Each result's label is made with the other result passed beside it.
        const QString date = resultLabel(*result, result == &earlier ? later : earlier);
        for (int ranking = 0; ranking < 2; ++ranking) {
            auto* caption = new QLabel(
                ranking == 0 ? tr("%1, first choice").arg(date) : tr("%1, second choice").arg(date), this);
            rows->addWidget(caption, row, 0);
            const QList<int> colors = rankingColors(*result, ranking);
            for (int place = 0; place < colors.size(); ++place) {
                QFrame* box = swatch(colors.at(place), this);
                // Rows count on across both results, so the names stay unique: row 1, place 2 is
                // swatch(10).
                box->setObjectName(QStringLiteral("swatch(%1)").arg(8 * row + place));
                rows->addWidget(box, row, place + 1);
            }
            ++row;
        }
    }
    // With eight swatches a row fills columns 1 to 8; column 9 takes the spare width, which keeps
    // the swatches packed to the left.
    rows->setColumnStretch(9, 1);

    auto* texts = new RichTextBox(this);
    texts->setObjectName(QStringLiteral("changes"));
    texts->setAccessibleName(tr("What changed"));
    texts->insertRuns(colorComparisonRuns(comparison));
    // The reader starts at the top of the texts.
    texts->moveCursor(QTextCursor::Start);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addWidget(texts, 1);
}
