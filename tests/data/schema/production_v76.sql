-- A production file as version 76 of the program left it: script elements without their
-- lines-before values and shoot days without report groups.
CREATE TABLE tblSetting (SettingUUID varchar(50) PRIMARY KEY, ProductionUUID varchar(50) NOT NULL DEFAULT '', SettingKey varchar(100) NOT NULL DEFAULT '', SettingValue varchar(100) NOT NULL DEFAULT '', DeletedFlag integer NOT NULL DEFAULT 0);
INSERT INTO tblSetting VALUES ('5e7c0076-0000-4000-8000-000000000001', 'p-76', 'tarvoProductionDatabaseVersion', '76', 0);
INSERT INTO tblSetting VALUES ('5e7c0076-0000-4000-8000-000000000002', 'p-76', 'tarvoReportDepartmentsOnly', 'Y', 0);
CREATE TABLE tblProduction (ProductionUUID varchar(50) PRIMARY KEY, Title varchar(100) NOT NULL DEFAULT '', Subtitle varchar(100) NOT NULL DEFAULT '', PublishedDate datetime, ProductionCompanyLocationUUID varchar(50) NOT NULL DEFAULT '');
INSERT INTO tblProduction VALUES ('p-76', 'Series', '', '0001-01-01 00:00:00', '');
CREATE TABLE tblScriptElement (ScriptElementUUID varchar(36) PRIMARY KEY, ProductionUUID varchar(50) NOT NULL DEFAULT '', ElementType varchar(50) NOT NULL DEFAULT '', DeletedFlag integer NOT NULL DEFAULT 0);
INSERT INTO tblScriptElement VALUES ('se-1', 'p-76', 'Scene Heading', 0);
INSERT INTO tblScriptElement VALUES ('se-2', 'p-76', 'Dialogue', 0);
INSERT INTO tblScriptElement VALUES ('se-3', 'p-76', 'Transition', 0);
INSERT INTO tblScriptElement VALUES ('se-4', 'p-76', 'Shot', 0);
CREATE TABLE tblStripBoardDay (StripBoardDayUUID varchar(50) PRIMARY KEY, StripBoardUUID varchar(50) NOT NULL DEFAULT '', DeletedFlag integer NOT NULL DEFAULT 0, PhaseDayNumber integer NOT NULL DEFAULT 0);
INSERT INTO tblStripBoardDay VALUES ('d-1', 'b-1', 0, 1);
