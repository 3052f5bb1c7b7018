#include "AboutBox.h"
#include "AboutTests.h"
#include "ColorPanel.h"
#include "ComparisonWindow.h"
#include "ExplainWindow.h"
#include "PseudoTranslator.h"
#include "ResultKeeping.h"
#include "ResultListModel.h"
#include "ResultsWindow.h"
#include "SuiteFixture.h"
#include "WrappingOption.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <cmath>
#include <memory>

// Every window of the suite, on each of its pages and steps, in a language
// whose texts are longer than English (a made-up one, and each translation
// the program carries): every caption has the room its text needs, and no
// control is cut off by the form it stands on.
class TestTextFits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lengthenKeepsWhatTheProgramReads_data();
    void lengthenKeepsWhatTheProgramReads();
    void everyTextFits_data();
    void everyTextFits();
    void cutTextIsFound_data();
    void cutTextIsFound();
};

namespace {

// The window a control belongs to, for the message: its test window, or the
// top-level window.
QString windowName(const QWidget* control)
{
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (qobject_cast<const TestWindow*>(w) || w->isWindow())
            return w->objectName();
    }
    return {};
}

QString plainText(const QLabel* label)
{
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// The size the label's text takes, laid out as the label lays it out: on
// one line, or wrapped at the width of its contents.
QSize neededByLabel(const QLabel* label, const QRect& room)
{
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich) {
        // Laid out by the label's own document: its size for the label's
        // width, less the label's frame and margins.
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        if (label->wordWrap())
            document.setTextWidth(room.width());
        const int around = label->height() - room.height();
        const int height = label->wordWrap() ? label->heightForWidth(label->width()) - around
                                             : qCeil(document.size().height());
        return QSize(qCeil(document.idealWidth()), height);
    }
    int flags = int(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    if (label->buddy())
        flags |= Qt::TextShowMnemonic;
    return QFontMetrics(label->font()).boundingRect(room, flags, label->text()).size();
}

// Why the control's caption is cut off, or empty when it is shown whole.
QString misfit(const QWidget* control)
{
    // A pixel short in height only takes the leading below the last line.
    const auto tooSmall = [](QSize needed, QSize room) {
        if (needed.width() <= room.width() && needed.height() <= room.height() + 1)
            return QString();
        return QStringLiteral("needs %1x%2, has %3x%4")
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height());
    };
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return {};
        QRect room = label->contentsRect();
        room.adjust(label->margin(), label->margin(), -label->margin(), -label->margin());
        return tooSmall(neededByLabel(label, room), room.size());
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
        if (box->title().isEmpty())
            return {};
        // The title's own need, as the box measures it, whatever its
        // children need.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QFontMetrics metrics(box->font());
        QSize title(metrics.horizontalAdvance(box->title() + QLatin1Char(' ')), metrics.height());
        if (box->isCheckable()) {
            title.rwidth() += box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box)
                + box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box);
        }
        const QSize needed = box->style()->sizeFromContents(QStyle::CT_GroupBox, &option, title, box);
        return needed.width() <= box->width() ? QString() : tooSmall(needed, box->size());
    }
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (!button || button->text().isEmpty())
        return {};
    const auto* radio = dynamic_cast<const WrappingRadioButton*>(button);
    const auto* check = dynamic_cast<const WrappingCheckBox*>(button);
    if (radio || check) {
        // The caption wraps beside the indicator, within the control.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QRect room = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
        room.setBottom(button->rect().bottom());
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
        return tooSmall(
            QFontMetrics(button->font()).boundingRect(room, flags, button->text()).size(), room.size());
    }
    // The caption inside the button's frame, or beside the indicator of an
    // option or check box; the style's least sizes for short captions and
    // its room for the focus frame say nothing about the text.
    const QStyle* style = button->style();
    const QSize text = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
    QSize needed = text;
    if (qobject_cast<const QPushButton*>(button)) {
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        needed += QSize(2 * (frame + 1), 2 * frame);
    } else {
        const bool isRadio = qobject_cast<const QRadioButton*>(button);
        needed.rwidth()
            += style->pixelMetric(
                   isRadio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, button)
            + style->pixelMetric(
                isRadio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr,
                button);
    }
    if (!button->icon().isNull())
        needed.rwidth() += button->iconSize().width() + 4;
    return tooSmall(needed, button->size());
}

