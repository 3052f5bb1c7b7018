#pragma once

// The user's side of keeping results: turning it on and off (with the
// question whether to delete what is kept), keeping a finished result, and
// the check box on each result page that says whether the result on show is
// kept and offers the same choice.

#include "KeptResult.h"

#include <QCheckBox>
#include <functional>
#include <optional>

struct Services;

// Turns keeping on or off as asked. Turning it off asks whether to delete
// what is kept; only "Yes" deletes, and "Cancel" (or a box closed unanswered)
// leaves keeping on. Returns whether keeping is now as asked.
bool chooseKeeping(const Services& services, QWidget* parent, bool on);

// Keeps the result when keeping is on. A failure (a full disk, a file that is
// no regular file) is said as sayKeepingProblemOnce says it. The result's
// id, or 0 when it was not kept.
qint64 keepResult(const Services& services, QWidget* parent, const KeptResult& result);

// Keeps a test's result at the moment the test is finished, and drops its
// draft in the same change, so that a program killed at any moment has one
// or the other. A test finished again after going back passes the id of the
// result it kept the first time, which this one replaces. Said and returned
// as keepResult does.
qint64 keepFinishedResult(
    const Services& services, QWidget* parent, const KeptResult& result, qint64 replacing = 0);

// Whether results are kept: then an unfinished test is kept as it goes, and
// closing its window loses nothing.
bool keepingIsOn(const Services& services);

// An unfinished test, kept after every step while keeping is on, so that its
// next start can offer to continue; dropped when it finishes. While keeping
// is off these do nothing and find nothing.
void keepDraft(const Services& services, QWidget* parent, const QString& test, const QJsonObject& state);
void dropDraft(const Services& services, const QString& test);
std::optional<KeptDraft> keptDraft(const Services& services, const QString& test);
// A kept draft that does not fit its test (edited by hand, or damaged) is not
// offered: it is set aside in the store, and a message says so.
void setDraftAside(const Services& services, QWidget* parent, const QString& test);

// Asks whether to continue an unfinished test: true for "Continue where you
// left off (place)", false for "Start afresh" (the draft is then dropped),
// nothing when the question was closed unanswered.
std::optional<bool> askToContinue(
    const Services& services, QWidget* parent, const QString& test, const QString& place);

// Says what went wrong with the results file, if anything did.
void showKeepingProblem(const Services& services, QWidget* parent);
// The same for keeping as a test goes on (a draft after each answer, a
// finished result): a problem is said in a message box once, when it is new;
// while it lasts the main window's status line shows it, and the test goes
// on. A step that works clears the line.
void sayKeepingProblemOnce(const Services& services, QWidget* parent);

// "Keep this result": checked while keeping is on, its visible text saying
// whether the result on show is kept. Checking it turns keeping on and keeps
// the result on show; unchecking turns keeping off. Follows the choice made
// anywhere else.
class KeepResultBox : public QCheckBox
{
    Q_OBJECT

public:
    KeepResultBox(const Services& services, QWidget* parent, std::function<KeptResult()> currentResult);

    // A finished result is on show: kept now if keeping is on, unless it was
    // kept already as keptId when the test finished.
    void resultReady(qint64 keptId = 0);
    // The result on show is gone (the test starts again).
    void resultGone();
    qint64 keptId() const { return m_keptId; }

private:
    void follow(bool on);
    void userToggled(bool checked);
    void updateState();

    const Services& m_services;
    std::function<KeptResult()> m_currentResult;
    bool m_hasResult = false;
    qint64 m_keptId = 0;
};
