// The characters of a scene on real files: the numbers of new characters, a selected name found
// or created, chosen characters put onto the scene's whole-scene strips with their elements, a
// character taken out of the scene and its strips, the "Select Characters" sheet following a
// character changed elsewhere, and the numbering after an import.

#include "app/scenes/scene_characters.h"

#include "app/scenes/scene_add_characters_sheet.h"
#include "app/scenes/scene_characters_model.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/cast/scene_cast_writes.h"
#include "kestrin/records/character.h"
#include "kestrin/records/scene.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/strip_repository.h"
#include "support/files/scenes_test_file.h"
#include "support/files/script_rows.h"
#include "support/log_capture.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>

namespace tarvo {
namespace {

using kestrin::RecordList;
using kestrin::Scene;

// Cases for the rule that picks a new character's number. A highest number above 0 gets one added,
// so 7 gives "8" and 5 gives "6", whatever the first and starting numbers are. With none in use, a
// single production takes the type's first number, or 1 without a type, while a series-wide
// character begins at 1 and keeps only the suffix. An episode character takes the starting number
// if its key is set, unless the type's first number is above 1, as with 20 against 100.
TEST(SceneCharacterNumbers, NewCharactersAreNumberedByKindAndType) {
    using K = NewCharacterKind;
    // kind, highest, typed, first number, suffix, starting number, episode key, number
    const std::tuple<K, qint64, bool, qint64, const char*, qint64, bool, const char*> cases[] = {
        {K::SingleProduction, 7, true, 1, "", 100, false, "8"},
        {K::SingleProduction, 0, true, 1, "", 100, false, "1"},
        {K::SingleProduction, 0, true, 100, "X", 1, false, "100X"},
        {K::SingleProduction, 0, false, 0, "", 1, false, "1"},
        {K::SeriesWide, 0, true, 50, "S", 100, true, "1S"},
        {K::EpisodeOnly, 0, true, 1, "", 100, true, "100"},
        {K::EpisodeOnly, 5, true, 1, "", 100, true, "6"},
        {K::EpisodeOnly, 0, true, 1, "", 100, false, "1"},
        {K::EpisodeOnly, 0, true, 20, "", 100, true, "20"},
        {K::EpisodeOnly, 0, false, 0, "", 100, true, "100"},
    };
    // Several rows expect the same text, such as "1" and "100", so the streamed number narrows a
    // failure down but doesn't always name one row.
    for (const auto& [kind, highest, typed, first, suffix, starting, keyed, number] : cases) {
        EXPECT_EQ(numberForNewCharacter(kind, highest, typed, first, QString::fromLatin1(suffix),
                                        starting, keyed),
                  QString::fromLatin1(number))
            << number;
    }
}

class SceneCharactersTest : public ::testing::Test {
protected:
    // The revision has to be stored before the scene that names it, and the scene's row before it
    // is loaded as a record. The closing assertion is fatal, so googletest skips the test body
    // when either record is absent, and the tests can dereference both without checking.
    void SetUp() override {
        episode = data.firstEpisode();
        test::insertScriptRevision(data.file, QStringLiteral("rev"), episode, 1);
        data.addScene(QStringLiteral("s"), QStringLiteral("rev"), QStringLiteral("12"), 1);
        scene = kestrin::getRecordForUUID<Scene>(data.production(), QStringLiteral("s"));
        user = data.production().currentUser();
        ASSERT_TRUE(scene && user);
    }

    // Returns the key of the undeleted type with the lowest SortOrder.
    QString firstTypeKey() {
        return data.text(
            "SELECT CharacterTypeUUID FROM tblCharacterType WHERE DeletedFlag = 0 ORDER BY "
            "SortOrder LIMIT 1");
    }

