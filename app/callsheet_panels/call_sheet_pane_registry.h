// The factories of the call-sheet panes by their identifiers. Each pane's own source file adds
// its factory with TARVO_CALL_SHEET_PANE, so a new pane needs no change to the window; a tab whose
// pane nobody registered shows a placeholder through the same contract.

#pragma once

#include <QString>
#include <functional>

namespace tarvo {

class CallSheetPane;

// Makes a new pane; the caller owns it.
using CallSheetPaneFactory = std::function<CallSheetPane*()>;

// Adding happens while the program loads (static initialisation); instantiating on the main
// thread.
class CallSheetPaneRegistry {
public:
    // Registers (or replaces) the factory of `identifier`; answers true so it can initialise a
    // constant.
    static bool registerPane(const QString& identifier, CallSheetPaneFactory factory);
    static void unregisterPane(const QString& identifier);
    static bool contains(const QString& identifier);
    // The factory registered for `identifier`; an empty function for none.
    static CallSheetPaneFactory factory(const QString& identifier);
    // A new pane of `identifier`, or a placeholder pane headed `placeholderTitle` when none is
    // registered (or the factory made none).
    static CallSheetPane* instantiate(const QString& identifier, const QString& placeholderTitle);
};

}  // namespace tarvo

#define TARVO_CALL_SHEET_PANE_JOIN2(a, b) a##b
#define TARVO_CALL_SHEET_PANE_JOIN(a, b) TARVO_CALL_SHEET_PANE_JOIN2(a, b)

// Registers a pane factory; use at namespace scope of the pane's own source file, e.g.
//   TARVO_CALL_SHEET_PANE("callSheetOnSiteViewController",
//                         [] { return new CallSheetOnSiteViewController; })
#define TARVO_CALL_SHEET_PANE(identifier, factory)                                             \
    namespace {                                                                                \
    [[maybe_unused]] const bool TARVO_CALL_SHEET_PANE_JOIN(kCallSheetPaneAdded, __COUNTER__) = \
        ::tarvo::CallSheetPaneRegistry::registerPane(QStringLiteral(identifier), factory);     \
    }
