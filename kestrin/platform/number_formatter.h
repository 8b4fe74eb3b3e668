// A number formatter over ICU's NumberFormat in the user's locale (QLocale's default): currency
// texts ("$1,234.50") and plain decimal texts, with strict whole-text parsing. A locale that names
// no currency ("C", "en_001") writes money in the process's fallback currency, else as a bare
// amount with two fraction digits; never with the generic sign. One formatter serves one thread.

#pragma once

#include <QString>
#include <memory>
#include <optional>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class NumberFormat;
U_NAMESPACE_END

namespace kestrin {

class NumberFormatter {
public:
    // Plain: the locale's digits and decimal separator without grouping or currency, with the
    // fraction digits set through setFractionDigits.
    enum class Style { Decimal, Currency, Plain };

    explicit NumberFormatter(Style style);
    ~NumberFormatter();
    NumberFormatter(NumberFormatter&& other) noexcept;
    NumberFormatter& operator=(NumberFormatter&& other) noexcept;
    NumberFormatter(const NumberFormatter&) = delete;
    NumberFormatter& operator=(const NumberFormatter&) = delete;

    bool isValid() const { return m_format != nullptr; }
    // The least and most digits written after the decimal separator.
    void setFractionDigits(int minimum, int maximum);

    // The empty text for NaN, infinities and an invalid formatter.
    QString format(double value) const;
    // The value of the whole text, or nothing.
    std::optional<double> parse(const QString& text) const;

    // The ISO 4217 code ("EUR") a currency formatter made after the call uses when the locale
    // names no currency; empty for none. Any thread.
    static void setFallbackCurrencyCode(const QString& currencyCode);
    static QString fallbackCurrencyCode();
    // Whether the user's locale names a currency of its own, which then leaves the fallback unused.
    static bool localeNamesCurrency();

private:
    std::unique_ptr<icu::NumberFormat> m_format;
};

// The ISO 4217 code of the currency in use in the country of an ISO 3166 code ("DE" gives "EUR");
// empty for an empty or unknown code and for a place without a currency of its own.
QString currencyCodeForCountry(const QString& isoCountryCode);

}  // namespace kestrin
