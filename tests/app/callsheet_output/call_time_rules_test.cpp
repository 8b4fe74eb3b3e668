// The call-time rules of crew, additional crew and departments, and the compressed time form.

#include "app/callsheet_output/call_time_rules.h"
#include "app/callsheet_output/compressed_time.h"
#include "call_sheet_output_fixture.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/department.h"
#include "kestrin/records/scheduled_actor.h"

#include <gtest/gtest.h>
#include <QLocale>
#include <QRegularExpression>

namespace tarvo::test {
namespace {

using namespace kestrin;

TEST(CompressedTime, WritesTheTwelveHourFormWithTheEnglishDesignatorInEveryLocale) {
    // A default-constructed QLocale copies the current default. That default is shared by the
    // whole process, so it is put back at the end to keep Finnish from reaching other tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    EXPECT_EQ(CompressedTime::fromTimeText("07:30:00"), "7:30A");
    EXPECT_EQ(CompressedTime::fromTimeText("14:05:00"), "2:05P");
    // Hour 0 is written as 12 with A and hour 12 as 12 with P. Midnight is a real time here, not
    // an empty one.
    EXPECT_EQ(CompressedTime::fromTimeText("00:10:00"), "12:10A");
    EXPECT_EQ(CompressedTime::fromTimeText("00:00:00"), "12:00A");
    // Seconds are dropped and not rounded: 12:00:59 stays 12:00P.
    EXPECT_EQ(CompressedTime::fromTimeText("12:00:59"), "12:00P");
    EXPECT_EQ(CompressedTime::fromTimeText(""), "");
    // A text without seconds is not accepted as a time and gives the empty text, just as an empty
    // one does.
    EXPECT_EQ(CompressedTime::fromTimeText("7:30"), "");
    // Offsets are minutes and wrap around the day: 23:30 plus 60 is 24:30, which becomes 00:30,
    // written 12:30A.
    EXPECT_EQ(CompressedTime::offsetTimeText("23:30:00", 60), "12:30A");
    EXPECT_EQ(CompressedTime::offsetTimeText("00:15:00", -30), "11:45P");
    // The offset is -4380 minutes, three whole days and one hour. The days cancel out and 00:30
    // less 60 minutes is 23:30. Adding a single day to a negative result would not be enough here.
    EXPECT_EQ(CompressedTime::offsetTimeText("00:30:00", -24 * 60 * 3 - 60), "11:30P");
    QLocale::setDefault(before);
}

// One row gives the calls of the day, then the rule at three levels: the member, the department's
// block on that day, and the department itself. The same member values are used for a crew member
// and for an additional crew line, and both must give the expected text.
struct RuleCase {
    const char* name;
    const char* crewCall;
    const char* shootCall;
    // In these cases 1 gives O/C, 2 counts from the crew call, 3 from the shooting call, 4 takes
    // the own time and 5 is blank. Code 10 passes the question to the next level: member to block,
    // block to department.
    qint64 memberCode;
    // Minutes, used with codes 2 and 3. Code 4 ignores them: an own time of 00:00:00 with offset
    // 99 stays 12:00A. A member with code 10 ignores them too.
    qint64 memberOffset;
    const char* memberTime;
    qint64 blockCode;
    qint64 blockOffset;
    // This time also serves the department level, which has none of its own: when the block has
    // code 10 and the department code 4, 05:15:00 here gives 5:15A.
    const char* blockTime;
    qint64 departmentCode;
    qint64 departmentOffset;
    const char* expected;
};

// The row "as the block on crew call" shows which offset counts: crew call 06:00 with the block's
// 15 gives 6:15A, and the member's 40 is not added. Codes with no meaning at their level, such as
// 10 on the department or 20 on a block, give the empty text, as do 0 and 7.
const RuleCase kRuleCases[] = {
    {"on call", "07:00:00", "", 1, 0, "", 0, 0, "", 0, 0, "O/C"},
    {"crew call less 30", "07:00:00", "", 2, -30, "", 0, 0, "", 0, 0, "6:30A"},
    {"crew call itself", "07:00:00", "", 2, 0, "", 0, 0, "", 0, 0, "7:00A"},
    {"crew call past midnight", "23:30:00", "", 2, 60, "", 0, 0, "", 0, 0, "12:30A"},
    {"crew call before midnight", "00:15:00", "", 2, -30, "", 0, 0, "", 0, 0, "11:45P"},
    {"no crew call", "", "", 2, 15, "", 0, 0, "", 0, 0, ""},
    {"shooting call plus 45", "07:00:00", "13:00:00", 3, 45, "", 0, 0, "", 0, 0, "1:45P"},
    {"own time", "07:00:00", "", 4, 99, "00:00:00", 0, 0, "", 0, 0, "12:00A"},
    {"own time empty", "07:00:00", "", 4, 0, "", 0, 0, "", 0, 0, ""},
    {"blank", "07:00:00", "", 5, 0, "", 0, 0, "", 0, 0, ""},
    {"never set", "07:00:00", "", 0, 0, "", 0, 0, "", 0, 0, ""},
    {"unknown code", "07:00:00", "", 7, 0, "", 0, 0, "", 0, 0, ""},
    {"as the block on crew call", "06:00:00", "", 10, 40, "", 2, 15, "", 0, 0, "6:15A"},
    {"as the block on call", "06:00:00", "", 10, 0, "", 1, 0, "", 0, 0, "O/C"},
    {"as the block's shooting call", "06:00:00", "08:00:00", 10, 0, "", 3, -15, "", 0, 0, "7:45A"},
    {"as the block's own time", "06:00:00", "", 10, 0, "", 4, 0, "05:45:00", 0, 0, "5:45A"},
    {"block linked to an actor", "06:00:00", "", 10, 0, "", 20, 0, "", 0, 0, ""},
    {"block linked to crew", "06:00:00", "", 10, 0, "", 21, 0, "", 0, 0, ""},
    {"department's own time is the block's", "06:00:00", "", 10, 0, "", 10, 0, "05:15:00", 4, 0,
     "5:15A"},
    {"department on crew call", "06:00:00", "", 10, 0, "", 10, 0, "", 2, -60, "5:00A"},
    {"department on call", "06:00:00", "", 10, 0, "", 10, 0, "", 1, 0, "O/C"},
    {"department blank", "06:00:00", "", 10, 0, "", 10, 0, "05:15:00", 5, 0, ""},
    {"department as department", "06:00:00", "", 10, 0, "", 10, 0, "", 10, 0, ""},
    {"department linked", "06:00:00", "", 10, 0, "", 10, 0, "", 20, 0, ""},
};

class CallTimeRulesTest : public ::testing::TestWithParam<RuleCase> {
protected:
    // A new fixture is built for each row, so the records of one case cannot be found by another.
    CallSheetOutputFixture fixture;
};

TEST_P(CallTimeRulesTest, GivesTheCallOfTheCode) {
    const RuleCase& rule = GetParam();
    const QString dayUUID = fixture.addShootDay(3, rule.crewCall, rule.shootCall);
    const QString departmentUUID = fixture.add<Department>([&](Department& department) {
        department.setTitle("Camera");
        department.setCallSheetTimeType(rule.departmentCode);
        department.setCallSheetTimePlusMinus(rule.departmentOffset);
    });
    // The block ties the department to the day. It is what a member with code 10 is resolved
    // through, and it holds the department's UUID for the case where the block passes the question
    // on.
    const QString blockUUID = fixture.add<ScheduledDepartment>([&](ScheduledDepartment& block) {
        block.setStripBoardDayUUID(dayUUID);
        block.setDepartmentUUID(departmentUUID);
        block.setCallSheetTimeType(rule.blockCode);
        block.setCallSheetTimePlusMinus(rule.blockOffset);
        // setCallTime reports whether it took the text, so a mistyped time in the table fails here
        // and not as a puzzling wrong call. The empty text must be accepted as well.
        EXPECT_TRUE(block.setCallTime(rule.blockTime));
    });
    const QString memberUUID = fixture.add<ScheduledParticipant>([&](ScheduledParticipant& member) {
        member.setStripBoardDayUUID(dayUUID);
        member.setCallSheetTimeType(rule.memberCode);
        member.setCallSheetTimePlusMinus(rule.memberOffset);
        EXPECT_TRUE(member.setCallTime(rule.memberTime));
    });
    const QString lineUUID = fixture.add<ScheduledDepartmentAdditionalCrew>(
        [&](ScheduledDepartmentAdditionalCrew& line) {
            line.setScheduledDepartmentUUID(blockUUID);
            line.setCallSheetTimeType(rule.memberCode);
            line.setCallSheetTimePlusMinus(rule.memberOffset);
            EXPECT_TRUE(line.setCallTime(rule.memberTime));
        });

    // The block is kept in a local because both calls below borrow it as a raw pointer.
    const auto block = fixture.load<ScheduledDepartment>(blockUUID);
    const CallTimeRules rules(fixture.production(), *fixture.load<StripBoardDay>(dayUUID));
    EXPECT_EQ(rules.callTimeForScheduledParticipant(*fixture.load<ScheduledParticipant>(memberUUID),
                                                    block.get()),
              rule.expected);
    EXPECT_EQ(rules.callTimeForAdditionalCrew(
                  *fixture.load<ScheduledDepartmentAdditionalCrew>(lineUUID), block.get()),
              rule.expected);
}

INSTANTIATE_TEST_SUITE_P(Codes, CallTimeRulesTest, ::testing::ValuesIn(kRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& param) {
                             QString name = QString::fromLatin1(param.param.name);
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and requires them to be unique. "as the block's own time"
                             // becomes as_the_block_s_own_time, so two rows must not differ in
                             // punctuation alone.
                             name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
                             return name.toStdString();
                         });

// Links: to an actor's hair and makeup time of the day, to a crew member's stored call time.
class CallTimeLinksTest : public ::testing::Test {
protected:
    CallTimeLinksTest() {
        dayUUID = fixture.addShootDay(3, "07:00:00");
        // This day has the same crew call but no scheduled actor or crew member, so a link
        // followed on it must find nothing, although the linked people exist.
        otherDayUUID = fixture.addShootDay(4, "07:00:00");
        actorUUID = fixture.add<Actor>([](Actor& actor) { actor.setFirstName("Eeva"); });
        fixture.add<ScheduledActor>([&](ScheduledActor& call) {
            call.setStripBoardDayUUID(dayUUID);
            call.setActorUUID(actorUUID);
            call.setShootDayActorType(1);
            EXPECT_TRUE(call.setHairMakeupTime(hairMakeup));
        });
        personUUID = fixture.addParticipant("Ilkka", "Koski");
        // Code 2 would give this person 7:00A from the crew call, while the stored time is 06:10.
        // The two differ so that the test can tell which one a link reads.
        fixture.add<ScheduledParticipant>([&](ScheduledParticipant& call) {
            call.setStripBoardDayUUID(dayUUID);
            call.setParticipantUUID(personUUID);
            call.setCallSheetTimeType(2);  // its own rule is not followed
            EXPECT_TRUE(call.setCallTime(linkedCall));
        });
    }

