// The registered makers of the strip editor's breakdown and shots panes.

#include "app/strip_editor/strip_editor_host.h"

#include <utility>

namespace tarvo {

namespace {

// Built on the first call, so a registration made during static initialization finds it ready
// whatever the order of the files. The reference lets registering replace it in place.
StripBreakdownPaneFactory& breakdownFactory() {
    static StripBreakdownPaneFactory factory;
    return factory;
}

StripShotsPaneFactory& shotsFactory() {
    static StripShotsPaneFactory factory;
    return factory;
}

}  // namespace

void registerStripBreakdownPaneFactory(StripBreakdownPaneFactory factory) {
    breakdownFactory() = std::move(factory);
}

void registerStripShotsPaneFactory(StripShotsPaneFactory factory) {
    shotsFactory() = std::move(factory);
}

StripBreakdownPane* makeStripBreakdownPane(StripEditorHost& host) {
    // An empty std::function tests false; calling it would throw std::bad_function_call, so null
    // is returned instead.
    return breakdownFactory() ? breakdownFactory()(host) : nullptr;
}

StripShotsPane* makeStripShotsPane(StripEditorHost& host) {
    return shotsFactory() ? shotsFactory()(host) : nullptr;
}

}  // namespace tarvo
