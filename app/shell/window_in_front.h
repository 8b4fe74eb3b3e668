// The window a command of the menus acts on, for the rules that enable its item: the current
// production's window of the command's kind in front (Document::windowInFront).

#pragma once

#include "app/shell/application_services.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"

namespace tarvo {

// The current production's window of kind W that its commands act on; without an open production,
// the window in front when it is a W.
template <class W>
W* windowInFront(ApplicationServices& services) {
    DocumentController& documents = services.documentController();
    if (Document* document = documents.currentDocument()) {
        return document->windowInFront<W>();
    }
    return qobject_cast<W*>(documents.windowInFront());
}

}  // namespace tarvo
