// The extras pane on a real file, driven through its table and row buttons: the types in the
// day's order, each with its notes, time groups and booked actors; a time group's fields and the
// times worked out from them; the quantity and total alerts; time groups added and removed by
// their buttons; extra actors dragged between the groups of their type by their own keys; notes
// dragged within their type and renumbered; who may drag and who sees the buttons; a picture.

#include "app/callsheet_panels/call_sheet_extras_view_controller.h"
#include "app/callsheet_editor/panes/pane_test_host.h"
#include "app/callsheet_panels/call_sheet_extra_type_set_call_time_view_controller.h"
#include "app/callsheet_panels/call_sheet_note_view_controller.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/callsheet_panels/extras_row_delegate.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/records/scheduled_extra.h"
#include "kestrin/records/strip_board.h"
#include "support/files/strips_fixture.h"
#include "support/locale_guard.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace tarvo {
namespace {

using ExtrasRowKind = ExtrasRow::Kind;

// Day 1 of board A. Strips at day positions 2, 3 and 5: "crowd" is on 3 and 5 (needing 40 on
// the first), "diners" on 2; "walkers" on none. The crowd ("x") has groups g1 (07:00, 25) and
// g2 (09:00, 10) with actors Zed and Amy in g1 and Bob in g2; the diners ("y") one group y1 with
// Cal.
class ExtrasPaneFixture {
public:
    // Signs in the owner first, because dragging and editing cells depend on who the user is; a
    // test that needs another user signs in again before show(). The day has to exist before the
    // actors and types, whose rows carry its key.
    ExtrasPaneFixture() : host(fixture.file()) {
        EXPECT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        day = fixture.addDay(fixture.boardA, 1);
        const QString second = fixture.addStrip(QStringLiteral("2"))->key();
        const QString third = fixture.addStrip(QStringLiteral("3"))->key();
        const QString fifth = fixture.addStrip(QStringLiteral("5"))->key();
        // Each strip's title is also its position, so a strip list such as "3,5," can be checked
        // against the order the types stand in.
        fixture.place(second, day, 2);
        fixture.place(third, day, 3);
        fixture.place(fifth, day, 5);
        file().execute(
            "INSERT INTO tblExtraType (ExtraTypeUUID, Title) VALUES ('crowd', 'Crowd'), "
            "('diners', 'Diners'), ('walkers', 'Walkers')");
        // The values are bound in the order of the rows: se3 takes the third strip, se5 the fifth
        // and se2 the second. The crowd needs 40 + 0 = 40, the diners 4.
        file().execute(
            "INSERT INTO tblStripExtra (StripExtraUUID, StripUUID, ExtraTypeUUID, "
            "QuantityRequired, DeletedFlag) VALUES ('se3', ?, 'crowd', 40, 0), ('se5', ?, "
            "'crowd', 0, 0), ('se2', ?, 'diners', 4, 0)",
            {third, fifth, second});
        file().execute(
            "INSERT INTO tblReportPickup (ReportPickupUUID, Title, SortOrder) VALUES ('base', "
            "'Base Camp', 1)");
        // The crowd alone has a place and a call time; the other two hold empty texts, which their
        // headers have to show as nothing.
        file().execute(
            "INSERT INTO tblScheduledExtra (ScheduledExtraUUID, StripBoardDayUUID, ExtraTypeUUID, "
            "ReportPickupUUID, ReportPickupTime, DeletedFlag) VALUES ('x', ?, 'crowd', 'base', "
            "'1970-01-01 06:00:00', 0), ('y', ?, 'diners', '', '', 0), ('w', ?, 'walkers', '', "
            "'', 0)",
            {day, day, day});
        // The later group g2 goes in before g1, so rows shown by ready time prove a sort and not
        // the order in the table. The crowd's groups hold 25 + 10 = 35 of the 40 needed, a gap the
        // quantity test works with.
        file().execute(
            "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
            "ReadyTime, Quantity, SpecialtyType, ReportPickupUUID, ReportPickupMinutes, "
            "LeaveMinutes, DeletedFlag) VALUES "
            "('g2', 'x', '1970-01-01 09:00:00', 10, 0, 'base', 30, 15, 0), "
            "('g1', 'x', '1970-01-01 07:00:00', 25, 0, '', 20, 0, 0), "
            "('y1', 'y', '1970-01-01 08:00:00', 4, 0, '', 0, 0, 0)");
        // Zed goes in before Amy, so Amy standing first in g1 shows that actors are sorted by last
        // name.
        addExtraActor("zed", "Zed", "x", "g1");
        addExtraActor("amy", "Amy", "x", "g1");
        addExtraActor("bob", "Bob", "x", "g2");
        addExtraActor("cal", "Cal", "y", "y1");
        board = kestrin::getRecordForUUID<kestrin::StripBoard>(production(), fixture.boardA);
        host.day = kestrin::getStripBoardDayForUUID(production(), day);
    }
    kestrin::Production& production() { return fixture.production(); }
    test::ProductionFile& file() { return fixture.file(); }

