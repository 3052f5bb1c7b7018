/*
 * Shows the results kept by the result keeping in a sortable table and lets the user open,
 * compare, explain, delete, export and import them. The table is fed by a ResultListModel built on
 * the keeping's store. Every action that changes the store then calls notifyResultsChanged, and
 * the window reloads its model on the keeping's resultsChanged signal. After every selection
 * change, model reset, row insertion or reload, updateButtons recomputes which buttons can be
 * used, from the selected rows and from whether the store is read-only. A check box mirrors the
 * keeping's on/off choice in both directions.
 */
#include "ResultsWindow.h"

#include "KeepingChoice.h"
#include "Look.h"
#include "MenuBars.h"
#include "RegularFile.h"
#include "ReportFile.h"
#include "ResultKeeping.h"
#include "ResultListModel.h"
#include "ResultsExchange.h"
#include "Services.h"
#include "Shell.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The button is parented to the window and named, and updateButtons tells the Delete button apart
// from the others by that name, so "cmdDelete" must not change.
QPushButton* addButton(QBoxLayout* row, const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    row->addWidget(button);
    return button;
}

// A free function has no tr(), so it translates under the class's context and shares its
// translations. The text is already in Qt's "description (patterns)" form, which the dialogs'
// qtNameFilter passes through unchanged.
QString jsonFilter()
{
    return QCoreApplication::translate("ResultsWindow", "Exported results (*.json)");
}

} // namespace

