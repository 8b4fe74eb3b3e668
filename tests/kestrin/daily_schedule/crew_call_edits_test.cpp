// A shoot day's crew calls on real files: the chain of codes from a member through its line and
// block to the department record, the resolved time stored where the chain keeps it, links that
// have no base, drops that link or are refused, second times, colour codes, the times editors'
// saves and note renumbering.

#include "kestrin/daily_schedule/crew_call_edits.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/daily_schedule/crew_call_changes.h"
#include "kestrin/daily_schedule/crew_times_worked.h"
#include "kestrin/notes/note_writes.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/scheduled_actor.h"
#include "support/files/crew_call_day.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CrewCallDay;
using tarvo::test::insertRow;
using tarvo::test::SignalRecorder;
using Kind = CrewCall::Kind;

// The key is that of an assignment, the row that puts a call under a block, not of the call
// itself: tests pass annIn here and read the outcome from annCall.
CrewCallKey member(const QString& key) {
    return {CrewCallKey::Kind::Member, key};
}
CrewCallKey line(const QString& key) {
    return {CrewCallKey::Kind::Line, key};
}
// Takes the key of a day's block, such as cameraBlock, although the kind is named Department. The
// key of the department record behind the block is a different one.
CrewCallKey block(const QString& key) {
    return {CrewCallKey::Kind::Department, key};
}

// A camera department with one block, one title and the people a test lists.
class CrewCalls : public ::testing::Test {
protected:
    // The block has code 10, which hands the question up to the department, whose rule is crew
    // call less 60. With the day's crew call at 07:00, a camera member who follows the block would
    // show 06:00.
    CrewCalls() {
        camera = fixture.addCodedDepartment("Camera", 1, 2, -60);
        cameraBlock = fixture.addBlock(camera, 10);
        title = fixture.addTitle("Focus Puller", 1);
        ann = fixture.addParticipant("Ann", "Archer");
        ben = fixture.addParticipant("Ben", "Baker");
        cat = fixture.addParticipant("Cat", "Cole");
    }
    Production& production() { return fixture.production(); }
    // The tests ask for the record again after each edit and compare that, so an expectation does
    // not rest on an object fetched before the edit ran.
    ScheduledParticipantPtr call(const QString& key) {
        return fixture.stored<ScheduledParticipant>(key);
    }
    // Resolves a member's call as a reader of the day would see it, which can differ from the
    // CallTime in the record. Without a line key the chain runs from member to block. With one,
    // the line stands between them, which matters for a member who fills a line and has code 10.
    CrewCallDisplay memberDisplay(const QString& callKey, const QString& blockKey,
                                  const QString& lineKey = QString()) {
        // Kept in a local so that the day record outlives the chain built on it in the next
        // statement.
        const auto day = fixture.stored<StripBoardDay>(fixture.day);
        const CrewCallChain chain(production(), *day);
        const auto lineRecord = lineKey.isEmpty()
                                    ? nullptr
                                    : fixture.stored<ScheduledDepartmentAdditionalCrew>(lineKey);
        // The block record is a temporary that lives until the end of this full expression, long
        // enough for the call. The line record may be null, so it needs a named owner above.
        return chain.memberCall(*call(callKey), lineRecord.get(),
                                fixture.stored<ScheduledDepartment>(blockKey).get());
    }

    CrewCallDay fixture;
    QString camera, cameraBlock, title, ann, ben, cat;
};

// One path through the chain, given as a code and minutes for each level. Code 10 passes the
// question to the level above, and 0 on a member does the same. The minutes count at the level
// whose code gives the time: a member on 10 under a block on 2 with 30 gets 07:00 plus 30, so
// 07:30.
struct ChainCase {
    const char* name;
    qint64 memberCode, memberMinutes;
    qint64 blockCode, blockMinutes;
    qint64 departmentCode, departmentMinutes;
    // What the resolved call is: a clock time, on call, or a phrase. For on call the shown text is
    // empty, so the kind is needed to tell it from a call that has no time.
    Kind kind;
    const char* shown;       // the resolved text
    const char* memberCall;  // the member's CallTime afterwards (it starts as "05:00:00")
};

// The day's crew call is 07:00 and its shooting call 08:00, so the first two rows give 07:00 - 15
// = 06:45 and 08:00 + 45 = 08:45. The start value 05:00:00 is the result of no crew or shooting
// call rule here, so finding it afterwards means that the pass left the member's record alone.
const ChainCase kChainCases[] = {
    {"crew call less 15", 2, -15, 10, 0, 2, 0, Kind::Time, "06:45:00", "06:45:00"},
    {"shooting call plus 45", 3, 45, 10, 0, 2, 0, Kind::Time, "08:45:00", "08:45:00"},
    {"as the block on crew call", 10, 0, 2, 30, 2, 0, Kind::Time, "07:30:00", "07:30:00"},
    {"never set follows the block", 0, 0, 2, 30, 2, 0, Kind::Time, "07:30:00", "07:30:00"},
    {"the department's rule writes nothing", 10, 0, 10, 0, 2, -30, Kind::Time, "06:30:00",
     "05:00:00"},
    {"the department on call", 10, 0, 10, 0, 1, 0, Kind::OnCall, "", "05:00:00"},
    {"the department's phrase", 10, 0, 10, 0, 5, 0, Kind::Phrase, "Wrap", "05:00:00"},
    {"own time is kept", 4, 0, 10, 0, 2, 0, Kind::Time, "05:00:00", "05:00:00"},
    {"on call keeps its time", 1, 0, 10, 0, 2, 0, Kind::OnCall, "", "05:00:00"},
};

