// The continuity pick lists of the master file: each list's entry of a title and highest sort
// order, by which a master entry named by title is found or added after the last (take types have
// neither), whether a list has any live entry, which decides whether a continuity host seeds it,
// and the titles of two lists' entries by key. Only live rows are ever handed out.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/records/master_camera_mode_type.h"
#include "kestrin/records/master_camera_type.h"
#include "kestrin/records/master_color_temperature_type.h"
#include "kestrin/records/master_f_or_t_stop_type.h"
#include "kestrin/records/master_film_stock_type.h"
#include "kestrin/records/master_frame_rate_type.h"
#include "kestrin/records/master_iso_type.h"
#include "kestrin/records/master_select_type.h"
#include "kestrin/records/master_shot_look_type.h"
#include "kestrin/records/master_shutter_angle_type.h"
#include "kestrin/records/master_take_type.h"

#include <QString>

namespace kestrin {

// The first live entry, in the table's order, whose stored title equals the title ignoring case
// (letter by letter in any script, whole texts, no trimming); none when no entry has it. The
// cached record is handed out when there is one (passed over when it reads deleted in memory).
// The caller gets no counted use.
MasterFrameRateTypePtr masterFrameRateTypeForTitle(MasterData& masterData, const QString& title);
MasterColorTemperatureTypePtr masterColorTemperatureTypeForTitle(MasterData& masterData,
                                                                 const QString& title);
MasterShutterAngleTypePtr masterShutterAngleTypeForTitle(MasterData& masterData,
                                                         const QString& title);
MasterISOTypePtr masterISOTypeForTitle(MasterData& masterData, const QString& title);
MasterFOrTStopTypePtr masterFOrTStopTypeForTitle(MasterData& masterData, const QString& title);
MasterShotLookTypePtr masterShotLookTypeForTitle(MasterData& masterData, const QString& title);
MasterCameraTypePtr masterCameraTypeForTitle(MasterData& masterData, const QString& title);
MasterCameraModeTypePtr masterCameraModeTypeForTitle(MasterData& masterData, const QString& title);
MasterSelectTypePtr masterSelectTypeForTitle(MasterData& masterData, const QString& title);
MasterFilmStockTypePtr masterFilmStockTypeForTitle(MasterData& masterData, const QString& title);

// The highest SortOrder of the live entries, from 0; no use stays counted.
qint64 maxMasterFrameRateTypeSortOrder(MasterData& masterData);
qint64 maxMasterColorTemperatureTypeSortOrder(MasterData& masterData);
qint64 maxMasterShutterAngleTypeSortOrder(MasterData& masterData);
qint64 maxMasterISOTypeSortOrder(MasterData& masterData);
qint64 maxMasterFOrTStopTypeSortOrder(MasterData& masterData);
qint64 maxMasterShotLookTypeSortOrder(MasterData& masterData);
qint64 maxMasterCameraTypeSortOrder(MasterData& masterData);
qint64 maxMasterCameraModeTypeSortOrder(MasterData& masterData);
qint64 maxMasterSelectTypeSortOrder(MasterData& masterData);
qint64 maxMasterFilmStockTypeSortOrder(MasterData& masterData);

// Whether the table has a live row, read from the file (the caches are not looked at); no when it
// can't be read (logged). The frame-rate test's name ends in "Rates".
bool anyMasterFrameRates(MasterData& masterData);
bool anyMasterShutterAngleTypes(MasterData& masterData);
bool anyMasterTakeTypes(MasterData& masterData);
bool anyMasterShotLookTypes(MasterData& masterData);
bool anyMasterCameraTypes(MasterData& masterData);
bool anyMasterCameraModeTypes(MasterData& masterData);
bool anyMasterSelectTypes(MasterData& masterData);

// The title of the live entry of the key; "" for an empty key or one of no live row. The take
// type's is named "TypeType".
QString titleForMasterShutterAngleTypeUUID(MasterData& masterData,
                                           const QString& masterShutterAngleTypeUUID);
QString titleForMasterTypeTypeUUID(MasterData& masterData, const QString& masterTakeTypeUUID);

}  // namespace kestrin
