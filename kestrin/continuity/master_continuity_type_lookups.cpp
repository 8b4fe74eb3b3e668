/*
 * Answers questions about the master file's pick lists through thin typed wrappers: each function
 * names a record type and leaves the work to a shared template or to anyLiveRows. Nothing is kept
 * here between calls. To add an entry by title, a caller looks the title up first and, when none
 * is found, places the new entry after the list's largest sort order.
 */
#include "kestrin/continuity/master_continuity_type_lookups.h"

#include "kestrin/core/folded_titles.h"
#include "kestrin/core/live_row_count.h"
#include "kestrin/core/sort_orders.h"

namespace kestrin {

// The template argument picks the table, so the lookups differ in nothing but their record type.
// The pointer is empty when no title matches; test it before use.
MasterFrameRateTypePtr masterFrameRateTypeForTitle(MasterData& masterData, const QString& title) {
    return firstLiveRecordWithTitle<MasterFrameRateType>(masterData, title);
}

MasterColorTemperatureTypePtr masterColorTemperatureTypeForTitle(MasterData& masterData,
                                                                 const QString& title) {
    return firstLiveRecordWithTitle<MasterColorTemperatureType>(masterData, title);
}

MasterShutterAngleTypePtr masterShutterAngleTypeForTitle(MasterData& masterData,
                                                         const QString& title) {
    return firstLiveRecordWithTitle<MasterShutterAngleType>(masterData, title);
}

// Titles are compared as texts, not as numbers: "0800" does not find an entry titled "800".
MasterISOTypePtr masterISOTypeForTitle(MasterData& masterData, const QString& title) {
    return firstLiveRecordWithTitle<MasterISOType>(masterData, title);
}

MasterFOrTStopTypePtr masterFOrTStopTypeForTitle(MasterData& masterData, const QString& title) {
    return firstLiveRecordWithTitle<MasterFOrTStopType>(masterData, title);
}

MasterShotLookTypePtr masterShotLookTypeForTitle(MasterData& masterData, const QString& title) {
    return firstLiveRecordWithTitle<MasterShotLookType>(masterData, title);
}

MasterCameraTypePtr masterCameraTypeForTitle(MasterData& masterData, const QString& title) {
    return firstLiveRecordWithTitle<MasterCameraType>(masterData, title);
}

MasterCameraModeTypePtr masterCameraModeTypeForTitle(MasterData& masterData, const QString& title) {
    return firstLiveRecordWithTitle<MasterCameraModeType>(masterData, title);
}

MasterSelectTypePtr masterSelectTypeForTitle(MasterData& masterData, const QString& title) {
    return firstLiveRecordWithTitle<MasterSelectType>(masterData, title);
}

MasterFilmStockTypePtr masterFilmStockTypeForTitle(MasterData& masterData, const QString& title) {
    return firstLiveRecordWithTitle<MasterFilmStockType>(masterData, title);
}

// Gives the largest order in use, not the next free one: with live entries at 1, 2 and 5 it
// answers 5, and a new last entry takes 6. An empty list answers 0, so its first entry takes 1.
qint64 maxMasterFrameRateTypeSortOrder(MasterData& masterData) {
    return largestSortOrderOfAll<MasterFrameRateType>(masterData);
}

qint64 maxMasterColorTemperatureTypeSortOrder(MasterData& masterData) {
    return largestSortOrderOfAll<MasterColorTemperatureType>(masterData);
}

qint64 maxMasterShutterAngleTypeSortOrder(MasterData& masterData) {
    return largestSortOrderOfAll<MasterShutterAngleType>(masterData);
}

qint64 maxMasterISOTypeSortOrder(MasterData& masterData) {
    return largestSortOrderOfAll<MasterISOType>(masterData);
}

qint64 maxMasterFOrTStopTypeSortOrder(MasterData& masterData) {
    return largestSortOrderOfAll<MasterFOrTStopType>(masterData);
}

qint64 maxMasterShotLookTypeSortOrder(MasterData& masterData) {
    return largestSortOrderOfAll<MasterShotLookType>(masterData);
}

qint64 maxMasterCameraTypeSortOrder(MasterData& masterData) {
    return largestSortOrderOfAll<MasterCameraType>(masterData);
}

// Cameras and camera modes are separate tables with their own numbering, so the largest order of
// one says nothing about the other.
qint64 maxMasterCameraModeTypeSortOrder(MasterData& masterData) {
    return largestSortOrderOfAll<MasterCameraModeType>(masterData);
}

qint64 maxMasterSelectTypeSortOrder(MasterData& masterData) {
    return largestSortOrderOfAll<MasterSelectType>(masterData);
}

qint64 maxMasterFilmStockTypeSortOrder(MasterData& masterData) {
    return largestSortOrderOfAll<MasterFilmStockType>(masterData);
}

// False also covers a failed read, so it does not prove that the list is empty. A list whose
// entries have all been soft-deleted answers false as well.
bool anyMasterFrameRates(MasterData& masterData) {
    return anyLiveRows(masterData, MasterFrameRateType::tableDef());
}

bool anyMasterShutterAngleTypes(MasterData& masterData) {
    return anyLiveRows(masterData, MasterShutterAngleType::tableDef());
}

bool anyMasterTakeTypes(MasterData& masterData) {
    return anyLiveRows(masterData, MasterTakeType::tableDef());
}

bool anyMasterShotLookTypes(MasterData& masterData) {
    return anyLiveRows(masterData, MasterShotLookType::tableDef());
}

bool anyMasterCameraTypes(MasterData& masterData) {
    return anyLiveRows(masterData, MasterCameraType::tableDef());
}

bool anyMasterCameraModeTypes(MasterData& masterData) {
    return anyLiveRows(masterData, MasterCameraModeType::tableDef());
}

bool anyMasterSelectTypes(MasterData& masterData) {
    return anyLiveRows(masterData, MasterSelectType::tableDef());
}

// An empty answer does not tell an empty key from one whose entry is gone; a caller that must know
// the difference has to test the key itself.
QString titleForMasterShutterAngleTypeUUID(MasterData& masterData,
                                           const QString& masterShutterAngleTypeUUID) {
    return titleOfRecordForUUID<MasterShutterAngleType>(masterData, masterShutterAngleTypeUUID);
}

// The key is looked up among the take types alone, so a key from another pick list gives no title.
QString titleForMasterTypeTypeUUID(MasterData& masterData, const QString& masterTakeTypeUUID) {
    return titleOfRecordForUUID<MasterTakeType>(masterData, masterTakeTypeUUID);
}

}  // namespace kestrin
