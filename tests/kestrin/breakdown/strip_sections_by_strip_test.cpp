// The finders that read the rows of all the sections of a strip in one query give, section by
// section, the same rows in the same order as the finders of one section, on a real file whose
// rows were written out of key order, with deleted rows and sections and another strip's rows.

#include "breakdown_fixture.h"
#include "kestrin/breakdown/special_equipment_repository.h"
#include "kestrin/breakdown/strip_department_element_repository.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

// The strip's live sections, in the order the strip finders group them.
const QStringList kLiveSections = {QStringLiteral("d1"), QStringLiteral("d2")};

void writeSections(ProductionFile& file) {
    file.execute(
        "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID, "
        "DeletedFlag) VALUES ('d2', 's1', 'wardrobe', 0), ('d1', 's1', 'props', 0), "
        "('d3', 's1', 'vehicles', 1), ('d4', 's2', 'props', 0)");
}

class StripSectionsByStrip : public ::testing::Test {
protected:
    StripSectionsByStrip() {
        writeSections(file);
        file.execute(
            "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, "
            "StripDepartmentUUID, ElementUUID, DepartmentUUID, DeletedFlag) VALUES "
            "('r9', 'd1', 'lamp', '', 0), ('r2', 'd2', 'hat', 'props', 0), "
            "('r5', 'd1', 'rope', 'props', 0), ('r1', 'd1', 'cart', '', 0), "
            "('r7', 'd1', 'boat', 'wardrobe', 0), ('r3', 'd2', 'coat', '', 0), "
            "('r8', 'd1', 'gone', '', 1), ('r4', 'd3', 'van', '', 0), "
            "('r6', 'd4', 'lamp', '', 0), ('r0', 'd1', 'bell', 'props', 0)");
    }

    // What the finders of one section give for each live section in turn.
    QStringList perSection(const QString& ownerDepartmentUUID, bool everyRow) {
        QStringList keys;
        for (const QString& section : kLiveSections) {
            RetainedRecords<StripDepartmentElement> rows(file.production());
            if (everyRow) {
                retainStripDepartmentElementsForStripDepartmentUUID(file.production(), rows.list(),
                                                                    section);
            } else {
                retainStripDepartmentElementsForStripDepartmentUUIDOwnedByDepartmentUUID(
                    file.production(), rows.list(), section, QString());
                if (!ownerDepartmentUUID.isEmpty()) {
                    retainStripDepartmentElementsForStripDepartmentUUIDOwnedByDepartmentUUID(
                        file.production(), rows.list(), section, ownerDepartmentUUID);
                }
            }
            keys += keysOf(rows.list());
        }
        return keys;
    }

    ProductionFile file;
};

TEST_F(StripSectionsByStrip, EveryRowOfTheStripAsTheSectionFindersGiveThem) {
    RetainedRecords<StripDepartmentElement> rows(file.production());
    retainStripDepartmentElementsForStripUUIDBySection(file.production(), rows.list(),
                                                       QStringLiteral("s1"));
    EXPECT_EQ(keysOf(rows.list()), perSection(QString(), true));
    EXPECT_EQ(rows.list().size(), 7u);
    EXPECT_EQ(rows.list().front()->userCount(), 1);
}

TEST_F(StripSectionsByStrip, TheRowsEveryDepartmentSeesThenTheOwnersAsTheSectionFindersGiveThem) {
    for (const QString& owner :
         {QString(), QStringLiteral("props"), QStringLiteral("wardrobe"), QStringLiteral("x")}) {
        RetainedRecords<StripDepartmentElement> rows(file.production());
        retainStripDepartmentElementsForStripUUIDBySectionOwnedByDepartmentUUID(
            file.production(), rows.list(), QStringLiteral("s1"), owner);
        EXPECT_EQ(keysOf(rows.list()), perSection(owner, false)) << owner.toStdString();
    }
    RetainedRecords<StripDepartmentElement> rows(file.production());
    retainStripDepartmentElementsForStripUUIDBySectionOwnedByDepartmentUUID(
        file.production(), rows.list(), QStringLiteral("s1"), QStringLiteral("props"));
    EXPECT_EQ(keysOf(rows.list()),
              (QStringList{QStringLiteral("r9"), QStringLiteral("r1"), QStringLiteral("r5"),
                           QStringLiteral("r0"), QStringLiteral("r3"), QStringLiteral("r2")}));
}

TEST(StripSectionsByStripEquipment, EveryBookingOfTheStripAsTheSectionFinderGivesThem) {
    ProductionFile file;
    writeSections(file);
    file.execute(
        "INSERT INTO tblStripDepartmentSpecialEquipment (StripDepartmentSpecialEquipmentUUID, "
        "StripDepartmentUUID, SpecialEquipmentUUID, DeletedFlag) VALUES ('b9', 'd2', 'crane', 0), "
        "('b1', 'd1', 'dolly', 0), ('b5', 'd2', 'jib', 0), ('b2', 'd1', 'gone', 1), "
        "('b3', 'd3', 'boom', 0), ('b4', 'd4', 'crane', 0), ('b0', 'd1', 'track', 0)");
    QStringList expected;
    for (const QString& section : kLiveSections) {
        RetainedRecords<StripDepartmentSpecialEquipment> bookings(file.production());
        retainStripDepartmentSpecialEquipmentForStripDepartmentUUID(file.production(),
                                                                    bookings.list(), section);
        expected += keysOf(bookings.list());
    }
    RetainedRecords<StripDepartmentSpecialEquipment> bookings(file.production());
    retainStripDepartmentSpecialEquipmentForStripUUIDBySection(file.production(), bookings.list(),
                                                               QStringLiteral("s1"));
    EXPECT_EQ(keysOf(bookings.list()), expected);
    EXPECT_EQ(expected, (QStringList{QStringLiteral("b1"), QStringLiteral("b0"),
                                     QStringLiteral("b9"), QStringLiteral("b5")}));
}

}  // namespace
}  // namespace tarvo::test