// CrewCalls already derives from ::testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class CrewCallChainTest : public CrewCalls, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(CrewCallChainTest, ResolvesTheCallAndStoresItWhereTheChainKeepsIt) {
    const ChainCase& chain = GetParam();
    // The phrase "Wrap" is given to the department in each case, but it shows only where the
    // department's code is 5 and both levels below pass the question up.
    const QString department = fixture.addCodedDepartment("Grip", 2, chain.departmentCode,
                                                          chain.departmentMinutes, "Wrap");
    const QString grip = fixture.addBlock(department, chain.blockCode, chain.blockMinutes);
    const QString annCall = fixture.addCall(ann, chain.memberCode, chain.memberMinutes);
    {
        // The inner scope ends this copy of the record before the call is assigned and the day is
        // stored, so the later expectations cannot read it by mistake.
        auto stored = call(annCall);
        ASSERT_TRUE(stored->setCallTime("05:00:00"));
        ASSERT_TRUE(stored->save());
    }
    fixture.assign(grip, annCall, title);

    // Rows whose rule leaves the member's record as it was may store nothing at all, so both
    // Stored and Unchanged are accepted here. What was written is checked below.
    EXPECT_NE(storeCrewCallsOfDay(production(), fixture.day), CrewCallEdit::Failed);
    const CrewCallDisplay display = memberDisplay(annCall, grip);
    EXPECT_EQ(display.call.kind, chain.kind);
    EXPECT_EQ(display.call.text, chain.shown);
    // Shown and stored times part where the department decides: with the department at crew call
    // less 30 the display says 06:30, yet CallTime stays 05:00:00. A time that comes from the
    // member's or the block's own code is written to the member.
    EXPECT_EQ(call(annCall)->callTime(), chain.memberCall);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CrewCallChainTest, ::testing::ValuesIn(kChainCases),
    [](const ::testing::TestParamInfo<ChainCase>& param) {
        // GoogleTest rejects test names with spaces or punctuation, and names must be unique in
        // the suite. "the department's phrase" becomes "the_departments_phrase".
        QString name = QString::fromLatin1(param.param.name);
        name.replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char('\''));
        return name.toStdString();
    });

TEST_F(CrewCalls, ALineMemberFollowingItsLineStoresOnTheLineOnly) {
    // The block's own rule is crew call plus 30, so the line, which has code 10, resolves to
    // 07:30.
    const QString grip = fixture.addBlock(fixture.addCodedDepartment("Grip", 2, 2), 2, 30);
    const QString gripLine = fixture.addLine(grip, title, 10);
    const QString annCall = fixture.addCall(ann, 10);
    // The last argument makes Ann fill a line rather than hang directly on the block. That is why
    // her code 10 leads to the line's call.
    fixture.assign(grip, annCall, title, true);

    ASSERT_EQ(storeCrewCallsOfDay(production(), fixture.day), CrewCallEdit::Stored);
    EXPECT_EQ(fixture.stored<ScheduledDepartmentAdditionalCrew>(gripLine)->callTime(), "07:30:00");
    // The time is held once, on the line. A copy on the member would have to be kept in step with
    // each later edit of the line, so the member's field stays empty and the display finds the
    // time through the chain.
    EXPECT_EQ(call(annCall)->callTime(), "");
    EXPECT_EQ(memberDisplay(annCall, grip, gripLine).call.text, "07:30:00");

    // A second pass finds everything stored.
    EXPECT_EQ(storeCrewCallsOfDay(production(), fixture.day), CrewCallEdit::Unchanged);
}

TEST_F(CrewCalls, ALinkWithoutABaseGivesNoTimeAndStoresAnEmptyCall) {
    const QString benCall = fixture.addCall(ben, 4);  // on the day, without a time
    fixture.assign(cameraBlock, benCall, title);
    // Ann follows Ben plus 15, but Ben has an own-time code and no time. The old 09:00:00 set
    // below shows that the pass clears a stale time and does not merely skip the record.
    const QString annCall = fixture.addCall(ann, 21, 15);
    {
        auto stored = call(annCall);
        ASSERT_TRUE(stored->setCallLinkToUUID(ben));
        ASSERT_TRUE(stored->setCallTime("09:00:00"));
        ASSERT_TRUE(stored->save());
    }
    fixture.assign(cameraBlock, annCall, title);
    // An actor without a make-up time, and a crew member not on the day.
    const auto actor = insertRow<Actor>(production(), [](Actor& row) { row.setFirstName("Zed"); });
    insertRow<ScheduledActor>(production(), [&](ScheduledActor& row) {
        row.setStripBoardDayUUID(fixture.day);
        row.setActorUUID(actor->key());
        row.setShootDayActorType(1);
    });
    // Code 20 links to an actor and 21 to a crew member. In both cases the link holds the key of
    // the person, not of their row on the day: actor->key() here, a participant's key for Ann.
    const QString catCall = fixture.addCall(cat, 20, 10);
    // Dan exists as a person but gets no call on this day, which is a different gap from Ben's,
    // who has a call without a time.
    const QString absent = fixture.addParticipant("Dan", "Dean");
    // This line hangs under the camera block. Lines go through the same link rules as members, so
    // its stale time must be cleared as well.
    const QString gripLine = fixture.addLine(cameraBlock, title, 21, 5);
    {
        auto stored = call(catCall);
        ASSERT_TRUE(stored->setCallLinkToUUID(actor->key()));
        ASSERT_TRUE(stored->setCallTime("09:00:00"));
        ASSERT_TRUE(stored->save());
        auto storedLine = fixture.stored<ScheduledDepartmentAdditionalCrew>(gripLine);
        ASSERT_TRUE(storedLine->setCallLinkToUUID(absent));
        ASSERT_TRUE(storedLine->setCallTime("09:00:00"));
        ASSERT_TRUE(storedLine->save());
    }
    fixture.assign(cameraBlock, catCall, title);

    ASSERT_EQ(storeCrewCallsOfDay(production(), fixture.day), CrewCallEdit::Stored);
    const CrewCallDisplay display = memberDisplay(annCall, cameraBlock);
    // Kind::None, not OnCall: the link still stands and still names Ben, so the display can say
    // whom Ann waits for even though no time results.
    EXPECT_EQ(display.call.kind, Kind::None);
    EXPECT_EQ(display.linkedName, "Ben Baker");
    EXPECT_EQ(call(annCall)->callTime(), "");
    EXPECT_EQ(call(catCall)->callTime(), "");
    EXPECT_EQ(fixture.stored<ScheduledDepartmentAdditionalCrew>(gripLine)->callTime(), "");
}

