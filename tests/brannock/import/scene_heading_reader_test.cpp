// Scene headings and character cues read by an import: INT/EXT, time of day, DAY/NIGHT and set
// from a heading (new entries made with the production's key), headings that become action, and
// the name and appearance a cue gives, with no nameless character ever made.

#include "brannock/import/scene_heading_reader.h"
#include "import_test_file.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/scenes/scene_record.h"

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

template <class R>
QString titleOf(kestrin::Production& production, const QString& key) {
    const auto record = kestrin::getRecordForUUID<R>(production, key);
    return record ? record->title() : QString();
}

}  // namespace

TEST(SceneHeadingReader, HeadingsGiveIntExtTimeOfDayDayNightAndSet) {
    const struct {
        const char* heading;
        const char* intExt;  // "" none
        const char* extension;
        const char* dayNight;  // "" unchanged
        const char* set;
        qint64 partType;
    } cases[] = {
        {"INT. KITCHEN - DAY", "INT", "DAY", "DAY", "KITCHEN", 1},
        {"EXT. PARK. NIGHT", "EXT", "NIGHT", "NIGHT", "PARK", 1},
        {"EXT. PARK", "EXT", "", "", "PARK", 1},
        {"EXT. ROOF! - DAY", "EXT", "DAY", "DAY", "ROOF", 1},
        {"INT. CELLAR - LATER", "INT", "LATER", "LATER", "CELLAR", 1},
        // The time of day is the extension outside its brackets; a year alone is none.
        {"EXT. RIVER - NIGHT (1973)", "EXT", "NIGHT (1973)", "NIGHT", "RIVER", 1},
        {"INT. BLOOM HOUSE - KITCHEN - (PRESENT) NIGHT", "INT", "(PRESENT) NIGHT", "NIGHT",
         "BLOOM HOUSE - KITCHEN", 1},
        {"INT. NEW YORK. PUBLISHING OFFICE. 1868.", "INT", "1868", "",
         "NEW YORK. PUBLISHING OFFICE", 1},
        {"EXT. ORCHARD - (1868)", "EXT", "(1868)", "", "ORCHARD", 1},
        // The longest INT/EXT prefix wins, the production's titles and the usual spellings alike:
        // tried in list order, INT would take "INT/EXT. CAR - DAY" and leave a set "EXT. CAR".
        // A usual spelling reads as a title of the production's does: taken for a new INT/EXT,
        // "I/E. CAR - DAY" would make a set "CAR - DAY" and lose its time of day.
        {"INT/EXT. CAR - DAY", "INT/EXT", "DAY", "DAY", "CAR", 1},
        {"INT./EXT. CAR - DAY", "INT/EXT", "DAY", "DAY", "CAR", 1},
        {"I/E. CAR - DAY", "I/E", "DAY", "DAY", "CAR", 1},
        {"EXT./INT. BUS", "EXT/INT", "", "", "BUS", 1},
        // A closing bracket and the full stop of an abbreviation stay; trailing separators go.
        {"INT. TINY PARIS RESTAURANT (LA RUE 14°) - NIGHT", "INT", "NIGHT", "NIGHT",
         "TINY PARIS RESTAURANT (LA RUE 14°)", 1},
        {"INT. A.P. NEWSROOM (PARIS) - DAY", "INT", "DAY", "DAY", "A.P. NEWSROOM (PARIS)", 1},
        {"EXT. R.V. - NIGHT", "EXT", "NIGHT", "NIGHT", "R.V.", 1},
        {"EXT. R.V.", "EXT", "", "", "R.V.", 1},
        {"INT. ST. MARY'S CHURCH - DAY", "INT", "DAY", "DAY", "ST. MARY'S CHURCH", 1},
        {"EXT. THE \"BLUE\" BAR:", "EXT", "", "", "THE \"BLUE\" BAR", 1},
        // Names take one spelling (straight apostrophes, single blanks); a set keeps its case.
        {"INT. JOE\u2019S  diner - day", "INT", "day", "DAY", "JOE'S diner", 1},
        {"Int. Kitchen - Day", "INT", "Day", "DAY", "Kitchen", 1},
        {"I/E VAN", "I/E", "", "", "VAN", 1},
        {"EST. CITY", "EST", "", "", "CITY", 1},
        // Mixed case, or no INT/EXT prefix (a shot, a transition): action, and no new entry.
        {"INTR. CAR - DAY", "", "", "", "", 2},
        {"Inside the kitchen.", "", "", "", "", 2},
        {"FADE IN ON THE KITCHEN", "", "", "", "", 2},
        {"EQOQ RUQUR:", "", "", "", "", 2},
        {"A RIVER.", "", "", "", "", 2},
        {"FADE OUT.", "", "", "", "", 2},
        {"OVER BLACK. LATER", "", "", "", "", 2},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.heading);
        ImportTestFile file;
        kestrin::Production& production = file.production();
        brannock::SceneHeadingReader reader(production, 1, file.episodeUUID());
        const kestrin::ScenePtr scene = kestrin::newScene();
        scene->setHasHeadingFlag(1);
        kestrin::ScriptPart heading;
        heading.setPartType(1);
        heading.setScriptText(QString::fromUtf8(entry.heading));
        ASSERT_TRUE(reader.parseHeading(heading, *scene));

        EXPECT_EQ(heading.partType(), entry.partType);
        EXPECT_EQ(scene->hasHeadingFlag(), entry.partType == 1 ? 1 : 0);
        EXPECT_EQ(titleOf<kestrin::IntExt>(production, scene->intExtUUID()), entry.intExt);
        EXPECT_EQ(scene->extension(), entry.extension);
        EXPECT_EQ(titleOf<kestrin::DayNight>(production, scene->dayNightUUID()), entry.dayNight);
        EXPECT_EQ(titleOf<kestrin::SceneLocation>(production, scene->sceneLocationUUID()),
                  entry.set);
        // Entries the heading made carry the production's key, as every other row does, and the
        // next sort order: at 0 a new INT/EXT would come before INT and EXT in every INT/EXT list
        // and sort by INT/EXT, and two new ones would compare as the same.
        EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblIntExt WHERE ProductionUUID <> ?",
                               {production.productionUUID()}),
                  0);
        EXPECT_EQ(file.integer("SELECT COUNT(*) FROM (SELECT SortOrder FROM tblIntExt GROUP BY "
                               "SortOrder HAVING COUNT(*) > 1 OR SortOrder = 0)"),
                  0);
        EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblDayNight WHERE ProductionUUID <> ?",
                               {production.productionUUID()}),
                  0);
    }
}

