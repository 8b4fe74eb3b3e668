// The orders of the continuity pick lists: by SortOrder (every list but the master take types;
// production camera types by sortCameraTypeBySortOrder), never answering "same", so lists are
// sorted by it with the merge sort only; and by title for six production lists, case ignored
// letter by letter (no locale, digits as characters), which can answer "same".

#pragma once

#include "kestrin/records/camera_mode_type.h"
#include "kestrin/records/camera_type.h"
#include "kestrin/records/color_temperature_type.h"
#include "kestrin/records/f_or_t_stop_type.h"
#include "kestrin/records/film_stock_type.h"
#include "kestrin/records/frame_rate_type.h"
#include "kestrin/records/iso_type.h"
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
#include "kestrin/records/select_type.h"
#include "kestrin/records/shot_look_type.h"
#include "kestrin/records/shutter_angle_type.h"
#include "kestrin/records/take_type.h"

namespace kestrin {

// -1 when the first's SortOrder is smaller, else 1 (never 0).
int sortBySortOrder(const SelectType& first, const SelectType& second);
int sortBySortOrder(const ISOType& first, const ISOType& second);
int sortBySortOrder(const FOrTStopType& first, const FOrTStopType& second);
int sortBySortOrder(const TakeType& first, const TakeType& second);
int sortBySortOrder(const ShotLookType& first, const ShotLookType& second);
int sortBySortOrder(const FrameRateType& first, const FrameRateType& second);
int sortBySortOrder(const ShutterAngleType& first, const ShutterAngleType& second);
int sortBySortOrder(const ColorTemperatureType& first, const ColorTemperatureType& second);
int sortBySortOrder(const CameraModeType& first, const CameraModeType& second);
int sortBySortOrder(const FilmStockType& first, const FilmStockType& second);
int sortBySortOrder(const MasterSelectType& first, const MasterSelectType& second);
int sortBySortOrder(const MasterISOType& first, const MasterISOType& second);
int sortBySortOrder(const MasterShotLookType& first, const MasterShotLookType& second);
int sortBySortOrder(const MasterFOrTStopType& first, const MasterFOrTStopType& second);
int sortBySortOrder(const MasterFilmStockType& first, const MasterFilmStockType& second);
int sortBySortOrder(const MasterShutterAngleType& first, const MasterShutterAngleType& second);
int sortBySortOrder(const MasterColorTemperatureType& first,
                    const MasterColorTemperatureType& second);
int sortBySortOrder(const MasterFrameRateType& first, const MasterFrameRateType& second);
int sortBySortOrder(const MasterCameraModeType& first, const MasterCameraModeType& second);
int sortBySortOrder(const MasterCameraType& first, const MasterCameraType& second);

// The titles compared ignoring case: -1, 0 or 1.
int sortByTitle(const ShutterAngleType& first, const ShutterAngleType& second);
int sortByTitle(const ISOType& first, const ISOType& second);
int sortByTitle(const FrameRateType& first, const FrameRateType& second);
int sortByTitle(const ColorTemperatureType& first, const ColorTemperatureType& second);
int sortByTitle(const FOrTStopType& first, const FOrTStopType& second);
int sortByTitle(const CameraModeType& first, const CameraModeType& second);

}  // namespace kestrin
