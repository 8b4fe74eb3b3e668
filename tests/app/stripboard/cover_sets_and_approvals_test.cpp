// Tests of a shoot day's cover-sets drop and of a stripboard's approval rows, on real files: which
// dragged strips a day takes as cover sets and how they are numbered, and who sees the approve
// button and may manage the board.

#include "app/stripboard/cover_sets_drop.h"
#include "app/stripboard/strip_board_approval_row.h"
#include "app/stripboard/stripboard_pasteboard.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/records/strip_board_approval.h"
#include "schedule_fixture.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using test::ScheduleFixture;

class CoverSetsAndApprovalsTest : public ::testing::Test {
protected:
    QString dragged(const kestrin::StripPtr& strip) {
        return StripboardPasteboard::scheduledStrip(f.boardA, strip->stripUUID(),
                                                    strip->stripType(), 3);
    }
    qint64 coverSets(const QString& day) {
        return f.count(
            "SELECT COUNT(*) FROM tblStripBoardDayCoverSetStrip WHERE "
            "StripBoardDayUUID = ? AND DeletedFlag = 0",
            {day});
    }

    ScheduleFixture f;
};

TEST_F(CoverSetsAndApprovalsTest, ADayTakesSceneStripsOfOtherDaysOnceEach) {
    const QString day1 = f.day(f.boardA, 1, 1);
    const QString day2 = f.day(f.boardA, 2, 2);
    const auto onDay1 = f.strip("1");
    const auto other = f.strip("2");
    const auto third = f.strip("3");
    const auto toDo = f.strip("Rig", 3);
    const auto banner = f.strip("Lunch", 2);
    f.place(onDay1, day1, 1);
    f.place(other, day2, 1);
    f.place(third, day2, 2);
    f.place(toDo, day2, 3);
    f.place(banner, day2, 4);
    CoverSetsDrop drop(f.production(), day1);
    struct Case {
        QStringList items;
        bool accepted;
    };
    for (const Case& c : {
             Case{{dragged(other)}, true}, Case{{dragged(onDay1)}, false},  // already on the day
             Case{{dragged(toDo)}, false},                                  // a non-scene strip
             Case{{dragged(banner)}, false},                                // a banner
             Case{{StripboardPasteboard::scheduledDay(f.boardA, day2, 4)}, false},
             Case{{dragged(other), dragged(onDay1)}, false},  // one refusal refuses all
             Case{{QString(), dragged(third)}, true},
             Case{{QStringLiteral("no colon here")}, true},  // passed over: nothing refuses
         }) {
        EXPECT_EQ(drop.accepts(c.items), c.accepted) << c.items.join(' ').toStdString();
    }
    ASSERT_TRUE(drop.record({dragged(other), dragged(other)}));
    EXPECT_EQ(coverSets(day1), 1);
    // Already a cover set: the drop checks again and records nothing.
    EXPECT_FALSE(drop.record({dragged(other)}));
    ASSERT_TRUE(drop.record({dragged(third)}));
    EXPECT_EQ(f.count("SELECT SortOrder FROM tblStripBoardDayCoverSetStrip WHERE StripUUID = ?",
                      {third->stripUUID()}),
              2);
}

