/*
 * Turns the state of an unfinished handwriting wizard into a JSON object and back. write stores
 * every field as it is. read rebuilds a State only when it fits the option counts it is given and
 * agrees with itself; otherwise it returns nothing, so the caller can start afresh.
 */
#include "GraphologyDraft.h"

#include <QJsonArray>

namespace GraphologyDraft {

QJsonObject write(const State& state)
{
    QJsonArray selections;
    for (const QList<bool>& page : state.selections) {
        QJsonArray options;
        for (bool selected : page)
            options.append(selected);
        selections.append(options);
    }
    QJsonArray recorded;
    for (int feature : state.recorded)
        recorded.append(feature);
    // The keys written here are the ones read looks up, and selections becomes an array of boolean
    // arrays, one per feature.
    return { { QStringLiteral("firstName"), state.firstName }, { QStringLiteral("lastName"), state.lastName },
        { QStringLiteral("sex"), state.sex }, { QStringLiteral("selections"), selections },
        { QStringLiteral("recorded"), recorded }, { QStringLiteral("step"), state.step } };
}

std::optional<State> read(const QJsonObject& object, const QList<int>& optionCounts)
{
    State state;
    state.firstName = object.value(QStringLiteral("firstName")).toString();
    state.lastName = object.value(QStringLiteral("lastName")).toString();
    state.sex = object.value(QStringLiteral("sex")).toString();
    // A missing or non-numeric step reads as -1, which the check below refuses.
    state.step = object.value(QStringLiteral("step")).toInt(-1);
    const QJsonArray selections = object.value(QStringLiteral("selections")).toArray();
    // The first name must not be blank, there must be one selection list per feature, and the step
    // must be a feature index, so a draft standing on the result page (step equal to the feature
    // count) is refused too.
    if (state.firstName.trimmed().isEmpty() || selections.size() != optionCounts.size() || state.step < 0
        || state.step >= optionCounts.size())
        return std::nullopt;
    for (qsizetype f = 0; f < selections.size(); ++f) {
        const QJsonArray options = selections.at(f).toArray();
        // Each page needs exactly as many entries as its feature has options, each a JSON boolean;
        // a number or string in place of true or false refuses the whole draft rather than being
        // converted.
        if (options.size() != optionCounts.at(f))
            return std::nullopt;
        QList<bool> page;
        for (const QJsonValue& value : options) {
            if (!value.isBool())
                return std::nullopt;
            page.append(value.toBool());
        }
        state.selections.append(page);
    }
    for (const QJsonValue& value : object.value(QStringLiteral("recorded")).toArray()) {
        // Entries that are not integers read as -1 and are refused, as are repeats, so recorded
        // holds each feature at most once, in the order read.
        const int feature = value.toInt(-1);
        if (feature < 0 || feature >= optionCounts.size() || state.recorded.contains(feature))
            return std::nullopt;
        // A step is recorded only once an option of it is chosen.
        if (!state.selections.at(feature).contains(true))
            return std::nullopt;
        state.recorded.append(feature);
    }
    // The wizard goes step by step: every step before the one on show was
    // recorded on the way.
    for (int feature = 0; feature < state.step; ++feature) {
        // For example, step 3 needs features 0, 1 and 2 among the recorded ones.
        if (!state.recorded.contains(feature))
            return std::nullopt;
    }
    return state;
}

} // namespace GraphologyDraft
