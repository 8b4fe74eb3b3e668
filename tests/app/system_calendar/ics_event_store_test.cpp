// The iCalendar event store on real files in a temporary folder: what a second store reads back
// from the files, text escaping, atomic replacement, and files it must not write over.

#include "app/system_calendar/ics_event_store.h"
#include "app/shell/subsystems.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using kestrin::CalendarEvent;

// Runs the store over a calendar folder inside a temporary one, where a calendar is one .ics file
// and its identifier is the file's name without the ending. Events begin as one shared timed event
// and, once saved, are looked up by the identifier that saveEvent writes into the caller's object.
// Where the form on disk matters, the raw bytes are read or a second store is opened on the same
// folder, so that nothing the first keeps in memory can answer.
QString folderOf(const test::TempFolder& temp) {
    return temp.filePath(QStringLiteral("Calendars"));
}

// The identifier is left empty, which makes the first save a new event. The line break in the
// notes is there to pass through the escaping.
CalendarEvent timedEvent(const QString& title) {
    CalendarEvent event;
    event.calendarIdentifier = QString::fromLatin1(IcsEventStore::kDefaultCalendarIdentifier);
    event.title = title;
    event.location = QStringLiteral("Studio 4, Helsinki");
    event.notes = QStringLiteral("Scene 12\nAino Virtanen");
    event.startDate = QDateTime(QDate(2025, 3, 3), QTime(8, 30));
    event.endDate = QDateTime(QDate(2025, 3, 3), QTime(17, 15));
    return event;
}

QByteArray fileContents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(IcsEventStoreTest, EventsReadBackFromTheFilesInASecondStore) {
    test::TempFolder temp;
    IcsEventStore store(folderOf(temp));
    ASSERT_EQ(store.authorizationStatus(), kestrin::EventAuthorizationStatus::Authorized);

    CalendarEvent timed = timedEvent(QStringLiteral("Tarvo: 12"));
    CalendarEvent allDay = timedEvent(QStringLiteral("Tarvo: Harbour"));
    allDay.allDay = true;
    allDay.startDate = QDateTime(QDate(2025, 3, 4), QTime(0, 0));
    // The end of an all-day event is its last day, so a single day has the same midnight at both
    // ends.
    allDay.endDate = allDay.startDate;
    ASSERT_TRUE(store.saveEvent(timed));
    ASSERT_TRUE(store.saveEvent(allDay));
    ASSERT_TRUE(QFile::exists(QDir(folderOf(temp)).filePath(QStringLiteral("tarvo.ics"))));

    const IcsEventStore reader(folderOf(temp));
    const auto readTimed = reader.eventWithIdentifier(timed.identifier);
    ASSERT_TRUE(readTimed);
    EXPECT_EQ(readTimed->title, timed.title);
    EXPECT_EQ(readTimed->location, timed.location);
    EXPECT_EQ(readTimed->notes, timed.notes);
    EXPECT_EQ(readTimed->startDate, timed.startDate);
    EXPECT_EQ(readTimed->endDate, timed.endDate);
    EXPECT_FALSE(readTimed->allDay);
    EXPECT_EQ(readTimed->calendarIdentifier, timed.calendarIdentifier);

    const auto readAllDay = reader.eventWithIdentifier(allDay.identifier);
    ASSERT_TRUE(readAllDay);
    EXPECT_TRUE(readAllDay->allDay);
    EXPECT_EQ(readAllDay->startDate, allDay.startDate);
    EXPECT_EQ(readAllDay->endDate, allDay.startDate);
}

TEST(IcsEventStoreTest, TextIsEscapedAsICalendarRequiresAndComesBackUnchanged) {
    test::TempFolder temp;
    IcsEventStore store(folderOf(temp));
    CalendarEvent event = timedEvent(QStringLiteral("Tarvo: 12, 13; \"night\" \\ take"));
    event.notes = QStringLiteral("Line one,\nline two; end\\");
    event.location = QStringLiteral("Näsilinna, Tampere; gate B");
    ASSERT_TRUE(store.saveEvent(event));

    const QByteArray file =
        fileContents(QDir(folderOf(temp)).filePath(QStringLiteral("tarvo.ics")));
    // In the file a comma, semicolon or backslash has a backslash before it, while colon and
    // quotes stay as they are; the C++ literal doubles each backslash once more. The text stays
    // under the 75 octets at which iCalendar lines are folded, so it can be found in one piece.
    EXPECT_TRUE(file.contains("SUMMARY:Tarvo: 12\\, 13\\; \"night\" \\\\ take"));
    EXPECT_TRUE(file.contains("Line one\\,\\nline two\\; end\\\\"));

    const auto read = IcsEventStore(folderOf(temp)).eventWithIdentifier(event.identifier);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->title, event.title);
    EXPECT_EQ(read->notes, event.notes);
    EXPECT_EQ(read->location, event.location);
}

