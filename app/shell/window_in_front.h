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

// The production's window whose menu is in use (or the active one, or the one a sheet or dialog in
// use is over) when it is of `kind`, else null: no other window of the production stands in.
QWidget* windowOfMenu(const Document& document, const QMetaObject& kind);

// For an item that only a window of kind W answers, disabled over every other window.
template <class W>
W* windowOfMenu(ApplicationServices& services) {
    DocumentController& documents = services.documentController();
    if (Document* document = documents.currentDocument()) {
        return qobject_cast<W*>(windowOfMenu(*document, W::staticMetaObject));
    }
    return qobject_cast<W*>(documents.windowInFront());
}

}  // namespace tarvo
