// The cast pane on a real file: its rows in cast order with the group rows only for uncast
// characters, typed times stored and carried down through the table's model, a typed text that is
// no time refused, who may drag an actor row and its drag text, an actor's transport line and its
// stand-in and photo-double groups edited in place, the rows following the day's linked and stored
// cast times, and a picture of every row kind.

#include "app/callsheet_panels/call_sheet_cast_view_controller.h"
#include "app/callsheet_editor/call_sheet_cast_actor_view_controller.h"
#include "app/callsheet_editor/panes/pane_test_host.h"
#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/callsheet_panels/cast_row_delegate.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/daily_schedule/scheduled_actor_changes.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/scheduled_transportation.h"
#include "support/files/strips_fixture.h"
#include "support/locale_guard.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTableView>
#include <QTest>

namespace tarvo {
namespace {

// Day 1 of board A with one strip; actors named by their key play the characters given.
class CastPaneFixture {
public:
    // The host is built from the fixture's file, so `fixture` must be declared before `host`:
    // members are initialised in declaration order, whatever order this list is written in. The
    // pane is default-constructed and not shown here, which lets each test add rows and change the
    // user before it calls `host.show`.
    CastPaneFixture() : host(fixture.file()) {
        // Makes the file's owner the current user. Tests that need someone with fewer rights sign
        // in as an added participant afterwards, before the pane is shown. The check is an EXPECT
        // because gtest's fatal ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        day = fixture.addDay(fixture.boardA, 1);
        // The strip must exist and be placed on the day before any character is added, since
        // `addCharacter` ties its characters to this one strip. That tie is what gives an actor a
        // numbered character on the day.
        strip = fixture.addStrip(QStringLiteral("1"))->key();
        fixture.place(strip, day, 1);
        host.day = kestrin::getStripBoardDayForUUID(production(), day);
    }
    kestrin::Production& production() { return fixture.production(); }

    // A cast actor "<key> Actor" on the day, playing a character of the strip numbered `number`
    // ("" for none on the day).
    void addCast(const QString& key, const QString& number) {
        // Two keys come out of one word. For "a" the actor is stored as "actor-a" with the shown
        // name "a Actor", while the scheduled row below gets the bare "a". Links to an actor are
        // therefore checked against "actor-a", and rows of the day are looked up with "a".
        fixture.file().execute(
            "INSERT INTO tblActor (ActorUUID, FirstName, LastName, DeletedFlag) VALUES (?, ?, "
            "'Actor', 0)",
            {QStringLiteral("actor-") + key, key});
        fixture.file().execute(
            "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
            "ShootDayActorType, DeletedFlag) VALUES (?, ?, ?, 1, 0)",
            {key, day, QStringLiteral("actor-") + key});
        // With an empty number the actor is scheduled but no character is written, so nothing on
        // the strip points at the actor. That is the case the pane shows in red with its times
        // locked.
        if (!number.isEmpty()) {
            addCharacter(key, number, QStringLiteral("actor-") + key);
        }
    }
    // An empty `actorUUID` writes an uncast character, which is what makes the group rows appear.
    // The key is spread over all the rows: "nobody" gives the character "c-nobody" named "ROLE
    // NOBODY" and the strip link "sc-nobody", so a key may be used once in a file.
    void addCharacter(const QString& key, const QString& number, const QString& actorUUID) {
        fixture.file().execute(
            "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, CharacterName, ActorUUID) "
            "VALUES (?, ?, ?, ?)",
            {QStringLiteral("c-") + key, number, QStringLiteral("ROLE ") + key.toUpper(),
             actorUUID});
        fixture.file().execute(
            "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID) VALUES "
            "(?, ?, ?)",
            {QStringLiteral("sc-") + key, strip, QStringLiteral("c-") + key});
    }
    // Changes a scheduled actor through its record and saves it. The key must already have been
    // added with `addCast`, as the loaded row is dereferenced at once. A failing ASSERT leaves
    // this helper and not the calling test, which goes on with its remaining checks.
    void fill(const char* key, const std::function<void(kestrin::ScheduledActor&)>& values) {
        auto row = kestrin::loadRecord<kestrin::ScheduledActor>(production(), QLatin1String(key));
        values(*row);
        ASSERT_TRUE(row->save());
    }
    // Loads the row by key through the repository instead of asking the table's model, so a test
    // can check what was stored separately from what a cell shows.
    kestrin::ScheduledActorPtr stored(const char* key) {
        return kestrin::loadRecord<kestrin::ScheduledActor>(production(), QLatin1String(key));
    }
    // Reads the name column from top to bottom with the group and character rows included, so
    // comparing this list checks the order, the number of rows and the headings at once.
    QStringList names() const {
        QStringList names;
        for (int row = 0; row < pane.model()->rowCount(); ++row) {
            names << pane.model()->index(row, CastRowsModel::NameColumn).data().toString();
        }
        return names;
    }
    // Looks the row up by key at each call. Rows are added and removed while a test runs, so
    // asking again after a change is more reliable than keeping an index or a row number from
    // before it.
    QModelIndex cell(const char* key, int column) const {
        return pane.model()->index(pane.rows()->rowOfScheduledActor(QLatin1String(key)), column);
    }

