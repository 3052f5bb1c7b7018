#include "EnneagramDocuments.h"

#include "EnneagramRun.h"

#include <QCoreApplication>

namespace {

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

Run wingNote()
{
    return { true, 0x000080,
        QCoreApplication::translate("Enneagram",
            "The WING PERSONALITY is the personality type that is on either side of the generated "
            "personality and greatly influences the personality of the person.")
            + Paragraph };
}

// The wing's account: its description, or both neighbours when balanced.
Runs wingAccount(const EnneagramResult& result)
{
    if (!result.balanced)
        return { body(result.wingDescription + Paragraph) };
    Runs runs;
    for (const TypeEntry& neighbour : result.balancedPair) {
        runs.append(heading(neighbour.name + Paragraph));
        runs.append(body(neighbour.description + Paragraph));
    }
    return runs;
}

Runs questionsAndAnswers(const EnneagramRun& run)
{
    Runs runs { heading(QCoreApplication::translate("Enneagram", "Questions-Answers") + Paragraph) };
    for (int position = 0; position < EnneagramRun::QuestionCount; ++position) {
        runs.append(question(run.questionTextAt(position) + LineBreak));
        runs.append(body(run.answers()[position] + Paragraph));
    }
    return runs;
}

} // namespace

Runs resultDocument(const EnneagramRun& run)
{
    const EnneagramResult& result = run.result();
    Runs runs {
        heading(QCoreApplication::translate("Enneagram", "Your Vudidorovov Type is %1").arg(result.typeName)
            + LineBreak),
        body(result.typeDescription + Paragraph),
        heading(QCoreApplication::translate("Enneagram", "Your Wing is %1").arg(result.wingName) + Paragraph),
        wingNote(),
    };
    runs += wingAccount(result);
    runs += questionsAndAnswers(run);
    return runs;
}

Runs reportDocument(const EnneagramRun& run)
{
    const EnneagramResult& result = run.result();
    Runs runs {
        heading(QCoreApplication::translate("Enneagram", "Vudidorovov Type: ")),
        body(result.typeName + Paragraph),
        body(result.typeDescription + Paragraph),
        heading(QCoreApplication::translate("Enneagram", "Wing Name: ")),
        body(result.wingName + Paragraph),
        wingNote(),
        heading(QCoreApplication::translate("Enneagram", "Wind Description: ")),
    };
    runs += wingAccount(result);
    runs += questionsAndAnswers(run);
    return runs;
}
