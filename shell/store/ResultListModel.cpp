/*
 * Shows the kept results as a table fetched from the store a page at a time. reload counts the
 * rows matching the test filter, resets the model and fetches the first page. fetchMore appends
 * the next PageSize rows with LIMIT and OFFSET in the current order until the count is reached,
 * and sort and setTestFilter change that query and reload. An optional headline function rebuilds
 * each row's headline from its parsed inputs and result as pages arrive.
 */
#include "ResultListModel.h"

#include "ResultStore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSqlQuery>

ResultListModel::ResultListModel(
    ResultStore& store, std::function<QString(const QString&)> testName, QObject* parent)
    : QAbstractTableModel(parent)
    , m_store(store)
    , m_testName(std::move(testName))
{
    // Filled at once, so a view attached later sees the first page.
    reload();
}

void ResultListModel::setHeadline(std::function<QString(const KeptResult&)> headline)
{
    m_headline = std::move(headline);
    reload();
}

int ResultListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ResultListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows.at(index.row());
    // The result's id, so a view's selection can be turned into results.
    if (role == Qt::UserRole)
        return row.id;
    // One text serves display, tool tips and accessibility alike.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case DateColumn:
        // Kept in UTC, shown in local time in the locale's short form.
        return QLocale().toString(row.finished.toLocalTime(), QLocale::ShortFormat);
    case TestColumn:
        return m_testName ? m_testName(row.test) : row.test;
    case HeadlineColumn:
        return row.headline;
    }
    return {};
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case DateColumn:
        return tr("Date");
    case TestColumn:
        return tr("Test");
    case HeadlineColumn:
        return tr("Result");
    }
    return {};
}

bool ResultListModel::canFetchMore(const QModelIndex& parent) const
{
    // m_total comes from reload's count; fetching stops once that many rows are here.
    return !parent.isValid() && m_rows.size() < m_total;
}

QString ResultListModel::whereClause() const
{
    return m_filter.isEmpty() ? QString() : QStringLiteral(" WHERE test = ?");
}

void ResultListModel::fetchMore(const QModelIndex& parent)
{
    // openExisting does not make a missing file, so nothing is fetched from one.
    if (!canFetchMore(parent) || !m_store.openExisting())
        return;
    const QString direction = m_order == Qt::AscendingOrder ? QStringLiteral("ASC") : QStringLiteral("DESC");
    // The id follows the time as a tie-breaker, and the date follows the test, so equal rows keep
    // one order from page to page; OFFSET paging needs that order to stay fixed.
    const QString order = m_sortColumn == TestColumn
        ? QStringLiteral("test %1, finished DESC, id DESC").arg(direction)
        : QStringLiteral("finished %1, id %1").arg(direction);
    QSqlQuery query(m_store.database());
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT id, test, finished, headline, inputs, result, language FROM results%1 "
                       "ORDER BY %2 LIMIT ? OFFSET ?")
            .arg(whereClause(), order));
    if (!m_filter.isEmpty())
        query.addBindValue(m_filter);
    query.addBindValue(PageSize);
    // The offset is the number of rows already fetched: the third page starts at 512.
    query.addBindValue(int(m_rows.size()));
    if (!query.exec())
        return;
    QList<Row> page;
    while (query.next()) {
        Row row { query.value(0).toLongLong(), query.value(1).toString(),
            ResultStore::readTime(query.value(2).toString()), query.value(3).toString() };
        // The inputs, result and language are parsed only when a headline function is set.
        if (m_headline) {
            KeptResult kept;
            kept.id = row.id;
            kept.test = row.test;
            kept.finished = row.finished;
            kept.headline = row.headline;
            kept.inputs = QJsonDocument::fromJson(query.value(4).toString().toUtf8()).object();
            kept.result = QJsonDocument::fromJson(query.value(5).toString().toUtf8()).object();
            kept.language = query.value(6).toString();
            if (const QString rebuilt = m_headline(kept); !rebuilt.isEmpty())
                row.headline = rebuilt;
        }
        page.append(row);
    }
    if (page.isEmpty()) {
        // Fewer rows than counted: another change came between.
        m_total = int(m_rows.size());
        return;
    }
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + page.size() - 1));
    m_rows.append(page);
    endInsertRows();
}

void ResultListModel::sort(int column, Qt::SortOrder order)
{
    // The headline column cannot be sorted; the call changes nothing.
    if (column != DateColumn && column != TestColumn)
        return;
    m_sortColumn = column;
    m_order = order;
    reload();
}

void ResultListModel::setTestFilter(const QString& test)
{
    m_filter = test;
    reload();
}

void ResultListModel::reload()
{
    beginResetModel();
    m_rows.clear();
    // A count that fails leaves the total at 0, and the fetch after the reset does nothing.
    m_total = 0;
    if (m_store.openExisting()) {
        QSqlQuery query(m_store.database());
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM results%1").arg(whereClause()));
        if (!m_filter.isEmpty())
            query.addBindValue(m_filter);
        if (query.exec() && query.next())
            m_total = query.value(0).toInt();
    }
    endResetModel();
    // The first page is always wanted; the rest as the view scrolls.
    fetchMore({});
}

qint64 ResultListModel::idAt(int row) const
{
    // 0 stands for no row, the same as the id of a result not yet kept.
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).id : 0;
}

QString ResultListModel::testAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).test : QString();
}
