// The content a printed call sheet reads: locations once each, stand-ins grouped by equal times,
// the special requirements' strips by department, the crew page's order with additional crew,
// and crew colour codes listed once.

#include "app/callsheet_output/call_sheet_content.h"
#include "call_sheet_output_fixture.h"
#include "kestrin/cast/actor_character_texts.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/call_sheet_crew_color_code.h"
#include "kestrin/records/character.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/location.h"
#include "kestrin/records/note.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_additional_crew.h"
#include "kestrin/records/scheduled_department_item.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/scheduled_extra_time.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/strip_character.h"

#include <gtest/gtest.h>
#include <QUuid>

namespace tarvo::test {
namespace {

using namespace kestrin;

class CallSheetContentTest : public ::testing::Test {
protected:
    CallSheetContentTest() {
        // Every test starts from one shoot day with a call sheet and a single strip, "Scene", at
        // place 1.
        dayUUID = fixture.addShootDay(1, "07:00:00");
        sheetUUID =
            fixture.add<CallSheet>([&](CallSheet& sheet) { sheet.setStripBoardDayUUID(dayUUID); });
        scene = fixture.addStrip("Scene");
        fixture.place(scene->key(), dayUUID, 1);
    }

    std::unique_ptr<CallSheetContent> content() {
        // The content is built anew from the file at each call, so a test adds its rows first and
        // reads afterwards.
        const DayCharacterTexts characters(fixture.production(), dayUUID);
        return std::make_unique<CallSheetContent>(fixture.production(),
                                                  *fixture.load<StripBoardDay>(dayUUID),
                                                  *fixture.load<CallSheet>(sheetUUID), characters);
    }

    // A cast member playing character `number`, with a stand-in row ready at `ready`.
    void castWithStandIn(const QString& number, const QString& ready) {
        // The character number doubles as the actor's first name, as the tests have no use for a
        // real one.
        const QString actor = fixture.add<Actor>([&](Actor& row) { row.setFirstName(number); });
        const QString character = fixture.add<Character>([&](Character& row) {
            row.setCharacterNumber(number);
            row.setActorUUID(actor);
        });
        // The character reaches the day through a strip: this link puts it in the scene, and the
        // scene is placed on the day.
        fixture.add<StripCharacter>([&](StripCharacter& link) {
            link.setStripUUID(scene->key());
            link.setCharacterUUID(character);
        });
        const QString call = fixture.add<ScheduledActor>([&](ScheduledActor& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setActorUUID(actor);
            row.setShootDayActorType(1);
        });
        fixture.add<ScheduledExtraTime>([&](ScheduledExtraTime& time) {
            time.setScheduledExtraUUID(call);
            time.setSpecialtyType(1);
            EXPECT_TRUE(time.setReadyTime(ready));
            time.setReportPickupMinutes(30);
        });
    }

    // The requirements as "department" and "strip title: elements" lines.
    QStringList requirements() {
        QStringList result;
        // The content is held in a variable for the whole loop. A temporary made in the loop's
        // range could be destroyed before the first entry is read.
        const auto read = content();
        for (const auto& entry : read->requirements()) {
            if (const auto* strip = std::get_if<CallSheetContent::StripElements>(&entry)) {
                result << strip->strip->title() + ": " + strip->elements;
            } else {
                // Any entry that is not a strip's elements is written as a plain "department", so
                // the result shows where headings stand but not whose they are.
                result << "department";
            }
        }
        return result;
    }

    // A row of the element on the section; `department` is the row's own department column.
    void book(const QString& section, const char* element, qint64 onCallSheet = 1,
              qint64 deleted = 0, const char* department = "") {
        // The row gets a fresh key, so the same element can be booked on several sections. With
        // the defaults it counts for the call sheet; a test spoils one column at a time to have it
        // left out.
        fixture.file().execute(
            "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, "
            "StripDepartmentUUID, ElementUUID, IncludeOnCallSheetFlag, Notes, DepartmentUUID, "
            "DeletedFlag) VALUES (?, ?, ?, ?, '', ?, ?)",
            {QUuid::createUuid().toString(QUuid::WithoutBraces), section,
             QString::fromLatin1(element), QString::number(onCallSheet),
             QString::fromLatin1(department), QString::number(deleted)});
    }

    static QStringList describe(const std::vector<CallSheetContent::BackgroundEntry>& entries) {
        QStringList result;
        for (const auto& entry : entries) {
            if (const auto* text = std::get_if<QString>(&entry)) {
                result << *text;
            } else if (const auto* group = std::get_if<CallSheetContent::GroupedTimes>(&entry)) {
                // A group is written as its numbers, an @ and its ready time, such as
                // "3,7@07:00:00".
                result << group->numbers + "@" + group->readyTime;
            } else {
                // Other kinds of entry are marked and not skipped, so an unexpected one makes the
                // comparison fail.
                result << "?";
            }
        }
        return result;
    }