ResultsWindow::ResultsWindow(Shell& shell)
    : TestWindow(shell, FormName, tr("My Results"), QSize(9600, 5700), Border::FixedSingleMinimizable)
{
    // The model's lambdas below capture this keeping object by reference, so it must outlive the
    // model.
    ResultKeeping& keeping = *services().keeping;
    auto* layout = new QVBoxLayout(this);

    m_keep = new QCheckBox(tr("&Keep my results on this computer"), this);
    m_keep->setObjectName(QStringLiteral("chkKeepResults"));
    // Only the starting state is read here; afterwards the keepingChanged connection below keeps
    // the box in step.
    m_keep->setChecked(keeping.isOn());
    layout->addWidget(m_keep);
    // Clicked, or toggled by a screen reader (which emits no click); queued,
    // so that the question runs after the box has finished changing.
    connect(
        m_keep, &QCheckBox::toggled, this,
        [this](bool on) {
            // chooseKeeping may ask a question, and the window can be destroyed while it is open;
            // the guard lets the revert touch m_keep only if the window still exists. A refused
            // choice puts the box back with its signals blocked, so the revert does not fire
            // toggled and ask again.
            const QPointer<ResultsWindow> self(this);
            if (!chooseKeeping(services(), this, on) && self) {
                const QSignalBlocker blocker(m_keep);
                m_keep->setChecked(!on);
            }
        },
        Qt::QueuedConnection);
    // A change of the keeping made elsewhere is shown in the box with signals blocked, so it is
    // not taken as the user's own toggle and asked about.
    connect(&keeping, &ResultKeeping::keepingChanged, this, [this](bool on) {
        const QSignalBlocker blocker(m_keep);
        m_keep->setChecked(on);
    });

    auto* filterRow = new QHBoxLayout;
    auto* filterLabel = new QLabel(tr("&Show:"), this);
    m_filter = new QComboBox(this);
    m_filter->setObjectName(QStringLiteral("cboTest"));
    m_filter->setAccessibleName(tr("Show the results of"));
    filterLabel->setBuddy(m_filter);
    // Each entry's data is the test key that filterChosen passes to the model; the first entry
    // carries an empty text.
    m_filter->addItem(tr("All tests"), QString());
    for (const ResultKeeping::TestKind& kind : keeping.tests())
        m_filter->addItem(kind.name, kind.key);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("lblCount"));
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter);
    filterRow->addStretch();
    filterRow->addWidget(m_count);
    layout->addLayout(filterRow);

    // The lookup turns a result's test key into the name shown in the test column.
    m_model = new ResultListModel(
        keeping.store(), [&keeping](const QString& key) { return keeping.testName(key); }, this);
    // A result of an unknown test, or of a test without a headline function, gets an empty
    // headline.
    m_model->setHeadline([&keeping](const KeptResult& kept) {
        const ResultKeeping::TestKind* kind = keeping.test(kept.test);
        return kind && kind->headline ? kind->headline(kept) : QString();
    });
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("lstResults"));
    m_view->setAccessibleName(tr("Kept results"));
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setTabKeyNavigation(false);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->horizontalHeader()->setStretchLastSection(true);
    // Widths in pixels; the last column takes the rest, as it stretches.
    m_view->setColumnWidth(ResultListModel::DateColumn, 130);
    m_view->setColumnWidth(ResultListModel::TestColumn, 100);
    // The indicator is set before sorting is enabled, because enabling it sorts by the current
    // indicator: the list starts newest first, which is why row 0 is the newest in
    // selectFirstIfNone.
    m_view->horizontalHeader()->setSortIndicator(ResultListModel::DateColumn, Qt::DescendingOrder);
    m_view->setSortingEnabled(true);
    layout->addWidget(m_view, 1);
    // Watches the view's key presses for Select All; see eventFilter.
    m_view->installEventFilter(this);
    // Enter or a double click opens the row it is on, selected or not.
    connect(m_view, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        // An activated row that is not selected replaces the selection, because openSelected opens
        // the top selected row, not the activated one.
        if (!m_view->selectionModel()->isRowSelected(index.row()))
            m_view->selectRow(index.row());
        openSelected();
    });
    connect(m_filter, &QComboBox::currentIndexChanged, this, &ResultsWindow::filterChosen);

    auto* listButtons = new QHBoxLayout;
    auto* open = addButton(listButtons, QStringLiteral("cmdOpen"), tr("&Open"), this);
    auto* compare = addButton(listButtons, QStringLiteral("cmdCompare"), tr("Co&mpare"), this);
    m_explain = addButton(listButtons, QStringLiteral("cmdExplain"), tr("How was this &worked out?"), this);
    auto* remove = addButton(listButtons, QStringLiteral("cmdDelete"), tr("&Delete"), this);
    auto* removeAll = addButton(listButtons, QStringLiteral("cmdDeleteAll"), tr("Delete &All"), this);
    listButtons->addStretch();
    layout->addLayout(listButtons);
    auto* fileButtons = new QHBoxLayout;
    auto* exportSelected
        = addButton(fileButtons, QStringLiteral("cmdExportSelected"), tr("Export S&elected..."), this);
    auto* exportAll = addButton(fileButtons, QStringLiteral("cmdExportAll"), tr("E&xport All..."), this);
    auto* import = addButton(fileButtons, QStringLiteral("cmdImport"), tr("&Import..."), this);
    fileButtons->addStretch();
    auto* close = addButton(fileButtons, QStringLiteral("cmdClose"), tr("&Close"), this);
    layout->addLayout(fileButtons);

    connect(open, &QPushButton::clicked, this, &ResultsWindow::openSelected);
    connect(compare, &QPushButton::clicked, this, &ResultsWindow::compareSelected);
    // m_explain is kept as a QWidget*, so it is cast back to reach the clicked signal.
    connect(
        qobject_cast<QPushButton*>(m_explain), &QPushButton::clicked, this, &ResultsWindow::explainSelected);
    connect(remove, &QPushButton::clicked, this, &ResultsWindow::deleteSelected);
    connect(removeAll, &QPushButton::clicked, this, &ResultsWindow::deleteAll);
    connect(exportSelected, &QPushButton::clicked, this, [this] { exportResults(true); });
    connect(exportAll, &QPushButton::clicked, this, [this] { exportResults(false); });
    connect(import, &QPushButton::clicked, this, &ResultsWindow::importResults);
    connect(close, &QPushButton::clicked, this, &TestWindow::unload);
    // The Delete key in the list deletes what is selected, as the button does.
    auto* deleteKey = new QShortcut(QKeySequence::Delete, m_view);
    // Only while the list has focus, so Delete pressed on another control does not remove results.
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &ResultsWindow::deleteSelected);
    m_open = open;
    m_compare = compare;
    // The Delete button is in both lists. updateButtons handles m_needSelection first and
    // m_changers second, so the later setting, writable and something selected, is the one that
    // holds.
    m_needSelection = { open, remove, exportSelected };
    m_changers = { remove, removeAll, import };
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &ResultsWindow::updateButtons);
    // rowsInserted also fires when the model fetches more rows, so the count and buttons stay
    // current as the list fills.
    connect(m_model, &QAbstractItemModel::modelReset, this, &ResultsWindow::updateButtons);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &ResultsWindow::updateButtons);
    connect(&keeping, &ResultKeeping::resultsChanged, this, &ResultsWindow::reload);

    MenuBarLayout menus;
    // The menu texts are only marked with QT_TR_NOOP; the class name is handed over as the context
    // they are translated in.
    menus.context = staticMetaObject.className();
    menus.file = { { QT_TR_NOOP("E&xport All..."), QStringLiteral("mnuExportAll") },
        { QT_TR_NOOP("&Import..."), QStringLiteral("mnuImport") }, { QStringLiteral("-"), QString() },
        { QT_TR_NOOP("&Close"), QStringLiteral("mnuClose") } };
    menus.makeMoneyOnline = false;
    menus.results = false;
    setMenuBarActions(buildMenuBar(this, shell, menus));
    // The actions are found by the object names given in menus.file just above, so the two must
    // match.
    connect(findChild<QAction*>(QStringLiteral("mnuExportAll")), &QAction::triggered, this,
        [this] { exportResults(false); });
    connect(findChild<QAction*>(QStringLiteral("mnuImport")), &QAction::triggered, this,
        &ResultsWindow::importResults);
    connect(findChild<QAction*>(QStringLiteral("mnuClose")), &QAction::triggered, this, &TestWindow::unload);

    // Esc closes the window as Close does; the filter's open list takes it
    // first.
    auto* escape = new QShortcut(QKeySequence::Cancel, this);
    // Active anywhere in the window, including its children, as long as focus is inside it.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &TestWindow::unload);

    setDefaultButtons({ open });
    giveFocus(m_view);
    // The first row is selected before updateButtons runs, so the buttons start out matching that
    // selection.
    selectFirstIfNone();
    updateButtons();
    // Called last, once the whole window exists to parent any message it shows.
    showKeepingProblem(services(), this);
}

