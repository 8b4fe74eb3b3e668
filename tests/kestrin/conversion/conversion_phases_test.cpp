// What the phases of a project conversion write: row values, look-ups by title and name, units,
// calendars, stripboards and shoot days, and the report groups of the participants. The file is
// read with SQL, so dates and times show in the file's saved form ("2012-03-05 00:00:00").

#include "kestrin/conversion/project_conversion.h"
#include "kestrin/platform/user_defaults.h"
#include "support/files/master_file.h"
#include "support/files/project_file.h"
#include "support/temp_folder.h"
#include "support/user_defaults_guard.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

using namespace kestrin;
using tarvo::test::ProjectFile;
using tarvo::test::queryFileColumn;
using tarvo::test::queryFileText;

namespace {

// Converts small project files and reads the result with SQL. A test inserts old rows into
// m_project and calls convert, which closes the project, converts it and requires the outcome
// Converted; rows therefore have to go in before that call. The checks then read the converted
// file through text for a single value and column for several rows joined by commas. Old numeric
// ids come back as text keys, which is how a row is followed from its insert to its check.
class ConversionPhasesTest : public ::testing::Test {
protected:
    ConversionPhasesTest()
        : m_project(m_folder.filePath(QStringLiteral("Night.db"))),
          m_target(m_folder.filePath(QStringLiteral("Night.oskelartr"))) {}

    void convert(MasterData* masterData = nullptr) {
        // The conversion is given only a path, so the test's own hold on the file is released
        // first.
        m_project.close();
        // The standard user defaults are shared by the whole process, so the guard has to be in
        // place before the user key is written to them.
        const tarvo::test::UserDefaultsGuard defaults;
        UserDefaults::standard().setString(QStringLiteral("tarvoSystemUserUUID"),
                                           QStringLiteral("user-1"));
        const ConversionOutcome outcome = convertProjectFile(m_project.path(), 1, masterData);
        // A fatal assertion leaves only this function, not the calling test, so the checks after a
        // failed conversion still run and may fail as well. The first failure reported is the one
        // to read.
        ASSERT_EQ(outcome.result, ConversionResult::Converted) << outcome.message.toStdString();
    }
    // Texts in the standard library's form, so that a failure prints them.
    std::string text(const char* sql, const QStringList& values = {}) const {
        return queryFileText(m_target, sql, values).toStdString();
    }
    std::string column(const char* sql, const QStringList& values = {}) const {
        return queryFileColumn(m_target, sql, values).toStdString();
    }

    struct OldShootDay {
        int id;
        int unit;
        const char* date;
        const char* title;
    };
    void insertShootDays(std::initializer_list<OldShootDay> days) {
        for (const OldShootDay& d : days) {
            // Each of these days gets the same on-set note, so a single query for that text shows
            // which days kept theirs.
            m_project.insert("tblShootDay", {{"ShootDayID", d.id},
                                             {"UnitID", d.unit},
                                             {"ShootDate", QString::fromLatin1(d.date)},
                                             {"Title", QString::fromLatin1(d.title)},
                                             {"OnSetNotes", "Rain cover"}});
        }
    }
    // A unit's days in board order: the key (a day off "-"), accounting number, report group and
    // title.
    std::string boardDays(const char* unitUUID) const {
        // An accounting number of 0 marks a day off, and its key is replaced by a dash because the
        // old file holds no id to expect. For example, 11:2:2:Day 2 is day 11 with accounting
        // number 2, report group 2 and the title Day 2.
        return column(
            "SELECT CASE WHEN d.AccountingDayNumber = 0 THEN '-' ELSE d.StripBoardDayUUID END || "
            "':' || d.AccountingDayNumber || ':' || d.ReportGroup || ':' || d.Title FROM "
            "tblStripBoardDay d JOIN tblStripBoard b ON b.StripBoardUUID = d.StripBoardUUID WHERE "
            "b.UnitUUID=? ORDER BY d.PhaseDayNumber",
            {QString::fromLatin1(unitUUID)});
    }
    // The board position of the day a shot names.
    std::string shotDayNumber(const char* shotUUID) const {
        // PhaseDayNumber counts days off too, so it can be higher than the day's accounting
        // number.
        return text(
            "SELECT d.PhaseDayNumber FROM tblShot s JOIN tblStripBoardDay d ON "
            "d.StripBoardDayUUID = s.StripBoardDayUUID WHERE s.ShotUUID=?",
            {QString::fromLatin1(shotUUID)});
    }

