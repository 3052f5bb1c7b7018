#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// An unfinished handwriting wizard as the results store keeps it after every
// step: the subject, the state of every page's options, the steps whose
// choices were recorded, and the step on show. Restoring checks it against
// the feature table, so that a draft that does not fit starts afresh.
namespace GraphologyDraft {

inline constexpr QLatin1String TestKey { "graphology" };

struct State
{
    QString firstName;
    QString lastName;
    QString sex;
    QList<QList<bool>> selections; // per feature, per option
    QList<int> recorded; // features whose step was confirmed, in order
    int step = 0;
};

QJsonObject write(const State& state);
// optionCounts: the number of options of each feature.
std::optional<State> read(const QJsonObject& object, const QList<int>& optionCounts);

} // namespace GraphologyDraft
