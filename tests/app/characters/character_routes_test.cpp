// The shell opens the character views through their routes (one characters window and one
// extras window per document, a character's editor by its key), and the lock command asks
// first, locks every number and names the next action.

#include "app/actors/actor_view_controller.h"
#include "app/actors/extra_type_view_controller.h"
#include "app/actors/extra_type_window_route.h"
#include "app/characters/character_view_routes.h"
#include "app/characters/character_window.h"
#include "app/characters/characters_list_view.h"
#include "app/characters/characters_model.h"
#include "app/characters/characters_window.h"
#include "app/characters/extra_types_model.h"
#include "app/characters/extra_types_window.h"
#include "app/shell/app_controller.h"
#include "app/shell/command_registry.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/strip_editor/add_elements_sheet.h"
#include "app/strip_editor/strip_window.h"
#include "kestrin/cast/actor_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_type.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "support/app/document_windows.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/shell_fixture.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace tarvo::test {
namespace {

// Each step is checked against what the step before it left behind: the menu commands run twice
// before the windows are counted, and the lock is refused before it is accepted, so the accepted
// run starts from a file whose numbers are still unlocked.
TEST(CharacterRoutes, TheWindowsOpenOncePerDocumentAndTheLockNamesTheNextAction) {
    ShellFixture shell;
    const QString path = shell.makeProductionFile(QStringLiteral("Cast.tarvo"));
    ASSERT_FALSE(path.isEmpty());
    Document* document = shell.documents().openDocumentWithPath(path);
    ASSERT_TRUE(document);
    kestrin::Production& production = *document->currentProduction();
    auto character = std::make_shared<kestrin::Character>();
    character->setCharacterName(QStringLiteral("ANNA"));
    ASSERT_TRUE(character->insertIntoDatabase(production, true));

    // The second pass finds both windows already open. The commands must still report success
    // then, and the counts below must stay at one for each window class.
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(document->performCommand(QStringLiteral("charactersMenuClicked")));
        EXPECT_TRUE(document->performCommand(QStringLiteral("extraTypesMenuClicked")));
    }
    EXPECT_EQ(openWindowCount<CharactersWindow>(*document), 1);
    EXPECT_EQ(openWindowCount<ExtraTypesWindow>(*document), 1);
    // The route takes the character's key, the keys the editor can step through and the title of
    // the list it came from. No editor is open yet, so the result is Opened; a later request for
    // the same key would give Reused.
    EXPECT_EQ(document->openWindow(characterWindowRoute(character->characterUUID(),
                                                        {character->characterUUID()},
                                                        QStringLiteral("Characters List"))),
              RouteResult::Opened);
    EXPECT_EQ(openWindowCount<CharacterWindow>(*document), 1);

