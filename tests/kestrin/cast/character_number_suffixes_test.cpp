// A character type's new suffix in its characters' numbers: the whole number within a number's
// letters takes the new suffix; letters alone, or a number starting with no whole number, stay.

#include "kestrin/cast/character_number_suffixes.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(CharacterNumberSuffixes, TheWholeNumberWithinTheLettersTakesTheNewSuffix) {
    const struct {
        const char* number;
        const char* newSuffix;
        const char* result;
    } cases[] = {
        {"100X", "S", "100S"}, {"101AX", "S", "101S"}, {"EXTRA", "S", "EXTRA"}, {"5", "X", "5X"},
        {"5A", "X", "5X"},     {"5A", "", "5"},        {"X", "S", "X"},         {"", "X", ""},
        {"1x", "S", "1S"},     {"12AB", "C", "12C"},   {"1.5X", "S", "1S"},     {"007X", "S", "7S"},
        {" -3X", "S", "-3S"},  {"X100", "S", "100S"},  {"#5X", "S", "#5X"},     {"Ä9Ö", "B", "9B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(
            characterNumberWithSuffix(QString::fromUtf8(c.number), QLatin1String(c.newSuffix)),
            QString::fromUtf8(c.result));
    }
}

}  // namespace
}  // namespace kestrin
