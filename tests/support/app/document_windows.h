// The windows a document has open of one class, as the route tests count them.

#pragma once

#include "app/shell/document.h"

#include <QWidget>
#include <vector>

namespace tarvo::test {

// The document's open windows of class W, in the order the document lists them.
template <class W>
std::vector<W*> openWindowsOf(Document& document) {
    std::vector<W*> found;
    for (QWidget* window : document.windowControllers()) {
        if (auto* typed = qobject_cast<W*>(window)) {
            found.push_back(typed);
        }
    }
    return found;
}

template <class W>
int openWindowCount(Document& document) {
    return static_cast<int>(openWindowsOf<W>(document).size());
}

}  // namespace tarvo::test
