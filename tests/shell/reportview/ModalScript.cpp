/*
 * A 10 ms timer offers the active visible modal widget to the first step; a step that takes it is
 * removed and the 1000-tick countdown, about 10 seconds, starts over. When it runs out with a
 * modal widget up, the steps left are dropped and a dialog is rejected.
 */
#include "ModalScript.h"

#include <QAbstractButton>
#include <QDialog>

ModalScript::ModalScript(QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalScript::tick);
    m_timer.start();
}

void ModalScript::clickLater(QAbstractButton* button)
{
    // Queued with the button as context, so the click runs after the step returns; a null button
    // is ignored.
    if (button)
        QTimer::singleShot(0, button, &QAbstractButton::click);
}

void ModalScript::tick()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!m_steps.isEmpty() && modal && modal->isVisible() && m_steps.constFirst()(modal)) {
        m_steps.removeFirst();
        m_ticksLeft = 1000;
        return;
    }
    if (--m_ticksLeft > 0 || !modal)
        return;
    m_failure = QStringLiteral("stuck at %1 with %2 steps left")
                    .arg(QString::fromLatin1(modal->metaObject()->className()))
                    .arg(m_steps.size());
    m_steps.clear();
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        QTimer::singleShot(0, dialog, &QDialog::reject);
}
