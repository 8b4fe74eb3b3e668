// The shell opens the actor and extra-type editors through their routes with their panes: the
// actor editor shows the e-mail reminder when its route asks for it and carries the roles,
// availability, strips and locations tabs, and a strip row of the extra-type editor opens the
// strip window through the document; the actor editor's roles and locations open the character and
// location windows.

#include "app/actors/actor_view_controller.h"
#include "app/actors/actor_window_route.h"
#include "app/actors/actor_work_panes.h"
#include "app/actors/actors_view_controller.h"
#include "app/actors/extra_type_strips_pane.h"
#include "app/actors/extra_type_view_controller.h"
#include "app/actors/extra_type_window_route.h"
#include "app/characters/character_window.h"
#include "app/common/character_window_route.h"
#include "app/locations/location_window.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/strip_editor/strip_window.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/location.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_extra.h"
#include "support/app/document_windows.h"
#include "support/app/row_clicks.h"
#include "support/app/shell_fixture.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>

namespace tarvo::test {
namespace {

// Drives window routes through a real document and checks which windows they produce. Each test
// inserts its records into the current production, opens windows with `openWindow`, looks the open
// ones up by type, then acts on their widgets by clicks or emitted signals. The route result tells
// a new window (`Opened`) from one that was already there (`Reused`). Records go in before the
// window that lists them opens, and events are run between steps so that the widgets have settled.
// Each test ends by closing the document's windows and delivering their deferred deletes while the
// fixture still exists.
TEST(ActorRoutes, TheEditorsOpenWithTheirPanesAndAStripRowOpensItsStrip) {
    ShellFixture shell;
    Document* document = shell.openNewProduction(QStringLiteral("Cast.tarvo"));
    ASSERT_TRUE(document);
    kestrin::Production& production = *document->currentProduction();
    const auto actor = insertRow<kestrin::Actor>(production, [](kestrin::Actor& row) {
        row.setFirstName(QStringLiteral("Anna"));
        row.setActorType(1);
    });
    // The second argument asks for the reminder, so the alert checked below must come from the
    // route alone; nothing is clicked in between.
    EXPECT_EQ(document->openWindow(actorWindowRoute(actor->actorUUID(), true)),
              RouteResult::Opened);
    // The window is refreshed once shown.
    QApplication::processEvents();
    const auto editors = openWindowsOf<ActorViewController>(*document);
    // Fatal on purpose: `front()` on an empty list is undefined, so the test has to stop here when
    // no editor opened.
    ASSERT_EQ(editors.size(), 1u);
    ASSERT_TRUE(editors.front()->popoverAlert());
    EXPECT_EQ(editors.front()->popoverAlert()->title(),
              QStringLiteral("Invite Data Sharing Participants"));
    // The titles are collected in tab order, so one comparison catches a missing, extra, renamed
    // or moved tab.
    QStringList tabs;
    for (int at = 0; at < editors.front()->tabs()->count(); ++at) {
        tabs << editors.front()->tabs()->tabText(at);
    }
    EXPECT_EQ(tabs, (QStringList{QStringLiteral("Notes"), QStringLiteral("Attachments"),
                                 QStringLiteral("Availability"), QStringLiteral("Roles"),
                                 QStringLiteral("Extras Roles"), QStringLiteral("Strips"),
                                 QStringLiteral("Locations")}));

    const auto type = insertRow<kestrin::ExtraType>(
        production, [](kestrin::ExtraType& row) { row.setTitle(QStringLiteral("CROWD")); });
    const auto strip = insertRow<kestrin::Strip>(production, [](kestrin::Strip& row) {
        row.setTitle(QStringLiteral("Market"));
        row.setStripType(1);
    });
    // This link row ties the strip to the extra type by their two UUIDs. It gives the strips pane
    // its row 0, which is double-clicked below.
    insertRow<kestrin::StripExtra>(production, [&](kestrin::StripExtra& row) {
        row.setStripUUID(strip->stripUUID());
        row.setExtraTypeUUID(type->extraTypeUUID());
    });
    EXPECT_EQ(document->openWindow(extraTypeWindowRoute(type->extraTypeUUID(), {}, QString())),
              RouteResult::Opened);
    const auto extraEditors = openWindowsOf<ExtraTypeViewController>(*document);
    ASSERT_EQ(extraEditors.size(), 1u);
    // A tab widget shows only its current page, so the strips page is brought forward and events
    // are run before a row in it is clicked.
    extraEditors.front()->tabs()->setCurrentWidget(extraEditors.front()->stripsPane());
    QApplication::processEvents();
    doubleClickRow(extraEditors.front()->stripsPane()->tvStrips(), 0);
    EXPECT_EQ(openWindowCount<StripWindow>(*document), 1);

    document->closeAllWindows();
    // Objects released with `deleteLater` go only when their DeferredDelete event is delivered,
    // and no event loop runs here to do it. The null receiver covers every object, so pending
    // windows are destroyed before `document` and `shell` go out of scope.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An actor's open window is brought back, and given the e-mail reminder when the route asks for it.
TEST(ActorRoutes, AnOpenActorWindowShowsTheEmailReminderWhenTheRouteAsks) {
    ShellFixture shell;
    Document* document = shell.openNewProduction(QStringLiteral("Invite.tarvo"));
    ASSERT_TRUE(document);
    const auto actor =
        insertRow<kestrin::Actor>(*document->currentProduction(), [](kestrin::Actor& row) {
            row.setFirstName(QStringLiteral("Anna"));
            row.setActorType(1);
        });
    // Opened without the reminder first, so that an alert seen later can only come from a later
    // route.
    ASSERT_EQ(document->openWindow(actorWindowRoute(actor->actorUUID(), false)),
              RouteResult::Opened);
    QApplication::processEvents();
    const auto editors = openWindowsOf<ActorViewController>(*document);
    ASSERT_EQ(editors.size(), 1u);
    // This pointer is used across both passes below, which holds only while the route reuses the
    // window instead of replacing it.
    ActorViewController* editor = editors.front();
    EXPECT_FALSE(editor->popoverAlert());
    // The order matters: the pass without a reminder runs while no alert has been shown yet. With
    // true first, its alert could still be up when the other pass expects none.
    for (const bool remind : {false, true}) {
        SCOPED_TRACE(remind ? "asked to remind" : "not asked");
        EXPECT_EQ(document->openWindow(actorWindowRoute(actor->actorUUID(), remind)),
                  RouteResult::Reused);
        QApplication::processEvents();
        EXPECT_EQ(openWindowCount<ActorViewController>(*document), 1);
        ASSERT_TRUE(editor->actor());
        // Compared by UUID, since the editor may hold a different object for the same actor.
        EXPECT_EQ(editor->actor()->actorUUID(), actor->actorUUID());
        // With `remind` false the alert must be null, and with true it must exist; one line covers
        // both passes.
        EXPECT_EQ(editor->popoverAlert() != nullptr, remind);
    }
    ASSERT_TRUE(editor->popoverAlert());
    EXPECT_EQ(editor->popoverAlert()->title(), QStringLiteral("Invite Data Sharing Participants"));

    document->closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ActorRoutes, TheActorEditorsRolesAndLocationsOpenTheirWindows) {
    ShellFixture shell;
    Document* document = shell.openNewProduction(QStringLiteral("Roles.tarvo"));
    ASSERT_TRUE(document);
    kestrin::Production& production = *document->currentProduction();
    const auto actor = insertRow<kestrin::Actor>(production, [](kestrin::Actor& row) {
        row.setFirstName(QStringLiteral("Anna"));
        row.setActorType(1);
    });
    // The character points at the actor through its actor UUID, which makes it the role at row 0
    // of the editor's roles table.
    insertRow<kestrin::Character>(production, [&actor](kestrin::Character& row) {
        row.setCharacterNumber(QStringLiteral("1"));
        row.setCharacterName(QStringLiteral("ANNA"));
        row.setActorUUID(actor->actorUUID());
    });
    // Not linked to the actor: the location only has to exist so that its key can be opened below.
    const auto location = insertRow<kestrin::Location>(
        production, [](kestrin::Location& row) { row.setLocationName(QStringLiteral("Harbour")); });
    ASSERT_EQ(document->openWindow(actorWindowRoute(actor->actorUUID(), false)),
              RouteResult::Opened);
    QApplication::processEvents();
    const auto editors = openWindowsOf<ActorViewController>(*document);
    ASSERT_EQ(editors.size(), 1u);
    ActorWorkPanes* panes = editors.front()->workPanes();
    editors.front()->tabs()->setCurrentWidget(panes->rolesPage());
    QApplication::processEvents();
    doubleClickRow(panes->tvCharacterRoles(), 0);
    EXPECT_EQ(openWindowCount<CharacterWindow>(*document), 1);

    // The signal is emitted by hand, so this covers the way from the pane to the location window,
    // not the user's gesture in the locations tab.
    Q_EMIT panes->openLocationAsked(location->key());
    EXPECT_EQ(openWindowCount<LocationWindow>(*document), 1);

    document->closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Add of the actors window and of the character editor's actor picker opens the new actor's
// editor through the document, application-modal and titled "Add Actor" (a name typed there
// leaves the title), with the box that copies it into the saved actors.
TEST(ActorRoutes, AddOpensTheNewActorsEditorApplicationModal) {
    ShellFixture shell;
    Document* document = shell.openNewProduction(QStringLiteral("Add.tarvo"));
    ASSERT_TRUE(document);
    kestrin::Production& production = *document->currentProduction();
    // Has no actor assigned; it is there to give a character editor from which the picker can be
    // opened.
    const auto character = insertRow<kestrin::Character>(production, [](kestrin::Character& row) {
        row.setCharacterNumber(QStringLiteral("1"));
        row.setCharacterName(QStringLiteral("ANNA"));
    });
    ASSERT_EQ(document->openWindow(singleWindowRoute(kActorsWindow)), RouteResult::Opened);
    ASSERT_EQ(document->openWindow(characterWindowRoute(character->characterUUID(), {}, QString())),
              RouteResult::Opened);
    QApplication::processEvents();
    // Collected before the picker exists. The picker is of the same class, so a later lookup might
    // not single out the actors window.
    const auto lists = openWindowsOf<ActorsViewController>(*document);
    const auto characters = openWindowsOf<CharacterWindow>(*document);
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(characters.size(), 1u);
    ActorsViewController* picker = characters.front()->selectActorClicked();
    ASSERT_TRUE(picker);
    // Both lists share a class, so the same checks run on each; the trace names the one that
    // failed.
    for (ActorsViewController* list : {lists.front(), picker}) {
        SCOPED_TRACE(list == picker ? "picker" : "actors window");
        // `isHidden` looks at the button's own state, not at whether its parents are on screen.
        ASSERT_FALSE(list->cmdAdd()->isHidden());
        list->cmdAdd()->click();
        QApplication::processEvents();
        const auto editors = openWindowsOf<ActorViewController>(*document);
        ASSERT_EQ(editors.size(), 1u);
        ActorViewController* editor = editors.front();
        // The click has already returned with the editor open, so the modality is a property of
        // the window and does not block the test.
        EXPECT_EQ(editor->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Add Actor"));
        EXPECT_FALSE(editor->chkAddToSavedList()->isHidden());
        editor->tfLastName()->setText(QStringLiteral("Koski"));
        // `setText` does not emit `editingFinished`, which normally follows Return or loss of
        // focus, so the end of typing is signalled by hand.
        Q_EMIT editor->tfLastName()->editingFinished();
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Add Actor"));
        // `close` returns false if the window refuses. The editor must be closed and destroyed
        // before the next pass, which again expects exactly one.
        ASSERT_TRUE(editor->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    picker->close();
    document->closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tarvo::test
