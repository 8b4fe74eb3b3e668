/*
 * Makes the add-element sheet through the document's window registry, hands it the set and the
 * save callback, and only then shows it over the window. Nothing is shown without a set or a
 * matching sheet.
 */
#include "app/common/set_element_sheet.h"

#include "app/shell/application_services.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/document.h"
#include "app/shell/window_registry.h"

#include <QWidget>

namespace tarvo {

bool presentSetElementSheet(Document& document, const kestrin::SceneLocationPtr& sceneLocation,
                            QWidget* window, std::function<void()> saved) {
    if (!sceneLocation) {
        return false;
    }
    QWidget* made = document.services().windows().instantiate(
        QString::fromLatin1(kAddEntityElementStoryboard),
        QString::fromLatin1(kAddEntityElementIdentifier), &document);
    auto* sheet = dynamic_cast<SetElementSheet*>(made);
    if (!sheet) {
        // Whatever widget was made is not the sheet and is never shown, so it is freed here.
        delete made;
        return false;
    }
    sheet->setSceneLocation(sceneLocation, std::move(saved));
    SheetHost::presentAsSheet(made, window);
    return true;
}

}  // namespace tarvo
