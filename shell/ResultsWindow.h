#pragma once

#include "KeptResult.h"
#include "TestWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTableView;
class ResultListModel;

// frmResults: the results kept on this computer, newest first, with the
// choice to keep them; open one in its test's report window, delete some or
// all, export them to a JSON file and import such a file. Selecting two
// results of one test enables Compare where that test can compare.
class ResultsWindow : public TestWindow
{
    Q_OBJECT

public:
    static constexpr QLatin1String FormName { "frmResults" };

    explicit ResultsWindow(Shell& shell);
    ~ResultsWindow() override;

    ResultListModel* model() const { return m_model; }
    QTableView* view() const { return m_view; }
    // The kept results selected in the list, in list order.
    QList<qint64> selectedIds() const;

    void openSelected();
    void deleteSelected();
    void deleteAll();
    void exportResults(bool selectedOnly);
    void importResults();
    void compareSelected();
    void explainSelected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reload();
    void updateButtons();
    void filterChosen(int index);
    void selectFirstIfNone();
    QList<KeptResult> selectedResults() const;
    // After Delete All: names the copies moved aside earlier and asks
    // whether to delete them too.
    void offerToRemoveSetAsideFiles();

    ResultListModel* m_model = nullptr;
    QTableView* m_view = nullptr;
    QCheckBox* m_keep = nullptr;
    QComboBox* m_filter = nullptr;
    QLabel* m_count = nullptr;
    QList<QWidget*> m_needSelection;
    QWidget* m_open = nullptr;
    QWidget* m_compare = nullptr;
    QWidget* m_explain = nullptr;
    QList<QWidget*> m_changers;
};
