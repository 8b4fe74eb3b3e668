// The extra-type editor's actors list on a real production: a row per stripboard whose strips
// need the type, ordered by unit before title, each followed by the actors booked as the type on
// its days in name order, an actor booked on two boards under each; a deleted booking lists no
// one; a renamed actor's row follows; and through the document, a double click on an actor row
// opens the actor's window while one on a board row opens nothing.

#include "app/actors/actor_view_controller.h"
#include "app/actors/casting_rows_model.h"
#include "app/actors/extra_type_actors_pane.h"
#include "app/actors/extra_type_view_controller.h"
#include "app/actors/extra_type_window_route.h"
#include "app/shell/document.h"
#include "kestrin/cast/actor_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_extra_type_actor.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_extra.h"
#include "support/app/document_windows.h"
#include "support/app/row_clicks.h"
#include "support/app/shell_fixture.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QListView>
#include <QSignalSpy>
#include <QTabWidget>

namespace tarvo {
namespace {

using test::insertRow;

// A strip needing the type placed on a new day of the board; answers the day.
QString needOnBoard(kestrin::Production& production, const QString& type, const QString& board) {
    const auto strip = insertRow<kestrin::Strip>(production, [](kestrin::Strip& row) {
        row.setTitle(QStringLiteral("Market"));
        row.setStripType(1);
    });
    insertRow<kestrin::StripExtra>(production, [&](kestrin::StripExtra& row) {
        row.setStripUUID(strip->stripUUID());
        row.setExtraTypeUUID(type);
    });
    const auto day = insertRow<kestrin::StripBoardDay>(
        production, [&](kestrin::StripBoardDay& row) { row.setStripBoardUUID(board); });
    insertRow<kestrin::StripBoardDayStrip>(production, [&](kestrin::StripBoardDayStrip& row) {
        row.setStripBoardDayUUID(day->stripBoardDayUUID());
        row.setStripUUID(strip->stripUUID());
    });
    return day->stripBoardDayUUID();
}

kestrin::ActorPtr addActor(kestrin::Production& production, const QString& first,
                           const QString& last) {
    return insertRow<kestrin::Actor>(production, [&](kestrin::Actor& actor) {
        actor.setFirstName(first);
        actor.setLastName(last);
        actor.setPhone(QStringLiteral("555 0100"));
        actor.setActorType(2);
    });
}

kestrin::StripBoardDayExtraTypeActorPtr book(kestrin::Production& production, const QString& type,
                                             const kestrin::Actor& actor, const QString& day) {
    return insertRow<kestrin::StripBoardDayExtraTypeActor>(
        production, [&](kestrin::StripBoardDayExtraTypeActor& row) {
            row.setStripBoardDayUUID(day);
            row.setExtraTypeUUID(type);
            row.setActorUUID(actor.actorUUID());
        });
}

QStringList titles(const ExtraTypeActorsPane& pane) {
    QStringList shown;
    for (const CastingRow& row : pane.model().rows()) {
        shown << (row.kind == CastingRow::Kind::Heading ? QStringLiteral("# ") : QString()) +
                     row.title;
    }
    return shown;
}

class ExtraTypeActors : public ::testing::Test {
protected:
    void SetUp() override {
        auto& production = fixture.production();
        type = insertRow<kestrin::ExtraType>(production, [](kestrin::ExtraType& row) {
                   row.setTitle(QStringLiteral("CROWD"));
               })->extraTypeUUID();
        // A second unit sorted before the main one: its board "Z" comes first.
        fixture.file().execute(
            "INSERT INTO tblUnit (UnitUUID, Title, MainUnitFlag, SortOrder, DeletedFlag) VALUES "
            "('second', 'Second', 0, -5, 0)");
        boardZ =
            fixture.addBoard(QStringLiteral("Z"), QStringLiteral("second"), fixture.calendarUUID);
        dayA = needOnBoard(production, type, fixture.boardA);
        dayB = needOnBoard(production, type, fixture.boardB);
        dayZ = needOnBoard(production, type, boardZ);
        ada = addActor(production, QStringLiteral("Ada"), QStringLiteral("Byron"));
        ben = addActor(production, QStringLiteral("Ben"), QStringLiteral("Abbot"));
    }

