#include "StoreSchema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

// Step n brings a file from version n to version n + 1.
const QStringList& steps()
{
    // migrate splits each step at semicolons and runs the pieces one by one, so a semicolon inside
    // an SQL literal would cut that statement in two.
    static const QStringList list {
        // 0 -> 1
        QStringLiteral("CREATE TABLE results ("
                       " id INTEGER PRIMARY KEY,"
                       " test TEXT NOT NULL,"
                       " started TEXT NOT NULL,"
                       " finished TEXT NOT NULL,"
                       " version TEXT NOT NULL,"
                       " inputs TEXT NOT NULL,"
                       " result TEXT NOT NULL,"
                       " headline TEXT NOT NULL,"
                       " report TEXT NOT NULL,"
                       " UNIQUE (test, finished, inputs));"
                       "CREATE INDEX results_finished ON results (finished)"),
        // 1 -> 2
        QStringLiteral("CREATE TABLE drafts ("
                       " test TEXT PRIMARY KEY,"
                       " saved TEXT NOT NULL,"
                       " state TEXT NOT NULL);"
                       "CREATE INDEX results_test ON results (test, finished)"),
        // 2 -> 3: every result kept so far was taken in English.
        QStringLiteral("ALTER TABLE results ADD COLUMN language TEXT NOT NULL DEFAULT 'en'"),
    };
    return list;
}

} // namespace

namespace StoreSchema {

// Example: a file at version 1 runs steps 1 and 2 and ends at 3. A file already at CurrentVersion
// runs no step and gets an empty text back.
QString migrate(QSqlDatabase& database, int fromVersion)
{
    static_assert(CurrentVersion > 0);
    Q_ASSERT(steps().size() == CurrentVersion);
    for (int version = fromVersion; version < CurrentVersion; ++version) {
        if (!database.transaction())
            return database.lastError().text();
        // SkipEmptyParts drops the empty piece that a trailing semicolon would leave.
        QStringList statements = steps().at(version).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // The new version is written in the same transaction as the step, so a failed statement
        // rolls back the schema change and the version number together.
        statements.append(QStringLiteral("PRAGMA user_version = %1").arg(version + 1));
        for (const QString& statement : std::as_const(statements)) {
            QSqlQuery query(database);
            if (!query.exec(statement)) {
                const QString reason = query.lastError().text();
                database.rollback();
                return reason;
            }
        }
        // Earlier steps stay committed. A failure here leaves the file at the last version that
        // was reached, and a later call with that version carries on from it.
        if (!database.commit()) {
            const QString reason = database.lastError().text();
            database.rollback();
            return reason;
        }
    }
    return {};
}

} // namespace StoreSchema
