// Scene search on a real file: the labels of a scene criterion, private notes, places found in the
// script text (overlapping, in headings and cues), and what a user may type (SQL's characters and
// LIKE's wildcards, quotation marks of either kind, long texts) as the search reads it.

#include "kestrin/scenes/scene_search.h"

#include "kestrin/crew/current_user.h"
#include "kestrin/records/strip_script_part.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "support/files/production_file.h"
#include "support/files/script_rows.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace kestrin {
namespace {

using tarvo::test::SceneRow;

// Runs the scene search against a newly made production file and checks which scenes come back,
// with which labels and at which places in their text. The tests insert rows, mostly through the
// fixture's helpers, then search with a criterion, a script text or neither, and compare the
// scenes by key, label or place. Some call the retaining functions directly, so that several
// searches append to one list. A scene found stays in use until it is released, so each test hands
// its non-empty results back to the production before it ends.
struct Place {
    QString scriptPartUUID;
    qint64 location;
    qint64 length;
    // Compares all three fields, which lets a whole list of places be checked with one EXPECT_EQ.
    bool operator==(const Place&) const = default;
};

// Flattens the two levels of a match, paragraphs and the ranges within them, into one list. The
// order stays as the scene gives it, so a test that compares several paragraphs has to settle
// their order itself.
std::vector<Place> placesOf(const Scene& scene) {
    std::vector<Place> places;
    for (const auto& stripPart : scene.stripScriptPartsWithCriteriaMatch()) {
        for (const auto& selection : stripPart->scriptPartSelections()) {
            places.push_back({stripPart->scriptPartUUID(), selection->rangeLocation(),
                              selection->rangeLength()});
        }
    }
    return places;
}

// GoogleTest builds a new fixture for every test, so rows inserted by one test are not there for
// the next and the short keys can be used again.
class SceneSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here also keeps the test body from running, so no test works on a
        // file that did not open.
        ASSERT_TRUE(file.isOpen());
        SchedulingDatabaseTables::createInitialOskelarTables(file.database());
        // The tables have to exist before this row goes in. The scenes of the tests name the
        // revision "rev", which ties them to the episode "ep".
        tarvo::test::insertScriptRevision(file, QStringLiteral("rev"), QStringLiteral("ep"), 1);
    }

    // Inserts a scene of revision "rev". The order argument decides the position at which the
    // tests expect the scene among the results.
    void scene(const char* key, const char* number, qint64 order, qint64 eighths = 0,
               const char* page = "") {
        SceneRow row(QString::fromLatin1(key), QStringLiteral("rev"), QString::fromLatin1(number),
                     order);
        row.eighths = eighths;
        row.pageNumber = QString::fromLatin1(page);
        tarvo::test::insertScene(file, row);
    }

    // Runs one search into a list of its own. An empty criterion or text leaves that side of the
    // search out. The caller has to pass a non-empty result to releaseRecords.
    RecordList<Scene> search(const QString& criterion, const QString& text,
                             const char* application = kSearchNotesOfScene) {
        RecordList<Scene> found;
        retainCurrentScenesSearchInScenesOrSearchInScriptTextForApp(
            file.production(), found, criterion, text, QString::fromLatin1(application));
        return found;
    }

    tarvo::test::ProductionFile file;
};

TEST_F(SceneSearchTest, CriterionEightGivesScriptedPagesAndPageNumber) {
    // The scene numbers 1 to 4 hold no 8, so only eighths and page can match: 8 eighths equal the
    // criterion, page "18" contains it, and 5 eighths on page 2 do neither.
    scene("one-page", "1", 1, 8, "3");
    scene("page-18", "2", 2, 5, "18");
    scene("both", "3", 3, 8, "8");
    scene("neither", "4", 4, 5, "2");
    const RecordList<Scene> found = search(QStringLiteral("8"), QString());
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->matchesFound(), QStringList{QStringLiteral("Scripted Pages")});
    EXPECT_EQ(found[1]->matchesFound(), QStringList{QStringLiteral("Page Number")});
    // Two matches in one scene give one entry with two labels, the page number first.
    EXPECT_EQ(found[2]->matchesFound(),
              (QStringList{QStringLiteral("Page Number"), QStringLiteral("Scripted Pages")}));
    for (const auto& scene : found) {
        EXPECT_TRUE(scene->criteriaMatch());
        // One search takes one use of a scene, even of the one that matched twice.
        EXPECT_EQ(scene->userCount(), 1);
    }
    // A second search shows its own labels only.
    const RecordList<Scene> again = search(QStringLiteral("8"), QString());
    // The first results are still retained here, so a label left over from that search would show
    // up as a second entry.
    EXPECT_EQ(again[0]->matchesFound(), QStringList{QStringLiteral("Scripted Pages")});
    releaseRecords(file.production(), found, false);
    releaseRecords(file.production(), again, false);
    // With neither criterion nor text the result is empty, not the list of all scenes.
    EXPECT_TRUE(search(QString(), QString()).empty());
}

