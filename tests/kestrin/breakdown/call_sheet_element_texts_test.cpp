// The elements texts of call-sheet strips on a real file: each strip's last live section of the
// department, its rows that go on call sheets by title, each with its element's links by title and
// its notes; the same read for several strips together as for each alone; and the strips of a day
// with elements of a department the same for the printed sheet and the companion-app file.

#include "kestrin/breakdown/call_sheet_element_texts.h"

#include "kestrin/records/strip.h"
#include "kestrin/strips/strip_repository.h"
#include "support/files/production_file.h"
#include "support/files/record_keys.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

TEST(CallSheetElementTexts, EachStripsLastLiveSectionByTitleWithLinksAndNotes) {
    ProductionFile file;
    file.execute(
        "INSERT INTO tblElement (ElementUUID, Title, DeletedFlag) VALUES ('smoke', 'Smoke "
        "machine', "
        "0), ('fan', 'Fan', 0), ('hose', 'hose', 0), ('wind', 'Wind', 0), ('gone', 'Gone', 1), "
        "('rain', 'Rain', 0), ('loud', 'FAN', 0)");
    file.execute(
        "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID, "
        "DeletedFlag) VALUES ('d1', 's1', 'fx', 0), ('d2', 's1', 'fx', 0), ('d3', 's2', 'fx', 0), "
        "('d4', 's2', 'props', 0), ('d5', 's3', 'fx', 1), ('d6', 's4', 'fx', 0), "
        "('d7', 's5', 'fx', 0), ('d8', 's6', 'fx', 0), ('d9', 's6', 'fx', 0)");
    file.execute(
        "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, StripDepartmentUUID, "
        "ElementUUID, IncludeOnCallSheetFlag, Notes, DeletedFlag) VALUES "
        "('r0', 'd1', 'rain', 1, '', 0), ('r1', 'd2', 'smoke', 1, '', 0), "
        "('r2', 'd2', 'hose', 1, 'two units', 0), ('r3', 'd2', 'wind', 0, '', 0), "
        "('r4', 'd2', 'fan', 1, '', 1), ('r5', 'd3', 'wind', 1, '', 0), "
        "('r6', 'd4', 'fan', 1, '', 0), ('r7', 'd5', 'rain', 1, '', 0), "
        "('r8', 'd6', 'rain', 1, '', 0), ('r9', 'd7', 'loud', 1, 'first', 0), "
        "('r10', 'd7', 'fan', 1, 'second', 0), ('r11', 'd8', 'rain', 1, '', 0)");
    // The last section of s6 holds only a row another department owns.
    file.execute(
        "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, StripDepartmentUUID, "
        "ElementUUID, IncludeOnCallSheetFlag, DepartmentUUID) VALUES ('r12', 'd9', 'fan', 1, "
        "'props')");
    file.execute(
        "INSERT INTO tblElementLink (ElementLinkUUID, LinkedFromElementUUID, LinkedElementUUID, "
        "DeletedFlag) VALUES ('l1', 'smoke', 'wind', 0), ('l2', 'smoke', 'fan', 0), "
        "('l3', 'smoke', 'gone', 0), ('l4', 'smoke', 'rain', 1), ('l5', 'wind', 'rain', 0)");

    const struct {
        const char* strip;
        const char* department;
        const char* text;
        bool hasElements;
    } cases[] = {
        {"s1", "fx", "hose(two units),Smoke machine,,Fan,Wind", true},
        {"s2", "fx", "Wind,Rain", true},
        {"s2", "props", "Fan", true},
        // Equal titles in table order, which is not the order of their keys.
        {"s5", "fx", "FAN(first),Fan(second)", true},
        // The text is the last section's; the earlier section's own row counts for elements.
        {"s6", "fx", "Fan", true},
        {"s3", "fx", "", false},
        {"s1", "props", "", false},
        {"s4", "fx", "", false},  // not among the strips read together
    };
    const CallSheetElementTexts together(file.production(), {"s1", "s2", "s3", "s1", "s5", "s6"});
    for (const auto& c : cases) {
        const QString strip = QString::fromLatin1(c.strip);
        const QString department = QString::fromLatin1(c.department);
        EXPECT_EQ(together.text(strip, department), QString::fromLatin1(c.text))
            << c.strip << " " << c.department;
        EXPECT_EQ(together.hasElements(strip, department), c.hasElements)
            << c.strip << " " << c.department;
        if (strip != u"s4") {
            EXPECT_EQ(callSheetElementsTextForStripUUIDForDepartmentUUID(file.production(), strip,
                                                                         department),
                      QString::fromLatin1(c.text))
                << c.strip << " " << c.department;
        }
    }
    EXPECT_EQ(callSheetElementsTextForStripUUIDForDepartmentUUID(file.production(), "s4", "fx"),
              "Rain");
}

// A row with no department of its own (NULL, as a file written elsewhere may hold) is a
// production-wide element for both readers: read as '' by one and as NULL by the other, its strip
// would be printed under the department and left out of the companion-app file.
TEST(CallSheetElementTexts, TheSheetAndTheFileListTheSameStripsWithElements) {
    ProductionFile file;
    file.execute(
        "INSERT INTO tblStrip (StripUUID, DeletedFlag) VALUES ('null', 0), ('empty', 0), "
        "('own', 0), ('hidden', 0)");
    file.execute(
        "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, StripUUID, "
        "SortOrder, DeletedFlag) VALUES ('p1', 'day', 'null', 1, 0), ('p2', 'day', 'empty', 2, 0), "
        "('p3', 'day', 'own', 3, 0), ('p4', 'day', 'hidden', 4, 0)");
    file.execute(
        "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID, "
        "DeletedFlag) VALUES ('d1', 'null', 'fx', 0), ('d2', 'empty', 'fx', 0), "
        "('d3', 'own', 'fx', 0), ('d4', 'hidden', 'fx', 0)");
    // This program writes '' for no department; a file written elsewhere may hold NULL.
    file.execute("DROP TABLE tblStripDepartmentElement");
    file.execute(
        "CREATE TABLE tblStripDepartmentElement (StripDepartmentElementUUID varchar(50) PRIMARY "
        "KEY, DeletedFlag integer, StripDepartmentUUID varchar(50), ElementUUID varchar(50), Notes "
        "varchar(1000), CharacterUUID varchar(50), DepartmentUUID varchar(50), "
        "StripDepartmentElementOwnerUUID varchar(50), IncludeOnCallSheetFlag integer)");
    file.execute(
        "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, StripDepartmentUUID, "
        "ElementUUID, DepartmentUUID, IncludeOnCallSheetFlag, DeletedFlag) VALUES "
        "('r1', 'd1', 'e', NULL, 1, 0), ('r2', 'd2', 'e', '', 1, 0), ('r3', 'd3', 'e', 'fx', 1, "
        "0), "
        "('r4', 'd4', 'e', '', 0, 0)");
    const QStringList day{"null", "empty", "own", "hidden"};

    const CallSheetElementTexts sheet(file.production(), day);
    QStringList printed;
    for (const QString& strip : day) {
        if (sheet.hasElements(strip, "fx")) {
            printed << strip;
        }
    }
    EXPECT_EQ(printed, (QStringList{"null", "empty"}));
    RetainedRecords<Strip> inFile(file.production());
    retainStripsWithElementsForDepartmentUUIDForStripBoardDayUUID(file.production(), inFile.list(),
                                                                  "fx", "day");
    EXPECT_EQ(keysOf(inFile), printed);
}

}  // namespace
}  // namespace tarvo::test
