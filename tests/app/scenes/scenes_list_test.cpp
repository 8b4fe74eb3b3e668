// The rows of the scenes list on real files: the episode's current scenes in stored or sorted
// order, a scenes search over every episode with its labels and "12 (3)" numbers, the script
// search of older scenes counting places in the shown text, both older-scene searches taking the
// text as typed, where each rebuild leaves the selection, and the model's rows.

#include "app/scenes/scenes_list.h"

#include "app/scenes/scenes_list_model.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip_script_part.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/scenes/script_element_repository.h"
#include "support/files/scenes_test_file.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using kestrin::RecordList;
using kestrin::Scene;

// Fills a test production file with scenes, rebuilds a ScenesList from it and compares the rows
// with expected scene numbers. A rebuild takes the episode, a scenes search text and a script
// search text, and for current scenes last the scene first in view. It returns the selection,
// match count and alerts, while the rows are read afterwards from current() or previous(). Tests
// call it repeatedly on one list, each call replacing the earlier rows, so records must be in the
// file before the rebuild meant to find them. Comparing the numbers as one list checks both
// membership and order.
QStringList numbersOf(const RecordList<Scene>& scenes) {
    QStringList numbers;
    for (const auto& scene : scenes) {
        numbers.append(scene->sceneNumber());
    }
    return numbers;
}

// Each test gets its own file, whose first episode has the script revision "rev-1". Scenes reach
// their episode through that revision, so a scene inserted with "rev-1" belongs to `episode`.
class ScenesListTest : public ::testing::Test {
protected:
    void SetUp() override {
        episode = data.firstEpisode();
        test::insertScriptRevision(data.file, QStringLiteral("rev-1"), episode, 1);
    }

    test::ScenesTestFile data;
    QString episode;
};

TEST_F(ScenesListTest, EpisodeScenesInStoredOrderOrByTheSortLevels) {
    const QString kitchen = data.addSet(QStringLiteral("kitchen"), QStringLiteral("KITCHEN"));
    const QString attic = data.addSet(QStringLiteral("attic"), QStringLiteral("ATTIC"));
    const QString day = data.dayNight(QStringLiteral("DAY"));
    const QString night = data.dayNight(QStringLiteral("NIGHT"));
    // The sort orders 3, 1, 2, 4 differ from the order of insertion, so a list that merely kept
    // the rows as inserted would give 1, 2, 3, 4 and fail the first check.
    data.addScene(QStringLiteral("a"), QStringLiteral("rev-1"), QStringLiteral("1"), 3, kitchen,
                  night);
    data.addScene(QStringLiteral("b"), QStringLiteral("rev-1"), QStringLiteral("2"), 1, attic,
                  night);
    data.addScene(QStringLiteral("c"), QStringLiteral("rev-1"), QStringLiteral("3"), 2, kitchen,
                  day);
    data.addScene(QStringLiteral("d"), QStringLiteral("rev-1"), QStringLiteral("4"), 4, attic, day);

    ScenesList list(data.production());
    list.rebuildCurrent(episode, QString(), QString(), QString());
    EXPECT_EQ(numbersOf(list.current()), (QStringList{"2", "3", "1", "4"}));

    // Day/night first, then the set within each day/night.
    list.setSortLevels({kSortDayNight, kSortSet, kSortNone, kSortNone});
    list.rebuildCurrent(episode, QString(), QString(), QString());
    // The DAY scenes are 4 (ATTIC) and 3 (KITCHEN), the NIGHT scenes 2 (ATTIC) and 1 (KITCHEN),
    // which gives 4, 3, 2, 1.
    EXPECT_EQ(numbersOf(list.current()), (QStringList{"4", "3", "2", "1"}));
    for (const auto& scene : list.current()) {
        // The list has been built twice by now, but its hold on a scene must still count once;
        // holds must not pile up from one rebuild to the next.
        EXPECT_EQ(scene->userCount(), 1);
    }

    // No episode: no rows.
    EXPECT_EQ(list.rebuildCurrent(QString(), QString(), QString(), QString()).selectRow, -1);
    // The four scenes of the rebuild before must be gone too, not just left unselected.
    EXPECT_TRUE(list.current().empty());
}

