// The simple pick lists of the list editors, each a title and an order per entry; the production
// lists announce their changes through kestrin::TypeListChanges.

#pragma once

#include "app/list_editors/list_editor_kind.h"

namespace tarvo {

ListEditorKind intExtsKind();
ListEditorKind dayNightsKind();
ListEditorKind shotLooksKind();
ListEditorKind reportPickupsKind();
ListEditorKind onSiteItemsKind();
ListEditorKind transportationTypesKind();
// The production's scene locations (sets), in title order, for every user; no master list.
ListEditorKind sceneLocationsKind();

}  // namespace tarvo
