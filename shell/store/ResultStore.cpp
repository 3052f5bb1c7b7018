/*
 * Keeps results and unfinished tests in an SQLite file through Qt SQL, one named connection per
 * store. open makes the file if needed, openExisting only opens one already there, and both first
 * reopen when the file at the path was replaced. openFile refuses files that are no regular file,
 * makes a new one readable by its owner only, and lets setUp check its owner, version and
 * soundness and migrate it; a damaged or foreign file is moved aside with its companions and a new
 * one begun. Changes go through inTransaction, which needs the Open state. Every failure leaves a
 * message in m_problem, with its raw reason in m_cause, until takeProblem collects both.
 */
#include "ResultStore.h"

#include "RegularFile.h"
#include "StoreSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt keys connections by name, so each store gets its own; the atomic counter keeps names unique
// across threads.
QString nextConnectionName()
{
    static std::atomic<int> counter { 0 };
    return QStringLiteral("vell-results-%1").arg(++counter);
}

// SQLite's own codes for a file that is not, or no longer, a database.
bool isDamage(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("11") || code == QLatin1String("26");
}

// The files SQLite keeps beside the store: the rollback journal, the
// write-ahead log and its index.
constexpr QLatin1String CompanionSuffixes[] { QLatin1String("-journal"), QLatin1String("-wal"),
    QLatin1String("-shm") };

// The order matters: readResult reads these columns by index 0 to 9.
constexpr const char* Columns
    = "id, test, started, finished, version, inputs, result, headline, report, language";

// JSON that does not parse becomes an empty object; a time that does not parse becomes an invalid
// date.
KeptResult readResult(const QSqlQuery& query)
{
    KeptResult kept;
    kept.id = query.value(0).toLongLong();
    kept.test = query.value(1).toString();
    kept.started = ResultStore::readTime(query.value(2).toString());
    kept.finished = ResultStore::readTime(query.value(3).toString());
    kept.programVersion = query.value(4).toString();
    kept.inputs = QJsonDocument::fromJson(query.value(5).toString().toUtf8()).object();
    kept.result = QJsonDocument::fromJson(query.value(6).toString().toUtf8()).object();
    kept.headline = query.value(7).toString();
    kept.report = query.value(8).toString();
    kept.language = query.value(9).toString();
    return kept;
}

// Inserts unless the same result is kept already; the id either way, or 0
// on failure with the reason in error.
qint64 insertResult(QSqlDatabase& database, const KeptResult& kept, bool& inserted, QString& error)
{
    // Made once and used both to insert and to look up, so both compare the same texts.
    const QString finished = ResultStore::timeText(kept.finished);
    const QString inputs = ResultStore::jsonText(kept.inputs);
    QSqlQuery insert(database);
    // Only the same result already kept is passed over; any other refusal
    // (a missing value) is an error.
    insert.prepare(QStringLiteral(
        "INSERT INTO results (test, started, finished, version, inputs, result, "
        "headline, report, language) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING"));
    // A result made without a language was made in English.
    const QString language = kept.language.isEmpty() ? QStringLiteral("en") : kept.language;
    for (const QString& value :
        { kept.test, ResultStore::timeText(kept.started), finished, kept.programVersion, inputs,
            ResultStore::jsonText(kept.result), kept.headline, kept.report, language }) {
        // A null text would be bound as NULL; an empty one is what is meant.
        insert.addBindValue(value.isNull() ? QStringLiteral("") : value);
    }
    if (!insert.exec()) {
        error = insert.lastError().text();
        return 0;
    }
    // No row inserted means the result was already kept; its id is then looked up by test, finish
    // time and inputs.
    inserted = insert.numRowsAffected() > 0;
    if (inserted)
        return insert.lastInsertId().toLongLong();
    QSqlQuery existing(database);
    existing.prepare(QStringLiteral("SELECT id FROM results WHERE test = ? AND finished = ? AND inputs = ?"));
    existing.addBindValue(kept.test);
    existing.addBindValue(finished);
    existing.addBindValue(inputs);
    if (!existing.exec() || !existing.next()) {
        // "not kept" names the case where no error was reported and yet no row was found.
        error = existing.lastError().isValid() ? existing.lastError().text() : QStringLiteral("not kept");
        return 0;
    }
    return existing.value(0).toLongLong();
}

// Stops at the first statement that fails and returns its error; later ones are not run.
QString execAll(QSqlDatabase& database, const QStringList& statements)
{
    for (const QString& statement : statements) {
        QSqlQuery query(database);
        if (!query.exec(statement))
            return query.lastError().text();
    }
    return {};
}

} // namespace