ResultsWindow::~ResultsWindow() = default;

bool ResultsWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Select All means every result shown, not only the rows read so far:
    // the rest are read before the view selects.
    if (watched == m_view && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::SelectAll)) {
        // Fetching with the root index loads every remaining row; only then does the view's Select
        // All reach the whole list.
        while (m_model->canFetchMore({}))
            m_model->fetchMore({});
    }
    // The key press is passed on, not consumed, so the view still performs the selection itself.
    return TestWindow::eventFilter(watched, event);
}

void ResultsWindow::reload()
{
    m_model->reload();
    updateButtons();
}

void ResultsWindow::filterChosen(int index)
{
    // The item data is the test key, or the empty text of "All tests"; the filter can leave
    // nothing selected, so the first row is selected again.
    m_model->setTestFilter(m_filter->itemData(index).toString());
    selectFirstIfNone();
}

void ResultsWindow::selectFirstIfNone()
{
    // The newest result shown starts selected, so that Enter opens it and
    // the buttons that act on a selection are reached at once by Tab.
    if (m_model->rowCount() > 0 && !m_view->selectionModel()->hasSelection())
        m_view->selectRow(0);
}

// selectedRows comes in selection order, so rows are sorted first: rows selected as 5, then 2,
// give the ids of rows 2 and 5, in that order.
QList<qint64> ResultsWindow::selectedIds() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    QList<qint64> ids;
    for (int row : rows)
        ids.append(m_model->idAt(row));
    return ids;
}

QList<KeptResult> ResultsWindow::selectedResults() const
{
    // Reads the full results for the selected ids from the store; callers that need an order set
    // it themselves.
    return services().keeping->store().results(selectedIds());
}

