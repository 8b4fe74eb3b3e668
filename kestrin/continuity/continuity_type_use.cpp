/*
 * Decides whether a pick-list entry is still named by other rows, by binding its key to a fixed
 * count query and turning the count into yes or no. The functions are alike, so the queries carry
 * the differences between the lists: the table, the column and whether deleted rows count. Camera
 * settings answer for six lists, cameras for two, and camera rolls and clips for one each. An
 * answer holds only for the moment of the query, so ask right before acting on it.
 */
#include "kestrin/continuity/continuity_type_use.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

// The count comes back as one row even when nothing matches, with 0 in it, so "unused" is a real
// answer and differs from a failed query.
const FinderText kSettingsOfISOType(
    "SELECT COUNT(CameraSettingUUID) FROM tblCameraSetting WHERE ISOTypeUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kSettingsOfFOrTStopType(
    "SELECT COUNT(CameraSettingUUID) FROM tblCameraSetting WHERE FOrTStopTypeUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kSettingsOfShotLookType(
    "SELECT COUNT(CameraSettingUUID) FROM tblCameraSetting WHERE ShotLookTypeUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kSettingsOfFrameRateType(
    "SELECT COUNT(CameraSettingUUID) FROM tblCameraSetting WHERE FrameRateTypeUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kSettingsOfShutterAngleType(
    "SELECT COUNT(CameraSettingUUID) FROM tblCameraSetting WHERE ShutterAngleTypeUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kSettingsOfColorTemperatureType(
    "SELECT COUNT(CameraSettingUUID) FROM tblCameraSetting WHERE ColorTemperatureTypeUUID = ? "
    "AND DeletedFlag = 0");
// There is no DeletedFlag test here, unlike in the other queries. With one deleted camera of the
// type and no live one, the count is 1 and the type stays in use.
const FinderText kCamerasOfCameraType(
    "SELECT COUNT(CameraUUID) FROM tblCamera WHERE CameraTypeUUID = ?");
// Asks the same table as the query above but counts live rows only, so a deleted camera holds on
// to its type and not to its mode.
const FinderText kCamerasOfCameraModeType(
    "SELECT COUNT(CameraUUID) FROM tblCamera WHERE CameraModeTypeUUID = ? AND DeletedFlag = 0");
const FinderText kRollsOfFilmStockType(
    "SELECT COUNT(CameraRollUUID) FROM tblCameraRoll WHERE FilmStockTypeUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kClipsOfSelectType(
    "SELECT COUNT(ClipUUID) FROM tblClip WHERE SelectTypeUUID = ? AND DeletedFlag = 0");

}  // namespace

// The braces must hold one value for each ? in the query, in order; here that is the key alone,
// passed on as given, even when empty.
bool isoTypeInUseforUUID(Production& production, const QString& isoTypeUUID) {
    return countIsPositiveOrInUse(production, kSettingsOfISOType, {isoTypeUUID});
}

bool fOrTStopTypeInUseforUUID(Production& production, const QString& fOrTStopTypeUUID) {
    return countIsPositiveOrInUse(production, kSettingsOfFOrTStopType, {fOrTStopTypeUUID});
}

bool shotLookTypeInUseforUUID(Production& production, const QString& shotLookTypeUUID) {
    return countIsPositiveOrInUse(production, kSettingsOfShotLookType, {shotLookTypeUUID});
}

bool frameRateTypeInUseforUUID(Production& production, const QString& frameRateTypeUUID) {
    return countIsPositiveOrInUse(production, kSettingsOfFrameRateType, {frameRateTypeUUID});
}

bool shutterAngleTypeInUseforUUID(Production& production, const QString& shutterAngleTypeUUID) {
    return countIsPositiveOrInUse(production, kSettingsOfShutterAngleType, {shutterAngleTypeUUID});
}

bool colorTemperatureTypeInUseforUUID(Production& production,
                                      const QString& colorTemperatureTypeUUID) {
    return countIsPositiveOrInUse(production, kSettingsOfColorTemperatureType,
                                  {colorTemperatureTypeUUID});
}

bool cameraTypeInUseForUUID(Production& production, const QString& cameraTypeUUID) {
    return countIsPositiveOrInUse(production, kCamerasOfCameraType, {cameraTypeUUID});
}

bool cameraModeTypeInUseforUUID(Production& production, const QString& cameraModeTypeUUID) {
    return countIsPositiveOrInUse(production, kCamerasOfCameraModeType, {cameraModeTypeUUID});
}

bool filmStockTypeInUseforUUID(Production& production, const QString& filmStockTypeUUID) {
    return countIsPositiveOrInUse(production, kRollsOfFilmStockType, {filmStockTypeUUID});
}

// Only clips are asked. If another table comes to hold select type keys, it needs a count of its
// own here, or an entry it names would read as unused.
bool selectTypeInUseforUUID(Production& production, const QString& selectTypeUUID) {
    return countIsPositiveOrInUse(production, kClipsOfSelectType, {selectTypeUUID});
}

}  // namespace kestrin
