-- A production file as version 20 of the program left it: the tables the upgrade from step 20 on
-- works on, in their layout of that time, with a few rows.
CREATE TABLE tblSetting (SettingUUID varchar(50) PRIMARY KEY, ProductionUUID varchar(50) NOT NULL DEFAULT '', SettingKey varchar(100) NOT NULL DEFAULT '', SettingValue varchar(100) NOT NULL DEFAULT '', DeletedFlag integer NOT NULL DEFAULT 0);
INSERT INTO tblSetting VALUES ('5e7c0001-0000-4000-8000-000000000001', 'p-old', 'tarvoProductionDatabaseVersion', '20', 0);
CREATE TABLE tblProduction (ProductionUUID varchar(50) PRIMARY KEY, Title varchar(100) NOT NULL DEFAULT '', Subtitle varchar(100) NOT NULL DEFAULT '', PublishedDate datetime, ProductionCompanyLocationUUID varchar(50) NOT NULL DEFAULT '');
INSERT INTO tblProduction VALUES ('p-old', 'Old Show', '', '0001-01-01 00:00:00', '');
CREATE TABLE tblCalendarPhase (CalendarPhaseUUID varchar(50) PRIMARY KEY, CalendarUUID varchar(50) NOT NULL DEFAULT '', PhaseUUID varchar(50) NOT NULL DEFAULT '', StartDate datetime, DurationDays integer NOT NULL DEFAULT 0, DeletedFlag integer NOT NULL DEFAULT 0);
INSERT INTO tblCalendarPhase VALUES ('cp-1', 'c-1', 'ph-1', '2024-03-01 00:00:00', 10, 0);
CREATE TABLE tblUnitCalendar (UnitCalendarUUID varchar(50) PRIMARY KEY, UnitUUID varchar(50) NOT NULL DEFAULT '', CalendarPhaseUUID varchar(50) NOT NULL DEFAULT '', DeletedFlag integer NOT NULL DEFAULT 0);
INSERT INTO tblUnitCalendar VALUES ('uc-1', 'u-1', 'cp-1', 0);
INSERT INTO tblUnitCalendar VALUES ('uc-2', 'u-2', 'cp-1', 0);
CREATE TABLE tblActor (ActorUUID varchar(36) PRIMARY KEY, ProductionUUID varchar(50) NOT NULL DEFAULT '', FirstName varchar(20) NOT NULL DEFAULT '', DeletedFlag integer NOT NULL DEFAULT 0);
INSERT INTO tblActor VALUES ('a-1', 'p-old', 'Eino', 0);
CREATE TABLE tblScheduledActor (ScheduledActorUUID varchar(36) PRIMARY KEY, StripBoardDayUUID varchar(50) NOT NULL DEFAULT '', ActorUUID varchar(50) NOT NULL DEFAULT '', Notes varchar(1000) NOT NULL DEFAULT '', DeletedFlag integer NOT NULL DEFAULT 0);
CREATE INDEX idxScheduledActorID ON tblScheduledActor (ScheduledActorUUID);
INSERT INTO tblScheduledActor VALUES ('sa-1', 'd-1', 'a-1', 'bring an umbrella', 0);
CREATE TABLE tblStripDepartmentAdditionalCrew (StripDepartmentAdditionalCrewUUID varchar(36) PRIMARY KEY, StripDepartmentUUID varchar(36), Quantity integer, DeletedFlag integer);
INSERT INTO tblStripDepartmentAdditionalCrew VALUES ('sdac-1', 'sd-1', 3, NULL);
CREATE TABLE tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID varchar(36) PRIMARY KEY, DepartmentUUID varchar(50) NOT NULL DEFAULT '', Title varchar(100) NOT NULL DEFAULT '', SortOrder integer NOT NULL DEFAULT 0, DeletedFlag integer NOT NULL DEFAULT 0);
INSERT INTO tblDepartmentParticipantTitle VALUES ('3dbbe934-0e4f-4c99-8c1f-655fe7193a64', 'dep-1', 'Producer', 1, 0);
INSERT INTO tblDepartmentParticipantTitle VALUES ('9bb18aae-3bdc-4cec-ad81-aac3ee74c94c', 'dep-2', 'Director', 1, 0);
INSERT INTO tblDepartmentParticipantTitle VALUES ('0b0b0b0b-0000-4000-8000-00000000abcd', 'dep-2', 'Runner', 2, 0);
