// A production continuity pick-list entry made from its master twin, as a new production is
// seeded: the master key, title, sort order (and a shot look's zone, a camera's line colour and
// style) stored straight into the fields (Record::copyFromTwinIntoFields), no dirty flag changed,
// DeletedFlag and ProductionUUID left as they were. The insert that follows, with no new key,
// writes every column, so the production row carries the master row's key.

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
#include "kestrin/records/master_take_type.h"
#include "kestrin/records/select_type.h"
#include "kestrin/records/shot_look_type.h"
#include "kestrin/records/shutter_angle_type.h"
#include "kestrin/records/take_type.h"

namespace kestrin {

inline void copyFromMasterShutterAngleType(ShutterAngleType& entry,
                                           const MasterShutterAngleType& master) {
    entry.copyFromTwinIntoFields(master);
}

inline void copyFromMasterShotLookType(ShotLookType& entry, const MasterShotLookType& master) {
    entry.copyFromTwinIntoFields(master);
}

inline void copyFromMasterISOType(ISOType& entry, const MasterISOType& master) {
    entry.copyFromTwinIntoFields(master);
}

inline void copyFromMasterFrameRateType(FrameRateType& entry, const MasterFrameRateType& master) {
    entry.copyFromTwinIntoFields(master);
}

inline void copyFromMasterFilmStockType(FilmStockType& entry, const MasterFilmStockType& master) {
    entry.copyFromTwinIntoFields(master);
}

inline void copyFromMasterColorTemperatureType(ColorTemperatureType& entry,
                                               const MasterColorTemperatureType& master) {
    entry.copyFromTwinIntoFields(master);
}

inline void copyFromMasterTakeType(TakeType& entry, const MasterTakeType& master) {
    entry.copyFromTwinIntoFields(master);
}

inline void copyFromMasterFOrTStropType(FOrTStopType& entry, const MasterFOrTStopType& master) {
    entry.copyFromTwinIntoFields(master);
}

inline void copyFromMasterSelectType(SelectType& entry, const MasterSelectType& master) {
    entry.copyFromTwinIntoFields(master);
}

inline void copyFromMasterCameraModeType(CameraModeType& entry,
                                         const MasterCameraModeType& master) {
    entry.copyFromTwinIntoFields(master);
}

inline void copyFromMasterCameraType(CameraType& entry, const MasterCameraType& master) {
    entry.copyFromTwinIntoFields(master);
}

}  // namespace kestrin
