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

    // The text as the box shows it, as rich text; empty when the texts the
    // program carries are incomplete.
    static QString text();
};

// The one line at the foot of a result or an explanation that says the same
// in a sentence and links to the box ("lblAboutTests").
QLabel* makeAboutTestsNote(QWidget* parent, Shell& shell);