    test::StripsFixture fixture;
    QString type;
    QString boardZ;
    QString dayA;
    QString dayB;
    QString dayZ;
    kestrin::ActorPtr ada;
    kestrin::ActorPtr ben;
};

TEST_F(ExtraTypeActors, EachBoardListsItsBookedActorsByNameAndAnActorOnTwoBoardsUnderEach) {
    auto& production = fixture.production();
    book(production, type, *ada, dayA);
    book(production, type, *ben, dayA);
    // A second day of the same board lists the actor once.
    book(production, type, *ada, needOnBoard(production, type, fixture.boardA));
    book(production, type, *ada, dayB);
    const auto gone = book(production, type, *ben, dayZ);
    ASSERT_TRUE(gone->deleteFromDatabaseWithGroupUUID(QString()));
    // A booking as another type is not this type's.
    book(production, QStringLiteral("other"), *ben, dayB);

    ExtraTypeViewController editor(production, QStringLiteral("Film"));
    editor.setExtraTypeUUID(type);
    const ExtraTypeActorsPane& pane = *editor.actorsPane();
    EXPECT_EQ(titles(pane), (QStringList{QStringLiteral("# Z"), QStringLiteral("# A"),
                                         QStringLiteral("Ben Abbot"), QStringLiteral("Ada Byron"),
                                         QStringLiteral("# B"), QStringLiteral("Ada Byron")}));
    EXPECT_EQ(pane.model().rows()[2].phone, QStringLiteral("555 0100"));

    // A renamed actor's rows follow; the others stay. The editor changes the shared record.
    const auto shared = kestrin::getRecordForUUID<kestrin::Actor>(production, ada->actorUUID());
    ASSERT_TRUE(shared);
    shared->setFirstName(QStringLiteral("Adele"));
    shared->setPhone(QStringLiteral("555 0199"));
    ASSERT_TRUE(shared->save());
    QSignalSpy changed(&pane.model(), &QAbstractItemModel::dataChanged);
    Q_EMIT production.changes<kestrin::ActorChanges>().actorChanged(ada->actorUUID());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(pane.model().rows()[3].title, QStringLiteral("Adele Byron"));
    EXPECT_EQ(pane.model().rows()[5].title, QStringLiteral("Adele Byron"));
    // The new phone shows too: a row never keeps a number the actor no longer has.
    EXPECT_EQ(pane.model().rows()[3].phone, QStringLiteral("555 0199"));

    // Each listed actor is given back once per row when the editor lets go.
    editor.cleanHouse();
    EXPECT_TRUE(pane.model().rows().empty());
}

TEST(ExtraTypeActorsWindow, AnActorRowOpensTheActorAndABoardRowNothing) {
    test::ShellFixture shell;
    Document* document = shell.openNewProduction(QStringLiteral("Crowd.tarvo"));
    ASSERT_TRUE(document);
    kestrin::Production& production = *document->currentProduction();
    const QString type = insertRow<kestrin::ExtraType>(production, [](kestrin::ExtraType& row) {
                             row.setTitle(QStringLiteral("CROWD"));
                         })->extraTypeUUID();
    const auto board = insertRow<kestrin::StripBoard>(
        production, [](kestrin::StripBoard& row) { row.setTitle(QStringLiteral("Main Board")); });
    const auto ada = addActor(production, QStringLiteral("Ada"), QStringLiteral("Byron"));
    book(production, type, *ada, needOnBoard(production, type, board->stripBoardUUID()));

    ASSERT_EQ(document->openWindow(extraTypeWindowRoute(type, {}, QString())), RouteResult::Opened);
    const auto editors = test::openWindowsOf<ExtraTypeViewController>(*document);
    ASSERT_EQ(editors.size(), 1u);
    ExtraTypeViewController* editor = editors.front();
    editor->resize(560, 420);
    editor->tabs()->setCurrentWidget(editor->actorsPane());
    QApplication::processEvents();
    ASSERT_EQ(editor->actorsPane()->model().rows().size(), 2u);
    const test::Screenshot shot =
        test::saveScreenshot(editor, QStringLiteral("actors/extra_type_actors"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Ada Byron")));

    test::doubleClickRow(editor->actorsPane()->tvActors(), 0);
    EXPECT_EQ(test::openWindowCount<ActorViewController>(*document), 0);
    test::doubleClickRow(editor->actorsPane()->tvActors(), 1);
    const auto actors = test::openWindowsOf<ActorViewController>(*document);
    ASSERT_EQ(actors.size(), 1u);
    EXPECT_EQ(actors.front()->actor()->actorUUID(), ada->actorUUID());

    document->closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tarvo
