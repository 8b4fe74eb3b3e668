// The keys of a production's settings (tblSetting) and the defaults that set-up gives a key
// without a row. The constants are the names code uses; the texts are what the file stores, and
// the two differ in places (KQLastStripsSearchToDoCriteria is "kqLastScriptsSearchToDoCriteria").
// The tables list the keys in the order set-up verifies them.

#pragma once

#include <QStringList>
#include <span>

namespace kestrin {

// General settings.
inline constexpr char TRNumberDialogue[] = "tarvoNumberDialogue";
inline constexpr char TRPaperSize[] = "tarvoPaperSize";
inline constexpr char TRScriptLayout[] = "tarvoScriptLayout";
inline constexpr char TRDefaultDepartmentGroup[] = "tarvoDefaultDepartmentGroup";
inline constexpr char TRDefaultNonSceneDepartmentGroup[] = "tarvoDefaultNonSceneDepartmentGroup";
inline constexpr char TRDefaultNewProductionUserDepartment[] =
    "tarvoDefaultNewProductionUserDepartment";
inline constexpr char TRDefaultNewProductionUserTitle[] = "tarvoDefaultNewProductionUserTitle";
inline constexpr char TRLastParticipantContactInfoUTCUpdate[] =
    "tarvoLastParticipantContactInfoUTCUpdate";
inline constexpr char TRDefaultStripBoardHoursPerDay[] = "tarvDefaultStripBoardHoursPerDay";
inline constexpr char TRMaxDroppedPhotoDimension[] = "tarvoMaxDroppedPhotoDimension";
inline constexpr char KQLastOpenStripUUIDs[] = "kqLastOpenStripUUIDs";
inline constexpr char KQIndexOfLastOpenStripUUID[] = "kqIndexOfLastOpenStripUUID";
inline constexpr char KQLastSceneUUIDViewed[] = "kqLastSceneUUIDViewed";
inline constexpr char KQLastSceneTabViewed[] = "kqLastSceneTabViewed";
inline constexpr char KQLastStripsSearchToDoCriteria[] = "kqLastScriptsSearchToDoCriteria";
inline constexpr char KQLastStripSearchScriptCriteria[] = "kqLastStripSearchScriptCriteria";
inline constexpr char TRAddNewElementsToSavedList[] = "tarvoAddNewElementsToSavedList";
inline constexpr char TRAddNewActorsToSavedList[] = "tarvoAddNewActorsToSavedList";
inline constexpr char TRAddNewLocationsToSavedList[] = "tarvoAddNewLocationsToSavedList";
inline constexpr char TRAddNewParticipantsToSavedList[] = "tarvoAddNewParticipantsToSavedList";
inline constexpr char KQSyncToDosToCalendar[] = "kqSyncToDosToCalendar";
inline constexpr char TRCombineToDoCalendarEvents[] = "tarvoCombineToDoCalendarEvents";
// "Y": schedule texts name a strip's departments instead of its crew (added by an upgrade step).
inline constexpr char TRScheduleReportDepartmentsOnly[] = "tarvoReportDepartmentsOnly";
inline constexpr char TRIncludeWalkieOnCallSheet[] = "tarvoIncludeWalkieOnCallSheet";
inline constexpr char TRIncludeEndOfDayBanner[] = "tarvoIncludeEndOfDayBanner";
inline constexpr char TRIncludeEpisodeNumberInSeries[] = "TRIncludeEpisodeNumberInSeries";
inline constexpr char TRCharacterNumbersLocked[] = "tarvoCharacterNumbersLocked";
inline constexpr char TRIncludeWatermarkOnActorScripts[] = "TRIncludeWatermarkOnActorScripts";
inline constexpr char TRActorWatermarkType[] = "TRActorWatermarkType";
inline constexpr char TRIncludeWatermarkOnCrewSides[] = "TRIncludeWatermarkOnCrewSides";
inline constexpr char TRStartingEpisodeCharacterNumber[] = "TRStartingEpisodeCharacterNumber";

// Call-sheet and drawing settings (two drawing keys have no constant of their own).
inline constexpr char TRNumberOfAdvanceDays[] = "TRNumberOfAdvanceDays";
inline constexpr char TRCallSheetLocationIncludeDescription[] =
    "TRCallSheetLocationIncludeDescription";
inline constexpr char TRCallSheetLocationIncludeGPSAddress[] =
    "TRCallSheetLocationIncludeGPSAddress";
inline constexpr char TRCallSheetLocationIncludeDirections[] =
    "TRCallSheetLocationIncludeDirections";
inline constexpr char TRCallSheetLocationIncludeParking[] = "TRCallSheetLocationIncludeParking";
inline constexpr char TRCallSheetLocationIncludeTransporation[] =
    "TRCallSheetLocationIncludeTransporation";
inline constexpr char TRCallSheetLocationIncludeSubwayBus[] = "TRCallSheetLocationIncludeSubwayBus";
inline constexpr char TRCallSheetUseCostumeTimeForActors[] = "TRCallSheetUseCostumeTimeForActors";
inline constexpr char TRCallSheetUseTravelToSet[] = "TRCallSheetUseTravelToSet";
// The call-sheet logo: the key of its Attachment, and its placement "L", "C" or "R".
inline constexpr char TRCallSheetLogoAttachmentUUID[] = "TRCallSheetLogoAttachmentUUID";
inline constexpr char TRCallSheetLogoAlignment[] = "TRCallSheetLogoAlignment";
inline constexpr char TRFileUploadRequiredAfterNextPost[] = "TRFileUploadRequiredAfterNextPost";
inline constexpr char OSKELARSaveMultipleItemsAsOneElement[] =
    "OSKELARSaveMultipleItemsAsOneElement";
inline constexpr char OSKELARHideClipNumbers[] = "OSKELARHideClipNumbers";

// Strip types: keys of the department groups that travel and fitting strips use.
inline constexpr char TRTravelStripType[] = "tarvoTravelStripType";
inline constexpr char TRFittingStripType[] = "tarvoFittingStripType";

// Stripboard row colours: kind, part, component; values 0.0 to 255.0 with one decimal.
inline constexpr char TRDayBreakBackgroundColorRed[] = "tarvoDayBreakBackgroundColorRed";
inline constexpr char TRDayBreakBackgroundColorGreen[] = "tarvoDayBreakBackgroundColorGreen";
inline constexpr char TRDayBreakBackgroundColorBlue[] = "tarvoDayBreakBackgroundColorBlue";
inline constexpr char TRDayBreakBackgroundColorAlpha[] = "tarvoDayBreakBackgroundColorAlpha";
inline constexpr char TRDayBreakBorderColorRed[] = "tarvoDayBreakBorderColorRed";
inline constexpr char TRDayBreakBorderColorGreen[] = "tarvoDayBreakBorderColorGreen";
inline constexpr char TRDayBreakBorderColorBlue[] = "tarvoDayBreakBorderColorBlue";
inline constexpr char TRDayBreakBorderColorAlpha[] = "tarvoDayBreakBorderColorAlpha";
inline constexpr char TRDayBreakTextColorRed[] = "tarvoDayBreakTextColorRed";
inline constexpr char TRDayBreakTextColorGreen[] = "tarvoDayBreakTextColorGreen";
inline constexpr char TRDayBreakTextColorBlue[] = "tarvoDayBreakTextColorBlue";
inline constexpr char TRDayBreakTextColorAlpha[] = "tarvoDayBreakTextColorAlpha";
inline constexpr char TREndOfDayBackgroundColorRed[] = "tarvoEndOfDayBackgroundColorRed";
inline constexpr char TREndOfDayBackgroundColorGreen[] = "tarvoEndOfDayBackgroundColorGreen";
inline constexpr char TREndOfDayBackgroundColorBlue[] = "tarvoEndOfDayBackgroundColorBlue";
inline constexpr char TREndOfDayBackgroundColorAlpha[] = "tarvoEndOfDayBackgroundColorAlpha";
inline constexpr char TREndOfDayBorderColorRed[] = "tarvoEndOfDayBorderColorRed";
inline constexpr char TREndOfDayBorderColorGreen[] = "tarvoEndOfDayBorderColorGreen";
inline constexpr char TREndOfDayBorderColorBlue[] = "tarvoEndOfDayBorderColorBlue";
inline constexpr char TREndOfDayBorderColorAlpha[] = "tarvoEndOfDayBorderColorAlpha";
inline constexpr char TREndOfDayTextColorRed[] = "tarvoEndOfDayTextColorRed";
inline constexpr char TREndOfDayTextColorGreen[] = "tarvoEndOfDayTextColorGreen";
inline constexpr char TREndOfDayTextColorBlue[] = "tarvoEndOfDayTextColorBlue";
inline constexpr char TREndOfDayTextColorAlpha[] = "tarvoEndOfDayTextColorAlpha";
inline constexpr char TRBlockedBackgroundColorRed[] = "tarvoBlockedBackgroundColorRed";
inline constexpr char TRBlockedBackgroundColorGreen[] = "tarvoBlockedBackgroundColorGreen";
inline constexpr char TRBlockedBackgroundColorBlue[] = "tarvoBlockedBackgroundColorBlue";
inline constexpr char TRBlockedBackgroundColorAlpha[] = "tarvoBlockedBackgroundColorAlpha";
inline constexpr char TRBlockedBorderColorRed[] = "tarvoBlockedBorderColorRed";
inline constexpr char TRBlockedBorderColorGreen[] = "tarvoBlockedBorderColorGreen";
inline constexpr char TRBlockedBorderColorBlue[] = "tarvoBlockedBorderColorBlue";
inline constexpr char TRBlockedBorderColorAlpha[] = "tarvoBlockedBorderColorAlpha";
inline constexpr char TRBlockedTextColorRed[] = "tarvoBlockedTextColorRed";
inline constexpr char TRBlockedTextColorGreen[] = "tarvoBlockedTextColorGreen";
inline constexpr char TRBlockedTextColorBlue[] = "tarvoBlockedTextColorBlue";
inline constexpr char TRBlockedTextColorAlpha[] = "tarvoBlockedTextColorAlpha";
inline constexpr char TREndOfBlockedBackgroundColorRed[] = "tarvoEndOfBlockedBackgroundColorRed";
inline constexpr char TREndOfBlockedBackgroundColorGreen[] =
    "tarvoEndOfBlockedBackgroundColorGreen";
inline constexpr char TREndOfBlockedBackgroundColorBlue[] = "tarvoEndOfBlockedBackgroundColorBlue";
inline constexpr char TREndOfBlockedBackgroundColorAlpha[] =
    "tarvoEndOfBlockedBackgroundColorAlpha";
inline constexpr char TREndOfBlockedBorderColorRed[] = "tarvoEndOfBlockedBorderColorRed";
inline constexpr char TREndOfBlockedBorderColorGreen[] = "tarvoEndOfBlockedBorderColorGreen";
inline constexpr char TREndOfBlockedBorderColorBlue[] = "tarvoEndOfBlockedBorderColorBlue";
inline constexpr char TREndOfBlockedBorderColorAlpha[] = "tarvoEndOfBlockedBorderColorAlpha";
inline constexpr char TREndOfBlockedTextColorRed[] = "tarvoEndOfBlockedTextColorRed";
inline constexpr char TREndOfBlockedTextColorGreen[] = "tarvoEndOfBlockedTextColorGreen";
inline constexpr char TREndOfBlockedTextColorBlue[] = "tarvoEndOfBlockedTextColorBlue";
inline constexpr char TREndOfBlockedTextColorAlpha[] = "tarvoEndOfBlockedTextColorAlpha";
inline constexpr char TRBannerBackgroundColorRed[] = "tarvoBannerBackgroundColorRed";
inline constexpr char TRBannerBackgroundColorGreen[] = "tarvoBannerBackgroundColorGreen";
inline constexpr char TRBannerBackgroundColorBlue[] = "tarvoBannerBackgroundColorBlue";
inline constexpr char TRBannerBackgroundColorAlpha[] = "tarvoBannerBackgroundColorAlpha";
inline constexpr char TRBannerBorderColorRed[] = "tarvoBannerBorderColorRed";
inline constexpr char TRBannerBorderColorGreen[] = "tarvoBannerBorderColorGreen";
inline constexpr char TRBannerBorderColorBlue[] = "tarvoBannerBorderColorBlue";
inline constexpr char TRBannerBorderColorAlpha[] = "tarvoBannerBorderColorAlpha";
inline constexpr char TRBannerTextColorRed[] = "tarvoBannerTextColorRed";
inline constexpr char TRBannerTextColorGreen[] = "tarvoBannerTextColorGreen";
inline constexpr char TRBannerTextColorBlue[] = "tarvoBannerTextColorBlue";
inline constexpr char TRBannerTextColorAlpha[] = "tarvoBannerTextColorAlpha";
inline constexpr char TRNonSceneBackgroundColorRed[] = "tarvoNonSceneBackgroundColorRed";
inline constexpr char TRNonSceneBackgroundColorGreen[] = "tarvoNonSceneBackgroundColorGreen";
inline constexpr char TRNonSceneBackgroundColorBlue[] = "tarvoNonSceneBackgroundColorBlue";
inline constexpr char TRNonSceneBackgroundColorAlpha[] = "tarvoNonSceneBackgroundColorAlpha";
inline constexpr char TRNonSceneBorderColorRed[] = "tarvoNonSceneBorderColorRed";
inline constexpr char TRNonSceneBorderColorGreen[] = "tarvoNonSceneBorderColorGreen";
inline constexpr char TRNonSceneBorderColorBlue[] = "tarvoNonSceneBorderColorBlue";
inline constexpr char TRNonSceneBorderColorAlpha[] = "tarvoNonSceneBorderColorAlpha";
inline constexpr char TRNonSceneTextColorRed[] = "tarvoNonSceneTextColorRed";
inline constexpr char TRNonSceneTextColorGreen[] = "tarvoNonSceneTextColorGreen";
inline constexpr char TRNonSceneTextColorBlue[] = "tarvoNonSceneTextColorBlue";
inline constexpr char TRNonSceneTextColorAlpha[] = "tarvoNonSceneTextColorAlpha";

// Report settings.
inline constexpr char OSKELARDOODZoomPercentage[] = "OSKELARDOODZoomPercentage";
inline constexpr char OSKELARSpecialEquipmentDOODZoomPercentage[] =
    "OSKELARSpecialEquipmentDOODZoomPercentage";
inline constexpr char OSKELARDepartmentDOODZoomPercentage[] = "OSKELARDepartmentDOODZoomPercentage";
inline constexpr char OSKELARLocationsDOODZoomPercentage[] = "OSKELARLocationsDOODZoomPercentage";
inline constexpr char OSKELARAverageLinesPerPage[] = "OSKELARAverageLinesPerPage";

// The last phase viewed, defaulting to the production phase.
inline constexpr char KQLastProductionPhaseViewed[] = "kqLastProductionPhaseViewed";
inline constexpr char KQLastProductionPhaseStripsViewed[] = "kqLastProductionPhaseStripsViewed";

// Continuity settings: set-up does not make them, so a file without their rows reads "" for each;
// the project conversion seeds them with the defaults of continuitySettingKeys().
inline constexpr char OSKELARSlateNumberingMethod[] = "OSKELARSlateNumberingMethod";
inline constexpr char OSKELARRegularTakeTypeUUID[] = "OSKELARRegularTakeTypeUUID";
inline constexpr char OSKELARPickupTakeTypeUUID[] = "OSKELARPickupTakeTypeUUID";
inline constexpr char OSKELARShowActionNotesOnLinedScriptFlag[] =
    "OSKELARShowActionNotesOnLinedScriptFlag";
inline constexpr char OSKELARShowDialogueChangesOnLinedScriptFlag[] =
    "OSKELARShowDialogueChangesOnLinedScriptFlag";
inline constexpr char OSKELARCamerasShareSlateHeadingFlag[] = "OSKELARCamerasShareSlateHeadingFlag";
inline constexpr char OSKELARReportOptionsFacingPages[] = "OSKELARReportOptionsFacingPages";

// The keys of the built-in take types of an ordinary and of a pick-up take.
inline constexpr char kRegularTakeTypeUUID[] = "OSKELAR0-0000-0070-94c3-4d5f896b19e9";
inline constexpr char kPickupTakeTypeUUID[] = "OSKELAR0-0000-0071-94c3-4d5f896b19e9";

// One key with the value its row gets when set-up makes it.
struct ProductionSettingKey {
    const char* key;
    const char* defaultValue;
};

// The keys set-up verifies with fixed defaults, group by group in set-up order.
std::span<const ProductionSettingKey> generalSettingKeys();
std::span<const ProductionSettingKey> callSheetSettingKeys();
// 72 keys: by row kind, then background, border and text, then red, green, blue and alpha.
std::span<const ProductionSettingKey> stripboardColorSettingKeys();
std::span<const ProductionSettingKey> reportSettingKeys();

// The continuity settings with the values the project conversion seeds, which set-up leaves out.
std::span<const ProductionSettingKey> continuitySettingKeys();

// Every key a production has after set-up (125), in set-up order; the strip-type and
// last-phase keys, whose defaults set-up works out, included.
QStringList allProductionSettingKeys();

}  // namespace kestrin
