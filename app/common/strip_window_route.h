// The strip window's route: how any view opens the strip window on a strip, with the list of strips
// it steps through, and what the window reads back from the route.

#pragma once

#include "app/shell/window_route.h"

#include <QStringList>
#include <QVariantMap>

namespace tarvo {

inline constexpr WindowIdentifier kStripWindow{"Strip", "stripWindowController",
                                               "StripWindowController"};
inline constexpr WindowIdentifier kSceneStripWindow{"Strip", "sceneStripWindowController",
                                                    "StripWindowController"};

// What the strip window is opened on.
struct StripWindowOpening {
    QString stripUUID;
    QStringList stripUUIDs;        // the strips Previous and Next step through
    QString title;                 // the list's title, shown after the strip's
    QString sourceStripBoardUUID;  // the board the strips come from; empty outside a board
    QString stripExtraUUID;        // the extra the strip is opened for; empty for none
};

// A strip opened from a list of strips (scenes, breakdown, boneyard): an open window is reused
// only for the same list, so the strip opened from another list gets a window of its own.
WindowRoute stripWindowRoute(const QString& stripUUID, const QStringList& stripUUIDs,
                             const QString& title);
// A strip opened from a board's days (stripboard, calendar, call sheet): an open window is reused
// only for the same list, and the window knows the board its insert buttons insert on.
WindowRoute boardStripWindowRoute(const QString& stripUUID, bool sceneStrip,
                                  const QStringList& stripUUIDs, const QString& title,
                                  const QString& sourceStripBoardUUID);
// A strip opened for one of its extras: any open window of the strip is reused.
WindowRoute stripExtraWindowRoute(const QString& stripUUID, bool sceneStrip,
                                  const QString& stripExtraUUID);
// What a route made by these functions opens the window on.
StripWindowOpening stripWindowOpening(const QVariantMap& arguments);

}  // namespace tarvo
