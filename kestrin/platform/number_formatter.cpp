// ICU-backed number formatting. Recent locale data may put a no-break space between amount and
// symbol; a typed text with a plain space is read the same way.

#include "kestrin/platform/number_formatter.h"

#include <QLocale>
#include <cmath>

#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/parsepos.h>
#include <unicode/unistr.h>

#include "kestrin/platform/icu_strings.h"
#include "kestrin/platform/logging.h"

namespace kestrin {

namespace {

std::optional<double> parseWhole(const icu::NumberFormat& format, const QString& text) {
    const icu::UnicodeString unicode = toUnicode(text);
    icu::Formattable result;
    icu::ParsePosition position(0);
    format.parse(unicode, result, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != unicode.length()) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    const double value = result.getDouble(status);
    if (U_FAILURE(status) || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

NumberFormatter::NumberFormatter(Style style) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(QLocale().name().toLatin1().constData());
    std::unique_ptr<icu::NumberFormat> format(
        style == Style::Currency ? icu::NumberFormat::createCurrencyInstance(locale, status)
                                 : icu::NumberFormat::createInstance(locale, status));
    if (U_FAILURE(status) || !format) {
        qCWarning(lcKestrin) << "No number format for" << QLocale().name() << u_errorName(status);
        return;
    }
    format->setLenient(false);
    if (style == Style::Plain) {
        format->setGroupingUsed(false);
    }
    m_format = std::move(format);
}

void NumberFormatter::setFractionDigits(int minimum, int maximum) {
    if (m_format) {
        m_format->setMaximumFractionDigits(maximum);
        m_format->setMinimumFractionDigits(minimum);
    }
}

NumberFormatter::~NumberFormatter() = default;
NumberFormatter::NumberFormatter(NumberFormatter&& other) noexcept = default;
NumberFormatter& NumberFormatter::operator=(NumberFormatter&& other) noexcept = default;

QString NumberFormatter::format(double value) const {
    if (!m_format || !std::isfinite(value)) {
        return {};
    }
    icu::UnicodeString result;
    m_format->format(value, result);
    return fromUnicode(result);
}

std::optional<double> NumberFormatter::parse(const QString& text) const {
    if (!m_format || text.isEmpty()) {
        return std::nullopt;
    }
    if (std::optional<double> value = parseWhole(*m_format, text)) {
        return value;
    }
    QString plain = text;
    plain.replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ');
    QString noBreak = text;
    noBreak.replace(u' ', QChar(0x00A0));
    if (plain != text) {
        if (std::optional<double> value = parseWhole(*m_format, plain)) {
            return value;
        }
    }
    if (noBreak != text) {
        return parseWhole(*m_format, noBreak);
    }
    return std::nullopt;
}

}  // namespace kestrin
