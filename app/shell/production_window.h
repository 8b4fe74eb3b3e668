// The interface of a production's main window: the document hands it the open production (or
// null) and asks it to drop its data-sharing indicators.

#pragma once

class QString;

namespace kestrin {
class Production;
}

namespace tarvo {

class ProductionWindow {
public:
    virtual ~ProductionWindow() = default;
    // Shows the production; null drops it.
    virtual void setProduction(kestrin::Production* production) = 0;
    // The production is no longer shared: its sharing marks go.
    virtual void clearDataSharingIndicators() = 0;
    // Lets the next close through without the "Close Project" question.
    virtual void setWindowShouldClose(bool value) = 0;
    // Brings the production's scene with the key into view and selects it (a window without
    // scenes does nothing).
    virtual void showScene(const QString& sceneUUID) = 0;
};

}  // namespace tarvo
