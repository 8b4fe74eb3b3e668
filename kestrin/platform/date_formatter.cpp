// ICU-backed date formatting and strict whole-text parsing. The local zone is taken from Qt's
// system zone id on every construction (ICU caches its own default for the whole run, which would
// miss a change of TZ), and the calendar is made purely Gregorian so that early years such as the
// null date's year 1 convert to and from QDateTime without a Julian shift.

#include "kestrin/platform/date_formatter.h"

#include <QLocale>
#include <QTimeZone>
#include <limits>
#include <unordered_map>

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/parsepos.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "kestrin/platform/icu_strings.h"
#include "kestrin/platform/logging.h"

namespace kestrin {

namespace {

// Recent locale data put a narrow no-break space before the AM/PM marker, which a strict parse then
// demands; people type a plain space, so both the patterns and the texts use plain spaces.
QString withPlainSpaces(QString text) {
    text.replace(QChar(0x202F), u' ');
    text.replace(QChar(0x00A0), u' ');
    return text;
}

icu::Locale currentLocale() {
    return icu::Locale(QLocale().name().toLatin1().constData());
}

icu::TimeZone* createZone(const QString& timeZoneId) {
    if (!timeZoneId.isEmpty()) {
        return icu::TimeZone::createTimeZone(toUnicode(timeZoneId));
    }
    const QByteArray systemId = QTimeZone::systemTimeZoneId();
    if (!systemId.isEmpty()) {
        icu::TimeZone* zone =
            icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(systemId.constData()));
        if (*zone != icu::TimeZone::getUnknown()) {
            return zone;
        }
        delete zone;
    }
    return icu::TimeZone::detectHostTimeZone();
}

icu::DateFormat::EStyle toIcuStyle(DateFormatter::Style style) {
    switch (style) {
        case DateFormatter::Style::None:
            return icu::DateFormat::kNone;
        case DateFormatter::Style::Short:
            return icu::DateFormat::kShort;
        case DateFormatter::Style::Medium:
            return icu::DateFormat::kMedium;
        case DateFormatter::Style::Long:
            return icu::DateFormat::kLong;
        case DateFormatter::Style::Full:
            return icu::DateFormat::kFull;
    }
    return icu::DateFormat::kNone;
}

// Formatters reused on this thread. The key holds everything a formatter depends on, so a change of
// locale or TZ simply misses; the cache is emptied when it grows past a bound.
struct FormatterCache {
    static constexpr qsizetype kMaxEntries = 64;
    std::unordered_map<QString, std::unique_ptr<DateFormatter>> formatters;
};

QString cacheKey(const QString& what, const QString& timeZoneId, const QLocale& locale) {
    const QString zone =
        timeZoneId.isEmpty() ? QString::fromLatin1(QTimeZone::systemTimeZoneId()) : timeZoneId;
    return what + QChar(0) + zone + QChar(0) + locale.name();
}

// The formatter asked for last on this thread: asked again for a named zone in the same locale,
// it is found without building its key.
struct LastAsked {
    QString what;
    QString zone;
    QLocale locale;
    const DateFormatter* formatter = nullptr;
};

template <typename Make>
const DateFormatter& cached(const QString& what, const QString& timeZoneId, Make make) {
    thread_local FormatterCache cache;
    thread_local LastAsked last;
    const QLocale locale;
    if (last.formatter && !timeZoneId.isEmpty() && last.zone == timeZoneId && last.what == what &&
        last.locale == locale) {
        return *last.formatter;
    }
    const QString key = cacheKey(what, timeZoneId, locale);
    auto it = cache.formatters.find(key);
    if (it == cache.formatters.end()) {
        if (qsizetype(cache.formatters.size()) >= FormatterCache::kMaxEntries) {
            cache.formatters.clear();
        }
        it = cache.formatters.emplace(key, std::make_unique<DateFormatter>(make())).first;
    }
    last = {what, timeZoneId, locale, it->second.get()};
    return *it->second;
}

}  // namespace

const DateFormatter& DateFormatter::shared(const QString& pattern, const QString& timeZoneId) {
    return cached(u'p' + pattern, timeZoneId, [&] { return DateFormatter(pattern, timeZoneId); });
}

const DateFormatter& DateFormatter::shared(Style dateStyle, Style timeStyle,
                                           const QString& timeZoneId) {
    const QChar what[] = {u's', QChar(u'0' + int(dateStyle)), u'/', QChar(u'0' + int(timeStyle))};
    return cached(QString(what, 4), timeZoneId,
                  [&] { return DateFormatter(dateStyle, timeStyle, timeZoneId); });
}