    // Declared first because the constructor builds both paths from it; it is also destroyed last,
    // after the project file that lies in it.
    tarvo::test::TempFolder m_folder;
    ProjectFile m_project;
    // The conversion is never told this path: it is expected to write beside the project, under
    // the same base name with its own extension.
    QString m_target;
};

TEST_F(ConversionPhasesTest, ProjectListEntriesKeepTheirKeysUnlessTheirTitleIsListed) {
    m_project.insert("tblCameraType", {{"CameraTypeID", 4},
                                       {"Description", "Alexa"},
                                       {"SortOrder", 3},
                                       {"LineColorRed", 255},
                                       {"LineColorAlpha", 255}});
    m_project.insert("tblShotLookType",
                     {{"ShotLookTypeID", 6}, {"Description", "Day"}, {"Zone", 2}});
    // Has the same title as the look type before it. Both must come over under their own keys, so
    // entries of the old file are not merged with one another here.
    m_project.insert("tblShotLookType",
                     {{"ShotLookTypeID", 7}, {"Description", "Day"}, {"Zone", 3}});
    convert();

    // The color is stored as four parts joined by bars: 255 from LineColorRed, two zeros for the
    // parts not given and 255 from LineColorAlpha. The 0 at the end is the line style.
    EXPECT_EQ(text("SELECT CameraTypeUUID || '|' || Title || '|' || SortOrder || '|' || LineColor "
                   "|| '|' || LineStyle FROM tblCameraType"),
              "4|Alexa|3|255|0|0|255|0");
    EXPECT_EQ(column("SELECT ShotLookTypeUUID || ':' || Zone FROM tblShotLookType ORDER BY 1"),
              "6:2,7:3");
}

TEST_F(ConversionPhasesTest, KeysFrom2To31OnLinkAsTheirFull64BitValues) {
    const qint64 big = 4294967297LL;  // 2^32 + 1: its low 32 bits read 1
    m_project.insert("tblScene", {{"SceneID", big}});
    // The key that the big one would turn into if it were cut to 32 bits, so a shortened key would
    // collide with this scene or link to it.
    m_project.insert("tblScene", {{"SceneID", 1}});
    m_project.insert("tblShotScene", {{"ShotSceneID", big}, {"ShotID", big}, {"SceneID", big}});
    m_project.insert("tblParticipant", {{"ParticipantID", big}, {"ParticipantName", "Jo"}});
    m_project.insert("tblCharacter", {{"CharacterID", big}, {"CharacterName", "Jo"}});
    m_project.insert("tblSceneCharacterNote", {{"SceneCharacterNoteID", 1},
                                               {"SceneID", big},
                                               {"CharacterID", big},
                                               {"ItemsNotes", "Hat"},
                                               {"DepartmentID", 1}});
    convert();

    EXPECT_EQ(column("SELECT SceneUUID FROM tblScene ORDER BY SceneUUID"), "1,4294967297");
    // The expected text is 4294967297 three times in a row: the link's own key, its shot and its
    // scene.
    EXPECT_EQ(text("SELECT ShotSceneUUID || ShotUUID || SceneUUID FROM tblShotScene"),
              "429496729742949672974294967297");
    EXPECT_EQ(text("SELECT count(*) FROM tblParticipant WHERE ParticipantUUID='4294967297'"), "1");
    // The character note's item names the character by the same key.
    EXPECT_EQ(text("SELECT p.CharacterUUID FROM tblStripDepartmentElement p JOIN tblCharacter c ON "
                   "c.CharacterUUID = p.CharacterUUID"),
              "4294967297");
}

TEST_F(ConversionPhasesTest, SceneNotesAreSplitIntoLinesNumberedPerColumn) {
    m_project.insert("tblScene",
                     {{"SceneID", 7}, {"EffectNotes", "A\n\nB"}, {"Questions", "Why?"}});
    convert();

    // The blank line between A and B is kept as a note and takes number 2, so B gets 3. Numbering
    // starts again at 1 for the text of the other column, which has note type 6.
    EXPECT_EQ(column("SELECT n.Note || ':' || n.SortOrder || ':' || s.SceneNoteType FROM tblNote n "
                     "JOIN tblSceneNote s ON s.NoteUUID = n.NoteUUID WHERE s.SceneUUID='7' "
                     "ORDER BY s.SceneNoteType, n.SortOrder"),
              "A:1:2,:2:2,B:3:2,Why?:1:6");
    // The text has moved into notes, so the scene's own column is left empty.
    EXPECT_EQ(text("SELECT Questions FROM tblScene WHERE SceneUUID='7'"), "");
}

TEST_F(ConversionPhasesTest, ScenesFindOrAddTheirIntExtAndDayNightByTitle) {
    m_project.insert("tblIntExt", {{"IntExtID", 1}, {"Title", "int./ext."}});
    // Differs from the first entry only in case, so the scene that uses it has to end up on the
    // first one.
    m_project.insert("tblIntExt", {{"IntExtID", 2}, {"Title", "INT./EXT."}});
    // The old scene keeps its day or night text in Extension; the conversion turns it into a link
    // to a list entry.
    m_project.insert("tblScene", {{"SceneID", 1}, {"IntExtID", 1}, {"Extension", "dusk"}});
    m_project.insert("tblScene", {{"SceneID", 2}, {"IntExtID", 2}, {"Extension", "DUSK"}});
    // Entry 9 does not exist and the extension is empty, so both links must stay empty instead of
    // pointing at a made-up entry.
    m_project.insert("tblScene", {{"SceneID", 3}, {"IntExtID", 9}, {"Extension", ""}});
    convert();

    // The query gives one row for each entry used, so a single title means that both scenes share
    // it. The spelling kept is the first one.
    EXPECT_EQ(column("SELECT Title FROM tblIntExt WHERE IntExtUUID IN (SELECT IntExtUUID FROM "
                     "tblScene WHERE SceneUUID IN ('1','2'))"),
              "int./ext.");
    EXPECT_EQ(text("SELECT count(DISTINCT DayNightUUID) FROM tblScene WHERE SceneUUID IN "
                   "('1','2')"),
              "1");
    EXPECT_EQ(text("SELECT IntExtUUID || '|' || DayNightUUID FROM tblScene WHERE SceneUUID='3'"),
              "|");
}

TEST_F(ConversionPhasesTest, EveryScenesBreakdownStartsWithTheMarkedMasterDepartments) {
    tarvo::test::MasterFile master;
    // Camera is written first but has the higher sort order, so the expected Sound before Camera
    // shows that SortOrder counts and not the order of the rows.
    const char* departments[][3] = {{"m-camera", "Camera", "2"}, {"m-sound", "Sound", "1"}};
    for (const auto& department : departments) {
        master.execute(
            "INSERT INTO tblMasterDepartment (MasterDepartmentUUID, Title, SortOrder, "
            "IncludeInSceneBreakdownFlag) VALUES (?, ?, ?, 1)",
            {department[0], department[1], department[2]});
    }
    // Leaves IncludeInSceneBreakdownFlag out and must therefore not appear in a breakdown.
    master.execute(
        "INSERT INTO tblMasterDepartment (MasterDepartmentUUID, Title, SortOrder) "
        "VALUES ('m-grip', 'Grip', 3)");
    m_project.insert("tblScene", {{"SceneID", 1}});
    m_project.insert("tblScene", {{"SceneID", 2}});
    // The other tests pass no master data; this one needs it, as the departments to start with are
    // read from there.
    convert(&master.masterData());

    EXPECT_EQ(column("SELECT s.StripUUID || ':' || d.Title || ':' || s.SortOrder FROM "
                     "tblStripDepartment s JOIN tblDepartment d ON d.DepartmentUUID = "
                     "s.DepartmentUUID ORDER BY s.StripUUID, s.SortOrder"),
              "1:Sound:1,1:Camera:2,2:Sound:1,2:Camera:2");
    // Two scenes with two departments each give four strip rows, but each department itself is
    // made only once.
    EXPECT_EQ(text("SELECT count(*) FROM tblDepartment WHERE Title IN ('Camera', 'Sound')"), "2");
}

TEST_F(ConversionPhasesTest, CharacterNotesGiveElementsOnTheScenesDepartmentAndNumberedNotes) {
    m_project.insert("tblSceneCharacterNote", {{"SceneCharacterNoteID", 1},
                                               {"SceneID", 4},
                                               {"CharacterID", 9},
                                               {"DepartmentID", 2},
                                               {"ItemsNotes", "Wig, Pins,"},
                                               {"GeneralNotes", "  Wet look \n"}});
    // Names no character, and its general note is only spaces: it gives an element without a
    // character and no scene note.
    m_project.insert("tblSceneCharacterNote", {{"SceneCharacterNoteID", 2},
                                               {"SceneID", 4},
                                               {"DepartmentID", 2},
                                               {"ItemsNotes", "Net"},
                                               {"GeneralNotes", "   "}});
    m_project.insert("tblSceneCharacterNote",
                     {{"SceneCharacterNoteID", 3}, {"SceneID", 5}, {"GeneralNotes", "Dry"}});
    convert();

    // The items are split at commas and trimmed. The comma at the end of the first list gives a
    // third element with an empty title, seen as the entry with only the character key 9; the item
    // of the second note has no character behind its colon.
    EXPECT_EQ(column("SELECT e.Title || ':' || p.CharacterUUID FROM tblStripDepartmentElement p "
                     "JOIN tblElement e ON e.ElementUUID = p.ElementUUID JOIN tblStripDepartment "
                     "s ON s.StripDepartmentUUID = p.StripDepartmentUUID WHERE s.StripUUID='4' "
                     "AND s.DepartmentUUID='b4551bf8-5a8b-4cf1-bfd7-7c675769c154' ORDER BY "
                     "e.rowid"),
              "Wig:9,Pins:9,:9,Net:");
    // Booked as every new element row is: printed on the call sheet.
    EXPECT_EQ(text("SELECT count(*) FROM tblStripDepartmentElement WHERE IncludeOnCallSheetFlag "
                   "<> 1"),
              "0");
    // Both notes of scene 4 name the same department, so they share one strip department instead
    // of adding a second.
    EXPECT_EQ(text("SELECT count(*) FROM tblStripDepartment WHERE StripUUID='4'"), "1");
    // The department's title goes in front of the trimmed note. The note of scene 5 has no
    // department, so its text begins with the bare separator, and its number 2 shows that
    // numbering runs on from scene to scene.
    EXPECT_EQ(column("SELECT n.Note || ':' || s.SortOrder || ':' || s.SceneUUID FROM tblSceneNote "
                     "s JOIN tblNote n ON n.NoteUUID = s.NoteUUID WHERE s.SceneNoteType=3 ORDER "
                     "BY s.SortOrder"),
              "Hair - Wet look:1:4, - Dry:2:5");
}

TEST_F(ConversionPhasesTest, CharactersShareTheActorTheirNameFindsOrMakes) {
    // Covers the ways a name can fall: the same two-word name twice, a name of three words and one
    // of spaces only.
    const struct {
        int id;
        const char* actor;
    } characters[] = {{1, "Jane Doe"}, {2, "Jane Doe"}, {3, "Mary Ann Lee"}, {4, "   "}};
    for (const auto& c : characters) {
        m_project.insert("tblCharacter", {{"CharacterID", c.id},
                                          {"CharacterNumber", 100 + c.id},
                                          {"ActorName", QString::fromLatin1(c.actor)}});
    }
    convert();

    // A name of two words is split into first and last name, while one of three words goes whole
    // into the first name. The LEFT JOIN keeps the fourth character in the list, whose blank name
    // makes no actor. Keys are texts, so they are cast to sort as numbers.
    EXPECT_EQ(column("SELECT a.FirstName || '/' || a.LastName FROM tblCharacter c LEFT JOIN "
                     "tblActor a ON a.ActorUUID = c.ActorUUID ORDER BY CAST(c.CharacterUUID AS "
                     "integer)"),
              "Jane/Doe,Jane/Doe,Mary Ann Lee/,");
    // Four characters leave two actors: the repeated name shares one and the blank name has none.
    EXPECT_EQ(text("SELECT count(*) FROM tblActor"), "2");
    EXPECT_EQ(text("SELECT CharacterNumber FROM tblCharacter WHERE CharacterUUID='1'"), "101");
}

TEST_F(ConversionPhasesTest, RevisionsTakeTheirImportOrderFromTheirImportDates) {
    // Written first and with the higher key, but imported later, so neither order may decide its
    // number. The apostrophe in the title would end an SQL string early if the text were pasted
    // into a statement.
    m_project.insert("tblScriptRevision", {{"ScriptRevisionID", 9},
                                           {"Description", "Pink's"},
                                           {"RevisionDate", "2012-01-30 00:00:00"},
                                           {"ImportDate", "2012-02-03 10:00:00"}});
    m_project.insert(
        "tblScriptRevision",
        {{"ScriptRevisionID", 4}, {"Description", "Blue"}, {"ImportDate", "2012-02-01 10:00:00"}});
    convert();

    // The import on February 1 gets number 1 and the one on February 3 number 2, whatever their
    // keys are.
    EXPECT_EQ(column("SELECT ScriptRevisionUUID || ':' || Title || ':' || ImportOrder FROM "
                     "tblScriptRevision ORDER BY ImportOrder"),
              "4:Blue:1,9:Pink's:2");
    // The old date texts are not in a revision's date form ("MM/dd/yyyy"): passed on unchanged,
    // they would read as no date and be stored empty (the null date), the dates lost.
    EXPECT_EQ(column("SELECT RevisionDate || '|' || ImportDate FROM tblScriptRevision ORDER BY "
                     "ImportOrder"),
              "0001-01-01 00:00:00|2012-02-01 00:00:00,2012-01-30 00:00:00|2012-02-03 00:00:00");
    // The subquery takes the file's episode, and both revisions have to belong to it.
    EXPECT_EQ(text("SELECT count(*) FROM tblScriptRevision WHERE EpisodeUUID = (SELECT "
                   "EpisodeUUID FROM tblEpisode)"),
              "2");
}

TEST_F(ConversionPhasesTest, TakesCarryTheirTypeAndDateTimes) {
    m_project.insert("tblTake",
                     {{"TakeID", 1}, {"TakeTypeID", 1}, {"StartDateTime", "2012-03-04 05:06:07"}});
    m_project.insert("tblTake",
                     {{"TakeID", 2}, {"TakeTypeID", 2}, {"StartDateTime", "0001-01-01 00:00:00"}});
    m_project.insert("tblTake", {{"TakeID", 3}, {"TakeTypeID", 3}});
    convert();

    // Old types 1 and 2 become two fixed keys, while type 3 has no counterpart and leaves the link
    // empty. A start that was never given reads the same as one given as the null date.
    EXPECT_EQ(column("SELECT TakeTypeUUID || '|' || StartDateTime FROM tblTake ORDER BY TakeUUID"),
              "OSKELAR0-0000-0070-94c3-4d5f896b19e9|2012-03-04 05:06:07,"
              "OSKELAR0-0000-0071-94c3-4d5f896b19e9|0001-01-01 00:00:00,|0001-01-01 00:00:00");
}

TEST_F(ConversionPhasesTest, TitlesOfOldRowsFindOrAddOneListEntryEach) {
    m_project.insert("tblCameraType", {{"CameraTypeID", 4}, {"Description", "ALEXA"}});
    m_project.insert("tblCamera", {{"CameraID", 1}, {"CameraTypeID", 4}});
    // Names a type that is not in the old file, so its link must come out empty.
    m_project.insert("tblCamera", {{"CameraID", 2}, {"CameraTypeID", 9}});
    m_project.insert("tblCameraRoll", {{"CameraRollID", 1}, {"CameraTypeID", 5}});
    // Written after the roll that names it. Its title differs from that of type 4 only in case and
    // surrounding spaces, so the roll must land on that entry.
    m_project.insert("tblCameraType", {{"CameraTypeID", 5}, {"Description", "  alexa  "}});
    // Five texts for two entries: the first two differ only in spaces, the next two only in case,
    // and the last is blank.
    const char* stops[] = {" 2.8", "2.8 ", "T2.8", "t2.8", "   "};
    int id = 0;
    for (const char* stop : stops) {
        // The keys run from 1 to 5 in the order of the texts, which the later check relies on when
        // it sorts by them.
        m_project.insert("tblCameraSetting", {{"CameraSettingID", ++id}, {"FOrTStop", stop}});
    }
    convert();

    // The first spelling met, trimmed, becomes the title, and new entries are numbered in the
    // order they were met.
    EXPECT_EQ(column("SELECT Title || ':' || SortOrder FROM tblFOrTStopType ORDER BY SortOrder"),
              "2.8:1,T2.8:2");
    // The LEFT JOIN keeps the setting with the blank text in the list; its title is the empty
    // value after the last comma.
    EXPECT_EQ(column("SELECT t.Title FROM tblCameraSetting s LEFT JOIN tblFOrTStopType t ON "
                     "t.FOrTStopTypeUUID = s.FOrTStopTypeUUID ORDER BY CAST(s.CameraSettingUUID "
                     "AS integer)"),
              "2.8,2.8,T2.8,T2.8,");
    // The copied entry's old key, found by its title; the roll's trimmed title finds it too.
    EXPECT_EQ(column("SELECT CameraTypeUUID FROM tblCamera ORDER BY CameraUUID"), "4,");
    EXPECT_EQ(text("SELECT t.Title FROM tblCameraRoll r JOIN tblCameraType t ON t.CameraTypeUUID "
                   "= r.CameraTypeUUID"),
              "ALEXA");
}

TEST_F(ConversionPhasesTest, TakeTypesAndReportGroupsThatRowsNameExist) {
    m_project.insert("tblTake", {{"TakeID", 2}, {"TakeTypeID", 2}});
    m_project.insert("tblParticipant",
                     {{"ParticipantID", 41}, {"ParticipantName", "Jo"}, {"Email1stShot", 1}});
    convert();

    // The inner join gives nothing if the take's type key has no row, so getting the title proves
    // that the entry was made along with the link.
    EXPECT_EQ(text("SELECT t.Title FROM tblTake k JOIN tblTakeType t ON t.TakeTypeUUID = "
                   "k.TakeTypeUUID"),
              "Pick Up");
    // The first-shot flag alone is enough to put a participant into this group, and the group
    // itself must exist for the join to find it.
    EXPECT_EQ(text("SELECT g.Title FROM tblOskelarReportGroupParticipant p JOIN "
                   "tblOskelarReportGroup g ON g.OskelarReportGroupUUID = "
                   "p.OskelarReportGroupUUID WHERE p.ParticipantUUID='41'"),
              "First Shot Notification");
}

TEST_F(ConversionPhasesTest, ScriptNotesAndCameraRowsTakeTheirTrimmedTextsAndEmptyLinks) {
    // The blank name has to become empty. In the dialog only the line break at the end is dropped,
    // while the one between the two sentences stays.
    m_project.insert("tblDialogChange", {{"DialogChangeID", 9},
                                         {"ScriptPartID", 40},
                                         {"CharacterName", "   "},
                                         {"Dialog", "No.\nNever.\n"}});
    m_project.insert("tblDialogChangeTake",
                     {{"DialogChangeTakeID", 3}, {"DialogChangeID", 9}, {"TakeID", 25}});
    m_project.insert("tblActionNote", {{"ActionNoteID", 2},
                                       {"FirstShotFlag", 1},
                                       {"ChangeType", 4},
                                       {"IncludeOnLinedScriptFlag", 1},
                                       {"ScriptPartVersion", 7}});
    // Zero stands for no link in the old rows. The checks below show that it is not treated alike
    // everywhere.
    m_project.insert("tblCameraLine", {{"CameraLineID", 1}, {"TakeID", 0}});
    m_project.insert("tblCameraLinePart",
                     {{"CameraLinePartID", 1}, {"TakeID", 0}, {"LinkScriptPartID", 0}});
    m_project.insert("tblClip", {{"ClipID", 1},
                                 {"StartDateTime", QVariant()},
                                 {"ClipStatus", ""},
                                 {"TailSlate", 1},
                                 {"Comments", " ok \n"}});
    convert();

    EXPECT_EQ(text("SELECT DialogChangeUUID || '|' || ScriptPartUUID || '|' || CharacterName || "
                   "'|' || Dialog FROM tblDialogChange"),
              "9|40||No.\nNever.");
    // The three keys are joined without separators: link 3, dialog change 9 and take 25 read as
    // 3925.
    EXPECT_EQ(text("SELECT DialogChangeTakeUUID || DialogChangeUUID || TakeUUID FROM "
                   "tblDialogChangeTake"),
              "3925");
    // Read digit by digit: first shot 1, change type 4, lined script 1 and script part version 7.
    EXPECT_EQ(text("SELECT FirstShotFlag || ChangeType || IncludeOnLinedScriptFlag || "
                   "ScriptPartVersion FROM tblActionNote"),
              "1417");
    // The brackets make an empty link visible, since an empty text could not be told from a query
    // that found no row.
    EXPECT_EQ(text("SELECT '[' || TakeUUID || ']' FROM tblCameraLine"), "[]");
    // Unlike the camera line above, a line part keeps a take id of 0 as the text 0; only its
    // script part link is emptied.
    EXPECT_EQ(text("SELECT TakeUUID || '[' || LinkScriptPartUUID || ']' FROM tblCameraLinePart"),
              "0[]");
    // A NULL start is stored as the null date, an empty status stays empty, and the comment loses
    // its outer spaces and line break.
    EXPECT_EQ(text("SELECT StartDateTime || '|' || ClipStatus || '|' || TailSlate || '|' || "
                   "Comments FROM tblClip"),
              "0001-01-01 00:00:00||1|ok");
}

TEST_F(ConversionPhasesTest, ScriptElementsUpdateTheNamedElementOrAddOneOfTheirCode) {
    m_project.insert("tblScriptElement", {{"ScriptElementID", 1},
                                          {"ElementType", 1},
                                          {"LeftIndent", 1.5},
                                          {"Alignment", "CENTER"},
                                          {"LinesBeforeText", 2}});
    // Code 9 belongs to no named element, so the row is added under its old key with the code
    // itself as the type.
    m_project.insert("tblScriptElement", {{"ScriptElementID", 30}, {"ElementType", 9}});
    convert();

    // Code 1 stands for the element named Scene Heading. The old row changes that element's values
    // and is found here by name, not by its old key 1.
    EXPECT_EQ(text("SELECT LeftIndent || '|' || Alignment || '|' || LinesBeforeText FROM "
                   "tblScriptElement WHERE ElementType='Scene Heading'"),
              "1.5|CENTER|2");
    EXPECT_EQ(text("SELECT ElementType FROM tblScriptElement WHERE ScriptElementUUID='30'"), "9");
}

TEST_F(ConversionPhasesTest, AnArrowKeepsItsEndsAsPercentTexts) {
    m_project.insert("tblSceneArrow", {{"SceneArrowID", 3},
                                       {"End1HorizontalPercentage", 12.5},
                                       {"End1VerticalPercentage", 30.0},
                                       {"End2HorizontalPercentage", 45.25},
                                       {"End2VerticalPercentage", 60.0},
                                       {"Note", "dropped"}});
    convert();

    // The four numbers are written with six decimals and joined by bars, the first end before the
    // second and horizontal before vertical, so 12.5 becomes 12.500000.
    EXPECT_EQ(text("SELECT Percentages FROM tblSceneArrow WHERE SceneArrowUUID='3'"),
              "12.500000|30.000000|45.250000|60.000000");
}

TEST_F(ConversionPhasesTest, EighthsChangesTakeTheirSceneNumberAndMethodTrimmed) {
    m_project.insert("tblEighthsChanged", {{"EighthsChangedID", 3},
                                           {"SceneNumber", " 12A \n"},
                                           {"Method", "  Script\n"},
                                           {"Eighths", 5}});
    convert();

    EXPECT_EQ(text("SELECT '[' || SceneNumber || '|' || Method || '|' || Eighths || ']' FROM "
                   "tblEighthsChanged"),
              "[12A|Script|5]");
}

TEST_F(ConversionPhasesTest, PhotosAreNumberedByOldKeyAndKeepTheirImages) {
    // The photos are written as 9, 3 and 7, so an order taken from the rows would differ from the
    // expected one by key.
    m_project.insert("tblTakePhoto",
                     {{"TakePhotoID", 9}, {"TakeID", 12}, {"Photo", QByteArray("nine")}});
    m_project.insert("tblTakePhoto",
                     {{"TakePhotoID", 3}, {"TakeID", 12}, {"Photo", QByteArray("three")}});
    m_project.insert("tblTakePhoto", {{"TakePhotoID", 7}, {"TakeID", 5}});
    convert();

    // Numbering runs through the whole file and does not restart for each take: photo 7 belongs to
    // another take than 3 and 9 and still gets the number between them.
    EXPECT_EQ(column("SELECT TakePhotoUUID || ':' || SortOrder FROM tblTakePhoto ORDER BY "
                     "SortOrder"),
              "3:1,7:2,9:3");
    // The image is no longer in the photo's row but in an attachment that names the photo, and it
    // must not be swapped with another's by the renumbering.
    EXPECT_EQ(text("SELECT CAST(FileObject AS text) FROM tblAttachment WHERE EntityUUID='3'"),
              "three");
}

TEST_F(ConversionPhasesTest, ParticipantsWithTheSameReportFlagsShareOneReportGroup) {
    m_project.insert("tblParticipantType", {{"ParticipantTypeID", 1}, {"Description", "Camera"}});
    m_project.insert("tblParticipant", {{"ParticipantID", 41},
                                        {"ParticipantName", "Jane Mary Doe"},
                                        {"Email", " jane@example.com "},
                                        {"ParticipantTypeID", 1},
                                        {"Email1stShot", 1},
                                        {"EmailEditorLog", 1},
                                        {"EmailProgressReport", 1}});
    // Shares the editor log and progress report flags with 41 but lacks the first-shot flag. That
    // flag must not keep the two out of a common group.
    m_project.insert("tblParticipant", {{"ParticipantID", 42},
                                        {"ParticipantName", "Jo"},
                                        {"EmailEditorLog", 1},
                                        {"EmailProgressReport", 1}});
    m_project.insert("tblParticipant", {{"ParticipantID", 43},
                                        {"ParticipantName", "Jane again"},
                                        {"Email", "JANE@example.com"},
                                        {"EmailOskelarFile", 1}});
    convert();

    // The name is split at its first space, so the last name can hold several words; an actor's
    // name of three words is handled differently.
    EXPECT_EQ(column("SELECT FirstName || '/' || LastName FROM tblParticipant WHERE "
                     "ParticipantUUID IN ('41','42','43') ORDER BY ParticipantUUID"),
              "Jane/Mary Doe,Jo/");
    // The two flags the participants have in common give the group its two reports; the first-shot
    // flag adds none here.
    EXPECT_EQ(column("SELECT r.OskelarReportUUID FROM tblOskelarReportGroup g JOIN "
                     "tblOskelarReportGroupReport r ON r.OskelarReportGroupUUID = "
                     "g.OskelarReportGroupUUID WHERE g.Title='Report Group 1' ORDER BY 1"),
              "OSKELAR0-0000-0116-94c3-4d5f896b19e9,"
              "OSKELAR0-0000-0117-94c3-4d5f896b19e9");
    EXPECT_EQ(column("SELECT p.ParticipantUUID FROM tblOskelarReportGroup g JOIN "
                     "tblOskelarReportGroupParticipant p ON p.OskelarReportGroupUUID = "
                     "g.OskelarReportGroupUUID WHERE g.Title='Report Group 1' ORDER BY 1"),
              "41,42");
    // One group serves both 41 and 42, and the file flag of 43 does not lead to another one.
    EXPECT_EQ(text("SELECT count(*) FROM tblOskelarReportGroup WHERE Title LIKE 'Report Group%'"),
              "1");
    // Only 41 has the first-shot flag, so it alone is in this separate group, besides its place in
    // the common one.
    EXPECT_EQ(column("SELECT ParticipantUUID FROM tblOskelarReportGroupParticipant WHERE "
                     "OskelarReportGroupUUID='OSKELAR0-0000-1000-0000-4d5f896b19e9'"),
              "41");
    // The row of the same address, in other letters, joins the first row's participant.
    EXPECT_EQ(column("SELECT t.Title FROM tblUnitParticipant u JOIN tblDepartmentParticipantTitle "
                     "t ON t.DepartmentParticipantTitleUUID = u.DepartmentParticipantTitleUUID "
                     "WHERE u.ParticipantUUID='41' ORDER BY 1"),
              "Camera,Unspecified");
    // Made as new records: on paper, and on every strip of their department.
    EXPECT_EQ(column("SELECT DISTINCT DataMethod FROM tblParticipant WHERE ParticipantUUID IN "
                     "('41','42')"),
              "1");
    EXPECT_EQ(column("SELECT DISTINCT u.AddToAllStripsFlag FROM tblUnitParticipant u WHERE "
                     "u.ParticipantUUID IN ('41','42')"),
              "1");
}

TEST_F(ConversionPhasesTest, TheProductionCompanyBecomesTheProductionsCompanyLocation) {
    // The type is recognized by this description, which turns its participant into a location.
    m_project.insert("tblParticipantType",
                     {{"ParticipantTypeID", 3}, {"Description", "Production Company"}});
    m_project.insert("tblParticipant", {{"ParticipantID", 42},
                                        {"ParticipantName", " Nordic Films "},
                                        {"ParticipantTypeID", 3},
                                        {"OfficePhone", "555-1"},
                                        {"Email1stShot", 1}});
    convert();

    // The name is trimmed and the office phone becomes the location's phone. The last two digits
    // are the Sunday and Saturday flags, both set.
    EXPECT_EQ(text("SELECT l.LocationName || '|' || l.Phone || '|' || l.SundayFlag || "
                   "l.SaturdayFlag FROM tblProduction p JOIN tblLocation l ON l.LocationUUID = "
                   "p.ProductionCompanyLocationUUID"),
              "Nordic Films|555-1|11");
    // The company must not come over as a person as well.
    EXPECT_EQ(text("SELECT count(*) FROM tblParticipant WHERE ParticipantUUID='42'"), "0");
    // Its first-shot flag is dropped with it, since there is no participant left to put into a
    // group.
    EXPECT_EQ(text("SELECT count(*) FROM tblOskelarReportGroupParticipant"), "0");
}

TEST_F(ConversionPhasesTest, UnitsGetOneCalendarAndStripboardFromTheirFirstDay) {
    m_project.insert("tblUnit", {{"UnitID", 1}, {"Description", "Main"}, {"MasterUnitFlag", 1}});
    m_project.insert("tblUnit", {{"UnitID", 2}, {"Description", "Second Unit"}, {"SortOrder", 2}});
    // Has no shoot day, so it is kept as a unit but gets no board.
    m_project.insert("tblUnit", {{"UnitID", 3}, {"Description", "Third Unit"}, {"SortOrder", 3}});
    m_project.insert("tblShootDay",
                     {{"ShootDayID", 1}, {"UnitID", 1}, {"ShootDate", "2012-03-01 00:00:00"}});
    m_project.insert("tblShootDay",
                     {{"ShootDayID", 2}, {"UnitID", 2}, {"ShootDate", "2012-03-05 00:00:00"}});
    convert();

    EXPECT_EQ(column("SELECT UnitUUID FROM tblUnit WHERE MainUnitFlag=0 ORDER BY UnitUUID"), "2,3");
    // A new unit record is carried into new episode files.
    EXPECT_EQ(column("SELECT RecurringFlag FROM tblUnit WHERE MainUnitFlag=0"), "1,1");
    // The calendar starts on the unit's first day and covers 1000 days counting both ends, so
    // 2012-03-05 leads to 2014-11-29. The last part, 24.011, is 24.0 hours per day followed by the
    // Sunday and Saturday flags.
    EXPECT_EQ(column("SELECT b.Title || '|' || b.SortOrder || '|' || c.Title || '|' || p.StartDate "
                     "|| '|' || p.DurationDays || '|' || u.FromDate || '|' || u.ToDate || '|' || "
                     "u.HoursPerDay || u.SundayFlag || u.SaturdayFlag FROM tblStripBoard b JOIN "
                     "tblCalendar c ON c.CalendarUUID = b.CalendarUUID JOIN tblCalendarPhase p ON "
                     "p.CalendarUUID = c.CalendarUUID JOIN tblUnitCalendar u ON "
                     "u.CalendarPhaseUUID = p.CalendarPhaseUUID WHERE b.UnitUUID='2'"),
              "Second Unit Block 1|2|Second Unit|2012-03-05 00:00:00|1000|2012-03-05 00:00:00|"
              "2014-11-29 00:00:00|24.011");
    // The board of the main unit has a fixed title and does not use the old description, which was
    // just Main.
    EXPECT_EQ(column("SELECT b.Title FROM tblStripBoardDay d JOIN tblStripBoard b ON "
                     "b.StripBoardUUID = d.StripBoardUUID WHERE d.StripBoardDayUUID='1'"),
              "Main Unit Block 1");
    EXPECT_EQ(text("SELECT count(*) FROM tblStripBoard WHERE UnitUUID='3'"), "0");
}

TEST_F(ConversionPhasesTest, AnyNonzeroMasterFlagPutsTheDaysOnTheMainUnitsOneBoard) {
    // The flag is 2 and not 1, so a test for exactly 1 would miss this unit.
    m_project.insert("tblUnit", {{"UnitID", 1}, {"Description", "Main"}, {"MasterUnitFlag", 2}});
    m_project.insert("tblUnit",
                     {{"UnitID", 4}, {"Description", "Also main"}, {"MasterUnitFlag", 1}});
    m_project.insert("tblShootDay",
                     {{"ShootDayID", 1}, {"UnitID", 1}, {"ShootDate", "2012-03-05 00:00:00"}});
    m_project.insert("tblShootDay",
                     {{"ShootDayID", 2}, {"UnitID", 4}, {"ShootDate", "2012-03-06 00:00:00"}});
    convert();

    // Both old units are folded into the one main unit, and neither leaves a row of its own.
    EXPECT_EQ(text("SELECT count(*) FROM tblUnit"), "1");
    // The days come from different old units but follow each other on the same board, at positions
    // 1 and 2.
    EXPECT_EQ(column("SELECT b.Title || ':' || d.PhaseDayNumber FROM tblStripBoardDay d JOIN "
                     "tblStripBoard b ON b.StripBoardUUID = d.StripBoardUUID ORDER BY "
                     "d.PhaseDayNumber"),
              "Main Unit Block 1:1,Main Unit Block 1:2");
}

TEST_F(ConversionPhasesTest, ShootDaysFillTheirBoardWithDaysOffBetweenAndTakeDaysOffOver) {
    m_project.insert("tblUnit", {{"UnitID", 2}, {"Description", "Second Unit"}});
    m_project.insert("tblUnit", {{"UnitID", 3}, {"Description", "Third Unit"}});
    insertShootDays({
        // A day three days after the last gives two days off between.
        {10, 2, "2012-03-05 00:00:00", "Day 1"},
        {11, 2, "2012-03-08 00:00:00", "Day 2"},
        // A day on the day off between two days takes it over.
        {20, 3, "2012-03-05 00:00:00", "Day 1"},
        {21, 3, "2012-03-07 00:00:00", "Day 2"},
        {22, 3, "2012-03-06 00:00:00", "Tuesday"},
    });
    // Names the day that takes over a day off, to check that the shot follows it to its place.
    m_project.insert("tblShot", {{"ShotID", 5}, {"ShootDayID", 22}});
    convert();

    // March 6 and 7 fill the gap between the two days. They take up positions on the board but get
    // no accounting number, so the next day is still number 2.
    EXPECT_EQ(boardDays("2"), "10:1:1:Day 1,-:0:0:,-:0:0:,11:2:2:Day 2");
    // Day 21 had number 2 until day 22 took over the day off before it, and then became 3. Its
    // title of the form Day 2 is rewritten to match, while the title Tuesday is left as it was.
    EXPECT_EQ(boardDays("3"), "20:1:1:Day 1,22:2:3:Tuesday,21:3:3:Day 3");
    EXPECT_EQ(shotDayNumber("5"), "2");
}

// Report groups on a date that another unit's board holds: the days of units 2 and 3 by key and
// date, and the third unit's days in board order as key:group.
struct UnitReportGroups {
    const char* name;
    std::vector<std::tuple<int, int, const char*>> days;
    // The order is that of the board and not of the keys: in 22:2,20:3,21:4 day 22 comes first
    // because it has the earliest date.
    const char* unit3Groups;
};

class ConversionReportGroupsTest : public ConversionPhasesTest,
                                   public ::testing::WithParamInterface<UnitReportGroups> {};

TEST_P(ConversionReportGroupsTest, ADayOnADateAnotherUnitHoldsTakesThatUnitsGroup) {
    m_project.insert("tblUnit", {{"UnitID", 2}, {"Description", "Second Unit"}});
    m_project.insert("tblUnit", {{"UnitID", 3}, {"Description", "Third Unit"}});
    for (const auto& [id, unit, date] : GetParam().days) {
        // In both cases day 22 is written last but dated before a day already on the board, so it
        // has to be fitted in and cannot just be appended.
        m_project.insert(
            "tblShootDay",
            {{"ShootDayID", id}, {"UnitID", unit}, {"ShootDate", QString::fromLatin1(date)}});
    }
    convert();

    EXPECT_EQ(column("SELECT d.StripBoardDayUUID || ':' || d.ReportGroup FROM tblStripBoardDay d "
                     "JOIN tblStripBoard b ON b.StripBoardUUID = d.StripBoardUUID WHERE "
                     "b.UnitUUID='3' ORDER BY d.PhaseDayNumber"),
              GetParam().unit3Groups);
}

// In the first case unit 2 holds March 5, 6 and 7 as groups 1, 2 and 3. Day 20 on March 7
// therefore takes group 3 and day 22 on March 6 takes group 2, while day 21 on March 8 matches no
// date there and gets the next number, 4.
INSTANTIATE_TEST_SUITE_P(
    Days, ConversionReportGroupsTest,
    ::testing::Values(
        // The first day and one before it on dates unit 2 holds, one after on a date it does
        // not.
        UnitReportGroups{"PrependedAndAppended",
                         {{10, 2, "2012-03-05 00:00:00"},
                          {11, 2, "2012-03-06 00:00:00"},
                          {12, 2, "2012-03-07 00:00:00"},
                          {20, 3, "2012-03-07 00:00:00"},
                          {21, 3, "2012-03-08 00:00:00"},
                          {22, 3, "2012-03-06 00:00:00"}},
                         "22:2,20:3,21:4"},
        // A day off of unit 3 on 03-06, taken over: the later day keeps its group.
        UnitReportGroups{"TakenOver",
                         {{10, 2, "2012-03-05 00:00:00"},
                          {11, 2, "2012-03-06 00:00:00"},
                          {12, 2, "2012-03-07 00:00:00"},
                          {20, 3, "2012-03-05 00:00:00"},
                          {21, 3, "2012-03-07 00:00:00"},
                          {22, 3, "2012-03-06 00:00:00"}},
                         "20:1,22:2,21:3"}),
    [](const ::testing::TestParamInfo<UnitReportGroups>& groups) {
        // The text becomes part of the test's name, so it may hold only letters, digits and
        // underscores and must differ from case to case.
        return std::string(groups.param.name);
    });

// A shoot day without a date (the empty text, the old product's null date) follows its board's
// last dated day; a calendar with no dated day keeps its dates empty.
TEST_F(ConversionPhasesTest, ShootDaysWithoutADateFollowTheLastDayOfTheirBoard) {
    m_project.insert("tblUnit", {{"UnitID", 2}, {"Description", "Second Unit"}});
    m_project.insert("tblUnit", {{"UnitID", 3}, {"Description", "Third Unit"}});
    insertShootDays({
        {8, 2, "0001-01-01 00:00:00", "Day 1"},
        // Undated first, then a day and one before it, then undated again.
        {30, 3, "", "Day 1"},
        {31, 3, "2012-03-07 00:00:00", "Day 2"},
        {32, 3, "2012-03-05 00:00:00", "Day 3"},
        {33, 3, "0001-01-01 00:00:00", "Day 4"},
    });
    // Names the undated day that was written first, to check that the shot still finds it after it
    // has moved.
    m_project.insert("tblShot", {{"ShotID", 5}, {"ShootDayID", 30}});
    convert();

    // The only day of its board has no date and is still placed, as accounting day 1.
    EXPECT_EQ(boardDays("2"), "8:1:1:Day 1");
    // Day 32 on March 5 goes before day 31 on March 7, with a day off between them, and the
    // undated 30 and 33 follow in the order they were written. Titles of the form Day N are
    // rewritten to the new numbers, so 32 changes from Day 3 to Day 1.
    EXPECT_EQ(boardDays("3"), "32:1:2:Day 1,-:0:0:,31:2:1:Day 2,30:3:3:Day 1,33:4:4:Day 4");
    const char* calendarOfUnit =
        "SELECT p.StartDate || '|' || u.FromDate || '|' || u.ToDate FROM tblStripBoard b JOIN "
        "tblCalendarPhase p ON p.CalendarUUID = b.CalendarUUID JOIN tblUnitCalendar u ON "
        "u.CalendarPhaseUUID = p.CalendarPhaseUUID WHERE b.UnitUUID=?";
    // No date on the board means no span to count, so the start and both ends stay at the null
    // date.
    EXPECT_EQ(text(calendarOfUnit, {QStringLiteral("2")}),
              "0001-01-01 00:00:00|0001-01-01 00:00:00|0001-01-01 00:00:00");
    // The span from the first dated day, moved to the earlier day as ever.
    EXPECT_EQ(text(calendarOfUnit, {QStringLiteral("3")}),
              "2012-03-05 00:00:00|2012-03-05 00:00:00|2014-12-01 00:00:00");
    // Day 30 is fourth on the board, behind day 32, the day off and day 31, although its
    // accounting number is 3.
    EXPECT_EQ(shotDayNumber("5"), "4");
    // Each day keeps its note wherever it was moved. The keys are sorted as texts, which puts 8
    // after 33.
    EXPECT_EQ(column("SELECT l.StripBoardDayUUID FROM tblStripBoardDayNote l JOIN tblNote n ON "
                     "n.NoteUUID = l.NoteUUID WHERE n.Note='Rain cover' ORDER BY 1"),
              "30,31,32,33,8");
}

TEST_F(ConversionPhasesTest, ADayBeforeTheFirstMovesTheCalendarAndRenumbersTheDays) {
    m_project.insert("tblUnit", {{"UnitID", 2}, {"Description", "Second Unit"}});
    m_project.insert("tblShootDay", {{"ShootDayID", 1},
                                     {"UnitID", 2},
                                     {"ShootDate", "2012-03-05 00:00:00"},
                                     {"Title", "Day 1"},
                                     {"OnSetNotes", "\n first \n\n second\n"}});
    // Written second but dated two days earlier, so the calendar has to be opened towards the
    // front.
    m_project.insert("tblShootDay", {{"ShootDayID", 2},
                                     {"UnitID", 2},
                                     {"ShootDate", "2012-03-03 00:00:00"},
                                     {"Title", "Day 9"},
                                     {"CrewCallTime", "07:30:00"}});
    convert();

    // Day 2 on March 3 comes first, March 4 becomes a day off and day 1 on March 5 moves to number
    // 2. Both titles are rewritten to fit, Day 9 to Day 1 and Day 1 to Day 2. A call time has no
    // date of its own and is stored on 1970-01-01; a missing one is the null date.
    EXPECT_EQ(
        column("SELECT CASE WHEN AccountingDayNumber = 0 THEN '-' ELSE StripBoardDayUUID "
               "END || ':' || AccountingDayNumber || ':' || Title || ':' || CrewCallTime "
               "FROM tblStripBoardDay ORDER BY PhaseDayNumber"),
        "2:1:Day 1:1970-01-01 07:30:00,-:0::0001-01-01 00:00:00,1:2:Day 2:0001-01-01 00:00:00");
    EXPECT_EQ(text("SELECT StartDate FROM tblCalendarPhase"), "2012-03-03 00:00:00");
    // Only the start moves to March 3. The end is still the thousandth day counted from March 5,
    // the first date met.
    EXPECT_EQ(text("SELECT FromDate || '-' || ToDate FROM tblUnitCalendar"),
              "2012-03-03 00:00:00-2014-11-29 00:00:00");
    // The text is trimmed as a whole and then split, so the space after the first word and the one
    // before the second stay. Unlike in scene notes, the blank line between them gives no note and
    // uses no number.
    EXPECT_EQ(column("SELECT n.Note || ':' || l.SortOrder || ':' || l.StripBoardNoteType FROM "
                     "tblStripBoardDayNote l JOIN tblNote n ON n.NoteUUID = l.NoteUUID WHERE "
                     "l.StripBoardDayUUID='1' ORDER BY l.SortOrder"),
              "first :1:3, second:2:3");
}

}  // namespace
