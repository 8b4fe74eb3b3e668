// The links of shots and scenes: the live links of a scene, their order (by the start of their
// shots, then by ShotOrder), and moving a scene's links to another scene.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/shot_scene.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace kestrin {

// The scene's live links, unordered.
void retainShotScenesForSceneUUID(Production& production, RecordList<ShotScene>& list,
                                  const QString& sceneUUID);

// A link as the order by shot start reads it: its shot's earliest clip start, and its ShotOrder.
struct ShotSceneStart {
    std::optional<QDateTime> shotStart;
    qint64 shotOrder = 0;
};
// Shots without a start first (-1 when only the receiver's lacks one, 1 when only the other's);
// different starts the earlier first; else 1 when the receiver's ShotOrder is greater or equal,
// -1 when smaller (never 0).
int compareShotSceneStarts(const ShotSceneStart& receiver, const ShotSceneStart& other);
int sortByShotOrder(Production& production, const ShotScene& receiver, const ShotScene& other);
// Sorts the links by that comparison, reading each shot's start once.
void sortShotScenesByShotOrder(Production& production, RecordList<ShotScene>& links);

// Moves the old scene's live links to the new scene, saving each in the unit (one "U" row for
// SceneUUID in a published production); the same key for both writes nothing. False when a
// write failed.
bool updateShotScenesForOldSceneUUID(Production& production, UnitOfWork& work,
                                     const QString& oldSceneUUID, const QString& newSceneUUID);

}  // namespace kestrin