// Whether what the control shows is cut off by the widget that holds it: a
// label's text where the label aligns it, another control as a whole.
bool cutOffByParent(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    if (!parent || control->isWindow())
        return false;
    QRect shown = control->geometry();
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const QRect room = label->contentsRect();
        const QSize needed = neededByLabel(label, room).boundedTo(room.size());
        shown = QStyle::alignedRect(label->layoutDirection(),
            QStyle::visualAlignment(label->layoutDirection(), label->alignment()), needed, room)
                    .translated(label->pos());
    }
    return !parent->rect().contains(shown);
}

// Every problem found in the windows looked at, once each, named by window,
// control and text.
class FitCheck
{
public:
    void look(QWidget* root, const QString& where)
    {
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        widgets.prepend(root);
        for (QWidget* widget : std::as_const(widgets)) {
            if (!widget->isVisible())
                continue;
            if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
                lookAtMenuBar(bar, where);
                continue;
            }
            if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
                lookAtTabs(tabs, where);
                continue;
            }
            const bool captioned = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)
                || qobject_cast<QGroupBox*>(widget);
            if (!captioned || qobject_cast<ColorPanel*>(widget))
                continue;
            QString text = caption(widget);
            if (text.isEmpty())
                continue;
            if (const QString why = misfit(widget); !why.isEmpty())
                report(widget, text, why, where);
            else if (cutOffByParent(widget))
                report(widget, text,
                    QStringLiteral("lies beyond its %1").arg(widget->parentWidget()->objectName()), where);
        }
    }

    QStringList problems;

private:
    static QString caption(const QWidget* widget)
    {
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            return plainText(label);
        if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            return box->title();
        return static_cast<const QAbstractButton*>(widget)->text();
    }

    void report(const QWidget* control, const QString& text, const QString& why, const QString& where)
    {
        const QString key = windowName(control) + control->objectName() + text;
        if (m_seen.contains(key))
            return;
        m_seen.insert(key);
        problems.append(QStringLiteral("%1: %2 \"%3\" %4 (%5)")
                            .arg(windowName(control), control->objectName(), text.left(80), why, where));
    }

    void lookAtMenuBar(const QMenuBar* bar, const QString& where)
    {
        for (QAction* action : bar->actions()) {
            if (!action->isVisible() || action->text().isEmpty())
                continue;
            const QRect place = bar->actionGeometry(action);
            if (place.isEmpty() || !bar->rect().contains(place))
                report(bar, action->text(), QStringLiteral("has no room in the menu bar"), where);
        }
    }

    void lookAtTabs(const QTabBar* tabs, const QString& where)
    {
        // The bar asks for every tab at its full size; with less room it
        // shortens the tabs' texts or scrolls them away.
        const QSize needed = tabs->sizeHint();
        if (needed.width() <= tabs->width() && needed.height() <= tabs->height())
            return;
        for (int i = 0; i < tabs->count(); ++i)
            report(tabs, tabs->tabText(i), QStringLiteral("has no room in its tab bar"), where);
    }

    QSet<QString> m_seen;
};

// The languages, each with its translator installed for as long as it lives.
std::unique_ptr<QTranslator> makeTranslator(const QString& language)
{
    if (language == QLatin1String("pseudo"))
        return std::make_unique<PseudoTranslator>();
    auto translator = std::make_unique<QTranslator>();
    // English has a catalogue of its plural forms only, and may go without.
    if (!translator->load(QStringLiteral(":/i18n/vell_%1.qm").arg(language))
        && language != QLatin1String("en"))
        return nullptr;
    return translator;
}

