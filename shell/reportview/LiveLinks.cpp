#include "LinkHook.h"
#include "ReportView.h"

void attachLiveLinks(QTextEdit* box, QWidget* owner, const Services& services, LinkScope scope)
{
    if (!box || !owner)
        return;
    detachLiveLinks(owner);
    new LinkHook(box, owner, services, scope == LinkScope::ProgramPagesOnly); // owned by the owner window
}

void detachLiveLinks(QWidget* owner)
{
    // The hook is a child of the window; detaching ends it now rather than
    // with the window.
    delete LinkHook::of(owner);
}
