// The data-sharing record text of the production row, which lives in the Production object.

#include "kestrin/schema/production_row_text.h"

#include "kestrin/catalogue_tables.h"
#include "kestrin/core/production.h"
#include "kestrin/core/record_text.h"
#include "kestrin/core/text_scrambler.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Checks the two ways the production row is turned into text: the full record sent at first, and
// the value of a single column.
TEST(ProductionRowText, NumbersItsColumns) {
    tarvo::test::TestDatabase file;
    file.createTables({&tables::tblProduction, &tables::tblDataChangeLog});
    auto production = Production::placeholderWithDatabase(file.handle());
    production->setProductionUUID(QStringLiteral("prod"));
    production->setTitle(QStringLiteral("Title"));
    production->setScriptedSceneCount(12);
    production->setProductionType(2);
    // With false the row is stored under the key "prod" set above, which the expected record
    // starts with.
    ASSERT_TRUE(production->insertIntoDatabase(file.handle(), false));

    const QString records = initialProductionDataSharingRecords(*production, QStringLiteral("$%"));
    // The end mark is scrambled separately from the rest, so its scrambled form is cut off before
    // the remainder is decrypted.
    const QString end = stringWithEncryption(QStringLiteral("<r$%>"));
    // After the key come pairs of column number and value. Column 7 holds the scene count 12 and
    // column 9 the type 2; columns without text, such as 2, still appear, with nothing after their
    // number.
    EXPECT_EQ(stringWithDecryption(records.chopped(end.size())),
              QStringLiteral("0<e$%>prod<e$%>1<v$%>Title<c$%>2<v$%><c$%>3<v$%><c$%>4<v$%><c$%>"
                             "5<v$%>0<c$%>6<v$%>0<c$%>7<v$%>12<c$%>8<v$%>0<c$%>9<v$%>2"));
    EXPECT_EQ(columnValueForProduction(*production, QStringLiteral("ScriptedSceneCount")),
              QStringLiteral("12"));
    // Text that names no column gives no value at all, which differs from an empty one.
    EXPECT_EQ(columnValueForProduction(*production, QStringLiteral("Title; --")), std::nullopt);

    // A column's value is the one the file holds, the date in its property form.
    file.execute(
        "UPDATE tblProduction SET Title = 'Stored', PublishedDate = '2024-03-05 00:00:00'");
    // Changed in memory only, so the next check must still read "Stored" from the file.
    production->setTitle(QStringLiteral("Not saved"));
    EXPECT_EQ(columnValueForProduction(*production, QStringLiteral("Title")),
              QStringLiteral("Stored"));
    EXPECT_EQ(columnValueForProduction(*production, QStringLiteral("PublishedDate")),
              QStringLiteral("03/05/2024"));
    // Statements are finalised while the test database is still open.
    production->finalizeAllStatements();
}

}  // namespace
}  // namespace kestrin