    const Command* lock =
        shell.app().commands().find(QStringLiteral("lockCharacterNumbersClicked"));
    ASSERT_TRUE(lock);
    QAction item;
    {
        // The number is the answer the driver gives: after 2 the setting is still not Y, after 1
        // it is. The driver is set up before the command because the command asks its question
        // while it runs, and each driver has its own block so that only one exists at a time.
        ModalAlertDriver no(2);
        EXPECT_TRUE(document->performCommand(QStringLiteral("lockCharacterNumbersClicked")));
    }
    // Compared with "not Y" instead of with a fixed value, so a setting that was never written
    // passes as well as one that holds another value.
    EXPECT_NE(kestrin::settingValueForKey(production,
                                          QString::fromLatin1(kestrin::TRCharacterNumbersLocked)),
              QStringLiteral("Y"));
    {
        ModalAlertDriver yes(1);
        EXPECT_TRUE(document->performCommand(QStringLiteral("lockCharacterNumbersClicked")));
        // Exactly one question may be asked. The assertion also guards the next line, as front()
        // must not be called on an empty list.
        ASSERT_EQ(yes.titles().size(), 1);
        EXPECT_EQ(yes.titles().front(), QStringLiteral("Lock Character Numbers"));
    }
    EXPECT_EQ(kestrin::settingValueForKey(production,
                                          QString::fromLatin1(kestrin::TRCharacterNumbersLocked)),
              QStringLiteral("Y"));
    // The record is loaded again by key, because `character` was filled before the lock and says
    // nothing about what the command wrote.
    EXPECT_EQ(kestrin::loadRecord<kestrin::Character>(production, character->characterUUID())
                  ->numberLockedFlag(),
              1);
    if (lock->validate) {
        // A new QAction has no text, so the title checked below can only come from validate. It
        // reads Unlock because the numbers were locked just above.
        lock->validate(&item);
        EXPECT_EQ(item.text(), QStringLiteral("Unlock Character Numbers"));
    }
    document->closeAllWindows();
    // Objects passed to deleteLater() are destroyed only when their DeferredDelete event is
    // delivered, and no event loop runs here to do that. Delivering it now lets such windows go
    // while the document and the shell still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tarvo::test

namespace tarvo::test {
namespace {

// The editor of a cast character on a strip of an active board opens the actor, the strip (titled
// after the character, stepping through the board's strips of the character) and the add elements
// sheet on the character.
TEST(CharacterRoutes, TheEditorOpensItsActorItsStripsAndTheAddElementsSheet) {
    ShellFixture shell;
    const QString path = shell.makeProductionFile(QStringLiteral("Cast.tarvo"));
    ASSERT_FALSE(path.isEmpty());
    Document* document = shell.documents().openDocumentWithPath(path);
    ASSERT_TRUE(document);
    kestrin::Production& production = *document->currentProduction();
    // insertRow lets the lambda fill the record, stores it and returns it. The order of the
    // inserts matters from here on, since later rows refer to earlier ones by key: the character
    // to the actor, the day to the board, the link rows to strip, character and day.
    const auto actor = insertRow<kestrin::Actor>(production, [](kestrin::Actor& row) {
        row.setFirstName(QStringLiteral("Eeva"));
        row.setLastName(QStringLiteral("Saari"));
        row.setActorType(1);
    });
    const auto character = insertRow<kestrin::Character>(production, [&](kestrin::Character& row) {
        row.setCharacterNumber(QStringLiteral("1"));
        row.setCharacterName(QStringLiteral("ANNA"));
        row.setActorUUID(actor->key());
    });
    const auto board = insertRow<kestrin::StripBoard>(production, [](kestrin::StripBoard& row) {
        row.setTitle(QStringLiteral("Shoot"));
        row.setNotes(QStringLiteral("Nights only"));
        row.setActiveFlag(1);
    });
    const auto day =
        insertRow<kestrin::StripBoardDay>(production, [&](kestrin::StripBoardDay& row) {
            row.setStripBoardUUID(board->key());
            row.setPhaseDayNumber(1);
        });
    // Collects the keys in the order the strips get on the board, for the comparison with the
    // strip window's list further down.
    QStringList strips;
    for (const char* title : {"11", "12"}) {
        const auto strip = insertRow<kestrin::Strip>(production, [&](kestrin::Strip& row) {
            row.setTitle(QString::fromLatin1(title));
            row.setStripType(3);
            row.setStripColorRed(200);
            row.setStripColorGreen(100);
            row.setStripColorBlue(50);
            row.setStripColorAlpha(255);
        });
        strips << strip->key();
        // Each strip gets two link rows: this one ties it to the character, the next one to the
        // board through its day. A strip row itself names neither.
        insertRow<kestrin::StripCharacter>(production, [&](kestrin::StripCharacter& row) {
            row.setStripUUID(strip->key());
            row.setCharacterUUID(character->key());
        });
        insertRow<kestrin::StripBoardDayStrip>(production, [&](kestrin::StripBoardDayStrip& row) {
            row.setStripBoardDayUUID(day->key());
            row.setStripUUID(strip->key());
            // The key was appended above, so size() already counts this strip: 1 for strip 11, 2
            // for strip 12.
            row.setSortOrder(strips.size());
        });
    }
    ASSERT_EQ(document->openWindow(characterWindowRoute(character->key(), {character->key()},
                                                        QStringLiteral("Characters List"))),
              RouteResult::Opened);
    const auto editors = openWindowsOf<CharacterWindow>(*document);
    ASSERT_EQ(editors.size(), 1u);
    CharacterWindow& editor = *editors.front();
    EXPECT_EQ(editor.actorField()->text(), QStringLiteral("Eeva Saari"));
    // isVisibleTo asks whether the button would show if the editor were shown, so the check
    // doesn't depend on the window really being on screen.
    ASSERT_TRUE(editor.openActorButton()->isVisibleTo(&editor));
    QTest::mouseClick(editor.openActorButton(), Qt::LeftButton);
    const auto actorWindows = openWindowsOf<ActorViewController>(*document);
    ASSERT_EQ(actorWindows.size(), 1u);
    EXPECT_EQ(actorWindows.front()->windowTitle(), QStringLiteral("Cast - Actor - Saari, Eeva"));

    // The actor's new name shows as soon as it is announced.
    const auto cached = kestrin::getRecordForUUID<kestrin::Actor>(production, actor->key());
    ASSERT_TRUE(cached);
    cached->setFirstName(QStringLiteral("Eva"));
    // Saved before the announcement, so a listener that reads the actor in answer to the signal
    // finds the new name.
    ASSERT_TRUE(cached->save());
    // The test sends the signal itself and processes no events before the check, so the editor has
    // to refresh its field before the emit returns.
    Q_EMIT production.changes<kestrin::ActorChanges>().actorChanged(actor->key());
    EXPECT_EQ(editor.actorField()->text(), QStringLiteral("Eva Saari"));

    // The board's heading, then its two strips in their colours.
    ASSERT_EQ(editor.stripsList()->count(), 3);
    // The heading has three lines: the board's title, its calendar and its notes. The middle one
    // reads as it does because the board above was given no calendar.
    EXPECT_EQ(editor.stripsList()->item(0)->text(),
              QStringLiteral("Shoot\nNo calendar selected\nNights only"));
    EXPECT_EQ(editor.stripsList()->item(1)->background().color(), QColor(200, 100, 50, 255));
    // Rows count the heading: 0 is the board, 1 is strip 11 and 2 is strip 12, so this opens the
    // second strip.
    editor.openStripOfRow(2);
    const auto stripWindows = openWindowsOf<StripWindow>(*document);
    ASSERT_EQ(stripWindows.size(), 1u);
    EXPECT_TRUE(stripWindows.front()->windowTitle().contains(QStringLiteral("Character: 1 - ANNA")))
        << stripWindows.front()->windowTitle().toStdString();
    // Although the second strip was opened, the window gets both keys in board order, so the user
    // can step back to the first.
    EXPECT_EQ(stripWindows.front()->stripsList().uuids(), strips);

    editor.selectElementsTab();
    EXPECT_EQ(editor.tabs()->currentIndex(), 1);
    // Checked after the tab change: QTabWidget hides the pages that aren't current, and
    // isVisibleTo is false for a button on a hidden page.
    ASSERT_TRUE(editor.addElementButton()->isVisibleTo(&editor));
    QTest::mouseClick(editor.addElementButton(), Qt::LeftButton);
    // findChild searches the editor's descendants, so the sheet must have the editor as an
    // ancestor to be found here.
    auto* sheet = editor.findChild<AddElementsSheet*>();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->form().isCharacterTarget());
    sheet->cancel();