ResultStore::ResultStore(const QString& path)
    : m_path(path)
    , m_connection(nextConnectionName())
{ }

ResultStore::~ResultStore()
{
    close();
}

void ResultStore::close()
{
    // The inner block lets the database handle go before removeDatabase, which expects no handle
    // left in use.
    if (QSqlDatabase::contains(m_connection)) {
        {
            QSqlDatabase database = QSqlDatabase::database(m_connection, false);
            database.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
    // Closed makes the next open or openExisting open the file afresh.
    m_state = State::Closed;
}

// Both are emptied, so each problem is handed on once.
QString ResultStore::takeProblem(QString* cause)
{
    // The cause is the problem itself unless a failed step named one: the
    // same cause met by another step is the same problem.
    if (cause)
        *cause = m_cause.isEmpty() ? m_problem : m_cause;
    m_cause.clear();
    return std::exchange(m_problem, QString());
}

QSqlDatabase ResultStore::database() const
{
    // false: the connection is only looked up, not opened.
    return QSqlDatabase::database(m_connection, false);
}

QString ResultStore::timeText(const QDateTime& time)
{
    // UTC text of one form for all times, so SQL's ORDER BY finished sorts kept times as text in
    // time order.
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime ResultStore::readTime(const QString& text)
{
    // A text that does not parse gives an invalid time.
    return QDateTime::fromString(text, Qt::ISODateWithMs).toUTC();
}

QString ResultStore::jsonText(const QJsonObject& object)
{
    // Objects keep their keys sorted, so equal inputs give equal texts.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

bool ResultStore::open()
{
    // Checked before the state, so a replaced file is opened afresh rather than the old one
    // reused.
    noticeReplacedFile();
    if (m_state == State::Open || m_state == State::ReadOnly)
        return true;
    return openFile();
}

bool ResultStore::openExisting()
{
    noticeReplacedFile();
    if (m_state == State::Open || m_state == State::ReadOnly)
        return true;
    QFileInfo info(m_path);
    // A link counts as present even when it points nowhere, so it reaches openFile's refusal
    // rather than being taken for no file.
    if (!info.exists() && !info.isSymLink())
        return false;
    return openFile();
}

void ResultStore::noticeReplacedFile()
{
    // A file deleted (or put back) while the program runs: the open
    // connection would go on with the old one, and every write would fail.
    // The file at the path is opened afresh instead.
    if (m_state != State::Open && m_state != State::ReadOnly)
        return;
    struct stat status
    {
    };
    // stat follows links; when it fails (the file is gone) or the inode differs from the one
    // opened, the connection is closed.
    if (::stat(QFile::encodeName(m_path).constData(), &status) != 0 || status.st_ino != m_inode)
        close();
}

bool ResultStore::openFile()
{
    const QString shown = QDir::toNativeSeparators(m_path);
    if (const QString reason = notARegularFile(m_path); !reason.isEmpty()) {
        m_state = State::Refused;
        m_problem = QCoreApplication::translate("ResultStore",
            "Your results cannot be kept in %1: %2 It is left as it is; nothing is kept until it "
            "is moved away.")
                        .arg(shown, reason);
        return false;
    }
    // SQLite opens the files beside the store by name; a pipe there would
    // block it for good.
    for (const QLatin1String suffix : CompanionSuffixes) {
        const QString companion = m_path + suffix;
        const QFileInfo info(companion);
        if (!info.exists() && !info.isSymLink())
            continue;
        if (const QString reason = notARegularFile(companion); !reason.isEmpty()) {
            m_state = State::Refused;
            m_problem = QCoreApplication::translate("ResultStore",
                "Your results cannot be kept in %1: beside it, %2 is in the way. %3 It is left as it "
                "is; nothing is kept until it is moved away.")
                            .arg(shown, QDir::toNativeSeparators(companion), reason);
            return false;
        }
    }
    // Made with O_EXCL, so a file that appears between the check and the open is left as it is.
    if (!QFileInfo::exists(m_path)) {
        if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
            return fail(QCoreApplication::translate("ResultStore", "Creating the folder of"),
                QCoreApplication::translate("ResultStore", "The folder cannot be made."));
        // Only its owner reads what is kept.
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
            S_IRUSR | S_IWUSR);
        // EEXIST means another process made the file meanwhile, which is fine.
        if (fd < 0 && errno != EEXIST)
            return fail(QCoreApplication::translate("ResultStore", "Creating"),
                QString::fromLocal8Bit(strerror(errno)));
        if (fd >= 0)
            ::close(fd);
    }
    // SQLite deletes a journal or log it finds no use for: a second name
    // holds on to each until it is known whether the file is damaged, and
    // they with it.
    QStringList held;
    for (const QLatin1String suffix : { QLatin1String("-journal"), QLatin1String("-wal") }) {
        const QString companion = m_path + suffix;
        const QString holder = companion + QStringLiteral(".held");
        // A held name left from before is removed first, or the link would fail.
        QFile::remove(holder);
        if (QFileInfo(companion).isFile()
            && ::link(QFile::encodeName(companion).constData(), QFile::encodeName(holder).constData()) == 0)
            held.append(companion);
    }
    // Removes the held names on every way out, whether the open worked or not.
    const auto release = qScopeGuard([&held] {
        for (const QString& companion : std::as_const(held))
            QFile::remove(companion + QStringLiteral(".held"));
    });
    bool damaged = false;
    bool foreign = false;
    if (setUp(damaged, foreign)) {
        // Only its owner reads what is kept, whoever made the file and how;
        // a file only read is left as it is.
        if (m_state == State::Open)
            ::chmod(QFile::encodeName(m_path).constData(), S_IRUSR | S_IWUSR);
        struct stat status
        {
        };
        // Remembered for noticeReplacedFile; 0 when stat fails.
        m_inode = ::stat(QFile::encodeName(m_path).constData(), &status) == 0 ? status.st_ino : 0;
        return true;
    }
    close();
    // A failure that is no damage (a lock, no permission) leaves the file in place and the message
    // fail set.
    if (!damaged) {
        m_state = State::Refused;
        return false;
    }
    // SQLite may have deleted a companion while opening; it is put back from its held name so it
    // leaves with the file.
    for (const QString& companion : std::as_const(held)) {
        if (!QFileInfo::exists(companion))
            QFile::rename(companion + QStringLiteral(".held"), companion);
    }
    // The file's name, ".damaged-" or ".foreign-", then the local time to the second: the patterns
    // setAsideFiles looks for.
    const QString asideName = QFileInfo(m_path).fileName()
        + (foreign ? QStringLiteral(".foreign-") : QStringLiteral(".damaged-"))
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = QFileInfo(m_path).dir().filePath(asideName);
    const auto taken = [](const QString& name) {
        if (QFileInfo::exists(name))
            return true;
        for (const QLatin1String suffix : CompanionSuffixes) {
            if (QFileInfo::exists(name + suffix))
                return true;
        }
        return false;
    };
    // Appends -2, -3, and so on until neither the name nor any of its companions exists.
    for (int n = 2; taken(aside); ++n)
        aside = QFileInfo(m_path).dir().filePath(asideName + QStringLiteral("-%1").arg(n));
    // A journal or log left beside the damaged file belongs to it, not to
    // the new one, which SQLite would otherwise roll back or forward with it.
    bool moved = QFile::rename(m_path, aside);
    // Each companion moves only while every rename before it worked.
    for (const QLatin1String suffix : CompanionSuffixes) {
        if (moved && QFileInfo::exists(m_path + suffix))
            moved = QFile::rename(m_path + suffix, aside + suffix);
    }
    if (!moved) {
        m_state = State::Refused;
        m_problem = QCoreApplication::translate(
            "ResultStore", "Your kept results in %1 are damaged and cannot be moved aside; nothing is kept.")
                        .arg(shown);
        return false;
    }
    // Emptied before opening the new file, so a failure there leaves only its own message.
    m_problem.clear();
    if (!openFile())
        return false;
    // Set after a successful open too, so the user learns where the old file went.
    m_problem = foreign ? QCoreApplication::translate("ResultStore",
                    "In place of your kept results, %1 held a database of another program. It was "
                    "moved aside as %2, unchanged, and your results are kept in a new file from now on.")
                              .arg(shown, QDir::toNativeSeparators(aside))
                        : QCoreApplication::translate("ResultStore",
                            "Your kept results in %1 were damaged. The file was moved aside as %2, and your "
                            "results are kept in a new file from now on.")
                              .arg(shown, QDir::toNativeSeparators(aside));
    return true;
}

bool ResultStore::setUp(bool& damaged, bool& foreign)
{
    const QString shown = QDir::toNativeSeparators(m_path);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    database.setDatabaseName(m_path);
    // Another copy of the program (the same user logged in twice) may be
    // writing: a lock is waited for a while before a step fails.
    const QString busy = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeout);
    database.setConnectOptions(busy);
    // A damaged file is not found here; it shows at the first read.
    if (!database.open())
        return fail(QCoreApplication::translate("ResultStore", "Opening"), database.lastError().text());

    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        // Damage codes mark the file damaged; any other error, such as a lock held too long, only
        // fails this open.
        damaged = isDamage(query.lastError());
        return fail(QCoreApplication::translate("ResultStore", "Reading"), query.lastError().text());
    }
    const int version = query.value(0).toInt();
    // Releases the statement so the query can run the next one.
    query.finish();

    // A file of ours carries the program's id; one of an earlier version has
    // none, but has our results table. Another program's database is never
    // altered: it is moved aside as a damaged file is.
    int applicationId = 0;
    QStringList tables;
    // A failed read leaves the id at 0, as for a file that has none.
    if (query.exec(QStringLiteral("PRAGMA application_id")) && query.next())
        applicationId = query.value(0).toInt();
    query.finish();
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        damaged = isDamage(query.lastError());
        return fail(QCoreApplication::translate("ResultStore", "Reading"), query.lastError().text());
    }
    while (query.next())
        tables.append(query.value(0).toString());
    query.finish();
    // Ours: the program's id; or no id with version 0 and no tables (a new, empty file); or no id,
    // a version above 0 and a results table. A version-0 file with tables of its own is foreign.
    const bool ours = applicationId == StoreSchema::ApplicationId
        || (applicationId == 0
            && (version == 0 ? tables.isEmpty() : tables.contains(QLatin1String("results"))));
    if (!ours) {
        damaged = foreign = true;
        return fail(QCoreApplication::translate("ResultStore", "Reading"),
            QCoreApplication::translate("ResultStore", "It is a database of another program."));
    }

    // A newer schema is reopened read-only: reading works, and inTransaction refuses every change.
    if (version > StoreSchema::CurrentVersion) {
        database.close();
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;") + busy);
        if (!database.open())
            return fail(QCoreApplication::translate("ResultStore", "Opening"), database.lastError().text());
        m_state = State::ReadOnly;
        m_problem = QCoreApplication::translate("ResultStore",
            "Your kept results in %1 were written by a newer version of this program. They are "
            "shown but not changed, and nothing new is kept in them.")
                        .arg(shown);
        return true;
    }

    // Version 0 is a new file, with nothing to check yet.
    if (version > 0) {
        // The quick check reads every page but compares no index with its
        // table: a damaged file is found in a fraction of the time.
        QSqlQuery check(database);
        if (!check.exec(QStringLiteral("PRAGMA quick_check"))) {
            damaged = isDamage(check.lastError());
            return fail(QCoreApplication::translate("ResultStore", "Checking"), check.lastError().text());
        }
        // quick_check's single row reads "ok" when the file is sound; anything else is damage.
        if (!check.next() || check.value(0).toString() != QLatin1String("ok")) {
            damaged = true;
            return fail(QCoreApplication::translate("ResultStore", "Checking"),
                QCoreApplication::translate("ResultStore", "The file is damaged."));
        }
    }

    // Every commit reaches the disk before it returns; deleted rows are
    // overwritten, not left in free pages.
    if (const QString error = execAll(database,
            { QStringLiteral("PRAGMA synchronous = FULL"), QStringLiteral("PRAGMA secure_delete = ON") });
        !error.isEmpty())
        return fail(QCoreApplication::translate("ResultStore", "Opening"), error);

    // Brings the schema up from the version found, with damage found during it moving the file
    // aside too.
    if (const QString error = StoreSchema::migrate(database, version); !error.isEmpty()) {
        damaged = isDamage(database.lastError());
        return fail(QCoreApplication::translate("ResultStore", "Updating"), error);
    }
    // Files of ours without the id get it after migrating, so later opens recognise them by it.
    if (applicationId != StoreSchema::ApplicationId) {
        if (const QString error = execAll(
                database, { QStringLiteral("PRAGMA application_id = %1").arg(StoreSchema::ApplicationId) });
            !error.isEmpty())
            return fail(QCoreApplication::translate("ResultStore", "Updating"), error);
    }

    m_state = State::Open;
    return true;
}

