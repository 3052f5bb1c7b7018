#include "EnneagramResultWindow.h"

#include "AboutTests.h"
#include "ChartShape.h"
#include "EnneagramDocuments.h"
#include "EnneagramExplanationView.h"
#include "EnneagramIntroWindow.h"
#include "EnneagramKeeping.h"
#include "EnneagramLook.h"
#include "EnneagramReportWindow.h"
#include "EnneagramRun.h"
#include "KeepingChoice.h"
#include "ReportView.h"
#include "Services.h"
#include "Shell.h"
#include "Twips.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

using namespace EnneagramLook;

namespace {

constexpr int WindowWidth = 10545;
constexpr int TextTop = 4560;
constexpr int Margin = 120;

constexpr int MinimumTextHeight = 375;
// The note on what the tests are, at the foot of the window.
constexpr int NoteHeight = 300;
constexpr int NoteGap = 60;

// The window reaches down to 2000 twips above the main window's bars, but
// never so short that its buttons and a few lines of text fall outside it
// (a very small screen, or a large scale): the area then scrolls to them.
int windowHeightTwips(const Shell& shell)
{
    return std::max(Twips::fromPixels(Twips::screenHeight() - shell.barsHeight()) - 2000,
        TextTop + MinimumTextHeight + NoteGap + NoteHeight + Margin);
}

constexpr int BarLefts[] = { 480, 1350, 2220, 3090, 3960, 4830, 5700, 6600, 7470 };
constexpr int BarWidth = 345;
constexpr int LegendTops[] = { 420, 795, 1170, 1545, 1920, 2295, 2670, 3045, 3420 };
constexpr qreal MinimumContrast = 4.5;

ChartShape* filledBox(QWidget* parent, const QString& objectName, const QColor& colour)
{
    return new ChartShape(objectName, colour, parent);
}

} // namespace

EnneagramResultWindow::EnneagramResultWindow(
    Shell& shell, std::shared_ptr<const EnneagramRun> run, qint64 keptId)
    : TestWindow(shell, FormName, tr("Vell Enneagram Software"), QSize(WindowWidth, windowHeightTwips(shell)),
        Border::None)
    , m_run(std::move(run))
{
    setShowsLauncherOnUnload(false);
    setBackgroundColor(this, QGuiApplication::palette().color(QPalette::Active, QPalette::HighlightedText));

    Twips::place(makeLabel(this, QStringLiteral("Label1"), tr("Enneagram Test Result"), verdana(9.75, true),
                     Qt::black),
        120, 60, 4000, 300);
    buildChart();
    buildLegend();

    auto* start = new QPushButton(tr("S&tart Again"), this);
    start->setObjectName(QStringLiteral("cmdStart"));
    Twips::place(start, 3997, 3960, 1215, 375);
    connect(start, &QPushButton::clicked, this, &EnneagramResultWindow::startAgain);

    m_save = new QPushButton(tr("&Save"), this);
    m_save->setObjectName(QStringLiteral("cmdSave"));
    Twips::place(m_save, 5332, 3960, 1215, 375);
    connect(m_save, &QPushButton::clicked, this, &EnneagramResultWindow::openReport);

    auto* explain = new QPushButton(tr("How was this &worked out?"), this);
    explain->setObjectName(QStringLiteral("cmdExplain"));
    Twips::place(explain, 6667, 3960, 3300, 375);
    connect(
        explain, &QPushButton::clicked, this, [this] { showEnneagramExplanation(this->shell(), *m_run); });

    m_resultBox = new RichTextBox(this);
    m_resultBox->setAccessibleName(tr("Enneagram test result"));
    // The box takes the height the window leaves below the chart, so that it
    // is neither cut off on a small screen nor lost in space on a large one.
    const int textHeight
        = std::max(MinimumTextHeight, windowHeightTwips(shell) - TextTop - NoteGap - NoteHeight - Margin);
    Twips::place(m_resultBox, Margin, TextTop, 10275, textHeight);
    Twips::place(makeAboutTestsNote(this, shell), Margin, TextTop + textHeight + NoteGap, 10275, NoteHeight);
    render();
    attachLiveLinks(m_resultBox, this, services());

    m_keep = new KeepResultBox(services(), this, [this] {
        return EnneagramKeeping::keptResult(
            *m_run, EnneagramReportWindow::reportHtml(*m_run), services().now());
    });
    Twips::place(m_keep, 120, 3997, 3780, 300);
    m_keep->resultReady(keptId);

    // The way on is the report; starting again would throw the result away.
    setDefaultButtons({ m_save });
    giveFocus(m_save);
}

