// The reports a stripboard window prints, as the Reports menu offers them: each item's outlet and
// place among the schedule's items there. Each item says what it starts on the window and when it
// can be chosen.

#pragma once

#include <span>

namespace tarvo {

class StripBoardViewController;

struct StripBoardReportItem {
    const char* outlet;  // the Reports menu item's outlet and command
    const char* title;   // in the stripboards folder's translation context
    int order;           // the place among the Reports menu's schedule items
    void (*run)(StripBoardViewController& window);
    // Whether the window can print it now; null for whenever it shows a board.
    bool (*enabled)(const StripBoardViewController& window);
};

// In the menus' order.
std::span<const StripBoardReportItem> stripBoardReportItems();

}  // namespace tarvo
