// The characters window offscreen: screenshots of a single production and a series, the delete
// question that deletes the character it was asked about, the rights of a script manager, drags
// a non-owner cannot start, a confirmed drop through the list's model, and the add button of a
// type row, whose sheet adds a character of that type and section, and the counts of the rows
// after a rename and a merge.

#include "app/characters/characters_window.h"
#include "app/characters/add_character_sheet.h"
#include "app/characters/character_editing.h"
#include "app/characters/character_row_delegate.h"
#include "app/characters/characters_list_view.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "characters_test_file.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/cast/character_writes.h"
#include "kestrin/records/actor.h"
#include "kestrin/scenes/script_element_repository.h"
#include "support/app/model_checking.h"
#include "support/files/script_rows.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace tarvo::test {
namespace {

// Drives a real characters window over a production file and checks the outcome twice where it
// matters: in the window's rows and in the tables. Tests write their rows first, then build the
// window and call refreshView, and after that act through the list, the model, an alert or the add
// sheet. This helper fills the single production that many of them share, giving five rows:
// Principal at 0, c1 at 1, c2 at 2, Day Players at 3 and c3 at 4. The fixed row numbers in those
// tests rest on that order. Where an alert or sheet has to be gone before the next step, pending
// events and deferred deletes are flushed by hand, because no event loop runs.
void fillSingle(CharactersTestFile& test) {
    test.addType(QStringLiteral("t1"), QStringLiteral("Principal"), 1);
    test.addType(QStringLiteral("t2"), QStringLiteral("Day Players"), 2, 100, QStringLiteral("X"));
    test.addCharacter(QStringLiteral("c1"), QStringLiteral("1"), QStringLiteral("ANNA"),
                      QStringLiteral("t1"));
    test.addCharacter(QStringLiteral("c2"), QStringLiteral("2"), QStringLiteral("BEN"),
                      QStringLiteral("t1"));
    test.addCharacter(QStringLiteral("c3"), QStringLiteral("100X"), QStringLiteral("COURIER"),
                      QStringLiteral("t2"));
    test.file.execute(
        "UPDATE tblCharacter SET AKA = 'ANNIE', Gender = 'F' WHERE CharacterUUID = "
        "'c1'");
}

void select(CharactersWindow& window, const QString& key) {
    // rowOfCharacterUUID gives -1 for a key without a row, so the character has to be among the
    // rows shown, not merely in the file.
    const QModelIndex index = window.model().index(window.rows().rowOfCharacterUUID(key));
    window.listView()->setCurrentIndex(index);
}

// The rows hold the actors they name: a rename saved while the window shows them is what the
// next paint shows.
TEST(CharactersWindow, ARowShowsItsActorAsRenamed) {
    CharactersTestFile test;
    fillSingle(test);
    test.file.execute(
        "INSERT INTO tblActor (ActorUUID, FirstName, LastName, DeletedFlag) VALUES ('a1', 'Ada', "
        "'Lind', 0)");
    // The actor is linked before the window is built, so the first refresh already finds it.
    test.file.execute("UPDATE tblCharacter SET ActorUUID = 'a1' WHERE CharacterUUID = 'c1'");
    CharactersWindow window(test.production(), nullptr);
    window.refreshView();
    const QModelIndex anna = window.model().index(window.rows().rowOfCharacterUUID("c1"));
    EXPECT_EQ(anna.data(CharactersModel::ActorRole).toString(), QStringLiteral("Ada Lind"));
    const auto actor = kestrin::getRecordForUUID<kestrin::Actor>(test.production(), "a1");
    ASSERT_TRUE(actor);
    actor->setLastName(QStringLiteral("Berg"));
    ASSERT_TRUE(actor->save());
    // No refreshView runs between the save and this read through the same index, so a name copied
    // at the first refresh would still read "Ada Lind" here.
    EXPECT_EQ(anna.data(CharactersModel::ActorRole).toString(), QStringLiteral("Ada Berg"));
}

// A name far wider than the list is cut short: every row keeps the list's width, so the row's
// buttons stay in sight and the list never scrolls sideways.
TEST(CharactersWindow, ALongNameKeepsTheRowsAsWideAsTheList) {
    CharactersTestFile test;
    fillSingle(test);
    // Five letters repeated 40 times make a name of 200 characters.
    test.addCharacter(QStringLiteral("c9"), QStringLiteral("3"),
                      QStringLiteral("VERY ").repeated(40), QStringLiteral("t1"));
    CharactersWindow window(test.production(), nullptr);
    window.refreshView();
    window.show();
    // Showing the window only queues part of the layout work; the widths are measured once those
    // events have run.
    QApplication::processEvents();
    const int viewport = window.listView()->viewport()->width();
    for (int row = 0; row < window.model().rowCount(); ++row) {
        // QRect::right() is left + width - 1, so a row that starts at 0 and fills a viewport 400
        // wide ends at 399.
        EXPECT_LE(window.listView()->visualRect(window.model().index(row)).right(), viewport)
            << row;
    }
}

TEST(CharactersWindow, ScreenshotsOfASingleProductionAndASeries) {
    CharactersTestFile single;
    fillSingle(single);
    CharactersWindow first(single.production(), nullptr);
    first.refreshView();
    first.show();
    // Two type rows and three characters make five; a single production has no section headings.
    EXPECT_EQ(first.model().rowCount(), 5);
    const Screenshot singleShot =
        saveScreenshot(&first, QStringLiteral("characters/characters_single"));
    // The expected text is read from the model, so the check follows the way a row joins number
    // and name.
    EXPECT_TRUE(singleShot.shows(first.model().index(1).data().toString()));

    // Production type 2 gives a series, whose rows are split into a series-wide section and one
    // for each episode.
    CharactersTestFile series(2);
    series.addType(QStringLiteral("t1"), QStringLiteral("Principal"), 1);
    series.addType(QStringLiteral("t2"), QStringLiteral("Guests"), 2);
    series.addEpisode(QStringLiteral("e1"), QStringLiteral("101"), 1);
    series.addCharacter(QStringLiteral("s"), QStringLiteral("1"), QStringLiteral("SAM"),
                        QStringLiteral("t1"));
    series.addCharacter(QStringLiteral("g"), QStringLiteral("30"), QStringLiteral("GIL"),
                        QStringLiteral("t2"), QStringLiteral("e1"));
    CharactersWindow second(series.production(), nullptr);
    second.refreshView();
    second.show();
    EXPECT_EQ(second.model().index(0).data().toString(), QStringLiteral("Series Characters"));
    // The rows before it are the series heading, Principal, SAM and Guests. Guests holds nobody in
    // the series section and still has its row, which is why the episode lands at 4 and not at 3.
    EXPECT_EQ(second.model().index(4).data().toString(), QStringLiteral("101"));
    const Screenshot shot = saveScreenshot(&second, QStringLiteral("characters/characters_series"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Series Characters")));
    EXPECT_TRUE(shot.shows(QStringLiteral("101")));
}

TEST(CharactersWindow, TheDeleteQuestionDeletesTheCharacterItWasAskedAbout) {
    CharactersTestFile test;
    fillSingle(test);
    CharactersWindow window(test.production(), nullptr);
    window.refreshView();
    window.show();
    select(window, QStringLiteral("c1"));
    window.deleteCharacter();
    // The key is kept when the question is asked, so the answer does not depend on what is
    // selected by then.
    EXPECT_EQ(window.characterToDelete(), QStringLiteral("c1"));
    auto* alert = window.findChild<AlertViewController*>();
    ASSERT_TRUE(alert);
    select(window, QStringLiteral("c2"));  // the selection moves before the answer
    // Button 2 is the one that confirms the delete.
    alert->alertPanelButtonClicked(2);
    QApplication::processEvents();
    // Deleting sets a flag and leaves the row in the table, so both characters can still be
    // queried by key.
    EXPECT_EQ(
        test.file.queryInteger("SELECT DeletedFlag FROM tblCharacter WHERE CharacterUUID = 'c1'"),
        1);
    EXPECT_EQ(
        test.file.queryInteger("SELECT DeletedFlag FROM tblCharacter WHERE CharacterUUID = 'c2'"),
        0);
    EXPECT_EQ(window.rows().rowOfCharacterUUID(QStringLiteral("c1")), -1);
    EXPECT_EQ(window.model().rowCount(), 4);
}

// A character in use is not deleted on a bare question: the question says what the delete takes,
// and the strips it leaves are announced to the boards and strip windows that show them.
TEST(CharactersWindow, TheDeleteQuestionTellsWhatTheDeleteTakes) {
    CharactersTestFile test;
    fillSingle(test);
    insertScriptRevision(test.file, QStringLiteral("rev"), QString(), 1);
    for (const char* scene : {"s1", "s2"}) {
        // For "s1", scene + 1 skips the letter and leaves the text "1", while scene[1] - '0' gives
        // the integer 1; the link below gets the key "ls1". This works for keys of one letter and
        // one digit.
        insertScene(test.file, SceneRow(QString::fromLatin1(scene), QStringLiteral("rev"),
                                        QString::fromLatin1(scene + 1), scene[1] - '0'));
        linkCharacter(test.file, QStringLiteral("l") + QString::fromLatin1(scene),
                      QString::fromLatin1(scene), QStringLiteral("c1"), 1);
    }
    test.file.execute(
        "INSERT INTO tblStrip (StripUUID, StripType, DeletedFlag) VALUES ('strip1', 1, 0)");
    // This link puts c1 on the strip, and it is the row the delete is expected to flag along with
    // the character.
    test.file.execute(
        "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID, "
        "DeletedFlag) VALUES ('sc1', 'strip1', 'c1', 0)");
    CharactersWindow window(test.production(), nullptr);
    window.refreshView();
    window.show();
    // Asks the delete question for a character and returns its wording, or an empty string when no
    // alert came up. findChild returns the first alert it meets, so an earlier one has to be
    // destroyed before this is called again.
    const auto questionAbout = [&window](const QString& key) {
        select(window, key);
        window.deleteCharacter();
        auto* alert = window.findChild<AlertViewController*>();
        return alert ? alert->message() : QString();
    };
    const QString question = questionAbout(QStringLiteral("c1"));
    EXPECT_TRUE(
        question.startsWith(QStringLiteral("Are you sure you want to delete this character?")))
        << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("ANNA is in 2 scenes and on 1 strip.")))
        << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("This cannot be undone.")))
        << question.toStdString();

    // The recorder has to be connected before the question is answered, or the announcement would
    // be missed.
    SignalRecorder strips(test.production().changes<kestrin::CastChanges>(),
                          &kestrin::CastChanges::stripCharactersChanged);
    window.findChild<AlertViewController*>()->alertPanelButtonClicked(2);
    QApplication::processEvents();
    // processEvents() does not carry out deleteLater() outside a running event loop, so deferred
    // deletes are sent explicitly. Without this the answered alert could still be found when the
    // question about c2 is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(test.file.queryInteger(
                  "SELECT DeletedFlag FROM tblStripCharacter WHERE StripCharacterUUID = 'sc1'"),
              1);
    // One announcement, naming the strip and not the deleted character.
    EXPECT_EQ(strips.firstArguments(), std::vector<QString>{QStringLiteral("strip1")});
    EXPECT_EQ(window.rows().rowOfCharacterUUID(QStringLiteral("c1")), -1);

    // A character that nothing names is asked about in the plain words.
    EXPECT_EQ(questionAbout(QStringLiteral("c2")),
              QStringLiteral("Are you sure you want to delete this character?"));
}