TEST_F(ScenesListTest, SelectionGoesToTheFirstIncludedOrTheSceneFirstInView) {
    // The scene with IncludedFlag 0 comes first in stored order, so row 0 is one that the default
    // selection has to pass over.
    data.file.execute(
        "INSERT INTO tblScene (SceneUUID, ScriptRevisionUUID, SceneNumber, SortOrder, "
        "CurrentVersionFlag, IncludedFlag) VALUES ('om', 'rev-1', '1', 1, 1, 0)");
    data.addScene(QStringLiteral("in"), QStringLiteral("rev-1"), QStringLiteral("2"), 2);
    data.addScene(QStringLiteral("three"), QStringLiteral("rev-1"), QStringLiteral("3"), 3);
    ScenesList list(data.production());
    // With no scene in view, row 0 is skipped as not included and "in" at row 1 is selected.
    EXPECT_EQ(list.rebuildCurrent(episode, QString(), QString(), QString()).selectRow, 1);
    const ScenesListRebuild kept =
        list.rebuildCurrent(episode, QString(), QString(), QStringLiteral("three"));
    EXPECT_EQ(kept.selectRow, 2);
    EXPECT_EQ(kept.scrollRow, 2);
    // A scene no longer listed falls back to the first row.
    EXPECT_EQ(list.rebuildCurrent(episode, QString(), QString(), QStringLiteral("gone")).selectRow,
              0);
}

TEST_F(ScenesListTest, ScenesSearchListsEveryEpisodeWithEpisodeNumbersInASeries) {
    data.file.execute("UPDATE tblProduction SET ProductionType = 2");
    // The production is already loaded, so the type is set on the object as well as in its table.
    data.production().setProductionType(2);
    // This has no WHERE clause and must run before episode-3 is inserted, or both episodes would
    // end up with sort order 1 and their order would no longer be fixed.
    data.file.execute("UPDATE tblEpisode SET SortOrder = 1");
    test::insertEpisode(data.file, QStringLiteral("episode-3"), QStringLiteral("3"), 3);
    test::insertScriptRevision(data.file, QStringLiteral("rev-3"), QStringLiteral("episode-3"), 1);
    const QString house = data.addSet(QStringLiteral("house"), QStringLiteral("Old House"));
    const QString street = data.addSet(QStringLiteral("street"), QStringLiteral("STREET"));
    // Episode 3's scene is inserted first and has the lower scene sort order, 1 against 9, so only
    // ordering by episode first puts scene 5 ahead of scene 12.
    data.addScene(QStringLiteral("e3-12"), QStringLiteral("rev-3"), QStringLiteral("12"), 1, house);
    data.addScene(QStringLiteral("e1-5"), QStringLiteral("rev-1"), QStringLiteral("5"), 9, house);
    data.addScene(QStringLiteral("e1-6"), QStringLiteral("rev-1"), QStringLiteral("6"), 10, street);

    ScenesList list(data.production());
    // The episode passed is the first one, yet the search also finds episode 3's scene. "house"
    // matches "Old House" whatever the case, and leaves out the scene in STREET.
    const ScenesListRebuild rebuild =
        list.rebuildCurrent(episode, QStringLiteral("house"), QString(), QString());
    EXPECT_EQ(rebuild.matchCount, 2);
    EXPECT_FALSE(rebuild.scriptAlert);
    EXPECT_EQ(rebuild.selectRow, 0);
    // Grouped by episode order: episode 1's scene first.
    ASSERT_EQ(numbersOf(list.current()), (QStringList{"5", "12"}));
    EXPECT_EQ(list.current()[1]->matchesFound(), QStringList{QStringLiteral("Set")});

    ScenesListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The model is given pointers to the production and to the list's own rows, so both must
    // outlive its use of them.
    model.setScenes(&data.production(), &list.current());
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(1).data().toString(), QStringLiteral("12 (3)"));
    EXPECT_TRUE(model.index(1).data(ScenesListModel::MatchedRole).toBool());
    EXPECT_TRUE(model.index(1)
                    .data(ScenesListModel::HeadingRole)
                    .toString()
                    .endsWith(QStringLiteral("Old House")));
    // The tester is still attached here, so emptying the model is checked for consistency as well.
    model.setScenes(nullptr, nullptr);
}