    CallSheetOutputFixture fixture;
    QString dayUUID;
    QString sheetUUID;
    StripPtr scene;
};

TEST_F(CallSheetContentTest, LocationsOnceEachAndNoBackgroundHeadingsWithoutStandIns) {
    const QString harbour = fixture.add<Location>([](Location& row) { row.setLocationName("H"); });
    scene->setLocationUUID(harbour);
    ASSERT_TRUE(scene->save());
    const auto second = fixture.addStrip("Second");
    // Both strips point to the same location row, so two strips must give one location.
    second->setLocationUUID(harbour);
    ASSERT_TRUE(second->save());
    fixture.place(second->key(), dayUUID, 2);
    const auto read = content();
    EXPECT_EQ(read->strips().size(), 2u);
    EXPECT_EQ(read->locations().size(), 1u);
    EXPECT_TRUE(read->background().empty());
}

TEST_F(CallSheetContentTest, RequirementsListTheDaysStripsWithCallSheetElementsInDayOrder) {
    fixture.file().execute(
        "INSERT INTO tblElement (ElementUUID, Title, DeletedFlag) VALUES ('fog', 'Fog', 0), "
        "('fan', 'Fan', 0), ('cup', 'Cup', 0)");
    const QString fx = fixture.addDepartment("Effects", 1);
    const QString props = fixture.addDepartment("Props", 2);
    // Wardrobe gets a section with a cup below but is not scheduled on the day, so neither its
    // heading nor its cup may appear.
    const QString unscheduled = fixture.addDepartment("Wardrobe", 3);
    for (const QString& department : {fx, props}) {
        fixture.add<ScheduledDepartment>([&](ScheduledDepartment& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setDepartmentUUID(department);
        });
    }
    // Placed after the day's first strip but sorted before it.
    const auto early = fixture.addStrip("Early");
    fixture.place(early->key(), dayUUID, 0);
    // Early has a section for Effects alone, so it must be missing under Props.
    book(fixture.addStripDepartment(early->key(), fx), "fan");
    book(fixture.addStripDepartment(scene->key(), fx), "fog");
    book(fixture.addStripDepartment(scene->key(), props), "cup");
    book(fixture.addStripDepartment(scene->key(), unscheduled), "cup");
    // Strips whose rows do not count: deleted, not on call sheets, of a department of their own,
    // in a deleted section, or the strip placed on another day only.
    const auto quiet = fixture.addStrip("Quiet");
    fixture.place(quiet->key(), dayUUID, 3);
    const QString quietProps = fixture.addStripDepartment(quiet->key(), props);
    book(quietProps, "cup", 1, 1);
    book(quietProps, "fan", 0);
    // The element is on call sheets and not deleted; its own department column alone keeps it out.
    book(quietProps, "fog", 1, 0, "other");
    // The section belongs to a scheduled department and holds a row that would count, so the
    // deleted section is the one reason to leave it out.
    const QString gone = fixture.addStripDepartment(quiet->key(), fx);
    book(gone, "fog");
    fixture.file().execute(
        "UPDATE tblStripDepartment SET DeletedFlag = 1 WHERE "
        "StripDepartmentUUID = ?",
        {gone});
    const auto elsewhere = fixture.addStrip("Elsewhere");
    // This strip has a valid Effects row too, but its place is on a second shoot day.
    fixture.place(elsewhere->key(), fixture.addShootDay(2), 1);
    book(fixture.addStripDepartment(elsewhere->key(), fx), "fog");

    // Departments come in their sort order, and strips in day order within them. Effects has Early
    // at place 0 and Scene at 1; Props has Scene alone. Quiet's four rows all drop out, and so
    // does Quiet itself.
    EXPECT_EQ(requirements(),
              (QStringList{"department", "Early: Fan", "Scene: Fog", "department", "Scene: Cup"}));
}

TEST_F(CallSheetContentTest, NoRequirementsOnADayWithoutStrips) {
    const QString fx = fixture.addDepartment("Effects", 1);
    const QString empty = fixture.addShootDay(3);
    fixture.add<ScheduledDepartment>([&](ScheduledDepartment& row) {
        row.setStripBoardDayUUID(empty);
        row.setDepartmentUUID(fx);
    });
    // The strip has a row that would count, but it is placed on the fixture's first day and not on
    // the empty one.
    book(fixture.addStripDepartment(scene->key(), fx), "fog");
    // The content is put together by hand because content() is tied to the fixture's own day.
    const DayCharacterTexts characters(fixture.production(), empty);
    const auto read = std::make_unique<CallSheetContent>(
        fixture.production(), *fixture.load<StripBoardDay>(empty),
        *fixture.load<CallSheet>(sheetUUID), characters);
    // Effects is scheduled on this day, yet without strips not even its heading is listed.
    EXPECT_TRUE(read->requirements().empty());
}

TEST_F(CallSheetContentTest, StandInsOfEqualTimesShareARow) {
    // The equal times are not entered next to each other, so grouping must work over the whole
    // day. Within a group the numbers are sorted, 3 before 7, although 7 was entered first.
    castWithStandIn("7", "07:00:00");
    castWithStandIn("12", "08:00:00");
    castWithStandIn("3", "07:00:00");
    EXPECT_EQ(describe(content()->background()),
              (QStringList{"STAND-INS #", "3,7@07:00:00", "12@08:00:00", "BACKGROUND"}));
}

// Every time of a row adds its number and a comma, so a stand-in whose character has no number
// leaves an empty place between its neighbours'; only the commas at the ends go. (A number below
// 0 sorts before the empty one.)
TEST_F(CallSheetContentTest, AStandInWithoutANumberLeavesAnEmptyPlaceInItsRow) {
    castWithStandIn("3", "07:00:00");
    castWithStandIn("", "07:00:00");
    castWithStandIn("-1", "07:00:00");
    castWithStandIn("", "08:00:00");
    // In the first group the sorted numbers are -1, empty and 3, which join to "-1,,3" with both
    // commas kept. The second group holds just the empty number, so nothing is left before the @.
    EXPECT_EQ(describe(content()->background()),
              (QStringList{"STAND-INS #", "-1,,3@07:00:00", "@08:00:00", "BACKGROUND"}));
}

TEST_F(CallSheetContentTest, CrewPageWithAdditionalCrewAndColourCodesOnce) {
    const QString grip = fixture.addDepartment("Grip", 1);
    const QString title = fixture.add<DepartmentParticipantTitle>(
        [&](DepartmentParticipantTitle& row) { row.setDepartmentUUID(grip); });
    // The line, the crew, the item and the note below all hang on this one scheduled department.
    const QString block = fixture.add<ScheduledDepartment>([&](ScheduledDepartment& row) {
        row.setStripBoardDayUUID(dayUUID);
        row.setDepartmentUUID(grip);
    });
    const QString code = fixture.add<CallSheetCrewColorCode>(
        [](CallSheetCrewColorCode& row) { row.setFillColor("255|0|0|255"); });
    // The additional crew line and the two people share the department and the title, which is how
    // the people come to stand under the line.
    const QString line =
        fixture.add<ScheduledDepartmentAdditionalCrew>([&](ScheduledDepartmentAdditionalCrew& row) {
            row.setScheduledDepartmentUUID(block);
            row.setDepartmentParticipantTitleUUID(title);
        });
    // Both people carry the same colour code, which is the duplicate that the colour list must
    // reduce to one.
    for (const char* name : {"Aaro", "Bea"}) {
        const QString person = fixture.addParticipant(name, "Grip");
        const QString call = fixture.add<ScheduledParticipant>([&](ScheduledParticipant& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setParticipantUUID(person);
            row.setCallSheetCrewColorCodeUUID(code);
        });
        fixture.add<ScheduledDepartmentParticipant>([&](ScheduledDepartmentParticipant& row) {
            row.setScheduledDepartmentUUID(block);
            row.setScheduledParticipantUUID(call);
            row.setDepartmentParticipantTitleUUID(title);
            // The flag marks the person as additional crew; both have it, so no crew entry comes
            // before the line.
            row.setAdditionalCrewFlag(1);
        });
    }
    fixture.add<ScheduledDepartmentItem>([&](ScheduledDepartmentItem& row) {
        row.setScheduledDepartmentUUID(block);
        row.setLineItem("Dolly");
    });
    fixture.add<Note>([&](Note& note) {
        // A note finds its department through the entity key and names no day.
        note.setEntityUUID(block);
        note.setNote("Grip note");
    });

    const auto read = content();
    QStringList kinds;
    for (const auto& entry : read->crew()) {
        // The names are picked by the index of the entry's variant, so they must stay in the order
        // of its alternatives, with one name for each.
        const char* names[] = {"department", "crew", "line", "text", "item", "note"};
        kinds << names[entry.index()];
    }
    // The additional crew line comes before the two people it covers, and the department's item
    // and note close the block.
    EXPECT_EQ(kinds, (QStringList{"department", "line", "crew", "crew", "item", "note"}));
    // The size must be certain before front() is called, as that is undefined on an empty vector.
    ASSERT_EQ(read->colorCodes().size(), 1u);
    EXPECT_EQ(read->colorCodes().front()->key(), code);
}

}  // namespace
}  // namespace tarvo::test