// The day's department records and the people crew links hang on are read together for the
// whole day: a deleted department record gives its block's crew no rule (an own second time is
// kept), and a link to a person deleted from the file stores nothing, while their live neighbours
// are resolved as ever.
TEST_F(CrewCalls, DeletedDepartmentsAndLinkedPeopleOfTheDayResolveToNothing) {
    const QString grip = fixture.addBlock(fixture.addCodedDepartment("Grip", 2, 1), 10);
    const QString gone = fixture.addCodedDepartment("Sound", 3, 1);
    const QString sound = fixture.addBlock(gone, 10);
    const QString annCall = fixture.addCall(ann, 10);
    const QString benCall = fixture.addCall(ben, 10);
    // Both calls get the same second time, and both departments have the on call code. The one
    // difference left between Ann and Ben is that Ben's department record is deleted further down.
    for (const QString& key : {annCall, benCall}) {
        auto stored = call(key);
        ASSERT_TRUE(stored->setSecondTimePlusMinus(30));
        ASSERT_TRUE(stored->setSecondTime("07:30:00"));
        ASSERT_TRUE(stored->save());
    }
    fixture.assign(grip, annCall, title);
    fixture.assign(sound, benCall, title);
    const QString dan = fixture.addParticipant("Dan", "Dean");
    const QString danCall = fixture.addCall(dan, 4);
    const QString catCall = fixture.addCall(cat, 21, 15);
    const QString eve = fixture.addParticipant("Eve", "Eder");
    const QString eveCall = fixture.addCall(eve, 21, 10);
    const QString gus = fixture.addParticipant("Gus", "Gray");
    // Gus is the live counterpart of Dan: each has an own time and one follower. Eve's result
    // shows that Dan's deletion does not spoil the links read along with his.
    const QString gusCall = fixture.addCall(gus, 4);
    {
        auto own = call(gusCall);
        ASSERT_TRUE(own->setCallTime("06:10:00"));
        ASSERT_TRUE(own->save());
    }
    fixture.assign(cameraBlock, gusCall, title);
    {
        auto stored = call(danCall);
        ASSERT_TRUE(stored->setCallTime("06:00:00"));
        ASSERT_TRUE(stored->save());
        auto linked = call(catCall);
        ASSERT_TRUE(linked->setCallLinkToUUID(dan));
        ASSERT_TRUE(linked->setCallTime("09:00:00"));
        ASSERT_TRUE(linked->save());
        auto live = call(eveCall);
        ASSERT_TRUE(live->setCallLinkToUUID(gus));
        ASSERT_TRUE(live->save());
    }
    fixture.assign(cameraBlock, danCall, title);
    fixture.assign(cameraBlock, catCall, title);
    fixture.assign(cameraBlock, eveCall, title);
    // The flags are set once the blocks, assignments and links exist, so the day still refers to
    // records that are now deleted.
    fixture.file().execute("UPDATE tblDepartment SET DeletedFlag = 1 WHERE DepartmentUUID = ?",
                           {gone});
    fixture.file().execute("UPDATE tblParticipant SET DeletedFlag = 1 WHERE ParticipantUUID = ?",
                           {dan});

    ASSERT_EQ(storeCrewCallsOfDay(production(), fixture.day), CrewCallEdit::Stored);
    // Grip is on call: its member's second time goes; Sound's record is gone: Ben keeps his.
    EXPECT_EQ(call(annCall)->secondTime(), "");
    // Without a department record there is no on call rule to apply, so both the time and its
    // minutes must survive. Treating the missing record as on call would wipe what the user had
    // entered.
    EXPECT_EQ(call(benCall)->secondTime(), "07:30:00");
    EXPECT_EQ(call(benCall)->secondTimePlusMinus(), 30);
    // The old time stays as it was. Compare a link to a living person who has no time, where the
    // follower's CallTime is emptied.
    EXPECT_EQ(call(catCall)->callTime(), "09:00:00");
    // Gus's 06:10 plus Eve's 10 minutes.
    EXPECT_EQ(call(eveCall)->callTime(), "06:20:00");
}

TEST_F(CrewCalls, CrewCallCodesOnADayWithoutTheCallStoreNothingButAnEmptyCall) {
    // Clears both the day's crew call and its shooting call, so code 2 has no base and Ann's 15
    // minutes have nothing to be added to.
    fixture.setCalls("", "");
    const QString annCall = fixture.addCall(ann, 2, 15);
    {
        auto stored = call(annCall);
        ASSERT_TRUE(stored->setCallTime("09:00:00"));
        ASSERT_TRUE(stored->save());
    }
    fixture.assign(cameraBlock, annCall, title);
    ASSERT_EQ(storeCrewCallsOfDay(production(), fixture.day), CrewCallEdit::Stored);
    EXPECT_EQ(call(annCall)->callTime(), "");
}

// Ann (crew call, -30) and Ben under camera; Cat under camera and, again, under grip.
class CrewDrops : public CrewCalls {
protected:
    // After the pass Ann stands at 06:30, Ben at 07:15 and Cat at 08:00. Cat has a single call
    // with two assignments, catIn and catInGrip, so an edit through either one meets the same
    // record.
    CrewDrops() {
        annCall = fixture.addCall(ann, 2, -30);
        benCall = fixture.addCall(ben, 2, 15);
        catCall = fixture.addCall(cat, 3, 0);
        annIn = fixture.assign(cameraBlock, annCall, title);
        benIn = fixture.assign(cameraBlock, benCall, title);
        catIn = fixture.assign(cameraBlock, catCall, title);
        gripBlock = fixture.addBlock(fixture.addCodedDepartment("Grip", 2, 2), 10);
        catInGrip = fixture.assign(gripBlock, catCall, title);
        // A constructor cannot use the ASSERT macros, which return from the function, so a failure
        // here is recorded and the test body still runs.
        EXPECT_NE(storeCrewCallsOfDay(production(), fixture.day), CrewCallEdit::Failed);
    }
    // The text a dragged crew row carries: its kind, the assignment, the day and the call, in that
    // order. The refusal tests build variants by changing one of these parts.
    QString drag(const QString& assignment, const QString& callKey) const {
        return QStringLiteral("ScheduledDepartmentParticipant:%1:%2:%3")
            .arg(assignment, fixture.day, callKey);
    }
    QString annCall, benCall, catCall, annIn, benIn, catIn, gripBlock, catInGrip;
};