void ResultsWindow::updateButtons()
{
    const QList<qint64> ids = selectedIds();
    for (QWidget* control : std::as_const(m_needSelection))
        control->setEnabled(!ids.isEmpty());
    ResultStore& store = services().keeping->store();
    // A read-only store disables Delete, Delete All and Import, whatever is selected.
    const bool writable = store.state() != ResultStore::State::ReadOnly;
    for (QWidget* control : std::as_const(m_changers)) {
        if (control->objectName() != QLatin1String("cmdDelete"))
            control->setEnabled(writable);
        else
            control->setEnabled(writable && !ids.isEmpty());
    }
    // Two results of one test that can be compared.
    bool comparable = false;
    // Only exactly two rows qualify: both must share one test, and that test must have a compare
    // function. Which row is read first does not matter, as the test is compared for equality.
    if (ids.size() == 2) {
        const QModelIndexList rows = m_view->selectionModel()->selectedRows();
        const QString test = m_model->testAt(rows.at(0).row());
        const ResultKeeping::TestKind* kind = services().keeping->test(test);
        comparable = test == m_model->testAt(rows.at(1).row()) && kind && kind->compare;
    }
    m_compare->setEnabled(comparable);
    // A button that cannot be pressed says why, to the eye and to a screen reader.
    const QString why = comparable ? tr("Compare the two selected results")
                                   : tr("Select two results of the same test to compare");
    m_compare->setToolTip(why);
    m_compare->setAccessibleDescription(why);
    // One result of a test that can explain itself.
    bool explainable = false;
    if (ids.size() == 1) {
        const QModelIndexList rows = m_view->selectionModel()->selectedRows();
        const ResultKeeping::TestKind* kind = services().keeping->test(m_model->testAt(rows.at(0).row()));
        explainable = kind && kind->explain;
    }
    m_explain->setEnabled(explainable);
    // totalCount is used rather than the rows fetched so far, so the label counts every kept
    // result.
    m_count->setText(tr("%n result(s) kept", nullptr, m_model->totalCount()));
}

void ResultsWindow::openSelected()
{
    const QList<qint64> ids = selectedIds();
    if (ids.isEmpty())
        return;
    // Only the first id, the top selected row, is opened; a result gone from the store since the
    // list was read is ignored.
    const auto result = services().keeping->store().result(ids.first());
    if (!result)
        return;
    const ResultKeeping::TestKind* kind = services().keeping->test(result->test);
    // A result whose test kind is unknown, or has no report, gets a message rather than nothing.
    if (!kind || !kind->openReport) {
        services().showMessage(this, QMessageBox::Information,
            tr("This version of the program cannot show results of the test \"%1\".").arg(result->test));
        return;
    }
    kind->openReport(shell(), *result);
}

void ResultsWindow::compareSelected()
{
    QList<KeptResult> results = selectedResults();
    if (results.size() != 2 || results.at(0).test != results.at(1).test)
        return;
    const ResultKeeping::TestKind* kind = services().keeping->test(results.at(0).test);
    if (!kind || !kind->compare)
        return;
    // Sorted by finish time, so compare always receives the older result first and the newer
    // second, whatever order the rows were selected in.
    std::sort(results.begin(), results.end(),
        [](const KeptResult& a, const KeptResult& b) { return a.finished < b.finished; });
    kind->compare(shell(), results.at(0), results.at(1));
}

void ResultsWindow::explainSelected()
{
    const QList<qint64> ids = selectedIds();
    // Explain acts only on exactly one selected result, matching the button's enabling in
    // updateButtons.
    if (ids.size() != 1)
        return;
    const auto result = services().keeping->store().result(ids.first());
    if (!result)
        return;
    const ResultKeeping::TestKind* kind = services().keeping->test(result->test);
    if (kind && kind->explain)
        kind->explain(shell(), *result);
}

