#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The prose of the enneagram test, kept as data beside the program: the 54
// questions with the answer that counts fully for each, and the name and
// description of the nine types.
struct QuestionText
{
    QString text;
    QString expected; // "Yes" or "No"
};

struct TypeText
{
    QString name;
    QString description;
};

struct EnneagramTexts
{
    static constexpr int QuestionCount = 54;
    static constexpr int TypeCount = 9;

    QList<QuestionText> questions;
    QList<TypeText> types;
};

// Reads the texts from their JSON form; a file that lacks a question, a type
// or one of their fields is rejected, with the reason in problem.
std::optional<EnneagramTexts> parseEnneagramTexts(const QByteArray& json, QString* problem = nullptr);

// The texts compiled into the program, read and checked on first use. They
// ship with the program, so an incomplete English set is a build fault and
// stops it.
// Without a language, those of the language in use (Translation::current()).
// Another language is read from :/i18n/<code>/enneagram/enneagram.json when
// first asked for and kept; where that file is missing or incomplete, the
// English texts stand in, with a warning. Each question expects the same
// answer ("Yes" or "No", never translated) in every language.
const EnneagramTexts& enneagramTexts();
const EnneagramTexts& enneagramTexts(const QString& language);
