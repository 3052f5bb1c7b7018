#pragma once

#include "RandomSource.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QMessageBox>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <utility>

class QObject;
class QWidget;
class Ticker;
class ResultKeeping;
enum class WebPage;

// A message box as the suite shows it: the application title as caption.
struct MessageRequest
{
    QWidget* parent = nullptr;
    QMessageBox::Icon icon = QMessageBox::Information;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
    // Captions in place of the standard ones, for a question whose answers
    // are best said in words of its own.
    QHash<QMessageBox::StandardButton, QString> buttonTexts;
};

// A save-file dialog: one filter entry, a default extension appended to a
// name typed without one, overwrite prompt, existing folder only. With
// offerPdf, a second entry for PDF documents stands beside the first; while
// it is chosen, "pdf" is the extension appended.
struct SaveDialogRequest
{
    QWidget* parent = nullptr;
    QString title;
    QString filter;
    QString defaultExtension;
    bool offerPdf = false;
};

// The format of the filter entry the user left chosen.
enum class SaveFormat { RichText, Pdf };

// The answer of a save dialog: the path, empty when the user cancelled, and
// the format chosen. A path alone is a save in the first entry's format.
struct SaveChoice
{
    SaveChoice() = default;
    SaveChoice(QString chosenPath, SaveFormat chosenFormat = SaveFormat::RichText) // NOLINT: a path converts
        : path(std::move(chosenPath))
        , format(chosenFormat)
    { }

    QString path;
    SaveFormat format = SaveFormat::RichText;
};

// Everything the windows do that a test must not do for real: open a browser,
// draw random numbers, read the calendar or the clock, wait for a clock or
// for a person at a modal dialog.
// The program runs with the real ones (makeRealServices); tests hand in fakes.
struct Services
{
    std::function<bool(const QUrl&)> openUrl;
    std::shared_ptr<RandomSource> random;
    std::function<QDate()> today;
    // The time of day, in UTC: when a test starts and ends, when a draft is
    // kept.
    std::function<QDateTime()> now;
    // A new ticker owned by the parent, for countdowns.
    std::function<Ticker*(QObject* parent)> makeTicker;
    // The button pressed; NoButton for a box closed unanswered (Esc, its close
    // box, Alt+F4), which every question takes as "not now": nothing is
    // deleted, discarded or left behind.
    std::function<QMessageBox::StandardButton(const MessageRequest&)> message;
    // The chosen path and format; an empty path when the user cancelled.
    std::function<SaveChoice(const SaveDialogRequest&)> saveFileName;
    // An open-file dialog for the request: the chosen path, or empty.
    std::function<QString(const SaveDialogRequest&)> openFileName;
    // The language dialog over the parent, the language in use selected: the
    // chosen language's code, or empty when the user cancelled.
    std::function<QString(QWidget* parent, const QString& current)> chooseLanguage;
    // The per-user settings file of the update reminder, the keeping choice
    // and the language.
    QString settingsFile;
    // The choice to keep results and the store they are kept in.
    std::shared_ptr<ResultKeeping> keeping;

    // Hands a web address to the default browser. Only http and https
    // addresses go out; failures are silent.
    void openWebPage(const QString& address) const;
    void openWebPage(WebPage page) const;

    QMessageBox::StandardButton showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::Ok) const;
};

Services makeRealServices();

// Runs a message box over the parent and returns the button pressed, or
// NoButton when Esc, the close box or Alt+F4 ended it. The box
// lives on the heap as a child of the parent: when the parent is destroyed
// while the box is open (a screen reader can do that), the box goes with it
// and the answer is NoButton, as for a box that was cancelled.
QMessageBox::StandardButton runMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
    const QHash<QMessageBox::StandardButton, QString>& buttonTexts = {});

// The name of the running executable without its extension; the per-user
// settings are named after it.
QString executableBaseName();
