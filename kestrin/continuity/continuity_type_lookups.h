// What the continuity records ask of the continuity pick lists: the order of camera types, the
// first zone of the shot look types, the take type of an ordinary take, and each list's entry of
// a title and highest sort order, by which an entry named by title is found or added after the
// last. An entry of a list is found by key with getRecordForUUID (CameraType, SelectType,
// ShotLookType and the others): the live entry, none for an empty key or a key of no live row.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/camera_mode_type.h"
#include "kestrin/records/camera_type.h"
#include "kestrin/records/color_temperature_type.h"
#include "kestrin/records/f_or_t_stop_type.h"
#include "kestrin/records/film_stock_type.h"
#include "kestrin/records/frame_rate_type.h"
#include "kestrin/records/iso_type.h"
#include "kestrin/records/select_type.h"
#include "kestrin/records/shot_look_type.h"
#include "kestrin/records/shutter_angle_type.h"
#include "kestrin/records/take_type.h"

#include <QString>

namespace kestrin {

// 1 when the receiver's sort order is greater than or equal to the other's, else -1; never 0.
int sortCameraTypeBySortOrder(const CameraType& receiver, const CameraType& other);

// The smallest zone of the live shot look types, but never more than 5 (5 without any).
qint64 firstZoneForShootLooks(Production& production);

// The production setting OSKELARRegularTakeTypeUUID; "" when it is missing. Neither checks that
// the take type exists.
QString defaultTakeTypeUUID(Production& production);
// The production setting OSKELARPickupTakeTypeUUID; "" when it is missing.
QString defaultPickUpTakeTypeUUID(Production& production);

// The zone of the live shot look type of the key; 0 for a key of none.
qint64 zoneForShotLookTypeUUID(Production& production, const QString& shotLookTypeUUID);

// The title of the live entry of the key; "" for an empty key or one of no live row. ISO values,
// colour temperatures and film stocks have none.
QString titleForSelectTypeUUID(Production& production, const QString& selectTypeUUID);
QString titleForCameraTypeUUID(Production& production, const QString& cameraTypeUUID);
QString titleForFOrTStopTypeUUID(Production& production, const QString& fOrTStopTypeUUID);
QString titleForTakeTypeUUID(Production& production, const QString& takeTypeUUID);
QString titleForShotLookTypeUUID(Production& production, const QString& shotLookTypeUUID);
QString titleForFrameRateTypeUUID(Production& production, const QString& frameRateTypeUUID);
QString titleForShutterAngleTypeUUID(Production& production, const QString& shutterAngleTypeUUID);
QString titleForCameraModeTypeUUID(Production& production, const QString& cameraModeTypeUUID);

// The first live entry, in the table's order, whose stored title equals the title ignoring case
// (letter by letter in any script, whole texts, no trimming: "ok" finds "OK", " OK" finds
// nothing); none when no entry has it. The cached record is handed out when there is one (passed
// over when it reads deleted in memory). The caller gets no counted use.
SelectTypePtr selectTypeForTitle(Production& production, const QString& title);
ISOTypePtr isoTypeForTitle(Production& production, const QString& title);
CameraTypePtr cameraTypeForTitle(Production& production, const QString& title);
FOrTStopTypePtr fOrTStopTypeForTitle(Production& production, const QString& title);
TakeTypePtr takeTypeForTitle(Production& production, const QString& title);
ShotLookTypePtr shotLookTypeForTitle(Production& production, const QString& title);
FrameRateTypePtr frameRateTypeForTitle(Production& production, const QString& title);
ShutterAngleTypePtr shutterAngleTypeForTitle(Production& production, const QString& title);
ColorTemperatureTypePtr colorTemperatureTypeForTitle(Production& production, const QString& title);
CameraModeTypePtr cameraModeTypeForTitle(Production& production, const QString& title);
FilmStockTypePtr filmStockTypeForTitle(Production& production, const QString& title);

// The highest SortOrder of the live entries, from 0 (so a new entry takes this plus 1); no use
// stays counted. Take types have none.
qint64 maxSelectTypeSortOrder(Production& production);
qint64 maxISOTypeSortOrder(Production& production);
qint64 maxCameraTypeSortOrder(Production& production);
qint64 maxFOrTStopTypeSortOrder(Production& production);
qint64 maxShotLookTypeSortOrder(Production& production);
qint64 maxFrameRateTypeSortOrder(Production& production);
qint64 maxShutterAngleTypeSortOrder(Production& production);
qint64 maxColorTemperatureTypeSortOrder(Production& production);
qint64 maxCameraModeTypeSortOrder(Production& production);
qint64 maxFilmStockTypeSortOrder(Production& production);

}  // namespace kestrin