TEST(CharactersWindow, AScriptManagerDeletesButNeitherAddsNorDrags) {
    CharactersTestFile test;
    fillSingle(test);
    // The rights are set before the window is built, so it opens as a script manager's window
    // without being reconfigured.
    test.setRights(false, true);
    CharactersWindow window(test.production(), nullptr);
    window.refreshView();
    window.show();
    EXPECT_FALSE(window.deleteButton()->isVisible());  // nothing selected yet
    select(window, QStringLiteral("c2"));
    EXPECT_TRUE(window.deleteButton()->isVisible());
    const QModelIndex type = window.model().index(0);
    EXPECT_FALSE(type.data(CharactersModel::AddButtonRole).toBool());
    EXPECT_FALSE(type.flags().testFlag(Qt::ItemIsSelectable));
    const QModelIndex character = window.model().index(2);
    EXPECT_FALSE(character.flags().testFlag(Qt::ItemIsDragEnabled));
    // With nothing draggable the model hands back no object at all, so there is nothing to free
    // here.
    EXPECT_EQ(window.model().mimeData({character}), nullptr);

    test.setRights(false, false);
    // c2 is still selected at this point, so the button can disappear because of the rights alone.
    window.configureForCurrentUser();
    EXPECT_FALSE(window.deleteButton()->isVisible());
}

