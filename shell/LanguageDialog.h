#pragma once

#include <QDialog>

class QListView;

// Help > Switch Application Language: the eight languages, one row each,
// named in its own words, the one in use selected. OK takes the selected
// language; the caller applies it at once and keeps it.
class LanguageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LanguageDialog(const QString& current, QWidget* parent = nullptr);

    // The code of the selected row ("pt_BR").
    QString chosen() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QListView* m_list = nullptr;
};

// Runs the dialog over parent: the chosen code, or empty when cancelled.
QString runLanguageDialog(QWidget* parent, const QString& current);
