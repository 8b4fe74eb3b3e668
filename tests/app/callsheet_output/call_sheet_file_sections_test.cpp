// Sections of the call-sheet file beyond the common day: the advance schedule and cover sets,
// location details switched off, hospitals named once, additional crew and their notes, and the
// use counts of the records read, which return to where they were.

#include "app/callsheet_output/call_sheet_file_writer.h"
#include "call_sheet_output_fixture.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/location.h"
#include "kestrin/records/note.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_additional_crew.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/strip_board_day_cover_set_strip.h"
#include "kestrin/settings/production_setting_keys.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QXmlStreamReader>

namespace tarvo::test {
namespace {

using namespace kestrin;

// The constructor makes day 1 with a 6:00 crew call. A test adds the records and settings it
// needs, calls written() to get the whole file as text, and picks values out of it with texts().
// Settings are changed before written(), since each call writes the file anew.
class CallSheetFileSectionsTest : public ::testing::Test {
protected:
    CallSheetFileSectionsTest() { dayUUID = fixture.addShootDay(1, "06:00:00"); }

    // Parking and directions are the same for every location, so only the name and the hospital
    // tell them apart.
    QString location(const QString& name, const QString& hospital) {
        return fixture.add<Location>([&](Location& row) {
            row.setLocationName(name);
            row.setParkingInstructions("Behind the barn");
            row.setDirections1("Left at the mill");
            row.setNearestHospital(hospital);
        });
    }
    // Saves the location on the strip before placing it on the day; position sets its order there.
    StripPtr strip(const QString& title, const QString& locationUUID, const QString& day,
                   qint64 position) {
        auto row = fixture.addStrip(title);
        row->setLocationUUID(locationUUID);
        EXPECT_TRUE(row->save());
        fixture.place(row->key(), day, position);
        return row;
    }

