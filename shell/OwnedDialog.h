#pragma once

#include <QPointer>
#include <optional>

// Runs a modal dialog made on the heap as a child of the window it belongs
// to, never on the stack: when that window is destroyed while the dialog is
// open (a screen reader can press buttons that the dialog does not block),
// the dialog goes with it instead of being deleted twice. read(dialog,
// result) takes what is wanted from the dialog once exec() has returned;
// the dialog is deleted afterwards. Nothing is returned when the dialog
// went with its window.
template<typename Dialog, typename Read>
auto execOwned(Dialog* dialog, Read read) -> std::optional<decltype(read(*dialog, 0))>
{
    const QPointer<Dialog> guard(dialog);
    const int result = dialog->exec();
    if (!guard)
        return std::nullopt;
    auto value = read(*dialog, result);
    delete dialog;
    return value;
}

// The same for a dialog whose result nobody reads.
template<typename Dialog> void execOwned(Dialog* dialog)
{
    execOwned(dialog, [](Dialog&, int) { return true; });
}