TEST_F(CrewDrops, AMemberDroppedOnAnotherFollowsTheirCallWithItsOwnMinutes) {
    SignalRecorder spy(production().changes<CrewCallChanges>(), &CrewCallChanges::crewCallsStored);
    // The first key is the target and the text names what was dropped. Ben becomes the follower,
    // and Ann's record is not changed.
    ASSERT_EQ(linkCrewToCrewMember(production(), annIn, drag(benIn, benCall)),
              CrewCallEdit::Stored);
    const auto linked = call(benCall);
    EXPECT_EQ(linked->callSheetTimeType(), kCrewCallLinkedToCrewMember);
    EXPECT_EQ(linked->callLinkToUUID(), ann);
    // Only the base changes. Ben's 15 minutes, until now counted from the crew call, are counted
    // from Ann's call from here on.
    EXPECT_EQ(linked->callSheetTimePlusMinus(), 15);
    EXPECT_EQ(linked->callTime(), "06:45:00");  // Ann's 06:30 plus 15
    EXPECT_EQ(memberDisplay(benCall, cameraBlock).linkedName, "Ann Archer");
    // The count is taken before the second edit below, which stores calls as well.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(std::get<1>(spy.emitted().back()).contains(benCall));

    // Ann's call moves: Ben follows in the same unit.
    ASSERT_EQ(setCrewCallMinutes(production(), member(annIn), -60), CrewCallEdit::Stored);
    EXPECT_EQ(call(benCall)->callTime(), "06:15:00");
}

TEST_F(CrewDrops, DropsThatWouldLinkAMemberToThemselfAreRefusedAndWriteNothing) {
    // Ben has to follow Ann already, otherwise the later drop of Ann on Ben would be an ordinary
    // link and not the closing of a cycle.
    ASSERT_EQ(linkCrewToCrewMember(production(), annIn, drag(benIn, benCall)),
              CrewCallEdit::Stored);
    const struct {
        const char* name;
        QString target;
        QString text;
    } refused[] = {
        {"onto itself", annIn, drag(annIn, annCall)},
        {"the same person in another department", catIn, drag(catInGrip, catCall)},
        {"closing a cycle", benIn, drag(annIn, annCall)},
        {"another day's text", benIn,
         QStringLiteral("ScheduledDepartmentParticipant:%1:other-day:%2").arg(catIn, catCall)},
        {"a key that names nothing", annIn, drag(QStringLiteral("nobody"), catCall)},
        {"another kind", annIn, QStringLiteral("ScheduledActor:%1").arg(catCall)},
    };
    // The check that decides whether a drop is offered and the edit that carries it out must
    // agree, so each text is put to both. Accepting in one and refusing in the other would let the
    // user drop something that then does nothing.
    for (const auto& drop : refused) {
        SCOPED_TRACE(drop.name);
        EXPECT_FALSE(crewDropIsAcceptable(production(), drop.target, drop.text));
        EXPECT_EQ(linkCrewToCrewMember(production(), drop.target, drop.text),
                  CrewCallEdit::Refused);
    }
    // The codes from the constructor are still there, so a refusal is decided before anything is
    // written.
    EXPECT_EQ(call(annCall)->callSheetTimeType(), kCrewCallCrewCall);
    EXPECT_EQ(call(catCall)->callSheetTimeType(), kCrewCallShootingCall);
}

TEST_F(CrewDrops, ALineDroppedOnAMemberLinksTheLineAndItsFollowingMembersShowIt) {
    // The line starts out following its block, plus 20. After the drop the 20 minutes count from
    // Ann: 06:30 + 20 = 06:50.
    const QString gripLine = fixture.addLine(gripBlock, title, 10, 20);
    const QString danCall = fixture.addCall(fixture.addParticipant("Dan", "Dean"), 10);
    fixture.assign(gripBlock, danCall, title, true);
    // A line's text ends after the day, since a line holds its own call and has no separate call
    // record to name.
    const QString text =
        QStringLiteral("ScheduledDepartmentAdditionalCrew:%1:%2").arg(gripLine, fixture.day);
    ASSERT_TRUE(crewDropIsAcceptable(production(), annIn, text));
    ASSERT_EQ(linkCrewToCrewMember(production(), annIn, text), CrewCallEdit::Stored);
    const auto stored = fixture.stored<ScheduledDepartmentAdditionalCrew>(gripLine);
    EXPECT_EQ(stored->callSheetTimeType(), kCrewCallLinkedToCrewMember);
    EXPECT_EQ(stored->callLinkToUUID(), ann);
    EXPECT_EQ(stored->callTime(), "06:50:00");
    EXPECT_EQ(memberDisplay(danCall, gripBlock, gripLine).call.text, "06:50:00");
    // Dan's own field stays empty even though he shows 06:50, because a member who follows a line
    // reads the time from there.
    EXPECT_EQ(call(danCall)->callTime(), "");
}

TEST_F(CrewDrops, CrewAndLinesDroppedOnACastRowFollowTheActorsMakeUpTime) {
    const auto actor = insertRow<Actor>(production(), [](Actor& row) {
        row.setFirstName("Zed");
        row.setLastName("Zane");
    });
    const auto cast = insertRow<ScheduledActor>(production(), [&](ScheduledActor& row) {
        row.setStripBoardDayUUID(fixture.day);
        row.setActorUUID(actor->key());
        row.setShootDayActorType(1);
        row.setHairMakeupTime("06:10:00");
    });
    const QString lineKey = fixture.addLine(gripBlock, title, 10, -10);
    const QString lineText =
        QStringLiteral("ScheduledDepartmentAdditionalCrew:%1:%2").arg(lineKey, fixture.day);
    // The drop names the cast row of the day, cast->key(), while the link stored below is the
    // actor's key. The cast row supplies the make-up time.
    ASSERT_TRUE(crewDropOnActorIsAcceptable(production(), cast->key(), drag(benIn, benCall)));
    ASSERT_EQ(linkCrewToActor(production(), cast->key(), drag(benIn, benCall)),
              CrewCallEdit::Stored);
    ASSERT_EQ(linkCrewToActor(production(), cast->key(), lineText), CrewCallEdit::Stored);
    EXPECT_EQ(call(benCall)->callSheetTimeType(), kCrewCallLinkedToActor);
    EXPECT_EQ(call(benCall)->callLinkToUUID(), actor->key());
    // The make-up time 06:10 plus Ben's 15. The line below gets 06:10 - 10 = 06:00.
    EXPECT_EQ(call(benCall)->callTime(), "06:25:00");
    EXPECT_EQ(fixture.stored<ScheduledDepartmentAdditionalCrew>(lineKey)->callTime(), "06:00:00");
    EXPECT_EQ(memberDisplay(benCall, cameraBlock).linkedName, nameForCallSheet(*actor));

    const QString otherDay =
        QStringLiteral("ScheduledDepartmentParticipant:%1:elsewhere:%2").arg(annIn, annCall);
    EXPECT_FALSE(crewDropOnActorIsAcceptable(production(), cast->key(), otherDay));
    // A text from another day is Refused, while a cast row that does not exist is NotFound, so a
    // caller can tell a drop that is not allowed from a target that has gone.
    EXPECT_EQ(linkCrewToActor(production(), cast->key(), otherDay), CrewCallEdit::Refused);
    EXPECT_EQ(linkCrewToActor(production(), "no-row", drag(annIn, annCall)),
              CrewCallEdit::NotFound);
    EXPECT_EQ(call(annCall)->callSheetTimeType(), kCrewCallCrewCall);
}

