// The rows of the built-in country table, in table order (which is the order of the names
// compared as countries sort them).

#pragma once

#include <cstddef>

namespace kestrin {

struct CountryRow {
    const char* masterCountryUUID;
    const char16_t* countryName;
    const char* isoCode;  // ISO 3166 alpha-2, or empty
};

inline constexpr std::size_t kCountryRowCount = 239;
extern const CountryRow kCountryRows[kCountryRowCount];

}  // namespace kestrin
