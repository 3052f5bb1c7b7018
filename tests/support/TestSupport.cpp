/*
 * Clicks named controls as a user would, turns menu actions into caption lists, and writes a
 * reminder date into the fake's settings file in the scrambled form scrambleSetting gives. The
 * helpers keep no state of their own.
 */
#include "TestSupport.h"

#include "FakeServices.h"
#include "UpdateReminder.h"

#include <QAction>
#include <QLocale>
#include <QSettings>
#include <QTest>
#include <QWidget>

namespace TestSupport {

bool click(const QWidget* within, const QString& name)
{
    // A null parent finds nothing and is reported as no such control.
    auto* widget = within ? within->findChild<QWidget*>(name) : nullptr;
    if (!widget || !widget->isVisible()) {
        qWarning("cannot click %s: %s", qPrintable(name), widget ? "not shown" : "no such control");
        return false;
    }
    // The point (3, 3) is in the control's own coordinates.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(3, 3));
    return true;
}

QStringList captionsOf(const QList<QAction*>& actions)
{
    QStringList captions;
    for (const QAction* action : actions)
        captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

void storeReminderDate(const FakeServices& fake, const QDate& date)
{
    QSettings settings(fake.services.settingsFile, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Settings"));
    // Both the key and the date text pass through scrambleSetting, and the date is formatted by
    // the default QLocale at the time of the call.
    settings.setValue(scrambleSetting(QStringLiteral("Duration")),
        scrambleSetting(QLocale().toString(date, QLocale::ShortFormat)));
}

} // namespace TestSupport
