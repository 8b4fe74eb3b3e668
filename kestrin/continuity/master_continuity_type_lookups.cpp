#include "kestrin/continuity/master_continuity_type_lookups.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/folded_titles.h"
#include "kestrin/core/sort_orders.h"

namespace kestrin {

namespace {

const FinderText kLiveMasterFrameRateTypeCount(
    "SELECT COUNT(MasterFrameRateTypeUUID) FROM tblMasterFrameRateType WHERE DeletedFlag = 0",
    DatabaseKind::Master);
const FinderText kLiveMasterShutterAngleTypeCount(
    "SELECT COUNT(MasterShutterAngleTypeUUID) FROM tblMasterShutterAngleType WHERE DeletedFlag = 0",
    DatabaseKind::Master);
const FinderText kLiveMasterTakeTypeCount(
    "SELECT COUNT(MasterTakeTypeUUID) FROM tblMasterTakeType WHERE DeletedFlag = 0",
    DatabaseKind::Master);
const FinderText kLiveMasterShotLookTypeCount(
    "SELECT COUNT(MasterShotLookTypeUUID) FROM tblMasterShotLookType WHERE DeletedFlag = 0",
    DatabaseKind::Master);
const FinderText kLiveMasterCameraTypeCount(
    "SELECT COUNT(MasterCameraTypeUUID) FROM tblMasterCameraType WHERE DeletedFlag = 0",
    DatabaseKind::Master);
const FinderText kLiveMasterCameraModeTypeCount(
    "SELECT COUNT(MasterCameraModeTypeUUID) FROM tblMasterCameraModeType WHERE DeletedFlag = 0",
    DatabaseKind::Master);
const FinderText kLiveMasterSelectTypeCount(
    "SELECT COUNT(MasterSelectTypeUUID) FROM tblMasterSelectType WHERE DeletedFlag = 0",
    DatabaseKind::Master);

}  // namespace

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

qint64 maxMasterCameraModeTypeSortOrder(MasterData& masterData) {
    return largestSortOrderOfAll<MasterCameraModeType>(masterData);
}

qint64 maxMasterSelectTypeSortOrder(MasterData& masterData) {
    return largestSortOrderOfAll<MasterSelectType>(masterData);
}

qint64 maxMasterFilmStockTypeSortOrder(MasterData& masterData) {
    return largestSortOrderOfAll<MasterFilmStockType>(masterData);
}

bool anyMasterFrameRates(MasterData& masterData) {
    return countOfRecordsIsPositive(masterData, MasterFrameRateType::tableDef(),
                                    kLiveMasterFrameRateTypeCount, {});
}

bool anyMasterShutterAngleTypes(MasterData& masterData) {
    return countOfRecordsIsPositive(masterData, MasterShutterAngleType::tableDef(),
                                    kLiveMasterShutterAngleTypeCount, {});
}

bool anyMasterTakeTypes(MasterData& masterData) {
    return countOfRecordsIsPositive(masterData, MasterTakeType::tableDef(),
                                    kLiveMasterTakeTypeCount, {});
}

bool anyMasterShotLookTypes(MasterData& masterData) {
    return countOfRecordsIsPositive(masterData, MasterShotLookType::tableDef(),
                                    kLiveMasterShotLookTypeCount, {});
}

bool anyMasterCameraTypes(MasterData& masterData) {
    return countOfRecordsIsPositive(masterData, MasterCameraType::tableDef(),
                                    kLiveMasterCameraTypeCount, {});
}

bool anyMasterCameraModeTypes(MasterData& masterData) {
    return countOfRecordsIsPositive(masterData, MasterCameraModeType::tableDef(),
                                    kLiveMasterCameraModeTypeCount, {});
}

bool anyMasterSelectTypes(MasterData& masterData) {
    return countOfRecordsIsPositive(masterData, MasterSelectType::tableDef(),
                                    kLiveMasterSelectTypeCount, {});
}

QString titleForMasterShutterAngleTypeUUID(MasterData& masterData,
                                           const QString& masterShutterAngleTypeUUID) {
    return titleOfRecordForUUID<MasterShutterAngleType>(masterData, masterShutterAngleTypeUUID);
}

QString titleForMasterTypeTypeUUID(MasterData& masterData, const QString& masterTakeTypeUUID) {
    return titleOfRecordForUUID<MasterTakeType>(masterData, masterTakeTypeUUID);
}

}  // namespace kestrin
