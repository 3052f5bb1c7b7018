/*
 * Scores the answers and decides the type and the wing. scoreEnneagram walks the positions and
 * looks up each asked question in the answer key by its bank number. It adds 1, 0.5 or 0 to that
 * question's type and records the contribution. It then settles the type and the wing from the
 * totals with decideType and decideWing, which can also be called on their own.
 */
#include "EnneagramScoring.h"

#include "EnneagramModule.h"

EnneagramScoring scoreEnneagram(std::span<const qint16, 54> questionOrder,
    std::span<const QString, 54> answers, std::span<const QString, 54> answerKey)
{
    EnneagramScoring scoring;
    for (int position = 0; position < EnneagramModule::QuestionCount; ++position) {
        const int question = questionOrder[position];
        // An order entry out of range adds nothing and leaves its contribution slot untouched.
        if (question < 0 || question >= EnneagramModule::QuestionCount)
            continue;
        const int type = typeOfQuestion(question);
        QuestionContribution contribution { position, question, answers[position], answerKey[question], 0.0 };
        // The comparison is of exact strings. "May Be" earns half a point only when it is not
        // itself the expected answer.
        if (contribution.answer == contribution.expected)
            contribution.points = 1.0;
        else if (contribution.answer == AnswerMayBe)
            contribution.points = 0.5;
        scoring.scores[type - 1] += contribution.points;
        scoring.contributions[type - 1][question % 6] = contribution;
    }
    scoring.decision = decideType(scoring.scores);
    scoring.wing = decideWing(scoring.scores, scoring.decision.type);
    return scoring;
}

TypeDecision decideType(const TypeScoreTable& scores)
{
    // Scores are multiples of 0.5, so comparing doubles is exact. A later
    // type that reaches the best score so far takes its place: on equal
    // scores the higher number wins. The one it took the place of last is
    // the runner-up.
    TypeDecision decision;
    int best = 1;
    int second = 0;
    // Example: types 1, 2 and 3 score 3, 5 and 5. Type 2 beats type 1, so best is 2 and second is
    // 1. Type 3 equals 5, so best becomes 3 and the runner-up 2, with margin 0.
    for (int type = 2; type <= 9; ++type) {
        if (scores[type - 1] >= scores[best - 1]) {
            second = best;
            best = type;
        } else if (second == 0 || scores[type - 1] >= scores[second - 1]) {
            second = type;
        }
    }
    decision.type = best;
    decision.score = scores[best - 1];
    decision.runnerUp = second;
    decision.runnerUpScore = scores[second - 1];
    decision.margin = decision.score - decision.runnerUpScore;
    for (int type = 1; type <= 9; ++type) {
        // tiedWith fills from 1 upward, so it is sorted low to high.
        if (type != best && scores[type - 1] == decision.score)
            decision.tiedWith.append(type);
    }
    return decision;
}

WingDecision decideWing(const TypeScoreTable& scores, int type)
{
    WingDecision wing;
    wing.before = typeBefore(type);
    wing.after = typeAfter(type);
    wing.beforeScore = scores[wing.before - 1];
    wing.afterScore = scores[wing.after - 1];
    // The equality test is exact, because both scores are sums of halves.
    wing.balanced = wing.beforeScore == wing.afterScore;
    if (!wing.balanced)
        wing.wing = wing.beforeScore > wing.afterScore ? wing.before : wing.after;
    return wing;
}

int typeBefore(int type)
{
    // The circle wraps: before 1 comes 9.
    return type == 1 ? 9 : type - 1;
}

int typeAfter(int type)
{
    return type == 9 ? 1 : type + 1;
}