TEST_F(SceneSearchTest, NotesPrivateToAnotherUserAreNotSearched) {
    // The current user has to be set before it is read below. Its participant UUID, not the system
    // user UUID passed here, is what n1 carries as NoteOwnerUUID.
    ASSERT_TRUE(setCurrentUserForTarvoSystemUserUUID(
        file.production(), QString::fromLatin1(tarvo::test::ProductionFile::kOwnerUserUUID)));
    const QString me = file.production().currentUser()->participantUUID();
    scene("mine", "1", 1);
    scene("theirs", "2", 2);
    scene("kinds", "3", 3);
    const char* note =
        "INSERT INTO tblNote (NoteUUID, EntityUUID, Note, PrivateFlag, NoteOwnerUUID) VALUES (?, "
        "?, ?, ?, ?)";
    // n1 and n2 have the same text and are both private, so only the owner tells them apart. n3
    // belongs to someone else too but is not private.
    file.execute(note, {"n1", "mine", "bring the horse", "1", me});
    file.execute(note, {"n2", "theirs", "bring the horse", "1", "someone-else"});
    file.execute(note, {"n3", "kinds", "horse rental", "0", "someone-else"});
    const char* sceneNote =
        "INSERT INTO tblSceneNote (SceneNoteUUID, SceneUUID, SceneNoteType, NoteUUID, SortOrder) "
        "VALUES (?, ?, ?, ?, ?)";
    // Only n3 and n2 are linked through tblSceneNote. n1 is not, so the second search below does
    // not return "mine", although the text matches and the note is the user's own.
    file.execute(sceneNote, {"sn1", "kinds", "9", "n3", "1"});
    file.execute(sceneNote, {"sn2", "theirs", "2", "n2", "1"});

    // The default application finds notes by their EntityUUID: n1 counts without a row in
    // tblSceneNote.
    const RecordList<Scene> notes = search(QStringLiteral("horse"), QString());
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0]->sceneUUID(), QStringLiteral("mine"));
    EXPECT_EQ(notes[0]->matchesFound(), QStringList{QStringLiteral("Notes")});
    EXPECT_EQ(notes[1]->sceneUUID(), QStringLiteral("kinds"));

    const RecordList<Scene> sceneNotes =
        search(QStringLiteral("horse"), QString(), kSearchSceneNotes);
    ASSERT_EQ(sceneNotes.size(), 1u);  // type 9 matches without a label; a private note not
    EXPECT_EQ(sceneNotes[0]->sceneUUID(), QStringLiteral("kinds"));
    EXPECT_TRUE(sceneNotes[0]->matchesFound().isEmpty());
    releaseRecords(file.production(), notes, false);
    releaseRecords(file.production(), sceneNotes, false);
}

