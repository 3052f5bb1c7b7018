#pragma once

#include "ComparedResult.h"
#include "EnneagramResult.h"

#include <QString>

// What changed between two enneagram results: both evaluated again from
// their scores (type, wing), and one sentence that says what changed.
struct EnneagramComparison
{
    EnneagramResult earlier;
    EnneagramResult later;
    QString change;
};

// The comparison of two results, the earlier first whatever the order given;
// types and wings are named from the texts given, type 1 first.
EnneagramComparison compareEnneagramResults(const ComparedResult& a, const ComparedResult& b,
    const TypeTextTable& names, const TypeTextTable& descriptions);

// The same, named from the program's own texts.
EnneagramComparison compareEnneagramResults(const ComparedResult& a, const ComparedResult& b);
