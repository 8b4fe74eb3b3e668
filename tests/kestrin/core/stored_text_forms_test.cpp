// Tests of the stored text forms: record keys, saving and loading date texts in every pattern
// (fast path and ICU path alike), the saved, long form, days whose midnight daylight saving skips,
// the UTC stamps, the Date text of a calendar day, the eighths text and the colour text.

#include "kestrin/core/stored_text_forms.h"

#include <sys/wait.h>
#include <unistd.h>
#include <QSet>
#include <QTimeZone>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/zone_guard.h"

using namespace kestrin;

namespace {

using tarvo::test::ZoneGuard;

// One row of the saving table and of the loading table. The loading test gives the fields other
// roles: text is then the stored text and saved the text expected for display. A null saved means
// the conversion must give no result, which differs from "", a result that is present and empty.
struct SaveCase {
    const char* text;
    const char* pattern;
    const char* saved;  // nullptr: no result
};

}  // namespace

TEST(StoredTextForms, UuidIsLowerCaseVersion4AndNew) {
    QSet<QString> seen;
    for (int i = 0; i < 100; ++i) {
        const QString key = stringWithUUID();
        // Fatal, because the indexing below would run past the end of a shorter key.
        ASSERT_EQ(key.size(), 36);
        EXPECT_EQ(key, key.toLower());
        // In the 8-4-4-4-12 layout, index 14 opens the third group and holds the version digit.
        // Index 19 opens the fourth group, whose two top bits are fixed at 10, which leaves 8, 9,
        // a or b.
        EXPECT_EQ(key[14], u'4');
        EXPECT_TRUE(QString("89ab").contains(key[19])) << key.toStdString();
        seen.insert(key);
    }
    // A set drops duplicates, so the count falls below 100 as soon as one key repeats.
    EXPECT_EQ(seen.size(), 100);
}

