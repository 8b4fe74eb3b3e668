// The editors a call-sheet pane opens through the window (the actor editors, the departmental
// item editor, ...), by segue identifier. Each editor's own source file adds its opener with
// TARVO_CALL_SHEET_SEGUE; an identifier nobody registered is answered "Not Available Yet" by
// the shell.

#pragma once

#include <QString>
#include <QVariant>
#include <functional>

namespace tarvo {

class CallSheetPane;
class CallSheetPaneHost;

// Prepares and shows the editor for `pane` (its delegate) with `sender`, the record the pane
// handed over; answers whether the editor was shown.
using CallSheetSegueOpener =
    std::function<bool(CallSheetPaneHost& window, CallSheetPane* pane, const QVariant& sender)>;

class CallSheetSegueRegistry {
public:
    static bool registerSegue(const QString& identifier, CallSheetSegueOpener opener);
    static void unregisterSegue(const QString& identifier);
    static bool contains(const QString& identifier);
    // Runs the opener of `identifier`; false when none is registered.
    static bool perform(const QString& identifier, CallSheetPaneHost& window, CallSheetPane* pane,
                        const QVariant& sender);
};

}  // namespace tarvo

#define TARVO_CALL_SHEET_SEGUE_JOIN2(a, b) a##b
#define TARVO_CALL_SHEET_SEGUE_JOIN(a, b) TARVO_CALL_SHEET_SEGUE_JOIN2(a, b)

// Registers an editor opener; use at namespace scope of the editor's own source file.
#define TARVO_CALL_SHEET_SEGUE(identifier, opener)                                               \
    namespace {                                                                                  \
    [[maybe_unused]] const bool TARVO_CALL_SHEET_SEGUE_JOIN(kCallSheetSegueAdded, __COUNTER__) = \
        ::tarvo::CallSheetSegueRegistry::registerSegue(QStringLiteral(identifier), opener);      \
    }