TEST(CharactersWindow, AConfirmedDropRenumbersAndADeclinedOneChangesNothing) {
    CharactersTestFile test;
    fillSingle(test);
    CharactersWindow window(test.production(), nullptr);
    window.refreshView();
    bool answer = false;
    // The lambda stands in for the question to the user and holds answer by reference, so changing
    // the variable later changes the reply without setting a new callback. The variable has to
    // outlive the drops below.
    window.setConfirmReorder([&answer] { return answer; });
    CharactersModel& model = window.model();
    ASSERT_TRUE(model.index(2).flags().testFlag(Qt::ItemIsDragEnabled));
    // mimeData() passes ownership to its caller, hence the unique_ptr.
    std::unique_ptr<QMimeData> data(model.mimeData({model.index(2)}));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text(), QStringLiteral("Character:c2"));
    // The drag is begun for the selected rows, so c2 has to be selected first; endDrag() closes it
    // after both drops.
    window.listView()->setCurrentIndex(model.index(2));
    window.listView()->beginDragOfSelectedRows();
    // Onto a row and above itself are refused; above c1 is allowed.
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::MoveAction, -1, 0, model.index(1)));
    // In a drop, a valid parent with row -1 means onto that item, while an invalid parent with row
    // n means the gap above row n. Row 2 is c2 itself, so this drop would move nothing, and row 1
    // is the gap above c1.
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::MoveAction, 2, 0, QModelIndex()));
    EXPECT_TRUE(model.canDropMimeData(data.get(), Qt::MoveAction, 1, 0, QModelIndex()));
    // The answer is still false, so the drop goes as far as the question and c2 keeps its number
    // 2.
    window.dropRequested({data->text()}, 1);
    EXPECT_EQ(test.number(QStringLiteral("c2")), QStringLiteral("2"));
    answer = true;
    // The same drop, now confirmed: BEN goes above ANNA and the two are numbered in their new
    // order, 1 and 2.
    window.dropRequested({data->text()}, 1);
    window.listView()->endDrag();
    EXPECT_EQ(test.number(QStringLiteral("c2")), QStringLiteral("1"));
    EXPECT_EQ(test.number(QStringLiteral("c1")), QStringLiteral("2"));
    EXPECT_EQ(model.index(1).data().toString(), QStringLiteral("1 - BEN"));
}