TEST_F(ScenesListTest, PreviousScriptSearchCountsPlacesInTheShownText) {
    test::insertScriptRevision(data.file, QStringLiteral("rev-2"), episode, 2);
    test::SceneRow older(QStringLiteral("old-12a"), QStringLiteral("rev-1"), QStringLiteral("12A"),
                         1);
    // A scene that is not current is what rebuildPrevious lists.
    older.current = 0;
    test::insertScene(data.file, older);
    test::insertScriptPart(data.file, QStringLiteral("heading"), QStringLiteral("old-12a"), 1,
                           kestrin::kPartSceneHeading, QStringLiteral("door"));
    test::insertScriptPart(data.file, QStringLiteral("speech"), QStringLiteral("old-12a"), 2,
                           kestrin::kPartDialogue, QStringLiteral("The door is open."),
                           QStringLiteral("BOB"));

    ScenesList list(data.production());
    const ScenesListRebuild rebuild =
        list.rebuildPrevious(episode, QString(), QStringLiteral("Door"), QString());
    EXPECT_TRUE(rebuild.scriptAlert);
    // The count is of scenes, not places: two parts of this one scene contain the word.
    EXPECT_EQ(rebuild.matchCount, 1);
    EXPECT_EQ(rebuild.selectRow, -1);
    ASSERT_EQ(list.previous().size(), 1u);
    const auto& marks = list.previous().front()->stripScriptPartsWithCriteriaMatch();
    ASSERT_EQ(marks.size(), 2u);
    // After "12A" and a blank; after ten blanks, BOB and a line break (4 + 3 + 11).
    EXPECT_EQ(marks[0]->scriptPartSelections().front()->rangeLocation(), 4);
    // "door" is the heading's whole text; the scene number shown before it does not make the match
    // a partial one.
    EXPECT_EQ(marks[0]->scriptPartSelections().front()->fullTextSelected(), 1);
    EXPECT_EQ(marks[1]->scriptPartSelections().front()->rangeLocation(), 18);
    EXPECT_EQ(marks[1]->scriptPartSelections().front()->selectedText(), QStringLiteral("Door"));
}

// Both searches of older scenes take the text as typed: a quotation mark finds only its own kind,
// a long text is looked for whole, and each mark carries the text as typed.
TEST_F(ScenesListTest, PreviousScenesSearchesTakeTheTextAsTyped) {
    test::SceneRow older(QStringLiteral("old-1"), QStringLiteral("rev-1"), QStringLiteral("1"), 1);
    older.current = 0;
    older.set = data.addSet(QStringLiteral("diner"), QStringLiteral("JOE\u2019S DINER"));
    // These 200 letters are there for the third scene case: a search text cut to 200 characters or
    // fewer would match them, while the whole text with its "zz" must not.
    older.scriptDay = QString(200, QLatin1Char('D'));
    test::insertScene(data.file, older);
    test::insertScriptPart(data.file, QStringLiteral("p1"), QStringLiteral("old-1"), 2,
                           kestrin::kPartAction, QStringLiteral("Bob\u2019s hat lies here."));
    const QString longText(250, QLatin1Char('x'));
    test::insertScriptPart(data.file, QStringLiteral("p2"), QStringLiteral("old-1"), 3,
                           kestrin::kPartAction, longText);
    ScenesList list(data.production());

    const struct {
        QString typed;
        int scenes;
    } sceneCases[] = {
        {QStringLiteral("joe\u2019s"), 1},
        {QStringLiteral("joe's"), 0},
        {QString(200, QLatin1Char('d')) + QStringLiteral("zz"), 0},
    };
    for (const auto& c : sceneCases) {
        list.rebuildPrevious(episode, c.typed, QString(), QString());
        EXPECT_EQ(static_cast<int>(list.previous().size()), c.scenes)
            << c.typed.left(20).toStdString();
    }

    // The first case covers 5 characters of a longer text, so it is not a full match; the second
    // equals all 250 characters of its part.
    const struct {
        QString typed;
        QString part;
        qint64 length;
        qint64 fullText;
    } scriptCases[] = {
        {QStringLiteral("BOB\u2019S"), QStringLiteral("p1"), 5, 0},
        {longText, QStringLiteral("p2"), 250, 1},
    };
    for (const auto& c : scriptCases) {
        list.rebuildPrevious(episode, QString(), c.typed, QString());
        SCOPED_TRACE(c.typed.left(20).toStdString());
        ASSERT_EQ(list.previous().size(), 1u);
        const auto& marks = list.previous().front()->stripScriptPartsWithCriteriaMatch();
        // Only the part containing the text is marked; the scene's other part gets no mark.
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0]->scriptPartUUID(), c.part);
        const auto& selection = marks[0]->scriptPartSelections().front();
        EXPECT_EQ(selection->selectedText(), c.typed);
        EXPECT_EQ(selection->rangeLength(), c.length);
        EXPECT_EQ(selection->fullTextSelected(), c.fullText);
    }
}