    // From an element's list: the open editor, whatever its list, on its elements tab.
    editor.tabs()->setCurrentIndex(0);
    EXPECT_EQ(document->openWindow(characterElementsWindowRoute(
                  character->key(), {character->key()}, QStringLiteral("Element: Hat"))),
              RouteResult::Reused);
    EXPECT_EQ(openWindowCount<CharacterWindow>(*document), 1);
    EXPECT_EQ(editor.tabs()->currentIndex(), 1);

    document->closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tarvo::test

namespace tarvo::test {
namespace {

// An editor opened on ANNA and stepped to BEN: deleting or merging away the character it shows
// closes it, deleting the one it was opened with leaves it; the list's Open of ANNA still finds it.
TEST(CharacterRoutes, ADeleteOrMergeClosesTheEditorShowingTheCharacter) {
    // With the editor showing BEN, DeleteShown deletes BEN, DeleteOpened deletes ANNA and
    // MergeShown merges BEN into ANNA.
    enum class Action { DeleteShown, DeleteOpened, MergeShown };
    const struct {
        const char* name;
        Action action;
        bool editorLeft;
    } cases[] = {
        {"delete the character shown", Action::DeleteShown, false},
        {"delete the character it was opened with", Action::DeleteOpened, true},
        {"merge the character shown", Action::MergeShown, false},
    };
    for (const auto& test : cases) {
        // Names the case in every failure message of this pass. A failed ASSERT leaves the whole
        // test, so the cases after it don't run.
        SCOPED_TRACE(test.name);
        // Each case gets its own shell and production file, because a delete or merge changes the
        // records the next case would start from.
        ShellFixture shell;
        const QString path = shell.makeProductionFile(QStringLiteral("Cast.tarvo"));
        ASSERT_FALSE(path.isEmpty());
        Document* document = shell.documents().openDocumentWithPath(path);
        ASSERT_TRUE(document);
        kestrin::Production& production = *document->currentProduction();
        const auto type =
            insertRow<kestrin::CharacterType>(production, [](kestrin::CharacterType& row) {
                row.setTitle(QStringLiteral("Principal"));
                row.setSortOrder(1);
            });
        const auto character = [&](const char* number, const char* name) {
            return insertRow<kestrin::Character>(production, [&](kestrin::Character& row) {
                row.setCharacterNumber(QString::fromLatin1(number));
                row.setCharacterName(QString::fromLatin1(name));
                row.setCharacterTypeUUID(type->key());
            });
        };
        const auto anna = character("1", "ANNA");
        const auto ben = character("2", "BEN");
        // ANNA comes first in the list of keys, so one nextCharacter() call leads to BEN. The
        // route is kept because it is opened a second time below.
        const WindowRoute openAnna = characterWindowRoute(anna->key(), {anna->key(), ben->key()},
                                                          QStringLiteral("Characters List"));
        ASSERT_EQ(document->openWindow(openAnna), RouteResult::Opened);
        auto editors = openWindowsOf<CharacterWindow>(*document);
        ASSERT_EQ(editors.size(), 1u);
        editors.front()->nextCharacter();
        ASSERT_EQ(editors.front()->characterUUID(), ben->key());
        // The editor shows BEN, yet a request for ANNA finds it: a window is matched by the key it
        // was opened with. The reuse must not step it back to ANNA either, or the delete cases
        // below would have the opposite outcome.
        EXPECT_EQ(document->openWindow(openAnna), RouteResult::Reused);

        if (test.action == Action::MergeShown) {
            // The merge goes straight through the editor, with no list window and no alert to
            // answer. BEN is the one shown, so BEN is merged away and ANNA stays.
            editors.front()->mergeInto(
                kestrin::getRecordForUUID<kestrin::Character>(production, anna->key()));
        } else {
            ASSERT_TRUE(document->performCommand(QStringLiteral("charactersMenuClicked")));
            QApplication::processEvents();  // the list fills once shown
            const auto lists = openWindowsOf<CharactersWindow>(*document);
            ASSERT_EQ(lists.size(), 1u);
            CharactersWindow& list = *lists.front();
            const QString deleted = test.action == Action::DeleteShown ? ben->key() : anna->key();
            // deleteCharacter() works on the current row, so the key is first turned into a row
            // and then into a model index. Before the list has filled there would be no row to
            // find.
            list.listView()->setCurrentIndex(
                list.model().index(list.rows().rowOfCharacterUUID(deleted)));
            list.deleteCharacter();
            // The call above only asks. The key is held in characterToDelete() until the alert is
            // answered.
            ASSERT_EQ(list.characterToDelete(), deleted);
            auto* alert = list.findChild<AlertViewController*>();
            ASSERT_TRUE(alert);
            // Here 2 confirms the delete, unlike in the lock question, where 2 meant no.
            alert->alertPanelButtonClicked(2);
        }
        // Queued work runs first, as it may be what closes the editor. processEvents() called like
        // this leaves DeferredDelete events waiting, so the next line delivers them before the
        // editors are counted.
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(openWindowCount<CharacterWindow>(*document), test.editorLeft ? 1 : 0);
        document->closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace tarvo::test

namespace tarvo::test {
namespace {

// The same for the extra-type editor: stepped from Crowd to Diners, the list's delete of Diners
// closes it.
TEST(CharacterRoutes, DeletingTheExtraTypeAnEditorSteppedToClosesIt) {
    ShellFixture shell;
    const QString path = shell.makeProductionFile(QStringLiteral("Cast.tarvo"));
    ASSERT_FALSE(path.isEmpty());
    Document* document = shell.documents().openDocumentWithPath(path);
    ASSERT_TRUE(document);
    kestrin::Production& production = *document->currentProduction();
    const auto extra = [&](const char* title) {
        return insertRow<kestrin::ExtraType>(
            production, [&](kestrin::ExtraType& row) { row.setTitle(QString::fromLatin1(title)); });
    };
    const auto crowd = extra("Crowd");
    const auto diners = extra("Diners");
    // Opened on Crowd with Diners next in the keys, so one nextExtra() call moves the editor to
    // Diners while its route still names Crowd.
    ASSERT_EQ(document->openWindow(extraTypeWindowRoute(crowd->key(), {crowd->key(), diners->key()},
                                                        QStringLiteral("Extra Types List"))),
              RouteResult::Opened);
    const auto editors = openWindowsOf<ExtraTypeViewController>(*document);
    ASSERT_EQ(editors.size(), 1u);
    editors.front()->nextExtra();

    ASSERT_TRUE(document->performCommand(QStringLiteral("extraTypesMenuClicked")));
    // Lets the newly opened list handle its pending events before a row is looked up in its model,
    // as with the characters list.
    QApplication::processEvents();
    const auto lists = openWindowsOf<ExtraTypesWindow>(*document);
    ASSERT_EQ(lists.size(), 1u);
    ExtraTypesWindow& list = *lists.front();
    // This list's model finds the row itself; the characters window has a separate rows object for
    // that.
    list.listView()->setCurrentIndex(
        list.model().index(list.model().rowOfExtraTypeUUID(diners->key())));
    list.deleteExtraType();
    auto* alert = list.findChild<AlertViewController*>();
    ASSERT_TRUE(alert);
    // As with characters, deleteExtraType() only brings up the alert, and 2 is the answer that
    // deletes.
    alert->alertPanelButtonClicked(2);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Crowd, the type the editor was opened with, still exists. The window can only have closed
    // because it follows the type it shows.
    EXPECT_EQ(openWindowCount<ExtraTypeViewController>(*document), 0);
    document->closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tarvo::test
