#include "kestrin/type_lists/country_table.h"

#include "kestrin/type_lists/country_table_data.h"

namespace kestrin {

std::vector<BuiltInCountry> countries() {
    // The rows are kept in the order sortByCountryName gives them (a test holds them to it), so
    // the list needs no sort.
    std::vector<BuiltInCountry> list;
    list.reserve(kCountryRowCount);
    for (const CountryRow& row : kCountryRows) {
        list.push_back(BuiltInCountry{QString::fromLatin1(row.masterCountryUUID),
                                      QString::fromUtf16(row.countryName), 0,
                                      QString::fromLatin1(row.isoCode)});
    }
    return list;
}

const BuiltInCountry* masterCountryForUUID(const QString& masterCountryUUID,
                                           const std::vector<BuiltInCountry>& countries) {
    for (const BuiltInCountry& country : countries) {
        if (country.masterCountryUUID == masterCountryUUID) {
            return &country;
        }
    }
    return nullptr;
}

int sortByCountryName(const BuiltInCountry& receiver, const BuiltInCountry& other) {
    const QString first = receiver.countryName.normalized(QString::NormalizationForm_D);
    const QString second = other.countryName.normalized(QString::NormalizationForm_D);
    return QString::compare(first, second, Qt::CaseInsensitive);
}

}  // namespace kestrin
