// The add-element sheet as a set's window reaches it. The sheet belongs to the strip editor, which
// builds above the locations; it registers the sheet in the window registry under these names, and
// a set's window makes it through the registry and hands it the set and what follows a save.

#pragma once

#include "kestrin/records/scene_location.h"

#include <functional>

class QWidget;

namespace tarvo {

class Document;

inline constexpr char kAddEntityElementStoryboard[] = "Character";
inline constexpr char kAddEntityElementIdentifier[] = "addEntityElement";

// Implemented by the registered sheet.
class SetElementSheet {
public:
    virtual ~SetElementSheet() = default;
    // The set the sheet books its elements on; `saved` runs after a save stored them, before the
    // sheet closes.
    virtual void setSceneLocation(const kestrin::SceneLocationPtr& sceneLocation,
                                  std::function<void()> saved) = 0;
};

// Shows the registered sheet for the set as a sheet over `window`; false when the document has no
// such sheet (nothing is shown then).
bool presentSetElementSheet(Document& document, const kestrin::SceneLocationPtr& sceneLocation,
                            QWidget* window, std::function<void()> saved);

}  // namespace tarvo