TEST_F(CrewDrops, ACycleAlreadyInTheFileGivesNoTimeAndDoesNotCreep) {
    // Writes the two links straight into the records, since linkCrewToCrewMember refuses the
    // second one. This stands for a file that already holds such a pair.
    for (const auto& [key, person] : {std::pair{annCall, ben}, std::pair{benCall, ann}}) {
        auto stored = call(key);
        ASSERT_TRUE(stored->setCallSheetTimeType(kCrewCallLinkedToCrewMember));
        ASSERT_TRUE(stored->setCallLinkToUUID(person));
        ASSERT_TRUE(stored->save());
    }
    ASSERT_NE(storeCrewCallsOfDay(production(), fixture.day), CrewCallEdit::Failed);
    EXPECT_EQ(call(annCall)->callTime(), "");
    EXPECT_EQ(call(benCall)->callTime(), "");
    // If a pass counted from the partner's stored time, Ann's -30 and Ben's +15 would shift both
    // calls on each run and never settle. Unchanged on the second pass shows that the result is
    // stable.
    EXPECT_EQ(storeCrewCallsOfDay(production(), fixture.day), CrewCallEdit::Unchanged);
}

TEST_F(CrewDrops, SecondTimesKeepTheirMinutesFromTheCall) {
    // Ann's call is 06:30.
    const struct {
        const char* time;
        // Minutes are whole and counted from Ann's 06:30: 06:59:59 is 29 minutes and 59 seconds
        // later and gives 29, while the stored time keeps its seconds as entered.
        qint64 minutes;
    } cases[] = {{"06:00:00", -30}, {"06:59:59", 29}, {"07:45:00", 75}};
    for (const auto& second : cases) {
        SCOPED_TRACE(second.time);
        ASSERT_EQ(enterCrewSecondTime(production(), member(annIn), second.time),
                  CrewCallEdit::Stored);
        EXPECT_EQ(call(annCall)->secondTimePlusMinus(), second.minutes);
        EXPECT_EQ(call(annCall)->secondTime(), second.time);
    }
    // The hour needs two digits and the seconds must be there. The refused text leaves the
    // previous 07:45:00 in place.
    EXPECT_EQ(enterCrewSecondTime(production(), member(annIn), "7:45"), CrewCallEdit::Refused);
    EXPECT_EQ(call(annCall)->secondTime(), "07:45:00");

    ASSERT_EQ(setCrewSecondTimeMinutes(production(), block(cameraBlock), 45), CrewCallEdit::Stored);
    // Ben, without a second time of his own, takes the department's at once.
    EXPECT_EQ(call(benCall)->secondTimePlusMinus(), 45);
    // Ann had 75 minutes of her own, and the block's edit replaces them too, not just Ben's empty
    // value.
    EXPECT_EQ(call(annCall)->secondTimePlusMinus(), 45);

    ASSERT_EQ(enterCrewSecondTime(production(), member(annIn), "08:00:00"), CrewCallEdit::Stored);
    // An empty text does not leave the member without a second time. The 90 minutes just set by
    // 08:00:00 are dropped, and the minutes and time are those of the block again.
    ASSERT_EQ(enterCrewSecondTime(production(), member(annIn), ""), CrewCallEdit::Stored);
    EXPECT_EQ(call(annCall)->secondTimePlusMinus(), 45);
    EXPECT_EQ(call(annCall)->secondTime(),
              fixture.stored<ScheduledDepartment>(cameraBlock)->secondTime());
}

TEST_F(CrewDrops, ALinesColourCodeReachesTheDepartmentsLineMembersOnly) {
    // Four places are set up to see how far a colour travels: Dan on a camera line, Ann directly
    // under camera, and in Grip a line with Eve on it.
    const QString cameraLine = fixture.addLine(cameraBlock, title, 10);
    const QString danCall = fixture.addCall(fixture.addParticipant("Dan", "Dean"), 10);
    fixture.assign(cameraBlock, danCall, title, true);
    const QString lineKey = fixture.addLine(gripBlock, title, 10);
    const QString eveCall = fixture.addCall(fixture.addParticipant("Eve", "East"), 10);
    fixture.assign(gripBlock, eveCall, title, true);

    ASSERT_EQ(setCrewColorCode(production(), line(cameraLine), "red"), CrewCallEdit::Stored);
    EXPECT_EQ(call(danCall)->callSheetCrewColorCodeUUID(), "red");
    // Ann is in the same department but fills no line, so the line's colour passes her by.
    EXPECT_EQ(call(annCall)->callSheetCrewColorCodeUUID(), "");
    EXPECT_EQ(call(eveCall)->callSheetCrewColorCodeUUID(), "");
    EXPECT_EQ(
        fixture.stored<ScheduledDepartmentAdditionalCrew>(lineKey)->callSheetCrewColorCodeUUID(),
        "");

    // The block's colour goes to Ann, who had none, but Dan keeps the red he got through his line.
    ASSERT_EQ(setCrewColorCode(production(), block(cameraBlock), "blue"), CrewCallEdit::Stored);
    EXPECT_EQ(call(annCall)->callSheetCrewColorCodeUUID(), "blue");
    EXPECT_EQ(call(danCall)->callSheetCrewColorCodeUUID(), "red");
}