// Keys come from blocks of random bytes: keys past the first block, keys of another thread and
// the first key of a forked child (which starts with a copy of its parent's block) are all new.
TEST(StoredTextForms, UuidsStayNewPastBlocksOnThreadsAndInForkedChildren) {
    QSet<QString> seen;
    for (int i = 0; i < 1000; ++i) {
        seen.insert(stringWithUUID());
    }
    // Sized before the thread starts, so the thread only assigns to existing elements and the
    // vector never reallocates. The main thread must not read it before join.
    std::vector<QString> ofThread(500);
    std::thread other([&ofThread] {
        for (QString& key : ofThread) {
            key = stringWithUUID();
        }
    });
    other.join();
    seen.unite(QSet<QString>(ofThread.begin(), ofThread.end()));
    EXPECT_EQ(seen.size(), 1500);

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // The child uses only the pipe to hand its key back, because its memory is a separate copy
    // after the fork.
    const pid_t child = fork();
    if (child == 0) {
        const QByteArray key = stringWithUUID().toLatin1();
        // Leaves with _exit, so the child neither goes on to run the remaining tests nor flushes
        // output buffers it copied from the parent.
        _exit(write(ends[1], key.constData(), key.size()) == key.size() ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    // The parent must give up its own writing end before it reads. If it kept it, a child that
    // died without writing would never cause an end of file, and the read below would wait
    // forever.
    close(ends[1]);
    // Drawn after the fork, so parent and child both continue from the same copied state. A child
    // that went on using the copied random bytes would produce this same key.
    const QString parentKey = stringWithUUID();
    QByteArray childKey(36, '\0');
    qsizetype taken = 0;
    // A pipe may deliver fewer bytes than asked for, so this goes on until 36 have come. End of
    // file or an error leaves the loop early, and the check on taken then fails.
    while (taken < childKey.size()) {
        const ssize_t got = ::read(ends[0], childKey.data() + taken, childKey.size() - taken);
        if (got <= 0) {
            break;
        }
        taken += got;
    }
    close(ends[0]);
    int status = 0;
    // Reaps the child, so that no zombie process stays behind for the rest of the test run.
    waitpid(child, &status, 0);
    ASSERT_EQ(taken, 36);
    EXPECT_EQ(childKey[14], '4');
    EXPECT_NE(childKey.toStdString(), parentKey.toStdString());
}

TEST(StoredTextForms, SavesPropertyTexts) {
    // Fields that the pattern lacks are filled in: a time alone lands on 1970-01-01 and a date
    // alone gets 00:00:00. The empty text is no failure but gives 0001-01-01 00:00:00, even for
    // the weekday pattern. February 29 is accepted in 2024, a leap year, and refused in 2023.
    const SaveCase cases[] = {
        {"03/14/2021", "MM/dd/yyyy", "2021-03-14 00:00:00"},
        {"03/05/2024", "MM/dd/yyyy", "2024-03-05 00:00:00"},
        {"", "MM/dd/yyyy", "0001-01-01 00:00:00"},
        {"", "HH:mm:ss", "0001-01-01 00:00:00"},
        {"", "EEEE", "0001-01-01 00:00:00"},
        {"02/29/2024", "MM/dd/yyyy", "2024-02-29 00:00:00"},
        {"12/31/2024 23:59:59", "MM/dd/yyyy HH:mm:ss", "2024-12-31 23:59:59"},
        {"19:30:05", "HH:mm:ss", "1970-01-01 19:30:05"},
        {"2024-03-05", "yyyy-MM-dd", "2024-03-05 00:00:00"},
        {"2024-03-05 08:09:10", "yyyy-MM-dd HH:mm:ss", "2024-03-05 08:09:10"},
        // Not a real day, out of range, or not the whole text.
        {"02/29/2023", "MM/dd/yyyy", nullptr},
        {"02/30/2024", "MM/dd/yyyy", nullptr},
        {"13/01/2024", "MM/dd/yyyy", nullptr},
        {"00/10/2024", "MM/dd/yyyy", nullptr},
        {"01/01/0000", "MM/dd/yyyy", nullptr},
        {"24:00:00", "HH:mm:ss", nullptr},
        {"12:60:00", "HH:mm:ss", nullptr},
        {"03/14/2021x", "MM/dd/yyyy", nullptr},
        {"03-14-2021", "MM/dd/yyyy", nullptr},
        {"garbage", "MM/dd/yyyy", nullptr},
        {"03/14/2021", "HH:mm:ss", nullptr},
        // Other patterns go through ICU.
        {"March 14, 2021", "MMMM d, yyyy", "2021-03-14 00:00:00"},
        {"7:05 PM", "h:mm a", "1970-01-01 19:05:00"},
        {"March 32, 2021", "MMMM d, yyyy", nullptr},
    };
    for (const SaveCase& c : cases) {
        const auto saved = dateStringForSavingFromFormat(c.text, c.pattern);
        if (c.saved) {
            ASSERT_TRUE(saved.has_value()) << c.text << " in " << c.pattern;
            EXPECT_EQ(saved->toStdString(), c.saved) << c.text << " in " << c.pattern;
        } else {
            // The message is built only when the check fails, which is when a value is there, so
            // the dereference never meets an empty optional.
            EXPECT_FALSE(saved.has_value()) << c.text << " gave " << saved->toStdString();
        }
    }
}

TEST(StoredTextForms, LoadsSavedTexts) {
    // The rows with an offset need Helsinki as the local zone: 23:30 at -0100 is 00:30 UTC on the
    // next day, which is 02:30 there on January 11. Both the empty text and 0001-01-01 00:00:00
    // load as an empty text, while a malformed text gives no result at all.
    const SaveCase cases[] = {
        // {stored, pattern, property}
        {"2021-03-14 00:00:00", "MM/dd/yyyy", "03/14/2021"},
        {"2024-03-05 00:00:00", "MM/dd/yyyy", "03/05/2024"},
        {"0001-01-01 00:00:00", "MM/dd/yyyy", ""},
        {"0001-01-01 00:00:00", "HH:mm:ss", ""},
        {"", "MM/dd/yyyy HH:mm:ss", ""},
        {"1970-01-01 19:30:05", "HH:mm:ss", "19:30:05"},
        {"2000-01-01 07:00:00", "HH:mm:ss", "07:00:00"},
        {"2024-12-31 23:59:59", "MM/dd/yyyy HH:mm:ss", "12/31/2024 23:59:59"},
        {"2024-12-31 23:59:59", "yyyy-MM-dd", "2024-12-31"},
        {"2024-03-05 00:00:00", "EEEE, MMMM d, yyyy", "Tuesday, March 5, 2024"},
        {"2024-03-05 19:30:00", "h:mma", "7:30PM"},
        // Saved, long: the offset is honoured and shown in local time (Helsinki, +0200 in
        // winter); milliseconds are dropped by the property pattern.
        {"2024-01-10 10:00:00.250+0000", "MM/dd/yyyy HH:mm:ss", "01/10/2024 12:00:00"},
        {"2024-01-10 23:30:00.000-0100", "MM/dd/yyyy HH:mm:ss", "01/11/2024 02:30:00"},
        {"2024-01-10 10:00:00.000+0200", "HH:mm:ss", "10:00:00"},
        // Neither saved form.
        {"2024-02-30 00:00:00", "MM/dd/yyyy", nullptr},
        {"03/14/2021", "MM/dd/yyyy", nullptr},
        {"2024-01-10", "MM/dd/yyyy", nullptr},
        {"2024-01-10 10:00:00.000+9900", "MM/dd/yyyy", nullptr},
        {"x", "MM/dd/yyyy", nullptr},
    };
    for (const SaveCase& c : cases) {
        const auto shown = dateStringForDisplayWithFormat(c.text, c.pattern);
        // Tests the pointer and not the text, so rows that expect "" still require a result to be
        // present.
        if (c.saved) {
            ASSERT_TRUE(shown.has_value()) << c.text << " in " << c.pattern;
            EXPECT_EQ(shown->toStdString(), c.saved) << c.text << " in " << c.pattern;
        } else {
            EXPECT_FALSE(shown.has_value()) << c.text << " gave " << shown->toStdString();
        }
    }
}

TEST(StoredTextForms, RoundTripsEveryPropertyPattern) {
    // The empty text makes the trip too: it is saved as 0001-01-01 00:00:00 and must load as empty
    // again. The time alone travels as 1970-01-01 06:07:08, and its pattern leaves that day out on
    // the way back.
    const std::pair<const char*, const char*> cases[] = {
        {"03/14/2021", "MM/dd/yyyy"},
        {"06:07:08", "HH:mm:ss"},
        {"11/30/1999 00:00:01", "MM/dd/yyyy HH:mm:ss"},
        {"", "MM/dd/yyyy"},
    };
    for (const auto& [text, pattern] : cases) {
        const auto saved = dateStringForSavingFromFormat(text, pattern);
        ASSERT_TRUE(saved.has_value()) << text;
        EXPECT_EQ(dateStringForDisplayWithFormat(*saved, pattern), QString(text)) << text;
    }
}

// In Santiago (2021-09-05) and Beirut (2021-03-28) the clocks skip from 00:00 to 01:00: the day's
// midnight doesn't exist, yet its date must survive every conversion.
TEST(StoredTextForms, KeepsDaysWhoseMidnightIsSkipped) {
    const std::pair<const char*, QDate> zones[] = {{"America/Santiago", QDate(2021, 9, 5)},
                                                   {"Asia/Beirut", QDate(2021, 3, 28)}};
    for (const auto& [zone, day] : zones) {
        // Declared inside the loop, so the guard of one zone is destroyed before the next one is
        // built.
        ZoneGuard guard(zone);
        // Confirms the premise first. If midnight existed in the zone data in use, the checks
        // below would pass without ever meeting the gap.
        ASSERT_FALSE(QDateTime(day, QTime(0, 0), Qt::LocalTime).isValid()) << zone;
        // The expected texts come from a QDate, which has neither time nor zone, so the gap cannot
        // shift them.
        const QString property = day.toString("MM/dd/yyyy");
        const QString stored = day.toString("yyyy-MM-dd") + " 00:00:00";
        EXPECT_EQ(dateStringForSavingFromFormat(property, "MM/dd/yyyy"), stored) << zone;
        EXPECT_EQ(dateStringForDisplayWithFormat(stored, "MM/dd/yyyy"), property) << zone;
        // Qt writes the full weekday as dddd where the pattern under test has EEEE. Both must give
        // "Sunday, September 5, 2021" for Santiago.
        EXPECT_EQ(dateStringForDisplayWithFormat(stored, "EEEE, MMMM d, yyyy"),
                  day.toString("dddd, MMMM d, yyyy"))
            << zone;
        EXPECT_EQ(dateStringForSavingFromFormat(day.toString("MMMM d, yyyy"), "MMMM d, yyyy"),
                  stored)
            << zone;

        const auto moment = dateFromString(property);
        ASSERT_TRUE(moment.has_value()) << zone;
        // Only the day is compared, since the moment cannot be at 00:00 and has to carry some
        // other time.
        EXPECT_EQ(moment->date(), day) << zone;
        EXPECT_EQ(dateStringForTransportingFromDate(*moment), property) << zone;
        const auto fromSaved = dateFromSavedDateString(stored);
        ASSERT_TRUE(fromSaved.has_value()) << zone;
        EXPECT_EQ(fromSaved->date(), day) << zone;
        // Compares the first ten characters, yyyy-MM-dd, because the time saved from such a moment
        // need not be the stored 00:00:00.
        EXPECT_EQ(dateStringForSavingFromDate(fromSaved).left(10), stored.left(10)) << zone;
    }
}

TEST(StoredTextForms, ReadsSavedTextsIntoMoments) {
    EXPECT_FALSE(dateFromSavedDateString("").has_value());
    // The null date is a valid stored text, yet it means no date here and must not turn into a
    // moment.
    EXPECT_FALSE(dateFromSavedDateString(kNullDate).has_value());
    EXPECT_FALSE(dateFromSavedDateString("2024-13-01 00:00:00").has_value());
    const auto plain = dateFromSavedDateString("2024-03-05 17:45:10");
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(*plain, QDateTime(QDate(2024, 3, 5), QTime(17, 45, 10), Qt::LocalTime));
    // 25 characters: read from the first 19, the zone is not applied.
    const auto longer = dateFromSavedDateString("2024-03-05 17:45:10.123+0");
    ASSERT_TRUE(longer.has_value());
    EXPECT_EQ(*longer, *plain);
}

TEST(StoredTextForms, FormsOfMoments) {
    const QDateTime moment(QDate(2024, 3, 5), QTime(17, 45, 10), Qt::LocalTime);
    EXPECT_EQ(dateStringForSavingFromDate(moment), "2024-03-05 17:45:10");
    // A missing moment is saved as an empty text, unlike the empty property text, which
    // dateStringForSavingFromFormat turns into 0001-01-01 00:00:00.
    EXPECT_EQ(dateStringForSavingFromDate(std::nullopt), "");
    EXPECT_EQ(dateOnlyStringForSavingFromDate(moment), "2024-03-05");
    EXPECT_EQ(dateOnlyStringForSavingFromDate(std::nullopt), "");
    EXPECT_EQ(dateStringForTransportingFromDate(moment), "03/05/2024");
    EXPECT_EQ(dateTimeStringForTransportingFromDate(moment), "03/05/2024 17:45:10");
    EXPECT_EQ(timeStringForTransportingFromDate(moment), "17:45:10");
    // The UTC forms move the clock where the forms above keep local time: 17:45:10 in Helsinki at
    // +2 is 15:45:10 UTC.
    EXPECT_EQ(stringWithUTCDateTimeFromDate(moment), "2024-03-05 15:45:10");
    EXPECT_EQ(stringForTransportingFromUTCDate(moment), "03/05/2024 15:45:10");
    // An invalid QDateTime is a value that is present, so it needs its own case beside
    // std::nullopt.
    EXPECT_EQ(dateStringForTransportingFromDate(QDateTime()), "");
}

TEST(StoredTextForms, TheDateTextOfACalendarDayIsQtsOwnForEveryYear) {
    // The years have one, three, four and five digits, because padding to four digits is where a
    // hand-built text could part from Qt's.
    for (const QDate& day : {QDate(2025, 3, 3), QDate(1999, 12, 31), QDate(1, 1, 1),
                             QDate(999, 7, 4), QDate(9999, 12, 31), QDate(10000, 1, 2)}) {
        EXPECT_EQ(stringFromCalendarDay(day), day.toString(QStringLiteral("MM/dd/yyyy")))
            << day.year();
    }
    // The loop shows only that two texts agree, so this one is pinned in writing.
    EXPECT_EQ(stringFromCalendarDay(QDate(2025, 3, 3)), "03/03/2025");
    EXPECT_EQ(stringFromCalendarDay(QDate()), "");
}

TEST(StoredTextForms, UtcStampJustAfterLocalMidnightCarriesThePreviousDay) {
    const QDateTime justAfter(QDate(2024, 3, 5), QTime(0, 30), Qt::LocalTime);  // Helsinki, +2
    // 00:30 on March 5 minus two hours is 22:30 on March 4, so both the month-first and the
    // year-first form must name the 4th.
    EXPECT_EQ(stringWithUTCDateFromDate(justAfter), "03/04/2024");
    EXPECT_EQ(stringForSavingUTCDateOnlyFromDate(justAfter), "2024-03-04");
    EXPECT_EQ(stringWithUTCDateTimeFromDate(justAfter), "2024-03-04 22:30:00");
    // A UTC day stored as the caller does it: the UTC calendar day at 00:00:00.
    EXPECT_EQ(dateStringForSavingFromFormat(stringWithUTCDateFromDate(justAfter), "MM/dd/yyyy"),
              "2024-03-04 00:00:00");
}

TEST(StoredTextForms, ShortTimeStyle) {
    EXPECT_EQ(timeStringForTransportingFromShortTimeStyle("7:30 PM"), "19:30:00");
    // Twelve with AM is hour 0, so 12:05 AM must not come out as 12:05:00.
    EXPECT_EQ(timeStringForTransportingFromShortTimeStyle("12:05 AM"), "00:05:00");
    // An unreadable text gives the same empty result as an empty one, so a caller cannot tell the
    // two apart.
    EXPECT_EQ(timeStringForTransportingFromShortTimeStyle("nonsense"), "");
    EXPECT_EQ(timeStringForTransportingFromShortTimeStyle(""), "");
}

TEST(StoredTextForms, FixedFormReaders) {
    // Comparing the optional with a plain QDateTime is false when it is empty, so no separate
    // has_value check is needed.
    EXPECT_EQ(dateFromString("03/05/2024"),
              QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::LocalTime));
    EXPECT_FALSE(dateFromString("03/05/2024 10:00:00").has_value());
    // Reads a date and a time together and returns the whole moment, not just the time.
    EXPECT_EQ(timeFromString("03/05/2024 10:11:12"),
              QDateTime(QDate(2024, 3, 5), QTime(10, 11, 12), Qt::LocalTime));
    const auto time = dateTimeFromTimeString("10:11:12");
    ASSERT_TRUE(time.has_value());
    EXPECT_EQ(time->time(), QTime(10, 11, 12));
    EXPECT_FALSE(dateTimeFromTimeString("10:11").has_value());
    // The 24-hour field is read as written; an hour of 1-12 follows the marker.
    const std::pair<const char*, QTime> withMarker[] = {
        {"03/05/2024 10:11:12 AM", QTime(10, 11, 12)},
        {"03/05/2024 10:11:12 PM", QTime(22, 11, 12)},
        {"03/05/2024 12:00:00 AM", QTime(0, 0)},
        {"03/05/2024 12:00:00 PM", QTime(12, 0)},
        {"03/05/2024 15:00:00 PM", QTime(15, 0)}};
    // With PM, 10 becomes 22 while 12 stays 12; with AM, 12 becomes 0. An hour of 15 lies above
    // 12, so its marker changes nothing.
    for (const auto& [text, expected] : withMarker) {
        EXPECT_EQ(dateTimeFromString(text), QDateTime(QDate(2024, 3, 5), expected, Qt::LocalTime))
            << text;
    }
    // The marker is required and has to be one that is known: both a wrong one and a missing one
    // are refused.
    EXPECT_FALSE(dateTimeFromString("03/05/2024 10:11:12 XM").has_value());
    EXPECT_FALSE(dateTimeFromString("03/05/2024 10:11:12").has_value());
    EXPECT_EQ(dateFromString("5 Mar 2024", "d MMM yyyy"),
              QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::LocalTime));
    EXPECT_FALSE(dateFromString("5 Mar 2024 extra", "d MMM yyyy").has_value());
}

