#pragma once

#include "RandomSource.h"

#include <QDate>
#include <QList>
#include <QRandomGenerator>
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

// Draws for a questionnaire's order that put question v - 1 at the place
// drawn as v (question 0 as 54): a fixed order that is not the bank's own,
// and covers every place.
QList<double> questionOrderDraws();

// Stores the date of the last update reminder in the settings file, in the
// locale's short format.
void storeReminderDate(const FakeServices& fake, const QDate& date);

} // namespace TestSupport

// Draws that repeat for a seed, in place of the clock-seeded ones.
class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(quint32 seed)
        : m_generator(seed)
    { }
    void seedFromClock() override { }
    double next() override { return m_generator.generateDouble(); }

private:
    QRandomGenerator m_generator;
};