TEST_F(SceneSearchTest, ScriptTextPlacesInTextHeadingsAndCues) {
    scene("s", "12", 1);
    scene("other", "13", 2);
    // The letters stand in a heading, an action and a cue because each is shown with a different
    // lead, which shifts the places. "AAA" holds "aa" at 0 and at 1, so overlapping hits have to
    // be reported separately.
    tarvo::test::insertScriptPart(file, QStringLiteral("heading"), QStringLiteral("s"), 1,
                                  kPartSceneHeading, QStringLiteral("INT. AAA ROOM"));
    tarvo::test::insertScriptPart(file, QStringLiteral("action"), QStringLiteral("s"), 2,
                                  kPartAction, QStringLiteral("AAA"));
    tarvo::test::insertScriptPart(file, QStringLiteral("speech"), QStringLiteral("s"), 3,
                                  kPartDialogue, QStringLiteral("Hello."), QStringLiteral("MAAX"));
    tarvo::test::insertScriptPart(file, QStringLiteral("nothing"), QStringLiteral("other"), 1,
                                  kPartAction, QStringLiteral("Nothing here."));
    const RecordList<Scene> found = search(QString(), QStringLiteral("aa"));
    ASSERT_EQ(found.size(), 1u);
    // This flag belongs to the criterion; a hit in the script text alone leaves it unset.
    EXPECT_FALSE(found[0]->criteriaMatch());
    // Each paragraph's places in text order; the paragraphs come in the order the scene's finder
    // reads them, which no index fixes.
    std::vector<Place> places = placesOf(*found[0]);
    // Sorting by paragraph key makes the comparison independent of the reading order. It has to be
    // a stable sort: the comparison sees only the key, and the ranges within one paragraph must
    // stay in text order.
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        return a.scriptPartUUID < b.scriptPartUUID;
    });
    // Places count from the start of the paragraph as shown, not as stored. In "INT. AAA ROOM" the
    // hits are at 5 and 6, and "12" with its blank adds 3, giving 8 and 9. In "MAAX" the hit is at
    // 1, and ten spaces make it 11. The action follows the heading and has no lead, so its places
    // are unshifted.
    const std::vector<Place> expected{
        {QStringLiteral("action"), 0, 2},
        {QStringLiteral("action"), 1, 2},
        {QStringLiteral("heading"), 5 + 3, 2},  // after "12" and a blank
        {QStringLiteral("heading"), 6 + 3, 2},
        {QStringLiteral("speech"), 1 + 10, 2},  // in the cue, shown after ten spaces
    };
    EXPECT_EQ(places, expected);
    releaseRecords(file.production(), found, false);
}

TEST_F(SceneSearchTest, DialogueTextPlaceFollowsTheCue) {
    scene("s", "1", 1);
    tarvo::test::insertScriptPart(file, QStringLiteral("speech"), QStringLiteral("s"), 1,
                                  kPartDialogue, QStringLiteral("Run, Bob!"),
                                  QStringLiteral("ANN"));
    const RecordList<Scene> found = search(QString(), QStringLiteral("bob"));
    ASSERT_EQ(found.size(), 1u);
    // "Bob" starts at 5 within the speech. Before the speech come ten spaces, the three letters of
    // "ANN" and one more position, so the place is 5 + 3 + 11 = 19. Letter case does not matter:
    // "bob" finds "Bob".
    EXPECT_EQ(placesOf(*found[0]), (std::vector<Place>{{QStringLiteral("speech"), 5 + 3 + 11, 3}}));
    releaseRecords(file.production(), found, false);
}

TEST_F(SceneSearchTest, PercentAndUnderscoreAreWildcardsOfTheTextSearch) {
    scene("percent", "1", 1);
    scene("plain", "2", 2);
    scene("underscore", "3", 3);
    // "50%" in one paragraph and "50 times" in the next tell a wildcard from a plain percent sign:
    // taken literally, the typed "50%" would find only the first.
    tarvo::test::insertScriptPart(file, QStringLiteral("p1"), QStringLiteral("percent"), 1,
                                  kPartAction, QStringLiteral("Prices rise 50% today."));
    tarvo::test::insertScriptPart(file, QStringLiteral("p2"), QStringLiteral("plain"), 1,
                                  kPartAction, QStringLiteral("Prices rise 50 times today."));
    tarvo::test::insertScriptPart(file, QStringLiteral("p3"), QStringLiteral("underscore"), 1,
                                  kPartAction, QStringLiteral("A file_name."));
    RecordList<Scene> found;
    // The three calls append to the same list without removing earlier entries. "50%" and "r_se"
    // each fit both price paragraphs and "e_n" fits "file_name", so the list grows by 2, 2 and 1
    // to five entries.
    retainCurrentScenesWithScriptTextContaining(file.production(), found, QStringLiteral("50%"));
    retainCurrentScenesWithScriptTextContaining(file.production(), found, QStringLiteral("r_se"));
    retainCurrentScenesWithScriptTextContaining(file.production(), found, QStringLiteral("e_n"));
    QStringList keys;
    for (const auto& scene : found) {
        keys.append(scene->sceneUUID());
    }
    EXPECT_EQ(keys, (QStringList{"percent", "plain", "percent", "plain", "underscore"}));
    // The first two searches both found this scene, so one object stands in the list twice.
    EXPECT_EQ(found[0]->userCount(), 2);  // one use per entry
    releaseRecords(file.production(), found, false);
}