    // Declared first and therefore destroyed last: the scene and user records below are let go
    // while the production they were loaded from still exists.
    test::ScenesTestFile data;
    QString episode;
    kestrin::ScenePtr scene;
    kestrin::ParticipantPtr user;
};

TEST_F(SceneCharactersTest, ASelectedNameFindsTheCharacterOrMakesTheNextOfItsType) {
    const QString type = firstTypeKey();
    // With a first number of 1 and no suffix, the number expected below depends only on the
    // highest one in use.
    data.file.execute(
        "UPDATE tblCharacterType SET FirstNumber = 1, Suffix = '' WHERE "
        "CharacterTypeUUID = ?",
        {type});
    // The stored name is in capitals while the key is in small letters, so the lookup below can
    // only match by name if it ignores case.
    test::insertCharacter(data.file, QStringLiteral("john"), QStringLiteral("7"),
                          QStringLiteral("JOHN"));
    // Without a WHERE clause this puts every character in the file on the type, so John's 7 counts
    // as the highest number of that type.
    data.file.execute("UPDATE tblCharacter SET CharacterTypeUUID = ?", {type});
    // John has no link to the scene at this point, so the lookup isn't limited to characters
    // already in it.
    const auto john =
        kestrin::characterForNameInScene(data.production(), *scene, QStringLiteral("john"));
    ASSERT_TRUE(john);
    EXPECT_EQ(john->characterUUID(), QStringLiteral("john"));
    // A name that matches nobody gives an empty result, and the caller has to create the character
    // in a separate call.
    EXPECT_FALSE(
        kestrin::characterForNameInScene(data.production(), *scene, QStringLiteral("MARY")));

    // The new character follows the highest number of the type, 7 + 1 = 8, and the typed "Mary" is
    // stored in capitals.
    const auto mary = createCharacterForScene(data.production(), *scene, QStringLiteral("Mary"),
                                              NewCharacterKind::SingleProduction);
    ASSERT_TRUE(mary);
    EXPECT_EQ(mary->characterNumber(), QStringLiteral("8"));
    EXPECT_EQ(mary->characterName(), QStringLiteral("MARY"));
    // Linking is a call of its own that needs the key of a stored character, and the new link
    // starts out as non-speaking.
    const auto link = linkCharacterToScene(data.production(), *scene, mary->characterUUID());
    ASSERT_TRUE(link);
    EXPECT_EQ(link->characterInSceneType(), kestrin::kCharacterNonSpeaking);
}

TEST_F(SceneCharactersTest, ASeriesWithoutCharacterTypesMakesAnUntypedCharacter) {
    // The type is set both in the file and on the loaded production, so that code reading either
    // one sees the same kind of production.
    data.file.execute("UPDATE tblProduction SET ProductionType = 2");
    data.production().setProductionType(2);
    // Deleting every type leaves none to choose from, which brings in the untyped branch of the
    // numbering.
    data.file.execute("UPDATE tblCharacterType SET DeletedFlag = 1");
    // Storing the setting is what lets the starting number count. An untyped episode character
    // with none before it then gets 100 instead of 1.
    kestrin::setSettingValueForKey(data.production(), QStringLiteral("100"),
                                   QString::fromLatin1(kestrin::TRStartingEpisodeCharacterNumber));
    const auto made = createCharacterForScene(data.production(), *scene, QStringLiteral("cy"),
                                              NewCharacterKind::EpisodeOnly);
    ASSERT_TRUE(made);
    // QString compares null and empty as equal, so this holds for either form of a missing type.
    EXPECT_EQ(made->characterTypeUUID(), QString());
    // An episode-only character takes its episode from the scene it was created for.
    EXPECT_EQ(made->episodeUUID(), episode);
    EXPECT_EQ(made->characterNumber(), QStringLiteral("100"));
}

// Follows one character from candidate to stored link, then to a strip and its department
// elements. The second strip and the second element are there to be passed over, so each count of
// 1 below shows a choice being made.
TEST_F(SceneCharactersTest, ChosenCharactersJoinTheWholeSceneStripsWithTheirElements) {
    test::insertCharacter(data.file, QStringLiteral("ann"), QStringLiteral("1"),
                          QStringLiteral("ANN"));
    // A whole-scene strip with a wardrobe section, and a strip made from selected text.
    test::insertStripWithScenes(data.file, QStringLiteral("whole"), {QStringLiteral("s")});
    // Both strips carry the scene, so the scene alone can't tell them apart; the script part row
    // added next does.
    test::insertStripWithScenes(data.file, QStringLiteral("partial"), {QStringLiteral("s")});
    // A row here marks the strip as made from selected text. Such a strip covers only part of the
    // scene, so joining the scene doesn't put a character on it.
    data.file.execute(
        "INSERT INTO tblStripScriptPart (StripScriptPartUUID, StripUUID, ScriptPartUUID) VALUES "
        "('ssp', 'partial', 'p1')");
    // Only the wardrobe section exists on the whole-scene strip, which decides which of the
    // character's elements can be carried over.
    data.file.execute(
        "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID) VALUES "
        "('wardrobe-of-whole', 'whole', 'wardrobe')");
    // The coat belongs to wardrobe, which the strip has, and the hat to props, which it lacks. The
    // note "red" is there to show that the text travels with the element.
    data.file.execute(
        "INSERT INTO tblCharacterElementDepartment (CharacterElementDepartmentUUID, CharacterUUID, "
        "ElementUUID, DepartmentUUID, Notes) VALUES ('ced1', 'ann', 'coat', 'wardrobe', 'red'), "
        "('ced2', 'ann', 'hat', 'props', '')");

    // The candidates are link records built for characters the scene lacks, and they have no row
    // in the file yet.
    RecordList<kestrin::CharacterInScene> candidates =
        candidateCharactersForScene(data.production(), *scene);
    ASSERT_EQ(candidates.size(), 1u);
    // Until it is added, a candidate carries "N" in place of the scene's key, so its scene field
    // can't be used to look up a scene.
    EXPECT_EQ(candidates.front()->sceneUUID(), QStringLiteral("N"));
    kestrin::UnitOfWork work(data.production());
    // The call writes the scene link, the strip rows and the elements through one unit of work.
    // None of it is settled until the commit below, so the result of both calls matters.
    ASSERT_TRUE(
        kestrin::addChosenCharactersToScene(data.production(), *scene, candidates, *user, work));
    EXPECT_TRUE(work.commit());
    // Confirms that the scene really has a strip made from selected text. Otherwise the single
    // strip row below could simply mean there was nothing to pass over.
    EXPECT_TRUE(kestrin::anyStripsWithStripScripPartSelectionsForSceneUUID(data.production(),
                                                                           QStringLiteral("s")));
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblCharacterInScene WHERE SceneUUID = 's' AND "
                           "CharacterUUID = 'ann' AND DeletedFlag = 0"),
              1);
    // Two strips carry the scene, yet only one row is written; the next check shows that it
    // belongs to the whole-scene strip.
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblStripCharacter WHERE CharacterUUID = 'ann'"),
              1);
    EXPECT_EQ(data.text("SELECT StripUUID FROM tblStripCharacter WHERE CharacterUUID = 'ann'"),
              QStringLiteral("whole"));
    // The coat on the wardrobe section; the hat's department is not on the strip.
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblStripDepartmentElement"), 1);
    // The note is copied from the character's own element row to the strip's element row.
    EXPECT_EQ(data.text("SELECT Notes FROM tblStripDepartmentElement WHERE ElementUUID = 'coat'"),
              QStringLiteral("red"));
    // Nothing is offered twice.
    EXPECT_TRUE(candidateCharactersForScene(data.production(), *scene).empty());
}

