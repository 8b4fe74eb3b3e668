// ICU-backed number formatting. Recent locale data may put a no-break space between amount and
// symbol; a typed text with a plain space is read the same way.

#include "kestrin/platform/number_formatter.h"

#include <QByteArray>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <cmath>
#include <memory>

#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/parsepos.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

#include "kestrin/platform/icu_strings.h"
#include "kestrin/platform/logging.h"

namespace kestrin {

namespace {

// ICU's parse stops at the first character it cannot use and leaves the position there, so the end
// index is compared with the text's length. In an English locale "12abc" stops at index 2 of 5 and
// gives nothing, not 12.
std::optional<double> parseWhole(const icu::NumberFormat& format, const QString& text) {
    const icu::UnicodeString unicode = toUnicode(text);
    icu::Formattable result;
    icu::ParsePosition position(0);
    format.parse(unicode, result, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != unicode.length()) {
        return std::nullopt;
    }
    // ICU may hold the parsed number as an integer or a double; getDouble converts either and sets
    // the status for a result that is not numeric. An infinity is refused too, matching format(),
    // which writes none.
    UErrorCode status = U_ZERO_ERROR;
    const double value = result.getDouble(status);
    if (U_FAILURE(status) || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// ICU's code for "no currency".
constexpr char16_t kNoCurrency[] = u"XXX";

// The currency ICU gives a locale name ("de_DE", "und_DE"); empty when it names none.
QString currencyCodeForLocaleName(const QByteArray& localeName) {
    UErrorCode status = U_ZERO_ERROR;
    // Three letters and the terminator.
    UChar code[4] = {};
    const int32_t length = ucurr_forLocale(localeName.constData(), code, 4, &status);
    const QString currency = U_SUCCESS(status) && length == 3
                                 ? QString(reinterpret_cast<const QChar*>(code), length)
                                 : QString();
    // Both "no currency" and a failed lookup become the empty text, so callers need a single
    // isEmpty() test.
    return currency == QStringView(kNoCurrency) ? QString() : currency;
}

struct FallbackCurrency {
    QMutex mutex;
    QString code;
};

// The function-local static is built on first use, with thread-safe initialization, so a call made
// during static initialization elsewhere finds it ready.
FallbackCurrency& fallbackCurrency() {
    static FallbackCurrency fallback;
    return fallback;
}

// A currency format of the locale in its own currency, else in the fallback currency, else a
// decimal format with two fraction digits, so no text carries the generic sign.
std::unique_ptr<icu::NumberFormat> createMoneyFormat(const icu::Locale& locale,
                                                     const QByteArray& localeName,
                                                     UErrorCode& status) {
    if (!currencyCodeForLocaleName(localeName).isEmpty()) {
        return std::unique_ptr<icu::NumberFormat>(
            icu::NumberFormat::createCurrencyInstance(locale, status));
    }
    // The fallback arrives as a copy taken under its lock; another thread setting a new code
    // cannot change the text handed to setCurrency below.
    if (const QString fallback = NumberFormatter::fallbackCurrencyCode(); !fallback.isEmpty()) {
        std::unique_ptr<icu::NumberFormat> format(
            icu::NumberFormat::createCurrencyInstance(locale, status));
        // The status belongs to the constructor, which logs this failure and leaves the formatter
        // invalid.
        if (U_FAILURE(status) || !format) {
            return format;
        }
        // A status of its own: a refused code leads on to the decimal format below, while an error
        // in `status` would make the constructor throw that format away.
        UErrorCode currencyStatus = U_ZERO_ERROR;
        format->setCurrency(reinterpret_cast<const UChar*>(fallback.utf16()), currencyStatus);
        if (U_SUCCESS(currencyStatus)) {
            return format;
        }
        qCWarning(lcKestrin) << "No currency" << fallback << u_errorName(currencyStatus);
    }
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, status));
    if (format) {
        // Least and most are both two, so in an English locale 3 is written "3.00" and 1234.5
        // "1,234.50"; grouping stays on.
        format->setMinimumFractionDigits(2);
        format->setMaximumFractionDigits(2);
    }
    return format;
}

}  // namespace

// The locale and the fallback currency are read once, here; later changes to either do not reach a
// formatter already made. On failure m_format stays null, which isValid(), format() and parse()
// all check.
NumberFormatter::NumberFormatter(Style style) {
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray localeName = QLocale().name().toLatin1();
    const icu::Locale locale(localeName.constData());
    std::unique_ptr<icu::NumberFormat> format =
        style == Style::Currency
            ? createMoneyFormat(locale, localeName, status)
            : std::unique_ptr<icu::NumberFormat>(icu::NumberFormat::createInstance(locale, status));
    if (U_FAILURE(status) || !format) {
        qCWarning(lcKestrin) << "No number format for" << QLocale().name() << u_errorName(status);
        return;
    }
    format->setLenient(false);
    // Without grouping, 1234.5 is written "1234.5" in an English locale, not "1,234.5".
    if (style == Style::Plain) {
        format->setGroupingUsed(false);
    }
    m_format = std::move(format);
}

void NumberFormatter::setFractionDigits(int minimum, int maximum) {
    if (m_format) {
        // ICU keeps the minimum at or below the maximum by moving the other limit, so with crossed
        // arguments the later call wins: (4, 2) ends with both at 4.
        m_format->setMaximumFractionDigits(maximum);
        m_format->setMinimumFractionDigits(minimum);
    }
}

// Defaulted here because the header only forward-declares icu::NumberFormat, and unique_ptr needs
// the complete type to delete it.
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
    // The text as typed goes first; the respelled versions are tried only when it fails. If the
    // format wants U+00A0 before the sign and "12 €" with a plain space is refused, the second try
    // is skipped as identical and the third reads 12.
    if (std::optional<double> value = parseWhole(*m_format, text)) {
        return value;
    }
    QString plain = text;
    // U+00A0 is the no-break space, U+202F the narrow one.
    plain.replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ');
    QString noBreak = text;
    // Built from the typed text, not from `plain`, so a U+202F in it stays as it was.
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

void NumberFormatter::setFallbackCurrencyCode(const QString& currencyCode) {
    FallbackCurrency& fallback = fallbackCurrency();
    const QMutexLocker lock(&fallback.mutex);
    fallback.code = currencyCode;
}

QString NumberFormatter::fallbackCurrencyCode() {
    FallbackCurrency& fallback = fallbackCurrency();
    const QMutexLocker lock(&fallback.mutex);
    // The returned copy is made before the lock is released.
    return fallback.code;
}

bool NumberFormatter::localeNamesCurrency() {
    return !currencyCodeForLocaleName(QLocale().name().toLatin1()).isEmpty();
}

QString currencyCodeForCountry(const QString& isoCountryCode) {
    // Without this check an empty code would look up "und_". The "und" language means
    // undetermined, leaving the country alone to decide: "DE" becomes "und_DE".
    if (isoCountryCode.size() != 2) {
        return {};
    }
    return currencyCodeForLocaleName("und_" + isoCountryCode.toLatin1());
}

}  // namespace kestrin