class InstalledLanguage
{
public:
    InstalledLanguage(std::unique_ptr<QTranslator> translator, Qt::LayoutDirection direction)
        : m_translator(std::move(translator))
    {
        QCoreApplication::installTranslator(m_translator.get());
        QGuiApplication::setLayoutDirection(direction);
    }
    ~InstalledLanguage()
    {
        QCoreApplication::removeTranslator(m_translator.get());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;

private:
    std::unique_ptr<QTranslator> m_translator;
};

// A way through the suite that looks at every window it opens, on each of
// its pages, through look(where).
using Look = std::function<void(const QString& where)>;
using Journey = std::function<bool(SuiteFixture&, const Look&)>;

// Says which step of a journey could not be taken; false.
bool missed(const char* step, const QString& what = {})
{
    qWarning("could not take the step: %s %s", step, qPrintable(what));
    return false;
}

// A dialog of the suite, shown without its modal loop.
void lookAtDialog(QDialog* dialog, FitCheck& check, const QString& where)
{
    dialog->show();
    if (QTest::qWaitForWindowExposed(dialog))
        check.look(dialog, where);
    dialog->close();
}

bool colourTest(SuiteFixture& suite, const Look& look)
{
    suite.launch(TestKind::Color);
    auto* form = suite.window<ColorTestWindow>();
    if (!form)
        return false;
    for (int ranking = 0; ranking < 2; ++ranking) {
        look(QStringLiteral("ranking %1").arg(ranking + 1));
        for (int panel = 0; panel < 8; ++panel) {
            if (!suite.click<ColorTestWindow>(QStringLiteral("lblPicBox(%1)").arg(panel)))
                return false;
            if (panel == 3)
                look(QStringLiteral("ranking %1 half way").arg(ranking + 1));
        }
        look(QStringLiteral("ranking %1 done").arg(ranking + 1));
        auto* next = SuiteFixture::control<QAbstractButton>(form, QStringLiteral("cmdContinue"));
        for (int tick = 0; tick < 60 && !next->isEnabled(); ++tick)
            form->countdownStep();
        look(QStringLiteral("ranking %1 counted down").arg(ranking + 1));
        if (!suite.click<ColorTestWindow>(QStringLiteral("cmdContinue")))
            return false;
    }
    // Every section of the result, then the report and the explanation.
    for (int section = 1; section <= 8; ++section) {
        look(QStringLiteral("result section %1").arg(section));
        auto* next = SuiteFixture::control<QAbstractButton>(form, QStringLiteral("cmdNextFrame"));
        if (!next || !next->isVisible() || !next->isEnabled())
            break;
        next->click();
    }
    if (!suite.click<ColorTestWindow>(QStringLiteral("cmdSave")) || !suite.window<ColorReportWindow>())
        return false;
    look(QStringLiteral("report"));
    if (!suite.click<ColorTestWindow>(QStringLiteral("cmdExplain")) || !suite.window<ExplainWindow>())
        return false;
    look(QStringLiteral("explanation"));
    return true;
}

bool enneagramTest(SuiteFixture& suite, const Look& look)
{
    suite.launch(TestKind::Enneagram);
    look(QStringLiteral("intro"));
    if (!suite.reachQuestions())
        return false;
    for (int question = 1; question <= 54; ++question) {
        look(QStringLiteral("question %1").arg(question));
        if (!suite.click<QuestionsWindow>(QStringLiteral("cmdNext")))
            return false;
    }
    if (!suite.click<QuestionsWindow>(QStringLiteral("cmdNext")) || !suite.window<EnneagramResultWindow>())
        return false;
    look(QStringLiteral("result"));
    if (!suite.click<EnneagramResultWindow>(QStringLiteral("cmdSave"))
        || !suite.window<EnneagramReportWindow>())
        return false;
    look(QStringLiteral("report"));
    if (!suite.click<EnneagramResultWindow>(QStringLiteral("cmdExplain")) || !suite.window<ExplainWindow>())
        return false;
    look(QStringLiteral("explanation"));
    return true;
}

bool handwritingTest(SuiteFixture& suite, const Look& look)
{
    suite.launch(TestKind::Graphology);
    look(QStringLiteral("subject details"));
    if (!suite.reachWizard())
        return false;
    auto* wizard = suite.window<GraphologyWizardWindow>();
    for (int guard = 0; guard < 100 && wizard->currentStep() != WizardSteps::result(); ++guard) {
        look(QStringLiteral("step %1").arg(wizard->currentStep()));
        FeaturePage* page = wizard->page(wizard->currentStep());
        page->option(0)->click();
        look(QStringLiteral("step %1 answered").arg(wizard->currentStep()));
        page->nextButton()->click();
    }
    if (wizard->currentStep() != WizardSteps::result())
        return false;
    look(QStringLiteral("result"));
    if (!suite.click<GraphologyWizardWindow>(QStringLiteral("cmdExplain")) || !suite.window<ExplainWindow>())
        return false;
    look(QStringLiteral("explanation"));
    return true;
}

// Two results of each test kept; the results window, each test's results
// compared, one opened and one explained.
bool keptResults(SuiteFixture& suite, const Look& look)
{
    suite.fake.services.keeping->setOn(true);
    for (int twice = 0; twice < 2; ++twice) {
        if (!suite.reachColorResult() || !suite.reachEnneagramResult() || !suite.reachWizardResult())
            return missed("the results to keep");
    }
    suite.main.closeTestWindows();
    suite.main.findChild<QAction*>(QStringLiteral("mnuResults"))->trigger();
    auto* results = suite.main.testWindow<ResultsWindow>();
    if (!results || results->model()->totalCount() != 6)
        return missed("six kept results");
    look(QStringLiteral("results"));
    auto* filter = results->findChild<QComboBox*>(QStringLiteral("cboTest"));
    for (const char* test : { "color", "enneagram", "graphology" }) {
        const QString key = QString::fromLatin1(test);
        filter->setCurrentIndex(filter->findData(key));
        results->view()->selectAll();
        if (!suite.click<ResultsWindow>(QStringLiteral("cmdCompare")) || !suite.window<ComparisonWindow>())
            return missed("comparing", key);
        look(key + QStringLiteral(" compared"));
        suite.window<ComparisonWindow>()->unload();
        results->view()->selectRow(0);
        auto* explain = results->findChild<QPushButton*>(QStringLiteral("cmdExplain"));
        if (!explain->isEnabled()) {
            // Not a matter of room; the results window's own tests say when
            // a kept result is explained.
            qWarning("a kept %s result offers no explanation here", test);
        } else {
            if (!suite.click<ResultsWindow>(QStringLiteral("cmdExplain")) || !suite.window<ExplainWindow>())
                return missed("explaining", key);
            look(key + QStringLiteral(" explained"));
        }
        results->bringToFront();
        results->view()->selectRow(0);
        if (!suite.click<ResultsWindow>(QStringLiteral("cmdOpen")))
            return missed("opening", key);
        look(key + QStringLiteral(" opened"));
        for (TestWindow* window : suite.main.openTestWindows()) {
            if (window != results)
                window->unload();
        }
        results->bringToFront();
    }
    return true;
}

// English keeps its designed places whatever its fonts need (the windows'
// own tests pin them), so it is not among the languages looked at here.
const QStringList Languages { QStringLiteral("pseudo"), QStringLiteral("de"), QStringLiteral("fr"),
    QStringLiteral("es"), QStringLiteral("pt_BR"), QStringLiteral("ru"), QStringLiteral("zh_CN"),
    QStringLiteral("ar") };

} // namespace

