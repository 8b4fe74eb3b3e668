// The names under which the printed reports keep their page settings in the master preferences
// database (tblMasterReportSetting.ReportName). Several reports share one name, and so one set of
// page settings.

#pragma once

namespace tarvo {

inline constexpr char TRReportCastList[] = "tarvoReportCastList";
inline constexpr char TRReportSchedule[] = "tarvoReportSchedule";
inline constexpr char TRReportShootingSchedule[] = "tarvoReportShootingSchedule";
inline constexpr char TRReportStripBoard[] = "tarvoReportStripBoard";
inline constexpr char TRReportDooD[] = "tarvoReportDooD";
inline constexpr char TRReportSpecialEquipmentDooD[] = "tarvoReportSpecialEquipmentDooD";
inline constexpr char TRReportDepartmentalDooD[] = "TRReportDepartmentalDooD";
inline constexpr char TRReportLocationsSetsDooD[] = "TRReportLocationsSetsDooD";
inline constexpr char TRReportShotList[] = "tarvoReportShotList";
inline constexpr char TRReportExtrasBreakdown[] = "tarvoReportExtrasBreakdown";
inline constexpr char TRReportCallSheet[] = "tarvoReportCallSheet";
inline constexpr char TRReportProductionReport[] = "tarvoReportProductionReport";
// Defined with the others; no report uses it (the scenes schedule shares the stripboard's).
inline constexpr char TRReportScenesSchedule[] = "tarvoReportScenesSchedule";

}  // namespace tarvo