// A text longer than SQLite takes as a pattern is refused by it: the search finds nothing and
// says why in the log.
TEST_F(SceneSearchTest, ATextTooLongForAPatternIsRefusedAndLogged) {
    scene("long", "1", 1);
    // 17000 characters of three bytes make 51000 bytes, above SQLite's default limit of 50000 for
    // a LIKE pattern. The limit counts bytes, so as many one-byte letters would stay below it.
    const QString text(17000, QChar(0x3042));  // three bytes each once encoded
    // The paragraph holds the very text that is searched for, so the empty result comes from the
    // refusal and not from a missing match.
    tarvo::test::insertScriptPart(file, QStringLiteral("p1"), QStringLiteral("long"), 1,
                                  kPartAction, text);
    // The capture has to be in place before the search that writes the message.
    tarvo::test::LogCapture log;
    RecordList<Scene> found;
    retainCurrentScenesWithScriptTextContaining(file.production(), found, text);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(log.count(QStringLiteral("LIKE or GLOB pattern too complex")), 1)
        << log.lines().join(u'\n').toStdString();
}

// Among current scenes an apostrophe stands for any run and so finds a typographic one; among
// older scenes the text is taken as typed.
TEST_F(SceneSearchTest, AnApostropheFindsATypographicOneAmongCurrentScenesOnly) {
    scene("current", "1", 1);
    // Built by hand because the scene helper has no argument for the current flag.
    SceneRow older(QStringLiteral("older"), QStringLiteral("rev"), QStringLiteral("1"), 1);
    older.current = 0;
    tarvo::test::insertScene(file, older);
    // Both scenes get the same paragraph, so the current flag is what makes the difference.
    for (const char* key : {"current", "older"}) {
        tarvo::test::insertScriptPart(file, QStringLiteral("p-%1").arg(key),
                                      QString::fromLatin1(key), 1, kPartAction,
                                      QStringLiteral("JOE\u2019S DINER"));
    }
    RecordList<Scene> found;
    // Both searches fill one list, so a match in the older scene would raise its size to 2.
    retainCurrentScenesWithScriptTextContaining(file.production(), found, QStringLiteral("joe's"));
    retainPreviousScenesWithScriptTextContaining(file.production(), found, QStringLiteral("joe's"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->sceneUUID(), QStringLiteral("current"));
    releaseRecords(file.production(), found, false);
}

// What a user may type into the script search, against paragraphs that hold the characters SQL
// and the quotation marks care about: each text finds exactly its scenes.
TEST_F(SceneSearchTest, TypedTextsFindExactlyTheirScenes) {
    const std::vector<std::pair<const char*, QString>> paragraphs{
        {"straight", QStringLiteral("JOE'S DINER")},
        {"curly", QStringLiteral("JOE\u2019S DINER")},
        {"percent", QStringLiteral("Prices rise 50% today.")},
        {"underscore", QStringLiteral("A file_name.")},
        {"quoted", QStringLiteral("She says \u201Cgo\u201D.")},
        {"backslash", QStringLiteral("Type C:\\TEMP now.")},
        {"long", QString(250, QLatin1Char('x'))},
        {"plain", QStringLiteral("Nothing here.")},
    };
    qint64 order = 0;
    QStringList every;
    for (const auto& [key, text] : paragraphs) {
        const QString uuid = QString::fromLatin1(key);
        // The key serves as scene UUID and scene number, and the list order becomes the sort
        // order, so results can be compared as ordered lists of keys.
        scene(key, key, ++order);
        tarvo::test::insertScriptPart(file, QStringLiteral("p-") + uuid, uuid, 1, kPartAction,
                                      text);
        every.append(uuid);
    }
    const QStringList joes{QStringLiteral("straight"), QStringLiteral("curly")};
    // A straight apostrophe, % and _ are wildcards and, typed alone, match every paragraph here.
    // The other marks are literal: U+2019 finds only the curly paragraph, U+2018 none, straight
    // double quotes do not find curly ones, and a backslash finds itself. The 10000 letters stay
    // below SQLite's default pattern limit but exceed the 250 stored, so they match nothing.
    const struct {
        QString typed;
        QStringList scenes;
    } cases[] = {
        {QStringLiteral("joe's"), joes},
        {QStringLiteral("joe\u2019s"), {QStringLiteral("curly")}},
        {QStringLiteral("joe\u2018s"), {}},
        {QStringLiteral("'"), every},
        {QStringLiteral("%"), every},
        {QStringLiteral("_"), every},
        {QStringLiteral("50%"), {QStringLiteral("percent")}},
        {QStringLiteral("e_n"), {QStringLiteral("underscore")}},
        {QStringLiteral("\"go\""), {}},
        {QStringLiteral("\u201Cgo\u201D"), {QStringLiteral("quoted")}},
        {QStringLiteral("\\"), {QStringLiteral("backslash")}},
        {QStringLiteral("'; DROP TABLE tblScene; --"), {}},
        {QString(250, QLatin1Char('x')), {QStringLiteral("long")}},
        {QString(10000, QLatin1Char('x')), {}},
    };
    for (const auto& c : cases) {
        const RecordList<Scene> found = search(QString(), c.typed);
        QStringList keys;
        for (const auto& scene : found) {
            keys.append(scene->sceneUUID());
        }
        // The failure message names the typed text, cut to 40 characters because the longest case
        // has 10000.
        EXPECT_EQ(keys, c.scenes) << c.typed.left(40).toStdString();
        // Released in each round, since the same scenes turn up in several cases and their uses
        // would add up.
        releaseRecords(file.production(), found, false);
    }
    // The typed DROP TABLE was searched for as text and not run: the table still holds its eight
    // scenes.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblScene"),
              static_cast<qint64>(paragraphs.size()));
}