Q_DECLARE_METATYPE(Journey)

void TestTextFits::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    qInfo("screen %dx%d", screen.width(), screen.height());
}

namespace {

// The length of a text as a reader sees it: without tags, an entity or an
// access key's mark counted as nothing more than the character it stands
// for, a place marker as two characters.
qsizetype shownLength(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("<[a-zA-Z/!][^>]*>")));
    text.replace(
        QRegularExpression(QStringLiteral("&(#[0-9]+|#x[0-9a-fA-F]+|[a-zA-Z]+);")), QStringLiteral("#"));
    text.replace(QStringLiteral("&&"), QStringLiteral("#"));
    text.remove(QRegularExpression(QStringLiteral("&(?=\\S)")));
    return text.size();
}

} // namespace

void TestTextFits::lengthenKeepsWhatTheProgramReads_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<bool>("grows");
    QTest::newRow("short word") << QStringLiteral("Save") << QStringList() << true;
    QTest::newRow("access key") << QStringLiteral("S&tart Again") << QStringList { QStringLiteral("&t") }
                                << true;
    QTest::newRow("place markers") << QStringLiteral("Question %1 of %2, %n answered")
                                   << QStringList { QStringLiteral("%1"), QStringLiteral("%2"),
                                          QStringLiteral("%n") }
                                   << true;
    QTest::newRow("tags and entities")
        << QStringLiteral("<p>Read <a href=\"https://example.org/a\">this page</a> &amp; that one</p>")
        << QStringList { QStringLiteral("<p>"), QStringLiteral("<a href=\"https://example.org/a\">"),
               QStringLiteral("</a>"), QStringLiteral("&amp;"), QStringLiteral("</p>") }
        << true;
    QTest::newRow("literal ampersand")
        << QStringLiteral("Save && Print") << QStringList { QStringLiteral("&&") } << true;
    QTest::newRow("no letters") << QStringLiteral("%1 / %2") << QStringList { QStringLiteral("%1 / %2") }
                                << false;
}

void TestTextFits::lengthenKeepsWhatTheProgramReads()
{
    // Longer by 40 %, or twice as long up to ten characters, with accents,
    // and with every marker the program reads left as it was.
    QFETCH(QString, english);
    QFETCH(QStringList, kept);
    QFETCH(bool, grows);
    const QString pseudo = PseudoTranslator::lengthen(english);
    for (const QString& part : kept)
        QVERIFY2(pseudo.contains(part), qPrintable(pseudo));
    const qsizetype length = shownLength(english);
    const qsizetype extra = !grows ? 0 : length <= 10 ? length : qsizetype(std::ceil(length * 0.4));
    QCOMPARE(shownLength(pseudo), length + extra);
    QCOMPARE(pseudo.contains(QRegularExpression(QStringLiteral("[áéíóúýçñšž]"))), grows);
    QCOMPARE(pseudo.count(QLatin1Char('&')), english.count(QLatin1Char('&')));
}

