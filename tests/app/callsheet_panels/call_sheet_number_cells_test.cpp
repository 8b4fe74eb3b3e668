// The number cells of the call sheet's cast, crew and extras tables, typed into as a user does:
// more digits than their counts take are refused beside the cell, which keeps what it stored,
// where 20 digits were stored as the largest integer without a word; a number within the limit
// is stored as before.

#include "app/callsheet_editor/panes/pane_test_host.h"
#include "app/callsheet_panels/call_sheet_cast_view_controller.h"
#include "app/callsheet_panels/call_sheet_extras_view_controller.h"
#include "app/callsheet_panels/call_sheet_participants_view_controller.h"
#include "kestrin/crew/current_user.h"
#include "support/app/number_refusal.h"
#include "support/files/crew_call_day.h"
#include "support/locale_guard.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace tarvo {
namespace {

// Types `text` into the cell's editor and presses Return; false when no line editor opened.
bool typeIntoCell(QTableView* table, const QModelIndex& cell, const QString& text) {
    table->setCurrentIndex(cell);
    table->edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(cell));
    if (!editor) {
        return false;
    }
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    return true;
}

// One day of board A holding an actor who plays character 1, the Camera department with Ann,
// and the crowd's time group "g1" of 25 extras, shown in the three panes.
class NumberCellsDay {
public:
    NumberCellsDay() : host(day.file()) {
        EXPECT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            day.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        const QString strip = day.addStrip(QStringLiteral("1"))->key();
        day.place(strip, day.day, 1);
        test::ProductionFile& file = day.file();
        file.execute(
            "INSERT INTO tblActor (ActorUUID, FirstName, LastName, DeletedFlag) VALUES ('actor-a', "
            "'Ada', 'Actor', 0)");
        file.execute(
            "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
            "ShootDayActorType, DeletedFlag) VALUES ('a', ?, 'actor-a', 1, 0)",
            {day.day});
        file.execute(
            "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, CharacterName, ActorUUID) "
            "VALUES ('c-a', '1', 'ROLE A', 'actor-a')");
        file.execute(
            "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID) VALUES "
            "('sc-a', ?, 'c-a')",
            {strip});
        file.execute("INSERT INTO tblExtraType (ExtraTypeUUID, Title) VALUES ('crowd', 'Crowd')");
        file.execute(
            "INSERT INTO tblStripExtra (StripExtraUUID, StripUUID, ExtraTypeUUID, "
            "QuantityRequired, DeletedFlag) VALUES ('se1', ?, 'crowd', 40, 0)",
            {strip});
        file.execute(
            "INSERT INTO tblScheduledExtra (ScheduledExtraUUID, StripBoardDayUUID, ExtraTypeUUID, "
            "ReportPickupUUID, ReportPickupTime, DeletedFlag) VALUES ('x', ?, 'crowd', '', '', 0)",
            {day.day});
        file.execute(
            "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
            "ReadyTime, Quantity, SpecialtyType, ReportPickupUUID, ReportPickupMinutes, "
            "LeaveMinutes, DeletedFlag) VALUES ('g1', 'x', '1970-01-01 07:00:00', 25, 0, '', 20, "
            "10, 0)");
        const QString camera = day.addCodedDepartment(QStringLiteral("Camera"), 1, 2, -60);
        const QString block = day.addBlock(camera, 10);
        const QString call = day.addCall(
            day.addParticipant(QStringLiteral("Ann"), QStringLiteral("Archer")), 2, -15);
        annIn = day.assign(block, call, day.addTitle(QStringLiteral("Focus Puller"), 1));
        host.day = kestrin::getStripBoardDayForUUID(day.production(), day.day);
        for (CallSheetPane* pane :
             {static_cast<CallSheetPane*>(&cast), static_cast<CallSheetPane*>(&crew),
              static_cast<CallSheetPane*>(&extras)}) {
            host.show(*pane);
            pane->resize(1300, 500);
            pane->show();
        }
    }

    test::LocaleGuard english{"en_US"};
    test::CrewCallDay day;
    test::PaneTestHost host;
    CallSheetCastViewController cast;
    CallSheetParticipantsViewController crew;
    CallSheetExtrasViewController extras;
    QString annIn;
};

TEST(CallSheetNumberCells, TwentyDigitsAreRefusedBesideTheCellWhichKeepsItsNumber) {
    NumberCellsDay day;
    const int actor = day.cast.rows()->rowOfScheduledActor(QStringLiteral("a"));
    const int ann = day.crew.rows()->rowOfMember(day.annIn);
    const int group = day.extras.rows()->rowOfGroup(QStringLiteral("g1"));
    // The department's call at crew call plus minutes shows its minutes.
    ASSERT_TRUE(day.crew.model()->setData(day.crew.model()->index(0, CrewRowsModel::CallTypeColumn),
                                          2, Qt::EditRole));
    const struct {
        const char* cell;
        QTableView* table;
        int row;
        int column;
    } cells[] = {
        {"cast ready minutes", day.cast.tvCast(), actor, CastRowsModel::ReadyMinutesColumn},
        {"cast hair and make-up minutes", day.cast.tvCast(), actor,
         CastRowsModel::HairMakeupMinutesColumn},
        {"cast arrival minutes", day.cast.tvCast(), actor, CastRowsModel::ArrivalMinutesColumn},
        {"department minutes", day.crew.tvParticipants(), 0, CrewRowsModel::MinutesColumn},
        {"crew second time minutes", day.crew.tvParticipants(), ann,
         CrewRowsModel::SecondMinutesColumn},
        {"extras quantity", day.extras.tvExtras(), group, ExtrasRowsModel::QuantityColumn},
        {"extras report minutes", day.extras.tvExtras(), group,
         ExtrasRowsModel::ReportPickupMinutesColumn},
        {"extras leave minutes", day.extras.tvExtras(), group, ExtrasRowsModel::LeaveMinutesColumn},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.cell);
        QWidget* pane = c.table->window();
        pane->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pane));
        const QModelIndex cell = c.table->model()->index(c.row, c.column);
        ASSERT_TRUE(cell.flags() & Qt::ItemIsEditable);
        const QString before = cell.data().toString();
        ASSERT_TRUE(typeIntoCell(c.table, cell, QStringLiteral("99999999999999999999")));
        EXPECT_TRUE(test::closeNumberRefusal());
        EXPECT_EQ(c.table->model()->index(c.row, c.column).data().toString().toStdString(),
                  before.toStdString());
        // The number the cell reads is its leading one: text after it is not refused.
        ASSERT_TRUE(typeIntoCell(c.table, cell, QStringLiteral("40 and 99999999999")));
        EXPECT_FALSE(test::closeNumberRefusal());
        EXPECT_EQ(c.table->model()->index(c.row, c.column).data().toString(), QStringLiteral("40"));
    }
}

}  // namespace
}  // namespace tarvo