// Always false, so callers can return it. m_cause holds the bare reason, so the same reason met by
// different steps is one cause to ResultKeeping.
bool ResultStore::fail(const QString& what, const QString& reason)
{
    m_cause = reason;
    m_problem = QCoreApplication::translate(
        "ResultStore", "%1 your kept results in %2 failed: %3. What was kept before stays as it was.")
                    .arg(what, QDir::toNativeSeparators(m_path), reason);
    return false;
}

// change returns an error text, empty when it worked; any error, including one from COMMIT, rolls
// the whole transaction back.
template<typename Change> bool ResultStore::inTransaction(const QString& what, Change change)
{
    if (!open())
        return false;
    // Only the ReadOnly state gets here, set for a file of a newer version.
    if (m_state != State::Open) {
        m_problem = QCoreApplication::translate("ResultStore",
            "Your kept results in %1 were written by a newer version of this program; nothing "
            "is changed in them.")
                        .arg(QDir::toNativeSeparators(m_path));
        return false;
    }
    QSqlDatabase db = database();
    // Takes the write lock at the start, waiting for it as long as the busy
    // timeout allows: a transaction that first reads and then wants to write
    // would fail at once while another copy writes.
    QSqlQuery begin(db);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return fail(what, begin.lastError().text());
    QString error = change(db);
    QSqlQuery end(db);
    // COMMIT runs only when the change worked.
    if (error.isEmpty() && !end.exec(QStringLiteral("COMMIT")))
        error = end.lastError().text();
    if (error.isEmpty())
        return true;
    // The rollback's own outcome is not checked; the message is the change's error.
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return fail(what, error);
}