// The scene link and the strip rows stand or fall together: one refused strip insert must leave no
// link, no key on the record and no notification.
TEST_F(SceneCharactersTest, AStripThatRefusesTheCharacterLeavesTheSceneWithout) {
    test::insertCharacter(data.file, QStringLiteral("ann"), QStringLiteral("1"),
                          QStringLiteral("ANN"));
    test::insertStripWithScenes(data.file, QStringLiteral("whole"), {QStringLiteral("s")});
    // RAISE(ABORT) undoes only the statement that fired the trigger and leaves the transaction
    // open. A link row written in the same transaction would therefore remain unless the unit of
    // work took it back.
    data.file.execute(
        "CREATE TRIGGER refuseCast BEFORE INSERT ON tblStripCharacter "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    RecordList<kestrin::CharacterInScene> candidates =
        candidateCharactersForScene(data.production(), *scene);
    ASSERT_EQ(candidates.size(), 1u);
    // Connected before the attempt, so a notification sent at any moment during it would be
    // counted.
    tarvo::test::SignalRecorder spy(data.production().changes<kestrin::CastChanges>(),
                                    &kestrin::CastChanges::characterInSceneChanged);
    tarvo::test::LogCapture log;
    {
        // The inner block ends the unit of work before the checks below read the file, so they see
        // its final state.
        kestrin::UnitOfWork work(data.production());
        EXPECT_FALSE(kestrin::addChosenCharactersToScene(data.production(), *scene, candidates,
                                                         *user, work));
        // Once a write has failed, the commit reports failure too, so a caller that tests only the
        // commit still learns of it.
        EXPECT_FALSE(work.commit());
    }
    // Counts the whole table without a filter: no link exists for any scene or character.
    EXPECT_EQ(data.integer("SELECT COUNT(*) FROM tblCharacterInScene"), 0);
    // The record in memory has to match the file. A key left on it would make an unsaved link look
    // stored.
    EXPECT_TRUE(candidates.front()->key().isEmpty());
    // Listeners are told only of stored changes, so a failed attempt stays silent.
    EXPECT_EQ(spy.count(), 0);
}

// A character may have more than one link to the same scene. The strip row has to survive until
// the last of them is gone.
TEST_F(SceneCharactersTest, RemovingTheLastLinkTakesTheCharacterOffTheStrips) {
    test::insertCharacter(data.file, QStringLiteral("ann"), QStringLiteral("1"),
                          QStringLiteral("ANN"));
    test::linkCharacter(data.file, QStringLiteral("l1"), QStringLiteral("s"), QStringLiteral("ann"),
                        1);
    test::linkCharacter(data.file, QStringLiteral("l2"), QStringLiteral("s"), QStringLiteral("ann"),
                        3);
    test::insertStripWithScenes(data.file, QStringLiteral("strip"), {QStringLiteral("s")});
    data.file.execute(
        "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID) VALUES "
        "('sc', 'strip', 'ann')");
    // The list is filled through links.list() and keeps both records at hand for the two removals
    // below.
    kestrin::RetainedRecords<kestrin::CharacterInScene> links(data.production());
    kestrin::retainCharacterInScenesForSceneUUID(data.production(), links.list(),
                                                 QStringLiteral("s"));
    ASSERT_EQ(links.size(), 2u);
    {
        kestrin::UnitOfWork work(data.production());
        // One link of Ann's is left after this, so her strip row must keep its DeletedFlag of 0.
        ASSERT_TRUE(kestrin::removeCharacterFromScene(data.production(), links[0], work));
        ASSERT_TRUE(work.commit());
    }
    EXPECT_EQ(data.integer("SELECT DeletedFlag FROM tblStripCharacter WHERE StripCharacterUUID = "
                           "'sc'"),
              0);
    {
        kestrin::UnitOfWork work(data.production());
        // This was the last link, so the strip row goes with it. It is flagged as deleted and
        // stays in the table, which is why the check reads the flag and doesn't count rows.
        ASSERT_TRUE(kestrin::removeCharacterFromScene(data.production(), links[1], work));
        ASSERT_TRUE(work.commit());
    }
    EXPECT_EQ(data.integer("SELECT DeletedFlag FROM tblStripCharacter WHERE StripCharacterUUID = "
                           "'sc'"),
              1);
}

// The "Select Characters" sheet offers the characters the scene lacks; one renamed or renumbered
// elsewhere while the sheet is open is drawn with its new line, and the choices stay.
TEST_F(SceneCharactersTest, TheSelectSheetDrawsACharacterChangedElsewhereAndKeepsTheChoices) {
    test::insertCharacter(data.file, QStringLiteral("bob"), QStringLiteral("2"),
                          QStringLiteral("BOB"));
    test::insertCharacter(data.file, QStringLiteral("cy"), QStringLiteral("3"),
                          QStringLiteral("CY"));
    // Neither character is linked to the scene, so both are offered: Bob in row 0 and Cy in row 1.
    SceneAddCharactersSheet sheet(data.production(), scene);
    sheet.show();
    QAbstractItemModel* rows = sheet.tvCharacters()->model();
    ASSERT_EQ(rows->rowCount(), 2);
    ASSERT_EQ(rows->index(0, 0).data().toString(), QStringLiteral("2 BOB"));
    // The row says "<number> - <name>" and how the character comes into the scene.
    EXPECT_EQ(rows->index(0, 0).data(SceneCharactersModel::NumberNameRole).toString(),
              QStringLiteral("2 - BOB"));
    EXPECT_EQ(rows->index(0, 0).data(SceneCharactersModel::InSceneTypeTextRole).toString(),
              QStringLiteral("Non-Speaking"));
    // Selecting through the selection model is enough to enable the save button, as the next check
    // shows.
    sheet.tvCharacters()->selectionModel()->select(rows->index(0, 0),
                                                   QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(sheet.cmdSave()->isEnabled());
    // The spy starts after the selection, so signals caused by choosing a row don't enter the
    // counts below.
    QSignalSpy redrawn(rows, &QAbstractItemModel::dataChanged);

    // Renamed, then renumbered: each time every row is drawn again.
    data.changeCharacter(QStringLiteral("bob"), QStringLiteral("ROBERT"));
    // One signal covers the span from row 0 to row 1, so Cy's row is drawn again although only Bob
    // changed.
    ASSERT_EQ(redrawn.size(), 1);
    EXPECT_EQ(redrawn.front().at(0).toModelIndex().row(), 0);
    EXPECT_EQ(redrawn.front().at(1).toModelIndex().row(), 1);
    data.changeCharacter(QStringLiteral("bob"), QStringLiteral("ROBERT"), QStringLiteral("2"));
    EXPECT_EQ(redrawn.size(), 2);
    EXPECT_EQ(rows->index(0, 0).data().toString(), QStringLiteral("2 ROBERT"));
    // dataChanged leaves a selection alone, whereas a model reset would clear it. Refilling the
    // rows on an outside change would therefore lose the user's choices.
    EXPECT_TRUE(sheet.tvCharacters()->selectionModel()->isRowSelected(0));
    // The row's own chosen state and the save button must agree with the selection after the
    // redraws.
    EXPECT_EQ(rows->index(0, 0).data(SceneCharactersModel::ChosenRole).toBool(), true);
    EXPECT_TRUE(sheet.cmdSave()->isEnabled());
}

// The file owner's choice of how a character is in the scene is stored at once; the row's type
// label keeps the text it was filled with until the rows are filled again.
TEST_F(SceneCharactersTest, AChosenTypeIsStoredAndItsLabelWaitsForTheNextFilling) {
    test::insertCharacter(data.file, QStringLiteral("bob"), QStringLiteral("2"),
                          QStringLiteral("BOB"));
    const auto link = linkCharacterToScene(data.production(), *scene, QStringLiteral("bob"));
    ASSERT_TRUE(link);
    ASSERT_EQ(link->characterInSceneType(), kestrin::kCharacterNonSpeaking);
    // The model is given the address of this list, so the list must exist for as long as the model
    // may read from it.
    RecordList<kestrin::CharacterInScene> links{link};
    SceneCharactersModel model;
    model.setProduction(&data.production());
    model.setRecords(&links);
    const QModelIndex row = model.index(0);
    // No separate save follows: the query below finds the new value in the file right after this
    // call.
    ASSERT_TRUE(model.setData(row, 1));
    EXPECT_EQ(data.integer("SELECT CharacterInSceneType FROM tblCharacterInScene WHERE "
                           "CharacterInSceneUUID = ?",
                           {link->key()}),
              1);
    // The type is read live and already gives 1, while its label is still the text made when the
    // rows were filled. Code that needs the current type should read the value role.
    EXPECT_EQ(row.data(SceneCharactersModel::InSceneTypeRole).toLongLong(), 1);
    EXPECT_EQ(row.data(SceneCharactersModel::InSceneTypeTextRole).toString(),
              QStringLiteral("Non-Speaking"));
    // Refilling builds the label again from the record, so type 1 now reads "On Screen".
    model.reload();
    // The index is fetched anew, since one taken before a refill shouldn't be relied on
    // afterwards.
    EXPECT_EQ(model.index(0).data(SceneCharactersModel::InSceneTypeTextRole).toString(),
              QStringLiteral("On Screen"));
    // Detaches the model from the local list before the two go out of scope.
    model.setRecords(nullptr);
}

// Import numbering takes series-wide characters first and then those of the episode. The episode's
// characters begin at the starting number only if the numbers in use haven't passed it.
TEST_F(SceneCharactersTest, ImportedCharactersAreNumberedSeriesWideThenForTheEpisode) {
    data.file.execute("UPDATE tblProduction SET ProductionType = 2");
    data.production().setProductionType(2);
    kestrin::setSettingValueForKey(data.production(), QStringLiteral("100"),
                                   QString::fromLatin1(kestrin::TRStartingEpisodeCharacterNumber));
    const struct Case {
        const char* highestSeries;
        // With 12 as the highest, the series-wide character gets 13 and the episode jumps to 100
        // and 101. With 120 the starting number 100 is already behind, so all three simply follow
        // on as 121, 122 and 123.
        QStringList numbers;
    } cases[] = {{"12", {"13", "100", "101"}}, {"120", {"121", "122", "123"}}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.highestSeries);
        // Empties the table so that the second case doesn't count the numbers given in the first.
        data.file.execute("DELETE FROM tblCharacter");
        test::insertCharacter(data.file, QStringLiteral("old"),
                              QString::fromLatin1(entry.highestSeries), QStringLiteral("OLD"));
        // This list is the state before the import and holds only "old". It must be read before
        // the new rows are inserted, because the new characters are found by comparison with it.
        RecordList<kestrin::Character> before;
        kestrin::retainRecordsAll(data.production(), before);
        for (const char* key : {"wide", "ep1", "ep2"}) {
            // The empty number is what marks these characters as still to be numbered by the step
            // below.
            test::insertCharacter(data.file, QString::fromLatin1(key), QString(),
                                  QString::fromLatin1(key).toUpper());
        }
        RecordList<kestrin::Character> all;
        kestrin::retainRecordsAll(data.production(), all);
        RecordList<kestrin::Character> added = newCharactersOfImport(all, before);
        ASSERT_EQ(added.size(), 3u);
        {
            kestrin::UnitOfWork work(data.production());
            // Every imported character is first put on the episode; those meant for the whole
            // series are taken off it afterwards.
            ASSERT_TRUE(kestrin::assignCharactersToEpisode(added, episode, work));
            ASSERT_TRUE(work.commit());
        }
        // The user keeps "wide" for the whole series.
        for (const auto& character : added) {
            if (character->key() == QLatin1String("wide")) {
                // An empty episode makes the character series-wide. This has to be saved before
                // the numbering, which treats the two groups differently.
                character->setEpisodeUUID(QString());
                ASSERT_TRUE(character->save());
            }
        }
        {
            kestrin::UnitOfWork work(data.production());
            ASSERT_TRUE(kestrin::numberNewCharacters(data.production(), episode, added, work));
            ASSERT_TRUE(work.commit());
        }
        QStringList numbers;
        // Reading by key in a fixed order keeps the comparison independent of the order in which
        // the list holds the characters.
        for (const char* key : {"wide", "ep1", "ep2"}) {
            numbers.append(
                data.text("SELECT CharacterNumber FROM tblCharacter WHERE "
                          "CharacterUUID = ?",
                          {QString::fromLatin1(key)}));
        }
        EXPECT_EQ(numbers, entry.numbers);
        // Both lists are released in each pass, before the next one deletes the rows behind their
        // records.
        kestrin::releaseRecords(data.production(), before, true);
        kestrin::releaseRecords(data.production(), all, true);
    }
}

}  // namespace
}  // namespace tarvo
