#include "KeepingChoice.h"

#include "ResultKeeping.h"
#include "Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

bool chooseKeeping(const Services& services, QWidget* parent, bool on)
{
    ResultKeeping* keeping = services.keeping.get();
    if (!keeping)
        return false;
    if (keeping->isOn() == on)
        return true;
    if (on) {
        keeping->setOn(true);
        return true;
    }
    const auto answer = services.showMessage(parent, QMessageBox::Question,
        QCoreApplication::translate("KeepingChoice",
            "From now on, no result is kept. Delete the results kept so far on this computer (%1)?")
            .arg(QDir::toNativeSeparators(keeping->resultsFile())),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
    if (answer != QMessageBox::Yes && answer != QMessageBox::No)
        return false;
    if (answer == QMessageBox::Yes && QFileInfo::exists(keeping->resultsFile())) {
        if (!keeping->store().removeAll())
            showKeepingProblem(services, parent);
        keeping->notifyResultsChanged();
    }
    keeping->setOn(false);
    return true;
}

namespace {

// Keeps the result through the store's step; one that cannot be written
// waits to be kept (a finishing test's draft stays where it was meanwhile).
template<typename Step>
qint64 keepThrough(const Services& services, QWidget* parent, const KeptResult& result, Step step)
{
    ResultKeeping* keeping = services.keeping.get();
    if (!keeping || !keeping->isOn())
        return 0;
    const auto id = step(keeping->store());
    sayKeepingProblemOnce(services, parent);
    if (!id) {
        keeping->keepLater(result);
        return 0;
    }
    keeping->notifyResultsChanged();
    return *id;
}

} // namespace

qint64 keepResult(const Services& services, QWidget* parent, const KeptResult& result)
{
    return keepThrough(services, parent, result, [&](ResultStore& store) { return store.add(result); });
}

qint64 keepFinishedResult(
    const Services& services, QWidget* parent, const KeptResult& result, qint64 replacing)
{
    return keepThrough(
        services, parent, result, [&](ResultStore& store) { return store.finish(result, replacing); });
}

void showKeepingProblem(const Services& services, QWidget* parent)
{
    if (!services.keeping)
        return;
    if (const QString problem = services.keeping->store().takeProblem(); !problem.isEmpty())
        services.showMessage(parent, QMessageBox::Warning, problem);
}

void sayKeepingProblemOnce(const Services& services, QWidget* parent)
{
    ResultKeeping* keeping = services.keeping.get();
    if (!keeping)
        return;
    QString cause;
    const QString problem = keeping->store().takeProblem(&cause);
    if (keeping->noteProblem(problem, cause))
        services.showMessage(parent, QMessageBox::Warning, problem);
}

KeepResultBox::KeepResultBox(
    const Services& services, QWidget* parent, std::function<KeptResult()> currentResult)
    : QCheckBox(parent)
    , m_services(services)
    , m_currentResult(std::move(currentResult))
{
    setObjectName(QStringLiteral("chkKeepResult"));
    // The visible text changes with the state; a screen reader keeps hearing
    // the choice under one name, with the state as its description.
    setAccessibleName(tr("Keep this result"));
    if (ResultKeeping* keeping = services.keeping.get()) {
        setChecked(keeping->isOn());
        connect(keeping, &ResultKeeping::keepingChanged, this, &KeepResultBox::follow);
        // Turning keeping off leaves what is kept; deleting it, here or in
        // the results window, is what makes the result on show not kept.
        // A result that waited to be kept is kept now.
        connect(keeping, &ResultKeeping::resultKept, this, [this](const KeptResult& kept, qint64 id) {
            if (m_hasResult && m_keptId == 0 && m_currentResult) {
                const KeptResult shown = m_currentResult();
                if (shown.test == kept.test && shown.finished == kept.finished
                    && shown.inputs == kept.inputs) {
                    m_keptId = id;
                    updateState();
                }
            }
        });
        connect(keeping, &ResultKeeping::resultsChanged, this, [this] {
            if (m_keptId != 0 && !m_services.keeping->store().contains(m_keptId)) {
                m_keptId = 0;
                updateState();
            }
        });
    } else {
        setEnabled(false);
    }
    // Clicked, or toggled by a screen reader (which emits no click); queued,
    // so that the question it asks runs after the box has finished changing
    // and a page closed under the question takes nothing half-done with it.
    // Changes made here, not by the user, block the signal.
    connect(this, &QCheckBox::toggled, this, &KeepResultBox::userToggled, Qt::QueuedConnection);
    updateState();
}

void KeepResultBox::resultReady(qint64 keptId)
{
    m_hasResult = true;
    // Deleted in the results window since, it is kept again below.
    m_keptId = keptId != 0 && m_services.keeping && m_services.keeping->store().contains(keptId) ? keptId : 0;
    follow(m_services.keeping && m_services.keeping->isOn());
}

void KeepResultBox::resultGone()
{
    m_hasResult = false;
    m_keptId = 0;
    updateState();
}

void KeepResultBox::follow(bool on)
{
    {
        const QSignalBlocker blocker(this);
        setChecked(on);
    }
    if (on && m_hasResult && m_keptId == 0 && m_currentResult) {
        // A failure is said in a message, under which the page may close.
        const QPointer<KeepResultBox> self(this);
        const qint64 id = keepResult(m_services, this, m_currentResult());
        if (!self)
            return;
        m_keptId = id;
    }
    updateState();
}

void KeepResultBox::userToggled(bool checked)
{
    // The question may outlive the page it was asked from.
    const QPointer<KeepResultBox> self(this);
    if (!chooseKeeping(m_services, this, checked) && self) {
        const QSignalBlocker blocker(this);
        setChecked(!checked);
    }
}

void KeepResultBox::updateState()
{
    // Short enough for the colour test's button row, where the box has the
    // room between the report button and Back.
    const bool kept = m_keptId != 0;
    const bool waiting = !kept && m_hasResult && isChecked() && m_currentResult && m_services.keeping
        && m_services.keeping->isWaiting(m_currentResult());
    setText(kept      ? tr("This result is kept")
            : waiting ? tr("This result waits to be kept")
                      : tr("This result isn't kept"));
    const QString state = kept ? tr("This result is kept on this computer.")
        : waiting              ? tr("This result is kept as soon as the results file can be written.")
        : isChecked()          ? tr("This result is not kept, though results are kept on this computer.")
                               : tr("This result is not kept. Tick to keep it, and the results to come, on "
                                             "this computer.");
    setToolTip(state);
    setAccessibleDescription(state);
}

bool keepingIsOn(const Services& services)
{
    return services.keeping && services.keeping->isOn();
}

void keepDraft(const Services& services, QWidget* parent, const QString& test, const QJsonObject& state)
{
    ResultKeeping* keeping = services.keeping.get();
    if (!keeping || !keeping->isOn())
        return;
    keeping->store().saveDraft({ test, services.now(), state });
    sayKeepingProblemOnce(services, parent);
}

void dropDraft(const Services& services, const QString& test)
{
    ResultKeeping* keeping = services.keeping.get();
    if (!keeping || !keeping->isOn() || !keeping->store().openExisting())
        return;
    keeping->store().dropDraft(test);
    keeping->store().takeProblem();
}

std::optional<KeptDraft> keptDraft(const Services& services, const QString& test)
{
    ResultKeeping* keeping = services.keeping.get();
    if (!keeping || !keeping->isOn())
        return std::nullopt;
    return keeping->store().draft(test);
}

void setDraftAside(const Services& services, QWidget* parent, const QString& test)
{
    ResultKeeping* keeping = services.keeping.get();
    if (!keeping || !keeping->isOn())
        return;
    if (!keeping->store().setDraftAside(test, services.now())) {
        showKeepingProblem(services, parent);
        return;
    }
    services.showMessage(parent, QMessageBox::Warning,
        QCoreApplication::translate("KeepingChoice",
            "What was kept of your unfinished %1 does not fit the test, so it cannot be continued. "
            "It is set aside in %2, and the test starts afresh.")
            .arg(keeping->testName(test), QDir::toNativeSeparators(keeping->resultsFile())));
}

std::optional<bool> askToContinue(
    const Services& services, QWidget* parent, const QString& test, const QString& place)
{
    MessageRequest request { parent, QMessageBox::Question,
        QCoreApplication::translate("KeepingChoice", "You left this test unfinished last time."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, {} };
    request.buttonTexts.insert(QMessageBox::Yes,
        QCoreApplication::translate("KeepingChoice", "Continue where you left off (%1)").arg(place));
    request.buttonTexts.insert(QMessageBox::No, QCoreApplication::translate("KeepingChoice", "Start afresh"));
    const auto answer = services.message(request);
    if (answer == QMessageBox::Yes)
        return true;
    if (answer != QMessageBox::No)
        return std::nullopt;
    dropDraft(services, test);
    return false;
}