TEST(CharactersWindow, TheAddButtonOfATypeRowAddsACharacterOfItsTypeAndEpisode) {
    CharactersTestFile test(2);
    test.addType(QStringLiteral("t1"), QStringLiteral("Principal"), 1);
    test.addType(QStringLiteral("t2"), QStringLiteral("Guests"), 2, 500);
    test.addEpisode(QStringLiteral("e1"), QStringLiteral("101"), 1);
    test.addCharacter(QStringLiteral("g"), QStringLiteral("500"), QStringLiteral("GIL"),
                      QStringLiteral("t2"), QStringLiteral("e1"));
    CharactersWindow window(test.production(), nullptr);
    window.resize(520, 640);
    window.show();
    window.refreshView();
    // The rows: series heading, Principal, Guests, 101, Principal, Guests, GIL.
    const QModelIndex guests = window.model().index(5);
    ASSERT_EQ(guests.data().toString(), QStringLiteral("Guests"));
    const QRect rect = window.listView()->visualRect(guests);
    // The point comes from the geometry of button 0 in this row, so the click follows the layout
    // instead of fixed pixels.
    const QPoint plus = rowButtonRect(rect, 0, 24).center();
    // The hit test is asserted before the click, so a misplaced point shows up here and not as a
    // missing sheet further on.
    ASSERT_EQ(CharacterRowDelegate::buttonAt(guests, rect, plus),
              QString::fromLatin1(CharacterRowDelegate::kAddCharacterButton));
    // visualRect() is in viewport coordinates, so the click goes to the viewport and not to the
    // list view itself.
    QTest::mouseClick(window.listView()->viewport(), Qt::LeftButton, Qt::NoModifier, plus);
    AddCharacterSheet* sheet = window.addCharacterSheet();
    ASSERT_TRUE(sheet);
    // The number the sheet proposes is remembered and looked up after the save, so the test does
    // not depend on which number was chosen.
    const QString number = sheet->tfNumber()->text();
    EXPECT_FALSE(number.isEmpty());

    test::SignalRecorder added(test.production().changes<kestrin::CastChanges>(),
                               &kestrin::CastChanges::characterAdded);
    sheet->tfName()->setText(QStringLiteral("HARRY"));
    sheet->save();
    ASSERT_EQ(added.count(), 1);
    const QString announced = added.firstArguments().front();
    // Name, type, episode and number are matched in one query, so a character saved under another
    // type or episode yields an empty key.
    const QString key = test.file.queryText(
        "SELECT CharacterUUID FROM tblCharacter WHERE CharacterName = 'HARRY' AND "
        "CharacterTypeUUID = 't2' AND EpisodeUUID = 'e1' AND CharacterNumber = ?",
        {number});
    ASSERT_FALSE(key.isEmpty());
    EXPECT_EQ(announced, key);
    // GIL is at row 6, the last of the seven rows, and HARRY follows in the same type and episode.
    EXPECT_EQ(window.rows().rowOfCharacterUUID(key), 7);
    QApplication::processEvents();
    // The sheet goes away through a deferred delete, which has to be delivered before the window
    // can be seen to have none.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window.addCharacterSheet());

    // Cancel adds nothing.
    window.rowButtonClicked(window.model().index(1),
                            QString::fromLatin1(CharacterRowDelegate::kAddCharacterButton));
    ASSERT_TRUE(window.addCharacterSheet());
    window.addCharacterSheet()->cancel();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window.addCharacterSheet());
    // The count takes in rows flagged as deleted too, so just GIL and HARRY exist: cancelling left
    // not even a deleted row behind.
    EXPECT_EQ(test.file.queryInteger("SELECT COUNT(*) FROM tblCharacter"), 2);
}