    // Declaration order matters here: `host` takes the file from `fixture` in the constructor.
    // Destruction runs the other way round, so the pane goes first, then the host, and the file
    // they work on goes last.
    test::StripsFixture fixture;
    test::PaneTestHost host;
    QString day;
    QString strip;
    CallSheetCastViewController pane;
};

// The actors are added as 13, 12A, none, 12, an order that differs from the expected one, so a
// pane that merely kept the order of the file would fail. The expected order puts the actor
// without a number first and 12A between 12 and 13.
TEST(CallSheetCastPane, TheCastIsListedByLowestCharacterNumberWithGroupRowsForUncastCharacters) {
    struct Case {
        bool uncast;
        QStringList names;
    };
    const Case cases[] = {
        {false, {"none Actor", "twelve Actor", "twelveA Actor", "thirteen Actor"}},
        {true,
         {"Actor Has Been Cast", "none Actor", "twelve Actor", "twelveA Actor", "thirteen Actor",
          "Actor Has NOT Been Cast", "20 - ROLE NOBODY"}},
    };
    // Each case builds its own file, so the uncast character of the second case cannot leak into
    // the first, where no group rows may appear.
    for (const Case& c : cases) {
        CastPaneFixture cast;
        cast.addCast(QStringLiteral("thirteen"), QStringLiteral("13"));
        cast.addCast(QStringLiteral("twelveA"), QStringLiteral("12A"));
        cast.addCast(QStringLiteral("none"), QString());
        cast.addCast(QStringLiteral("twelve"), QStringLiteral("12"));
        if (c.uncast) {
            cast.addCharacter(QStringLiteral("nobody"), QStringLiteral("20"), QString());
        }
        cast.host.show(cast.pane);
        // Checks the model against Qt's rules for item models from here on. In Fatal mode a broken
        // rule aborts the run instead of being recorded as a plain failure.
        QAbstractItemModelTester tester(cast.pane.model(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        EXPECT_EQ(cast.names(), c.names);
        // No numbered character on the day: named in red, no time to edit.
        const QModelIndex none = cast.cell("none", CastRowsModel::NameColumn);
        // The index is looked up by key because the actor's row differs between the cases: it is
        // row 0 without group rows and row 1 below the "Actor Has Been Cast" heading.
        EXPECT_EQ(none.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        EXPECT_FALSE(cast.cell("none", CastRowsModel::ReadyColumn).flags() & Qt::ItemIsEditable);
        EXPECT_TRUE(cast.cell("twelve", CastRowsModel::ReadyColumn).flags() & Qt::ItemIsEditable);
        // Its rehearsal box shows unticked and disabled.
        const QModelIndex rehearses = cast.cell("none", CastRowsModel::RehearsesColumn);
        // The QVariant itself is compared. Converted with toInt, a missing value would give 0 as
        // well, which is the value of Qt::Unchecked, and a cell without any box would pass for an
        // unticked one.
        EXPECT_EQ(rehearses.data(Qt::CheckStateRole), QVariant(Qt::Unchecked));
        // The two flags are tested together, so the check fails if either one is set: the box must
        // be neither enabled nor tickable.
        EXPECT_FALSE(rehearses.flags() & (Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
    }
}

// Rows a, b and d start at 06:00 and c at 07:00. Typing 6:30 into b also moves d, which is below
// and had b's old time. Row c keeps its different time and does not stop the carrying down, and a
// stays because it is above the edited row.
TEST(CallSheetCastPane, ATypedTimeIsStoredAndCarriedDownToTheRowsBelow) {
    // Times are typed and shown in the user's locale, so it is fixed for the whole test. The guard
    // has to live until the last cell has been read.
    test::LocaleGuard english("en_US");
    CastPaneFixture cast;
    const char* keys[] = {"a", "b", "c", "d"};
    const char* numbers[] = {"1", "2", "3", "4"};
    const char* reports[] = {"06:00:00", "06:00:00", "07:00:00", "06:00:00"};
    for (int i = 0; i < 4; ++i) {
        cast.addCast(QLatin1String(keys[i]), QLatin1String(numbers[i]));
        cast.fill(keys[i], [&](kestrin::ScheduledActor& actor) {
            actor.setReportPickupLeaveTime(QLatin1String(reports[i]));
        });
    }
    cast.host.show(cast.pane);
    // The edit goes through the model's `setData` with the edit role, the same entry a cell editor
    // uses, so parsing, storing and carrying down all take part.
    ASSERT_TRUE(cast.pane.model()->setData(cast.cell("b", CastRowsModel::ReportPickupColumn),
                                           QStringLiteral("6:30"), Qt::EditRole));
    // The shown texts and the stored values are collected side by side. A row that is stored but
    // not refreshed in the model, or the reverse, then fails one of the two comparisons below.
    QStringList shown;
    QStringList stored;
    for (const char* key : keys) {
        shown << cast.cell(key, CastRowsModel::ReportPickupColumn).data().toString();
        stored << cast.stored(key)->reportPickupLeaveTime();
    }
    EXPECT_EQ(stored, QStringList({"06:00:00", "06:30:00", "07:00:00", "06:30:00"}));
    // The expected texts come from the time field's own formatter, so this checks which time each
    // cell shows and leaves the exact way of writing it to that class.
    EXPECT_EQ(shown, QStringList({CallSheetTimeField::shownTime(QStringLiteral("06:00:00")),
                                  CallSheetTimeField::shownTime(QStringLiteral("06:30:00")),
                                  CallSheetTimeField::shownTime(QStringLiteral("07:00:00")),
                                  CallSheetTimeField::shownTime(QStringLiteral("06:30:00"))}));

    // A text that is no time stores nothing and brings up the "Time" alert.
    EXPECT_FALSE(cast.pane.model()->setData(cast.cell("a", CastRowsModel::ReportPickupColumn),
                                            QStringLiteral("soon"), Qt::EditRole));
    // The refused text must leave the earlier value in place. Row a is used because the carrying
    // down above did not touch it, so its time is still the 06:00 set at the start.
    EXPECT_EQ(cast.stored("a")->reportPickupLeaveTime(), QStringLiteral("06:00:00"));
    EXPECT_TRUE(cast.pane.popover());
}

// The text is typed into the second row, so an alert placed at the top of the table or at the
// first row would not pass.
TEST(CallSheetCastPane, TheTimeAlertStandsBesideTheCellTypedInto) {
    CastPaneFixture cast;
    cast.addCast(QStringLiteral("a"), QStringLiteral("1"));
    cast.addCast(QStringLiteral("b"), QStringLiteral("2"));
    cast.host.show(cast.pane);
    // The pane is given a size and shown before the edit, since the alert takes its place from the
    // geometry of the cell and a table that was not laid out has no useful one.
    cast.pane.resize(1400, 400);
    cast.pane.show();
    const QModelIndex cell = cast.cell("b", CastRowsModel::ReportPickupColumn);
    EXPECT_FALSE(cast.pane.model()->setData(cell, QStringLiteral("xx"), Qt::EditRole));
    ASSERT_TRUE(cast.pane.popover());
    QTableView* view = cast.pane.tvCast();
    const QRect rect = view->visualRect(cell);
    // `visualRect` is in viewport coordinates, so the corner is mapped from the viewport and not
    // from the view, whose frame and headers would shift it. Moving to screen coordinates changes
    // the position alone, which is why the size is passed on as it is.
    EXPECT_EQ(cast.pane.popover()->anchorRect(),
              QRect(view->viewport()->mapToGlobal(rect.topLeft()), rect.size()));
}

TEST(CallSheetCastPane, TheRowsFollowTheLinksOfTheirDayAndRedrawTheRowsWhoseTimesWereStored) {
    CastPaneFixture cast;
    cast.addCast(QStringLiteral("a"), QStringLiteral("1"));
    cast.addCast(QStringLiteral("b"), QStringLiteral("2"));
    cast.host.show(cast.pane);
    // The signals are emitted by hand on the production's own change object, the one the pane
    // listens to. That isolates the pane's reaction from the code that normally links rows and
    // stores times.
    auto& changes = cast.production().changes<kestrin::ScheduledActorChanges>();
    // A row the file has since is read in when rows of this day were linked, not another day's.
    cast.addCast(QStringLiteral("c"), QStringLiteral("3"));
    Q_EMIT changes.scheduledActorLinkedToScheduledActor(QStringLiteral("another-day"),
                                                        {QStringLiteral("c")});
    // Row c is already in the file at this point, written by plain SQL that tells nobody. The
    // unchanged list shows that the signal for another day did not make the pane read its rows
    // again.
    EXPECT_EQ(cast.names(), QStringList({"a Actor", "b Actor"}));
    Q_EMIT changes.scheduledActorLinkedToScheduledActor(cast.day, {QStringLiteral("c")});
    EXPECT_EQ(cast.names(), QStringList({"a Actor", "b Actor", "c Actor"}));

    // The spy is created after the rows were read in again, so it counts nothing but the changes
    // caused by the signal on the next line.
    QSignalSpy redrawn(cast.pane.model(), &QAbstractItemModel::dataChanged);
    Q_EMIT changes.scheduledActorTimesStored(cast.day, {QStringLiteral("b")});
    // Fatal on purpose: the next line reads the first recorded signal, which does not exist when
    // the count is 0. Exactly one signal also means that row a was not redrawn separately.
    ASSERT_EQ(redrawn.count(), 1);
    EXPECT_EQ(redrawn.at(0).at(0).toModelIndex().row(), cast.cell("b", 0).row());
}

TEST(CallSheetCastPane, OnlyTheFileOwnerOrAScheduleOwnerDragsActorRows) {
    for (const bool owner : {true, false}) {
        CastPaneFixture cast;
        cast.addCast(QStringLiteral("a"), QStringLiteral("1"));
        // The uncast character is there for the last check of the loop. Without it there would be
        // no group rows, and row 0 would be the actor row instead of a heading.
        cast.addCharacter(QStringLiteral("nobody"), QStringLiteral("2"), QString());
        if (!owner) {
            cast.fixture.signInAs(
                cast.fixture.addParticipant(QStringLiteral("Pat"), QStringLiteral("Runner")));
        }
        cast.host.show(cast.pane);
        const QModelIndex actor = cast.cell("a", CastRowsModel::NameColumn);
        EXPECT_EQ(bool(actor.flags() & Qt::ItemIsDragEnabled), owner);
        // The caller owns what `mimeData` returns, hence the unique_ptr. The result may be null
        // for a row that cannot be dragged, so the comparison below reads a null pointer as an
        // empty text.
        std::unique_ptr<QMimeData> data(cast.pane.model()->mimeData({actor}));
        EXPECT_EQ(data ? data->text() : QString(),
                  owner ? QStringLiteral("ScheduledActor:a") : QString());
        // Group and character rows are never dragged.
        EXPECT_FALSE(cast.pane.model()->index(0, 0).flags() & Qt::ItemIsDragEnabled);
    }
}

TEST(CallSheetCastPane, EditShowsForManagersOnlyAndAddCarForEveryUser) {
    test::LocaleGuard english("en_US");
    for (const bool manage : {true, false}) {
        SCOPED_TRACE(manage);
        CastPaneFixture cast;
        cast.addCast(QStringLiteral("a"), QStringLiteral("1"));
        cast.fill("a",
                  [](kestrin::ScheduledActor& a) { a.setNotes(QStringLiteral("Needs a driver")); });
        // Neither the file owner nor a schedule owner: the row still offers to add a line.
        cast.fixture.signInAs(
            cast.fixture.addParticipant(QStringLiteral("Pat"), QStringLiteral("Runner")));
        // The right to manage comes from the host and is separate from who is signed in. Both runs
        // use the same participant, so the Edit button can differ for no other reason than this
        // flag.
        cast.host.mayManage = manage;
        cast.host.show(cast.pane);
        // The click below is aimed with `visualRect`, so the pane needs a real size and must be
        // shown first. The width leaves the buttons of the name cell room to be drawn.
        cast.pane.resize(1400, 300);
        cast.pane.show();
        const QModelIndex name = cast.cell("a", CastRowsModel::NameColumn);
        EXPECT_TRUE(name.data(CastRowsModel::AddTransportationRole).toBool());
        EXPECT_EQ(name.data(CastRowsModel::EditActorRole).toBool(), manage);
        const QRect rect = cast.pane.tvCast()->visualRect(name);
        // The click goes to the place of the Edit button in both runs. Without the right to manage
        // there is nothing to hit there, and the host must record no segue.
        QTest::mouseClick(cast.pane.tvCast()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          CastRowDelegate::editActorRect(name, rect).center());
        EXPECT_EQ(cast.host.segues,
                  manage ? QStringList{QStringLiteral("editCastActor")} : QStringList());
        if (manage) {
            test::saveScreenshot(&cast.pane,
                                 QStringLiteral("callsheet_panels/cast_pane_edit_button.png"));
        }
    }
}

TEST(CallSheetCastPane, TheRowOfAnActorSavedInTheCastActorEditorIsDrawnAgain) {
    test::LocaleGuard english("en_US");
    CastPaneFixture cast;
    cast.addCast(QStringLiteral("a"), QStringLiteral("1"));
    cast.addCast(QStringLiteral("b"), QStringLiteral("2"));
    cast.host.show(cast.pane);
    // `editActor` takes a row number and not a key, so the row is looked up first. The editor it
    // opens is then found by type in the window that holds the call sheet.
    cast.pane.editActor(cast.pane.rows()->rowOfScheduledActor(QStringLiteral("b")));
    auto* editor =
        cast.host.callSheetWidget()->window()->findChild<CallSheetCastActorViewController*>();
    ASSERT_TRUE(editor);
    // The spy starts after the editor is open, so whatever opening it may have changed does not
    // count. `save()` is called with nothing edited: the redraw has to follow from the saving
    // itself and must reach b's row alone.
    QSignalSpy redrawn(cast.pane.model(), &QAbstractItemModel::dataChanged);
    editor->save();
    ASSERT_EQ(redrawn.size(), 1);
    EXPECT_EQ(redrawn.at(0).at(0).toModelIndex().row(),
              cast.pane.rows()->rowOfScheduledActor(QStringLiteral("b")));
}

TEST(CallSheetCastPane, AnActorRowShowsTheHeadShotAndTheScheduledActorsNotes) {
    CastPaneFixture cast;
    cast.addCast(QStringLiteral("a"), QStringLiteral("1"));
    cast.fill("a",
              [](kestrin::ScheduledActor& a) { a.setNotes(QStringLiteral("Needs a driver")); });
    // Points the actor at an attachment that the file does not hold. The cell must still give a
    // picture, as the non-null pixmap below shows, and the dead reference must be gone from the
    // actor by the time the column is read.
    cast.fixture.file().execute(
        "UPDATE tblActor SET HeadShotAttachmentUUID = 'gone' WHERE ActorUUID = 'actor-a'");
    cast.host.show(cast.pane);
    const QModelIndex name = cast.cell("a", CastRowsModel::NameColumn);
    EXPECT_FALSE(name.data(Qt::DecorationRole).value<QPixmap>().isNull());
    EXPECT_EQ(name.data(CastRowsModel::ActorNotesRole).toString(),
              QStringLiteral("Needs a driver"));
    // A head shot whose attachment is gone is forgotten on the actor.
    EXPECT_EQ(cast.fixture.file().queryText(
                  "SELECT HeadShotAttachmentUUID FROM tblActor WHERE ActorUUID = 'actor-a'"),
              QString());
}

// Dropping b on a links b's ready time to the actor: its type becomes 4, its link holds "actor-a",
// which is the actor's key and not the scheduled row's "a", and it takes over a's make-up time of
// 06:00.
TEST(CallSheetCastPane, ACastRowDroppedOnAnotherFollowsThatActor) {
    CastPaneFixture cast;
    cast.addCast(QStringLiteral("a"), QStringLiteral("1"));
    cast.addCast(QStringLiteral("b"), QStringLiteral("2"));
    cast.addCast(QStringLiteral("c"), QStringLiteral("3"));
    cast.fill("a", [](kestrin::ScheduledActor& a) {
        a.setReadyTime(QStringLiteral("07:00:00"));
        a.setHairMakeupTime(QStringLiteral("06:00:00"));
    });
    cast.host.show(cast.pane);
    auto* model = cast.pane.model();
    // Builds the dragged text the way a drag would deliver it. The returned unique_ptr lives to
    // the end of the full expression it is used in, so passing `.get()` straight into a model call
    // is valid for the length of that call.
    const auto dragged = [](const char* text) {
        auto* data = new QMimeData;
        data->setText(QLatin1String(text));
        return std::unique_ptr<QMimeData>(data);
    };
    const QModelIndex onA = cast.cell("a", CastRowsModel::NameColumn);
    // Texts of a kind no actor row takes are refused while they hover; plain words are taken.
    EXPECT_FALSE(
        model->canDropMimeData(dragged("CallSheetNote:x").get(), Qt::CopyAction, -1, -1, onA));
    // Row and column -1 with a valid parent is Qt's way of saying that the drop is on the item
    // itself and not between rows. The next check passes an invalid parent, a drop on the empty
    // area, and even an actor row is refused there.
    EXPECT_TRUE(model->canDropMimeData(dragged("hello").get(), Qt::CopyAction, -1, -1, onA));
    EXPECT_FALSE(model->canDropMimeData(dragged("ScheduledActor:b").get(), Qt::CopyAction, -1, -1,
                                        QModelIndex()));
    ASSERT_TRUE(
        model->dropMimeData(dragged("ScheduledActor:b").get(), Qt::CopyAction, -1, -1, onA));
    const auto b = cast.stored("b");
    EXPECT_EQ(b->readyTimeType(), 4);
    EXPECT_EQ(b->readyTimeLinkToUUID(), QStringLiteral("actor-a"));
    EXPECT_EQ(b->hairMakeupTime(), QStringLiteral("06:00:00"));
    // Its ready-type entry names the actor it follows: shown in the cell and as the fourth entry
    // of its list, where choosing it changes nothing. An unlinked row's fourth entry is "Linked".
    EXPECT_EQ(cast.cell("b", CastRowsModel::ReadyTypeColumn).data().toString(),
              QStringLiteral("a Actor"));
    auto* table = cast.pane.findChild<QTableView*>();
    ASSERT_NE(table, nullptr);
    // Row a is not linked and b now is, so the pair covers both texts of the fourth entry. The
    // list is read from an editor made by the table's own delegate, the way the table does it when
    // a cell is opened.
    for (const char* key : {"a", "b"}) {
        SCOPED_TRACE(key);
        const QModelIndex type = cast.cell(key, CastRowsModel::ReadyTypeColumn);
        // The delegate hands over a new widget. The unique_ptr deletes it at the end of each
        // round, before the viewport that is its parent could do so.
        std::unique_ptr<QWidget> editor(
            table->itemDelegate()->createEditor(table->viewport(), QStyleOptionViewItem(), type));
        auto* box = qobject_cast<QComboBox*>(editor.get());
        ASSERT_NE(box, nullptr);
        QStringList entries;
        for (int entry = 0; entry < box->count(); ++entry) {
            entries << box->itemText(entry);
        }
        EXPECT_EQ(entries, QStringList({"Shooting Call +/-", "Crew Call +/-", "No Ready Time",
                                        *key == 'b' ? "a Actor" : "Linked"}));
        // Kept for the comparison after choosing entry 3, the fourth in the list. Linking happens
        // by dropping a row, so choosing the entry must leave a's type as it was and b's at 4.
        const qint64 before = cast.stored(key)->readyTimeType();
        box->setCurrentIndex(3);
        table->itemDelegate()->setModelData(box, model, type);
        EXPECT_EQ(cast.stored(key)->readyTimeType(), before);
    }
    EXPECT_EQ(cast.stored("b")->readyTimeLinkToUUID(), QStringLiteral("actor-a"));
    // A cast row carries no day: another day's row is taken while it hovers and linked like this
    // day's, alone or dragged with this day's rows, with nothing said.
    const QString other = cast.fixture.addDay(cast.fixture.boardA, 2);
    // Two rows on day 2 for actors who also have rows on day 1. "elsewhere" is dropped alone.
    // "away" is dropped together with c, and neither of those two has been linked before, so their
    // links can come from that drop alone.
    cast.fixture.file().execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
        "ShootDayActorType, DeletedFlag) VALUES ('elsewhere', ?, 'actor-b', 1, 0), "
        "('away', ?, 'actor-c', 1, 0)",
        {other, other});
    const auto elsewhere = dragged("ScheduledActor:elsewhere");
    EXPECT_TRUE(model->canDropMimeData(elsewhere.get(), Qt::CopyAction, -1, -1,
                                       cast.cell("a", CastRowsModel::NameColumn)));
    EXPECT_TRUE(model->dropMimeData(elsewhere.get(), Qt::CopyAction, -1, -1,
                                    cast.cell("a", CastRowsModel::NameColumn)));
    EXPECT_EQ(cast.stored("elsewhere")->readyTimeType(), 4);
    EXPECT_EQ(cast.stored("elsewhere")->readyTimeLinkToUUID(), QStringLiteral("actor-a"));
    EXPECT_EQ(cast.stored("elsewhere")->hairMakeupTime(), QStringLiteral("06:00:00"));
    EXPECT_FALSE(cast.pane.alert());
    // Several dragged rows travel as one text with a line for each. The row of the other day comes
    // first here, so a drop that handled just the first line, or just this day's rows, would leave
    // "away" or c unlinked.
    const auto mixed = dragged("ScheduledActor:away\nScheduledActor:c");
    EXPECT_TRUE(model->canDropMimeData(mixed.get(), Qt::CopyAction, -1, -1,
                                       cast.cell("a", CastRowsModel::NameColumn)));
    EXPECT_TRUE(model->dropMimeData(mixed.get(), Qt::CopyAction, -1, -1,
                                    cast.cell("a", CastRowsModel::NameColumn)));
    for (const char* key : {"c", "away"}) {
        EXPECT_EQ(cast.stored(key)->readyTimeType(), 4) << key;
        EXPECT_EQ(cast.stored(key)->readyTimeLinkToUUID(), QStringLiteral("actor-a")) << key;
    }
    EXPECT_FALSE(cast.pane.alert());
    test::saveScreenshot(&cast.pane, QStringLiteral("callsheet_panels/cast_pane_mixed_drop"));
}

TEST(CallSheetCastPane, ACrewLineDroppedOnAnActorFollowsTheActorsHairAndMakeUp) {
    struct Case {
        const char* text;    // %1 this day, %2 another day
        bool hovers;         // the drop is offered
        const char* stored;  // "<table>:<key>" whose call follows actor-a, "" for none
    };
    // The texts have the fields kind, key and day, and for a department participant also the key
    // of the participant's call. That call is the record that gets linked, so the first case
    // expects "sp" and not "sdp". Additional crew holds its call itself, hence "ac".
    const Case cases[] = {
        {"ScheduledDepartmentParticipant:sdp:%1:sp", true, "sp"},
        {"ScheduledDepartmentAdditionalCrew:ac:%1", true, "ac"},
        // A crew text of another day is refused while it hovers.
        {"ScheduledDepartmentParticipant:sdp:%2:sp", false, ""},
        // A text that names this day for a call of another day is refused as well: the records
        // are checked against the day.
        {"ScheduledDepartmentParticipant:sdp2:%1:sp-other", false, ""},
        {"ScheduledDepartmentAdditionalCrew:ac-other:%1", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CastPaneFixture cast;
        cast.addCast(QStringLiteral("a"), QStringLiteral("1"));
        const QString other = cast.fixture.addDay(cast.fixture.boardA, 2);
        // Each kind of record is written twice, once for this day and once for day 2. The calls
        // all start with time type 2, so the final query, which asks for type 20, can find no call
        // that the drop did not change.
        cast.fixture.file().execute(
            "INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID, StripBoardDayUUID, "
            "CallSheetTimeType, DeletedFlag) VALUES ('sp', ?, 2, 0), ('sp-other', ?, 2, 0)",
            {cast.day, other});
        cast.fixture.file().execute(
            "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, StripBoardDayUUID, "
            "DeletedFlag) VALUES ('dept', ?, 0), ('dept-other', ?, 0)",
            {cast.day, other});
        cast.fixture.file().execute(
            "INSERT INTO tblScheduledDepartmentAdditionalCrew "
            "(ScheduledDepartmentAdditionalCrewUUID, "
            "ScheduledDepartmentUUID, CallSheetTimeType, DeletedFlag) VALUES ('ac', 'dept', 2, 0), "
            "('ac-other', 'dept-other', 2, 0)");
        cast.fixture.file().execute(
            "INSERT INTO tblScheduledDepartmentParticipant (ScheduledDepartmentParticipantUUID, "
            "ScheduledDepartmentUUID, ScheduledParticipantUUID, AdditionalCrewFlag, DeletedFlag) "
            "VALUES ('sdp', 'dept', 'sp', 0, 0), ('sdp2', 'dept-other', 'sp-other', 0, 0)");
        cast.host.show(cast.pane);
        auto data = std::make_unique<QMimeData>();
        // The markers are replaced by name. QString::arg fills the lowest marker present, so in
        // the text that holds just %2 it would put this day's key where the other day's belongs.
        data->setText(QString::fromLatin1(c.text)
                          .replace(QLatin1String("%1"), cast.day)
                          .replace(QLatin1String("%2"), other));
        const QModelIndex onA = cast.cell("a", CastRowsModel::NameColumn);
        auto* model = cast.pane.model();
        EXPECT_EQ(model->canDropMimeData(data.get(), Qt::CopyAction, -1, -1, onA), c.hovers);
        // The drop is made even where hovering was refused, and its result is left aside: the
        // stored calls decide. A refusal must therefore hold in the drop itself and not just in
        // the hover check.
        model->dropMimeData(data.get(), Qt::CopyAction, -1, -1, onA);
        // Collects the linked calls of both tables in one text. No link gives an empty text, and a
        // drop that tied one call too many would give a list such as "sp,ac" and fail the
        // comparison.
        const QString tied = cast.fixture.file().queryText(
            "SELECT group_concat(k) FROM (SELECT ScheduledParticipantUUID AS k FROM "
            "tblScheduledParticipant WHERE CallSheetTimeType = 20 AND CallLinkToUUID = 'actor-a' "
            "UNION ALL SELECT ScheduledDepartmentAdditionalCrewUUID FROM "
            "tblScheduledDepartmentAdditionalCrew WHERE CallSheetTimeType = 20 AND CallLinkToUUID "
            "= 'actor-a')");
        EXPECT_EQ(tied, QLatin1String(c.stored));
    }
}

TEST(CallSheetCastPane, AnActorsTransportLineIsAddedFromItsRowAndEditedInPlace) {
    test::LocaleGuard english("en_US");
    CastPaneFixture cast;
    cast.addCast(QStringLiteral("a"), QStringLiteral("1"));
    cast.fixture.file().execute(
        "INSERT INTO tblReportPickup (ReportPickupUUID, Title, SortOrder) VALUES ('base', 'Base "
        "Camp', 1)");
    // The actor gets a place and a time to report before the line is added, because the new line's
    // description is made from the place: "Base Camp" and "a Actor" become "Base Camp - a Actor".
    cast.fill("a", [](kestrin::ScheduledActor& a) {
        a.setReportPickupLeaveUUID(QStringLiteral("base"));
        a.setReportPickupLeaveTime(QStringLiteral("05:30:00"));
    });
    cast.host.show(cast.pane);
    cast.pane.resize(1400, 300);
    cast.pane.show();
    const QModelIndex name = cast.cell("a", CastRowsModel::NameColumn);
    ASSERT_TRUE(name.data(CastRowsModel::AddTransportationRole).toBool());
    test::saveScreenshot(&cast.pane, QStringLiteral("callsheet_panels/cast_pane_add_car.png"));
    const QRect rect = cast.pane.tvCast()->visualRect(name);
    // Clicks where the delegate places the add button within the name cell, using the delegate's
    // own rectangle, so the test follows the button if its place in the cell changes.
    QTest::mouseClick(cast.pane.tvCast()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      CastRowDelegate::addTransportationRect(rect).center());
    auto& file = cast.fixture.file();
    // The line belongs to the scheduled actor and not to the actor: EntityUUID is "a", the key of
    // the row on this day. The day is stored on the line as well, so both are checked in one text.
    EXPECT_EQ(file.queryText("SELECT Description || '/' || StripBoardDayUUID FROM "
                             "tblScheduledTransportation WHERE EntityUUID = 'a'"),
              QStringLiteral("Base Camp - a Actor/") + cast.day);
    // The line follows its actor, and the actor offers no second one.
    const int line = cast.pane.rows()->rowOfScheduledActor(QStringLiteral("a")) + 1;
    ASSERT_EQ(cast.pane.model()->index(line, 0).data(CastRowsModel::KindRole).toInt(),
              int(CastRow::Kind::Transportation));
    EXPECT_FALSE(cast.cell("a", CastRowsModel::NameColumn)
                     .data(CastRowsModel::AddTransportationRole)
                     .toBool());
    auto* model = cast.pane.model();
    ASSERT_TRUE(model->setData(model->index(line, CastRowsModel::NameColumn),
                               QStringLiteral("Van - a Actor"), Qt::EditRole));
    ASSERT_TRUE(model->setData(model->index(line, CastRowsModel::ReportPickupColumn),
                               QStringLiteral("6:15"), Qt::EditRole));
    EXPECT_FALSE(model->setData(model->index(line, CastRowsModel::ReportPickupColumn),
                                QStringLiteral("soon"), Qt::EditRole));
    EXPECT_TRUE(cast.pane.popover());
    // The key of the line was made by the click and is not known here, so it is read from the
    // table, which holds this one line. The refused "soon" must have left the 06:15 typed before
    // it.
    const auto stored = kestrin::loadRecord<kestrin::ScheduledTransportation>(
        cast.production(),
        file.queryText("SELECT ScheduledTransportationUUID FROM tblScheduledTransportation"));
    EXPECT_EQ(stored->description(), QStringLiteral("Van - a Actor"));
    EXPECT_EQ(stored->time(), QStringLiteral("06:15:00"));
}

// Actor a's transport line "car" (type Bus when `typed`) and actor b's "van" without a type.
void addTransportLines(CastPaneFixture& cast, bool typed) {
    // Both actors and their lines are written straight to the file, so this has to run before the
    // pane is shown. Bus gets sort order 1, which a test that adds a second type relies on.
    cast.addCast(QStringLiteral("a"), QStringLiteral("1"));
    cast.addCast(QStringLiteral("b"), QStringLiteral("2"));
    auto& file = cast.fixture.file();
    file.execute(
        "INSERT INTO tblTransportationType (TransportationTypeUUID, Title, SortOrder, "
        "DeletedFlag) VALUES ('bus', 'Bus', 1, 0)");
    // The numbered markers let the day be bound once and used for both lines. An untyped "car" is
    // stored with an empty type, the same as "van".
    file.execute(
        "INSERT INTO tblScheduledTransportation (ScheduledTransportationUUID, EntityUUID, "
        "StripBoardDayUUID, TransportationTypeUUID, Time, Description, DeletedFlag) VALUES "
        "('car', 'a', ?1, ?2, '1970-01-01 05:30:00', 'Car - a Actor', 0), ('van', 'b', ?1, '', "
        "'1970-01-01 05:45:00', 'Van - b Actor', 0)",
        {cast.day, typed ? QStringLiteral("bus") : QString()});
}

// A transport line stands directly below its actor, so the row is the actor's plus one. This holds
// just for an actor who has a line; for another one it would name whatever row comes next.
int transportRow(CastPaneFixture& cast, const char* actor) {
    return cast.pane.rows()->rowOfScheduledActor(QLatin1String(actor)) + 1;
}

TEST(CallSheetCastPane, EveryUserEditsAnActorsTransportLineAndOnlyOwnersDeleteIt) {
    test::LocaleGuard english("en_US");
    for (const bool owner : {true, false}) {
        SCOPED_TRACE(owner);
        CastPaneFixture cast;
        addTransportLines(cast, false);
        if (!owner) {
            cast.fixture.signInAs(
                cast.fixture.addParticipant(QStringLiteral("Pat"), QStringLiteral("Runner")));
        }
        cast.host.show(cast.pane);
        cast.pane.resize(1400, 400);
        cast.pane.show();
        auto* model = cast.pane.model();
        const int line = transportRow(cast, "a");
        ASSERT_EQ(model->index(line, 0).data(CastRowsModel::KindRole).toInt(),
                  int(CastRow::Kind::Transportation));
        // A transport row reuses the columns of the actor rows for its own values. "bus" is found
        // in spite of its small letter and shown as "Bus", and the name cell puts "Transportation:
        // " before a description that is stored without it.
        const struct {
            int column;
            QString typed;
            QString shown;
        } edits[] = {
            {CastRowsModel::ReadyTypeColumn, "bus", "Bus"},
            {CastRowsModel::NameColumn, "Van - a Actor", "Transportation: Van - a Actor"},
            {CastRowsModel::kTransportationNotesFirstColumn, "Side gate", "Side gate"},
            {CastRowsModel::ReportPickupColumn, "6:15", CallSheetTimeField::shownTime("06:15:00")},
        };
        for (const auto& edit : edits) {
            const QModelIndex cell = model->index(line, edit.column);
            ASSERT_TRUE(cell.flags() & Qt::ItemIsEditable);
            EXPECT_TRUE(model->setData(cell, edit.typed, Qt::EditRole));
            EXPECT_EQ(cell.data().toString(), edit.shown);
        }
        // In SQL, joining text with a NULL gives NULL, so this one comparison also fails if any of
        // the four values was not stored. The time keeps the date part 1970-01-01 that the column
        // had before.
        EXPECT_EQ(cast.fixture.file().queryText(
                      "SELECT TransportationTypeUUID || '/' || Description || '/' || Notes || '/' "
                      "|| Time FROM tblScheduledTransportation WHERE "
                      "ScheduledTransportationUUID = 'car'"),
                  QStringLiteral("bus/Van - a Actor/Side gate/1970-01-01 06:15:00"));
        const QModelIndex remove = model->index(line, CastRowsModel::kTransportationDeleteColumn);
        EXPECT_EQ(remove.data(CastRowsModel::DeleteTransportationRole).toBool(), owner);
        if (!owner) {
            continue;
        }
        // The delete column may lie outside the visible part of the table, so it is scrolled into
        // view before its rectangle is taken. In the other order the click would go to the place
        // the cell had before scrolling.
        cast.pane.tvCast()->scrollTo(remove);
        const QPoint button =
            CastRowDelegate::addTransportationRect(cast.pane.tvCast()->visualRect(remove)).center();
        QTest::mouseClick(cast.pane.tvCast()->viewport(), Qt::LeftButton, Qt::NoModifier, button);
        ASSERT_TRUE(cast.pane.alert());
        EXPECT_EQ(cast.pane.alert()->alertName(), QStringLiteral("deleteScheduledTransportation"));
        // Button 2 declines. The flag must still be 0 afterwards, and since the row has stayed
        // where it was, the same point can be clicked again to bring the question back.
        cast.pane.alert()->button(2)->click();
        EXPECT_EQ(cast.fixture.file().queryInteger("SELECT DeletedFlag FROM "
                                                   "tblScheduledTransportation WHERE "
                                                   "ScheduledTransportationUUID = 'car'"),
                  0);
        QTest::mouseClick(cast.pane.tvCast()->viewport(), Qt::LeftButton, Qt::NoModifier, button);
        // Button 1 confirms. The line is marked with DeletedFlag and not removed from its table,
        // so the query can still find it by key.
        cast.pane.alert()->button(1)->click();
        EXPECT_EQ(cast.fixture.file().queryInteger("SELECT DeletedFlag FROM "
                                                   "tblScheduledTransportation WHERE "
                                                   "ScheduledTransportationUUID = 'car'"),
                  1);
        // The line's row goes, b's stays, and a offers to add one again.
        EXPECT_EQ(cast.pane.model()->rowOfTransportation(QStringLiteral("car")), -1);
        EXPECT_GE(cast.pane.model()->rowOfTransportation(QStringLiteral("van")), 0);
        EXPECT_TRUE(cast.cell("a", CastRowsModel::NameColumn)
                        .data(CastRowsModel::AddTransportationRole)
                        .toBool());
    }
}

TEST(CallSheetCastPane, ATypedTransportationTypeNotListedIsOfferedAndNoKeepsTheTypedTitle) {
    struct Case {
        bool typed;         // the line had the type Bus
        bool yes;           // the answer to the offer
        const char* shown;  // the type cell afterwards
        bool added;         // "Van" is a type of the file, and the line's
    };
    // Answering No has two outcomes. A line without a type goes on showing the typed "Van"
    // although nothing is stored, while a line that had Bus returns to "Bus". Yes stores the type
    // and gives it to the line.
    const Case cases[] = {
        {false, false, "Van", false},
        {true, false, "Bus", false},
        {false, true, "Van", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        CastPaneFixture cast;
        addTransportLines(cast, c.typed);
        cast.host.show(cast.pane);
        auto* model = cast.pane.model();
        const QModelIndex type =
            model->index(transportRow(cast, "a"), CastRowsModel::ReadyTypeColumn);
        // The result is false because nothing has been stored yet: the text is not in the list and
        // the question is still open. The answer to the alert decides what becomes of it.
        EXPECT_FALSE(model->setData(type, QStringLiteral("Van"), Qt::EditRole));
        ASSERT_TRUE(cast.pane.alert());
        EXPECT_EQ(cast.pane.alert()->alertName(), QStringLiteral("newType"));
        EXPECT_EQ(cast.pane.alert()->message(),
                  QStringLiteral("The transportation type you entered is not in the "
                                 "list.\n\nDo you want to add it?"));
        // Until the answer the cell shows what was typed.
        EXPECT_EQ(type.data().toString(), QStringLiteral("Van"));
        cast.pane.alert()->button(c.yes ? 1 : 2)->click();
        EXPECT_EQ(type.data().toString(), QLatin1String(c.shown));
        // The join gives no row for a line without a stored type, so the text is empty in the
        // first case. A new type is sorted after the existing ones: Bus has 1, so Van becomes
        // "Van:2".
        EXPECT_EQ(cast.fixture.file().queryText(
                      "SELECT t.Title || ':' || t.SortOrder FROM tblScheduledTransportation l "
                      "JOIN tblTransportationType t ON t.TransportationTypeUUID = "
                      "l.TransportationTypeUUID WHERE l.ScheduledTransportationUUID = 'car'"),
                  c.added   ? QStringLiteral("Van:2")
                  : c.typed ? QStringLiteral("Bus:1")
                            : QString());
        // The other line's row offers the new type as well.
        EXPECT_EQ(model->transportationTypeList()->indexOfText(QStringLiteral("van")) >= 0,
                  c.added);
    }
}

TEST(CallSheetCastPane, AStandInOrPhotoDoubleRowShowsAndStoresItsOwnTimes) {
    test::LocaleGuard english("en_US");
    for (const bool manager : {true, false}) {
        SCOPED_TRACE(manager);
        CastPaneFixture cast;
        cast.addCast(QStringLiteral("a"), QStringLiteral("1"));
        auto& file = cast.fixture.file();
        file.execute(
            "INSERT INTO tblReportPickup (ReportPickupUUID, Title, SortOrder) VALUES ('base', "
            "'Base Camp', 1)");
        file.execute(
            "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
            "SpecialtyType, ReadyTime, ReportPickupMinutes, LeaveMinutes, DeletedFlag) VALUES "
            "('stand', 'a', 1, '1970-01-01 08:00:00', 30, 15, 0), ('double', 'a', 2, '', 0, 0, "
            "0)");
        if (!manager) {
            cast.fixture.signInAs(
                cast.fixture.addParticipant(QStringLiteral("Pat"), QStringLiteral("Runner")));
        }
        cast.host.show(cast.pane);
        auto* model = cast.pane.model();
        const int stand = cast.pane.rows()->rowOfScheduledActor(QStringLiteral("a")) + 1;
        const auto text = [&](int row, int column) {
            return model->index(row, column).data().toString();
        };
        EXPECT_EQ(text(stand, CastRowsModel::NameColumn), QStringLiteral("Stand-In"));
        EXPECT_EQ(text(stand + 1, CastRowsModel::NameColumn), QStringLiteral("Photo Double"));
        EXPECT_EQ(text(stand, CastRowsModel::ReportPickupColumn),
                  CallSheetTimeField::shownTime("07:30:00"));
        EXPECT_EQ(text(stand, CastRowsModel::LeaveColumn),
                  CallSheetTimeField::shownTime("07:15:00"));
        // No ready time: neither time; no leave minutes: no leave time.
        EXPECT_EQ(text(stand + 1, CastRowsModel::ReportPickupColumn), QString());
        EXPECT_EQ(text(stand + 1, CastRowsModel::LeaveColumn), QString());
        for (int column :
             {CastRowsModel::ReadyColumn, CastRowsModel::ReportPickupPointColumn,
              CastRowsModel::ReportPickupMinutesColumn, CastRowsModel::LeaveMinutesColumn}) {
            EXPECT_EQ(bool(model->index(stand, column).flags() & Qt::ItemIsEditable), manager);
        }
        if (!manager) {
            continue;
        }
        // Traced with the values typed here: ready at 00:20, minus 30 minutes, gives a report at
        // 23:50, and minus another 10 gives a leave time of 23:40. The subtraction has to wrap at
        // midnight instead of going negative.
        const QModelIndex ready = model->index(stand + 1, CastRowsModel::ReadyColumn);
        EXPECT_TRUE(model->setData(ready, QStringLiteral("00:20"), Qt::EditRole));
        EXPECT_TRUE(
            model->setData(model->index(stand + 1, CastRowsModel::ReportPickupMinutesColumn),
                           QStringLiteral("30"), Qt::EditRole));
        EXPECT_TRUE(model->setData(model->index(stand + 1, CastRowsModel::LeaveMinutesColumn),
                                   QStringLiteral("10"), Qt::EditRole));
        // The pickup point cell takes the position in the list as its value and not the title, so
        // the position of "Base Camp" is looked up first. The cell then shows the title again.
        EXPECT_TRUE(model->setData(
            model->index(stand + 1, CastRowsModel::ReportPickupPointColumn),
            model->reportPickupList()->indexOfText(QStringLiteral("Base Camp")), Qt::EditRole));
        // A report before midnight shows as the evening before.
        EXPECT_EQ(text(stand + 1, CastRowsModel::ReportPickupColumn),
                  CallSheetTimeField::shownTime("23:50:00"));
        EXPECT_EQ(text(stand + 1, CastRowsModel::LeaveColumn),
                  CallSheetTimeField::shownTime("23:40:00"));
        EXPECT_EQ(text(stand + 1, CastRowsModel::ReportPickupPointColumn),
                  QStringLiteral("Base Camp"));
        // A typed text that is no time stays in the field; the entry keeps its times.
        EXPECT_FALSE(model->setData(ready, QStringLiteral("soon"), Qt::EditRole));
        EXPECT_TRUE(cast.pane.popover());
        // The cell goes on showing the refused text so that it can be corrected, while the report
        // time beside it is still worked out from the stored 00:20. Shown and stored value differ
        // here by intention.
        EXPECT_EQ(ready.data().toString(), QStringLiteral("soon"));
        EXPECT_EQ(text(stand + 1, CastRowsModel::ReportPickupColumn),
                  CallSheetTimeField::shownTime("23:50:00"));
        EXPECT_EQ(file.queryText("SELECT ReadyTime || '/' || ReportPickupUUID || '/' || "
                                 "ReportPickupMinutes || '/' || LeaveMinutes FROM "
                                 "tblScheduledExtraTime WHERE ScheduledExtraTimeUUID = 'double'"),
                  QStringLiteral("1970-01-01 00:20:00/base/30/10"));
        // The stand-in entry is not touched by its neighbour's edits.
        EXPECT_EQ(file.queryInteger("SELECT ReportPickupMinutes FROM tblScheduledExtraTime WHERE "
                                    "ScheduledExtraTimeUUID = 'stand'"),
                  30);
    }
}

TEST(CallSheetCastPane, ACrewMemberDroppedOnAnActorRowFollowsTheirMakeUpTime) {
    CastPaneFixture cast;
    cast.addCast(QStringLiteral("a"), QStringLiteral("1"));
    cast.fill("a", [](kestrin::ScheduledActor& a) { a.setHairMakeupTime("06:00:00"); });
    auto& file = cast.fixture.file();
    file.execute(
        "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, StripBoardDayUUID, "
        "DeletedFlag) VALUES ('block', ?, 0)",
        {cast.day});
    // The call carries an offset of -20 minutes, which must outlive the linking: the new call time
    // is worked out from it and from the make-up time of the actor the drop landed on.
    file.execute(
        "INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID, StripBoardDayUUID, "
        "ParticipantUUID, CallSheetTimePlusMinus, DeletedFlag) VALUES ('call', ?, 'person', "
        "-20, "
        "0)",
        {cast.day});
    file.execute(
        "INSERT INTO tblScheduledDepartmentParticipant (ScheduledDepartmentParticipantUUID, "
        "ScheduledDepartmentUUID, ScheduledParticipantUUID, AdditionalCrewFlag, DeletedFlag) "
        "VALUES ('placed', 'block', 'call', 0, 0)");
    cast.host.show(cast.pane);
    auto* model = cast.pane.model();
    const QModelIndex onA = cast.cell("a", CastRowsModel::NameColumn);
    const auto dragged = [](const QString& text) {
        auto data = std::make_unique<QMimeData>();
        data->setText(text);
        return data;
    };
    const QString crew =
        QStringLiteral("ScheduledDepartmentParticipant:placed:%1:call").arg(cast.day);
    // The same crew member with a day key that is not this day's. The refusal here and the
    // acceptance below differ in that one field of the text.
    EXPECT_FALSE(model->canDropMimeData(
        dragged(QStringLiteral("ScheduledDepartmentParticipant:placed:elsewhere:call")).get(),
        Qt::CopyAction, -1, -1, onA));
    ASSERT_TRUE(model->canDropMimeData(dragged(crew).get(), Qt::CopyAction, -1, -1, onA));
    ASSERT_TRUE(model->dropMimeData(dragged(crew).get(), Qt::CopyAction, -1, -1, onA));
    // Make-up at 06:00 with the offset of -20 gives 05:40. The link holds the actor's key
    // "actor-a" and the time type becomes 20. The file has one call, so the query needs no
    // condition.
    EXPECT_EQ(file.queryText("SELECT CallSheetTimeType || ' ' || CallLinkToUUID || ' ' || "
                             "CallTime FROM tblScheduledParticipant"),
              "20 actor-a 1970-01-01 05:40:00");
}

// Notify shows on the row of an actor who shares data only, and its click asks the window to
// notify that scheduled actor; without a window a click does nothing.
TEST(CallSheetCastPane, NotifyShowsForAnActorWhoSharesDataAndAsksTheWindow) {
    test::LocaleGuard english("en_US");
    CastPaneFixture cast;
    cast.addCast(QStringLiteral("a"), QStringLiteral("1"));
    cast.addCast(QStringLiteral("b"), QStringLiteral("2"));
    cast.fixture.file().execute(
        "UPDATE tblActor SET DataSharingStatus = CASE ActorUUID WHEN 'actor-a' THEN 3 ELSE 99 END");
    cast.host.show(cast.pane);
    cast.pane.resize(1400, 300);
    cast.pane.show();
    const QModelIndex a = cast.cell("a", CastRowsModel::NameColumn);
    const QModelIndex b = cast.cell("b", CastRowsModel::NameColumn);
    EXPECT_TRUE(a.data(CastRowsModel::NotifyRole).toBool());
    EXPECT_FALSE(b.data(CastRowsModel::NotifyRole).toBool());
    // Row b is clicked first, at the spot where the delegate would place its button. A click that
    // wrongly notified would leave "b" in the host's list, so the single "a" below covers both
    // rows.
    for (const QModelIndex& row : {b, a}) {
        const QRect rect = cast.pane.tvCast()->visualRect(row);
        QTest::mouseClick(cast.pane.tvCast()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          CastRowDelegate::notifyRect(row, rect).center());
    }
    EXPECT_EQ(cast.host.notifiedScheduledActors, QStringList{"a"});
    test::saveScreenshot(&cast.pane, QStringLiteral("callsheet_panels/cast_pane_notify.png"));

    // Takes the window away and calls the method directly, once with a valid row and once with -1.
    // Both must return without asking anyone, so the count stays at the 1 reached by the click on
    // a.
    cast.pane.setCallSheetViewController(nullptr);
    cast.pane.notifyActor(a.row());
    cast.pane.notifyActor(-1);
    EXPECT_EQ(cast.host.notifiedScheduledActors.size(), 1);
}

TEST(CallSheetCastPane, TheDividerAboveTheCastNotesKeepsEightyPointsFromEitherEnd) {
    CastPaneFixture cast;
    cast.addCast(QStringLiteral("a"), QStringLiteral("1"));
    cast.host.show(cast.pane);
    cast.pane.resize(1000, 400);
    cast.pane.show();
    // Restricted to direct children, so a splitter inside one of the panes below cannot be picked
    // up instead of the one between the cast list and the notes.
    auto* split = cast.pane.findChild<QSplitter*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(split);
    const int total = split->sizes().at(0) + split->sizes().at(1);
    // Asks for each side to be squeezed to 0 in turn, with the whole length given to the other.
    // The splitter must correct both requests so that neither part falls below 80.
    for (const QList<int>& asked : {QList<int>{0, total}, QList<int>{total, 0}}) {
        split->setSizes(asked);
        EXPECT_GE(split->sizes().at(0), 80);
        EXPECT_GE(split->sizes().at(1), 80);
    }
}

TEST(CallSheetCastPane, APictureShowsEveryRowKind) {
    test::LocaleGuard english("en_US");
    CastPaneFixture cast;
    cast.addCast(QStringLiteral("a"), QStringLiteral("1"));
    cast.addCast(QStringLiteral("none"), QString());
    cast.addCharacter(QStringLiteral("nobody"), QStringLiteral("2"), QString());
    cast.fill("a", [](kestrin::ScheduledActor& a) {
        a.setReadyTimeType(2);
        a.setReadyTime(QStringLiteral("07:00:00"));
        a.setHairMakeupTime(QStringLiteral("06:00:00"));
        a.setReportPickupLeaveTime(QStringLiteral("05:30:00"));
    });
    cast.fixture.file().execute(
        "INSERT INTO tblScheduledTransportation (ScheduledTransportationUUID, EntityUUID, "
        "StripBoardDayUUID, Description, DeletedFlag) VALUES ('car', 'a', ?, 'Car - a Actor', "
        "0)",
        {cast.day});
    cast.fixture.file().execute(
        "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
        "SpecialtyType, Quantity, DeletedFlag) VALUES ('stand', 'a', 1, 1, 0)");
    cast.host.show(cast.pane);
    // The kinds are compared as numbers, so this also pins the numeric values of the row kinds:
    // inserting a new kind among the existing ones would make the list below fail.
    QStringList kinds;
    for (int row = 0; row < cast.pane.model()->rowCount(); ++row) {
        kinds << QString::number(
            cast.pane.model()->index(row, 0).data(CastRowsModel::KindRole).toInt());
    }
    // Divider, the actor with no number first, then a with its transport line and stand-in,
    // divider, character.
    EXPECT_EQ(kinds, QStringList({"0", "1", "1", "2", "3", "0", "4"}));
    cast.pane.resize(1400, 420);
    cast.pane.show();
    // The cast notes below never crowd the list out: it keeps three quarters of the pane.
    const int list = cast.pane.tvCast()->height();
    // The quarter is checked by multiplying, which avoids rounding. With a list of 300 and notes
    // of 100 both sides come to 1200 and the check just holds; one more point for the notes would
    // break it.
    EXPECT_GE(list * 4, (list + cast.pane.notesPane()->height()) * 3);
    test::saveScreenshot(&cast.pane, QStringLiteral("callsheet_panels/cast_pane.png"));
}

}  // namespace
}  // namespace tarvo
