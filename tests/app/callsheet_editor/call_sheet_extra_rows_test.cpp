// The bump row: type names and amounts (a reused row never keeps an earlier bump's).

#include "app/callsheet_editor/call_sheet_extra_bump_cell_view.h"
#include "call_sheet_editor_fixture.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/string_utilities.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>

namespace tarvo {
namespace {

// One row view takes all the bumps in turn, so text left over from an earlier bump would show up
// in a later check.
TEST(CallSheetExtraBumpCellTest, TypesAndAmountsShowAndAnUnknownTypeClearsTheRow) {
    test::CallSheetEditorFixture fixture;
    fixture.file().execute(
        "INSERT INTO tblBump (BumpUUID, Title, BumpType, BumpAmount) VALUES ('night', 'Night', "
        "2, 10), ('car', 'Car', 3, 12.5), ('odd', 'Odd', 7, 1)");
    // The three links cover a known type (3), a type without a name (7) and a bump key that has no
    // row.
    fixture.file().execute(
        "INSERT INTO tblEntityBump (EntityBumpUUID, EntityUUID, BumpUUID, Amount) VALUES "
        "('e-car', 'x', 'car', 12.5), ('e-odd', 'x', 'odd', 4), ('e-gone', 'x', 'missing', 9)");
    const auto entity = [&fixture](const char* key) {
        return kestrin::getRecordForUUID<kestrin::EntityBump>(fixture.production(),
                                                              QLatin1String(key));
    };
    CallSheetExtraBumpCellView row(fixture.production());
    row.setBump(
        kestrin::getRecordForUUID<kestrin::Bump>(fixture.production(), QStringLiteral("night")));
    EXPECT_EQ(row.lblType()->text(), QStringLiteral("Percentage"));
    EXPECT_EQ(row.lblAmount()->text(), QStringLiteral("10.000"));
    row.setEntityBump(entity("e-car"));
    EXPECT_EQ(row.lblBump()->text(), QStringLiteral("Car"));
    EXPECT_EQ(row.lblType()->text(), QStringLiteral("Fixed Amount"));
    EXPECT_EQ(row.lblAmount()->text(), kestrin::currencyStringFromFloat(12.5f));
    // The line above compares with the formatter's own output, so it would also pass if both sides
    // were "0"; this one rules that out.
    EXPECT_NE(row.lblAmount()->text(), QStringLiteral("0"));
    row.setEntityBump(entity("e-odd"));
    EXPECT_EQ(row.lblBump()->text(), QStringLiteral("Odd"));
    EXPECT_EQ(row.lblType()->text(), QString());
    EXPECT_EQ(row.lblAmount()->text(), QString());
    // The "odd" bump left both labels empty. Filling them again with "Car" first is what makes the
    // empty labels after "e-gone" prove that the row was cleared.
    row.setEntityBump(entity("e-car"));
    row.setEntityBump(entity("e-gone"));
    EXPECT_EQ(row.lblType()->text(), QString());
    EXPECT_EQ(row.lblAmount()->text(), QString());
}

}  // namespace
}  // namespace tarvo
