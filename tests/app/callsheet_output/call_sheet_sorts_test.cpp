// The extras order by the day's first strip of each type and the crew order of the call sheet.

#include "app/callsheet_output/call_sheet_sorts.h"
#include "call_sheet_output_fixture.h"
#include "kestrin/daily_schedule/scheduled_extra_repository.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/records/unit_participant.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

// An extra's place comes from the lowest position among the day's strips that need its type. Here
// diners are first needed at 2, crowd at 3 and guards at 4, while no strip needs the type titled
// Alone.
TEST(CallSheetSorts, ExtrasFollowTheFirstStripOfTheDayThatNeedsTheirType) {
    CallSheetOutputFixture fixture;
    const QString dayUUID = fixture.addShootDay(1);
    auto addType = [&](const QString& title) {
        return fixture.add<ExtraType>([&](ExtraType& type) { type.setTitle(title); });
    };
    const QString diners = addType("Diners");
    const QString guards = addType("Guards");
    const QString alone = addType("Alone");
    const QString crowd = addType("Crowd");
    // Puts a strip on the day at the given position and adds one need for each type, so one strip
    // can count for several types.
    auto placeStripWith = [&](qint64 position, const QStringList& types) {
        const auto strip = fixture.addStrip(QStringLiteral("Strip %1").arg(position));
        fixture.place(strip->key(), dayUUID, position);
        for (const QString& type : types) {
            fixture.add<StripExtra>([&](StripExtra& need) {
                need.setStripUUID(strip->key());
                need.setExtraTypeUUID(type);
                need.setQuantityRequired(5);
            });
        }
    };
    // Placed out of order on purpose: diners are added at 4 before 2, so taking the first strip
    // inserted instead of the lowest position would give the wrong answer.
    placeStripWith(4, {diners, guards});
    placeStripWith(2, {diners});
    placeStripWith(3, {crowd});
    placeStripWith(5, {guards});

    RetainedRecords<ScheduledExtra> extras(fixture.production());
    // This starting order differs from the expected one, so a sort that did nothing would fail.
    for (const QString& type : {guards, alone, crowd, diners}) {
        const QString key = fixture.add<ScheduledExtra>([&](ScheduledExtra& extra) {
            extra.setStripBoardDayUUID(dayUUID);
            extra.setExtraTypeUUID(type);
        });
        extras.list().push_back(retainRecordForUUID<ScheduledExtra>(fixture.production(), key));
    }
    // Kept lower than every strip of its type: the type keeps its own place.
    extras.list()[0]->setSortOrder(1);

    // Works on the retained records in the list, so the order of 1 set above counts although it
    // was not saved.
    sortScheduledExtrasByEarliestStrip(fixture.production(), extras.list(), dayUUID);
    QStringList order;
    QList<qint64> positions;
    for (const auto& extra : extras) {
        order << extra->extraTypeUUID();
        positions << extra->sortOrder();
    }
    // Guards keep their 1 and so come before diners at 2 and crowd at 3; by their first strip, at
    // 4, they would have been last. The type without a strip leads the list with 0.
    EXPECT_EQ(order, (QStringList{alone, guards, diners, crowd}));
    EXPECT_EQ(positions, (QList<qint64>{0, 1, 2, 3}));
}

// Three keys decide in turn: the department's order, the title's order within it, and the member's
// call sheet order in the unit. The later ones matter where the earlier ones are equal.
TEST(CallSheetSorts, CrewFollowsDepartmentTitleAndTheUnitsCallSheetOrder) {
    CallSheetOutputFixture fixture;
    const QString dayUUID = fixture.addShootDay(1);
    const QString camera = fixture.addDepartment("Camera", 2);
    // Grip is created after Camera but has the lower order, so creation order can't pass for
    // department order.
    const QString grip = fixture.addDepartment("Grip", 1);
    auto addTitle = [&](const QString& department, const QString& title, qint64 order) {
        return fixture.add<DepartmentParticipantTitle>([&](DepartmentParticipantTitle& row) {
            row.setDepartmentUUID(department);
            row.setTitle(title);
            row.setSortOrder(order);
        });
    };
    const QString operatorTitle = addTitle(camera, "Operator", 1);
    const QString assistant = addTitle(camera, "Assistant", 2);
    const QString keyGrip = addTitle(grip, "Key Grip", 1);
    auto block = [&](const QString& department) {
        return fixture.add<ScheduledDepartment>([&](ScheduledDepartment& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setDepartmentUUID(department);
        });
    };
    const QString cameraBlock = block(camera);
    const QString gripBlock = block(grip);

    RetainedRecords<ScheduledDepartmentParticipant> entries(fixture.production());
    QStringList names;
    // Builds the chain behind one crew line: the person, a membership of the main unit, the
    // person's call for the day, and the entry that joins that call to a department block and
    // title. The call is inserted before the entry because the entry stores its key.
    auto addEntry = [&](const QString& name, const QString& department, const QString& blockUUID,
                        const QString& title, qint64 unitOrder) {
        const QString person = fixture.addParticipant(name, "Crew");
        // A negative order means no membership row at all; 0 would still create one.
        if (unitOrder >= 0) {
            fixture.add<UnitParticipant>([&](UnitParticipant& member) {
                member.setParticipantUUID(person);
                member.setUnitUUID(fixture.mainUnitUUID);
                member.setDepartmentUUID(department);
                member.setDepartmentParticipantTitleUUID(title);
                member.setCallSheetSortOrder(unitOrder);
            });
        }
        const QString call = fixture.add<ScheduledParticipant>([&](ScheduledParticipant& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setParticipantUUID(person);
        });
        const QString key =
            fixture.add<ScheduledDepartmentParticipant>([&](ScheduledDepartmentParticipant& row) {
                row.setScheduledDepartmentUUID(blockUUID);
                row.setScheduledParticipantUUID(call);
                row.setDepartmentParticipantTitleUUID(title);
            });
        entries.list().push_back(
            retainRecordForUUID<ScheduledDepartmentParticipant>(fixture.production(), key));
        // Holds the entries' keys, not people's names, at the index given in the comment beside
        // each call below.
        names << key;
    };
    addEntry("Second assistant", camera, cameraBlock, assistant, 5);     // 0
    addEntry("Operator", camera, cameraBlock, operatorTitle, 9);         // 1
    addEntry("First assistant", camera, cameraBlock, assistant, 2);      // 2
    addEntry("Key grip", grip, gripBlock, keyGrip, 3);                   // 3
    addEntry("Unlisted assistant", camera, cameraBlock, assistant, -1);  // 4: no membership

    CallSheetSorts::sortScheduledDepartmentParticipantsForCallSheet(
        fixture.production(), entries.list(), fixture.mainUnitUUID);
    QStringList order;
    for (const auto& entry : entries) {
        order << entry->key();
    }
    // Key grip leads through its department. The operator's title order of 1 beats the assistants'
    // 2 in spite of the unit order of 9. Among the assistants, the one without a membership comes
    // first, then unit orders 2 and 5.
    EXPECT_EQ(order, (QStringList{names[3], names[1], names[4], names[2], names[0]}));
}

}  // namespace
}  // namespace tarvo::test