TEST(SceneHeadingReader, ANewDayNightTakesTheNextSortOrderAndIsFoundByLaterScenes) {
    ImportTestFile file;
    kestrin::Production& production = file.production();
    brannock::SceneHeadingReader reader(production, 1, file.episodeUUID());
    const qint64 highest = file.integer("SELECT MAX(SortOrder) FROM tblDayNight");
    kestrin::ScriptPart heading;
    heading.setPartType(1);
    heading.setScriptText(QStringLiteral("INT. HALL - GADYZ"));
    const kestrin::ScenePtr first = kestrin::newScene();
    ASSERT_TRUE(reader.parseHeading(heading, *first));
    const kestrin::ScenePtr second = kestrin::newScene();
    heading.setScriptText(QStringLiteral("EXT. YARD - GADYZ"));
    ASSERT_TRUE(reader.parseHeading(heading, *second));
    EXPECT_EQ(first->dayNightUUID(), second->dayNightUUID());
    EXPECT_EQ(file.integer("SELECT SortOrder FROM tblDayNight WHERE Title = 'GADYZ'"), highest + 1);
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblDayNight WHERE Title = 'GADYZ'"), 1);
}

TEST(SceneHeadingReader, CuesGiveTheNameAndWhetherTheCharacterIsOnlyHeard) {
    const struct {
        const char* cue;
        const char* name;
        qint64 appearance;
    } cases[] = {
        {"JOHN", "JOHN", 1},
        {"  JOHN  ", "JOHN", 1},
        {"JOHN (V.O.)", "JOHN", 2},
        {"JOHN (O.S.)", "JOHN", 2},
        {"JOHN (CONT'D)", "JOHN", 1},
        {"JOHN (V.O.) (CONT'D)", "JOHN", 1},
        {"john (v.o.)", "john", 2},
        {"HERO 1 (CONT'D)", "HERO 1", 1},
        {"(V.O.)", "", 2},
        {"", "", 1},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.cue);
        const brannock::SceneHeadingReader::Cue cue =
            brannock::SceneHeadingReader::readCueText(QString::fromUtf8(entry.cue));
        EXPECT_EQ(cue.name, entry.name);
        EXPECT_EQ(cue.appearance, entry.appearance);
    }
}

TEST(SceneHeadingReader, CuesFindOrMakeCharactersButNeverANamelessOne) {
    ImportTestFile file;
    kestrin::Production& production = file.production();
    brannock::SceneHeadingReader reader(production, 1, file.episodeUUID());
    kestrin::RecordList<kestrin::CharacterInScene> inScene;
    kestrin::RecordList<kestrin::Character> all;
    kestrin::ScriptPart dialogue;
    dialogue.setPartType(3);
    // A name takes one form whatever the reader gave: MARY’S MOM and Mary's  Mom are one. It is
    // upper-cased, as characters are found by name in upper case: kept as "Mary's Mom", the
    // character would be found by no later import, and each would make another.
    for (const char* cue : {"JOHN", "JOHN (CONT'D)", "JOHN (V.O.)", "(V.O.)", "  ", "MARY",
                            "MARY\u2019S MOM", "Mary's  Mom"}) {
        dialogue.setCharacter(QString::fromUtf8(cue));
        ASSERT_TRUE(reader.readCue(dialogue, inScene, all));
    }
    EXPECT_EQ(file.column("SELECT CharacterNumber || ' ' || CharacterName FROM tblCharacter ORDER "
                          "BY CAST(CharacterNumber AS INTEGER)"),
              QStringList({"1 JOHN", "2 MARY", "3 MARY'S MOM"}));
    EXPECT_EQ(all.size(), 3u);
    // JOHN speaks and is heard: two entries; MARY and MARY'S MOM one each.
    ASSERT_EQ(inScene.size(), 4u);
    EXPECT_EQ(inScene[0]->characterInSceneType(), 1);
    EXPECT_EQ(inScene[1]->characterInSceneType(), 2);
    EXPECT_EQ(inScene[0]->characterUUID(), inScene[1]->characterUUID());
    kestrin::releaseRecords(production, all, false);

    // A series numbers no new character.
    ImportTestFile series(2);
    brannock::SceneHeadingReader seriesReader(series.production(), 2, series.episodeUUID());
    kestrin::RecordList<kestrin::CharacterInScene> seriesInScene;
    kestrin::RecordList<kestrin::Character> seriesAll;
    dialogue.setCharacter(QStringLiteral("KAY"));
    ASSERT_TRUE(seriesReader.readCue(dialogue, seriesInScene, seriesAll));
    EXPECT_EQ(series.text("SELECT CharacterNumber FROM tblCharacter WHERE CharacterName = 'KAY'"),
              "");
    kestrin::releaseRecords(series.production(), seriesAll, false);
}

}  // namespace tarvo::test
