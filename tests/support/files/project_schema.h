// The tables of an old script-supervisor project database, as the conversion reads them: each with
// the columns it reads (integer unless marked text, real or blob), texts defaulting to '' but
// free to hold NULL, and no key constraint, so a file may hold any rows an untrusted project may.
// Shared by the conversion's tests and its benchmark.

#pragma once

#include <QString>
#include <QStringList>

namespace tarvo::test {

// Each table with its columns: ":t" text, ":r" real, ":b" blob, else integer.
inline constexpr const char* kProjectTables[] = {
    "tblCameraModeType CameraModeTypeID Description:t SortOrder",
    "tblCameraType CameraTypeID Description:t SortOrder LineColorRed LineColorGreen LineColorBlue "
    "LineColorAlpha",
    "tblFilmStockType FilmStockTypeID Description:t SortOrder",
    "tblSelectType SelectTypeID Description:t SortOrder",
    "tblShotLookType ShotLookTypeID Description:t SortOrder Zone",
    "tblShutterAngleType ShutterAngleTypeID Description:t SortOrder",
    "tblProduction MovieTitle:t OskelarVersion ScriptPageLayout:t PaperSize:t drLunchReport "
    "drProgressReport drEditorLogOrderShot drEditorLogCameraRoll drEditorLogRedOrderShot "
    "drEditorLogRedCameraRoll drTimeCodeOrderShot drTimeCodeCameraRoll drTimeCodePhotosOrderShot "
    "drTimeCodePhotosCameraRoll drFacingLinedScript drCoverage drClipBinFile drBackupFile "
    "IncludeRepresentativePhotos IncludePartialsInDailyProgressReport DefaultElementsFlag "
    "LongFormShowTimes ShortFormShowTimes EditorLogCircleOnly EditorLogRedCircleOnly "
    "TimeCodeCircleOnly TimeCodePhotoCircleOnly VideoViewHeight VideoViewWidth LastSoundRoll "
    "unitID ProductionGUID:t ProjectLockedForSync drEditorReport drEditorLogXML "
    "slateNumberingMethod drFacingPages drLinedScript drSIMMetabanq AverageLinesPerPage",
    "tblScriptRevision ScriptRevisionID Description:t RevisionDate:t ImportDate:t Watermark:t",
    "tblIntExt IntExtID Title:t",
    "tblScene SceneID SceneNumber:t CurrentVersionFlag ScriptPageNumber IncludedFlag "
    "ScriptRevisionID HasHeading IntExtID SceneLocationID Extension:t Slug:t SetNotes:t "
    "ScriptDay:t ScriptDayOfWeek ScriptDate:t ScriptTime:t ScriptedEighths EstimatedRunningTime "
    "ActualRunningTime EffectNotes:t TransitionNotes:t TrackingNotes:t EditorNotes:t Questions:t "
    "ExtrasNotes:t OweNotes:t ShootDayStartedID ShootDayCreditedID EighthsCredited OweInserts "
    "Act:t SortOrder",
    "tblScriptPart ScriptPartID SceneID PageNumber:t PageOrder PartType Character:t ScriptText:t "
    "Height:r LeftIndent:r RightIndent:r DialogueNumber:t",
    "tblCharacter CharacterID CharacterNumber CharacterName:t ActorName:t ShortName:t",
    "tblCharacterInScene CharacterInSceneID SceneID CharacterID CharacterInSceneTypeID",
    "tblSceneCredited SceneCreditedID SceneID ShootDayCreditedID EighthsCredited SecondsCredited "
    "ShootDayID FullyCreditedThisDay",
    "tblSceneLocation SceneLocationID Title:t Description:t Comments:t",
    "tblScriptElement ScriptElementID ElementType LeftIndent:r RightIndent:r Alignment:t "
    "LinesBeforeText",
    "tblSceneCharacterNote SceneCharacterNoteID SceneID CharacterID ItemsNotes:t GeneralNotes:t "
    "DepartmentID",
    "tblUnit UnitID Description:t SortOrder MasterUnitFlag RemoteFileOutstandingFlag "
    "RemoteFileGUID:t",
    "tblShootDay ShootDayID Day UnitID ShootDate:t WeatherNotes:t OnSetNotes:t ProductionNotes:t "
    "CrewCallTime:t SecondCallTime:t FirstShotTime:t LunchOutTime:t LunchDuration LunchInTime:t "
    "ALFirstShotTime:t DinnerOutTime:t DinnerDuration DinnerInTime:t ADFirstShotTime:t "
    "CameraWrapTime:t SoundWrapTime:t ScriptWrapTime:t EditorNotes:t OvertimeToday:t "
    "OvertimeWeek:t Title:t",
    "tblShot ShotID ShootDayID ShotNumber Slates:t Description:t ShotType:t",
    "tblSlate SlateID ShotID Slate:t",
    "tblShotScene ShotSceneID ShotID SceneID ShotOrder",
    "tblTake TakeID ShotID TakeNumber TakeTypeID StartDateTime:t EndDateTime:t SynchedWithCODEX "
    "TakeNotes:t",
    "tblCamera CameraID ShotID SlateID CameraTypeID CameraModeID ShotSpecial:t SetupID",
    "tblCameraLine CameraLineID CameraID TakeID",
    "tblCameraLinePart CameraLinePartID CameraLineID SceneID ScriptPartIDStart "
    "ScriptPartPercentage:r LineType ExtendedFromSceneID ExtendsIntoSceneID TakeID "
    "LinkScriptPartID LinkAtX LinkAtY yStart",
    "tblCameraSetting CameraSettingID CameraID ShotLookID EditorDescription:t ShotDescription:t "
    "Lens:t Filter:t FOrTStop:t LensHeight:t FrameRate:t ShutterAngleID CharacterDistance:t "
    "EffectsNotes:t VFXFlag",
    "tblTakeCameraSetting TakeCameraSettingID TakeID CameraSettingID",
    "tblClip ClipID TakeCameraSettingID TimeCodeIn:t TimeCodeOut:t StartDateTime:t EndDateTime:t "
    "CameraRollID SoundRoll:t RecordedTime:r Comments:t SelectTypeID SelectComments:t "
    "ClipNumber:t ClipStatus:t TakeComplete TechnicalComments:t TailSlate",
    "tblDialogChange DialogChangeID ScriptPartID ChangeType CharacterName:t Dialog:t LinkWord:t "
    "LinkWordPosition LinkWordRangeLocation LinkWordRangeLength ScriptPartVersion "
    "IncludeOnLinedScriptFlag",
    "tblDialogChangeTake DialogChangeTakeID DialogChangeID TakeID",
    "tblActionNote ActionNoteID ScriptPartID LinkWord:t LinkWordPosition LinkWordRangeLocation "
    "LinkWordRangeLength Note:t FirstShotFlag ChangeType IncludeOnLinedScriptFlag "
    "ScriptPartVersion",
    "tblActionNoteTake ActionNoteTakeID ActionNoteID TakeID",
    "tblCameraRoll CameraRollID CameraTypeID RollNumber:t FilmStockID ProcessingNotes:t",
    "tblEighthsChanged EighthsChangedID ShootDayID SceneNumber:t ChangeType Method:t Eighths "
    "ChangeDate:t ScriptRevisionID",
    "tblSceneArrow SceneArrowID SceneID End1HorizontalPercentage:r End1VerticalPercentage:r "
    "End2HorizontalPercentage:r End2VerticalPercentage:r Color:t DrawnRatio:r "
    "IncludeOnLinedScriptFlag ScriptRevisionID ShotID DrawnInSection CameraSectionCamera Note:t",
    "tblSceneArrowTake SceneArrowTakeID SceneArrowID TakeID",
    "tblSceneLine SceneLineID SceneID Percentages:t Color:t DrawnRatio:r IncludeOnLinedScriptFlag "
    "ScriptRevisionID ShotID DrawnInSection CameraSectionCamera",
    "tblSceneLineTake SceneLineTakeID SceneLineID TakeID",
    "tblTakePhoto TakePhotoID TakeID FileName:t ExportedForViewer Photo:b",
    "tblScratchPad ScratchPadID Topic:t Notes:t",
    "tblParticipantType ParticipantTypeID Description:t",
    "tblParticipant ParticipantID ParticipantName:t Title:t OfficePhone:t MobilePhone:t Email:t "
    "ParticipantTypeID Email1stShot Email1stShotAfterLunch EmailCameraWrap EmailLunchReport "
    "EmailEditorLog EmailProgressReport EmailCoverageSheet EmailFacingAndLinedScript "
    "EmailOskelarFile EmailClipBinFile EmailTimeCodeLog EmailTimeCodeLogPhotos EmailEditorLogRed "
    "EmailEditorReport EmailEditorLogXML EmailFacingPages EmailLinedScript EmailCameraRolls "
    "EmailSIMMetabanq",
};

// Turns one spec into a CREATE TABLE statement: the first word names the table, each later word a
// column. For example, "tblSlate SlateID ShotID Slate:t" gives CREATE TABLE tblSlate (SlateID
// integer DEFAULT 0, ShotID integer DEFAULT 0, Slate text DEFAULT ''). The names go into the SQL
// unquoted, so a reserved word such as Order would make the statement fail.
inline QString createProjectTableSql(const char* spec) {
    // Words must be parted by exactly one space, because split() keeps empty parts: a double space
    // would add a nameless column, " integer DEFAULT 0", which SQLite reads as a column called
    // integer. A spec written as several literals needs the space at the end of each piece but the
    // last; without it LineColorBlue and LineColorAlpha would join into one column.
    QStringList words = QString::fromLatin1(spec).split(QLatin1Char(' '));
    // Taking the table's name out of the list leaves the loop with columns alone. split() gives at
    // least one word even for an empty string, so there is one to take.
    const QString table = words.takeFirst();
    QStringList columns;
    for (const QString& word : words) {
        const QStringList parts = word.split(QLatin1Char(':'));
        // value(1) gives an empty string for a word without a colon, where parts[1] would be out
        // of range. "Slates:t" gives the type "t"; "ShotNumber" gives none and falls through to
        // the integer branch.
        const QString type = parts.value(1);
        if (type == QLatin1String("t")) {
            // The default works only for a column that an INSERT leaves out; a NULL given by name
            // is stored as NULL, since there is no NOT NULL.
            columns.append(parts[0] + QStringLiteral(" text DEFAULT ''"));
        } else if (type == QLatin1String("r")) {
            // The real type makes SQLite store whole numbers as floating point too: 2 inserted
            // here reads back as 2.0.
            columns.append(parts[0] + QStringLiteral(" real DEFAULT 0"));
        } else if (type == QLatin1String("b")) {
            // With no default, a row that leaves the column out holds NULL. The blob type also has
            // SQLite keep a value as it was bound, without converting it.
            columns.append(parts[0] + QStringLiteral(" blob"));
        } else {
            // Key columns such as SceneID take this branch too and get no PRIMARY KEY, so they are
            // not aliases of SQLite's rowid. Two rows may share a SceneID, and a row inserted
            // without one gets 0, not the next free number: a test has to supply the ids it wants
            // to join on. The type does not bar other values either; text that is no number stays
            // text. A mark other than t, r or b ends here as well, without an error.
            columns.append(parts[0] + QStringLiteral(" integer DEFAULT 0"));
        }
    }
    // arg() with two strings fills both places in one pass, so the column text is not searched for
    // place marks. A spec needs at least one column, as SQLite refuses a table with empty
    // brackets.
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns.join(QStringLiteral(", ")));
}

// The CREATE TABLE statements of every table.
inline QStringList projectSchemaStatements() {
    QStringList statements;
    // The statements come in the order of kProjectTables. No table refers to another by a
    // constraint, so a new one can stand anywhere in the list. Its name must be new, though:
    // without IF NOT EXISTS, a second CREATE TABLE of the same name fails.
    for (const char* spec : kProjectTables) {
        statements.append(createProjectTableSql(spec));
    }
    return statements;
}

}  // namespace tarvo::test
