#pragma once

#include "KeptResult.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QList>
#include <functional>

class ResultStore;

// The kept results as a table for a list view: date and time of finishing
// in the user's locale, the test's name and the one-line headline. Rows are
// fetched from the store a page at a time as the view scrolls; newest first
// unless sorted otherwise; optionally only one test's results. A results
// file that is not there is not made: the list is empty.
class ResultListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { DateColumn, TestColumn, HeadlineColumn, ColumnCount };
    static constexpr int PageSize = 256;

    // testName gives the name shown for a test's key.
    ResultListModel(
        ResultStore& store, std::function<QString(const QString&)> testName, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    void sort(int column, Qt::SortOrder order) override;

    // Rebuilds a row's headline from its kept result, so that it reads in
    // today's language; an empty text keeps the headline as it was kept.
    // The list is read again.
    void setHeadline(std::function<QString(const KeptResult&)> headline);

    // Only the results of that test; an empty key shows all.
    void setTestFilter(const QString& test);
    QString testFilter() const { return m_filter; }
    // Reads the list again from the store, e.g. after a change.
    void reload();
    // How many results the list holds, fetched or not.
    int totalCount() const { return m_total; }

    qint64 idAt(int row) const;
    QString testAt(int row) const;

private:
    struct Row
    {
        qint64 id;
        QString test;
        QDateTime finished;
        QString headline;
    };
    QString whereClause() const;

    ResultStore& m_store;
    std::function<QString(const QString&)> m_testName;
    std::function<QString(const KeptResult&)> m_headline;
    QList<Row> m_rows;
    int m_total = 0;
    QString m_filter;
    int m_sortColumn = DateColumn;
    Qt::SortOrder m_order = Qt::DescendingOrder;
};