QColor EnneagramResultWindow::typeColour(int type)
{
    static constexpr QRgb colours[]
        = { 0xFF0000, 0xFF8000, 0xFFFF00, 0x008000, 0x0000FF, 0x4433A4, 0x9A64EC, 0x00FFFF, 0xFF00FF };
    return QColor(colours[(type - 1) % 9]);
}

void EnneagramResultWindow::buildChart()
{
    const int bottom = Twips::toPixels(BarBottom);
    for (int i = 0; i < 9; ++i) {
        m_bars.append(filledBox(this, QStringLiteral("lblCurve(%1)").arg(i), typeColour(i + 1)));
        m_bars.last()->setGeometry(Twips::toPixels(BarLefts[i]), bottom, Twips::toPixels(BarWidth), 0);
    }
    QWidget* baseline = filledBox(this, QStringLiteral("Line1"), Qt::black);
    baseline->setGeometry(Twips::toPixels(120), Twips::toPixels(3660), Twips::toPixels(8250 - 120), 2);
}

void EnneagramResultWindow::buildLegend()
{
    // The square beside each name carries the type's colour; the name is
    // written in the window's text colour, or black or white where a theme
    // gives too little contrast with the background.
    const QColor background = palette().color(QPalette::Window);
    QColor text = QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
    if (contrastRatio(text, background) < MinimumContrast)
        text = contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background) ? Qt::black
                                                                                            : Qt::white;
    for (int i = 0; i < 9; ++i) {
        const QColor colour = typeColour(i + 1);
        Twips::place(
            filledBox(this, QStringLiteral("shpLegend(%1)").arg(i), colour), 8520, LegendTops[i], 255, 255);
        QLabel* name = makeLabel(this, QStringLiteral("lblLegend(%1)").arg(i), QString(), verdana(8.25, true),
            text, Qt::AlignLeft | Qt::AlignVCenter);
        name->setWordWrap(false);
        Twips::place(name, 8880, LegendTops[i], 1605, 255);
        m_legendNames.append(name);
    }
}

void EnneagramResultWindow::render()
{
    const EnneagramResult& result = m_run->result();
    // Top and height come from the one bottom edge, so that rounding to
    // pixels cannot set a bar off the others.
    const int bottom = Twips::toPixels(BarBottom);
    for (int i = 0; i < EnneagramModule::TypeCount; ++i) {
        const QString name = m_run->tables().typeName(i + 1);
        ChartShape* bar = m_bars.at(i);
        bar->setPercent(result.percent[i]);
        bar->setAccessibleName(tr("%1, %2 percent").arg(name).arg(result.percent[i]));
        const int top = Twips::toPixels(barTopTwips(result.percent[i]));
        bar->setGeometry(bar->x(), top, bar->width(), bottom - top);
        m_legendNames.at(i)->setText(name);
    }
    m_resultBox->clear();
    m_resultBox->insertRuns(resultDocument(*m_run));
    m_resultBox->moveCursor(QTextCursor::Start);
}

void EnneagramResultWindow::startAgain()
{
    if (isUnloaded() || !mayLoseWork(Loss::StartAgain))
        return;
    handOverTo(new EnneagramIntroWindow(shell(), m_run->tables()));
}

void EnneagramResultWindow::openReport()
{
    if (isUnloaded())
        return;
    shell().showOrOpen<EnneagramReportWindow>([this] {
        auto* report = new EnneagramReportWindow(shell(), m_run);
        // Back from the report, the focus is on the way forward again, not
        // on the button that would throw the result away.
        connect(report, &TestWindow::unloaded, this, [this] {
            QTimer::singleShot(0, this, [this] {
                if (!isUnloaded())
                    m_save->setFocus(Qt::OtherFocusReason);
            });
        });
        report->placeAndShow();
        return report;
    });
}

EnneagramResultWindow::~EnneagramResultWindow()
{
    // A window destroyed without being closed (the main window's end) still
    // drops its hook before the box goes, so no event reaches a dead box.
    detachLiveLinks(this);
}

void EnneagramResultWindow::unloadHandling()
{
    detachLiveLinks(this);
    TestWindow::unloadHandling();
}

bool EnneagramResultWindow::wouldLoseWork() const
{
    return !m_resultSaved && m_keep->keptId() == 0;
}
