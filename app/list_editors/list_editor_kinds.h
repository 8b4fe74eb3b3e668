// The simple pick lists of the list editors, each a title and an order per entry, and the
// notifications the production lists post after a change.

#pragma once

#include "app/list_editors/list_editor_kind.h"

namespace tarvo {

// Posted (object none) after a production edit of the list.
inline constexpr char TROnSiteItemsChangedNotification[] = "tarvoOnSiteItemsChangedNotification";
inline constexpr char TRReportPickupsChangedNotification[] =
    "tarvoReportPickupsChangedNotification";
inline constexpr char TRTransportationTypesChangedNotification[] =
    "TRTransportationTypesChangedNotification";

ListEditorKind intExtsKind();
ListEditorKind dayNightsKind();
ListEditorKind shotLooksKind();
ListEditorKind reportPickupsKind();
ListEditorKind onSiteItemsKind();
ListEditorKind transportationTypesKind();
// The production's scene locations (sets), in title order, for every user; no master list.
ListEditorKind sceneLocationsKind();

}  // namespace tarvo
