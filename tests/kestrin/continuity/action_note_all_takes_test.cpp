// A note or a dialogue change names all the takes of a scene only when its live links cover each
// live take of the scene's live shots; the number of links alone decides nothing.

#include "kestrin/continuity/action_note_all_takes.h"
#include "kestrin/schema/scheduling_database_tables.h"

#include "support/files/production_file.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

struct AllTakesCase {
    const char* name;
    const char* insertLinks;  // the INSERT of the note's or the change's links up to VALUES
    const char* links;        // (key, take, DeletedFlag) rows of the VALUES list
    bool allTakes;
};

class TakeLinksAllTakes : public testing::TestWithParam<AllTakesCase> {};

TEST_P(TakeLinksAllTakes, CompareTheDistinctLiveTakesOfTheScene) {
    const AllTakesCase& c = GetParam();
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    SchedulingDatabaseTables::createInitialOskelarTables(file.database());
    // Scene s1 has the live takes a1, a2, a3 (shot A) and b1, b2 (shot B); a deleted take, a
    // deleted shot and a deleted link of a shot to the scene add none. Shot C is of scene s2.
    file.execute(
        "INSERT INTO tblShot (ShotUUID, DeletedFlag) VALUES ('A', 0), ('B', 0), ('C', 0), "
        "('D', 1), ('E', 0)");
    file.execute(
        "INSERT INTO tblShotScene (ShotSceneUUID, ShotUUID, SceneUUID, DeletedFlag) VALUES "
        "('A1', 'A', 's1', 0), ('B1', 'B', 's1', 0), ('C2', 'C', 's2', 0), ('D1', 'D', 's1', 0), "
        "('E1', 'E', 's1', 1)");
    file.execute(
        "INSERT INTO tblTake (TakeUUID, ShotUUID, DeletedFlag) VALUES ('a1', 'A', 0), ('a2', 'A', "
        "0), ('a3', 'A', 0), ('a4', 'A', 1), ('b1', 'B', 0), ('b2', 'B', 0), ('c1', 'C', 0), "
        "('d1', 'D', 0), ('e1', 'E', 0)");
    file.execute(
        (QString::fromLatin1(c.insertLinks) + QString::fromLatin1(c.links)).toUtf8().constData());
    tarvo::test::LogCapture log;
    EXPECT_EQ(
        takeLinksNameAllTakesOfScene(file.production(), QStringLiteral("n"), QStringLiteral("s1")),
        c.allTakes);
    EXPECT_FALSE(
        takeLinksNameAllTakesOfScene(file.production(), QStringLiteral("n"), QStringLiteral("s3")));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();
}

constexpr char kNoteLinks[] =
    "INSERT INTO tblActionNoteTake (ActionNoteTakeUUID, ActionNoteUUID, TakeUUID, DeletedFlag) "
    "VALUES ";
constexpr char kChangeLinks[] =
    "INSERT INTO tblDialogChangeTake (DialogChangeTakeUUID, DialogChangeUUID, TakeUUID, "
    "DeletedFlag) VALUES ";

// Four of the five takes of the scene.
#define FOUR_TAKES \
    "('1', 'n', 'a1', 0), ('2', 'n', 'a2', 0), ('3', 'n', 'a3', 0), ('4', 'n', 'b1', 0)"

INSTANTIATE_TEST_SUITE_P(
    Cases, TakeLinksAllTakes,
    testing::Values(AllTakesCase{"EveryTake", kNoteLinks, FOUR_TAKES ", ('5', 'n', 'b2', 0)", true},
                    AllTakesCase{"EveryTakeAndOneOfAnotherScene", kNoteLinks,
                                 FOUR_TAKES ", ('5', 'n', 'b2', 0), ('6', 'n', 'c1', 0)", true},
                    AllTakesCase{"FiveLinksOneOfAnotherScene", kNoteLinks,
                                 FOUR_TAKES ", ('5', 'n', 'c1', 0)", false},
                    AllTakesCase{"FiveLinksOneTakeTwice", kNoteLinks,
                                 FOUR_TAKES ", ('5', 'n', 'a1', 0)", false},
                    AllTakesCase{"FiveLinksWithDeletedAndGoneTakes", kNoteLinks,
                                 FOUR_TAKES ", ('5', 'n', 'a4', 0)", false},
                    AllTakesCase{"EveryTakeOneLinkDeleted", kNoteLinks,
                                 FOUR_TAKES ", ('5', 'n', 'b2', 1)", false},
                    AllTakesCase{"AnotherNotesLinks", kNoteLinks,
                                 "('1', 'other', 'a1', 0), ('2', 'n', 'a2', 0)", false},
                    AllTakesCase{"DialogChangeEveryTake", kChangeLinks,
                                 FOUR_TAKES ", ('5', 'n', 'b2', 0)", true},
                    AllTakesCase{"DialogChangeFiveLinksOneOfAnotherScene", kChangeLinks,
                                 FOUR_TAKES ", ('5', 'n', 'c1', 0)", false}),
    [](const testing::TestParamInfo<AllTakesCase>& shown) { return shown.param.name; });

#undef FOUR_TAKES

TEST(TakeLinksAllTakes, AFileWithoutTheTablesAnswersNoAndLogsNothing) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    tarvo::test::LogCapture log;
    EXPECT_FALSE(
        takeLinksNameAllTakesOfScene(file.production(), QStringLiteral("n"), QStringLiteral("s1")));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace kestrin
