// The built-in country table: its size, order, fixed keys, ISO codes and look-ups, and the
// address texts that name a country by key.

#include "kestrin/type_lists/country_table.h"

#include "kestrin/crew/participant_record.h"
#include "kestrin/platform/number_formatter.h"
#include "kestrin/strips/location_record.h"

#include <gtest/gtest.h>
#include <QSet>
#include <algorithm>
#include <utility>

namespace kestrin {
namespace {

// Reads the country list as plain values, with no file opened, and checks it from three sides: the
// rows themselves, the two look-ups by key, and the address texts that show a country. Tests that
// walk the list call countries() for it, while the look-up by name and the address functions take
// only a key. The same lower-case key has to lead to the same name on each of these paths. An
// unknown or empty key gives no name, and the address texts then leave the country out.
TEST(CountryTable, TheTableInItsOrder) {
    const std::vector<BuiltInCountry> list = countries();
    // This must stop the test when it fails, because the fixed positions below, up to 222, would
    // read past the end of a shorter list.
    ASSERT_EQ(list.size(), 239u);
    EXPECT_EQ(list.front().countryName, QStringLiteral("AFGHANISTAN"));
    EXPECT_EQ(list.back().countryName, QStringLiteral("ZIMBABWE"));
    EXPECT_EQ(list[50].countryName, QStringLiteral("COSTA RICA"));
    // Rows 50 to 52 show that the accented letter is ordered with plain O. By raw code point
    // U+00D4 comes after every unaccented capital, which would put this row behind CROATIA.
    EXPECT_EQ(list[51].countryName, QStringLiteral("C\u00D4TE D'IVOIRE"));
    EXPECT_EQ(list[52].countryName, QStringLiteral("CROATIA"));
    EXPECT_EQ(list[37].masterCountryUUID, QStringLiteral("344b9454-2685-4cc9-97c1-e70c50bdf8fb"));
    EXPECT_EQ(list[222].masterCountryUUID, QStringLiteral("c7c560a7-5b7b-4a96-835f-f1565f297159"));
    // The set drops duplicates, so a final size of 239 proves that no two rows share a key.
    QSet<QString> keys;
    for (std::size_t index = 0; index < list.size(); ++index) {
        const BuiltInCountry& country = list[index];
        // Look-ups compare keys exactly, so a capital letter in a stored key would make that row
        // unreachable from the lower-case form.
        EXPECT_EQ(country.masterCountryUUID, country.masterCountryUUID.toLower());
        EXPECT_EQ(country.masterCountryUUID.size(), 36);
        EXPECT_EQ(country.deletedFlag, 0);
        keys.insert(country.masterCountryUUID);
        // The rows are kept in the order the comparison gives, so the list needs no sort.
        if (index > 0) {
            // Strictly below zero also refuses two neighbours that compare as equal, so a repeated
            // name fails here and the index tells which row it was.
            EXPECT_LT(sortByCountryName(list[index - 1], country), 0) << index;
        }
    }
    EXPECT_EQ(keys.size(), 239);
}

TEST(CountryTable, EachCountryHasItsOwnIsoCode) {
    const std::vector<BuiltInCountry> list = countries();
    const std::pair<const char*, const char*> known[] = {
        {"UNITED STATES", "US"},
        {"UNITED KINGDOM", "GB"},
        {"GERMANY", "DE"},
        {"C\u00D4TE D'IVOIRE", "CI"},
        {"KOREA, REPUBLIC OF", "KR"},
        {"AUSTRIA", "AT"},
        {"AUSTRALIA", "AU"},
        // Withdrawn codes give way to their successors'.
        {"EAST TIMOR", "TL"},
        {"NETHERLANDS ANTILLES", "CW"},
        {"YUGOSLAVIA", "RS"},
        {"ZAIRE", "CD"},
        {"NEUTRAL ZONE", ""},
    };
    for (const auto& [name, code] : known) {
        // The name is decoded as UTF-8 because one of them holds an accented letter, which takes
        // two bytes in the narrow literal.
        const auto found = std::find_if(list.begin(), list.end(), [&](const BuiltInCountry& c) {
            return c.countryName == QString::fromUtf8(name);
        });
        // A missing name has to end the test, since the next line dereferences the iterator.
        ASSERT_NE(found, list.end()) << name;
        EXPECT_EQ(found->isoCode, QLatin1String(code)) << name;
    }
    // Every code is one of a real country: each but Antarctica's names a currency in use.
    QSet<QString> codes;
    for (const BuiltInCountry& country : list) {
        const std::string name = country.countryName.toStdString();
        // NEUTRAL ZONE has an empty code and is kept out of the set, so 239 rows leave 238
        // distinct codes.
        if (country.countryName != QStringLiteral("NEUTRAL ZONE")) {
            EXPECT_EQ(country.isoCode.size(), 2) << name;
            EXPECT_EQ(country.isoCode, country.isoCode.toUpper()) << name;
            codes.insert(country.isoCode);
        }
        // The check works both ways: a two-letter code without a currency fails, and so does a
        // currency found for AQ or for the empty code.
        const bool hasCurrency = !currencyCodeForCountry(country.isoCode).isEmpty();
        EXPECT_EQ(hasCurrency,
                  country.isoCode != QStringLiteral("AQ") && !country.isoCode.isEmpty())
            << name;
    }
    EXPECT_EQ(codes.size(), 238);
}

TEST(CountryTable, LookUpByExactKey) {
    std::vector<BuiltInCountry> list = countries();
    const QString unitedStates = QStringLiteral("d221e942-dbac-4108-a39f-33b902a2a49a");
    const BuiltInCountry* found = masterCountryForUUID(unitedStates, list);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->countryName, QStringLiteral("UNITED STATES"));
    // The letter case of the key counts: the same key in capitals finds nothing, and neither does
    // an empty key or an empty list.
    EXPECT_FALSE(masterCountryForUUID(unitedStates.toUpper(), list));
    EXPECT_FALSE(masterCountryForUUID(QString(), list));
    EXPECT_FALSE(masterCountryForUUID(unitedStates, {}));
    // Each call gives records of its own.
    list.front().countryName = QStringLiteral("RENAMED");
    EXPECT_EQ(countries().front().countryName, QStringLiteral("AFGHANISTAN"));
}

TEST(CountryTable, NameByKeyAgreesWithTheList) {
    EXPECT_EQ(countryNameForUUID(QStringLiteral("21ab3312-82ee-46f4-9768-dbedc51a6099")),
              QStringLiteral("C\u00D4TE D'IVOIRE"));
    for (const BuiltInCountry& country : countries()) {
        EXPECT_EQ(countryNameForUUID(country.masterCountryUUID), country.countryName);
        // This holds because each key has at least one letter in it. A key of digits alone would
        // be its own upper case and would still give the name.
        EXPECT_EQ(countryNameForUUID(country.masterCountryUUID.toUpper()), QString());
    }
    // A null QString equals an empty one, so these two checks accept either as the answer for no
    // name.
    EXPECT_EQ(countryNameForUUID(QStringLiteral("00000000-0000-0000-0000-000000000000")),
              QString());
    EXPECT_EQ(countryNameForUUID(QString()), QString());
}

TEST(CountryTable, AddressTextsNameTheCountryOfAKnownKeyOnly) {
    const QString ivoryCoast = QStringLiteral("21ab3312-82ee-46f4-9768-dbedc51a6099");
    const LocationPtr location = std::make_shared<Location>();
    location->setAddress1(QStringLiteral("1 Rue du Port"));
    location->setCity(QStringLiteral("Abidjan"));
    location->setPostalCode(QStringLiteral("01"));
    // The postal code set above shows in none of the blocks expected here, and without a country
    // key the text ends at the city with no trailing line break.
    EXPECT_EQ(addressBlock(*location), QStringLiteral("1 Rue du Port\nAbidjan"));
    location->setMasterCountryUUID(ivoryCoast);
    EXPECT_EQ(addressBlock(*location),
              QStringLiteral("1 Rue du Port\nAbidjan\nC\u00D4TE D'IVOIRE"));
    // A key that is not in the table removes the country line altogether; the key itself is not
    // shown in its place.
    location->setMasterCountryUUID(QStringLiteral("no-such-country"));
    EXPECT_EQ(addressBlock(*location), QStringLiteral("1 Rue du Port\nAbidjan"));

    EXPECT_EQ(cityStateCountryFromParts(QStringLiteral("Abidjan"), QString(), ivoryCoast),
              QStringLiteral("Abidjan, C\u00D4TE D'IVOIRE"));
    // Empty parts bring no separator, so the country stands alone without a leading comma.
    EXPECT_EQ(cityStateCountryFromParts(QString(), QString(), ivoryCoast),
              QStringLiteral("C\u00D4TE D'IVOIRE"));
    EXPECT_EQ(cityStateCountryFromParts(QStringLiteral("Abidjan"), QStringLiteral("Lagunes"),
                                        QStringLiteral("no-such-country")),
              QStringLiteral("Abidjan, Lagunes"));
}

}  // namespace
}  // namespace kestrin
