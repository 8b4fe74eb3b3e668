/*
 * Gathers the scene's complete clip rows, sorts them and reads the key from the front row.
 */
#include "kestrin/scenes/scene_shooting_start.h"

#include "kestrin/continuity/clip_list_queries.h"

namespace kestrin {

QString stripBoardDayShootingStartedUUID(Production& production, const QString& sceneUUID) {
    CompleteClips rows;
    retainCompleteClipsForSceneUUIDs(production, rows, {sceneUUID}, QString(), QString(), true);
    sortClipsForFaceSheet(production, rows);
    const QString day = !rows.empty() && rows.front()->shootDay
                            ? rows.front()->shootDay->stripBoardDayUUID()
                            : QStringLiteral("");
    // The key is copied out above because the rows, and the day they hold, are given back here.
    releaseCompleteClips(production, rows, false);
    return day;
}

}  // namespace kestrin
