#pragma once

#include "RandomSource.h"

#include <QDate>
#include <QMessageBox>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QObject;
class QWidget;
class Ticker;
enum class WebPage;

// A message box as the suite shows it: the application title as caption.
struct MessageRequest
{
    QWidget* parent = nullptr;
    QMessageBox::Icon icon = QMessageBox::Information;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
};

// A save-file dialog: one filter entry, a default extension appended to a
// name typed without one, overwrite prompt, existing folder only.
struct SaveDialogRequest
{
    QWidget* parent = nullptr;
    QString title;
    QString filter;
    QString defaultExtension;
};

// Everything the windows do that a test must not do for real: open a browser,
// draw random numbers, read the calendar, wait for a clock or
// for a person at a modal dialog.
// The program runs with the real ones (makeRealServices); tests hand in fakes.
struct Services
{
    std::function<bool(const QUrl&)> openUrl;
    std::shared_ptr<RandomSource> random;
    std::function<QDate()> today;
    // A new ticker owned by the parent, for countdowns.
    std::function<Ticker*(QObject* parent)> makeTicker;
    std::function<QMessageBox::StandardButton(const MessageRequest&)> message;
    // The chosen path, or an empty text when the user cancelled.
    std::function<QString(const SaveDialogRequest&)> saveFileName;
    // The per-user settings file of the update reminder.
    QString settingsFile;

    // Hands a web address to the default browser. Only http and https
    // addresses go out; failures are silent.
    void openWebPage(const QString& address) const;
    void openWebPage(WebPage page) const;

    QMessageBox::StandardButton showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::Ok) const;
};

Services makeRealServices();

// Runs a message box over the parent and returns the button pressed. The box
// lives on the heap as a child of the parent: when the parent is destroyed
// while the box is open (a screen reader can do that), the box goes with it
// and the answer is NoButton, as for a box that was cancelled.
QMessageBox::StandardButton runMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);

// The name of the running executable without its extension; the per-user
// settings are named after it.
QString executableBaseName();