std::optional<qint64> ResultStore::add(const KeptResult& result)
{
    // Keeps the result only; the test's draft stays.
    return keep(result, DraftToo::Keep, 0);
}

std::optional<qint64> ResultStore::finish(const KeptResult& result, qint64 replacing)
{
    // Keeps the result, deletes the test's draft and the result it replaces, all in one
    // transaction.
    return keep(result, DraftToo::Drop, replacing);
}

std::optional<qint64> ResultStore::keep(const KeptResult& result, DraftToo draft, qint64 replacing)
{
    qint64 id = 0;
    const bool done = inTransaction(
        QCoreApplication::translate("ResultStore", "Keeping a result in"), [&](QSqlDatabase& db) {
            bool inserted = false;
            QString error;
            // The id comes back even for a result kept already, so keeping it twice gives the
            // first id.
            id = insertResult(db, result, inserted, error);
            if (!error.isEmpty() || draft == DraftToo::Keep)
                return error;
            QSqlQuery query(db);
            query.prepare(QStringLiteral("DELETE FROM drafts WHERE test = ?"));
            query.addBindValue(result.test);
            if (!query.exec())
                return query.lastError().text();
            // A result already kept under the id it would replace is not deleted.
            if (replacing == 0 || replacing == id)
                return QString();
            query.prepare(QStringLiteral("DELETE FROM results WHERE id = ?"));
            query.addBindValue(replacing);
            return query.exec() ? QString() : query.lastError().text();
        });
    if (!done)
        return std::nullopt;
    return id;
}