// While a drag hovers, the button answers from the schedules in memory as the drop would from the
// file: a strip already a cover set of the day is refused (it was shown as taken, and its drop
// then recorded nothing), and a scene strip dragged from another board's window is taken (it
// was refused for not being among this board's rows).
TEST_F(CoverSetsAndApprovalsTest, HoveringJudgesAsTheDropDoesAStripFromAnotherBoardIncluded) {
    const QString day1 = f.day(f.boardA, 1, 1);
    const QString day2 = f.day(f.boardA, 2, 2);
    const QString dayB = f.day(f.boardB, 1, 1);
    const auto onDay1 = f.strip("1");
    const auto other = f.strip("2");
    const auto coverSet = f.strip("3");
    const auto onB = f.strip("4");
    const auto toDoOnB = f.strip("Rig", 3);
    f.place(onDay1, day1, 1);
    f.place(other, day2, 1);
    f.place(coverSet, day2, 2);
    f.place(onB, dayB, 1);
    f.place(toDoOnB, dayB, 2);
    CoverSetsDrop drop(f.production(), day1);
    ASSERT_TRUE(drop.record({dragged(coverSet)}));
    const auto boardA = f.open(f.boardA);
    const auto boardB = f.open(f.boardB);
    const auto fromB = [this](const kestrin::StripPtr& strip) {
        return StripboardPasteboard::scheduledStrip(f.boardB, strip->stripUUID(),
                                                    strip->stripType(), 1);
    };
    const struct {
        const char* name;
        QStringList items;
        const StripBoardSchedule* source;
        bool accepted;
    } cases[] = {
        {"a strip of another day", {dragged(other)}, boardA.get(), true},
        {"a strip of the day", {dragged(onDay1)}, boardA.get(), false},
        {"a cover set of the day already", {dragged(coverSet)}, boardA.get(), false},
        {"a scene strip of board B", {fromB(onB)}, boardB.get(), true},
        {"a to-do of board B", {fromB(toDoOnB)}, boardB.get(), false},
        {"one refused among them", {fromB(onB), dragged(coverSet)}, boardB.get(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drop.acceptsShown(c.items, *boardA, c.source), c.accepted) << c.name;
        EXPECT_EQ(drop.accepts(c.items), c.accepted) << c.name;
    }
    // Board B's strip dropped: the day's next cover set, which the hover then refuses.
    ASSERT_TRUE(drop.record({fromB(onB)}));
    EXPECT_EQ(f.count("SELECT SortOrder FROM tblStripBoardDayCoverSetStrip WHERE StripUUID = ?",
                      {onB->stripUUID()}),
              2);
    EXPECT_FALSE(drop.acceptsShown({fromB(onB)}, *boardA, boardB.get()));
}

TEST_F(CoverSetsAndApprovalsTest, OnlyTheOwnerAndTheAskedSeeTheApproveButton) {
    const QString asked = f.addParticipant("Ilkka", "Mäki");
    const QString someone = f.addParticipant("Saara", "Laine");
    kestrin::StripBoardApproval approval;
    approval.setStripBoardUUID(f.boardA);
    approval.setParticipantUUID(asked);
    ASSERT_TRUE(approval.insertIntoDatabase(f.production(), true));
    struct Case {
        QString user;
        bool shown;
        bool manages;
    };
    for (const Case& c : {Case{f.owner->participantUUID(), true, true}, Case{asked, true, false},
                          Case{someone, false, false}}) {
        f.signInAs(c.user);
        const StripBoardApprovalRowText text =
            StripBoardApprovalRow::fill(f.production(), approval);
        EXPECT_EQ(text.approverName, "Ilkka Mäki");
        EXPECT_TRUE(text.approvedByName.isEmpty());
        EXPECT_EQ(text.approveShown, c.shown);
        EXPECT_EQ(StripBoardApprovalRow::canManageStripBoard(f.production(), approval), c.manages);
    }
    // A stripboard approver of the unit may manage the board.
    f.addMembership(someone, f.mainUnitUUID, QString(), 2);
    EXPECT_TRUE(StripBoardApprovalRow::canManageStripBoard(f.production(), approval));

    approval.setApprovedByUUID(asked);
    approval.setApprovalMethod(2);
    ASSERT_TRUE(approval.setApprovedDateTime("03/03/2025 14:25:40"));
    f.signInAs(f.owner->participantUUID());
    const StripBoardApprovalRowText approved =
        StripBoardApprovalRow::fill(f.production(), approval);
    EXPECT_EQ(approved.approvedByName, "Ilkka Mäki");
    EXPECT_EQ(approved.approvedMethod, "Manual");
    EXPECT_FALSE(approved.approvedDate.isEmpty());
    EXPECT_FALSE(approved.approveShown);
}

// An approval shows its date and time; one of an older file, which kept its day alone as that
// day's midnight, shows the day.
TEST_F(CoverSetsAndApprovalsTest, AnApprovalShowsItsShortDateAndTime) {
    kestrin::StripBoardApproval approval;
    approval.setStripBoardUUID(f.boardA);
    approval.setParticipantUUID(f.owner->participantUUID());
    approval.setApprovedByUUID(f.owner->participantUUID());
    approval.setApprovalMethod(1);
    // An older file's approval, kept as its day's midnight, shows that time too.
    for (const char* stored : {"03/03/2025 14:25:40", "03/03/2025 00:00:00"}) {
        ASSERT_TRUE(approval.setApprovedDateTime(stored));
        EXPECT_EQ(StripBoardApprovalRow::fill(f.production(), approval).approvedDate,
                  kestrin::localizedShortDateTimeStringForDateTime(stored))
            << stored;
    }
    EXPECT_NE(kestrin::localizedShortDateTimeStringForDateTime("03/03/2025 00:00:00"),
              kestrin::localizedShortDateStringForDays(1, "03/03/2025"));
}

}  // namespace
}  // namespace tarvo
