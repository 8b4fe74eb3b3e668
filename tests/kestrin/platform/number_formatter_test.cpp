// Tests of the ICU number formatter in the pinned en_US locale, and of money under locales with and
// without a currency of their own, with and without a fallback currency.

#include "kestrin/platform/number_formatter.h"

#include "kestrin/core/string_utilities.h"
#include "support/locale_guard.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace kestrin;

namespace {

// Sets the process's fallback currency for the life of one test.
class FallbackCurrencyGuard {
public:
    explicit FallbackCurrencyGuard(const char* code)
        : m_old(NumberFormatter::fallbackCurrencyCode()) {
        NumberFormatter::setFallbackCurrencyCode(QLatin1String(code));
    }
    ~FallbackCurrencyGuard() { NumberFormatter::setFallbackCurrencyCode(m_old); }
    FallbackCurrencyGuard(const FallbackCurrencyGuard&) = delete;
    FallbackCurrencyGuard& operator=(const FallbackCurrencyGuard&) = delete;

private:
    QString m_old;
};

QString currencySigns(const QString& text) {
    QString signs;
    for (const QChar c : text) {
        if (c.category() == QChar::Symbol_Currency) {
            signs.append(c);
        }
    }
    return signs;
}

QString digits(const QString& text) {
    QString only;
    for (const QChar c : text) {
        if (c.isDigit()) {
            only.append(c);
        }
    }
    return only;
}

}  // namespace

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

// A locale's own currency wins; a locale without one ("en_001" is English with no territory, "C"
// the POSIX locale) shows the fallback's sign, else none; never the generic "¤". Every text reads
// back as the amount it was written from.
TEST(NumberFormatter, MoneyUnderEveryLocaleAndFallback) {
    struct Case {
        const char* locale;
        const char* fallback;
        const char* sign;  // empty: no currency sign at all
    };
    const Case cases[] = {
        {"en_001", "", ""}, {"en_001", "EUR", "€"}, {"en_001", "GBP", "£"},
        {"C", "", ""},      {"C", "EUR", "€"},      {"C", "GBP", "£"},
        {"en_US", "", "$"}, {"en_US", "EUR", "$"},  {"en_US", "GBP", "$"},
        {"de_DE", "", "€"}, {"de_DE", "EUR", "€"},  {"de_DE", "GBP", "€"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.fallback);
        const tarvo::test::LocaleGuard locale(c.locale);
        const FallbackCurrencyGuard fallback(c.fallback);
        const NumberFormatter money(NumberFormatter::Style::Currency);
        ASSERT_TRUE(money.isValid());
        for (const double value : {1234.5, -3.25, 0.0}) {
            const QString text = money.format(value);
            EXPECT_FALSE(text.contains(u'\u00A4')) << text.toStdString();
            EXPECT_EQ(currencySigns(text), QString::fromUtf8(c.sign)) << text.toStdString();
            EXPECT_EQ(money.parse(text), value) << text.toStdString();
        }
        // Two fraction digits, with or without a sign.
        EXPECT_EQ(digits(money.format(1234.5)), QStringLiteral("123450"));

        const QString written = currencyStringFromFloat(12.5f);
        EXPECT_EQ(currencySigns(written), QString::fromUtf8(c.sign)) << written.toStdString();
        EXPECT_FLOAT_EQ(floatValueFromCurrencyString(written), 12.5f);
        EXPECT_EQ(currencyString(QStringLiteral("12")), currencyStringFromFloat(12.0f));
        EXPECT_EQ(currencyString(written), written);
    }
}

TEST(NumberFormatter, MoneyUnderALocaleWithoutCurrencyInTheFallbacksOwnDigits) {
    const tarvo::test::LocaleGuard locale("en_001");
    const FallbackCurrencyGuard fallback("JPY");
    const NumberFormatter money(NumberFormatter::Style::Currency);
    EXPECT_EQ(digits(money.format(1234)), QStringLiteral("1234"));
    EXPECT_EQ(currencySigns(money.format(1234)), QStringLiteral("¥"));
}

TEST(NumberFormatter, TheCurrencyOfACountry) {
    const std::pair<const char*, const char*> cases[] = {
        {"US", "USD"}, {"DE", "EUR"}, {"GB", "GBP"},
        {"JP", "JPY"}, {"CW", "ANG"}, {"AQ", ""},  // no currency of its own
        {"", ""},      {"USA", ""},
    };
    for (const auto& [country, currency] : cases) {
        EXPECT_EQ(currencyCodeForCountry(QLatin1String(country)), QLatin1String(currency))
            << country;
    }
}
