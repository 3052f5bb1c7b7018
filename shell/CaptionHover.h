#pragma once

#include <QHash>
#include <QObject>

class QLabel;
class QWidget;

// The hover look of the launcher panel's captions: the pointer moving over
// caption 3 to 8 (the test names) underlines it; moving over the bare panel
// takes the underline off captions 0 to 5. So a test name stays underlined
// from the moment the pointer enters it until it next crosses the panel.
class CaptionHover : public QObject
{
public:
    CaptionHover(QWidget* panel, QObject* parent);

    void addCaption(int index, QLabel* caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUnderlined(QLabel* caption, bool underlined);

    QWidget* m_panel;
    QHash<int, QLabel*> m_captions;
};
