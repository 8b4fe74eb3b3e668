// The built-in country table: its size, order, fixed keys and look-up.

#include "kestrin/type_lists/country_table.h"

#include <gtest/gtest.h>
#include <QSet>

namespace kestrin {
namespace {

TEST(CountryTable, TheTableInItsOrder) {
    const std::vector<BuiltInCountry> list = countries();
    ASSERT_EQ(list.size(), 239u);
    EXPECT_EQ(list.front().countryName, QStringLiteral("AFGHANISTAN"));
    EXPECT_EQ(list.back().countryName, QStringLiteral("ZIMBABWE"));
    EXPECT_EQ(list[50].countryName, QStringLiteral("COSTA RICA"));
    EXPECT_EQ(list[51].countryName, QStringLiteral("C\u00D4TE D'IVOIRE"));
    EXPECT_EQ(list[52].countryName, QStringLiteral("CROATIA"));
    EXPECT_EQ(list[37].masterCountryUUID, QStringLiteral("344b9454-2685-4cc9-97c1-e70c50bdf8fb"));
    EXPECT_EQ(list[222].masterCountryUUID, QStringLiteral("c7c560a7-5b7b-4a96-835f-f1565f297159"));
    QSet<QString> keys;
    for (std::size_t index = 0; index < list.size(); ++index) {
        const BuiltInCountry& country = list[index];
        EXPECT_EQ(country.masterCountryUUID, country.masterCountryUUID.toLower());
        EXPECT_EQ(country.masterCountryUUID.size(), 36);
        EXPECT_EQ(country.deletedFlag, 0);
        keys.insert(country.masterCountryUUID);
        // The rows are kept in the order the comparison gives, so the list needs no sort.
        if (index > 0) {
            EXPECT_LT(sortByCountryName(list[index - 1], country), 0) << index;
        }
    }
    EXPECT_EQ(keys.size(), 239);
}

TEST(CountryTable, LookUpByExactKey) {
    std::vector<BuiltInCountry> list = countries();
    const QString unitedStates = QStringLiteral("d221e942-dbac-4108-a39f-33b902a2a49a");
    const BuiltInCountry* found = masterCountryForUUID(unitedStates, list);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->countryName, QStringLiteral("UNITED STATES"));
    EXPECT_FALSE(masterCountryForUUID(unitedStates.toUpper(), list));
    EXPECT_FALSE(masterCountryForUUID(QString(), list));
    EXPECT_FALSE(masterCountryForUUID(unitedStates, {}));
    // Each call gives records of its own.
    list.front().countryName = QStringLiteral("RENAMED");
    EXPECT_EQ(countries().front().countryName, QStringLiteral("AFGHANISTAN"));
}

}  // namespace
}  // namespace kestrin
