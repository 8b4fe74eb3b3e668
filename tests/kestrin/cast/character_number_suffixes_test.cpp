// A character type's new suffix in its characters' numbers: only a number of digits followed by
// the old suffix takes the new one.

#include "kestrin/cast/character_number_suffixes.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(CharacterNumberSuffixes, OnlyDigitsFollowedByTheOldSuffixTakeTheNewOne) {
    const struct {
        const char* number;
        const char* oldSuffix;
        const char* newSuffix;
        const char* result;
    } cases[] = {
        {"100X", "X", "S", "100S"}, {"EXTRA", "X", "S", "EXTRA"}, {"5", "", "X", "5X"},
        {"5A", "", "X", "5A"},      {"5A", "A", "", "5"},         {"X", "X", "S", "X"},
        {"", "", "X", ""},          {"1x", "X", "S", "1x"},       {"12AB", "AB", "C", "12C"},
        {"1.5X", "X", "S", "1.5X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(characterNumberWithSuffix(QLatin1String(c.number), QLatin1String(c.oldSuffix),
                                            QLatin1String(c.newSuffix)),
                  QLatin1String(c.result));
    }
}

}  // namespace
}  // namespace kestrin
