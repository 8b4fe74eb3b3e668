// The pane factories, kept in a map made on first use so registrations from any file's static
// initialisation find it.

#include "app/callsheet_panels/call_sheet_pane_registry.h"

#include "app/callsheet_panels/call_sheet_placeholder_pane.h"

#include <QHash>

namespace tarvo {

namespace {

// The methods below reach the map through this call; a namespace-scope map could still be
// unconstructed when another source file's registration runs.
QHash<QString, CallSheetPaneFactory>& factories() {
    static QHash<QString, CallSheetPaneFactory> map;
    return map;
}

}  // namespace

bool CallSheetPaneRegistry::registerPane(const QString& identifier, CallSheetPaneFactory factory) {
    // insert() overwrites an entry with the same key, so the last registration to run wins.
    factories().insert(identifier, std::move(factory));
    return true;
}

void CallSheetPaneRegistry::unregisterPane(const QString& identifier) {
    factories().remove(identifier);
}

bool CallSheetPaneRegistry::contains(const QString& identifier) {
    return factories().contains(identifier);
}

CallSheetPaneFactory CallSheetPaneRegistry::factory(const QString& identifier) {
    return factories().value(identifier);
}

CallSheetPane* CallSheetPaneRegistry::instantiate(const QString& identifier,
                                                  const QString& placeholderTitle) {
    const auto found = factories().constFind(identifier);
    // An entry can hold an empty std::function, and calling one throws std::bad_function_call.
    if (found != factories().constEnd() && found.value()) {
        // A factory that answers null falls through to the placeholder, so callers get a pane
        // either way.
        if (CallSheetPane* pane = found.value()()) {
            return pane;
        }
    }
    return new CallSheetPlaceholderPane(placeholderTitle);
}

}  // namespace tarvo
