// The keys of the master settings (tblMasterSetting) with the defaults and the fixed row keys they
// are created with. Keys that productions have too are the production constants; the ones below
// exist in the master file only. The tables list the keys in the order the open verifies them.

#pragma once

#include "kestrin/settings/production_setting_keys.h"

#include <QtGlobal>
#include <span>

namespace kestrin {

// Schema version of the master file, and the one-time markers of its creation.
inline constexpr char TRMasterDatabaseVersion[] = "tarvoMasterDatabaseVersion";
inline constexpr char TRKQRefreshedMasterDatabase[] = "tarvoKQRefreshedMasterDatabase";
inline constexpr char TRKQRefreshedMasterDepartmentGroupDepartments[] =
    "tarvoKQRefreshedMasterDepartmentGroupDepartments";
inline constexpr char TRDefaultSceneBasedStripStyle[] = "tarvoDefaultSceneBasedStripStyle";
inline constexpr char TRDefaultNonSceneBasedStripStyle[] = "tarvoDefaultNonSceneBasedStripStyle";

// Whether edits of a production list are also saved to the master list.
inline constexpr char TRBannerSaveToMaster[] = "tarvoBannerSaveToMaster";
inline constexpr char TRStripTypeSaveToMaster[] = "tarvoStripTypeSaveToMaster";
inline constexpr char TRStripStyleSaveToMaster[] = "tarvoStripStyleSaveToMaster";
inline constexpr char TRReportPickupSaveToMaster[] = "tarvoReportPickupSaveToMaster";
inline constexpr char TROnSiteSaveToMaster[] = "tarvoOnSiteSaveToMaster";
inline constexpr char TRDepartmentSaveToMaster[] = "tarvoDepartmentSaveToMaster";
inline constexpr char TRCallSheetCrewColorCodesSaveToMaster[] =
    "TRCallSheetCrewColorCodesSaveToMaster";
inline constexpr char TRTransporationSaveToMaster[] = "TRTransporationSaveToMaster";
inline constexpr char TRBumpSaveToMaster[] = "tarvoBumpSaveToMaster";

// The online service and the built-in records that continuity uses.
inline constexpr char TRCheckForUpdatesOnOpeningFile[] = "TRCheckForUpdatesOnOpeningFile";
inline constexpr char TRPublishFrequency[] = "TRPublishFrequency";
inline constexpr char TRScriptSupervisorTitleUUID[] = "TRScriptSupervisorTitleUUID";
inline constexpr char TRContinuityDepartmentUUID[] = "TRContinuityDepartmentUUID";

// The schema version this program writes.
inline constexpr qint64 kCurrentMasterDatabaseVersion = 21;

// A key made with a fixed value and a fixed row key when the file lacks it.
struct MasterSettingDefault {
    const char* key;
    const char* defaultValue;
    const char* uuid;
};

// A key that names a built-in department group by its title; the group's and the row's keys are
// used only when this verification has to create them.
struct MasterGroupSettingDefault {
    const char* key;
    const char* groupTitle;
    const char* groupUUID;
    const char* uuid;
};

// The 46 plain keys: general, save-to-master, then call sheets, scripts and the online service.
std::span<const MasterSettingDefault> masterPlainSettingKeys();
// The 4 keys of department groups: travel, fitting, default and default non-scene.
std::span<const MasterGroupSettingDefault> masterGroupSettingKeys();
// The 72 stripboard colour keys: by row kind, then background, border and text, then red, green,
// blue and alpha.
std::span<const MasterSettingDefault> masterColorSettingKeys();

}  // namespace kestrin