std::optional<int> ResultStore::addAll(const QList<KeptResult>& results)
{
    int added = 0;
    const bool done = inTransaction(
        QCoreApplication::translate("ResultStore", "Importing results into"), [&](QSqlDatabase& db) {
            // One transaction for all: one failure keeps none. Ten results of which three are kept
            // already give 7.
            for (const KeptResult& result : results) {
                bool inserted = false;
                QString error;
                insertResult(db, result, inserted, error);
                if (!error.isEmpty())
                    return error;
                added += inserted ? 1 : 0;
            }
            return QString();
        });
    if (!done)
        return std::nullopt;
    return added;
}

std::optional<KeptResult> ResultStore::result(qint64 id)
{
    const QList<KeptResult> found = results({ id });
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

QList<KeptResult> ResultStore::results(const QList<qint64>& ids)
{
    QList<KeptResult> found;
    // An empty list opens nothing.
    if (ids.isEmpty() || !openExisting())
        return found;
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT %1 FROM results WHERE id = ?").arg(QLatin1String(Columns)));
    // Prepared once and bound anew for each id; ids not found are skipped, and the rest come back
    // in the order asked.
    for (qint64 id : ids) {
        query.addBindValue(id);
        if (query.exec() && query.next())
            found.append(readResult(query));
    }
    return found;
}

QList<KeptResult> ResultStore::allResults()
{
    QList<KeptResult> found;
    if (!openExisting())
        return found;
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM results ORDER BY finished DESC, id DESC")
                        .arg(QLatin1String(Columns)))) {
        // Only this reader records a problem; count and contains give 0 or false without one.
        fail(QCoreApplication::translate("ResultStore", "Reading"), query.lastError().text());
        return found;
    }
    while (query.next())
        found.append(readResult(query));
    return found;
}

