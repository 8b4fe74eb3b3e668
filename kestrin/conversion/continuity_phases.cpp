// The project's continuity records that carry over column by column: shots, slates, shot scenes
// and takes; dialogue changes and action notes with their takes; eighths changes and the lined
// script's arrows and lines with their takes; take photos with their images; the scratch pad.

#include "kestrin/continuity/take_photo_image.h"
#include "kestrin/conversion/conversion_phases.h"
#include "kestrin/conversion/mapped_phase.h"
#include "kestrin/platform/logging.h"
#include "kestrin/records/take_photo.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

namespace kestrin {

namespace {

// Carries the takes over by the map and fills in the one field the map can't give: the old numeric
// TakeTypeID becomes a take type UUID of the new production. Column 3 is therefore read in the
// callback and has no entry in the map. The numbers in the map are positions in the SELECT list
// counted from 0, so a column added or moved there means changing the numbers that follow it, the
// 3 in the callback included.
void convertTakes(ConversionRun& run) {
    // The two settings below are read before the phase makes its own test of the run, so a run
    // that has ended must be turned away here.
    if (run.failed()) {
        return;
    }
    // Both UUIDs are looked up once for the whole table, not again for each take. The callback
    // holds them by reference, and they stay in scope for the whole call.
    const QString regular =
        settingValueForKey(run.production(), QString::fromLatin1(OSKELARRegularTakeTypeUUID));
    const QString pickUp =
        settingValueForKey(run.production(), QString::fromLatin1(OSKELARPickupTakeTypeUUID));
    runMappedPhase(
        run,
        {tables::tblTake,
         "tblTake",
         "SELECT TakeID,ShotID,TakeNumber,TakeTypeID,StartDateTime,EndDateTime,"
         "SynchedWithCODEX,TakeNotes FROM OldDB.tblTake",
         {{"TakeUUID", From::Id, 0},
          {"ShotUUID", From::Id, 1},
          {"TakeNumber", From::Integer, 2},
          {"StartDateTime", From::DateTime, 4},
          {"EndDateTime", From::DateTime, 5},
          {"SynchedWithCODEX", From::Integer, 6},
          {"TakeNote", From::Text, 7}}},
        {}, [&](Record& take, const ProjectRow& row) {
            // Read as 32 bits, so 4294967297 (2^32 + 1) counts as type 1 just as 1 does. A NULL
            // type reads as 0.
            const qint64 type = row.integer32(3);
            // Type 1 gives the regular UUID and type 2 the pick-up one. Any other number, such as
            // 0 or 3, gives a null QString and does not end the run.
            setField(take, "TakeTypeUUID", type == 1 ? regular : type == 2 ? pickUp : QString());
        });
}

// An old arrow keeps its ends in four number columns, 2 to 5, where the new record has one
// Percentages text. The callback joins them, so those columns have no entry in the map. Scene
// lines need no such step, as tblSceneLine already holds a Percentages text.
void convertSceneArrows(ConversionRun& run) {
    // Ends at 12.5, 0, 50 and 100 become "12.500000|0.000000|50.000000|100.000000": horizontal
    // then vertical for end 1, then the same for end 2. A NULL column reads as 0 and still fills
    // its place, so the text has four parts whatever the row holds.
    runMappedPhase(
        run,
        {tables::tblSceneArrow,
         "tblSceneArrow",
         "SELECT SceneArrowID,SceneID,End1HorizontalPercentage,End1VerticalPercentage,"
         "End2HorizontalPercentage,End2VerticalPercentage,Color,DrawnRatio,"
         "IncludeOnLinedScriptFlag,ScriptRevisionID,ShotID,DrawnInSection,CameraSectionCamera,"
         "Note FROM OldDB.tblSceneArrow",
         {{"SceneArrowUUID", From::Id, 0},
          {"SceneUUID", From::Id, 1},
          {"Color", From::Text, 6},
          {"DrawnRatio", From::Real, 7},
          {"IncludeOnLinedScriptFlag", From::Integer, 8},
          {"ScriptRevisionUUID", From::Id, 9},
          {"ShotUUID", From::Id, 10},
          {"DrawnInSection", From::Integer, 11},
          {"CameraSectionCamera", From::Integer, 12}}},
        {}, [](Record& arrow, const ProjectRow& row) {
            // The two ends, in percent, in the C locale's digits.
            setField(arrow, "Percentages",
                     QString::asprintf("%f|%f|%f|%f", row.real(2), row.real(3), row.real(4),
                                       row.real(5)));
        });
}

// Works with two statements: the phase's SELECT walks the photo rows without their images, and a
// second one fetches the image of the row just inserted. A photo's record thus goes in before its
// bytes are read, and at most one image is taken from the project at a time.
void convertTakePhotos(ConversionRun& run) {
    if (run.failed()) {
        return;
    }
    // Declared outside the callback so that one prepared statement serves all rows; it is prepared
    // at the first photo, and a project without photos never prepares it.
    Statement image;
    bool imagesUnreadable = false;  // the image query can't be prepared (no Photo column)
    // Runs on through the whole table and does not start again for another take: photos 4, 9 and
    // 12 get 1, 2 and 3 even when they belong to different takes.
    qint64 sortOrder = 0;
    // Photo is left out of this SELECT on purpose: named here, a missing column would skip the
    // whole phase instead of the images alone. The ORDER BY decides the sort orders given below.
    runPhase(
        run, QStringLiteral("tblTakePhoto"), {"tblTakePhoto"},
        "SELECT TakePhotoID,TakeID,FileName,ExportedForViewer FROM OldDB.tblTakePhoto ORDER BY "
        "TakePhotoID",
        [&](const ProjectRow& row) {
            auto photo = std::make_shared<TakePhoto>();
            photo->setTakePhotoUUID(row.idText(0));
            photo->setTakeUUID(row.idText(1));
            photo->setFileName(row.text(2));
            photo->setExportedForViewer(row.integer32(3));
            photo->setSortOrder(++sortOrder);
            // A NULL or overlong FileName has ended the run by now, and its half-filled record
            // must not be stored. No new ID is asked for, since the key was set from the old
            // TakePhotoID.
            if (run.failed() || !run.insert(photo, false, row)) {
                return;
            }
            // Without its images a photo still converts: the rows are kept, named as skipped.
            if (!imagesUnreadable && !image.isPrepared() &&
                !image.prepare(
                    run.database(),
                    "SELECT TakePhotoID,Photo FROM OldDB.tblTakePhoto WHERE TakePhotoID=?")) {
                // Stops a second attempt at the next row, so the skip is recorded once however
                // many photos there are.
                imagesUnreadable = true;
                run.skip(QStringLiteral("tblTakePhoto.Photo"));
            }
            // Reached for the row whose prepare failed and for the rows after it; their records
            // are already inserted and stay.
            if (imagesUnreadable) {
                qCWarning(lcKestrin) << "problem";
                return;
            }
            // SQLite refuses to bind to a statement that has been stepped and not reset, so from
            // the second photo on this must come before the bind.
            image.reset();
            image.bindInteger(1, row.integer(0));
            const int result = image.step();
            // SQLITE_DONE means that no row came back for this key: the photo stays without an
            // image and the run goes on. Another result is a read error and ends the run.
            if (result != SQLITE_ROW) {
                if (result != SQLITE_DONE) {
                    run.fail(QStringLiteral("The photo of %1 can't be read: %2")
                                 .arg(row.where(), sqliteMessage(run.database())));
                }
                return;
            }
            // where() names a row by its first column, which is why the image query selects
            // TakePhotoID ahead of Photo. An oversized image of photo 9 is reported as "Photo of
            // tblTakePhoto, row 9".
            const ProjectRow imageRow(run, image, "tblTakePhoto");
            const QByteArray bytes = imageRow.blob(1);
            // blob() gives empty bytes both for a NULL Photo and for one over the cap, but the
            // second also ends the run. The failed() test tells them apart and keeps the oversized
            // one from being saved as empty.
            if (!run.failed() && !run.work().check(savePhoto(run.production(), *photo, bytes))) {
                run.fail(QStringLiteral("The photo of %1 can't be stored").arg(row.where()));
            }
        });
}

}  // namespace

// The results of the phases are not looked at, because a table missing from the project must not
// hold back the others. After a failure the later calls do nothing, so no test is needed between
// them.
void convertShotsAndTakes(ConversionRun& run) {
    // EpisodeUUID names no column, since the old row has no episode to read; it comes from the
    // run. The day reference is the old ShootDayID, so it fits a stripboard day that is keyed by
    // that same number.
    runMappedPhase(run, {tables::tblShot,
                         "tblShot",
                         "SELECT ShotID,ShootDayID,ShotNumber,Slates,Description,ShotType FROM "
                         "OldDB.tblShot",
                         {{"ShotUUID", From::Id, 0},
                          {"StripBoardDayUUID", From::Id, 1},
                          {"ShotNumber", From::Integer, 2},
                          {"Slates", From::Text, 3},
                          {"Description", From::Text, 4},
                          {"ShotType", From::Text, 5},
                          {"EpisodeUUID", From::Episode}}});
    runMappedPhase(
        run, {tables::tblSlate,
              "tblSlate",
              "SELECT SlateID,ShotID,Slate FROM OldDB.tblSlate",
              {{"SlateUUID", From::Id, 0}, {"ShotUUID", From::Id, 1}, {"Slate", From::Text, 2}}});
    // Links a shot to a scene by the two old keys. They go through the same From::Id as the shot's
    // own key, so the references match without a table of old and new IDs.
    runMappedPhase(run, {tables::tblShotScene,
                         "tblShotScene",
                         "SELECT ShotSceneID,ShotID,SceneID,ShotOrder FROM OldDB.tblShotScene",
                         {{"ShotSceneUUID", From::Id, 0},
                          {"ShotUUID", From::Id, 1},
                          {"SceneUUID", From::Id, 2},
                          {"ShotOrder", From::Integer, 3}}});
    convertTakes(run);
}

// Changes and notes come before the rows that tie them to takes. The takes themselves come from
// convertShotsAndTakes, which stands earlier in the conversion's order.
void convertDialogueChangesAndActionNotes(ConversionRun& run) {
    runMappedPhase(run, {tables::tblDialogChange,
                         "tblDialogChange",
                         "SELECT DialogChangeID,ScriptPartID,ChangeType,CharacterName,Dialog,"
                         "LinkWord,LinkWordPosition,LinkWordRangeLocation,LinkWordRangeLength,"
                         "ScriptPartVersion,IncludeOnLinedScriptFlag FROM OldDB.tblDialogChange",
                         {{"DialogChangeUUID", From::Id, 0},
                          {"ScriptPartUUID", From::Id, 1},
                          {"ChangeType", From::Integer, 2},
                          {"CharacterName", From::Trimmed, 3},
                          {"Dialog", From::Trimmed, 4},
                          {"LinkWord", From::Trimmed, 5},
                          {"LinkWordPosition", From::Integer, 6},
                          {"LinkWordRangeLocation", From::Integer, 7},
                          {"LinkWordRangeLength", From::Integer, 8},
                          {"ScriptPartVersion", From::Integer, 9},
                          {"IncludeOnLinedScriptFlag", From::Integer, 10}}});
    runMappedPhase(run, {tables::tblDialogChangeTake,
                         "tblDialogChangeTake",
                         "SELECT DialogChangeTakeID,DialogChangeID,TakeID FROM "
                         "OldDB.tblDialogChangeTake",
                         {{"DialogChangeTakeUUID", From::Id, 0},
                          {"DialogChangeUUID", From::Id, 1},
                          {"TakeUUID", From::Id, 2}}});
    // Holds much the same fields as tblDialogChange but in another column order, so the numbers of
    // one map can't be copied to the other: ChangeType is column 2 there and 8 here.
    runMappedPhase(run, {tables::tblActionNote,
                         "tblActionNote",
                         "SELECT ActionNoteID,ScriptPartID,LinkWord,LinkWordPosition,"
                         "LinkWordRangeLocation,LinkWordRangeLength,Note,FirstShotFlag,"
                         "ChangeType,IncludeOnLinedScriptFlag,ScriptPartVersion FROM "
                         "OldDB.tblActionNote",
                         {{"ActionNoteUUID", From::Id, 0},
                          {"ScriptPartUUID", From::Id, 1},
                          {"LinkWord", From::Trimmed, 2},
                          {"LinkWordPosition", From::Integer, 3},
                          {"LinkWordRangeLocation", From::Integer, 4},
                          {"LinkWordRangeLength", From::Integer, 5},
                          {"Note", From::Trimmed, 6},
                          {"FirstShotFlag", From::Integer, 7},
                          {"ChangeType", From::Integer, 8},
                          {"IncludeOnLinedScriptFlag", From::Integer, 9},
                          {"ScriptPartVersion", From::Integer, 10}}});
    runMappedPhase(run, {tables::tblActionNoteTake,
                         "tblActionNoteTake",
                         "SELECT ActionNoteTakeID,ActionNoteID,TakeID FROM OldDB.tblActionNoteTake",
                         {{"ActionNoteTakeUUID", From::Id, 0},
                          {"ActionNoteUUID", From::Id, 1},
                          {"TakeUUID", From::Id, 2}}});
}

// The take links of arrows and of lines each follow the table they point into.
void convertEighthsChangesAndDrawings(ConversionRun& run) {
    runMappedPhase(run, {tables::tblEighthsChanged,
                         "tblEighthsChanged",
                         "SELECT EighthsChangedID,ShootDayID,SceneNumber,ChangeType,Method,Eighths,"
                         "ChangeDate,ScriptRevisionID FROM OldDB.tblEighthsChanged",
                         {{"EighthsChangedUUID", From::Id, 0},
                          {"StripBoardDayUUID", From::Id, 1},
                          {"SceneNumber", From::Trimmed, 2},
                          {"ChangeType", From::Integer, 3},
                          {"Method", From::Trimmed, 4},
                          {"Eighths", From::Integer, 5},
                          {"ChangeDate", From::Date, 6},
                          {"ScriptRevisionUUID", From::Id, 7}}});
    convertSceneArrows(run);
    runMappedPhase(run, {tables::tblSceneArrowTake,
                         "tblSceneArrowTake",
                         "SELECT SceneArrowTakeID,SceneArrowID,TakeID FROM OldDB.tblSceneArrowTake",
                         {{"SceneArrowTakeUUID", From::Id, 0},
                          {"SceneArrowUUID", From::Id, 1},
                          {"TakeUUID", From::Id, 2}}});
    // Shares most of its field names with the arrows, but the single Percentages column moves the
    // later ones: ShotID is column 7 here and 10 there.
    runMappedPhase(run, {tables::tblSceneLine,
                         "tblSceneLine",
                         "SELECT SceneLineID,SceneID,Percentages,Color,DrawnRatio,"
                         "IncludeOnLinedScriptFlag,ScriptRevisionID,ShotID,DrawnInSection,"
                         "CameraSectionCamera FROM OldDB.tblSceneLine",
                         {{"SceneLineUUID", From::Id, 0},
                          {"SceneUUID", From::Id, 1},
                          {"Percentages", From::Text, 2},
                          {"Color", From::Text, 3},
                          {"DrawnRatio", From::Real, 4},
                          {"IncludeOnLinedScriptFlag", From::Integer, 5},
                          {"ScriptRevisionUUID", From::Id, 6},
                          {"ShotUUID", From::Id, 7},
                          {"DrawnInSection", From::Integer, 8},
                          {"CameraSectionCamera", From::Integer, 9}}});
    runMappedPhase(run, {tables::tblSceneLineTake,
                         "tblSceneLineTake",
                         "SELECT SceneLineTakeID,SceneLineID,TakeID FROM OldDB.tblSceneLineTake",
                         {{"SceneLineTakeUUID", From::Id, 0},
                          {"SceneLineUUID", From::Id, 1},
                          {"TakeUUID", From::Id, 2}}});
}

// A project without tblTakePhoto still gets its scratch pad; a photo that ends the run leaves the
// scratch pad unconverted.
void convertTakePhotosAndScratchPad(ConversionRun& run) {
    convertTakePhotos(run);
    // ProductionUUID has no column number because it is that of the new production, not a value of
    // the old row.
    runMappedPhase(run, {tables::tblScratchPad,
                         "tblScratchPad",
                         "SELECT ScratchPadID,Topic,Notes FROM OldDB.tblScratchPad",
                         {{"ScratchPadUUID", From::Id, 0},
                          {"ProductionUUID", From::Production},
                          {"Topic", From::Text, 1},
                          {"Notes", From::Text, 2}}});
}

}  // namespace kestrin
