#pragma once

#include <QString>

class QSqlDatabase;

// The layout of the results file. Each version is reached from the one
// before by one step; a file is brought forward step by step, each step in a
// transaction of its own that also sets PRAGMA user_version, so that a file
// is always at one version or the next, never between.
//
//   1  results: one row per finished test
//   2  drafts: one unfinished test per test key
//   3  results.language: the language a result was taken in ("en" before)
namespace StoreSchema {

constexpr int CurrentVersion = 3;
// PRAGMA application_id of the program's files: "VELL".
constexpr int ApplicationId = 0x56454C4C;

// Runs the steps from the file's version up to CurrentVersion. Returns the
// reason of a failure, or an empty text.
QString migrate(QSqlDatabase& database, int fromVersion);

} // namespace StoreSchema
