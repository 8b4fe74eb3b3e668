// The departments of a strip's breakdown on a real file: each live department of a live strip
// department of the strip once, none of another strip.

#include "kestrin/crew/strip_departments_of_strip.h"

#include "support/files/production_file.h"

#include <gtest/gtest.h>
#include <QSet>

namespace tarvo::test {
namespace {

using namespace kestrin;

TEST(StripDepartmentsOfStrip, TheLiveDepartmentsOfTheStripsLiveDepartmentsOnceEach) {
    ProductionFile file;
    file.execute(
        "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder, DeletedFlag) VALUES "
        "('t-props', 'Props', 1, 0), ('t-hair', 'Hair', 2, 0), ('t-gone', 'Gone', 3, 1), "
        "('t-sound', 'Sound', 4, 0), ('t-cars', 'Cars', 5, 0)");
    file.execute(
        "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID, "
        "DeletedFlag) VALUES ('d1', 's1', 't-props', 0), ('d2', 's1', 't-props', 0), "
        "('d3', 's1', 't-hair', 1), ('d4', 's1', 't-gone', 0), ('d5', 's2', 't-sound', 0), "
        "('d6', 's1', 't-cars', 0)");

    RetainedRecords<Department> departments(file.production());
    retainDepartmentsForStripUUID(file.production(), departments.list(), QStringLiteral("s1"));
    QSet<QString> keys;
    for (const auto& department : departments) {
        keys.insert(department->departmentUUID());
    }
    EXPECT_EQ(departments.list().size(), 2u);
    EXPECT_EQ(keys, (QSet<QString>{QStringLiteral("t-props"), QStringLiteral("t-cars")}));
}

}  // namespace
}  // namespace tarvo::test
