#pragma once

// Answers the modal dialogs of a call under test, one step per dialog, in
// order: each step waits until its kind of dialog is the active modal widget,
// then acts on it. Buttons are clicked through the event queue, so that a
// dialog opening inside a click does not block the script.

#include <QApplication>
#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>

class QAbstractButton;

class ModalScript : public QObject
{
public:
    using Step = std::function<bool(QWidget* modal)>;

    explicit ModalScript(QObject* parent = nullptr);

    template<typename Dialog> void expect(std::function<void(Dialog*)> action)
    {
        m_steps.append([action](QWidget* modal) {
            auto* dialog = qobject_cast<Dialog*>(modal);
            if (!dialog)
                return false;
            action(dialog);
            return true;
        });
    }

    // Steps that did not come to pass before the deadline; the dialogs then
    // open are rejected so that the call under test returns.
    bool finished() const { return m_steps.isEmpty(); }
    QString failure() const { return m_failure; }

    static void clickLater(QAbstractButton* button);

private:
    void tick();

    QList<Step> m_steps;
    QTimer m_timer;
    int m_ticksLeft = 1000;
    QString m_failure;
};