    // Adds a new approved call sheet on each call and writes over the same path, so a test can
    // change a setting and call it again.
    QString written() {
        const QString sheetUUID = fixture.add<CallSheet>([&](CallSheet& sheet) {
            sheet.setStripBoardDayUUID(dayUUID);
            sheet.setCallSheetStatus(2);
        });
        CallSheetFileWriter writer(fixture.production(), *fixture.load<CallSheet>(sheetUUID));
        const QString path = folder.filePath("file");
        EXPECT_TRUE(writer.write(path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    // The texts of every element at the path (names joined by "/" below the wrapper root).
    static QStringList texts(const QString& bytes, const QString& path) {
        // The file has many top-level elements and no root, which an XML reader would reject as a
        // document, so one is wrapped around it.
        QXmlStreamReader reader("<root>" + bytes + "</root>");
        // Holds the names of the elements now open, from the root inwards; joined, they give the
        // current path.
        QStringList where;
        QStringList found;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement()) {
                where << reader.name().toString();
                if (where.join('/') == "root/" + path) {
                    // This reads past the matching end tag, so the loop never sees that end and
                    // the name must be dropped here. Left in place, it would lengthen every later
                    // path and nothing more would match.
                    found << reader.readElementText(QXmlStreamReader::IncludeChildElements);
                    where.removeLast();
                }
            } else if (reader.isEndElement()) {
                where.removeLast();
            }
        }
        // An element that is absent gives an empty list, while one that is present but empty gives
        // a list holding one empty string. The tests rely on the difference.
        return found;
    }

    CallSheetOutputFixture fixture;
    TempFolder folder;
    QString dayUUID;
};

TEST_F(CallSheetFileSectionsTest, StripsLocationsHospitalsAdvanceDaysAndCoverSets) {
    // Harbour and Mill share a hospital, and Harbour is used by two strips, so both kinds of
    // repeat are covered.
    const QString harbour = location("Harbour", "City Hospital");
    const QString mill = location("Mill", "City Hospital");
    const QString farm = location("Farm", "Rural Clinic");
    strip("One", harbour, dayUUID, 1);
    strip("Two", mill, dayUUID, 2);
    strip("Three", harbour, dayUUID, 3);
    strip("Four", farm, dayUUID, 4);
    const QString later = fixture.addShootDay(2, "09:15:00");
    fixture.addShootDay(3, "10:00:00");  // no strips: not an advance day
    const QString last = fixture.addShootDay(4, "11:00:00");
    strip("Later", farm, later, 1);
    strip("Last", farm, last, 1);
    const auto cover1 = fixture.addStrip("Cover B");
    const auto cover2 = fixture.addStrip("Cover A");
    // Cover B is added first but has sort order 2, so the expected A, B can come only from the
    // sort order and not from the order of adding.
    for (const auto& [cover, order] : {std::pair{cover1, 2}, std::pair{cover2, 1}}) {
        fixture.add<StripBoardDayCoverSetStrip>([&](StripBoardDayCoverSetStrip& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setStripUUID(cover->key());
            row.setSortOrder(order);
        });
    }
    fixture.setSetting(TRCallSheetLocationIncludeParking, "N");
    // Two advance days are asked for and the next day on the board has strips but the one after
    // has none. Days 2 and 4 are expected, so the empty day does not use up one of the two.
    fixture.setSetting(TRNumberOfAdvanceDays, "2");

    const QString bytes = written();
    EXPECT_EQ(texts(bytes, "status"), QStringList{"APPROVED"});
    // Four days exist, but the one without strips is not counted.
    EXPECT_EQ(texts(bytes, "callsheetday"), QStringList{"DAY 1 of 3"});
    EXPECT_EQ(texts(bytes, "stripstoday/strip/stripdata/title"),
              (QStringList{"One", "Two", "Three", "Four"}));
    EXPECT_EQ(texts(bytes, "locationsinformation/location/locationname"),
              (QStringList{"Harbour", "Mill", "Farm"}));
    // Switching parking off empties the element in each of the three locations but does not remove
    // it; the directions stay filled.
    EXPECT_EQ(texts(bytes, "locationsinformation/location/parkinginstructions"),
              (QStringList{"", "", ""}));
    EXPECT_EQ(texts(bytes, "locationsinformation/location/directionsone").value(0),
              "Left at the mill");
    // Three locations give two hospitals, each named once and separated by a blank line.
    EXPECT_EQ(texts(bytes, "nearesthospitals"), QStringList{"City Hospital\n\nRural Clinic"});
    EXPECT_EQ(texts(bytes, "advancedschedule/advancedday/crewcalltime"),
              (QStringList{"9:15A", "11:00A"}));
    EXPECT_EQ(texts(bytes, "advancedschedule/advancedday/strips/strip/stripdata/title"),
              (QStringList{"Later", "Last"}));
    EXPECT_EQ(texts(bytes, "coversets/strip/stripdata/title"), (QStringList{"Cover A", "Cover B"}));

    // With no advance days the section is still written, but empty.
    fixture.setSetting(TRNumberOfAdvanceDays, "0");
    EXPECT_EQ(texts(written(), "advancedschedule"), QStringList{""});
}

TEST_F(CallSheetFileSectionsTest, AdditionalCrewLinesWithTheirPeopleAndNotes) {
    const QString grip = fixture.addDepartment("Grip", 1);
    const QString title =
        fixture.add<DepartmentParticipantTitle>([&](DepartmentParticipantTitle& row) {
            row.setDepartmentUUID(grip);
            row.setTitle("Grip");
        });
    const QString block = fixture.add<ScheduledDepartment>([&](ScheduledDepartment& row) {
        row.setStripBoardDayUUID(dayUUID);
        row.setDepartmentUUID(grip);
    });
    const QString line =
        fixture.add<ScheduledDepartmentAdditionalCrew>([&](ScheduledDepartmentAdditionalCrew& row) {
            row.setScheduledDepartmentUUID(block);
            row.setDepartmentParticipantTitleUUID(title);
            row.setQuantity(2);
            // The maximum is what appears as maxquantity. Neither 2 nor 3 enters
            // totaladditionalcrew, which counts the one person linked below.
            row.setMaximumQuantity(3);
            // Type 2 takes the day's crew call and adds the minutes: 6:00 plus 30 gives 6:30A.
            row.setCallSheetTimeType(2);
            row.setCallSheetTimePlusMinus(30);
        });
    const QString person = fixture.addParticipant("Vesa", "Grip");
    const QString call = fixture.add<ScheduledParticipant>([&](ScheduledParticipant& row) {
        row.setStripBoardDayUUID(dayUUID);
        row.setParticipantUUID(person);
        // Type 1 is written as O/C in place of a clock time.
        row.setCallSheetTimeType(1);
    });
    fixture.add<ScheduledDepartmentParticipant>([&](ScheduledDepartmentParticipant& row) {
        row.setScheduledDepartmentUUID(block);
        row.setScheduledParticipantUUID(call);
        row.setDepartmentParticipantTitleUUID(title);
        // The flag moves the person out of the regular crew: totalcrew is 0 and
        // totaladditionalcrew is 1.
        row.setAdditionalCrewFlag(1);
    });
    fixture.add<Note>([&](Note& note) {
        // A note belongs to the record whose key it holds, here the additional crew line and not
        // the department.
        note.setEntityUUID(line);
        note.setNote("Bring <gloves> & hats");
    });

    const QString bytes = written();
    const QString department = "callsheetcrew/department/";
    EXPECT_EQ(texts(bytes, department + "totalcrew"), QStringList{"0"});
    EXPECT_EQ(texts(bytes, department + "totaladditionalcrew"), QStringList{"1"});
    const QString crew = department + "additionalcrews/additionalcrew/";
    EXPECT_EQ(texts(bytes, crew + "maxquantity"), QStringList{"3"});
    EXPECT_EQ(texts(bytes, crew + "calltime"), QStringList{"6:30A"});
    EXPECT_EQ(texts(bytes, crew + "crewmembers/crewmember/crewname"), QStringList{"Vesa Grip"});
    EXPECT_EQ(texts(bytes, crew + "crewmembers/crewmember/calltime"), QStringList{"O/C"});
    // An empty list means the element is not written at all for additional crew, not that it is
    // empty.
    EXPECT_EQ(texts(bytes, crew + "crewmembers/crewmember/tarvosystemuseruuid"), QStringList{});
    EXPECT_EQ(texts(bytes, crew + "notes/note/notetext"), QStringList{"Bring <gloves> & hats"});
    // The check above sees the text after the reader has undone the escaping; this one looks at
    // the raw file to see that the escaping is there.
    EXPECT_TRUE(bytes.contains("Bring &lt;gloves&gt; &amp; hats"));
}

}  // namespace
}  // namespace tarvo::test
