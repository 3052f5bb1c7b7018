#pragma once

#include "Draws.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class FakeServices;
class QAction;
class QWidget;

// Helpers the tests share, each written once.
namespace TestSupport {

// A left click near the top-left corner of the named control inside
// `within`, as a user gives it. False, with the reason on the test log, when
// there is no such control or it is not shown; the caller's QVERIFY ends the
// test there instead of running on past a click that never happened.
[[nodiscard]] bool click(const QWidget* within, const QString& name);

// The texts of menu entries, "-" for a separator.
QStringList captionsOf(const QList<QAction*>& actions);

// Stores the date of the last update reminder in the settings file, in the
// locale's short format.
void storeReminderDate(const FakeServices& fake, const QDate& date);

} // namespace TestSupport
