// Whether breakdown rows still name a department: live rows only, each table on its own.

#include "kestrin/breakdown/department_references.h"

#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(DepartmentReferences, LiveRowsOfEachTable) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    const QString sound = QStringLiteral("dept-sound");
    // Each insert binds key, department and deleted flag in that order, so the loop can pass the
    // same three values to every table; a new entry must keep it.
    const struct {
        const char* insert;
        bool (*ask)(Production&, const QString&);
    } tables[] = {
        {"INSERT INTO tblStripDepartment (StripDepartmentUUID, DepartmentUUID, DeletedFlag) "
         "VALUES (?, ?, ?)",
         &anyStripDepartmentsForDepartmentUUID},
        {"INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, DepartmentUUID, "
         "DeletedFlag) VALUES (?, ?, ?)",
         &anyStripDepartmentElementsForDepartmentUUID},
        {"INSERT INTO tblLocation (LocationUUID, DepartmentUUID, DeletedFlag) VALUES (?, ?, ?)",
         &anyLocationsForDepartmentUUID},
        {"INSERT INTO tblCharacterElementDepartment (CharacterElementDepartmentUUID, "
         "DepartmentUUID, DeletedFlag) VALUES (?, ?, ?)",
         &anyCharacterElementDepartmentsForDepartmentUUID},
    };
    // Rows stay in the file between passes, so later tables are asked while earlier ones already
    // hold theirs.
    for (const auto& table : tables) {
        EXPECT_FALSE(table.ask(production, sound)) << table.insert;
        file.execute(table.insert, {QStringLiteral("deleted-row"), sound, QStringLiteral("1")});
        // The department matches but the flag is 1; a query without the flag condition would
        // answer true here.
        EXPECT_FALSE(table.ask(production, sound)) << table.insert;
        file.execute(table.insert,
                     {QStringLiteral("live-row"), QStringLiteral("other"), QStringLiteral("0")});
    }
    // One location row has the department with flag 1, the other has flag 0 with another
    // department; neither meets both conditions.
    EXPECT_FALSE(anyLocationsForDepartmentUUID(production, sound));
    // Changes live-row alone, so one row now has both the department and flag 0.
    file.execute("UPDATE tblLocation SET DepartmentUUID = ? WHERE DeletedFlag = 0", {sound});
    EXPECT_TRUE(anyLocationsForDepartmentUUID(production, sound));
}

}  // namespace
}  // namespace kestrin
