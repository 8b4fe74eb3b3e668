// Tests of the ICU number formatter in the pinned en_US locale.

#include "kestrin/platform/number_formatter.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace kestrin;

TEST(NumberFormatter, Currency) {
    const NumberFormatter currency(NumberFormatter::Style::Currency);
    ASSERT_TRUE(currency.isValid());
    EXPECT_EQ(currency.format(1234.5), "$1,234.50");
    EXPECT_EQ(currency.format(-3), "-$3.00");
    EXPECT_EQ(currency.format(NAN), "");
    EXPECT_EQ(currency.parse("$1,234.50"), 1234.5);
    EXPECT_FALSE(currency.parse("$12.50abc").has_value());
    EXPECT_FALSE(currency.parse("").has_value());
    EXPECT_FALSE(currency.parse("abc").has_value());
}

TEST(NumberFormatter, Decimal) {
    const NumberFormatter decimal(NumberFormatter::Style::Decimal);
    EXPECT_EQ(decimal.format(1234.5), "1,234.5");
    EXPECT_EQ(decimal.parse("1,234.5"), 1234.5);
    EXPECT_FALSE(decimal.parse("1.2.3").has_value());
}
