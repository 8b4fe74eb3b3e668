// A number formatter over ICU's NumberFormat in the user's locale (QLocale's default): currency
// texts ("$1,234.50") and plain decimal texts, with strict whole-text parsing. One formatter serves
// one thread.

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

private:
    std::unique_ptr<icu::NumberFormat> m_format;
};

}  // namespace kestrin
