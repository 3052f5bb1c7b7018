#pragma once

#include <QJsonObject>
#include <optional>

class EnneagramModule;

// An unfinished questionnaire as the results store keeps it after every
// answer: the question order, the answers given so far and the position on
// show. Restoring checks all of it, so that a draft that does not fit (an
// order that is no permutation, an unknown answer, a position out of range)
// starts the test afresh instead of a broken questionnaire.
namespace EnneagramDraft {

inline constexpr QLatin1String TestKey { "enneagram" };

QJsonObject state(const EnneagramModule& module, int position);

// Puts the order and the answers into the module and returns the position,
// or nothing (and the module untouched) when the draft does not fit.
std::optional<int> restore(EnneagramModule& module, const QJsonObject& state);

} // namespace EnneagramDraft
