#include "ResultKeeping.h"

#include "RegularFile.h"

#include <QSettings>

namespace {

const QString Group = QStringLiteral("Results");
const QString KeepKey = QStringLiteral("Keep");

} // namespace

ResultKeeping::ResultKeeping(const QString& resultsFile, const QString& settingsFile)
    : m_resultsFile(resultsFile)
    , m_settingsFile(settingsFile)
{ }

ResultKeeping::~ResultKeeping() = default;

bool ResultKeeping::isOn() const
{
    if (m_on < 0) {
        m_on = 0;
        if (!m_settingsFile.isEmpty() && isUsableRegularFile(m_settingsFile)) {
            QSettings settings(m_settingsFile, QSettings::IniFormat);
            m_on = settings.value(Group + QLatin1Char('/') + KeepKey, false).toBool() ? 1 : 0;
        }
    }
    return m_on == 1;
}

void ResultKeeping::setOn(bool on)
{
    if (isOn() == on)
        return;
    m_on = on ? 1 : 0;
    // A settings file that is no regular file is left alone: the choice then
    // lasts until the program ends.
    if (!m_settingsFile.isEmpty() && isUsableRegularFile(m_settingsFile)) {
        QSettings settings(m_settingsFile, QSettings::IniFormat);
        if (on)
            settings.setValue(Group + QLatin1Char('/') + KeepKey, true);
        else
            settings.remove(Group);
        settings.sync();
    }
    emit keepingChanged(on);
}

ResultStore& ResultKeeping::store()
{
    if (!m_store)
        m_store = std::make_unique<ResultStore>(m_resultsFile);
    return *m_store;
}

void ResultKeeping::registerTest(const TestKind& kind)
{
    for (TestKind& known : m_tests) {
        if (known.key == kind.key) {
            known = kind;
            return;
        }
    }
    m_tests.append(kind);
}

const ResultKeeping::TestKind* ResultKeeping::test(const QString& key) const
{
    for (const TestKind& kind : m_tests) {
        if (kind.key == key)
            return &kind;
    }
    return nullptr;
}

QString ResultKeeping::testName(const QString& key) const
{
    const TestKind* kind = test(key);
    return kind ? kind->name : key;
}
