// Tests of the localized-string look-up: a key without a translation gives itself; a loaded table
// translates; a bad file leaves the table as it was.

#include "kestrin/platform/localized_strings.h"

#include <QFile>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

using namespace kestrin;

// Both tests work on one table shared by the whole process, so each sets or clears it itself and
// relies on nothing left by another test.
TEST(LocalizedStrings, FallsBackToTheKey) {
    setLocalizedStrings({});
    EXPECT_EQ(localizedString("SUNDAY"), "SUNDAY");
    EXPECT_EQ(localizedString(""), "");
}

TEST(LocalizedStrings, LoadsATable) {
    tarvo::test::TempFolder folder;
    const QString good = folder.filePath("fi.json");
    const QString bad = folder.filePath("bad.json");
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only non-empty strings count as translations: the empty value and the number 3 both make the
    // look-up return the key.
    file.write(R"({"SUNDAY": "SUNNUNTAI", "Mon": "ma", "Empty": "", "Number": 3})");
    file.close();
    QFile broken(bad);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("[not an object");
    broken.close();

    ASSERT_TRUE(loadLocalizedStrings(good));
    EXPECT_EQ(localizedString("SUNDAY"), "SUNNUNTAI");
    EXPECT_EQ(localizedString("Mon"), "ma");
    EXPECT_EQ(localizedString("Empty"), "Empty");
    EXPECT_EQ(localizedString("Number"), "Number");
    EXPECT_EQ(localizedString("Tue"), "Tue");
    // Neither failed load clears the table, so SUNDAY still gives the text from the good file.
    EXPECT_FALSE(loadLocalizedStrings(bad));
    EXPECT_FALSE(loadLocalizedStrings(folder.filePath("missing.json")));
    EXPECT_EQ(localizedString("SUNDAY"), "SUNNUNTAI");
    // Emptying the table keeps these translations from reaching later tests.
    setLocalizedStrings({});
}