TEST_F(CrewDrops, ACodeOfferedByNoListAndAnUnreadableTimeAreRefused) {
    // A link needs somebody to point to, and this call passes only a code. Links are made by
    // drops, which name the person.
    EXPECT_EQ(setCrewCallType(production(), member(annIn), kCrewCallLinkedToCrewMember),
              CrewCallEdit::Refused);
    EXPECT_EQ(enterCrewCallTime(production(), member(annIn), "half past"), CrewCallEdit::Refused);
    EXPECT_EQ(setCrewCallType(production(), member(QStringLiteral("nobody")), 2),
              CrewCallEdit::NotFound);
    ASSERT_EQ(setCrewCallType(production(), member(annIn), kCrewCallOwnTime), CrewCallEdit::Stored);
    ASSERT_EQ(enterCrewCallTime(production(), member(annIn), "05:10:00"), CrewCallEdit::Stored);
    EXPECT_EQ(call(annCall)->callTime(), "05:10:00");
    // Entering the same time again is reported as Unchanged, not as Stored, so a caller can see
    // that nothing was written.
    EXPECT_EQ(enterCrewCallTime(production(), member(annIn), "05:10:00"), CrewCallEdit::Unchanged);
}

TEST_F(CrewDrops, ADepartmentsTimesFillItsCrewAsTheEditorSays) {
    {
        // Ann starts with a time in and one meal penalty, Ben with neither. That difference shows
        // which of them the department's values reach.
        auto stored = call(annCall);
        ASSERT_TRUE(stored->setTimeIn("06:00:00"));
        ASSERT_TRUE(stored->setMealPenalties(1));
        ASSERT_TRUE(stored->save());
    }
    CrewWorkedTimes times;
    times.timeIn = "06:30:00";
    times.mealPenalties = 0;
    // With false the department fills gaps only: Ben takes 06:30, while Ann keeps her 06:00 and
    // her penalty.
    ASSERT_EQ(saveDepartmentTimes(production(), cameraBlock, times, false), CrewCallEdit::Stored);
    EXPECT_EQ(call(annCall)->timeIn(), "06:00:00");
    EXPECT_EQ(call(benCall)->timeIn(), "06:30:00");
    EXPECT_EQ(call(benCall)->timeOut(), "");  // an empty field changes nobody
    EXPECT_EQ(call(annCall)->mealPenalties(), 1);

    times.mealPenalties = 2;
    // With true the department's filled fields replace what members have, so Ann's 06:00 becomes
    // 06:30 and her penalty count 2.
    ASSERT_EQ(saveDepartmentTimes(production(), cameraBlock, times, true), CrewCallEdit::Stored);
    EXPECT_EQ(call(annCall)->timeIn(), "06:30:00");
    EXPECT_EQ(call(annCall)->mealPenalties(), 2);
    EXPECT_EQ(call(benCall)->mealPenalties(), 2);

    times.timeOut = "7 pm";
    // One unreadable field refuses the whole save, for the department as for a single member. The
    // time out stays empty on both records.
    EXPECT_EQ(saveDepartmentTimes(production(), cameraBlock, times, true), CrewCallEdit::Refused);
    EXPECT_EQ(saveCrewMemberTimes(production(), annCall, times), CrewCallEdit::Refused);
    EXPECT_EQ(call(annCall)->timeOut(), "");
    EXPECT_EQ(fixture.stored<ScheduledDepartment>(cameraBlock)->timeOut(), "");

    CrewWorkedTimes own;
    own.timeOut = "19:00:00";
    own.notes = "Left early";
    // Here the key is that of the call, not the assignment that the member() edits use. A member's
    // save writes the form as it stands, so the time in that was left empty is cleared, whereas an
    // empty department field is passed over.
    ASSERT_EQ(saveCrewMemberTimes(production(), annCall, own), CrewCallEdit::Stored);
    EXPECT_EQ(call(annCall)->timeIn(), "");  // a cleared field clears
    EXPECT_EQ(call(annCall)->timeOut(), "19:00:00");
    EXPECT_EQ(call(annCall)->notes(), "Left early");
}

TEST_F(CrewCalls, ADepartmentCallTimeReachesEveryoneUnderItAndKeepsTheirCodes) {
    const QString grip = fixture.addBlock(fixture.addCodedDepartment("Grip", 2, 2), 10);
    fixture.addLine(grip, title, kCrewCallOwnTime);
    // Ann and Cat have an own-time code, Cat by way of the line, and Ben follows the level above.
    // The edit must reach all three without turning one code into another.
    const QString annCall = fixture.addCall(ann, kCrewCallOwnTime);
    const QString benCall = fixture.addCall(ben, kCrewCallAsLevelAbove);
    const QString catCall = fixture.addCall(cat, kCrewCallOwnTime);
    fixture.assign(grip, annCall, title);
    fixture.assign(grip, benCall, title);
    fixture.assign(grip, catCall, title, true);  // fills the line
    // Dan is under another department with a time of his own, so he shows whether the edit stays
    // within Grip.
    const QString danCall =
        fixture.addCall(fixture.addParticipant("Dan", "Dale"), kCrewCallOwnTime);
    const QString danIn = fixture.assign(cameraBlock, danCall, title);
    ASSERT_EQ(enterCrewCallTime(production(), member(danIn), "05:00:00"), CrewCallEdit::Stored);

    SignalRecorder spy(production().changes<CrewCallChanges>(), &CrewCallChanges::crewCallsStored);
    ASSERT_EQ(setScheduledDepartmentCrewCallTime(production(), grip, false, "06:15:00"),
              CrewCallEdit::Stored);
    for (const QString& key : {annCall, catCall}) {
        EXPECT_EQ(call(key)->callTime(), "06:15:00");
        EXPECT_EQ(call(key)->ownCallFlag(), 0);
        EXPECT_EQ(call(key)->callSheetTimeType(), kCrewCallOwnTime);
    }
    // Ben follows the department as before.
    EXPECT_EQ(call(benCall)->callSheetTimeType(), kCrewCallAsLevelAbove);
    // Ben's display still comes from the department's rule, crew call 07:00, and not from the
    // 06:15 just entered, since his code does not point to an own time.
    EXPECT_EQ(memberDisplay(benCall, grip).call.text, "07:00:00");
    EXPECT_EQ(call(danCall)->callTime(), "05:00:00");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(std::get<1>(spy.emitted().back()).contains(annCall));
    EXPECT_FALSE(std::get<1>(spy.emitted().back()).contains(danCall));

    // With true the people are marked with the own call flag and their times are emptied. The
    // 06:15:00 passed along is not stored, which is why the same edit with an empty text is
    // Unchanged below.
    ASSERT_EQ(setScheduledDepartmentCrewCallTime(production(), grip, true, "06:15:00"),
              CrewCallEdit::Stored);
    for (const QString& key : {annCall, benCall, catCall}) {
        EXPECT_EQ(call(key)->callTime(), "");
        EXPECT_EQ(call(key)->ownCallFlag(), 1);
    }
    EXPECT_EQ(setScheduledDepartmentCrewCallTime(production(), grip, true, QString()),
              CrewCallEdit::Unchanged);
    EXPECT_EQ(setScheduledDepartmentCrewCallTime(production(), grip, false, "7 pm"),
              CrewCallEdit::Refused);
    // An unknown block is NotFound even though the time itself is readable.
    EXPECT_EQ(setScheduledDepartmentCrewCallTime(production(), QStringLiteral("nobody"), false,
                                                 "06:15:00"),
              CrewCallEdit::NotFound);
    EXPECT_EQ(call(danCall)->callTime(), "05:00:00");
}