void ResultsWindow::deleteSelected()
{
    const QList<qint64> ids = selectedIds();
    if (ids.isEmpty())
        return;
    const auto answer = services().showMessage(this, QMessageBox::Question,
        tr("Delete the %n selected result(s) from this computer? They cannot be brought back.", nullptr,
            int(ids.size())),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Any answer other than Yes, including a box closed unanswered, cancels.
    if (answer != QMessageBox::Yes)
        return;
    // The row that follows the first deleted one takes its place, and the
    // focus, rather than the next button along.
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    // The row count is an upper bound for the minimum. With rows 3 and 5 selected out of 6, first
    // is 3; after deletion 4 rows remain, and min(3, 3) selects row 3.
    int first = m_model->rowCount();
    for (const QModelIndex& index : rows)
        first = std::min(first, index.row());
    // On failure the problem is shown, but the list is still refreshed, so it shows whatever the
    // store holds.
    if (!services().keeping->store().remove(ids))
        showKeepingProblem(services(), this);
    // Comes before the new row is picked, which reads the model's row count after this call.
    services().keeping->notifyResultsChanged();
    if (m_model->rowCount() > 0) {
        // When the last rows were deleted, the clamp falls back to the new last row: deleting rows
        // 4 and 5 of 6 leaves 4 rows, and min(4, 3) gives 3.
        const int row = std::min(first, m_model->rowCount() - 1);
        m_view->selectRow(row);
        m_view->setCurrentIndex(m_model->index(row, 0));
        m_view->setFocus(Qt::OtherFocusReason);
    }
}

void ResultsWindow::deleteAll()
{
    const auto answer = services().showMessage(this, QMessageBox::Question,
        tr("Delete all results kept on this computer, and any unfinished test? They cannot be brought back."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    ResultStore& store = services().keeping->store();
    if (!store.removeAll())
        showKeepingProblem(services(), this);
    services().keeping->notifyResultsChanged();
    // Asked only after the deletion, and only when set-aside copies remain.
    offerToRemoveSetAsideFiles();
}

void ResultsWindow::offerToRemoveSetAsideFiles()
{
    ResultStore& store = services().keeping->store();
    const QStringList files = store.setAsideFiles();
    if (files.isEmpty())
        return;
    QStringList shown;
    for (const QString& file : files)
        shown.append(QDir::toNativeSeparators(file));
    const auto answer = services().showMessage(this, QMessageBox::Question,
        tr("Copies of results files that were damaged or not this program's were moved aside earlier and "
           "are still on this computer:\n%1\nDelete them as well? They cannot be brought back.")
            .arg(shown.join(QLatin1Char('\n'))),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // The files are removed only on Yes. On failure the list is read again, so the message names
    // only the files still left.
    if (answer == QMessageBox::Yes && !store.removeSetAsideFiles()) {
        services().showMessage(this, QMessageBox::Warning,
            tr("Some of them could not be deleted:\n%1").arg(store.setAsideFiles().join(QLatin1Char('\n'))));
    }
}

void ResultsWindow::exportResults(bool selectedOnly)
{
    ResultStore& store = services().keeping->store();
    // Reading every result can fail; the problem is reported right after, and an empty list then
    // ends in the "no results" message.
    const QList<KeptResult> results = selectedOnly ? selectedResults() : store.allResults();
    showKeepingProblem(services(), this);
    if (results.isEmpty()) {
        services().showMessage(this, QMessageBox::Information, tr("There are no results to export."));
        return;
    }
    const QString path = services()
                             .saveFileName(SaveDialogRequest {
                                 this, tr("Export Your Results"), jsonFilter(), QStringLiteral("json") })
                             .path;
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // Written beside the target and put in its place only when whole; only
    // its owner reads it, as it holds names and answers.
    const QString reason = writeFileSafely(path, ResultsExchange::write(results, services().now()),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // An empty reason means the file was written; otherwise the reason is shown with the path.
    if (!reason.isEmpty()) {
        services().showMessage(this, QMessageBox::Warning,
            tr("Your results could not be exported to %1: %2").arg(QDir::toNativeSeparators(path), reason));
    }
}

void ResultsWindow::importResults()
{
    const QString path = services().openFileName(
        SaveDialogRequest { this, tr("Import Results"), jsonFilter(), QStringLiteral("json") });
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(path);
    // Each step below runs only while reason is still empty; the first one to fail sets the text
    // shown at the end.
    QString reason = notARegularFile(path);
    QByteArray content;
    if (reason.isEmpty()) {
        QFile file(path);
        // The size is checked before reading, and the read is capped at the same limit. The limit
        // is shown in MB by dividing it by 1024 * 1024.
        if (!file.open(QIODevice::ReadOnly))
            reason = file.errorString();
        else if (file.size() > ResultsExchange::MaxFileSize)
            reason = tr("It is larger than %1 MB, more than any file of exported results.")
                         .arg(ResultsExchange::MaxFileSize / (1024 * 1024));
        else
            content = file.read(ResultsExchange::MaxFileSize);
    }
    ResultsExchange::ReadOutcome outcome;
    if (reason.isEmpty()) {
        outcome = ResultsExchange::read(content);
        reason = outcome.error;
    }
    if (reason.isEmpty())
        reason = services().keeping->checkResults(outcome.results);
    if (!reason.isEmpty()) {
        services().showMessage(this, QMessageBox::Warning,
            tr("%1 was not imported, and nothing of it is kept. %2").arg(shown, reason));
        return;
    }
    // addAll gives no value on failure; otherwise it gives the count of results that were new, and
    // the rest were already kept.
    const auto added = services().keeping->store().addAll(outcome.results);
    if (!added) {
        showKeepingProblem(services(), this);
        return;
    }
    // The store changed, so the list is reloaded before the count is reported.
    services().keeping->notifyResultsChanged();
    services().showMessage(this, QMessageBox::Information,
        tr("%n new result(s) imported from %1; the others were kept already.", nullptr, *added).arg(shown));
}
