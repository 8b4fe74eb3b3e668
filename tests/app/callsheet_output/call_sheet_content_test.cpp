// The content a printed call sheet reads: locations once each, stand-ins grouped by equal times,
// the crew page's order with additional crew, and crew colour codes listed once.

#include "app/callsheet_output/call_sheet_content.h"
#include "call_sheet_output_fixture.h"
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

namespace tarvo::test {
namespace {

using namespace kestrin;

class CallSheetContentTest : public ::testing::Test {
protected:
    CallSheetContentTest() {
        dayUUID = fixture.addShootDay(1, "07:00:00");
        sheetUUID =
            fixture.add<CallSheet>([&](CallSheet& sheet) { sheet.setStripBoardDayUUID(dayUUID); });
        scene = fixture.addStrip("Scene");
        fixture.place(scene->key(), dayUUID, 1);
    }

    std::unique_ptr<CallSheetContent> content() {
        return std::make_unique<CallSheetContent>(fixture.production(),
                                                  *fixture.load<StripBoardDay>(dayUUID),
                                                  *fixture.load<CallSheet>(sheetUUID));
    }

    // A cast member playing character `number`, with a stand-in row ready at `ready`.
    void castWithStandIn(const QString& number, const QString& ready) {
        const QString actor = fixture.add<Actor>([&](Actor& row) { row.setFirstName(number); });
        const QString character = fixture.add<Character>([&](Character& row) {
            row.setCharacterNumber(number);
            row.setActorUUID(actor);
        });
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

    static QStringList describe(const std::vector<CallSheetContent::BackgroundEntry>& entries) {
        QStringList result;
        for (const auto& entry : entries) {
            if (const auto* text = std::get_if<QString>(&entry)) {
                result << *text;
            } else if (const auto* group = std::get_if<CallSheetContent::GroupedTimes>(&entry)) {
                result << group->numbers + "@" + group->readyTime;
            } else {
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
    second->setLocationUUID(harbour);
    ASSERT_TRUE(second->save());
    fixture.place(second->key(), dayUUID, 2);
    const auto read = content();
    EXPECT_EQ(read->strips().size(), 2u);
    EXPECT_EQ(read->locations().size(), 1u);
    EXPECT_TRUE(read->background().empty());
}

TEST_F(CallSheetContentTest, StandInsOfEqualTimesShareARow) {
    castWithStandIn("7", "07:00:00");
    castWithStandIn("12", "08:00:00");
    castWithStandIn("3", "07:00:00");
    EXPECT_EQ(describe(content()->background()),
              (QStringList{"STAND-INS #", "3,7@07:00:00", "12@08:00:00", "BACKGROUND"}));
}

TEST_F(CallSheetContentTest, CrewPageWithAdditionalCrewAndColourCodesOnce) {
    const QString grip = fixture.addDepartment("Grip", 1);
    const QString title = fixture.add<DepartmentParticipantTitle>(
        [&](DepartmentParticipantTitle& row) { row.setDepartmentUUID(grip); });
    const QString block = fixture.add<ScheduledDepartment>([&](ScheduledDepartment& row) {
        row.setStripBoardDayUUID(dayUUID);
        row.setDepartmentUUID(grip);
    });
    const QString code = fixture.add<CallSheetCrewColorCode>(
        [](CallSheetCrewColorCode& row) { row.setFillColor("255|0|0|255"); });
    const QString line =
        fixture.add<ScheduledDepartmentAdditionalCrew>([&](ScheduledDepartmentAdditionalCrew& row) {
            row.setScheduledDepartmentUUID(block);
            row.setDepartmentParticipantTitleUUID(title);
        });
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
            row.setAdditionalCrewFlag(1);
        });
    }
    fixture.add<ScheduledDepartmentItem>([&](ScheduledDepartmentItem& row) {
        row.setScheduledDepartmentUUID(block);
        row.setLineItem("Dolly");
    });
    fixture.add<Note>([&](Note& note) {
        note.setEntityUUID(block);
        note.setNote("Grip note");
    });

    const auto read = content();
    QStringList kinds;
    for (const auto& entry : read->crew()) {
        const char* names[] = {"department", "crew", "line", "text", "item", "note"};
        kinds << names[entry.index()];
    }
    EXPECT_EQ(kinds, (QStringList{"department", "line", "crew", "crew", "item", "note"}));
    ASSERT_EQ(read->colorCodes().size(), 1u);
    EXPECT_EQ(read->colorCodes().front()->key(), code);
}

}  // namespace
}  // namespace tarvo::test