// Grip (crew call, edited to +20) and Sound (crew call +30) on the day, Grip again on another
// day: an edit of Grip's call stores what follows Grip, on this day only, and nothing of what
// is deleted; calls elsewhere that hang on Grip's crew follow in the same unit.
class DepartmentCallEdits : public CrewCalls {
protected:
    // At first Grip stands at 07:00 and Sound at 07:30. Both read the crew call but neither
    // depends on the other, so an edit of Grip may not move Sound.
    DepartmentCallEdits() {
        gripDepartment = fixture.addCodedDepartment("Grip", 2, 2);
        grip = fixture.addBlock(gripDepartment, 2);
        sound = fixture.addBlock(fixture.addCodedDepartment("Sound", 3, 2), 2, 30);
    }
    QString person(const char* first) { return fixture.addParticipant(first, "Crew"); }
    // A call whose CallTime starts as "05:00:00".
    QString callAtFive(const QString& personUUID, qint64 code, const QString& onDay = QString()) {
        const QString key = fixture.addCall(personUUID, code, 0, onDay);
        auto stored = call(key);
        EXPECT_TRUE(stored->setCallTime("05:00:00"));
        EXPECT_TRUE(stored->save());
        return key;
    }
    // Sets the code and the person together, and leaves the minutes given to addCall alone. It
    // goes round the drop functions, so the time is resolved only at the next store.
    void linkTo(const QString& callKey, const QString& personUUID) {
        fixture.file().execute(
            "UPDATE tblScheduledParticipant SET CallSheetTimeType = 21, CallLinkToUUID = ? WHERE "
            "ScheduledParticipantUUID = ?",
            {personUUID, callKey});
    }
    // Stores the day, moves Grip's call to 07:20, and checks the whole day then agrees.
    void editGrip() {
        ASSERT_NE(storeCrewCallsOfDay(production(), fixture.day), CrewCallEdit::Failed);
        ASSERT_EQ(setCrewCallMinutes(production(), block(grip), 20), CrewCallEdit::Stored);
        EXPECT_EQ(storeCrewCallsOfDay(production(), fixture.day), CrewCallEdit::Unchanged);
    }

    QString gripDepartment, grip, sound;
};

TEST_F(DepartmentCallEdits, GripsEditStoresWhatFollowsGripAndLeavesTheRest) {
    const QString annCall = fixture.addCall(ann, 10);
    // Ben is in Grip but has a crew call code of his own, so he stays at 07:15 when the block
    // moves.
    const QString benCall = fixture.addCall(ben, 2, 15);
    fixture.assign(grip, annCall, title);
    fixture.assign(grip, benCall, title);
    const QString gripLine = fixture.addLine(grip, title, 10);
    const QString catCall = fixture.addCall(cat, 10);
    fixture.assign(grip, catCall, title, true);
    // Ivy follows Eve, who follows Fay of Sound.
    const QString fay = person("Fay");
    const QString eve = person("Eve");
    const QString fayCall = fixture.addCall(fay, 10);
    const QString eveCall = fixture.addCall(eve, 21, 15);
    // Ivy sits under Grip, yet her call runs through Eve to Fay in Sound: 07:30 + 15 + 10 = 07:55.
    // Membership of the edited block does not by itself make a call follow it.
    const QString ivyCall = fixture.addCall(person("Ivy"), 21, 10);
    linkTo(eveCall, fay);
    linkTo(ivyCall, eve);
    fixture.assign(sound, fayCall, title);
    fixture.assign(sound, eveCall, title);
    fixture.assign(grip, ivyCall, title);
    // A deleted assignment, a deleted call, and a call of another day listed under Grip.
    const QString gusCall = callAtFive(person("Gus"), 10);
    // Deletes the assignment alone, so Gus's call is still live on the day but no longer under
    // Grip.
    fixture.file().execute(
        "UPDATE tblScheduledDepartmentParticipant SET DeletedFlag = 1 WHERE "
        "ScheduledDepartmentParticipantUUID = ?",
        {fixture.assign(grip, gusCall, title)});
    const QString halCall = callAtFive(person("Hal"), 10);
    fixture.assign(grip, halCall, title);
    fixture.file().execute(
        "UPDATE tblScheduledParticipant SET DeletedFlag = 1 WHERE ScheduledParticipantUUID = ?",
        {halCall});
    // Kim's call belongs to the other day while its assignment names this day's block. The day of
    // the call decides, so it is left alone.
    const QString otherDay = fixture.addDay(fixture.boardA, 2);
    const QString kimCall = callAtFive(person("Kim"), 10, otherDay);
    fixture.assign(grip, kimCall, title);
    // Grip on the other day.
    const QString joCall = callAtFive(person("Jo"), 10, otherDay);
    fixture.assign(fixture.addBlock(gripDepartment, 2, 0, otherDay), joCall, title);

    // Settles the day before the recorder starts. The pass inside editGrip then has nothing to
    // store, and the single signal counted below is that of the edit.
    ASSERT_NE(storeCrewCallsOfDay(production(), fixture.day), CrewCallEdit::Failed);
    SignalRecorder spy(production().changes<CrewCallChanges>(), &CrewCallChanges::crewCallsStored);
    editGrip();
    // The crew call 07:00 plus the new 20 minutes. Ann and the line, both on code 10, take the
    // same time.
    EXPECT_EQ(fixture.stored<ScheduledDepartment>(grip)->callTime(), "07:20:00");
    EXPECT_EQ(call(annCall)->callTime(), "07:20:00");
    EXPECT_EQ(fixture.stored<ScheduledDepartmentAdditionalCrew>(gripLine)->callTime(), "07:20:00");
    EXPECT_EQ(call(catCall)->callTime(), "");
    EXPECT_EQ(call(benCall)->callTime(), "07:15:00");
    EXPECT_EQ(call(fayCall)->callTime(), "07:30:00");
    EXPECT_EQ(call(eveCall)->callTime(), "07:45:00");
    EXPECT_EQ(call(ivyCall)->callTime(), "07:55:00");
    for (const QString& untouched : {gusCall, halCall, kimCall, joCall}) {
        EXPECT_EQ(call(untouched)->callTime(), "05:00:00");
    }
    ASSERT_EQ(spy.count(), 1);
    // The references point into the recorder's last entry, which holds as long as no further
    // signal is recorded.
    const auto& [day, calls, lines, departments] = spy.emitted().back();
    EXPECT_EQ(day, fixture.day);
    EXPECT_TRUE(calls.contains(annCall));
    EXPECT_TRUE(calls.contains(catCall));  // shows the line's call
    EXPECT_FALSE(calls.contains(fayCall));
    // Whole lists are compared here, so a line or block that was not touched by the edit may not
    // be reported.
    EXPECT_EQ(lines, QStringList{gripLine});
    EXPECT_EQ(departments, QStringList{grip});
}

