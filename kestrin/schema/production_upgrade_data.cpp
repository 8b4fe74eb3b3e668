// The production file's version ladder, step by step. Declarations follow the old program: a
// plain type is NOT NULL with the default '' or 0, "datetime" alone may hold NULL. Keys are the
// built-in titles and character type that every file shares.

#include "kestrin/schema/production_upgrade_data.h"

namespace kestrin::upgrade {

namespace {

constexpr const char* kInt = "integer NOT NULL DEFAULT 0";
constexpr const char* kReal = "real NOT NULL DEFAULT 0";
constexpr const char* kFloat = "float NOT NULL DEFAULT 0";
constexpr const char* kText5 = "varchar(5) NOT NULL DEFAULT ''";
constexpr const char* kText10 = "varchar(10) NOT NULL DEFAULT ''";
constexpr const char* kText15 = "varchar(15) NOT NULL DEFAULT ''";
constexpr const char* kText20 = "varchar(20) NOT NULL DEFAULT ''";
constexpr const char* kText30 = "varchar(30) NOT NULL DEFAULT ''";
constexpr const char* kText36 = "varchar(36) NOT NULL DEFAULT ''";
constexpr const char* kText50 = "varchar(50) NOT NULL DEFAULT ''";
constexpr const char* kText100 = "varchar(100) NOT NULL DEFAULT ''";
constexpr const char* kText200 = "varchar(200) NOT NULL DEFAULT ''";
constexpr const char* kText500 = "varchar(500) NOT NULL DEFAULT ''";
constexpr const char* kText1000 = "varchar(1000) NOT NULL DEFAULT ''";
constexpr const char* kDatetime = "datetime";
constexpr const char* kDateTime = "DateTime";

// The built-in character type "Scripted Characters".
constexpr const char* kScriptedCharacters[] = {"0426f055-4d76-40fc-8810-a4bea2d54fb1"};

// Executive Producer, Co-Executive Producer, Producer.
constexpr const char* kAboveTheLineTitles[] = {
    "8ebda7f6-571c-493c-b567-82136d6d9a64",
    "f74bd4f6-35d1-4c7a-a98d-922aa3d91f1f",
    "3dbbe934-0e4f-4c99-8c1f-655fe7193a64",
};

// The titles that print sides: Line Producer, UPM, 1st Team PA, Background PA, Director, 1st AD,
// 2nd AD, 2nd 2nd AD, Script Supervisor, Add'l Script Supervisor, Director of Photography, A, B
// and C camera operators, Key Grip, Rigging Key Grip, Gaffer, Rigging Gaffer, Sound Mixer, Make
// Up and Hair Dept Heads, Costume Designer, Costume Supervisor, Key Costumer, Set Costumer,
// Costumer, Property Master, Set Decorator, On-Set Dresser, Video Playback, Stunt Coordinator.
constexpr const char* kPrintSidesTitles[] = {
    "fad8f0db-0e70-4ad3-8f74-24ca1cb8afdd", "5664d41f-3008-4f83-bdca-3d17aa78d253",
    "d7279a3b-78eb-4a4e-876d-ddd3b210dd74", "9fdcc157-6fbf-432c-9006-1c889bed12b6",
    "9bb18aae-3bdc-4cec-ad81-aac3ee74c94c", "5e21be6c-3d47-4d89-a96f-ec0f2d9b9aee",
    "8789d36c-e9cd-496e-ad32-546ba3a000e0", "537266b5-a3e9-4414-9a69-56c521a50196",
    "355bd034-801e-48bd-8457-ff9b12cced88", "8390f470-aef3-4834-90bf-8cd9e3427b36",
    "90df9d33-02c9-49f4-931e-f3ba6b0823bd", "8d1315b3-0bb0-4f0e-855d-89b832434c0f",
    "ba11b8ed-43e9-4ae9-83c6-db937ad0db96", "f075f1d8-cf6a-466b-bb12-06ce3d6310a6",
    "fac6e8d6-b9ee-43ba-ab61-d7dfd996e4d5", "62234011-d1b6-464d-a0b1-81a3044139c6",
    "d46f5843-18cf-4d80-9921-c8eaee7736a9", "d734c1bf-21ad-486b-910d-bfafdf457deb",
    "cb4e2e83-a0d4-447d-b0c0-4553e8002f55", "e0cb80dd-d312-4dd8-a228-87b455c06bd2",
    "0355fd9e-4d12-4c20-8f9f-40c39d8ae022", "b1e6a2dc-605b-4447-b774-904885c6c2f6",
    "ff5cbdff-0bf8-4264-81c2-2f0ca75b1af4", "d3174a9c-f446-4d15-ad5f-54e631d9ad1a",
    "a4bfc0a5-0e16-44fc-9796-11025f499677", "44371f9a-a1ce-491d-9356-297f6a8c1eb0",
    "65e17939-7a2d-49b2-adeb-36462f815458", "0e5467eb-7023-4729-bc57-b37a7d69b43f",
    "37de9db4-3e43-42e2-8c3d-37ea817fdb40", "29c0e649-7ab8-436f-ae85-63022f5719a4",
    "97ae4466-7bd8-496e-a8f9-72f07e4e6518",
};

constexpr UpgradeOp add(int step, const char* table, const char* column, const char* declaration) {
    return {step, Op::Add, table, column, declaration};
}
constexpr UpgradeOp addDate(int step, const char* table, const char* column,
                            const char* declaration = kDatetime) {
    return {step, Op::AddNullDate, table, column, declaration};
}
constexpr UpgradeOp create(int step, const char* table) {
    return {step, Op::Create, table};
}
constexpr UpgradeOp sql(int step, const char* text) {
    return {step, Op::Sql, nullptr, nullptr, text};
}
constexpr UpgradeOp sqlIfAdded(int step, const char* text) {
    return {step, Op::SqlIfAdded, nullptr, nullptr, text};
}
constexpr UpgradeOp sqlPerKey(int step, const char* text, std::span<const char* const> keys) {
    return {step, Op::SqlPerKey, nullptr, nullptr, text, keys};
}
constexpr UpgradeOp indexes(int step) {
    return {step, Op::Indexes};
}
// `rebuilt` names the table the function replaces by one of the catalogue's layout.
constexpr UpgradeOp custom(int step, bool (*function)(sqlite3*), const char* rebuilt = nullptr) {
    return {step, Op::Custom, rebuilt, nullptr, "", {}, function};
}

const UpgradeOp kLadder[] = {
    add(0, "tblStripBoardDay", "AccountingDayNumber", kInt),

    add(2, "tblStripBoardDay", "Title", kText50),
    add(2, "tblStripBoardDay", "NonShootingDayFlag", kInt),

    create(4, "tblCharacterType"),
    add(4, "tblCharacter", "CharacterTypeUUID", kText36),
    sqlPerKey(4, "UPDATE tblCharacter SET CharacterTypeUUID = ?", kScriptedCharacters),

    add(5, "tblActor", "DataSharingStatus", kInt),
    addDate(5, "tblActor", "InvitationSentDate"),
    addDate(5, "tblActor", "InvitationAcceptedDate"),

    addDate(6, "tblScheduledActor", "HMWTime"),
    addDate(6, "tblScheduledActor", "OnSetTime"),
    addDate(6, "tblScheduledActor", "DismissSetTime"),
    addDate(6, "tblScheduledActor", "DismissHMWTime"),
    addDate(6, "tblScheduledActor", "BreakfastOutTime"),
    addDate(6, "tblScheduledActor", "BreakfastInTime"),
    addDate(6, "tblScheduledActor", "LunchOutTime"),
    addDate(6, "tblScheduledActor", "LunchInTime"),
    add(6, "tblScheduledActor", "LunchMealPenalties", kInt),
    addDate(6, "tblScheduledActor", "DinnerOutTime"),
    addDate(6, "tblScheduledActor", "DinnerInTime"),
    add(6, "tblScheduledActor", "DinnerMealPenalties", kInt),
    addDate(6, "tblScheduledActor", "LeaveForLocationTime"),
    addDate(6, "tblScheduledActor", "ArriveOnLocationTime"),
    addDate(6, "tblScheduledActor", "LeaveLocationTime"),
    addDate(6, "tblScheduledActor", "ArriveAtHQTime"),

    create(7, "tblCallSheetProductionNote"),

    create(8, "tblProductionReport"),
    create(8, "tblProductionReportDay"),
    add(8, "tblStripBoardDay", "NumberOfScenesShot", kInt),
    add(8, "tblStripBoardDay", "EighthsShot", kInt),
    add(8, "tblStripBoardDay", "ScenesShotList", kText200),
    add(8, "tblStripBoardDay", "PartialScenesShotList", kText200),
    add(8, "tblStripBoardDay", "ScheduledButNotShotList", kText200),
    add(8, "tblStripBoardDay", "NotScheduledButShotList", kText200),
    add(8, "tblStripBoardDay", "AdditionalSetupsList", kText200),
    add(8, "tblStripBoardDay", "TotalSetups", kInt),
    add(8, "tblStripBoardDay", "SetupsMinutes", kInt),
    add(8, "tblStripBoardDay", "SoundRollsCount", kInt),
    add(8, "tblStripBoardDay", "SoundRollsList", kText200),
    add(8, "tblStripBoardDay", "CameraRollsCount", kInt),
    add(8, "tblStripBoardDay", "CameraRollsList", kText200),
    add(8, "tblScheduledActor", "ProductionNotes", kText1000),
    add(8, "tblScheduledActor", "PayRate", kReal),
    add(8, "tblScheduledActor", "PayRatePerHours", kReal),

    create(9, "tblCallSheetSceneNote"),

    add(10, "tblStripBoardDay", "OnScheduleDays", kInt),
    add(10, "tblBump", "Abbreviation", kText10),

    addDate(11, "tblStripBoardDay", "ProjectedFinishDate"),
    addDate(11, "tblStripBoardDay", "CameraWrapTime"),
    addDate(11, "tblStripBoardDay", "SoundWrapTime"),
    addDate(11, "tblStripBoardDay", "ScriptWrapTime"),
    addDate(11, "tblStripBoardDay", "FirstShotTime"),
    addDate(11, "tblStripBoardDay", "FirstShotAfterLunchTime"),
    addDate(11, "tblStripBoardDay", "FirstShotAfterDinnerTime"),

    addDate(13, "tblStripBoardDay", "LastManOutTime"),

    add(14, "tblStripBoardDay", "NumberOfRetakesShot", kInt),
    add(14, "tblStripBoardDay", "RetakesEighthsShot", kInt),

    add(15, "tblProduction", "ScriptedSceneCount", kInt),
    add(15, "tblProduction", "ScriptedEighths", kInt),

    add(16, "tblScheduledActor", "IsStandInFlag", kInt),

    add(17, "tblStripStyleField", "TextAlignment", kInt),

    add(18, "tblDepartmentGroupDepartment", "SortOrder", kInt),
    add(18, "tblStripDepartment", "SortOrder", kInt),

    add(19, "tblCharacter", "NumberLockedFlag", kInt),

    add(20, "tblUnitCalendar", "FromDate", ""),
    add(20, "tblUnitCalendar", "ToDate", ""),
    add(20, "tblUnitCalendar", "MainUnitCalendarFlag", ""),
    sql(20, "UPDATE tblUnitCalendar SET MainUnitCalendarFlag = 1"),

    custom(21, fillUnitCalendarDates),

    create(22, "tblElementDepartment"),

    add(23, "tblDepartmentParticipantTitle", "AboveTheLineFlag", kInt),
    sqlPerKey(23,
              "UPDATE tblDepartmentParticipantTitle SET AboveTheLineFlag = 1 WHERE "
              "DepartmentParticipantTitleUUID = ?",
              kAboveTheLineTitles),

    add(24, "tblParticipant", "DepartmentUUID", kText36),
    add(24, "tblParticipant", "DepartmentParticipantTitleUUID", kText36),

    add(25, "tblStripBoardDayStrip", "AfterEndOfDayBannerFlag", kInt),

    create(26, "tblDepartmentGroupRole"),

    custom(27, verifyReportDepartmentsSetting),

    create(29, "tblStripBoardDayCoverSetStrip"),

    add(31, "tblActor", "ActorType", kInt),

    sql(32, "UPDATE tblActor SET ActorType = 1"),

    custom(33, rebuildStripDepartmentAdditionalCrew, "tblStripDepartmentAdditionalCrew"),

    sql(36,
        "CREATE TABLE if not exists tblScheduledDepartmentAdditionalCrew "
        "(ScheduledDepartmentAdditionalCrewUUID varchar(36) PRIMARY KEY, ScheduledDepartmentUUID "
        "varchar(36) NOT NULL DEFAULT '', DepartmentParticipantTitleUUID varchar(36) NOT NULL "
        "DEFAULT '', Quantity integer NOT NULL DEFAULT 0, DeletedFlag integer NOT NULL DEFAULT "
        "0)"),
    sql(36,
        "CREATE INDEX if not exists idxScheduledDepartmentAdditionalCrewID ON "
        "tblScheduledDepartmentAdditionalCrew (ScheduledDepartmentAdditionalCrewUUID)"),
    add(36, "tblScheduledDepartmentParticipant", "AdditionalCrewFlag", kInt),

    add(37, "tblScheduledDepartmentAdditionalCrew", "MaximumQuantity", kInt),

    add(38, "tblScheduledActor", "NDBBreakfastFlag", kInt),

    add(39, "tblCallSheet", "VersionColor", kText15),
    sql(39, "UPDATE tblCallSheet SET VersionColor = '255|255|255|255'"),

    add(40, "tblCallSheetApproval", "Notes", kText1000),

    add(41, "tblScheduledDepartmentAdditionalCrew", "CallSheetOverrideFlag", kInt),
    add(41, "tblScheduledDepartmentAdditionalCrew", "Source", kInt),
    sql(41, "UPDATE tblScheduledDepartmentAdditionalCrew SET Source = 1"),

    add(42, "tblDepartmentParticipantTitle", "PrintSidesFlag", kInt),

    sqlPerKey(43,
              "UPDATE tblDepartmentParticipantTitle SET PrintSidesFlag = 1 WHERE "
              "DepartmentParticipantTitleUUID = ?",
              kPrintSidesTitles),

    sql(44,
        "CREATE TABLE if not exists tblSidesLog (SidesLogUUID varchar(36) PRIMARY KEY, "
        "StripBoardDayUUID varchar(36) NOT NULL DEFAULT '', GeneratedDateTime DateTime, "
        "GeneratedByParticipantUUID varchar(36) NOT NULL DEFAULT '', ReceipientUUID varchar(36) "
        "NOT NULL DEFAULT '', RecipientType integer NOT NULL DEFAULT 0, DeliveryMethod integer "
        "NOT NULL DEFAULT 0, ReturnedFlag integer NOT NULL DEFAULT 0, DeletedFlag integer NOT "
        "NULL DEFAULT 0)"),
    sql(44, "CREATE INDEX if not exists idxSidesLogID ON tblSidesLog (SidesLogUUID)"),

    add(45, "tblParticipant", "EligibleForLeaveFlag", kInt),

    add(46, "tblScheduledParticipant", "LeaveTime", kFloat),

    add(47, "tblActor", "CallSheetNameType", kInt),
    sql(47, "UPDATE tblActor SET CallSheetNameType = 2"),
    add(47, "tblActor", "CallSheetAlias", kText50),

    add(48, "tblDepartment", "SpecialDepartmentType", kInt),

    create(49, "tblSpecialEquipment"),
    create(49, "tblStripDepartmentSpecialEquipment"),

    add(50, "tblScheduledDepartmentItem", "SpecialEquipmentUUID", kText36),
    add(50, "tblScheduledDepartmentItem", "MaximumQuantity", kInt),

    add(51, "tblScheduledDepartmentItem", "CallSheetOverrideFlag", kInt),
    add(51, "tblScheduledDepartmentItem", "Source", kInt),

    add(52, "tblDepartment", "CallSheetTimeType", "integer NOT NULL DEFAULT 2"),
    add(52, "tblDepartment", "CallSheetTimePlusMinus", kInt),
    add(52, "tblDepartment", "DefaultWrapTimeType", "integer NOT NULL DEFAULT 3"),
    add(52, "tblDepartment", "BackOfCallSheetColumn", kInt),
    add(52, "tblDepartmentParticipantTitle", "CallSheetTimeType", "integer NOT NULL DEFAULT 10"),
    add(52, "tblDepartmentParticipantTitle", "CallSheetTimePlusMinus", kInt),
    add(52, "tblDepartmentParticipantTitle", "CallSheetHeaderSortOrder", kInt),
    add(52, "tblDepartmentParticipantTitle", "CallSheetFooterSortOrder", kInt),
    add(52, "tblDepartmentParticipantTitle", "DefaultWrapTimeType", "integer NOT NULL DEFAULT 10"),
    sql(52,
        "UPDATE tblDepartmentParticipantTitle SET CallSheetTimeType = 1 WHERE AboveTheLineFlag = "
        "1"),
    add(52, "tblScheduledParticipant", "CallSheetTimeType", kInt),
    add(52, "tblScheduledParticipant", "CallSheetTimePlusMinus", kInt),
    addDate(52, "tblScheduledDepartment", "CallTime", kDateTime),
    add(52, "tblScheduledParticipant", "CallLinkToUUID", kText36),
    addDate(52, "tblScheduledDepartment", "TimeIn", kDateTime),
    addDate(52, "tblScheduledDepartment", "TimeOut", kDateTime),
    add(52, "tblScheduledDepartment", "MealPenalties", kInt),
    add(52, "tblScheduledDepartment", "Notes", kText1000),
    addDate(52, "tblScheduledDepartment", "TimeOutLunch", kDateTime),
    addDate(52, "tblScheduledDepartment", "TimeInLunch", kDateTime),
    add(52, "tblScheduledDepartment", "LunchDuration", kInt),
    addDate(52, "tblScheduledDepartment", "TimeOutDinner", kDateTime),
    addDate(52, "tblScheduledDepartment", "TimeInDinner", kDateTime),
    add(52, "tblScheduledDepartment", "DinnerDuration", kInt),
    add(52, "tblScheduledDepartment", "DinnerMealPenalties", kInt),
    add(52, "tblScheduledDepartment", "LeaveTime", kFloat),
    add(52, "tblScheduledDepartment", "CallSheetTimeType", "integer NOT NULL DEFAULT 2"),
    add(52, "tblScheduledDepartment", "CallSheetTimePlusMinus", kInt),

    sql(53,
        "CREATE TABLE if not exists tblScheduledExtraTime (ScheduledExtraTimeUUID varchar(36) "
        "PRIMARY KEY, ScheduledExtraUUID varchar(36) NOT NULL DEFAULT '', Quantity integer NOT "
        "NULL DEFAULT 0, ReadyTime DateTime, ReportPickupUUID varchar(36) NOT NULL DEFAULT '', "
        "ReportPickupMinutes integer NOT NULL DEFAULT 0, LeaveMinutes integer NOT NULL DEFAULT "
        "0, Notes varchar(1000) NOT NULL DEFAULT '', DeletedFlag integer NOT NULL DEFAULT 0)"),
    sql(53,
        "CREATE INDEX if not exists idxScheduledExtraTimeID ON tblScheduledExtraTime "
        "(ScheduledExtraTimeUUID)"),
    add(53, "tblScheduledExtraScheduledActor", "ScheduledExtraTimeUUID", kText36),

    add(54, "tblNote", "FontName", kText100),
    add(54, "tblNote", "FontSize", kInt),
    add(54, "tblNote", "BorderColor", kText15),
    add(54, "tblNote", "BackgroundColor", kText15),
    add(54, "tblNote", "TextColor", kText15),

    add(55, "tblScheduledParticipant", "Asterisk", kText5),

    add(56, "tblDepartment", "CallSheetSubstitutePhrase", kText50),

    add(57, "tblParticipant", "NameForSignature", kText100),
    add(57, "tblParticipant", "SignatureFont", kText100),
    add(57, "tblParticipant", "SignatureFontSize", kInt),

    add(58, "tblProduction", "ProductionType", kInt),
    sql(58, "UPDATE tblProduction SET ProductionType = 1"),
    sql(58,
        "CREATE TABLE if not exists tblEpisode (EpisodeUUID varchar(36) PRIMARY KEY, "
        "ProductionUUID varchar(36) NOT NULL DEFAULT '', EpisodeNumber varchar(20) NOT NULL "
        "DEFAULT '', SortOrder integer NOT NULL DEFAULT 0, DeletedFlag integer NOT NULL DEFAULT "
        "0)"),
    sql(58, "CREATE INDEX if not exists idxEpisodeID ON tblEpisode (EpisodeUUID)"),
    add(58, "tblScriptRevision", "EpisodeUUID", kText36),
    add(58, "tblCharacter", "EpisodeUUID", kText36),
    add(58, "tblNote", "CopiedFromNoteUUID", kText36),
    add(58, "tblScheduledDepartmentAdditionalCrew",
        "CopiedFromScheduledDepartmentAdditionalCrewUUID", kText36),
    add(58, "tblScheduledExtraTime", "CopiedFromScheduledExtraTimeUUID", kText36),
    add(58, "tblScheduledDepartmentItem", "CopiedFromScheduledDepartmentItemUUID", kText36),
    add(58, "tblCallSheetOnSiteNote", "CopiedFromCallSheetOnSiteNoteUUID", kText36),
    add(58, "tblCallSheetTransportationNote", "CopiedFromCallSheetTransportationNoteUUID", kText36),
    add(58, "tblCallSheetAttachment", "CopiedFromCallSheetAttachmentUUID", kText36),

    add(59, "tblEpisode", "UnitUUID", kText36),

    add(60, "tblEpisode", "ShowUnscheduledStripsFlag", kInt),

    add(61, "tblScheduledExtraTime", "SpecialtyType", kInt),
    add(61, "tblActor", "HasPhotoDoubleFlag", kInt),

    add(62, "tblSidesLog", "CharacterNumber", kText20),

    add(63, "tblActor", "DayRate", kReal),
    add(63, "tblActor", "DayRateFixedDays", kInt),

    create(64, "tblProductionReportVersion"),
    create(64, "tblProductionReportVersionApproval"),

    add(65, "tblActor", "SidesSize", kInt),
    sql(65, "UPDATE tblActor SET SidesSize = 2"),
    add(65, "tblParticipant", "SidesSize", kInt),
    sql(65, "UPDATE tblParticipant SET SidesSize = 2"),

    sql(66,
        "CREATE TABLE if not exists tblCallSheetCrewColorCode (CallSheetCrewColorCodeUUID "
        "varchar(36) PRIMARY KEY, ProductionUUID varchar(36) NOT NULL DEFAULT '', Title "
        "varchar(100) NOT NULL DEFAULT '', FillColor varchar(15) NOT NULL DEFAULT '', TextColor "
        "varchar(15) NOT NULL DEFAULT '', DeletedFlag integer NOT NULL DEFAULT 0)"),
    sql(66,
        "CREATE INDEX if not exists idxCallSheetCrewColorCodeID ON tblCallSheetCrewColorCode "
        "(CallSheetCrewColorCodeUUID)"),
    add(66, "tblScheduledDepartment", "Asterisk", kText5),
    add(66, "tblScheduledDepartment", "CallSheetCrewColorCodeUUID", kText36),
    add(66, "tblScheduledDepartment", "SecondTimePlusMinus", kInt),
    addDate(66, "tblScheduledDepartment", "SecondTime", kDateTime),
    add(66, "tblScheduledParticipant", "CallSheetCrewColorCodeUUID", kText36),
    add(66, "tblScheduledParticipant", "SecondTimePlusMinus", kInt),
    addDate(66, "tblScheduledParticipant", "SecondTime", kDateTime),
    addDate(66, "tblScheduledDepartmentAdditionalCrew", "CallTime", kDateTime),
    add(66, "tblScheduledDepartmentAdditionalCrew", "CallSheetTimeType", kInt),
    add(66, "tblScheduledDepartmentAdditionalCrew", "CallSheetTimePlusMinus", kInt),
    add(66, "tblScheduledDepartmentAdditionalCrew", "CallLinkToUUID", kText36),
    add(66, "tblScheduledDepartmentAdditionalCrew", "Asterisk", kText5),
    add(66, "tblScheduledDepartmentAdditionalCrew", "CallSheetCrewColorCodeUUID", kText36),
    add(66, "tblScheduledDepartmentAdditionalCrew", "SecondTimePlusMinus", kInt),
    addDate(66, "tblScheduledDepartmentAdditionalCrew", "SecondTime", kDateTime),

    add(67, "tblCallSheetCrewColorCode", "SortOrder", kInt),

    add(68, "tblStripBoardDay", "SecondTimeColumn", kInt),
    add(68, "tblStripBoardDay", "SecondTimeColumnTitle", kText20),

    create(69, "tblCallSheetCastNote"),

    create(70, "tblCallSheetHeaderNote"),
    create(70, "tblCallSheetFooterNote"),

    addDate(71, "tblScheduledActor", "RehearsalTime"),

    add(72, "tblCharacter", "AKA", kText500),

    add(73, "tblCharacter", "ShortName", kText50),
    add(73, "tblScene", "ScriptDayOfWeek", kInt),
    addDate(73, "tblScene", "ScriptDate"),
    add(73, "tblScene", "ScriptTime", kText30),
    add(73, "tblScene", "EstimatedRunningTime", kInt),
    add(73, "tblScene", "ShootDayStartedUUID", kText36),
    add(73, "tblScene", "OweInsertsFlag", kInt),

    add(76, "tblStripBoardDay", "ReportGroup", kInt),
    add(76, "tblScriptElement", "LinesBeforeText", kInt),
    sqlIfAdded(76,
               "UPDATE tblScriptElement SET LinesBeforeText = CASE ElementType WHEN 'Scene "
               "Heading' THEN 2 WHEN 'Action' THEN 1 WHEN 'Character' THEN 1 WHEN 'Dialogue' "
               "THEN 0 WHEN 'Transition' THEN 1 WHEN 'New Act' THEN 0 WHEN 'End of Act' THEN 0 "
               "WHEN 'Teaser' THEN 0 ELSE LinesBeforeText END"),

    add(77, "tblCharacter", "DropDays", kInt),
    add(77, "tblCharacter", "DisableHoldFlag", kInt),

    add(78, "tblStripBoardDay", "OvertimeToday", "varchar(20) DEFAULT ''"),
    add(78, "tblStripBoardDay", "OvertimeWeek", kText20),

    add(79, "tblStripDepartment", "StripDepartmentOwnerDepartmentUUID", kText36),

    create(80, "tblCallSheetNote"),

    add(81, "tblParticipant", "CallSheetSortOrder", kInt),

    add(82, "tblUnitParticipant", "CallSheetSortOrder", kInt),

    add(83, "tblCallSheetNote", "IncludeOnCallSheetFlag", "integer NOT NULL DEFAULT 1"),

    add(84, "tblLocation", "NearestHospitalName", kText100),

    add(85, "tblLocation", "ParkingAddress", kText1000),

    add(86, "tblScene", "PlaceholderSceneFlag", kInt),

    add(87, "tblCharacter", "DialogColor", kText15),

    add(88, "tblDepartmentParticipantTitle", "OskelarIncludeInReportHeaderFlag", kInt),

    create(89, "tblStripShot"),

    add(90, "tblDataChangeLog", "BatchUUID", kText36),

    add(91, "tblDataChangeLog", "ServerBatchID", kInt),

    custom(92, rebuildScheduledActor, "tblScheduledActor"),
    addDate(92, "tblStripBoardDay", "RehearsalTime"),

    create(94, "tblTransportationType"),
    create(94, "tblScheduledTransportation"),

    add(95, "tblStripBoard", "SortOrder", kInt),

    custom(96, recreateDeDupIndex),

    custom(97, createStripCharactersIndex),

    add(98, "tblEpisode", "ScriptManagerParticipantUUID", kText36),
    // A file without a live script manager keeps the empty text rather than failing the column's
    // NOT NULL on every open.
    sqlIfAdded(98,
               "UPDATE tblEpisode SET ScriptManagerParticipantUUID = COALESCE((SELECT "
               "ParticipantUUID FROM tblParticipant WHERE ScriptManagerFlag = 1 AND DeletedFlag "
               "= 0 LIMIT 1), '')"),

    // Approvals keep their time from here on; the day an older file kept (in whichever saved
    // form) becomes that day's midnight, the not-approved marker stays.
    sql(99,
        "UPDATE tblStripBoardApproval SET ApprovedDateTime = substr(ApprovedDateTime, 1, 10) || "
        "' 00:00:00' WHERE ApprovedDateTime <> '0001-01-01 00:00:00' AND ApprovedDateTime GLOB "
        "'[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]*'"),

    // Indexes for the finders that read rows of the call sheets, the breakdown, the strips and
    // the scenes by a key no earlier index serves, among them the shoot day of a scheduled actor
    // (whose index of the old program step 92 dropped). They leave DeletedFlag out, so that a
    // soft delete does not rewrite them; the scenes' keep it, or their finders would run on the
    // current-scene flags, which every live scene shares.
    indexes(100),

    // The anchors of a note in the script, found by their note.
    indexes(101),

    // The rows that name a pick-list entry, which the list editors' in-use tests count: strips
    // and scenes by their INT/EXT and DAY/NIGHT, the scheduled cast, extras and department items
    // by their report and pick-up places.
    indexes(102),

    // A board's days in day order, so that its reads in board order sort each day's strips
    // rather than every row of the board.
    indexes(103),

    // A section's live bookings with their elements, so that a department's bookings are read
    // from the index alone.
    indexes(104),

    // The cues of each scene's parts and the scenes of each character's links, so that the
    // characters list counts every character's paragraphs and scenes from indexes alone rather
    // than from each row of the script and of the links.
    indexes(105),

    // An element's live bookings with their sections and notes, in place of its bookings alone
    // (step 100), so that a picked element's bookings are read from the index alone.
    sql(106, "DROP INDEX IF EXISTS idxStripDepartmentElementElement"),
    indexes(106),

    // An element's links by the element they start from and by the element they name, so that
    // its links, the elements it may still link to and the call sheet's linked elements are
    // looked up rather than read from every link of the file.
    indexes(107),
};

}  // namespace

std::span<const UpgradeOp> ladder() {
    return kLadder;
}

}  // namespace kestrin::upgrade
