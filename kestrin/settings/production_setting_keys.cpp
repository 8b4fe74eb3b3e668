// The production setting keys as data: the groups that set-up verifies, with their defaults.

#include "kestrin/settings/production_setting_keys.h"

namespace kestrin {

namespace {

// Every default is text, numbers and switches included, as the entries hold plain character
// pointers. The empty defaults still belong in the table, since an entry is what makes its key
// part of the group. The index of the last open strip starts at "-1" because the list of strips
// beside it starts empty, and 0 would already point at a first one. New elements start with "N"
// for the saved list, while actors, locations and participants start with "Y".
constexpr ProductionSettingKey kGeneral[] = {
    {TRNumberDialogue, "N"},
    {TRPaperSize, "LETTER"},
    {TRScriptLayout, "NORMAL"},
    {TRDefaultDepartmentGroup, ""},
    {TRDefaultNonSceneDepartmentGroup, ""},
    {TRDefaultNewProductionUserDepartment, ""},
    {TRDefaultNewProductionUserTitle, ""},
    {TRLastParticipantContactInfoUTCUpdate, "1959-01-09 03:40:00"},
    {TRDefaultStripBoardHoursPerDay, "8.0"},
    {TRMaxDroppedPhotoDimension, "512"},
    {KQLastOpenStripUUIDs, ""},
    {KQIndexOfLastOpenStripUUID, "-1"},
    {KQLastSceneUUIDViewed, ""},
    {KQLastSceneTabViewed, "0"},
    {KQLastStripsSearchToDoCriteria, ""},
    {KQLastStripSearchScriptCriteria, ""},
    {TRAddNewElementsToSavedList, "N"},
    {TRAddNewActorsToSavedList, "Y"},
    {TRAddNewLocationsToSavedList, "Y"},
    {TRAddNewParticipantsToSavedList, "Y"},
    {KQSyncToDosToCalendar, "N"},
    {TRCombineToDoCalendarEvents, "N"},
    {TRIncludeWalkieOnCallSheet, "Y"},
    {TRIncludeEndOfDayBanner, "Y"},
    {TRIncludeEpisodeNumberInSeries, "Y"},
    {TRCharacterNumbersLocked, "N"},
    {TRIncludeWatermarkOnActorScripts, "Y"},
    {TRActorWatermarkType, "C"},
    {TRIncludeWatermarkOnCrewSides, "Y"},
    {TRStartingEpisodeCharacterNumber, "30"},
};

// Two notations for switches stand side by side: "Y" and "N" in some entries, "0" and "1" in
// others. The text is handed on as written, so a changed default has to keep the notation of its
// own key.
constexpr ProductionSettingKey kCallSheet[] = {
    {TRNumberOfAdvanceDays, "1"},
    {TRCallSheetLocationIncludeDescription, "Y"},
    {TRCallSheetLocationIncludeGPSAddress, "Y"},
    {TRCallSheetLocationIncludeDirections, "Y"},
    {TRCallSheetLocationIncludeParking, "Y"},
    {TRCallSheetLocationIncludeTransporation, "Y"},
    {TRCallSheetLocationIncludeSubwayBus, "Y"},
    {TRCallSheetUseCostumeTimeForActors, "Y"},
    {TRCallSheetUseTravelToSet, "Y"},
    {TRFileUploadRequiredAfterNextPost, "N"},
    {OSKELARSaveMultipleItemsAsOneElement, "Y"},
    {OSKELARHideClipNumbers, "0"},
    {"DRAWWITH", "1"},
    {"INCLUDEDRAWINGSONLINEDSCRIPT", "1"},
};

// Six row kinds with three parts of four components each give the 72 entries. The place of an
// entry is 12 * kind + 4 * part + component, all counted from 0: the green of the banner text is
// 12 * 4 + 4 * 2 + 1 = 57. Day breaks and ends of day share one set of colours, and blocked days
// and their ends share another. Banners and non-scene rows are white with black borders and text.
// Alpha is 255.0 throughout, which is fully opaque.
constexpr ProductionSettingKey kStripboardColors[] = {
    {TRDayBreakBackgroundColorRed, "190.0"},
    {TRDayBreakBackgroundColorGreen, "255.0"},
    {TRDayBreakBackgroundColorBlue, "255.0"},
    {TRDayBreakBackgroundColorAlpha, "255.0"},
    {TRDayBreakBorderColorRed, "190.0"},
    {TRDayBreakBorderColorGreen, "255.0"},
    {TRDayBreakBorderColorBlue, "255.0"},
    {TRDayBreakBorderColorAlpha, "255.0"},
    {TRDayBreakTextColorRed, "0.0"},
    {TRDayBreakTextColorGreen, "0.0"},
    {TRDayBreakTextColorBlue, "0.0"},
    {TRDayBreakTextColorAlpha, "255.0"},
    {TREndOfDayBackgroundColorRed, "190.0"},
    {TREndOfDayBackgroundColorGreen, "255.0"},
    {TREndOfDayBackgroundColorBlue, "255.0"},
    {TREndOfDayBackgroundColorAlpha, "255.0"},
    {TREndOfDayBorderColorRed, "190.0"},
    {TREndOfDayBorderColorGreen, "255.0"},
    {TREndOfDayBorderColorBlue, "255.0"},
    {TREndOfDayBorderColorAlpha, "255.0"},
    {TREndOfDayTextColorRed, "0.0"},
    {TREndOfDayTextColorGreen, "0.0"},
    {TREndOfDayTextColorBlue, "0.0"},
    {TREndOfDayTextColorAlpha, "255.0"},
    {TRBlockedBackgroundColorRed, "240.0"},
    {TRBlockedBackgroundColorGreen, "255.0"},
    {TRBlockedBackgroundColorBlue, "255.0"},
    {TRBlockedBackgroundColorAlpha, "255.0"},
    {TRBlockedBorderColorRed, "240.0"},
    {TRBlockedBorderColorGreen, "255.0"},
    {TRBlockedBorderColorBlue, "255.0"},
    {TRBlockedBorderColorAlpha, "255.0"},
    {TRBlockedTextColorRed, "0.0"},
    {TRBlockedTextColorGreen, "0.0"},
    {TRBlockedTextColorBlue, "0.0"},
    {TRBlockedTextColorAlpha, "255.0"},
    {TREndOfBlockedBackgroundColorRed, "240.0"},
    {TREndOfBlockedBackgroundColorGreen, "255.0"},
    {TREndOfBlockedBackgroundColorBlue, "255.0"},
    {TREndOfBlockedBackgroundColorAlpha, "255.0"},
    {TREndOfBlockedBorderColorRed, "240.0"},
    {TREndOfBlockedBorderColorGreen, "255.0"},
    {TREndOfBlockedBorderColorBlue, "255.0"},
    {TREndOfBlockedBorderColorAlpha, "255.0"},
    {TREndOfBlockedTextColorRed, "0.0"},
    {TREndOfBlockedTextColorGreen, "0.0"},
    {TREndOfBlockedTextColorBlue, "0.0"},
    {TREndOfBlockedTextColorAlpha, "255.0"},
    {TRBannerBackgroundColorRed, "255.0"},
    {TRBannerBackgroundColorGreen, "255.0"},
    {TRBannerBackgroundColorBlue, "255.0"},
    {TRBannerBackgroundColorAlpha, "255.0"},
    {TRBannerBorderColorRed, "0.0"},
    {TRBannerBorderColorGreen, "0.0"},
    {TRBannerBorderColorBlue, "0.0"},
    {TRBannerBorderColorAlpha, "255.0"},
    {TRBannerTextColorRed, "0.0"},
    {TRBannerTextColorGreen, "0.0"},
    {TRBannerTextColorBlue, "0.0"},
    {TRBannerTextColorAlpha, "255.0"},
    {TRNonSceneBackgroundColorRed, "255.0"},
    {TRNonSceneBackgroundColorGreen, "255.0"},
    {TRNonSceneBackgroundColorBlue, "255.0"},
    {TRNonSceneBackgroundColorAlpha, "255.0"},
    {TRNonSceneBorderColorRed, "0.0"},
    {TRNonSceneBorderColorGreen, "0.0"},
    {TRNonSceneBorderColorBlue, "0.0"},
    {TRNonSceneBorderColorAlpha, "255.0"},
    {TRNonSceneTextColorRed, "0.0"},
    {TRNonSceneTextColorGreen, "0.0"},
    {TRNonSceneTextColorBlue, "0.0"},
    {TRNonSceneTextColorAlpha, "255.0"},
};

// The four zoom values are whole percentages without a percent sign, so "100" is the natural size.
constexpr ProductionSettingKey kReports[] = {
    {OSKELARDOODZoomPercentage, "100"},
    {OSKELARSpecialEquipmentDOODZoomPercentage, "100"},
    {OSKELARDepartmentDOODZoomPercentage, "100"},
    {OSKELARLocationsDOODZoomPercentage, "100"},
    {OSKELARAverageLinesPerPage, "54"},
};

// Kept apart from the other groups because allProductionSettingKeys leaves it out. The regular
// take type's default is the key of a built-in take type, so it has to stay equal to the key that
// type is stored under. The facing-pages value is a title followed by 0 and 1 fields divided by
// bars. Adding or dropping a field in the middle moves all those after it.
constexpr ProductionSettingKey kContinuity[] = {
    {OSKELARSlateNumberingMethod, "1"},
    {OSKELARRegularTakeTypeUUID, kRegularTakeTypeUUID},
    {OSKELARShowActionNotesOnLinedScriptFlag, "1"},
    {OSKELARCamerasShareSlateHeadingFlag, "1"},
    {OSKELARReportOptionsFacingPages,
     "SCRIPT FACING PAGE|0|0|1|0|0|1|1|0|1|1|1|1|1|1|1|1|1|1|0|1|0|0|0|0|0|0|1"},
};

}  // namespace

// The array converts to a span that carries its own length, so an entry added to the table reaches
// callers with no change here. The span owns nothing, but the array lasts as long as the program,
// so it may be kept. The same holds for the four functions below.
std::span<const ProductionSettingKey> generalSettingKeys() {
    return kGeneral;
}

std::span<const ProductionSettingKey> callSheetSettingKeys() {
    return kCallSheet;
}

std::span<const ProductionSettingKey> stripboardColorSettingKeys() {
    return kStripboardColors;
}

std::span<const ProductionSettingKey> reportSettingKeys() {
    return kReports;
}

std::span<const ProductionSettingKey> continuitySettingKeys() {
    return kContinuity;
}

// Builds a new list on each call, in the order 30 general, 14 call-sheet, 2 strip-type, 72 colour,
// 5 report and 2 last-phase keys, 125 together. Nothing filters out duplicates, so a key entered
// in two groups would come out twice. A key added to one of these groups changes the total that
// the header states.
QStringList allProductionSettingKeys() {
    QStringList keys;
    const auto add = [&keys](std::span<const ProductionSettingKey> group) {
        for (const ProductionSettingKey& entry : group) {
            keys.append(QString::fromLatin1(entry.key));
        }
    };
    add(kGeneral);
    add(kCallSheet);
    // These two have no table entry because their defaults aren't fixed texts, so they are added
    // by hand. They stand between the call-sheet and colour groups to keep set-up's order.
    keys.append(QString::fromLatin1(TRTravelStripType));
    keys.append(QString::fromLatin1(TRFittingStripType));
    add(kStripboardColors);
    add(kReports);
    // Added by hand for the same reason as the strip types, and last because set-up reaches them
    // last.
    keys.append(QString::fromLatin1(KQLastProductionPhaseViewed));
    keys.append(QString::fromLatin1(KQLastProductionPhaseStripsViewed));
    return keys;
}

}  // namespace kestrin