// A typed apostrophe finds the place of a typographic one in the paragraph; a typographic one
// typed is not a straight one, in the script text or in a set's name.
TEST_F(SceneSearchTest, ApostrophesOfTheTextAndOfTheCriterion) {
    // The set's title is stored with a straight apostrophe and the paragraph with a typographic
    // one, so both directions can be tried on one scene.
    SceneRow row(QStringLiteral("s"), QStringLiteral("rev"), QStringLiteral("1"), 1);
    row.set = QStringLiteral("set");
    tarvo::test::insertScene(file, row);
    file.execute("INSERT INTO tblSceneLocation (SceneLocationUUID, Title) VALUES ('set', ?)",
                 {QStringLiteral("JOE'S DINER")});
    tarvo::test::insertScriptPart(file, QStringLiteral("action"), QStringLiteral("s"), 1,
                                  kPartAction, QStringLiteral("At Joe\u2019s."));
    const RecordList<Scene> places = search(QString(), QStringLiteral("joe's"));
    ASSERT_EQ(places.size(), 1u);
    // "Joe" starts at 3 in the paragraph, and the lead of 2 moves it to 5. The length 5 counts the
    // typographic mark as one character. Here the action opens its scene and is shown after the
    // number, unlike an action that follows a heading.
    EXPECT_EQ(placesOf(*places[0]),
              (std::vector<Place>{{QStringLiteral("action"), 3 + 2, 5}}));  // after "1" and a blank
    releaseRecords(file.production(), places, false);
    EXPECT_TRUE(search(QString(), QStringLiteral("at joe\u2018s")).empty());
    // The criterion reads the set's title, not the paragraph, and there the straight apostrophe
    // matches the stored one.
    const RecordList<Scene> sets = search(QStringLiteral("joe's"), QString());
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0]->matchesFound(), QStringList{QStringLiteral("Set")});
    releaseRecords(file.production(), sets, false);
    EXPECT_TRUE(search(QStringLiteral("joe\u2019s"), QString()).empty());
}

// The criterion is upper-cased and a character's number and name are compared as stored.
TEST_F(SceneSearchTest, ACharacterStoredInSmallLettersIsNotFoundByTheCriterion) {
    scene("capitals", "1", 1);
    scene("small", "2", 2);
    tarvo::test::insertCharacter(file, QStringLiteral("c1"), QStringLiteral("1"),
                                 QStringLiteral("MARA"));
    tarvo::test::insertCharacter(file, QStringLiteral("c2"), QStringLiteral("2"),
                                 QStringLiteral("mara"));
    tarvo::test::linkCharacter(file, QStringLiteral("l1"), QStringLiteral("capitals"),
                               QStringLiteral("c1"), 1);
    tarvo::test::linkCharacter(file, QStringLiteral("l2"), QStringLiteral("small"),
                               QStringLiteral("c2"), 1);
    // "mara" becomes "MARA", which equals the name of c1 but not the "mara" of c2. Even typing the
    // second name exactly as stored does not find it.
    const RecordList<Scene> found = search(QStringLiteral("mara"), QString());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->sceneUUID(), QStringLiteral("capitals"));
    EXPECT_EQ(found[0]->matchesFound(), QStringList{QStringLiteral("Characters")});
    releaseRecords(file.production(), found, false);
}

}  // namespace
}  // namespace kestrin
