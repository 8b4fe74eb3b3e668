#include "kestrin/type_lists/country_table.h"

#include "kestrin/type_lists/country_table_data.h"
#include "kestrin/type_lists/pick_list_ordering.h"

#include <QHash>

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

QString countryNameForUUID(const QString& masterCountryUUID) {
    // Built once, on first use (thread-safe), and never changed after.
    static const QHash<QString, QString> kNamesByKey = [] {
        QHash<QString, QString> names;
        names.reserve(static_cast<qsizetype>(kCountryRowCount));
        for (const CountryRow& row : kCountryRows) {
            names.insert(QString::fromLatin1(row.masterCountryUUID),
                         QString::fromUtf16(row.countryName));
        }
        return names;
    }();
    return kNamesByKey.value(masterCountryUUID);
}

int sortByCountryName(const BuiltInCountry& receiver, const BuiltInCountry& other) {
    return compareIgnoringCaseCanonically(receiver.countryName, other.countryName);
}

}  // namespace kestrin