TEST(CharactersWindow, ItsModelHoldsThroughARefreshWithACharacterAdded) {
    CharactersTestFile test;
    fillSingle(test);
    CharactersWindow window(test.production(), nullptr);
    window.refreshView();
    ASSERT_EQ(window.model().rowCount(), 5);
    // Both the insert and the refresh happen inside the callback, so the model's change from five
    // rows to six takes place while it is being watched. A refresh moved outside would leave
    // nothing to check.
    test::checkModelThrough(&window.model(), [&] {
        test.addCharacter(QStringLiteral("zoe"), QStringLiteral("9"), QStringLiteral("ZOE"),
                          QStringLiteral("t1"));
        window.refreshView();
    });
    EXPECT_EQ(window.model().rowCount(), 6);
}

// The scene and dialogue counts of the rows follow a rename, announced for the character alone
// (the row counts the cues of the new name), and a merge, announced for the characters as a whole.
TEST(CharactersWindow, ItsCountsFollowARenameAndAMerge) {
    CharactersTestFile test;
    fillSingle(test);
    insertScriptRevision(test.file, QStringLiteral("rev"), QString(), 1);
    insertScene(test.file,
                SceneRow(QStringLiteral("s1"), QStringLiteral("rev"), QStringLiteral("1"), 1));
    insertScene(test.file,
                SceneRow(QStringLiteral("s2"), QStringLiteral("rev"), QStringLiteral("2"), 2));
    // Each entry is a part key, a scene and a cue name. The cues give ANNA two paragraphs, BEN one
    // and ANNE, a name nobody has yet, one.
    const char* const parts[][3] = {
        {"p1", "s1", "ANNA"}, {"p2", "s1", "ANNA"}, {"p3", "s2", "ANNE"}, {"p4", "s2", "BEN"}};
    qint64 order = 0;
    for (const auto& [key, scene, cue] : parts) {
        // ++order numbers the parts 1 to 4 across both scenes.
        insertScriptPart(test.file, QString::fromLatin1(key), QString::fromLatin1(scene), ++order,
                         kestrin::kPartDialogue, QStringLiteral("Line"), QString::fromLatin1(cue));
    }
    // Scene counts come from these links and not from the cues: c1 is linked to s1, and c2 to s1
    // and s2.
    linkCharacter(test.file, QStringLiteral("l1"), QStringLiteral("s1"), QStringLiteral("c1"), 1);
    linkCharacter(test.file, QStringLiteral("l2"), QStringLiteral("s1"), QStringLiteral("c2"), 1);
    linkCharacter(test.file, QStringLiteral("l3"), QStringLiteral("s2"), QStringLiteral("c2"), 1);
    CharactersWindow window(test.production(), nullptr);
    window.refreshView();
    using Counts = std::pair<qint64, qint64>;  // scenes and dialogue paragraphs
    // The row is looked up anew at each call, since a merge removes rows and an index kept from
    // before could point at another character.
    const auto counts = [&window](const QString& key) {
        const QModelIndex index = window.model().index(window.rows().rowOfCharacterUUID(key));
        return Counts(index.data(CharactersModel::ScenesRole).toLongLong(),
                      index.data(CharactersModel::DialogueRole).toLongLong());
    };
    const QString anna = QStringLiteral("c1");
    const QString ben = QStringLiteral("c2");
    // One linked scene and the two ANNA cues p1 and p2.
    EXPECT_EQ(counts(anna), Counts(1, 2));
    EXPECT_EQ(counts(ben), Counts(2, 1));

    CharacterEditing editing(test.production(),
                             window.rows().characterAt(window.rows().rowOfCharacterUUID(anna)));
    // The name is typed in lower case and still has to match the cue ANNE in the count below.
    ASSERT_EQ(editing.commitName(QStringLiteral("anne")), CharacterEditing::NameCommit::Saved);
    // The announcement is emitted here for this one character, and the row has to renew its counts
    // from it without a refreshView.
    Q_EMIT test.production().changes<kestrin::CastChanges>().characterChanged(anna);
    // The dialogue count drops from 2 to 1, as p3 alone carries the new name, while the scene
    // count stays at 1 because the link to s1 is untouched.
    EXPECT_EQ(counts(anna), Counts(1, 1));

    {
        // The block ends the unit of work before the rows are read. The merge takes the character
        // that goes first and the one that stays second, so c2 is absorbed into c1.
        kestrin::UnitOfWork work(test.production());
        ASSERT_TRUE(kestrin::mergeCharacters(
            test.production(), window.rows().characterAt(window.rows().rowOfCharacterUUID(ben)),
            window.rows().characterAt(window.rows().rowOfCharacterUUID(anna)), work));
        ASSERT_TRUE(work.commit());
    }
    EXPECT_EQ(window.rows().rowOfCharacterUUID(ben), -1);
    // Scene s1 was linked to both characters and counts once, and s2 comes over from BEN, which
    // makes 2. The dialogue count stays at 1: the cue p4, written as BEN, does not raise it.
    EXPECT_EQ(counts(anna), Counts(2, 1));
}

}  // namespace
}  // namespace tarvo::test
