// Tests of the ICU date formatter: strict whole-text parsing, local and UTC zones, locale styles
// typed with plain spaces, early years, a zone change taking effect, and patterns derived for the
// locale of the moment; shared formatters and the texts they keep follow locale and zone.

#include "kestrin/platform/date_formatter.h"

#include <QLocale>
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

using namespace kestrin;

TEST(DateFormatter, ParsesStrictlyAndWhole) {
    const DateFormatter formatter("MM/dd/yyyy", DateFormatter::kUtcZone);
    ASSERT_TRUE(formatter.isValid());
    EXPECT_EQ(formatter.parse("03/14/2021"), QDateTime(QDate(2021, 3, 14), QTime(0, 0), Qt::UTC));
    EXPECT_FALSE(formatter.parse("02/30/2021").has_value());
    EXPECT_FALSE(formatter.parse("13/01/2021").has_value());
    EXPECT_FALSE(formatter.parse("03/14/2021 ").has_value());
    EXPECT_FALSE(formatter.parse("").has_value());
    EXPECT_EQ(formatter.format(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC)), "01/01/0001");
    EXPECT_EQ(formatter.parse("01/01/0001"), QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(formatter.format(QDateTime()), "");
}

TEST(DateFormatter, LocalAndUtcZones) {
    const QDateTime moment(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC);
    EXPECT_EQ(DateFormatter("HH:mm").format(moment), "15:00");  // Helsinki summer, +3
    EXPECT_EQ(DateFormatter("HH:mm", DateFormatter::kUtcZone).format(moment), "12:00");
    EXPECT_EQ(DateFormatter("yyyy-MM-dd HH:mm:ss.SSSZ").format(moment),
              "2024-07-01 15:00:00.000+0300");
    EXPECT_TRUE(DateFormatter::patternHasZoneField("HH:mm Z"));
    EXPECT_FALSE(DateFormatter::patternHasZoneField("HH:mm 'Zulu'"));
}

TEST(DateFormatter, LocalZoneFollowsTz) {
    const QByteArray old = qgetenv("TZ");
    qputenv("TZ", "America/New_York");
    tzset();
    const QDateTime moment(QDate(2024, 1, 1), QTime(12, 0), Qt::UTC);
    EXPECT_EQ(DateFormatter("HH:mm").format(moment), "07:00");
    qputenv("TZ", old);
    tzset();
    EXPECT_EQ(DateFormatter("HH:mm").format(moment), "14:00");
}

TEST(DateFormatter, StylesUsePlainSpaces) {
    const DateFormatter time(DateFormatter::Style::None, DateFormatter::Style::Short);
    EXPECT_EQ(time.pattern(), "h:mm a");
    const auto parsed = time.parse("7:30 PM");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->time(), QTime(19, 30));
    EXPECT_EQ(time.format(*parsed), "7:30 PM");
    EXPECT_TRUE(time.parse(QString("7:30") + QChar(0x202F) + "PM").has_value());
}

// Patterns derived from a template follow the locale of each call, also when asked again after a
// change of locale; the root locale's stay as they are.
TEST(DateFormatter, DerivedPatternsFollowTheLocale) {
    const QLocale old;
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    const QString english = DateFormatter::patternFromTemplate(QStringLiteral("yMMMd"), false);
    const QString root = DateFormatter::patternFromTemplate(QStringLiteral("yMMMd"), true);
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    const QString german = DateFormatter::patternFromTemplate(QStringLiteral("yMMMd"), false);
    EXPECT_EQ(DateFormatter::patternFromTemplate(QStringLiteral("yMMMd"), true), root);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(DateFormatter::patternFromTemplate(QStringLiteral("yMMMd"), false), english);
    QLocale::setDefault(old);
    EXPECT_EQ(english, QStringLiteral("MMM d, y"));
    EXPECT_EQ(german, QStringLiteral("d. MMM y"));
}

// A shared formatter asked again in a row is the one of that call's locale and zone, and the
// texts it keeps are never given for another locale or zone.
TEST(DateFormatter, SharedFormattersFollowTheLocaleAndZoneOfEachCall) {
    const QLocale old;
    const QDateTime moment(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC);
    const auto shortDate = [&] {
        return DateFormatter::shared(DateFormatter::Style::Short, DateFormatter::Style::None,
                                     DateFormatter::kUtcZone)
            .format(moment);
    };
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(shortDate(), "3/5/24");
    EXPECT_EQ(shortDate(), "3/5/24");
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(shortDate(), "05.03.24");
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(shortDate(), "3/5/24");
    QLocale::setDefault(old);

    const auto localTime = [&] { return DateFormatter::shared("HH:mm").format(moment); };
    EXPECT_EQ(localTime(), "14:00");  // Helsinki winter, +2
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "America/New_York");
    tzset();
    EXPECT_EQ(localTime(), "07:00");
    qputenv("TZ", zone);
    tzset();
    EXPECT_EQ(localTime(), "14:00");
}
