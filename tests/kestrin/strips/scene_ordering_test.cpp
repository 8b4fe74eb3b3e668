// Scene orderings: scene numbers, story days and headings, ties included, and sorts of lists with
// the shared merge sort.

#include "kestrin/strips/scene_ordering.h"

#include "kestrin/scenes/scene_record.h"
#include "support/files/production_file.h"
#include "support/files/script_rows.h"

#include <gtest/gtest.h>
#include <QRandomGenerator>

namespace kestrin {
namespace {

// The scene is only in memory and has no production unless a test sets one.
ScenePtr sceneNumbered(const QString& number, qint64 sortOrder = 0) {
    auto scene = newScene();
    scene->setSceneNumber(number);
    scene->setSortOrder(sortOrder);
    return scene;
}

struct NumberCase {
    const char* first;
    const char* second;
    // Compared exactly, not just by sign: a comparison that answered -2 for "before" would fail.
    int expected;
};

TEST(SceneOrdering, CompareSceneNumberSplitsPrefixNumberAndSuffix) {
    // At an equal number, a prefixed scene comes before the plain one and a suffixed one after it:
    // A12, 12, 12A, 12B, 13. Numbers compare by value, so 9 is before 10, and letter case does not
    // count. An empty number goes last, while 12 and 12.1 count as the same.
    const NumberCase cases[] = {
        {"A12", "12", -1}, {"12", "12A", -1}, {"12A", "12B", -1}, {"12B", "13", -1},
        {"12", "A12", 1},  {"a12", "A12", 0}, {"", "1", 1},       {"1", "", -1},
        {"", "", 0},       {"B", "1", -1},    {"12", "12.1", 0},  {"9", "10", -1},
    };
    for (const NumberCase& test : cases) {
        EXPECT_EQ(compareSceneNumber(*sceneNumbered(test.first), *sceneNumbered(test.second)),
                  test.expected)
            << test.first << " against " << test.second;
    }
}

TEST(SceneOrdering, SortOfShuffledScenesIsOrderedAndRepeatable) {
    RecordList<Scene> scenes;
    const char* suffixes[] = {"", "A", "B"};
    // Each round adds four scenes, for example 1, 1A, 1B and A1, so the loop ends after value 500
    // with exactly 2000.
    for (int value = 1; scenes.size() < 2000; ++value) {
        for (const char* suffix : suffixes) {
            scenes.push_back(sceneNumbered(QStringLiteral("%1%2").arg(value).arg(suffix)));
        }
        scenes.push_back(sceneNumbered(QStringLiteral("A%1").arg(value)));
    }
    RecordList<Scene> shuffled = scenes;
    // The fixed seed gives the same shuffle in each run, so a failure can be repeated.
    QRandomGenerator random(20240316);
    // The upper bound of bounded() is exclusive, so index + 1 lets an element stay where it is.
    // The loop ends before index 0, which has nothing left to swap with, and the unsigned index
    // does not wrap.
    for (size_t index = shuffled.size() - 1; index > 0; --index) {
        std::swap(shuffled[index], shuffled[random.bounded(static_cast<quint32>(index + 1))]);
    }
    // Copied after the shuffle and before the first sort, so both sorts start from the same
    // arrangement.
    RecordList<Scene> again = shuffled;
    sortWithComparison(shuffled, compareSceneNumber);
    sortWithComparison(again, compareSceneNumber);
    ASSERT_EQ(shuffled.size(), scenes.size());
    for (size_t index = 0; index < shuffled.size(); ++index) {
        // Every number is distinct and the order consistent, so the result is the one order.
        EXPECT_EQ(shuffled[index], again[index]);
        if (index > 0) {
            // Strictly less, not less or equal: a zero between neighbours would mean that two of
            // the distinct numbers count as the same.
            EXPECT_LT(compareSceneNumber(*shuffled[index - 1], *shuffled[index]), 0)
                << shuffled[index - 1]->sceneNumber().toStdString() << " before "
                << shuffled[index]->sceneNumber().toStdString();
        }
    }
    EXPECT_EQ(shuffled.front()->sceneNumber(), QStringLiteral("A1"));
    EXPECT_EQ(shuffled[1]->sceneNumber(), QStringLiteral("1"));
}

TEST(SceneOrdering, SortByScriptDayPutsFlashbacksFirstAndDayBeforeNight) {
    const char* ordered[] = {"FB", "D1", "N1", "D2", "N2"};
    for (size_t first = 0; first < std::size(ordered); ++first) {
        for (size_t second = 0; second < std::size(ordered); ++second) {
            // The sort orders differ so that the diagonal of the table has an answer: two scenes
            // of one script day fall back to 1 against 2, which gives -1.
            auto a = sceneNumbered(QString(), 1);
            auto b = sceneNumbered(QString(), 2);
            a->setScriptDay(QString::fromLatin1(ordered[first]));
            b->setScriptDay(QString::fromLatin1(ordered[second]));
            const int expected = first < second ? -1 : (first > second ? 1 : -1);
            EXPECT_EQ(sortByScriptDay(*a, *b), expected)
                << ordered[first] << " " << ordered[second];
        }
    }
    // These three share sort order 0, so nothing but the script day can separate them. That makes
    // d1 and D1 the same, and a scene without a script day comes before D1.
    auto empty = sceneNumbered(QString());
    auto lower = sceneNumbered(QString());
    auto upper = sceneNumbered(QString());
    lower->setScriptDay(QStringLiteral("d1"));
    upper->setScriptDay(QStringLiteral("D1"));
    EXPECT_EQ(sortByScriptDay(*lower, *upper), 0);
    EXPECT_EQ(sortByScriptDay(*empty, *upper), -1);
}

TEST(SceneOrdering, SceneNumberRevisionAnswersByPlainValueAndLetters) {
    // The answers differ from compareSceneNumber where a prefix is involved: 12 against A12 is -1
    // here and 1 there. 12 and A12 answer -1 whichever is given first, so the cases check pairs
    // one by one and sort no list.
    const NumberCase cases[] = {
        {"9", "12", -1},    {"12", "9", 1},    {"12", "A12", -1}, {"A12", "12", -1},
        {"12A", "12B", -1}, {"12a", "12A", 0}, {"", "3", 1},
    };
    for (const NumberCase& test : cases) {
        EXPECT_EQ(
            sortBySceneNumberRevision(*sceneNumbered(test.first), *sceneNumbered(test.second)),
            test.expected)
            << test.first << " against " << test.second;
    }
}

TEST(SceneOrdering, SortOrderNeverAnswersSame) {
    auto a = sceneNumbered(QStringLiteral("1"), 5);
    auto b = sceneNumbered(QStringLiteral("2"), 5);
    // With equal sort orders the first argument is answered as the later one, both ways round.
    // Code that uses this comparison cannot detect a tie by looking for 0.
    EXPECT_EQ(sortBySortOrder(*a, *b), 1);
    EXPECT_EQ(sortBySortOrder(*b, *a), 1);
}

TEST(SceneOrdering, HeadinglessScenesFirstThenIntExtAndSet) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    file.execute("INSERT INTO tblIntExt (IntExtUUID, Title, SortOrder) VALUES ('int', 'INT', 1)");
    file.execute("INSERT INTO tblIntExt (IntExtUUID, Title, SortOrder) VALUES ('ext', 'EXT', 2)");
    // The titles differ in case to show that it is ignored: by character code, the capital B of
    // Barn would come before the small a of attic.
    file.execute("INSERT INTO tblSceneLocation (SceneLocationUUID, Title) VALUES ('a', 'attic')");
    file.execute("INSERT INTO tblSceneLocation (SceneLocationUUID, Title) VALUES ('b', 'Barn')");
    const auto make = [&](qint64 heading, const char* intExt, const char* set, qint64 order) {
        auto scene = sceneNumbered(QString(), order);
        scene->setHasHeadingFlag(heading);
        scene->setIntExtUUID(QString::fromLatin1(intExt));
        scene->setSceneLocationUUID(QString::fromLatin1(set));
        // The scene holds only the keys of its INT/EXT entry and set. The production leads to the
        // rows with their titles and sort orders, so file has to outlive these scenes.
        scene->setProduction(&file.production());
        return scene;
    };
    // The last argument, the sort order, serves as a label to recognise each scene after the sort.
    // The scene labelled 9 has the same INT/EXT entry and set as the one labelled 1, so only its
    // heading flag can bring it to the front.
    RecordList<Scene> scenes{make(1, "ext", "a", 1), make(1, "int", "b", 2), make(0, "ext", "a", 9),
                             make(1, "int", "a", 4)};
    EXPECT_EQ(sortByIntExtSortOrder(*scenes[1], *scenes[3]), 0);  // the same INT/EXT entry
    EXPECT_EQ(sortByIntExtSortOrder(*scenes[0], *scenes[1]), 1);
    // A scene with no INT/EXT entry comes before one that has an entry.
    EXPECT_EQ(sortByIntExtSortOrder(*sceneNumbered(QString()), *scenes[1]), -1);
    sortWithComparison(scenes, sortByIntExtLocation);
    EXPECT_EQ(scenes[0]->sortOrder(), 9);  // no heading
    EXPECT_EQ(scenes[1]->sortOrder(), 4);  // INT attic
    EXPECT_EQ(scenes[2]->sortOrder(), 2);  // INT Barn
    EXPECT_EQ(scenes[3]->sortOrder(), 1);  // EXT
}

TEST(SceneOrdering, EpisodeSortReadingEachRevisionOnceKeepsTheComparisonsOrder) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    // Episode sort orders out of key order, a revision with no episode (sort order 0), and scenes
    // of one sort order, which the comparison never calls the same.
    tarvo::test::insertEpisode(file, "e-late", "102", 5);
    tarvo::test::insertEpisode(file, "e-early", "101", 2);
    tarvo::test::insertScriptRevision(file, "r-late", "e-late", 1);
    tarvo::test::insertScriptRevision(file, "r-early", "e-early", 1);
    tarvo::test::insertScriptRevision(file, "r-none", "e-gone", 1);
    const char* revisions[] = {"r-late", "r-early", "r-none"};
    // The multipliers spread revisions and sort orders over the 40 scenes so that both repeat
    // together: scenes 0, 9, 18, 27 and 36 all get r-late and the value 0. Those ties are where
    // the two sorts could disagree.
    for (int index = 0; index < 40; ++index) {
        tarvo::test::insertScene(
            file, tarvo::test::SceneRow(QStringLiteral("s%1").arg(index),
                                        QString::fromLatin1(revisions[(index * 7) % 3]),
                                        QString::number(index), (index * 13) % 9));
    }
    RetainedRecords<Scene> scenes(file.production());
    scenes.retainAll();
    // Both lists start in the same order. As tied scenes are never called the same, their final
    // places depend on where they started, and the lists could not be compared otherwise.
    RecordList<Scene> compared = scenes.list();
    RecordList<Scene> keyed = scenes.list();
    sortWithComparison(compared, sortByEpisodeSortOrder);
    sortScenesByEpisodeSortOrder(keyed);
    EXPECT_EQ(keyed, compared);
    // The missing episode counts as 0 and so comes before 2 (e-early) and 5 (e-late).
    EXPECT_EQ(keyed.front()->scriptRevisionUUID(), "r-none");
    EXPECT_EQ(keyed.back()->scriptRevisionUUID(), "r-late");
}

TEST(SceneOrdering, ScriptDateSortsUndatedAndUntimedFirst) {
    auto undated = sceneNumbered(QStringLiteral("1"));
    auto morning = sceneNumbered(QStringLiteral("2"));
    auto untimed = sceneNumbered(QStringLiteral("3"));
    auto evening = sceneNumbered(QStringLiteral("4"));
    // One date for all three leaves the time to decide between them; undated is left out and keeps
    // no date.
    for (const auto& scene : {morning, untimed, evening}) {
        ASSERT_TRUE(scene->setScriptDate(QStringLiteral("05/01/2024")));
    }
    morning->setScriptTime(QStringLiteral("08:00"));
    evening->setScriptTime(QStringLiteral("19:30"));
    // The list starts in exactly the reverse of the expected order, so each scene has to move.
    RecordList<Scene> scenes{evening, morning, untimed, undated};
    sortWithComparison(scenes, sortByScriptDate);
    EXPECT_EQ(scenes, (RecordList<Scene>{undated, untimed, morning, evening}));
}

}  // namespace
}  // namespace kestrin