TEST(IcsEventStoreTest, ChangesRemovalsAndMovesReplaceTheFiles) {
    test::TempFolder temp;
    ASSERT_TRUE(QDir().mkpath(folderOf(temp)));
    QFile other(QDir(folderOf(temp)).filePath(QStringLiteral("second-unit.ics")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:test\r\nX-WR-CALNAME:Second unit\r\n"
        "END:VCALENDAR\r\n");
    other.close();
    IcsEventStore store(folderOf(temp));
    // Two, though the test wrote only one file: the default calendar is listed before any event is
    // saved in it.
    ASSERT_EQ(store.calendars().size(), 2);
    EXPECT_EQ(store.calendars().at(1).title, QStringLiteral("Second unit"));

    CalendarEvent event = timedEvent(QStringLiteral("Tarvo: 12"));
    ASSERT_TRUE(store.saveEvent(event));
    event.title = QStringLiteral("Tarvo: 12 pt1");
    event.calendarIdentifier = QStringLiteral("second-unit");
    // The identifier from the first save is kept, so this is a change and a move in one: the event
    // must leave tarvo.ics as it enters second-unit.ics, or it would stand in two calendars.
    ASSERT_TRUE(store.saveEvent(event));
    const auto moved = store.eventWithIdentifier(event.identifier);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->calendarIdentifier, QStringLiteral("second-unit"));
    EXPECT_EQ(moved->title, QStringLiteral("Tarvo: 12 pt1"));
    EXPECT_FALSE(fileContents(QDir(folderOf(temp)).filePath(QStringLiteral("tarvo.ics")))
                     .contains(event.identifier.toUtf8()));

    ASSERT_TRUE(store.removeEvent(event.identifier));
    EXPECT_FALSE(store.eventWithIdentifier(event.identifier));
    QString error;
    EXPECT_FALSE(store.removeEvent(event.identifier, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(IcsEventStoreTest, RefusesWhatItCannotStoreAndWritesNothingOverABrokenFile) {
    test::TempFolder temp;
    ASSERT_TRUE(QDir().mkpath(folderOf(temp)));
    const QString broken = QDir(folderOf(temp)).filePath(QStringLiteral("broken.ics"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is no calendar");
    file.close();
    IcsEventStore store(folderOf(temp));

    // Among these are a file that is no calendar, a name without a file, and a path leading out of
    // the folder: Calendars/../escape.ics is escape.ics beside it.
    for (const char* calendar : {"broken", "missing", "../escape", ""}) {
        SCOPED_TRACE(calendar);
        CalendarEvent event = timedEvent(QStringLiteral("Tarvo: 12"));
        event.calendarIdentifier = QString::fromLatin1(calendar);
        QString error;
        EXPECT_FALSE(store.saveEvent(event, &error));
        EXPECT_FALSE(error.isEmpty());
        // A refused event gets no identifier, so the caller cannot take it for a stored one.
        EXPECT_TRUE(event.identifier.isEmpty());
    }
    EXPECT_EQ(fileContents(broken), QByteArray("this is no calendar"));
    EXPECT_FALSE(QFile::exists(temp.filePath(QStringLiteral("escape.ics"))));
}

TEST(IcsEventStoreTest, AReadOnlyCalendarFileIsAReadOnlyCalendar) {
    test::TempFolder temp;
    IcsEventStore store(folderOf(temp));
    CalendarEvent event = timedEvent(QStringLiteral("Tarvo: 12"));
    ASSERT_TRUE(store.saveEvent(event));
    const QString path = QDir(folderOf(temp)).filePath(QStringLiteral("tarvo.ics"));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    // A superuser can write in spite of the permissions, and the checks below would then not hold.
    if (QFileInfo(path).isWritable()) {
        GTEST_SKIP() << "file permissions are not enforced for this user";
    }
    EXPECT_FALSE(store.defaultCalendarForNewEvents()->allowsContentModifications);
    event.title = QStringLiteral("changed");
    // Where renaming a new file over an old one needs write permission on the folder only, the
    // refusal has to come from looking at the file's own permissions.
    EXPECT_FALSE(store.saveEvent(event));
    // Made writable again so that the temporary folder can be removed on systems that do not
    // delete read-only files.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST(IcsEventStoreTest, TheRunsCalendarIsRegisteredWithTheShell) {
    EXPECT_TRUE(Subsystems::names().contains(QStringLiteral("system calendar")));
}

}  // namespace
}  // namespace tarvo