TEST_F(ScenesListTest, PreviousScenesSearchKeepsMatchesAndGivesTheOthersBack) {
    const QString night = data.dayNight(QStringLiteral("NIGHT"));
    for (const auto& [key, number, eighths, dayNight] :
         {std::tuple{"p1", "1", 8, QString()}, std::tuple{"p2", "2", 3, night},
          std::tuple{"p3", "3", 5, QString()}}) {
        test::SceneRow row(QString::fromLatin1(key), QStringLiteral("rev-1"),
                           QString::fromLatin1(number), 1);
        row.current = 0;
        row.eighths = eighths;
        row.dayNight = dayNight;
        test::insertScene(data.file, row);
    }
    ScenesList list(data.production());
    const ScenesListRebuild eight =
        list.rebuildPrevious(episode, QStringLiteral("8"), QString(), QString());
    EXPECT_TRUE(eight.scenesAlert);
    EXPECT_EQ(numbersOf(list.previous()), QStringList{"1"});
    list.rebuildPrevious(episode, QStringLiteral("nig"), QString(), QString());
    EXPECT_EQ(numbersOf(list.previous()), QStringList{"2"});
    EXPECT_TRUE(list.previous().front()->criteriaMatch());
    // Without a search text the scenes that the two searches left out must come back.
    list.rebuildPrevious(episode, QString(), QString(), QString());
    EXPECT_EQ(numbersOf(list.previous()), (QStringList{"1", "2", "3"}));
    for (const auto& scene : list.previous()) {
        // After three rebuilds each scene is held once, both those a search kept and those it
        // dropped.
        EXPECT_EQ(scene->userCount(), 1);
    }

    // Notes are searched as the user may read them: another participant's private note would
    // tell of itself by its scene being listed.
    const QString me = data.production().currentUser()->participantUUID();
    const char* note =
        "INSERT INTO tblNote (NoteUUID, EntityUUID, Note, PrivateFlag, NoteOwnerUUID) VALUES (?, "
        "?, ?, ?, ?)";
    // All three notes contain "horse", so only ownership and privacy decide: the user's own
    // private note and the other person's open note list scenes 1 and 3, while the other's private
    // note keeps scene 2 out.
    data.file.execute(note, {"n1", "p1", "bring the horse", "1", me});
    data.file.execute(note, {"n2", "p2", "bring the horse", "1", "someone-else"});
    data.file.execute(note, {"n3", "p3", "horse rental", "0", "someone-else"});
    list.rebuildPrevious(episode, QStringLiteral("horse"), QString(), QString());
    EXPECT_EQ(numbersOf(list.previous()), (QStringList{"1", "3"}));
}

}  // namespace
}  // namespace tarvo
