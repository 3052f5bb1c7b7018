/*
 * Writes the two accounts of a scored run as lists of runs, each made by heading, body or
 * question, which differ only in their flag and number. resultIn evaluates the run's scores again
 * with one language's type names and descriptions, so the type and wing come out the same in every
 * language. Each document then lays out the type, the wing, a note on wings, the wing's account,
 * and every question with its answer. resultDocument and the one-argument reportDocument use
 * Translation::current(); the two-argument reportDocument uses the language the caller passes.
 */
#include "EnneagramDocuments.h"

#include "EnneagramRun.h"
#include "EnneagramTexts.h"
#include "LanguageTexts.h"
#include "Translation.h"

namespace {

// Line ends are CR LF; a paragraph is two of them, so a blank line follows each section.
const QString LineBreak = QStringLiteral("\r\n");
const QString Paragraph = QStringLiteral("\r\n\r\n");

Run heading(const QString& text)
{
    return { true, 0x008080, text };
}

Run body(const QString& text)
{
    return { false, 0x000000, text };
}

Run question(const QString& text)
{
    return { true, 0x000000, text };
}

// Both documents carry this same note on what a wing is, followed by a blank line.
Run wingNote(const LanguageTexts& texts)
{
    return { true, 0x000080,
        texts.translate("Enneagram",
            "The WING PERSONALITY is the personality type that is on either side of the generated "
            "personality and greatly influences the personality of the person.")
            + Paragraph };
}

// The wing's account: its description, or both neighbours when balanced.
Runs wingAccount(const EnneagramResult& result)
{
    // An unbalanced result has a single wing description. A balanced one lists both neighbours
    // from balancedPair, each as a heading with its name and a body with its description.
    if (!result.balanced)
        return { body(result.wingDescription + Paragraph) };
    Runs runs;
    for (const TypeEntry& neighbour : result.balancedPair) {
        runs.append(heading(neighbour.name + Paragraph));
        runs.append(body(neighbour.description + Paragraph));
    }
    return runs;
}

// An answer as the questionnaire offers it in the language.
QString answerText(const QString& answer, const LanguageTexts& texts)
{
    if (answer == AnswerYes)
        return texts.translate("QuestionsWindow", "Yes");
    if (answer == AnswerNo)
        return texts.translate("QuestionsWindow", "No");
    if (answer == AnswerMayBe)
        return texts.translate("QuestionsWindow", "May Be");
    // Anything else, such as an empty answer, is written as it stands.
    return answer;
}

Runs questionsAndAnswers(const EnneagramRun& run, const LanguageTexts& texts)
{
    const EnneagramTexts& words = enneagramTexts(texts.code());
    Runs runs { heading(texts.translate("Enneagram", "Questions-Answers") + Paragraph) };
    for (int position = 0; position < EnneagramRun::QuestionCount; ++position) {
        const int number = run.questionAt(position);
        // The question is taken from the language's bank by its number; a number outside that bank
        // falls back to the run's own text for that position.
        const QString text = number >= 0 && number < words.questions.size() ? words.questions.at(number).text
                                                                            : run.questionTextAt(position);
        runs.append(question(text + LineBreak));
        runs.append(body(answerText(run.answers()[position], texts) + Paragraph));
    }
    return runs;
}

// The run's result with the names and descriptions of the language: the
// scores decide the same type and wing in every language.
EnneagramResult resultIn(const EnneagramRun& run, const LanguageTexts& texts)
{
    const EnneagramTexts& words = enneagramTexts(texts.code());
    TypeTextTable names;
    TypeTextTable descriptions;
    // Stops at the shorter of nine and the language's type list; types past its end keep empty
    // names and descriptions.
    for (int type = 0; type < EnneagramTexts::TypeCount && type < words.types.size(); ++type) {
        names[type] = words.types.at(type).name;
        descriptions[type] = words.types.at(type).description;
    }
    EnneagramResult result = evaluateScores(run.result().scores, names, descriptions);
    // A balanced result gets the translated word Balanced as its wing name.
    if (result.balanced)
        result.wingName = texts.translate("Enneagram", "Balanced");
    return result;
}

} // namespace

Runs resultDocument(const EnneagramRun& run)
{
    // The document is written in the language in use when it is called.
    const LanguageTexts texts(Translation::current());
    const EnneagramResult result = resultIn(run, texts);
    Runs runs {
        heading(texts.translate("Enneagram", "Your Vudidorovov Type is %1").arg(result.typeName) + LineBreak),
        body(result.typeDescription + Paragraph),
        heading(texts.translate("Enneagram", "Your Wing is %1").arg(result.wingName) + Paragraph),
        wingNote(texts),
    };
    runs += wingAccount(result);
    runs += questionsAndAnswers(run, texts);
    return runs;
}

Runs reportDocument(const EnneagramRun& run)
{
    return reportDocument(run, LanguageTexts(Translation::current()));
}

// The report puts each heading label in its own run and its value in a body run after it, whereas
// the result document puts the value inside the heading text.
Runs reportDocument(const EnneagramRun& run, const LanguageTexts& texts)
{
    const EnneagramResult result = resultIn(run, texts);
    Runs runs {
        heading(texts.translate("Enneagram", "Vudidorovov Type: ")),
        body(result.typeName + Paragraph),
        body(result.typeDescription + Paragraph),
        heading(texts.translate("Enneagram", "Wing Name: ")),
        body(result.wingName + Paragraph),
        wingNote(texts),
        heading(texts.translate("Enneagram", "Wind Description: ")),
    };
    runs += wingAccount(result);
    runs += questionsAndAnswers(run, texts);
    return runs;
}
