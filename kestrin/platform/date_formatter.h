// A date formatter over ICU's SimpleDateFormat: the Unicode pattern language the stored formats
// are written in, the user's locale (QLocale's default), the proleptic Gregorian calendar and a
// time zone that is either the local one (followed as TZ changes) or a named one such as "UTC".
// One formatter serves one thread; make one per call or per thread.

#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <unordered_map>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class DateFormat;
U_NAMESPACE_END

namespace kestrin {

class DateFormatter {
public:
    enum class Style { None, Short, Medium, Long, Full };

    // The local time zone; any other value is an IANA zone id ("UTC").
    static inline const QString kLocalZone = QString();
    static inline const QString kUtcZone = QStringLiteral("UTC");

    // A formatter for a Unicode date pattern, parsing strictly.
    explicit DateFormatter(const QString& pattern, const QString& timeZoneId = kLocalZone);
    // A formatter for the locale's date and time styles; Style::None leaves that part out.
    DateFormatter(Style dateStyle, Style timeStyle, const QString& timeZoneId = kLocalZone);
    ~DateFormatter();
    DateFormatter(DateFormatter&& other) noexcept;
    DateFormatter& operator=(DateFormatter&& other) noexcept;
    DateFormatter(const DateFormatter&) = delete;
    DateFormatter& operator=(const DateFormatter&) = delete;

    // A formatter kept per thread for reuse (building one costs far more than using it); keyed by
    // pattern or styles, zone, the current locale and the current local zone. The reference holds
    // until the next call of shared() on this thread.
    static const DateFormatter& shared(const QString& pattern,
                                       const QString& timeZoneId = kLocalZone);
    static const DateFormatter& shared(Style dateStyle, Style timeStyle,
                                       const QString& timeZoneId = kLocalZone);

    // False when ICU refused the pattern or locale; such a formatter parses and formats nothing.
    bool isValid() const { return m_format != nullptr; }
    // The pattern in use (for a style formatter, the one the locale derives).
    QString pattern() const;
    bool isUtc() const { return m_utc; }

    // The moment the whole text names, or nothing. The result is in UTC for a UTC formatter and
    // in local time otherwise. Fields the pattern lacks take ICU's defaults (1970-01-01 00:00).
    std::optional<QDateTime> parse(const QString& text) const;
    // The moment in this formatter's pattern and zone; the empty text for an invalid moment. The
    // texts of the moments formatted last are kept, as many texts repeat a few days.
    QString format(const QDateTime& moment) const;

    // The pattern ICU derives from a template of fields ("yMMMd") for the user's locale, or for the
    // root locale (no locale given); the empty text when ICU can't derive one.
    static QString patternFromTemplate(const QString& dateTemplate, bool rootLocale);

    // True when the pattern holds a time-zone field, so that its text names an absolute moment
    // rather than a wall-clock reading.
    static bool patternHasZoneField(const QString& pattern);

private:
    void setUp(std::unique_ptr<icu::DateFormat> format, const QString& timeZoneId);

    std::unique_ptr<icu::DateFormat> m_format;
    bool m_utc = false;
    mutable std::unordered_map<qint64, QString> m_formatted;
};

}  // namespace kestrin
