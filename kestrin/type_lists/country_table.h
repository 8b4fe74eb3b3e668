// The built-in table of countries that addresses name by key (MasterCountryUUID): built in code,
// never read from a database, the same keys in every installation. The list is made afresh at
// every call for the editors that show it; the name look-up by key reads one table built once.

#pragma once

#include <QString>
#include <vector>

namespace kestrin {

struct BuiltInCountry {
    QString masterCountryUUID;
    QString countryName;
    qint64 deletedFlag = 0;
    QString isoCode;  // ISO 3166 alpha-2 ("US"), by which its currency is found; may be empty
};

// `countries`: a new list of the 239 countries in table order.
std::vector<BuiltInCountry> countries();
// The first country of the list with exactly that key (case counts); null when none has it.
const BuiltInCountry* masterCountryForUUID(const QString& masterCountryUUID,
                                           const std::vector<BuiltInCountry>& countries);
// The name of the country with exactly that key (case counts); "" for any other text. Reads one
// table built once and never changed, so it is safe from any thread.
QString countryNameForUUID(const QString& masterCountryUUID);
// The names compared without regard to case after canonical decomposition, so a letter with a
// diacritic sorts as its base letter followed by the mark ("COSTA RICA" < "CÔTE D'IVOIRE" <
// "CROATIA"). Negative, 0 or positive.
int sortByCountryName(const BuiltInCountry& receiver, const BuiltInCountry& other);

}  // namespace kestrin
