#pragma once

#include <QTranslator>

// A language made up for testing layouts: every text of the program comes
// back longer than its English, as translations run (by 40 %, and twice as
// long for texts of ten characters or fewer), with accented letters that
// reach above and below the line. What the program relies on in a text is
// kept as it is: %1 and %n, the letter after an access key's "&", HTML tags
// and entities.
class PseudoTranslator : public QTranslator
{
    Q_OBJECT

public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
        int n = -1) const override;
    bool isEmpty() const override { return false; }

    // The pseudo-language's form of an English text.
    static QString lengthen(const QString& english);
};
