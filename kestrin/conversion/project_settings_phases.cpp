// The first phases: the project's own pick-list entries that the new lists lack by title (with
// their old keys), the project's settings row, and its script revisions in the first episode.

#include "kestrin/conversion/conversion_phases.h"
#include "kestrin/conversion/mapped_phase.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/settings/production_settings.h"

namespace kestrin {

namespace {

// One entry per old pick list, all converted by the same code in convertProjectList. That code
// takes columns by position, so each query has to begin with key, title and sort order. The camera
// types add four colour parts at 3 to 6 and the shot looks add a zone at 3. A list with further
// columns needs its own branch there.
struct ProjectList {
    // A reference, not a copy, because convertProjectList tells the lists apart by comparing the
    // address of this table definition.
    const TableDef& target;
    // Serves both as the name of the phase and as the one old table the phase asks for.
    const char* table;
    // The query filters out titles the new list already holds, so the row handler needs no
    // duplicate check of its own.
    const char* sql;
};

// An entry whose title the new list holds already (letter case counting) is left out.
const ProjectList kProjectLists[] = {
    {tables::tblCameraModeType, "tblCameraModeType",
     "SELECT CameraModeTypeID,Description,OldDB.tblCameraModeType.SortOrder FROM "
     "OldDB.tblCameraModeType WHERE Description NOT IN (SELECT Title FROM main.tblCameraModeType)"},
    {tables::tblCameraType, "tblCameraType",
     "SELECT CameraTypeID,Description,OldDB.tblCameraType.SortOrder,LineColorRed,LineColorGreen,"
     "LineColorBlue,LineColorAlpha FROM OldDB.tblCameraType WHERE Description NOT IN (SELECT "
     "Title FROM main.tblCameraType)"},
    {tables::tblFilmStockType, "tblFilmStockType",
     "SELECT FilmStockTypeID,Description,OldDB.tblFilmStockType.SortOrder FROM "
     "OldDB.tblFilmStockType WHERE Description NOT IN (SELECT Title FROM main.tblFilmStockType)"},
    {tables::tblSelectType, "tblSelectType",
     "SELECT SelectTypeID,Description,OldDB.tblSelectType.SortOrder FROM OldDB.tblSelectType "
     "WHERE Description NOT IN (SELECT Title FROM main.tblSelectType)"},
    {tables::tblShotLookType, "tblShotLookType",
     "SELECT ShotLookTypeID,Description,OldDB.tblShotLookType.SortOrder,OldDB.tblShotLookType.Zone "
     "FROM OldDB.tblShotLookType WHERE Description NOT IN (SELECT Title FROM "
     "main.tblShotLookType)"},
    {tables::tblShutterAngleType, "tblShutterAngleType",
     "SELECT ShutterAngleTypeID,Description,OldDB.tblShutterAngleType.SortOrder FROM "
     "OldDB.tblShutterAngleType WHERE Description NOT IN (SELECT Title FROM "
     "main.tblShutterAngleType)"},
};

// Runs one list as a phase of its own. The record is created through the list's table definition
// and filled by field name, which lets six record types share one handler.
void convertProjectList(ConversionRun& run, const ProjectList& list) {
    runPhase(run, QString::fromLatin1(list.table), {list.table}, list.sql,
             [&](const ProjectRow& row) {
                 const RecordPtr entry = list.target.create();
                 // The entry keeps its old id as its key, which is why the insert below passes
                 // false. Across these phases, records that arrive with a key are inserted with
                 // false and records made afresh with true.
                 entry->setKey(row.idText(0));
                 setField(*entry, "ProductionUUID", run.production().productionUUID());
                 setField(*entry, "Title", row.text(1));
                 setField(*entry, "SortOrder", row.integer32(2));
                 // Compares identity, not names: it holds only for the entry that refers to this
                 // very table definition.
                 if (&list.target == &tables::tblCameraType) {
                     // The four colour columns become one text in the order red, green, blue,
                     // alpha. A row with 255, 128, 0 and 255 gives "255|128|0|255".
                     setField(*entry, "LineColor",
                              QStringLiteral("%1|%2|%3|%4")
                                  .arg(row.integer32(3))
                                  .arg(row.integer32(4))
                                  .arg(row.integer32(5))
                                  .arg(row.integer32(6)));
                     // The query reads no line style, so each camera type carried over gets 0.
                     setField(*entry, "LineStyle", qint64(0));
                 } else if (&list.target == &tables::tblShotLookType) {
                     setField(*entry, "Zone", row.integer32(3));
                 }
                 // Tested after the column reads, so a run that failed while this row was being
                 // read does not insert a half-filled entry.
                 if (!run.failed()) {
                     run.insert(entry, false, row);
                 }
             });
}

// The settings row's columns from the fourth on, in SELECT order, with the setting each fills
// (none for the columns not carried over).
const char* const kSettingOfColumn[] = {
    "OSKELARDRLunchReportFlag",
    "OSKELARDRProgressReportFlag",
    "OSKELARDREditorLogOrderShotFlag",
    "OSKELARDREditorLogCameraRollFlag",
    "OSKELARDREditorLogRedOrderShotFlag",
    "OSKELARDREditorLogRedCameraRollFlag",
    "OSKELARDRTimeCodeOrderShotFlag",
    "OSKELARDRTimeCodeCameraRollFlag",
    "OSKELARDRTimeCodePhotosOrderShotFlag",
    "OSKELARDRTimeCodePhotosCameraRollFlag",
    "OSKELARDRFacingLinedScriptFlag",
    "OSKELARDRCoverageFlag",
    "OSKELARDRClipBinFileFlag",
    "OSKELARDRBackupFileFlag",
    "OSKELARIncludeRepresentativePhotosInFacingPages",
    "OSKELARIncludePartialsInDailyProgressReport",
    nullptr,  // DefaultElementsFlag
    "OSKELARLongFormShowTimesFlag",
    "OSKELARShortFormShowTimesFlag",
    "OSKELAREditorLogCircleOnlyFlag",
    "OSKELAREditorLogRedCircleOnlyFlag",
    "OSKELARTimeCodeCircleOnlyFlag",
    "OSKELARTimeCodePhotoCircleOnlyFlag",
    nullptr,  // VideoViewHeight
    nullptr,  // VideoViewWidth
    "OSKELARLastSoundRoll",
    nullptr,  // unitID
    nullptr,  // ProductionGUID
    nullptr,  // ProjectLockedForSync
    "OSKELARDREditorReportFlag",
    "OSKELARDREditorLogXMLFlag",
    "OSKELARSlateNumberingMethod",
    "OSKELARDRFacingPagesFlag",
    "OSKELARDRLinedScriptFlag",
    "OSKELARDRSIMMMetaBanqFlag",
    "OSKELARAverageLinesPerPage",
};
// Columns count from 0: MovieTitle, OskelarVersion, ScriptPageLayout and PaperSize take 0 to 3, so
// drLunchReport at 4 belongs to the first name in the array above. Adding a column before it in
// the SELECT means raising this number as well.
constexpr int kFirstSettingColumn = 4;

// Every setting the conversion writes gets its row.
void writeSetting(ConversionRun& run, const QString& key, const QString& value,
                  const ProjectRow& row) {
    Production& production = run.production();
    // The row for the key has to exist before a value can be set on it, so the verify call comes
    // first. If it fails, the || skips the set, and either failure ends in the same message naming
    // the key and the source row.
    if (!run.work().check(verifySettingKeyExists(production, key, value)) ||
        !run.work().check(setSettingValueForKey(production, value, key))) {
        run.fail(QStringLiteral("The setting %1 of %2 can't be stored").arg(key, row.where()));
    }
}

// Spreads the old settings row over two places: the title goes to the production record itself,
// everything else to one setting per key. The SELECT and kSettingOfColumn are parallel lists, 36
// columns from position 4 to 39, so a change in one needs the same change in the other.
void convertProjectSettings(ConversionRun& run) {
    runPhase(
        run, QStringLiteral("tblProduction"), {"tblProduction"},
        "SELECT MovieTitle,OskelarVersion,ScriptPageLayout,PaperSize,drLunchReport,"
        "drProgressReport,drEditorLogOrderShot,drEditorLogCameraRoll,drEditorLogRedOrderShot,"
        "drEditorLogRedCameraRoll,drTimeCodeOrderShot,drTimeCodeCameraRoll,"
        "drTimeCodePhotosOrderShot,drTimeCodePhotosCameraRoll,drFacingLinedScript,drCoverage,"
        "drClipBinFile,drBackupFile,IncludeRepresentativePhotos,"
        "IncludePartialsInDailyProgressReport,DefaultElementsFlag,LongFormShowTimes,"
        "ShortFormShowTimes,EditorLogCircleOnly,EditorLogRedCircleOnly,TimeCodeCircleOnly,"
        "TimeCodePhotoCircleOnly,VideoViewHeight,VideoViewWidth,LastSoundRoll,unitID,"
        "ProductionGUID,ProjectLockedForSync,drEditorReport,drEditorLogXML,slateNumberingMethod,"
        "drFacingPages,drLinedScript,drSIMMetabanq,AverageLinesPerPage FROM OldDB.tblProduction",
        [&](const ProjectRow& row) {
            // The three texts are read ahead of the failure check, so that nothing is stored from
            // a row whose reading failed.
            const QString title = row.text(0);
            const QString layout = row.text(2);
            const QString paperSize = row.text(3);
            if (run.failed()) {
                return;
            }
            run.production().setTitle(title);
            // The production already exists in the new file, so it is saved in place and not
            // inserted. Without a stored title the settings are not attempted.
            if (!run.work().check(run.production().save())) {
                run.fail(QStringLiteral("The production's title of %1 can't be stored")
                             .arg(row.where()));
                return;
            }
            writeSetting(run, QStringLiteral("tarvoScriptLayout"), layout, row);
            writeSetting(run, QStringLiteral("tarvoPaperSize"), paperSize, row);
            int column = kFirstSettingColumn;
            for (const char* key : kSettingOfColumn) {
                // A null name marks a column that is selected but has no setting.
                if (key) {
                    // Flags and numbers alike are stored as decimal text, so a flag of 1 becomes
                    // "1".
                    writeSetting(run, QString::fromLatin1(key),
                                 QString::number(row.integer32(column)), row);
                }
                // Advances for null names too. DefaultElementsFlag at 20 is passed over, yet
                // LongFormShowTimes must still be read from 21; moving this into the if would
                // shift each later setting by one column.
                ++column;
            }
        });
}

// Does two jobs: it picks the episode the converted records belong to and then converts the
// revisions. The episode stays on the run, where convertCharacters reads it later, so this has to
// run before the characters.
void convertScriptRevisions(ConversionRun& run) {
    RecordList<Episode> episodes;
    retainRecordsAll(run.production(), episodes);
    for (const auto& episode : episodes) {
        // The first episode not marked deleted wins, in the order the records were fetched.
        if (episode->deletedFlag() == 0) {
            run.setEpisodeUUID(episode->episodeUUID());
            break;
        }
    }
    releaseRecords(run.production(), episodes, false);
    // Checked even when the project has no revisions, because the characters need the episode as
    // well.
    if (run.episodeUUID().isEmpty()) {
        run.fail(QStringLiteral("The new production has no episode"));
        return;
    }
    // Lives outside the row handler so that the count carries on from row to row: 1, 2, 3 in the
    // order of the query.
    qint64 importOrder = 0;
    runPhase(run, QStringLiteral("tblScriptRevision"), {"tblScriptRevision"},
             "SELECT ScriptRevisionID,Description,RevisionDate,ImportDate,Watermark FROM "
             "OldDB.tblScriptRevision ORDER BY ImportDate",
             [&](const ProjectRow& row) {
                 auto revision = std::make_shared<ScriptRevision>();
                 // Scenes refer to their revision through the same form of the old id, so keeping
                 // it as the key keeps those references whole.
                 revision->setScriptRevisionUUID(row.idText(0));
                 revision->setProductionUUID(run.production().productionUUID());
                 revision->setTitle(row.text(1));
                 // The file keeps dates in its own form, which the old texts are not in.
                 const QString datePattern = QStringLiteral("MM/dd/yyyy");
                 // A date that can't be converted becomes an empty text and does not fail the run;
                 // the import date below is treated the same way.
                 revision->setRevisionDate(
                     convertedProjectDate(row.text(2), datePattern).value_or(QString()));
                 revision->setImportDate(
                     convertedProjectDate(row.text(3), datePattern).value_or(QString()));
                 revision->setImportOrder(++importOrder);
                 revision->setEpisodeUUID(run.episodeUUID());
                 if (!run.failed()) {
                     run.insert(revision, false, row);
                 }
             });
}

}  // namespace

// Each list is a phase of its own, named by its table. The revisions come last and leave the run's
// episode set for the phases that follow.
void convertListsSettingsAndRevisions(ConversionRun& run) {
    for (const ProjectList& list : kProjectLists) {
        convertProjectList(run, list);
    }
    convertProjectSettings(run);
    convertScriptRevisions(run);
}

}  // namespace kestrin
