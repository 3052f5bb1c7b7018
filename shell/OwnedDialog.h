#pragma once

#include <QDialog>
#include <QPointer>
#include <optional>

// Runs a modal dialog made on the heap as a child of the window it belongs
// to, never on the stack. That window can be destroyed while the dialog is
// open (a screen reader can press buttons that the dialog does not block).
// Taking the dialog with it would delete the dialog from inside its own
// handlers (a Return in its file name box that opened a question), so the
// dialog is let go of first: it and any question it has open end unanswered,
// and it is deleted here once its exec() has returned. read(dialog, result)
// takes what is wanted from the dialog once exec() has returned. Nothing is
// returned when the window went.
template<typename Dialog, typename Read>
auto execOwned(Dialog* dialog, Read read) -> std::optional<decltype(read(*dialog, 0))>
{
    const QPointer<Dialog> guard(dialog);
    bool ownerGone = false;
    // A widget says it is destroyed before it deletes its children.
    if (QWidget* owner = dialog->parentWidget()) {
        QObject::connect(owner, &QObject::destroyed, dialog, [dialog, &ownerGone] {
            ownerGone = true;
            for (QDialog* question : dialog->template findChildren<QDialog*>())
                question->reject();
            dialog->setParent(nullptr); // hidden, which ends its exec()
        });
    }
    const int result = dialog->exec();
    if (!guard)
        return std::nullopt;
    if (ownerGone) {
        delete dialog;
        return std::nullopt;
    }
    auto value = read(*dialog, result);
    delete dialog;
    return value;
}

// The same for a dialog whose result nobody reads.
template<typename Dialog> void execOwned(Dialog* dialog)
{
    execOwned(dialog, [](Dialog&, int) { return true; });
}
