#pragma once

#include <QGroupBox>
#include <QList>

class PictureBox;
class SamplePictures;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;

// The page of one handwriting feature, built from its row of the feature
// table: the significance line, the instruction, a sample picture with an
// option button or check box under it for each option, Back and Next.
class FeaturePage : public QGroupBox
{
    Q_OBJECT

public:
    FeaturePage(int feature, SamplePictures& pictures, QWidget* parent);

    int feature() const { return m_feature; }
    // The selection state of each option, by index.
    QList<bool> selection() const;
    // Sets the options as a kept selection had them.
    void setSelection(const QList<bool>& selected);

    QAbstractButton* option(int index) const { return m_options.at(index); }
    QList<PictureBox*> pictures() const { return m_pictures; }
    QPushButton* nextButton() const { return m_nextButton; }
    QPushButton* backButton() const { return m_backButton; }

    // Every text of the page in the language in use; the options keep
    // their state.
    void retranslate();

signals:
    // An option was set or cleared, by the user or by setSelection.
    void selectionChanged();
    void backClicked();
    void nextClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    int m_feature;
    QLabel* m_significance = nullptr;
    QLabel* m_instruction = nullptr;
    QButtonGroup* m_group = nullptr;
    QList<QAbstractButton*> m_options;
    QList<PictureBox*> m_pictures;
    QPushButton* m_backButton = nullptr;
    QPushButton* m_nextButton = nullptr;
};