    // The member is never stored and has no day of its own; the day comes from the rules object.
    // No block is passed, since codes 20 and 21 are resolved through the link alone.
    QString callOf(qint64 code, const QString& link, qint64 offset, const QString& day) {
        ScheduledParticipant member;
        member.setCallSheetTimeType(code);
        member.setCallLinkToUUID(link);
        member.setCallSheetTimePlusMinus(offset);
        const CallTimeRules rules(fixture.production(), *fixture.load<StripBoardDay>(day));
        return rules.callTimeForScheduledParticipant(member, nullptr);
    }

    CallSheetOutputFixture fixture;
    QString dayUUID;
    QString otherDayUUID;
    QString actorUUID;
    QString personUUID;
    // Default values are set before the constructor body runs, so the lambdas there can already
    // read this and the next member.
    QString hairMakeup = "05:30:00";
    QString linkedCall = "06:10:00";
};

TEST_F(CallTimeLinksTest, FollowTheLinkedTimesOfTheDay) {
    EXPECT_EQ(callOf(20, actorUUID, -15, dayUUID), "5:15A");
    // The stored 06:10 plus 20 minutes is 6:30A. Had the person's own crew call rule been
    // followed, the result would be 7:20A.
    EXPECT_EQ(callOf(21, personUUID, 20, dayUUID), "6:30A");
    EXPECT_EQ(callOf(20, actorUUID, 0, otherDayUUID), "");
    EXPECT_EQ(callOf(21, personUUID, 0, otherDayUUID), "");
    EXPECT_EQ(callOf(20, "no-such-actor", 0, dayUUID), "");
    EXPECT_EQ(callOf(21, "no-such-person", 0, dayUUID), "");
    // An empty link, like an unknown one, gives the empty text and does not fall back to some
    // other actor of the day.
    EXPECT_EQ(callOf(20, "", 0, dayUUID), "");
}

// An empty linked time gives the empty text, never the printing time.
TEST(CallTimeLinks, EmptyLinkedTimesGiveTheEmptyText) {
    // This test builds its own fixture because the constructor of CallTimeLinksTest fills in both
    // linked times, and here the scheduled records must exist with their times unset.
    CallSheetOutputFixture fixture;
    const QString dayUUID = fixture.addShootDay(3, "07:00:00");
    const QString actorUUID = fixture.add<Actor>([](Actor& actor) { actor.setFirstName("Eeva"); });
    fixture.add<ScheduledActor>([&](ScheduledActor& call) {
        call.setStripBoardDayUUID(dayUUID);
        call.setActorUUID(actorUUID);
    });
    const QString personUUID = fixture.addParticipant("Ilkka", "Koski");
    fixture.add<ScheduledParticipant>([&](ScheduledParticipant& call) {
        call.setStripBoardDayUUID(dayUUID);
        call.setParticipantUUID(personUUID);
    });
    const CallTimeRules rules(fixture.production(), *fixture.load<StripBoardDay>(dayUUID));
    for (const auto& [code, link] : {std::pair{20, actorUUID}, std::pair{21, personUUID}}) {
        ScheduledParticipant member;
        member.setCallSheetTimeType(code);
        member.setCallLinkToUUID(link);
        // The offset makes the case stricter: an empty time read as midnight would come out as
        // 12:30A instead of the empty text.
        member.setCallSheetTimePlusMinus(30);
        EXPECT_EQ(rules.callTimeForScheduledParticipant(member, nullptr), "") << code;
    }
}

}  // namespace
}  // namespace tarvo::test
