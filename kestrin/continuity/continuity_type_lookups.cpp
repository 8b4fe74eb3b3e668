/*
 * Answers small questions about the production's pick lists, mostly by fixing a record type and
 * handing the work to a shared template, so the rule for a match or a maximum lives in one place
 * for the lists. A key leads to a title or a zone, a title leads to a record, and a whole list
 * leads to its highest sort order or its smallest zone. The two default take types come from
 * production settings instead of a list. Nothing is kept here between calls.
 */
#include "kestrin/continuity/continuity_type_lookups.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/folded_titles.h"
#include "kestrin/core/sort_orders.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <algorithm>

namespace kestrin {

namespace {

// Serves both as the answer for an empty list and as the ceiling for a list with entries, so a
// change here moves both cases.
constexpr qint64 kLastFirstZone = 5;

// An aggregate without GROUP BY gives one row even when no look is live, so an empty list shows up
// as a NULL value and not as a missing row.
const FinderText kSmallestShotLookZone(
    "SELECT MIN(Zone) FROM tblShotLookType WHERE DeletedFlag = 0");

}  // namespace

// A tie gives 1 whichever entry is the receiver: 3 against 3 is 1 both ways, while 2 against 3 is
// -1. A sort that needs a strict order can't use this answer.
int sortCameraTypeBySortOrder(const CameraType& receiver, const CameraType& other) {
    return receiver.sortOrder() >= other.sortOrder() ? 1 : -1;
}

qint64 firstZoneForShootLooks(Production& production) {
    // MIN of no rows is NULL, read as 0: only a count of rows tells "none" from a zone of 0.
    const auto rows = rowsForQuery(production, kSmallestShotLookZone);
    // The tests must stay in this order, because front() may not be called on an empty list. A
    // stored zone of 0 is not empty text, so it passes on and is returned as 0.
    if (!rows || rows->empty() || rows->front().front().isEmpty()) {
        return kLastFirstZone;
    }
    // A smallest zone of 2 gives 2, and a smallest zone of 8 gives 5.
    return std::min(rows->front().front().toLongLong(), kLastFirstZone);
}

QString defaultTakeTypeUUID(Production& production) {
    return settingValueForKey(production, QString::fromLatin1(OSKELARRegularTakeTypeUUID));
}

QString defaultPickUpTakeTypeUUID(Production& production) {
    return settingValueForKey(production, QString::fromLatin1(OSKELARPickupTakeTypeUUID));
}

qint64 zoneForShotLookTypeUUID(Production& production, const QString& shotLookTypeUUID) {
    const ShotLookTypePtr look = getRecordForUUID<ShotLookType>(production, shotLookTypeUUID);
    // The && binds tighter than the ?:, so a null look is never read and gives 0. A result of 0
    // can therefore mean no look, a deleted look or a look stored with zone 0.
    return look && look->deletedFlag() == 0 ? look->zone() : 0;
}

// This and the seven title functions after it differ in the record type alone. Keys are plain
// QStrings, so the compiler can't notice a key of one list passed to the function of another.
QString titleForSelectTypeUUID(Production& production, const QString& selectTypeUUID) {
    return titleOfRecordForUUID<SelectType>(production, selectTypeUUID);
}

QString titleForCameraTypeUUID(Production& production, const QString& cameraTypeUUID) {
    return titleOfRecordForUUID<CameraType>(production, cameraTypeUUID);
}

QString titleForFOrTStopTypeUUID(Production& production, const QString& fOrTStopTypeUUID) {
    return titleOfRecordForUUID<FOrTStopType>(production, fOrTStopTypeUUID);
}

QString titleForTakeTypeUUID(Production& production, const QString& takeTypeUUID) {
    return titleOfRecordForUUID<TakeType>(production, takeTypeUUID);
}

QString titleForShotLookTypeUUID(Production& production, const QString& shotLookTypeUUID) {
    return titleOfRecordForUUID<ShotLookType>(production, shotLookTypeUUID);
}

QString titleForFrameRateTypeUUID(Production& production, const QString& frameRateTypeUUID) {
    return titleOfRecordForUUID<FrameRateType>(production, frameRateTypeUUID);
}

QString titleForShutterAngleTypeUUID(Production& production, const QString& shutterAngleTypeUUID) {
    return titleOfRecordForUUID<ShutterAngleType>(production, shutterAngleTypeUUID);
}

QString titleForCameraModeTypeUUID(Production& production, const QString& cameraModeTypeUUID) {
    return titleOfRecordForUUID<CameraModeType>(production, cameraModeTypeUUID);
}

SelectTypePtr selectTypeForTitle(Production& production, const QString& title) {
    return firstLiveRecordWithTitle<SelectType>(production, title);
}

ISOTypePtr isoTypeForTitle(Production& production, const QString& title) {
    return firstLiveRecordWithTitle<ISOType>(production, title);
}

CameraTypePtr cameraTypeForTitle(Production& production, const QString& title) {
    return firstLiveRecordWithTitle<CameraType>(production, title);
}

FOrTStopTypePtr fOrTStopTypeForTitle(Production& production, const QString& title) {
    return firstLiveRecordWithTitle<FOrTStopType>(production, title);
}

// Goes by the wording, so a take type that has been renamed is no longer found under its old
// title. The key from defaultTakeTypeUUID doesn't depend on the title.
TakeTypePtr takeTypeForTitle(Production& production, const QString& title) {
    return firstLiveRecordWithTitle<TakeType>(production, title);
}

ShotLookTypePtr shotLookTypeForTitle(Production& production, const QString& title) {
    return firstLiveRecordWithTitle<ShotLookType>(production, title);
}

FrameRateTypePtr frameRateTypeForTitle(Production& production, const QString& title) {
    return firstLiveRecordWithTitle<FrameRateType>(production, title);
}

ShutterAngleTypePtr shutterAngleTypeForTitle(Production& production, const QString& title) {
    return firstLiveRecordWithTitle<ShutterAngleType>(production, title);
}

ColorTemperatureTypePtr colorTemperatureTypeForTitle(Production& production, const QString& title) {
    return firstLiveRecordWithTitle<ColorTemperatureType>(production, title);
}

CameraModeTypePtr cameraModeTypeForTitle(Production& production, const QString& title) {
    return firstLiveRecordWithTitle<CameraModeType>(production, title);
}

FilmStockTypePtr filmStockTypeForTitle(Production& production, const QString& title) {
    return firstLiveRecordWithTitle<FilmStockType>(production, title);
}

// The number is read, not reserved: with a highest order of 7, two callers that both ask before
// either adds an entry would both use 8. Ask again for each entry added.
qint64 maxSelectTypeSortOrder(Production& production) {
    return largestSortOrderOfAll<SelectType>(production);
}

qint64 maxISOTypeSortOrder(Production& production) {
    return largestSortOrderOfAll<ISOType>(production);
}

qint64 maxCameraTypeSortOrder(Production& production) {
    return largestSortOrderOfAll<CameraType>(production);
}

qint64 maxFOrTStopTypeSortOrder(Production& production) {
    return largestSortOrderOfAll<FOrTStopType>(production);
}

// Sort order and zone are separate values of a look; firstZoneForShootLooks reads the zone, and
// from the low end.
qint64 maxShotLookTypeSortOrder(Production& production) {
    return largestSortOrderOfAll<ShotLookType>(production);
}

qint64 maxFrameRateTypeSortOrder(Production& production) {
    return largestSortOrderOfAll<FrameRateType>(production);
}

qint64 maxShutterAngleTypeSortOrder(Production& production) {
    return largestSortOrderOfAll<ShutterAngleType>(production);
}

qint64 maxColorTemperatureTypeSortOrder(Production& production) {
    return largestSortOrderOfAll<ColorTemperatureType>(production);
}

qint64 maxCameraModeTypeSortOrder(Production& production) {
    return largestSortOrderOfAll<CameraModeType>(production);
}

qint64 maxFilmStockTypeSortOrder(Production& production) {
    return largestSortOrderOfAll<FilmStockType>(production);
}

}  // namespace kestrin