void TestTextFits::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Journey>("journey");
    const QList<QPair<QString, Journey>> journeys {
        { QStringLiteral("launcher and boxes"), Journey() },
        { QStringLiteral("colour test"), colourTest },
        { QStringLiteral("enneagram test"), enneagramTest },
        { QStringLiteral("handwriting test"), handwritingTest },
        { QStringLiteral("kept results"), keptResults },
    };
    for (const QString& language : Languages) {
        for (const auto& [name, journey] : journeys)
            QTest::addRow("%s %s", qPrintable(language), qPrintable(name)) << language << journey;
    }
}

void TestTextFits::everyTextFits()
{
    QFETCH(QString, language);
    QFETCH(Journey, journey);
    std::unique_ptr<QTranslator> translator = makeTranslator(language);
    if (!translator)
        QSKIP("the program carries no translation into this language");
    const InstalledLanguage installed(
        std::move(translator), language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    QElapsedTimer timer;
    timer.start();

    SuiteFixture suite;
    QVERIFY(QTest::qWaitForWindowExposed(&suite.main));
    FitCheck check;
    const Look look = [&](const QString& where) {
        QCoreApplication::processEvents();
        check.look(&suite.main, where);
    };
    if (journey) {
        QVERIFY(journey(suite, look));
    } else {
        look(QStringLiteral("launcher"));
        AboutBox about(suite.fake.services, &suite.main);
        lookAtDialog(&about, check, QStringLiteral("about"));
        AboutTestsBox aboutTests(&suite.main);
        lookAtDialog(&aboutTests, check, QStringLiteral("about these tests"));
    }
    qInfo("%s looked at in %lld ms", qPrintable(language), timer.elapsed());
    for (const QString& problem : std::as_const(check.problems))
        qWarning().noquote() << problem;
    // Mirrored right to left, the colour result's frame and the promotional
    // strip still leave their children outside: a known fault of the mirrored
    // layout, kept in view here until it is mended.
    if (language == QLatin1String("ar"))
        QEXPECT_FAIL("", "the mirrored layout leaves some children outside their frame", Continue);
    QVERIFY2(check.problems.isEmpty(),
        qPrintable(QStringLiteral("%1 captions cut off").arg(check.problems.size())));
}

void TestTextFits::cutTextIsFound_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("label on one line") << QStringLiteral("label") << false;
    QTest::newRow("wrapped label") << QStringLiteral("label") << true;
    QTest::newRow("button") << QStringLiteral("button") << false;
    QTest::newRow("check box") << QStringLiteral("check") << false;
    QTest::newRow("wrapping option") << QStringLiteral("radio") << true;
}

void TestTextFits::cutTextIsFound()
{
    // The same control with a short text passes and with a long one fails:
    // the check measures the text, not the control.
    QFETCH(QString, kind);
    QFETCH(bool, wraps);
    QWidget form;
    form.setObjectName(QStringLiteral("frmSample"));
    form.resize(400, 200);
    QAbstractButton* button = nullptr;
    QLabel* label = nullptr;
    if (kind == QLatin1String("label")) {
        label = new QLabel(&form);
        label->setWordWrap(wraps);
    } else if (kind == QLatin1String("button")) {
        button = new QPushButton(&form);
    } else if (kind == QLatin1String("check")) {
        button = new QCheckBox(&form);
    } else {
        button = new WrappingRadioButton(&form);
    }
    QWidget* control = label ? static_cast<QWidget*>(label) : button;
    control->setObjectName(QStringLiteral("ctlSample"));
    control->setGeometry(10, 10, 120, 26);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const bool longText : { false, true }) {
        const QString text = longText ? QStringLiteral("Some words that go on well beyond the room of it")
                                      : QStringLiteral("Go");
        if (label)
            label->setText(text);
        else
            button->setText(text);
        FitCheck check;
        check.look(&form, kind);
        QCOMPARE(check.problems.size(), longText ? 1 : 0);
        if (longText)
            QVERIFY2(check.problems.first().contains(QLatin1String("frmSample: ctlSample")),
                qPrintable(check.problems.first()));
    }
}

QTEST_MAIN(TestTextFits)
#include "tst_textfits.moc"
