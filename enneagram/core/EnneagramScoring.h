#pragma once

#include "EnneagramResult.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <span>

// How a set of answers becomes the nine scores, the type and the wing, kept
// step by step so that the result can show its own working. One pass makes
// both: the scores that the result shows are the sums of the contributions
// listed here, and the type and wing are the decisions written down here.

// What one answered question added to its type's score.
struct QuestionContribution
{
    int position = 0; // 0-53, where it was asked
    int question = 0; // 0-53, its number in the question bank
    QString answer; // as given
    QString expected; // the answer that counts fully
    double points = 0.0; // 1, 0.5 or 0
};

// The type shown: the highest score, and on equal highest scores the type
// with the higher number. runnerUp is the type that would have been shown
// without it, chosen by the same rule; margin is how far it stayed behind
// (0 when it tied and the tie rule decided).
struct TypeDecision
{
    int type = 0; // 1-9
    double score = 0.0;
    QList<int> tiedWith; // the other types with the same highest score, low to high
    int runnerUp = 0;
    double runnerUpScore = 0.0;
    double margin = 0.0;

    bool decidedByTie() const { return !tiedWith.isEmpty(); }
};

// The wing: the better-scoring of the two neighbours on the circle 1-9, or
// balanced when they scored the same.
struct WingDecision
{
    int before = 0; // the type before the personality type on the circle
    int after = 0; // and the type after it
    double beforeScore = 0.0;
    double afterScore = 0.0;
    bool balanced = false;
    int wing = 0; // before or after; 0 when balanced

    double margin() const
    {
        return beforeScore > afterScore ? beforeScore - afterScore : afterScore - beforeScore;
    }
};

struct EnneagramScoring
{
    TypeScoreTable scores {};
    // Per type (index type - 1), its six questions in question-bank order.
    std::array<std::array<QuestionContribution, 6>, 9> contributions {};
    TypeDecision decision;
    WingDecision wing;
};

// Scores answers given by position against the answer key: one point for
// the expected answer, half a point for "May Be", none for the other.
EnneagramScoring scoreEnneagram(std::span<const qint16, 54> questionOrder,
    std::span<const QString, 54> answers, std::span<const QString, 54> answerKey);

// The decisions that the scores alone settle: the type and the wing.
TypeDecision decideType(const TypeScoreTable& scores);
WingDecision decideWing(const TypeScoreTable& scores, int type);

// Types 1 to 9 stand on a circle: 9 is followed by 1.
int typeBefore(int type);
int typeAfter(int type);