int ResultStore::count()
{
    if (!openExisting())
        return 0;
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM results")) || !query.next())
        return 0;
    return query.value(0).toInt();
}

bool ResultStore::contains(qint64 id)
{
    if (!openExisting())
        return false;
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT 1 FROM results WHERE id = ?"));
    query.addBindValue(id);
    return query.exec() && query.next();
}

bool ResultStore::remove(const QList<qint64>& ids)
{
    return inTransaction(
        QCoreApplication::translate("ResultStore", "Deleting results from"), [&](QSqlDatabase& db) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("DELETE FROM results WHERE id = ?"));
            for (qint64 id : ids) {
                query.addBindValue(id);
                if (!query.exec())
                    return query.lastError().text();
            }
            return QString();
        });
}

bool ResultStore::removeAll()
{
    const bool done = inTransaction(
        QCoreApplication::translate("ResultStore", "Deleting results from"), [](QSqlDatabase& db) {
            return execAll(
                db, { QStringLiteral("DELETE FROM results"), QStringLiteral("DELETE FROM drafts") });
        });
    if (!done)
        return false;
    // Gives the freed pages back, so that the file no longer holds them.
    QSqlQuery vacuum(database());
    if (!vacuum.exec(QStringLiteral("VACUUM")))
        return fail(QCoreApplication::translate("ResultStore", "Compacting"), vacuum.lastError().text());
    return true;
}

bool ResultStore::saveDraft(const KeptDraft& draft)
{
    return inTransaction(
        QCoreApplication::translate("ResultStore", "Keeping an unfinished test in"), [&](QSqlDatabase& db) {
            QSqlQuery query(db);
            query.prepare(
                QStringLiteral("INSERT OR REPLACE INTO drafts (test, saved, state) VALUES (?, ?, ?)"));
            query.addBindValue(draft.test);
            query.addBindValue(timeText(draft.saved));
            // The state goes in as compact JSON text, the time as UTC text.
            query.addBindValue(jsonText(draft.state));
            return query.exec() ? QString() : query.lastError().text();
        });
}

std::optional<KeptDraft> ResultStore::draft(const QString& test)
{
    if (!openExisting())
        return std::nullopt;
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT saved, state FROM drafts WHERE test = ?"));
    query.addBindValue(test);
    if (!query.exec() || !query.next())
        return std::nullopt;
    // A state that does not parse comes back as an empty object.
    return KeptDraft { test, readTime(query.value(0).toString()),
        QJsonDocument::fromJson(query.value(1).toString().toUtf8()).object() };
}

bool ResultStore::dropDraft(const QString& test)
{
    return inTransaction(QCoreApplication::translate("ResultStore", "Deleting an unfinished test from"),
        [&](QSqlDatabase& db) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("DELETE FROM drafts WHERE test = ?"));
            query.addBindValue(test);
            return query.exec() ? QString() : query.lastError().text();
        });
}

bool ResultStore::setDraftAside(const QString& test, const QDateTime& now)
{
    return inTransaction(QCoreApplication::translate("ResultStore", "Setting aside an unfinished test in"),
        [&](QSqlDatabase& db) {
            QSqlQuery query(db);
            // The draft's key becomes the test's key, ".set-aside-" and the time, so draft(test)
            // no longer finds it; a row already under that key is replaced.
            query.prepare(QStringLiteral("UPDATE OR REPLACE drafts SET test = ? WHERE test = ?"));
            query.addBindValue(test + QStringLiteral(".set-aside-") + timeText(now));
            query.addBindValue(test);
            return query.exec() ? QString() : query.lastError().text();
        });
}

QStringList ResultStore::setAsideFiles() const
{
    const QFileInfo store(m_path);
    const QString name = store.fileName();
    QStringList files;
    const QFileInfoList found = store.dir().entryInfoList(
        { name + QStringLiteral(".damaged-*"), name + QStringLiteral(".foreign-*") },
        QDir::Files | QDir::System, QDir::Name);
    for (const QFileInfo& file : found)
        files.append(file.absoluteFilePath());
    return files;
}

bool ResultStore::removeSetAsideFiles()
{
    bool removed = true;
    for (const QString& file : setAsideFiles())
        removed = QFile::remove(file) && removed;
    return removed;
}