    // Books one actor with three linked rows: for "amy" the actor is "actor-amy", the scheduled
    // actor "sa-amy", and the link to the type and time group plain "amy". That last key is the
    // one rowOfExtraActor and the drag text use. The booking starts as an extra, ShootDayActorType
    // 2, and tests that need a cast actor change it to 1.
    void addExtraActor(const char* key, const char* lastName, const char* extra,
                       const char* group) {
        const QString k = QLatin1String(key);
        file().execute(
            "INSERT INTO tblActor (ActorUUID, FirstName, LastName, Agent, Phone, DeletedFlag) "
            "VALUES (?, 'Pat', ?, 'Kim', '555-0101', 0)",
            {QStringLiteral("actor-") + k, QLatin1String(lastName)});
        file().execute(
            "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
            "ShootDayActorType, DeletedFlag) VALUES (?, ?, ?, 2, 0)",
            {QStringLiteral("sa-") + k, day, QStringLiteral("actor-") + k});
        file().execute(
            "INSERT INTO tblScheduledExtraScheduledActor (ScheduledExtraScheduledActorUUID, "
            "ScheduledExtraUUID, ScheduledActorUUID, ScheduledExtraTimeUUID, DeletedFlag) VALUES "
            "(?, ?, ?, ?, 0)",
            {k, QLatin1String(extra), QStringLiteral("sa-") + k, QLatin1String(group)});
    }
    // Call before show() for a note to be among the first rows. Sort orders are given by the test,
    // so a gap or a high number can be set up on purpose.
    void addNote(const char* key, const char* extra, qint64 sortOrder, const char* text) {
        file().execute(
            "INSERT INTO tblNote (NoteUUID, EntityUUID, NoteOwnerUUID, SortOrder, Note, "
            "PrivateFlag, DeletedFlag) VALUES (?, ?, '', ?, ?, 0, 0)",
            {QLatin1String(key), QLatin1String(extra), QString::number(sortOrder),
             QLatin1String(text)});
    }
    // Shows the pane as the window does, with the board.
    void show() {
        // The rows a test wants to see have to be in the file by now, and the user and mayManage
        // set, since the pane fills itself in the calls below.
        host.show(pane);
        pane.setStripBoard(board);
        pane.setStripBoardDay(host.day);
        // Wide and tall enough for the rows and their buttons to lie inside the viewport, where
        // clickButton sends its clicks.
        pane.resize(1300, 700);
        pane.show();
    }
    ExtrasRowsModel* model() const { return pane.model(); }
    // A row's kind and text, "<kind>:<text>": header H, label L, note N, group G (its ready
    // time), extra actor A.
    QStringList shownRows() const {
        QStringList rows;
        // Indexed by the row kind's number, so the letters have to stay in the order of
        // ExtrasRow::Kind; a new kind needs a letter here or the lookup below reads past the end.
        static const char kinds[] = {'H', 'L', 'N', 'G', 'A'};
        for (int row = 0; row < model()->rowCount(); ++row) {
            const QModelIndex index = model()->index(row, 0);
            const int kind = index.data(ExtrasRowsModel::KindRole).toInt();
            // A group's ready time stands in a column of its own, while the other kinds give their
            // text in column 0.
            const QString text =
                kind == int(ExtrasRowKind::TimeGroup)
                    ? model()->index(row, ExtrasRowsModel::ReadyColumn).data().toString()
                    : index.data().toString();
            rows << QString(QLatin1Char(kinds[kind])) + QLatin1Char(':') + text;
        }
        return rows;
    }
    // Looks the row up on each call, because drops, new groups and removed groups shift the rows;
    // an index kept from before such a change may point at another row. A group that is gone has
    // row -1.
    QModelIndex groupCell(const char* group, int column) const {
        return model()->index(pane.rows()->rowOfGroup(QLatin1String(group)), column);
    }
    // The statement must have exactly one placeholder, which takes the key.
    QString storedText(const char* sql, const char* key) {
        return file().queryText(sql, {QLatin1String(key)});
    }
    // The group's ready time as the file holds it, read into a fresh record.
    QString storedTypedTime(const char* group) {
        return kestrin::loadRecord<kestrin::ScheduledExtraTime>(production(), QLatin1String(group))
            ->readyTime();
    }
    // Takes the key of the booking, "amy", not "actor-amy" or "sa-amy", and reads the group from
    // the file, so a drop that changed only the rows would not pass.
    QString groupOf(const char* actor) {
        return storedText(
            "SELECT ScheduledExtraTimeUUID FROM tblScheduledExtraScheduledActor WHERE "
            "ScheduledExtraScheduledActorUUID = ?",
            actor);
    }
    // Clicks the named button of the row.
    void clickButton(int row, int column, const char* button) {
        const QModelIndex index = model()->index(row, column);
        // The point comes from the delegate's own geometry, so the tests keep working when a
        // button moves within its row.
        const QRect rect = pane.tvExtras()->visualRect(index);
        const QPoint point = ExtrasRowDelegate::buttonRect(rect, QLatin1String(button)).center();
        // A button the row does not offer fails here instead of turning into a click on nothing.
        // The ASSERT leaves only this helper; the calling test runs on, and its own checks then
        // fail too.
        ASSERT_EQ(ExtrasRowDelegate::buttonAt(index, rect, point), QLatin1String(button));
        QTest::mouseClick(pane.tvExtras()->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    }
    // Takes ownership of what mimeData returns. The result is null for a row the user may not
    // drag, which the test of owners relies on.
    std::unique_ptr<QMimeData> dragOf(int row) const {
        return std::unique_ptr<QMimeData>(model()->mimeData({model()->index(row, 0)}));
    }

    // Declared before host and pane, since host is built from its file, and members are destroyed
    // in reverse order, so the pane goes first and the file last.
    test::StripsFixture fixture;
    test::PaneTestHost host;
    QString day;
    kestrin::StripBoardPtr board;
    CallSheetExtrasViewController pane;
};

// A drag written by hand, for texts the model would not produce at that moment, such as one with
// an old row number or another board.
std::unique_ptr<QMimeData> textDrag(const QString& text) {
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

TEST(CallSheetExtrasPane, TypesFollowTheirEarliestStripWithTheirNotesGroupsAndActors) {
    // Times and their AM and PM are shown by the locale, so it is fixed before anything is read.
    test::LocaleGuard english("en_US");
    ExtrasPaneFixture extras;
    extras.addNote("n1", "x", 1, "Bring coats");
    // A strip of a scene without a number has no title: the crowd's strips list its empty title.
    const QString untitled = extras.fixture.addStrip(QString())->key();
    extras.fixture.linkScene(untitled, extras.fixture.addScene(QString(), 14), 1);
    extras.fixture.place(untitled, extras.day, 6);
    // The crowd is now on strips 3, 5 and 6, the last with an empty title and needing 0, so the
    // needed number stays 40 while the strip list gets one more, empty, entry.
    extras.file().execute(
        "INSERT INTO tblStripExtra (StripExtraUUID, StripUUID, ExtraTypeUUID, QuantityRequired, "
        "DeletedFlag) VALUES ('se6', ?, 'crowd', 0, 0)",
        {untitled});
    extras.show();
    // Checks the model's answers against Qt's rules for item models while it lives, and ends the
    // run on the first breach because of the Fatal mode.
    QAbstractItemModelTester tester(extras.model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QString seven = CallSheetTimeField::shownTime(QStringLiteral("07:00:00"));
    const QString eight = CallSheetTimeField::shownTime(QStringLiteral("08:00:00"));
    const QString nine = CallSheetTimeField::shownTime(QStringLiteral("09:00:00"));
    // Walkers on no strip first, diners (2) before the crowd (3); the crowd's note under its
    // label, its groups by ready time, each group's actors by last name.
    EXPECT_EQ(extras.shownRows(),
              QStringList({"H:Walkers", "H:Diners", "G:" + eight, "A:Pat Cal", "H:Crowd", "L:Notes",
                           "N:Bring coats", "G:" + seven, "A:Pat Amy", "A:Pat Zed", "G:" + nine,
                           "A:Pat Bob"}));
    // The crowd's header: what its strips need, who is booked, its strips and its place.
    const QModelIndex crowd = extras.model()->index(extras.pane.rows()->rowOfHeader("x"), 0);
    EXPECT_EQ(crowd.data(ExtrasRowsModel::NeededRole).toLongLong(), 40);
    // Counted over all the type's groups: Amy and Zed in g1 and Bob in g2.
    EXPECT_EQ(crowd.data(ExtrasRowsModel::CastRole).toLongLong(), 3);
    // The trailing comma is the empty title of the third strip, not a separator left over.
    EXPECT_EQ(crowd.data(ExtrasRowsModel::StripsRole).toString(), QStringLiteral("3,5,"));
    EXPECT_EQ(crowd.data(ExtrasRowsModel::PlaceRole).toString(), QStringLiteral("Base Camp"));
    EXPECT_EQ(crowd.data(ExtrasRowsModel::TimeRole).toString(),
              CallSheetTimeField::shownTime(QStringLiteral("06:00:00")));
    const QModelIndex diners = extras.model()->index(extras.pane.rows()->rowOfHeader("y"), 0);
    EXPECT_EQ(diners.data(ExtrasRowsModel::PlaceRole).toString(), QString());
    EXPECT_EQ(diners.data(ExtrasRowsModel::TimeRole).toString(), QString());
    // Each header text stands alone, with no caption.
    EXPECT_EQ(ExtrasRowDelegate::headerTexts(crowd),
              QStringList({"Crowd", "40", "3", "3,5,", "Base Camp",
                           CallSheetTimeField::shownTime(QStringLiteral("06:00:00"))}));
    // An empty place and time keep their positions in the list, so the texts after a missing one
    // would not move up into the wrong spot.
    EXPECT_EQ(ExtrasRowDelegate::headerTexts(diners),
              QStringList({"Diners", "4", "1", "2", "", ""}));
    // Only a later group of a type can be removed.
    EXPECT_FALSE(extras.groupCell("g1", ExtrasRowsModel::RemoveColumn)
                     .data(ExtrasRowsModel::ManageRole)
                     .toBool());
    // g1, the type's first group, has no group before it to take its actors, while g2 does.
    EXPECT_TRUE(extras.groupCell("g2", ExtrasRowsModel::RemoveColumn)
                    .data(ExtrasRowsModel::ManageRole)
                    .toBool());
    // Booked against the quantity: 2 of 25 in red.
    EXPECT_EQ(extras.groupCell("g1", ExtrasRowsModel::ActualColumn).data().toString(),
              QStringLiteral("2"));
    EXPECT_EQ(extras.groupCell("g1", ExtrasRowsModel::ActualColumn)
                  .data(Qt::ForegroundRole)
                  .value<QColor>(),
              QColor(Qt::red));
}

TEST(CallSheetExtrasPane, AGroupShowsItsReportAndLeaveTimesAndStoresWhatIsTyped) {
    test::LocaleGuard english("en_US");
    // What is typed into the three cells of g1, and the two times worked out from them.
    struct Case {
        const char* ready;
        qint64 report;
        qint64 leave;
        const char* reportTime;
        const char* leaveTime;
    };
    // Report is ready minus the report minutes, and leave is report minus the leave minutes: 8:00
    // less 30 gives 7:30, less 15 gives 7:15. Leave minutes of 0 give no leave time at all, not
    // the report time again. 00:20 less 30 runs back over midnight to 11:50 PM. Without a ready
    // time neither is shown.
    const Case cases[] = {
        {"08:00", 30, 15, "7:30 AM", "7:15 AM"},
        {"08:00", 30, 0, "7:30 AM", ""},
        {"00:20", 30, 0, "11:50 PM", ""},
        {"", 30, 15, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ready);
        ExtrasPaneFixture extras;
        extras.show();
        auto* model = extras.model();
        // The minutes are set first and the ready time last, so when the empty ready time is typed
        // the computed times have to be cleared again.
        ASSERT_TRUE(
            model->setData(extras.groupCell("g1", ExtrasRowsModel::ReportPickupMinutesColumn),
                           QString::number(c.report), Qt::EditRole));
        ASSERT_TRUE(model->setData(extras.groupCell("g1", ExtrasRowsModel::LeaveMinutesColumn),
                                   QString::number(c.leave), Qt::EditRole));
        ASSERT_TRUE(model->setData(extras.groupCell("g1", ExtrasRowsModel::ReadyColumn),
                                   QLatin1String(c.ready), Qt::EditRole));
        EXPECT_EQ(extras.groupCell("g1", ExtrasRowsModel::ReportTimeColumn).data().toString(),
                  QLatin1String(c.reportTime));
        EXPECT_EQ(extras.groupCell("g1", ExtrasRowsModel::LeaveTimeColumn).data().toString(),
                  QLatin1String(c.leaveTime));
        // A typed time gains its seconds, "08:00" becoming "08:00:00", and an empty text clears
        // the stored time.
        EXPECT_EQ(extras.storedTypedTime("g1"),
                  *c.ready ? QLatin1String(c.ready) + QStringLiteral(":00") : QString());
    }
    // A text that is no time keeps the stored time and the computed times, brings up the "Time"
    // alert and stays in the field as typed, until a time is typed there.
    ExtrasPaneFixture extras;
    // A new pane, with g1 as the file has it: ready at 07:00 and 20 report minutes.
    extras.show();
    const QString reportTime =
        extras.groupCell("g1", ExtrasRowsModel::ReportTimeColumn).data().toString();
    // The false return says nothing was stored, yet the cell goes on showing the typed text, so
    // the display and the file differ here until a valid time is entered.
    EXPECT_FALSE(extras.model()->setData(extras.groupCell("g1", ExtrasRowsModel::ReadyColumn),
                                         QStringLiteral("soon"), Qt::EditRole));
    EXPECT_EQ(extras.storedTypedTime("g1"), QStringLiteral("07:00:00"));
    EXPECT_TRUE(extras.pane.timePopover());
    // Shown as typed, so the user can correct the text instead of losing it.
    EXPECT_EQ(extras.groupCell("g1", ExtrasRowsModel::ReadyColumn).data().toString(),
              QStringLiteral("soon"));
    EXPECT_EQ(extras.groupCell("g1", ExtrasRowsModel::ReportTimeColumn).data().toString(),
              reportTime);
    // The same time as the one stored still has to replace the refused text in the cell, which
    // then shows it in the locale's form.
    ASSERT_TRUE(extras.model()->setData(extras.groupCell("g1", ExtrasRowsModel::ReadyColumn),
                                        QStringLiteral("07:00"), Qt::EditRole));
    EXPECT_EQ(extras.groupCell("g1", ExtrasRowsModel::ReadyColumn).data().toString(),
              QStringLiteral("7:00 AM"));
    // The place is chosen from the list; the note is stored as typed.
    ASSERT_TRUE(extras.model()->setData(
        extras.groupCell("g1", ExtrasRowsModel::ReportPickupPointColumn),
        extras.model()->reportPickupList()->indexOfKey(QStringLiteral("base")), Qt::EditRole));
    ASSERT_TRUE(extras.model()->setData(extras.groupCell("g1", ExtrasRowsModel::NotesColumn),
                                        QStringLiteral("by the gate"), Qt::EditRole));
    // The place was given as its position in the pickup list, and the file has to hold the key
    // behind that position, "base".
    EXPECT_EQ(extras.storedText("SELECT ReportPickupUUID || '/' || Notes FROM "
                                "tblScheduledExtraTime WHERE ScheduledExtraTimeUUID = ?",
                                "g1"),
              QStringLiteral("base/by the gate"));
}

TEST(CallSheetExtrasPane, TheTimeAlertStandsBesideTheCellTypedInto) {
    ExtrasPaneFixture extras;
    extras.show();
    // g2 lies further down the table than g1, so an alert placed at the first group or at the top
    // of the view would be found out.
    const QModelIndex cell = extras.groupCell("g2", ExtrasRowsModel::ReadyColumn);
    EXPECT_FALSE(extras.model()->setData(cell, QStringLiteral("xx"), Qt::EditRole));
    ASSERT_TRUE(extras.pane.timePopover());
    QTableView* view = extras.pane.tvExtras();
    const QRect rect = view->visualRect(cell);
    // visualRect is in the viewport's coordinates and the anchor in the screen's, so the corner is
    // mapped and the size kept.
    EXPECT_EQ(extras.pane.timePopover()->anchorRect(),
              QRect(view->viewport()->mapToGlobal(rect.topLeft()), rect.size()));
}

// The most a group may hold is the type's need less what the other groups hold, here 40 - 10 - 5 =
// 25. A typed 30 is cut to 25, and since the total is then 40 the only alert is the one about the
// limit. 20 is allowed, but 20 + 10 + 5 = 35 falls short of 40, which is said without changing the
// number.
TEST(CallSheetExtrasPane, AQuantityIsHeldToWhatTheTypeNeedsAndATotalThatDiffersIsSaid) {
    struct Case {
        const char* typed;
        qint64 stored;
        const char* title;  // "" for no alert
        const char* message;
    };
    // 40 needed; the other groups hold 10 (g2) and, from the third, 5.
    const Case cases[] = {
        {"30", 25, "Quantity", "The most you can enter here is 25"},
        {"25", 25, "", ""},
        {"20", 20, "Total Extras",
         "You have allocated 35 to time groups but you need a total of 40."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ExtrasPaneFixture extras;
        // With a third group the limit has to be worked out from all the others, not from one
        // neighbour.
        extras.file().execute(
            "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
            "ReadyTime, Quantity, SpecialtyType, DeletedFlag) VALUES ('g3', 'x', "
            "'1970-01-01 10:00:00', 5, 0, 0)");
        extras.show();
        // A quantity over the limit still counts as accepted, so setData gives true although the
        // stored number is not the typed one.
        ASSERT_TRUE(extras.model()->setData(extras.groupCell("g1", ExtrasRowsModel::QuantityColumn),
                                            QLatin1String(c.typed), Qt::EditRole));
        EXPECT_EQ(extras.file().queryInteger("SELECT Quantity FROM tblScheduledExtraTime WHERE "
                                             "ScheduledExtraTimeUUID = 'g1'"),
                  c.stored);
        // The cell shows the reduced number, not the typed one as a refused time would.
        EXPECT_EQ(extras.groupCell("g1", ExtrasRowsModel::QuantityColumn).data().toString(),
                  QString::number(c.stored));
        // Null when there was nothing to say, which the next two lines turn into empty texts to
        // match the case.
        AlertViewController* alert = extras.pane.alert();
        EXPECT_EQ(alert ? alert->title() : QString(), QLatin1String(c.title));
        EXPECT_EQ(alert ? alert->message() : QString(), QLatin1String(c.message));
    }
    // Others already above the need: the limit is 0, never less.
    ExtrasPaneFixture extras;
    // The limit would come to 40 - 45 = -5 without a floor.
    extras.file().execute(
        "UPDATE tblScheduledExtraTime SET Quantity = 45 WHERE ScheduledExtraTimeUUID = 'g2'");
    extras.show();
    ASSERT_TRUE(extras.model()->setData(extras.groupCell("g1", ExtrasRowsModel::QuantityColumn),
                                        QStringLiteral("3"), Qt::EditRole));
    EXPECT_EQ(extras.file().queryInteger(
                  "SELECT Quantity FROM tblScheduledExtraTime WHERE ScheduledExtraTimeUUID = 'g1'"),
              0);
    ASSERT_TRUE(extras.pane.alert());
    EXPECT_EQ(extras.pane.alert()->message(), QStringLiteral("The most you can enter here is 0"));
}

// Adding and removing are driven by real clicks, and the rows are compared from the crowd's header
// down. Both happen below that header, so its row number stays good for the whole test.
TEST(CallSheetExtrasPane, TheRowButtonsAddAGroupAfterTheLastAndRemoveOneIntoTheGroupBefore) {
    test::LocaleGuard english("en_US");
    ExtrasPaneFixture extras;
    extras.show();
    const int crowd = extras.pane.rows()->rowOfHeader("x");
    extras.clickButton(crowd, 0, ExtrasRowDelegate::kAddTimeGroupButton);
    // The new group copies the last one's times and follows its actors.
    const QString nine = CallSheetTimeField::shownTime(QStringLiteral("09:00:00"));
    // The new group stands at the very end, below Bob, and shows 9:00 because g2 was the last
    // group when the button was clicked.
    EXPECT_EQ(extras.shownRows().mid(crowd),
              QStringList({"H:Crowd", "G:" + CallSheetTimeField::shownTime("07:00:00"), "A:Pat Amy",
                           "A:Pat Zed", "G:" + nine, "A:Pat Bob", "G:" + nine}));
    // The place and the leave minutes come from g2 but the quantity starts at 0, so the copy does
    // not raise the type's total. g2 itself has 10 and is not counted here.
    EXPECT_EQ(extras.file().queryInteger("SELECT COUNT(*) FROM tblScheduledExtraTime WHERE "
                                         "ScheduledExtraUUID = 'x' AND Quantity = 0 AND "
                                         "ReportPickupUUID = 'base' AND LeaveMinutes = 15"),
              1);

    // Removing g2: asked first; "No" keeps it, "Yes" hands Bob to g1.
    extras.clickButton(extras.pane.rows()->rowOfGroup("g2"), ExtrasRowsModel::RemoveColumn,
                       ExtrasRowDelegate::kRemoveTimeGroupButton);
    ASSERT_TRUE(extras.pane.alert());
    EXPECT_EQ(extras.pane.alert()->alertName(), QStringLiteral("deleteTimeGroup"));
    // In this alert the second button is "No" and the first "Yes". Answering "No" first shows that
    // the click on Remove alone changes nothing.
    extras.pane.alert()->button(2)->click();
    EXPECT_EQ(extras.groupOf("bob"), QStringLiteral("g2"));
    extras.clickButton(extras.pane.rows()->rowOfGroup("g2"), ExtrasRowsModel::RemoveColumn,
                       ExtrasRowDelegate::kRemoveTimeGroupButton);
    extras.pane.alert()->button(1)->click();
    EXPECT_EQ(extras.groupOf("bob"), QStringLiteral("g1"));
    // The row is gone at once, though the other rows are not read again.
    EXPECT_EQ(extras.pane.rows()->rowOfGroup("g2"), -1);
    // Amy and Zed were there, and Bob makes three.
    EXPECT_EQ(extras.groupCell("g1", ExtrasRowsModel::ActualColumn).data().toString(),
              QStringLiteral("3"));
    test::saveScreenshot(&extras.pane, QStringLiteral("callsheet_panels/extras_pane_removed"));
    // Bob's row stays where it was, below g1's own actors, until the rows are read again.
    EXPECT_EQ(extras.shownRows().mid(crowd),
              QStringList({"H:Crowd", "G:" + CallSheetTimeField::shownTime("07:00:00"), "A:Pat Amy",
                           "A:Pat Zed", "A:Pat Bob", "G:" + nine}));
    // Reading again sorts by last name, which moves Bob between Amy and Zed.
    extras.pane.refreshExtras();
    // Only five rows are taken, so the group added above is left out of this comparison.
    EXPECT_EQ(extras.shownRows().mid(crowd, 5),
              QStringList({"H:Crowd", "G:" + CallSheetTimeField::shownTime("07:00:00"), "A:Pat Amy",
                           "A:Pat Bob", "A:Pat Zed"}));
}

TEST(CallSheetExtrasPane, AnExtraActorDragsIntoAnotherGroupOfItsTypeByItsOwnKey) {
    ExtrasPaneFixture extras;
    extras.show();
    // A reference to the pane's live rows, so the lookups below follow each drop. At the start Amy
    // is in row 6, Zed in 7, g2 in 8 and Bob in 9.
    ExtrasRows& rows = *extras.pane.rows();
    const int amy = rows.rowOfExtraActor("amy");
    const auto drag = extras.dragOf(amy);
    ASSERT_TRUE(drag);
    // The text holds the board, the day, the booking's key and the row at the time of the drag.
    // The key decides which actor moves; the row is only a snapshot.
    EXPECT_EQ(drag->text(), QStringLiteral("ScheduledExtraScheduledActor:%1:%2:amy:%3")
                                .arg(extras.fixture.boardA, extras.day)
                                .arg(amy));
    auto* model = extras.model();
    // Asks about a drop between rows: with an invalid parent, the row number means the place just
    // above that row.
    const auto allowed = [&](const QMimeData* data, int row) {
        return model->canDropMimeData(data, Qt::MoveAction, row, 0, QModelIndex());
    };
    // Refused: into its own group, just below itself, into another type's group, above the
    // first row, on a row rather than between rows, or from another board.
    EXPECT_FALSE(allowed(drag.get(), rows.rowOfGroup("g1") + 1));
    // The place just below a row is where it already ends, so such a drop would move nothing.
    EXPECT_FALSE(allowed(drag.get(), amy + 1));
    EXPECT_FALSE(allowed(drag.get(), rows.rowOfGroup("y1") + 1));
    EXPECT_FALSE(allowed(drag.get(), 0));
    // Qt reports a drop on a row itself as row and column -1 with that row as the parent.
    EXPECT_FALSE(model->canDropMimeData(drag.get(), Qt::MoveAction, -1, -1,
                                        model->index(rows.rowOfGroup("g2"), 0)));
    // Only the board's key differs, and the target is one that the real drag may use, so the
    // refusal can come only from the board.
    const auto otherBoard = textDrag(drag->text().replace(extras.fixture.boardA, "elsewhere"));
    EXPECT_FALSE(allowed(otherBoard.get(), rows.rowOfGroup("g2") + 1));
    // A drag whose row index went stale (a row was added above since) still moves Amy.
    const auto stale = textDrag(QStringLiteral("ScheduledExtraScheduledActor:%1:%2:amy:1")
                                    .arg(extras.fixture.boardA, extras.day));
    // Row 1 in the stale text is the header of the diners, so a drop that trusted it would move
    // the wrong row or none. The target is the place just above Bob, in g2.
    const int intoG2 = rows.rowOfGroup("g2") + 1;
    ASSERT_TRUE(allowed(stale.get(), intoG2));
    model->dropMimeData(stale.get(), Qt::MoveAction, intoG2, 0, QModelIndex());
    // Zed is checked too, since he shares the group Amy left and must not go along.
    EXPECT_EQ(extras.groupOf("amy"), QStringLiteral("g2"));
    EXPECT_EQ(extras.groupOf("zed"), QStringLiteral("g1"));
    EXPECT_EQ(extras.groupCell("g2", ExtrasRowsModel::ActualColumn).data().toString(),
              QStringLiteral("2"));
    // A dropped actor's row stands where it was dropped: Zed first in g2, not at its name's place.
    const auto zed = extras.dragOf(rows.rowOfExtraActor("zed"));
    ASSERT_TRUE(zed);
    // Looked up after Amy's drop: her row left from above g2, so the group moved up from row 8 to
    // row 7.
    const int topOfG2 = rows.rowOfGroup("g2") + 1;
    ASSERT_TRUE(allowed(zed.get(), topOfG2));
    model->dropMimeData(zed.get(), Qt::MoveAction, topOfG2, 0, QModelIndex());
    EXPECT_EQ(extras.groupOf("zed"), QStringLiteral("g2"));
    // Looked up once more, as Zed's row has also left from above the group and g2 now stands in
    // row 6.
    const int g2 = rows.rowOfGroup("g2");
    EXPECT_EQ(extras.shownRows().mid(g2 + 1, 3),
              QStringList({"A:Pat Zed", "A:Pat Amy", "A:Pat Bob"}));
    // The row's own link to its group must follow the move; if it still pointed at g1, later
    // checks made from the row would take him for a member of the old group.
    EXPECT_EQ(rows.at(rows.rowOfExtraActor("zed"))->group->scheduledExtraTimeUUID(),
              QStringLiteral("g2"));
}

TEST(CallSheetExtrasPane, ANoteDragsWithinItsTypeAndTheTypesNotesAreRenumbered) {
    ExtrasPaneFixture extras;
    extras.addNote("n1", "x", 1, "one");
    extras.addNote("n2", "x", 2, "two");
    extras.addNote("n3", "x", 3, "three");
    // A note of another type, as a target that has to be refused.
    extras.addNote("m1", "y", 1, "diners");
    extras.show();
    ExtrasRows& rows = *extras.pane.rows();
    const auto drag = extras.dragOf(rows.rowOfNote("n3"));
    ASSERT_TRUE(drag);
    // A note's drag holds its own key and its type's key. The type's key is what lets a drop among
    // another type's notes be turned down.
    EXPECT_EQ(drag->text(), QStringLiteral("CallSheetExtraTypeNote:n3:x"));
    auto* model = extras.model();
    // Among the diners' notes, or just below itself: refused.
    EXPECT_FALSE(model->canDropMimeData(drag.get(), Qt::MoveAction, rows.rowOfNote("m1") + 1, 0,
                                        QModelIndex()));
    EXPECT_FALSE(model->canDropMimeData(drag.get(), Qt::MoveAction, rows.rowOfNote("n3") + 1, 0,
                                        QModelIndex()));
    // Above the first note: n3, n1, n2.
    const int top = rows.rowOfNote("n1");
    // Asked first, as a view does before it drops; a drop made without asking would not show
    // whether the place is allowed.
    ASSERT_TRUE(model->canDropMimeData(drag.get(), Qt::MoveAction, top, 0, QModelIndex()));
    model->dropMimeData(drag.get(), Qt::MoveAction, top, 0, QModelIndex());
    // Each note's key is followed by its number, so "n31" is n3 with sort order 1. The inner
    // select sorts first, so the joined text follows the numbers.
    EXPECT_EQ(extras.file().queryText("SELECT group_concat(NoteUUID || SortOrder, ',') FROM "
                                      "(SELECT * FROM tblNote WHERE EntityUUID = 'x' ORDER BY "
                                      "SortOrder)"),
              QStringLiteral("n31,n12,n23"));
    // The dropped note takes the row the first note had, and the others slide down by one.
    EXPECT_EQ(rows.rowOfNote("n3"), top);
}

// A dropped note's row moves in place and the type's notes are renumbered in row order; the rows
// are not read again, so an actor row left in place by a removed group stays where it stood.
TEST(CallSheetExtrasPane, ANoteDropMovesOnlyTheNoteRow) {
    test::LocaleGuard english("en_US");
    ExtrasPaneFixture extras;
    extras.addNote("n1", "x", 1, "one");
    extras.addNote("n2", "x", 2, "two");
    extras.addNote("n3", "x", 3, "three");
    extras.show();
    ExtrasRows& rows = *extras.pane.rows();
    // Removing g2 puts Bob below Zed, out of name order. That makes him the marker for the rest of
    // the test, because reading the rows again would move him up between Amy and Zed.
    extras.clickButton(rows.rowOfGroup("g2"), ExtrasRowsModel::RemoveColumn,
                       ExtrasRowDelegate::kRemoveTimeGroupButton);
    extras.pane.alert()->button(1)->click();
    const int crowd = rows.rowOfHeader("x");
    const QString seven = "G:" + CallSheetTimeField::shownTime("07:00:00");
    const QStringList actorsInPlace{seven, "A:Pat Amy", "A:Pat Zed", "A:Pat Bob"};
    // The crowd's header, the notes label and three notes fill rows crowd to crowd + 4, so g1
    // stands at crowd + 5.
    ASSERT_EQ(extras.shownRows().mid(crowd + 5, 4), actorsInPlace);
    const auto stored = [&] {
        return extras.file().queryText(
            "SELECT group_concat(NoteUUID || SortOrder, ',') FROM (SELECT * FROM tblNote WHERE "
            "EntityUUID = 'x' ORDER BY SortOrder)");
    };
    // The two drops run one after the other on the same pane: the first takes n3 to the top, the
    // second starts from that order and takes it back to the end. The order of the entries
    // therefore matters.
    const struct {
        const char* note;
        const char* onto;  // dropped between this note and the row above it, or below it
        bool below;
        QStringList shown;
        const char* stored;
    } drops[] = {
        {"n3", "n1", false, {"N:three", "N:one", "N:two"}, "n31,n12,n23"},
        {"n3", "n2", true, {"N:one", "N:two", "N:three"}, "n11,n22,n33"},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.note);
        const auto drag = extras.dragOf(rows.rowOfNote(QLatin1String(drop.note)));
        // The target is counted with the dragged row still in place. In the second drop n2 stands
        // in crowd + 4, so the target is crowd + 5, just above g1: the end of the notes.
        const int row = rows.rowOfNote(QLatin1String(drop.onto)) + (drop.below ? 1 : 0);
        ASSERT_TRUE(
            extras.model()->canDropMimeData(drag.get(), Qt::MoveAction, row, 0, QModelIndex()));
        extras.model()->dropMimeData(drag.get(), Qt::MoveAction, row, 0, QModelIndex());
        EXPECT_EQ(extras.shownRows().mid(crowd + 2, 3), drop.shown);
        EXPECT_EQ(stored(), QLatin1String(drop.stored));
        // The rows below the notes must keep both their order and their place, whichever way the
        // note moved.
        EXPECT_EQ(extras.shownRows().mid(crowd + 5, 4), actorsInPlace);
    }
    test::saveScreenshot(&extras.pane, QStringLiteral("callsheet_panels/extras_pane_note_dropped"));
}

// Owning the production and managing the call sheet are separate rights. Dragging and typing into
// a group's cells follow the first, the buttons the second, and the middle case, a manager who is
// not an owner, is what tells the two apart.
TEST(CallSheetExtrasPane, OnlyOwnersDragAndOnlyManagersSeeTheButtonsButAddNote) {
    struct Case {
        bool owner;
        bool manages;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{false, false}}) {
        ExtrasPaneFixture extras;
        extras.addNote("n1", "x", 1, "one");
        if (!c.owner) {
            // Replaces the owner signed in by the fixture, and has to come before show() so the
            // pane starts with the right user.
            extras.fixture.signInAs(
                extras.fixture.addParticipant(QStringLiteral("Pat"), QStringLiteral("Runner")));
        }
        extras.host.mayManage = c.manages;
        extras.show();
        ExtrasRows& rows = *extras.pane.rows();
        const QModelIndex amy = extras.model()->index(rows.rowOfExtraActor("amy"), 0);
        EXPECT_EQ(bool(amy.flags() & Qt::ItemIsDragEnabled), c.owner);
        // The flag only tells the view not to start a drag, so the model has to refuse to make the
        // data as well.
        EXPECT_EQ(bool(extras.dragOf(amy.row())), c.owner);
        EXPECT_EQ(
            bool(extras.groupCell("g1", ExtrasRowsModel::ReadyColumn).flags() & Qt::ItemIsEditable),
            c.owner);
        EXPECT_EQ(extras.model()
                      ->index(rows.rowOfHeader("x"), 0)
                      .data(ExtrasRowsModel::ManageRole)
                      .toBool(),
                  c.manages);
        EXPECT_EQ(extras.model()
                      ->index(rows.rowOfNote("n1"), 0)
                      .data(CallSheetNoteRowDelegate::DeletableRole)
                      .toBool(),
                  c.manages);
        // A later group's Remove, which moves its extra actors, is a manager's too.
        EXPECT_EQ(extras.groupCell("g2", ExtrasRowsModel::RemoveColumn)
                      .data(ExtrasRowsModel::ManageRole)
                      .toBool(),
                  c.manages);
        // Every user edits a note from its row.
        const int note = rows.rowOfNote("n1");
        EXPECT_TRUE(
            extras.model()->index(note, 0).data(CallSheetNoteRowDelegate::EditableRole).toBool());
        extras.clickButton(note, 0, CallSheetNoteRowDelegate::kEditButton);
        ASSERT_TRUE(extras.pane.noteEditor());
        // Closed again so that the editor found after the click on Add Note is not this one.
        extras.pane.noteEditor()->cancel();
        // Every user adds a note from a type's header; a time group only a manager adds.
        const int header = rows.rowOfHeader("x");
        extras.clickButton(header, 0, ExtrasRowDelegate::kAddNoteButton);
        ASSERT_TRUE(extras.pane.noteEditor());
        extras.pane.noteEditor()->cancel();
        const QModelIndex heading = extras.model()->index(header, 0);
        const QRect headingRect = extras.pane.tvExtras()->visualRect(heading);
        const QString addGroup = QLatin1String(ExtrasRowDelegate::kAddTimeGroupButton);
        // The place where the button would be is asked directly, because clickButton would fail
        // for a user who does not have it. For a viewer the answer is anything but the button's
        // name.
        EXPECT_EQ(ExtrasRowDelegate::buttonAt(
                      heading, headingRect,
                      ExtrasRowDelegate::buttonRect(headingRect, addGroup).center()) == addGroup,
                  c.manages);
        if (!c.manages) {
            // A picture of the header as a viewer has it; the type's title must still be readable
            // without the manager's buttons.
            const test::Screenshot shot = test::saveScreenshot(
                &extras.pane, QStringLiteral("callsheet_panels/extras_header_for_a_viewer"));
            EXPECT_TRUE(shot.shows(QStringLiteral("Crowd")));
        }
        // A double-click on an extra actor opens its editor for managers only.
        extras.pane.editExtraType(amy.row());
        EXPECT_EQ(extras.host.segues, c.manages ? QStringList({"editExtraActor"}) : QStringList());
    }
}

// A manager's "Call Time" on a type's header opens that type's call-time sheet, and does nothing
// else: no row, record, note editor or alert changes.
TEST(CallSheetExtrasPane, CallTimeOpensTheTypesCallTimeSheetAndNothingElse) {
    ExtrasPaneFixture extras;
    extras.show();
    const QStringList before = extras.shownRows();
    // Joins the number of time groups, the number of notes and every type's place and time into
    // one text, so a single comparison finds a change in any of them.
    const char* const counted =
        "SELECT (SELECT COUNT(*) FROM tblScheduledExtraTime) || '/' || "
        "(SELECT COUNT(*) FROM tblNote) || '/' || (SELECT "
        "group_concat(ReportPickupUUID || ReportPickupTime) FROM "
        "tblScheduledExtra)";
    const QString stored = extras.file().queryText(counted);
    extras.clickButton(extras.pane.rows()->rowOfHeader("x"), 0,
                       ExtrasRowDelegate::kEditCallTimeButton);
    EXPECT_EQ(extras.host.segues, QStringList({"editExtraTypeCallTime"}));
    // The sheet is found as a child of the host's call sheet widget, since the pane has no
    // accessor for it used here.
    const auto sheets =
        extras.host.callSheetWidget()->findChildren<CallSheetExtraTypeSetCallTimeViewController*>();
    // Exactly one, so the click neither failed to open the sheet nor opened it twice, and
    // sheets[0] below exists.
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets[0]->scheduledExtra()->scheduledExtraUUID(), QStringLiteral("x"));
    EXPECT_EQ(extras.shownRows(), before);
    EXPECT_EQ(extras.file().queryText(counted), stored);
    EXPECT_FALSE(extras.pane.noteEditor());
    EXPECT_FALSE(extras.pane.alert());
    // Closes the sheet by its own way out, before the pane is destroyed at the end of the test.
    sheets[0]->cancel();
}

// A saved call time redraws its type's header only: a removed group's actors and a notes label
// left without notes stay where they stand.
TEST(CallSheetExtrasPane, ASavedCallTimeRedrawsOnlyItsTypesHeader) {
    test::LocaleGuard english("en_US");
    ExtrasPaneFixture extras;
    extras.addNote("n1", "x", 1, "Umbrellas");
    extras.show();
    // Stays valid throughout, because the note and the group removed below both stand under the
    // header.
    const int crowd = extras.pane.rows()->rowOfHeader("x");
    extras.clickButton(extras.pane.rows()->rowOfNote("n1"), 0,
                       CallSheetNoteRowDelegate::kDeleteButton);
    ASSERT_TRUE(extras.pane.alert());
    // The answers are placed differently in the two alerts: the second button deletes a note,
    // while the first button, used below, removes a time group.
    extras.pane.alert()->button(2)->click();
    extras.clickButton(extras.pane.rows()->rowOfGroup("g2"), ExtrasRowsModel::RemoveColumn,
                       ExtrasRowDelegate::kRemoveTimeGroupButton);
    ASSERT_TRUE(extras.pane.alert());
    extras.pane.alert()->button(1)->click();
    const QStringList before = extras.shownRows();
    // Two leftovers that reading the rows again would clear: a label with no note under it, and
    // Bob after Zed. If either changes after the save, more than the header was redrawn.
    ASSERT_EQ(before.mid(crowd, 6),
              QStringList({"H:Crowd", "L:Notes", "G:" + CallSheetTimeField::shownTime("07:00:00"),
                           "A:Pat Amy", "A:Pat Zed", "A:Pat Bob"}));
    test::saveScreenshot(&extras.pane,
                         QStringLiteral("callsheet_panels/extras_pane_before_call_time"));

    extras.clickButton(crowd, 0, ExtrasRowDelegate::kEditCallTimeButton);
    const auto sheets =
        extras.host.callSheetWidget()->findChildren<CallSheetExtraTypeSetCallTimeViewController*>();
    ASSERT_EQ(sheets.size(), 1);
    // Only the time is changed. The type already has Base Camp as its place, so Save finds both
    // values it needs.
    sheets[0]->tfTime()->setText(QStringLiteral("5:45"));
    sheets[0]->cmdSave()->click();
    EXPECT_EQ(kestrin::loadRecord<kestrin::ScheduledExtra>(extras.production(), QStringLiteral("x"))
                  ->reportPickupTime(),
              QStringLiteral("05:45:00"));
    // The header's kind and title are the same as before, so this compares the rows; the new time
    // has its own check below.
    EXPECT_EQ(extras.shownRows(), before);
    EXPECT_EQ(extras.model()->index(crowd, 0).data(ExtrasRowsModel::TimeRole).toString(),
              CallSheetTimeField::shownTime("05:45:00"));
    test::saveScreenshot(&extras.pane,
                         QStringLiteral("callsheet_panels/extras_pane_after_call_time"));
}

TEST(CallSheetExtrasPane, ANoteIsAddedFromTheHeaderAndDeletedFromItsRow) {
    ExtrasPaneFixture extras;
    // The note is deleted but its row, with sort order 4, is still in the table, so the next
    // number is 5 and not 1.
    extras.addNote("n1", "x", 4, "old");
    extras.file().execute("UPDATE tblNote SET DeletedFlag = 1 WHERE NoteUUID = 'n1'");
    extras.show();
    extras.clickButton(extras.pane.rows()->rowOfHeader("x"), 0, ExtrasRowDelegate::kAddNoteButton);
    CallSheetNoteViewController* editor = extras.pane.noteEditor();
    ASSERT_TRUE(editor);
    // The note's text is also how the test finds it again, as its key is made when it is stored.
    editor->txtNote()->setPlainText(QStringLiteral("Umbrellas"));
    editor->cmdSave()->click();
    // After every note the type had, deleted ones too, in black on white.
    EXPECT_EQ(extras.file().queryText("SELECT SortOrder || '/' || TextColor || '/' || "
                                      "BackgroundColor FROM tblNote WHERE Note = 'Umbrellas' AND "
                                      "EntityUUID = 'x' AND DeletedFlag = 0"),
              QStringLiteral("5/0|0|0|255/255|255|255|255"));
    // A successful save closes the editor, and the pane then no longer gives one.
    EXPECT_FALSE(extras.pane.noteEditor());
    const QStringList shown = extras.shownRows();
    // An ASSERT, because without the row the lookup below would give no valid row to click.
    ASSERT_TRUE(shown.contains("N:Umbrellas"));
    const QString key =
        extras.file().queryText("SELECT NoteUUID FROM tblNote WHERE Note = 'Umbrellas'");
    const int row = extras.pane.rows()->rowOfNote(key);
    extras.clickButton(row, 0, CallSheetNoteRowDelegate::kDeleteButton);
    ASSERT_TRUE(extras.pane.alert());
    EXPECT_EQ(extras.pane.alert()->alertName(), QStringLiteral("deleteNote"));
    // The second button is the one that deletes here, unlike in the alert for a time group.
    extras.pane.alert()->button(2)->click();
    // The row stays in the table with its flag set, which is why its sort order still counts for
    // later notes.
    EXPECT_EQ(
        extras.file().queryInteger("SELECT DeletedFlag FROM tblNote WHERE Note = 'Umbrellas'"), 1);
    EXPECT_FALSE(extras.shownRows().contains("N:Umbrellas"));
    // The notes label stays until the rows are read again, though the type has no note left.
    const int crowd = extras.pane.rows()->rowOfHeader("x");
    // value() gives an empty text when the row is past the end, where an index would be out of
    // bounds.
    EXPECT_EQ(extras.shownRows().value(crowd + 1), QStringLiteral("L:Notes"));
    // Reading the rows again builds the label from the notes that are there, so it goes.
    extras.pane.refreshExtras();
    EXPECT_NE(extras.shownRows().value(crowd + 1), QStringLiteral("L:Notes"));
}

TEST(CallSheetExtrasPane, AnExtraActorRowSummarisesTheActorAndACastActorsDay) {
    test::LocaleGuard english("en_US");
    ExtrasPaneFixture extras;
    // Amy is a cast actor of the day playing AMY in strip 3, with a stand-in; Zed an extra.
    extras.file().execute(
        "UPDATE tblScheduledActor SET ShootDayActorType = 1, ReportPickupLeaveUUID = 'base', "
        "ReportPickupLeaveTime = '1970-01-01 06:00:00', HairMakeupTime = '1970-01-01 06:15:00', "
        "ReadyTime = '1970-01-01 07:00:00', StandInReportPickupUUID = 'base', StandInTime = "
        "'1970-01-01 06:30:00', Notes = 'Left-handed' WHERE ScheduledActorUUID = 'sa-amy'");
    extras.file().execute(
        "UPDATE tblActor SET HasStandInFlag = 1, AgentPhone = '555-0199' WHERE ActorUUID = "
        "'actor-amy'");
    // The strip's key is made when it is added and the fixture does not keep it, so it is found by
    // its title.
    const QString strip3 =
        extras.file().queryText("SELECT StripUUID FROM tblStrip WHERE Title = '3'");
    extras.file().execute(
        "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, CharacterName, ActorUUID) "
        "VALUES ('c-amy', '1', 'AMY', 'actor-amy')");
    // Links the character Amy plays to strip 3; the row's "Plays" and "Strips" parts are about
    // this link, not about the crowd's own strips.
    extras.file().execute(
        "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID) VALUES "
        "('sc-amy', ?, 'c-amy')",
        {strip3});
    extras.show();
    const QModelIndex amy = extras.model()->index(extras.pane.rows()->rowOfExtraActor("amy"), 0);
    const QString day = amy.data(ExtrasRowsModel::ActorDayRole).toString();
    // Each part is looked for by itself, so the order and the separators of the summary are left
    // open. A failure names the missing part and prints the whole text.
    for (const char* part : {"RPT/PU: Base Camp 6:00 AM", "HMU: 6:15 AM", "Ready: 7:00 AM",
                             "Plays: AMY", "Strips: 3", "Stand-In: Base Camp 6:30 AM"}) {
        EXPECT_TRUE(day.contains(QLatin1String(part))) << part << " in " << day.toStdString();
    }
    EXPECT_EQ(amy.data(ExtrasRowsModel::AgentPhoneRole).toString(), QStringLiteral("555-0199"));
    // The scheduled actor's notes have no text of their own in these checks; they are read from
    // the tooltip.
    EXPECT_EQ(amy.data(Qt::ToolTipRole).toString(), QStringLiteral("Left-handed"));
    // An actor cast as an extra shows no day of their own.
    const QModelIndex zed = extras.model()->index(extras.pane.rows()->rowOfExtraActor("zed"), 0);
    EXPECT_EQ(zed.data(ExtrasRowsModel::ActorDayRole).toString(), QString());
    // Zed has no day to show, yet his agent is still given, so the row is not left blank as a
    // whole.
    EXPECT_EQ(zed.data(ExtrasRowsModel::AgentRole).toString(), QStringLiteral("Kim"));
}

// Notify shows on an extra actor's row when the actor shares data, for managers and others
// alike, and asks the window to notify the row's scheduled actor.
TEST(CallSheetExtrasPane, NotifyOnAnExtraActorWhoSharesDataAsksTheWindow) {
    test::LocaleGuard english("en_US");
    ExtrasPaneFixture extras;
    // Set before show(), and for Amy only, so Zed's row serves as the one that must not offer the
    // button.
    extras.file().execute(
        "UPDATE tblActor SET DataSharingStatus = 3 WHERE ActorUUID = 'actor-amy'");
    // The button has to appear without the right to manage, unlike the edit button on the same
    // kind of row.
    extras.host.mayManage = false;
    extras.show();
    const int amy = extras.pane.rows()->rowOfExtraActor("amy");
    const QModelIndex zed = extras.model()->index(extras.pane.rows()->rowOfExtraActor("zed"), 0);
    EXPECT_FALSE(zed.data(ExtrasRowsModel::NotifyRole).toBool());
    const QRect zedRect = extras.pane.tvExtras()->visualRect(zed);
    // Asks at the very spot the button would take, so an invisible button that still answers
    // clicks would be found.
    EXPECT_EQ(
        ExtrasRowDelegate::buttonAt(
            zed, zedRect,
            ExtrasRowDelegate::buttonRect(zedRect, ExtrasRowDelegate::kNotifyButton).center()),
        QString());
    extras.clickButton(amy, 0, ExtrasRowDelegate::kNotifyButton);
    // The window gets the scheduled actor's key, "sa-amy", not the key "amy" that the row itself
    // goes by.
    EXPECT_EQ(extras.host.notifiedScheduledActors, QStringList{"sa-amy"});
    test::saveScreenshot(&extras.pane, QStringLiteral("callsheet_panels/extras_pane_notify.png"));
    // Without a window nothing is asked.
    extras.pane.setCallSheetViewController(nullptr);
    // Called directly with the window taken away; it must return without using the missing window,
    // and the list keeps its single entry.
    extras.pane.rowButtonClicked(amy, QLatin1String(ExtrasRowDelegate::kNotifyButton));
    EXPECT_EQ(extras.host.notifiedScheduledActors.size(), 1);
}

TEST(CallSheetExtrasPane, AnExtraActorRowShowsTheHeadShotAndEditForManagersOnly) {
    test::LocaleGuard english("en_US");
    for (const bool manage : {true, false}) {
        SCOPED_TRACE(manage);
        ExtrasPaneFixture extras;
        extras.host.mayManage = manage;
        extras.show();
        const int amy = extras.pane.rows()->rowOfExtraActor("amy");
        const QModelIndex row = extras.model()->index(amy, 0);
        // No picture is stored for Amy, so a picture that is not null here means the row has
        // something to draw even then.
        EXPECT_FALSE(row.data(Qt::DecorationRole).value<QPixmap>().isNull());
        EXPECT_EQ(row.data(ExtrasRowsModel::EditActorRole).toBool(), manage);
        if (manage) {
            extras.clickButton(amy, 0, ExtrasRowDelegate::kEditActorButton);
            test::saveScreenshot(&extras.pane,
                                 QStringLiteral("callsheet_panels/extras_pane_edit_actor.png"));
        } else {
            // The button is not there to be clicked, so the handler is called as if it were; it
            // has to check the right itself and open nothing.
            extras.pane.rowButtonClicked(amy, QLatin1String(ExtrasRowDelegate::kEditActorButton));
        }
        // For a manager the click asks the host for the editor once; for others the list of
        // requests stays empty.
        EXPECT_EQ(extras.host.segues,
                  manage ? QStringList{QStringLiteral("editExtraActor")} : QStringList());
    }
}

TEST(CallSheetExtrasPane, APictureShowsEveryRowKind) {
    test::LocaleGuard english("en_US");
    ExtrasPaneFixture extras;
    extras.addNote("n1", "x", 1, "Bring coats and umbrellas");
    // Makes Amy a cast actor with times of her own, so the picture has an actor row with a day
    // summary beside the plain rows of the extras.
    extras.file().execute(
        "UPDATE tblScheduledActor SET ShootDayActorType = 1, ReadyTime = '1970-01-01 07:00:00', "
        "HairMakeupTime = '1970-01-01 06:15:00' WHERE ScheduledActorUUID = 'sa-amy'");
    extras.show();
    // Overrides the size show() gave the pane, for this picture only.
    extras.pane.resize(1400, 620);
    // Nothing is compared here; the test fills the pane with a header, a notes label, a note,
    // groups and actors and saves how they are drawn.
    test::saveScreenshot(&extras.pane, QStringLiteral("callsheet_panels/extras_pane.png"));
}

}  // namespace
}  // namespace tarvo