// Calls and lines outside Grip that hang on Grip's crew, or that decide what Grip's crew show.
enum class Outside { LinkedMember, LinkedLine, ListedUnderSoundFirst, EarlierCallOfPerson };

struct OutsideCase {
    const char* name;
    Outside outside;
    bool line;          // the record to check is a line
    const char* after;  // its CallTime after Grip's edit
};

// Len and the Sound line hang on Ann, who moves to 07:20, giving 07:20 + 5 = 07:25 and 07:20 + 10
// = 07:30. The 07:30 of the third row has another source, Sound's own crew call plus 30.
const OutsideCase kOutsideCases[] = {
    {"a member of Sound linked to Grips crew", Outside::LinkedMember, false, "07:25:00"},
    {"a line of Sound linked to Grips crew", Outside::LinkedLine, true, "07:30:00"},
    {"a call listed under Sound first follows Sound", Outside::ListedUnderSoundFirst, false,
     "07:30:00"},
    {"a link to a person with an earlier call of the day follows that call",
     Outside::EarlierCallOfPerson, false, "05:00:00"},
};

class DepartmentCallOutside : public DepartmentCallEdits,
                              public ::testing::WithParamInterface<OutsideCase> {
protected:
    // Sets the case up; the key of the call or line to check.
    QString setUp(Outside outside) {
        const QString annCall = fixture.addCall(ann, 10);
        fixture.assign(grip, annCall, title);
        switch (outside) {
            case Outside::LinkedMember: {
                const QString lenCall = fixture.addCall(person("Len"), 21, 5);
                linkTo(lenCall, ann);
                fixture.assign(sound, lenCall, title);
                return lenCall;
            }
            case Outside::LinkedLine: {
                const QString soundLine = fixture.addLine(sound, title, 21, 10);
                // The line already has code 21 and its 10 minutes from addLine, so only the person
                // is missing.
                fixture.file().execute(
                    "UPDATE tblScheduledDepartmentAdditionalCrew SET CallLinkToUUID = ? WHERE "
                    "ScheduledDepartmentAdditionalCrewUUID = ?",
                    {ann, soundLine});
                return soundLine;
            }
            case Outside::ListedUnderSoundFirst: {
                const QString moCall = fixture.addCall(person("Mo"), 10);
                // The order of these two assignments is the point of the case: the call is listed
                // under Sound first and so takes Sound's 07:30, not Grip's 07:20.
                fixture.assign(sound, moCall, title);
                fixture.assign(grip, moCall, title);
                return moCall;
            }
            case Outside::EarlierCallOfPerson: {
                const QString mo = person("Mo");
                // Mo's first call has an own time of 05:00 and is under no block. The second,
                // added next, follows Grip, and Ned's link must settle on the first: 05:00 plus 0
                // minutes.
                callAtFive(mo, kCrewCallOwnTime);
                fixture.assign(grip, fixture.addCall(mo, 10), title);
                const QString nedCall = fixture.addCall(person("Ned"), 21, 0);
                linkTo(nedCall, mo);
                fixture.assign(grip, nedCall, title);
                return nedCall;
            }
        }
        // Each enumerator returns from the switch. This covers the path after it, which a value
        // outside the enumeration would take.
        return {};
    }
};

TEST_P(DepartmentCallOutside, FollowsGripsEditInTheSameUnit) {
    const OutsideCase& outside = GetParam();
    const QString key = setUp(outside.outside);
    editGrip();
    // The key alone does not say which table it belongs to, so the case's flag picks the record
    // type to read.
    EXPECT_EQ(outside.line ? fixture.stored<ScheduledDepartmentAdditionalCrew>(key)->callTime()
                           : call(key)->callTime(),
              outside.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, DepartmentCallOutside, ::testing::ValuesIn(kOutsideCases),
                         [](const ::testing::TestParamInfo<OutsideCase>& param) {
                             return QString::fromLatin1(param.param.name)
                                 .replace(QLatin1Char(' '), QLatin1Char('_'))
                                 .toStdString();
                         });

TEST_F(CrewCalls, NotesOfAnEntityAreNumberedInTheGivenOrder) {
    const QString first = fixture.addNote(cameraBlock, "one", 1);
    const QString second = fixture.addNote(cameraBlock, "two", 2);
    const QString third = fixture.addNote(cameraBlock, "three", 3);
    const QString elsewhere = fixture.addNote("other", "other", 7);
    // The list includes a note of another entity between the camera block's own. It is passed over
    // without using up a number, so the first note gets 3 and not 4, and the foreign note keeps
    // its 7.
    ASSERT_EQ(renumberEntityNotes(production(), cameraBlock, {second, third, elsewhere, first}),
              NoteOrderEdit::Stored);
    EXPECT_EQ(fixture.stored<Note>(second)->sortOrder(), 1);
    EXPECT_EQ(fixture.stored<Note>(third)->sortOrder(), 2);
    EXPECT_EQ(fixture.stored<Note>(first)->sortOrder(), 3);
    EXPECT_EQ(fixture.stored<Note>(elsewhere)->sortOrder(), 7);
}

}  // namespace
}  // namespace kestrin
