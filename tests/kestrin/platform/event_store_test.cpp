// The event store's shared rules over the in-memory store: what a save refuses, identifiers, and
// where an access answer is delivered.

#include "kestrin/platform/in_memory_event_store.h"

#include <QCoreApplication>
#include <QDate>

#include <gtest/gtest.h>

#include <memory>

namespace kestrin {
namespace {

// The saving tests start from one valid event and a fresh in-memory store, change something, and
// check the outcome. saveEvent takes the event by reference and writes the identifier into it, so
// the tests read event.identifier after the call. The access tests turn on the context object:
// with one, the answer waits for processEvents; without one, it arrives inside requestAccess.
CalendarEvent timedEvent() {
    CalendarEvent event;
    event.calendarIdentifier = QString::fromLatin1(InMemoryEventStore::kDefaultCalendarIdentifier);
    event.title = QStringLiteral("Tarvo: 12");
    event.startDate = QDateTime(QDate(2025, 3, 3), QTime(8, 30));
    event.endDate = QDateTime(QDate(2025, 3, 3), QTime(17, 0));
    return event;
}

TEST(EventStoreTest, SaveGivesAnIdentifierAndKeepsItOnTheNextSave) {
    InMemoryEventStore store;
    CalendarEvent event = timedEvent();
    ASSERT_TRUE(store.saveEvent(event));
    ASSERT_FALSE(event.identifier.isEmpty());
    const QString identifier = event.identifier;

    // The event still carries the identifier from the first save, so the second save replaces the
    // stored entry. Had it been inserted anew, the store would hold two events.
    event.title = QStringLiteral("Tarvo: 12 pt1");
    ASSERT_TRUE(store.saveEvent(event));
    EXPECT_EQ(event.identifier, identifier);
    ASSERT_EQ(store.events().size(), 1);
    EXPECT_EQ(store.eventWithIdentifier(identifier)->title, QStringLiteral("Tarvo: 12 pt1"));
}

TEST(EventStoreTest, SaveRefusesWhatCannotBeStoredAndSaysWhy) {
    struct Case {
        const char* name;
        std::function<void(InMemoryEventStore&, CalendarEvent&)> arrange;
    };
    // Each case breaks one condition of an event that would otherwise be saved. The end case, for
    // instance, moves the end to 08:29, a minute before the 08:30 start.
    const std::vector<Case> cases = {
        {"no calendar",
         [](InMemoryEventStore&, CalendarEvent& e) { e.calendarIdentifier.clear(); }},
        {"unknown calendar",
         [](InMemoryEventStore&, CalendarEvent& e) { e.calendarIdentifier = "gone"; }},
        {"read-only calendar",
         [](InMemoryEventStore& s, CalendarEvent& e) {
             // The calendar is added first, so the refusal comes from its false flag and not from
             // an unknown identifier.
             s.addCalendar({QStringLiteral("holidays"), QStringLiteral("Holidays"), false});
             e.calendarIdentifier = QStringLiteral("holidays");
         }},
        {"no start", [](InMemoryEventStore&, CalendarEvent& e) { e.startDate = QDateTime(); }},
        {"end before start",
         [](InMemoryEventStore&, CalendarEvent& e) { e.endDate = e.startDate.addSecs(-60); }},
        {"no access",
         [](InMemoryEventStore& s, CalendarEvent&) {
             s.setAuthorizationStatus(EventAuthorizationStatus::Denied);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMemoryEventStore store;
        CalendarEvent event = timedEvent();
        c.arrange(store, event);
        QString error;
        EXPECT_FALSE(store.saveEvent(event, &error));
        EXPECT_FALSE(error.isEmpty());
        // A refused save leaves the identifier empty, so a caller cannot take the event for a
        // stored one.
        EXPECT_TRUE(event.identifier.isEmpty());
        // Access is given back before the list is read, so an empty list in the denied case cannot
        // be put down to missing access.
        store.setAuthorizationStatus(EventAuthorizationStatus::Authorized);
        EXPECT_TRUE(store.events().isEmpty());
    }
}

TEST(EventStoreTest, AllDayEventMayEndOnItsStartAndRemoveForgetsIt) {
    InMemoryEventStore store;
    CalendarEvent event = timedEvent();
    event.allDay = true;
    event.startDate = QDateTime(QDate(2025, 3, 3), QTime(0, 0));
    // A zero-length span, midnight to midnight of the same day, is accepted for an all-day event.
    event.endDate = event.startDate;
    ASSERT_TRUE(store.saveEvent(event));
    EXPECT_TRUE(store.removeEvent(event.identifier));
    EXPECT_FALSE(store.eventWithIdentifier(event.identifier));
    QString error;
    EXPECT_FALSE(store.removeEvent(event.identifier, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(EventStoreTest, AccessAnswerIsQueuedOnTheContextAndDroppedWithIt) {
    InMemoryEventStore store;
    store.setAuthorizationStatus(EventAuthorizationStatus::NotDetermined);
    int answers = 0;
    bool granted = false;
    auto context = std::make_unique<QObject>();
    store.requestAccess(context.get(), [&](bool answer) {
        ++answers;
        granted = answer;
    });
    EXPECT_EQ(answers, 0);  // later, not inside the request
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(granted);
    EXPECT_EQ(store.authorizationStatus(), EventAuthorizationStatus::Authorized);

    // The context is destroyed while this second answer is still queued, so the answer is dropped
    // and the count stays at 1.
    store.requestAccess(context.get(), [&](bool) { ++answers; });
    context.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 1);
}

TEST(EventStoreTest, AccessAnswerWithoutContextRunsAtOnce) {
    InMemoryEventStore store;
    // Asking again does not lift an earlier denial: the callback still gets false.
    store.setAuthorizationStatus(EventAuthorizationStatus::Denied);
    int answers = 0;
    store.requestAccess(nullptr, [&](bool granted) {
        ++answers;
        EXPECT_FALSE(granted);
    });
    EXPECT_EQ(answers, 1);
}

TEST(EventStoreTest, DefaultCalendarCanBeNone) {
    InMemoryEventStore store;
    ASSERT_TRUE(store.defaultCalendarForNewEvents());
    store.setDefaultCalendarIdentifier(QString());
    EXPECT_FALSE(store.defaultCalendarForNewEvents());
}

}  // namespace
}  // namespace kestrin
