#pragma once

#include <QDialog>

class QLabel;
class Shell;

// "About These Tests": in plain words, what each test is and is not, and
// what the suite does with the answers. The prose is data beside the program
// (resources/about); the box only lays it out. Modal over the window whose
// menu or note opened it.
class AboutTestsBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutTestsBox(QWidget* parent = nullptr);

    // The text as the box shows it, as rich text, in the language in use;
    // the English text where that language has none or an incomplete one;
    // empty when the English texts the program carries are incomplete.
    static QString text();

private:
    static QString text(const QString& path);
};

// The one line at the foot of a result or an explanation that says the same
// in a sentence and links to the box ("lblAboutTests").
QLabel* makeAboutTestsNote(QWidget* parent, Shell& shell);