DateFormatter::DateFormatter(const QString& pattern, const QString& timeZoneId) {
    UErrorCode status = U_ZERO_ERROR;
    auto format =
        std::make_unique<icu::SimpleDateFormat>(toUnicode(pattern), currentLocale(), status);
    if (U_FAILURE(status)) {
        qCWarning(lcKestrin) << "Date pattern refused:" << pattern << u_errorName(status);
        return;
    }
    setUp(std::move(format), timeZoneId);
}

DateFormatter::DateFormatter(Style dateStyle, Style timeStyle, const QString& timeZoneId) {
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(
        toIcuStyle(dateStyle), toIcuStyle(timeStyle), currentLocale()));
    if (!format) {
        qCWarning(lcKestrin) << "No date format for the current locale";
        return;
    }
    setUp(std::move(format), timeZoneId);
}

DateFormatter::~DateFormatter() = default;
DateFormatter::DateFormatter(DateFormatter&& other) noexcept = default;
DateFormatter& DateFormatter::operator=(DateFormatter&& other) noexcept = default;

void DateFormatter::setUp(std::unique_ptr<icu::DateFormat> format, const QString& timeZoneId) {
    UErrorCode status = U_ZERO_ERROR;
    icu::TimeZone* zone = createZone(timeZoneId);
    auto calendar = std::make_unique<icu::GregorianCalendar>(zone, currentLocale(), status);
    if (U_FAILURE(status)) {
        qCWarning(lcKestrin) << "No Gregorian calendar:" << u_errorName(status);
        return;
    }
    // Proleptic Gregorian, as QDate is.
    calendar->setGregorianChange(-std::numeric_limits<double>::max(), status);
    format->adoptCalendar(calendar.release());
    format->setLenient(false);
    if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get())) {
        icu::UnicodeString current;
        simple->toPattern(current);
        const QString plain = withPlainSpaces(fromUnicode(current));
        if (plain != fromUnicode(current)) {
            simple->applyPattern(toUnicode(plain));
        }
    }
    m_utc = timeZoneId == kUtcZone;
    m_format = std::move(format);
}

QString DateFormatter::pattern() const {
    if (!m_format) {
        return {};
    }
    icu::UnicodeString result;
    if (auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(m_format.get())) {
        simple->toPattern(result);
    }
    return fromUnicode(result);
}

std::optional<QDateTime> DateFormatter::parse(const QString& text) const {
    if (!m_format || text.isEmpty()) {
        return std::nullopt;
    }
    const icu::UnicodeString unicode = toUnicode(withPlainSpaces(text));
    icu::ParsePosition position(0);
    const UDate moment = m_format->parse(unicode, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != unicode.length()) {
        return std::nullopt;
    }
    const QDateTime result = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(moment),
                                                            m_utc ? Qt::UTC : Qt::LocalTime);
    if (!result.isValid()) {
        return std::nullopt;
    }
    return result;
}

QString DateFormatter::format(const QDateTime& moment) const {
    if (!m_format || !moment.isValid()) {
        return {};
    }
    static constexpr std::size_t kMaxFormatted = 1024;
    const qint64 msecs = moment.toMSecsSinceEpoch();
    if (const auto found = m_formatted.find(msecs); found != m_formatted.end()) {
        return found->second;
    }
    if (m_formatted.size() >= kMaxFormatted) {
        m_formatted.clear();
    }
    icu::UnicodeString result;
    m_format->format(static_cast<UDate>(msecs), result);
    return m_formatted.emplace(msecs, fromUnicode(result)).first->second;
}

QString DateFormatter::patternFromTemplate(const QString& dateTemplate, bool rootLocale) {
    // A generator is built from the locale's data at the cost of a formatter: the patterns derived
    // are kept on this thread by template and locale, as the formatters are.
    thread_local std::unordered_map<QString, QString> derived;
    const QString key = dateTemplate + QChar(0) + (rootLocale ? QString() : QLocale().name());
    if (const auto found = derived.find(key); found != derived.end()) {
        return found->second;
    }
    if (qsizetype(derived.size()) >= FormatterCache::kMaxEntries) {
        derived.clear();
    }
    const auto derive = [&]() -> QString {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(
                rootLocale ? icu::Locale::getRoot() : currentLocale(), status));
        if (U_FAILURE(status) || !generator) {
            return {};
        }
        const icu::UnicodeString pattern =
            generator->getBestPattern(toUnicode(dateTemplate), status);
        if (U_FAILURE(status)) {
            return {};
        }
        return withPlainSpaces(fromUnicode(pattern));
    };
    return derived.emplace(key, derive()).first->second;
}

bool DateFormatter::patternHasZoneField(const QString& pattern) {
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == u'\'') {
            quoted = !quoted;
        } else if (!quoted && (c == u'z' || c == u'Z' || c == u'v' || c == u'V' || c == u'O' ||
                               c == u'X' || c == u'x')) {
            return true;
        }
    }
    return false;
}

}  // namespace kestrin
