// The elements texts of call-sheet strips on a real file: each strip's last live section of the
// department, its rows that go on call sheets by title, each with its element's links by title and
// its notes; the same read for several strips together as for each alone.

#include "kestrin/breakdown/call_sheet_element_texts.h"

#include "support/files/production_file.h"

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
        "('rain', 'Rain', 0)");
    file.execute(
        "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID, "
        "DeletedFlag) VALUES ('d1', 's1', 'fx', 0), ('d2', 's1', 'fx', 0), ('d3', 's2', 'fx', 0), "
        "('d4', 's2', 'props', 0), ('d5', 's3', 'fx', 1), ('d6', 's4', 'fx', 0)");
    file.execute(
        "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, StripDepartmentUUID, "
        "ElementUUID, IncludeOnCallSheetFlag, Notes, DeletedFlag) VALUES "
        "('r0', 'd1', 'rain', 1, '', 0), ('r1', 'd2', 'smoke', 1, '', 0), "
        "('r2', 'd2', 'hose', 1, 'two units', 0), ('r3', 'd2', 'wind', 0, '', 0), "
        "('r4', 'd2', 'fan', 1, '', 1), ('r5', 'd3', 'wind', 1, '', 0), "
        "('r6', 'd4', 'fan', 1, '', 0), ('r7', 'd5', 'rain', 1, '', 0), "
        "('r8', 'd6', 'rain', 1, '', 0)");
    file.execute(
        "INSERT INTO tblElementLink (ElementLinkUUID, LinkedFromElementUUID, LinkedElementUUID, "
        "DeletedFlag) VALUES ('l1', 'smoke', 'wind', 0), ('l2', 'smoke', 'fan', 0), "
        "('l3', 'smoke', 'gone', 0), ('l4', 'smoke', 'rain', 1), ('l5', 'wind', 'rain', 0)");

    const struct {
        const char* strip;
        const char* department;
        const char* text;
    } cases[] = {
        {"s1", "fx", "hose(two units),Smoke machine,,Fan,Wind"},
        {"s2", "fx", "Wind,Rain"},
        {"s2", "props", "Fan"},
        {"s3", "fx", ""},
        {"s1", "props", ""},
        {"s4", "fx", ""},  // not among the strips read together
    };
    const CallSheetElementTexts together(file.production(), {"s1", "s2", "s3", "s1"});
    for (const auto& c : cases) {
        const QString strip = QString::fromLatin1(c.strip);
        const QString department = QString::fromLatin1(c.department);
        EXPECT_EQ(together.text(strip, department), QString::fromLatin1(c.text))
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

}  // namespace
}  // namespace tarvo::test
