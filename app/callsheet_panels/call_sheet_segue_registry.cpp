// The editor openers, kept in a map made on first use so registrations from any file's static
// initialisation find it.

#include "app/callsheet_panels/call_sheet_segue_registry.h"

#include <QHash>

namespace tarvo {

namespace {

QHash<QString, CallSheetSegueOpener>& openers() {
    static QHash<QString, CallSheetSegueOpener> map;
    return map;
}

}  // namespace

bool CallSheetSegueRegistry::registerSegue(const QString& identifier, CallSheetSegueOpener opener) {
    openers().insert(identifier, std::move(opener));
    return true;
}

void CallSheetSegueRegistry::unregisterSegue(const QString& identifier) {
    openers().remove(identifier);
}

bool CallSheetSegueRegistry::contains(const QString& identifier) {
    return openers().contains(identifier);
}

bool CallSheetSegueRegistry::perform(const QString& identifier, CallSheetPaneHost& window,
                                     CallSheetPane* pane, const QVariant& sender) {
    const auto found = openers().constFind(identifier);
    return found != openers().constEnd() && found.value() && found.value()(window, pane, sender);
}

}  // namespace tarvo
