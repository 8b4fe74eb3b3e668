// Extra types in the order of their earliest strip on the day, then by title, without a sort
// order written into the shared records.

#include "app/callsheet_editor/call_sheet_extra_type_order.h"
#include "call_sheet_editor_fixture.h"
#include "kestrin/records/extra_type.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Covers three cases at once: a type on several strips, a type on one strip, and types with no
// strip on the day.
TEST(CallSheetExtraTypeOrderTest, EarliestStripFirstThenTitleAndTheRecordsKeepTheirOrder) {
    test::CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    fixture.file().execute(
        "INSERT INTO tblExtraType (ExtraTypeUUID, Title) VALUES ('late', "
        "'Late'), ('early', 'Early'), ('b-none', 'bystanders'), ('a-none', "
        "'Amblers')");
    fixture.file().execute(
        "INSERT INTO tblStrip (StripUUID, StripType) VALUES ('s1', 1), "
        "('s2', 1)");
    fixture.file().execute(
        "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, "
        "StripUUID, SortOrder) VALUES ('p1', ?, 's1', 1), ('p2', ?, 's2', 3)",
        {day->key(), day->key()});
    // "early" is on s1 (order 1) and s2 (order 3), so its earliest is 1; "late" is on s2 alone, so
    // it gets 3.
    fixture.file().execute(
        "INSERT INTO tblStripExtra (StripExtraUUID, StripUUID, ExtraTypeUUID, QuantityRequired) "
        "VALUES ('x1', 's2', 'late', 4), ('x2', 's1', 'early', 2), ('x3', 's2', 'early', 1)");
    kestrin::RetainedRecords<kestrin::ExtraType> types(fixture.production());
    // Retained in an order that differs from the expected one, so a sort that did nothing would
    // fail.
    for (const char* key : {"late", "b-none", "early", "a-none"}) {
        types.retain(kestrin::queryForKey(kestrin::ExtraType::tableDef(), QLatin1String(key)));
    }
    sortExtraTypesByEarliestStrip(fixture.production(), types.list(), day->key());
    QStringList order;
    for (const auto& type : types) {
        order << type->extraTypeUUID();
        // The sort must reorder the list alone; a position written into a record would show here
        // as something other than 0.
        EXPECT_EQ(type->sortOrder(), 0);
    }
    // Types without a strip come first, "Amblers" before "bystanders" by title, then 1 before 3.
    EXPECT_EQ(order, QStringList({"a-none", "b-none", "early", "late"}));
}

}  // namespace
}  // namespace tarvo