TEST(StoredTextForms, Eighths) {
    const std::pair<qint64, const char*> cases[] = {
        {0, "0/8"},
        {3, "3/8"},
        {7, "7/8"},
        {8, "1 0/8"},
        {10, "1 2/8"},
        {13, "1 5/8"},
        {16, "2 0/8"},
        {-3, "-3/8"},
        {-7, "-7/8"},
        {-8, "-1 0/8"},
        {-13, "-1 -5/8"},
        {std::numeric_limits<qint64>::max(), "1152921504606846975 7/8"},
        {std::numeric_limits<qint64>::min(), "-1152921504606846976 0/8"},
    };
    // The count is divided by 8, cutting towards zero, and the remainder keeps its sign: -13 gives
    // -1 and -5, written "-1 -5/8". The whole part is left out when it is 0, but "0/8" is still
    // written after a whole number. The smallest qint64 divides evenly, and it has no positive
    // counterpart, so taking the absolute value first would overflow.
    for (const auto& [eighths, text] : cases) {
        EXPECT_EQ(stringWithPages(eighths).toStdString(), text) << eighths;
    }
}

TEST(StoredTextForms, Colours) {
    QColor colour;
    colour.setRgbF(0.5f, 0.0f, 1.0f, 1.0f);
    // Half of 255 is 127.5, and the expected 127 shows that the fraction is cut off rather than
    // rounded up to 128.
    EXPECT_EQ(stringFromColor(colour), "127|0|255|255");
    EXPECT_EQ(stringFromColor(QColor(Qt::white)), "255|255|255|255");
    // Components given as whole numbers must return unchanged and in the order red, green, blue,
    // alpha. With the fraction cut off, a product just under 10 would show as 9.
    EXPECT_EQ(stringFromColor(QColor(10, 20, 30, 40)), "10|20|30|40");
}
