// The additional crew of all the sections of a strip read in one query give, section by section,
// the same rows in the same order as the finder of one section, on a real file whose rows were
// written out of key order, with deleted rows and sections and another strip's rows.

#include "kestrin/strips/strip_department_additional_crew_repository.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

QStringList crewKeys(const RecordList<StripDepartmentAdditionalCrew>& rows) {
    QStringList keys;
    for (const auto& row : rows) {
        keys.append(row->key());
    }
    return keys;
}

TEST(StripSectionCrewsByStrip, EveryRowOfTheStripAsTheSectionFinderGivesThem) {
    ProductionFile file;
    file.execute(
        "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID, "
        "DeletedFlag) VALUES ('d2', 's1', 'wardrobe', 0), ('d1', 's1', 'props', 0), "
        "('d3', 's1', 'vehicles', 1), ('d4', 's2', 'props', 0)");
    file.execute(
        "INSERT INTO tblStripDepartmentAdditionalCrew (StripDepartmentAdditionalCrewUUID, "
        "StripDepartmentUUID, DepartmentParticipantTitleUUID, DeletedFlag) VALUES "
        "('c9', 'd2', 't1', 0), ('c1', 'd1', 't2', 0), ('c5', 'd2', 't3', 0), "
        "('c2', 'd1', 't1', 1), ('c3', 'd3', 't1', 0), ('c4', 'd4', 't1', 0), "
        "('c0', 'd1', 't3', 0)");
    QStringList expected;
    for (const QString& section : {QStringLiteral("d1"), QStringLiteral("d2")}) {
        RetainedRecords<StripDepartmentAdditionalCrew> rows(file.production());
        retainStripDepartmentAdditionalCrewsForStripDepartmentUUID(file.production(), rows.list(),
                                                                   section);
        expected += crewKeys(rows.list());
    }
    RetainedRecords<StripDepartmentAdditionalCrew> rows(file.production());
    retainStripDepartmentAdditionalCrewsForStripUUIDBySection(file.production(), rows.list(),
                                                              QStringLiteral("s1"));
    EXPECT_EQ(crewKeys(rows.list()), expected);
    EXPECT_EQ(expected, (QStringList{QStringLiteral("c1"), QStringLiteral("c0"),
                                     QStringLiteral("c9"), QStringLiteral("c5")}));
}

}  // namespace
}  // namespace tarvo::test
