// Deleting scenes and episodes: a scene with its character links, paragraphs and strip links and
// every strip left without a scene; the strip side of a scene alone; an episode with its script
// revisions, every scene version of them and its characters. All are soft deletes of one user
// action, each run as one transaction: a failure rolls the whole delete back and is answered NO.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Soft-deletes the scene's character links, paragraphs and strip links and then the scene under
// the delete group (a new one when the group is empty); each strip left without strip scenes is
// deleted by the strip delete under its own group, and with deleteStripBoardIfEmpty so is every
// stripboard left without strips.
bool deleteSceneUUIDInDeleteGroupUUIDDeleteStripBoardIfEmpty(Production& production,
                                                             const QString& sceneUUID,
                                                             const QString& deleteGroupUUID,
                                                             bool deleteStripBoardIfEmpty);
// Soft-deletes the scene's strip links and every strip whose only link was the scene's; the scene,
// its character links and its paragraphs stay.
bool deleteStripsForSceneUUID(Production& production, const QString& sceneUUID);
// Soft-deletes the live episode with its live script revisions and every scene version of them
// under one new delete group (strips and stripboards left empty under the strip delete's own), and
// each of its characters with its own group. A key of no live episode still takes the live
// revisions, scenes and characters that carry it; the empty key deletes nothing and answers NO.
bool deleteEpisode(Production& production, const QString& episodeUUID);

}  // namespace kestrin
