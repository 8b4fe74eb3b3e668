/*
 * Places a strip on a shoot day and writes calendar events for placements, either one event per
 * placement or one all-day event shared by several. Adding a strip commits the placement and its
 * crew rows first; the calendar is touched afterwards, and only when the sync setting is on. The
 * identifier of a saved event is stored on the placement, and that stored identifier is how a
 * later untimed placement finds an event to join. Times come from the day's date plus the
 * placement's own texts, while titles, places and notes are built from the strip, its location and
 * its crew. A calendar write can therefore fail while the placement stands.
 */
#include "kestrin/strips/strip_calendar_events.h"

#include "kestrin/calendar/strip_board_day_dates.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/transaction.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/platform/logging.h"
#include "kestrin/records/location.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/location_record.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_department_repository.h"

#include <QSet>

namespace kestrin {

namespace {

using CrewList = RecordList<StripBoardStripDepartmentParticipant>;

// An exact "Y" counts as on; any other stored text, a lower-case "y" or an empty one included,
// counts as off.
bool settingIsOn(Production& production, const char* key) {
    return settingValueForKey(production, QString::fromLatin1(key)) == QLatin1String("Y");
}

// Reads hours and minutes and drops anything after a second colon: "9" gives 09:00 and "14:30:20"
// gives 14:30.
QTime timeOfDay(const QString& text) {
    const QStringList pieces = text.split(QLatin1Char(':'));
    return QTime(intValue(pieces.value(0)), pieces.size() > 1 ? intValue(pieces.at(1)) : 0);
}

// Each strip department's crew rows on every board, in department order as read.
std::vector<CrewList> crewBySection(Production& production, const QString& stripUUID) {
    // A strip department without crew still adds an empty list here, so callers have to cope with
    // empty sections.
    std::vector<CrewList> sections;
    RetainedRecords<StripDepartment> departments(production);
    retainStripDepartmentsForStripUUID(production, departments.list(), stripUUID);
    for (const auto& department : departments) {
        RetainedRecords<StripBoardStripDepartmentParticipant> crew(production);
        retainStripBoardStripDepartmentParticipantsForStripDepartmentUUID(production, crew.list(),
                                                                          department->key());
        sections.push_back(crew.list());
    }
    return sections;
}

// A person who is not found is dropped without leaving a gap between separators, so the result can
// hold fewer names than there are rows, or be empty for a crew that is not.
QString crewNames(Production& production, const CrewList& crew,
                  const QString& separator = QStringLiteral(",")) {
    QStringList names;
    for (const auto& row : crew) {
        if (const auto person = getRecordForUUID<Participant>(production, row->participantUUID())) {
            names.append(fullName(*person));
        }
    }
    return names.join(separator);
}

StripPtr stripOf(Production& production, const StripBoardDayStrip& placement) {
    return getRecordForUUID<Strip>(production, placement.stripUUID());
}

// A strip without a location key answers null without a look-up, so callers test the result before
// using it.
LocationPtr locationOf(Production& production, const Strip& strip) {
    return strip.locationUUID().isEmpty()
               ? nullptr
               : getRecordForUUID<Location>(production, strip.locationUUID());
}

// The calendar asked for wins, and the store's default stands in when none was given. Both may be
// missing, so callers check the answer before they use its identifier.
std::optional<EventCalendar> calendarToWriteTo(EventStore& eventStore,
                                               const std::optional<EventCalendar>& calendar) {
    return calendar ? calendar : eventStore.defaultCalendarForNewEvents();
}

// The warning is logged even when the caller passed no callback; an empty std::function must not
// be called, hence the test.
void reportFailure(const CalendarWriteDone& done, const QString& error) {
    qCWarning(lcKestrin).noquote() << QStringLiteral("Error: %1").arg(error);
    if (done) {
        done(false, error);
    }
}

// Writes one event for the placement: the work of an access answer.
void writeEventForPlacement(Production& production, EventStore& eventStore,
                            const std::optional<EventCalendar>& calendar,
                            const StripBoardDayStripPtr& placement, const CalendarWriteDone& done) {
    CalendarEvent event;
    // The texts are set before the times are checked because both failure messages below quote the
    // event's title.
    setEventTextsForStripBoardDayStrip(production, event, *placement);
    const auto times = eventTimesForStripBoardDayStrip(production, *placement);
    if (!times) {
        reportFailure(done, QStringLiteral("The shoot day of \"%1\" has no date").arg(event.title));
        return;
    }
    event.startDate = times->start;
    event.endDate = times->end;
    event.allDay = times->allDay;
    const auto target = calendarToWriteTo(eventStore, calendar);
    if (!target) {
        reportFailure(done, QStringLiteral("No calendar to write \"%1\" to").arg(event.title));
        return;
    }
    event.calendarIdentifier = target->identifier;
    QString error;
    if (!eventStore.saveEvent(event, &error)) {
        reportFailure(done, error);
        return;
    }
    // The identifier is read after the save has succeeded. The event is in the calendar by now, so
    // a false from the placement's save means that the link was not stored, not that the event is
    // absent.
    placement->setCalendarAppID(event.identifier);
    const bool stored = placement->save();
    // Queued to the changes' own (main) thread, from whichever thread the answer came on.
    StripChanges* changes = &production.changes<StripChanges>();
    // Using the changes object as the context makes Qt run the call in that object's thread and
    // drop it if the object is destroyed first.
    QMetaObject::invokeMethod(
        changes, [changes] { Q_EMIT changes->refreshStrips(); }, Qt::QueuedConnection);
    if (done) {
        done(stored, stored ? QString() : QStringLiteral("The placement could not be saved"));
    }
}

// Inserts a crew row for each unit member of the board's unit marked for every strip who has no
// row on the strip department on any board yet.
bool addCrewForAllStrips(Production& production, const Strip& strip, const StripBoard& board) {
    bool written = true;
    RetainedRecords<StripDepartment> departments(production);
    retainStripDepartmentsForStripUUID(production, departments.list(), strip.stripUUID());
    for (const auto& department : departments) {
        RetainedRecords<UnitParticipant> members(production);
        retainUnitParticipantsForUnitUUIDForDepartmentUUID(
            production, members.list(), board.unitUUID(), department->departmentUUID());
        RetainedRecords<StripBoardStripDepartmentParticipant> crew(production);
        retainStripBoardStripDepartmentParticipantsForStripDepartmentUUID(production, crew.list(),
                                                                          department->key());
        // Starts with the people already on this strip department and grows with each insert
        // below, so a member who turns up twice in the unit's list gets one row.
        QSet<QString> onCrew;
        for (const auto& row : crew) {
            onCrew.insert(row->participantUUID());
        }
        for (const auto& member : members) {
            if (member->addToAllStripsFlag() != 1 || onCrew.contains(member->participantUUID())) {
                continue;
            }
            StripBoardStripDepartmentParticipant row;
            row.setStripBoardUUID(board.stripBoardUUID());
            row.setStripDepartmentUUID(department->key());
            row.setParticipantUUID(member->participantUUID());
            // The insert stands left of && so that it runs even after an earlier one failed; one
            // failure is enough to make the result false, on which the caller rolls everything
            // back.
            written = row.insertIntoDatabase(production, true) && written;
            onCrew.insert(member->participantUUID());
        }
    }
    return written;
}

// The all-day event of the given calendar that the day's untimed placements at the location
// share already, if any; `sharing` gets those placements.
std::optional<CalendarEvent> combinedEventToJoin(Production& production, EventStore& eventStore,
                                                 const QString& stripBoardDayUUID,
                                                 const QString& locationUUID,
                                                 const std::optional<EventCalendar>& calendar,
                                                 RecordList<StripBoardDayStrip>& sharing) {
    std::optional<CalendarEvent> joined;
    RetainedRecords<StripBoardDayStrip> untimed(production);
    retainStripBoardDayStripsWithNoTimesSet(production, untimed.list(), stripBoardDayUUID,
                                            locationUUID);
    for (const auto& placement : untimed) {
        // Without a given calendar nothing can be joined, as there is none to compare the event's
        // with. A placement with no stored identifier has no event yet; this also passes over the
        // placement just added by the caller, which appends it to the list itself.
        if (!calendar || placement->calendarAppID().isEmpty()) {
            continue;
        }
        const auto event = eventStore.eventWithIdentifier(placement->calendarAppID());
        // The stored identifier may lead to no event, or to one that is timed or in another
        // calendar; such a placement is left out of the shared event.
        if (event && event->allDay && event->calendarIdentifier == calendar->identifier) {
            sharing.push_back(placement);
            joined = event;
        }
    }
    return joined;
}

}  // namespace

// Answers nothing when the day has no valid date. A placement without a start time becomes an
// all-day event whose start and end are both midnight of that date, and its end time is then
// ignored.
std::optional<PlacementEventTimes> eventTimesForStripBoardDayStrip(
    Production& production, const StripBoardDayStrip& placement) {
    const QDate date = dateForStripBoardDayUUID(production, placement.stripBoardDayUUID());
    if (!date.isValid()) {
        return std::nullopt;
    }
    PlacementEventTimes times;
    if (placement.fromTime().isEmpty()) {
        times.allDay = true;
        times.start = QDateTime(date, QTime(0, 0));
        times.end = times.start;
        return times;
    }
    times.start = QDateTime(date, timeOfDay(placement.fromTime()));
    // A start without an end runs to 23:59 of the same day.
    times.end = QDateTime(
        date, placement.toTime().isEmpty() ? QTime(23, 59) : timeOfDay(placement.toTime()));
    // An end earlier than the start belongs to the next morning: 22:30 to 02:00 on the 5th ends at
    // 02:00 on the 6th. Equal times stay on one day and give an event of no length.
    if (times.end < times.start) {
        times.end = times.end.addDays(1);
    }
    return times;
}

// Sets title, place and notes and leaves the times and calendar to the caller. When the strip is
// not found the event keeps the texts it had.
void setEventTextsForStripBoardDayStrip(Production& production, CalendarEvent& event,
                                        const StripBoardDayStrip& placement) {
    const auto strip = stripOf(production, placement);
    if (!strip) {
        return;
    }
    event.title = productionAnd(production, strip->title());
    const auto location = locationOf(production, *strip);
    event.location = location ? locationWithAddress(*location) : QString();
    // Each crew line brings its own leading line break, so none is added here: the description
    // "Rain" with two crewed sections gives "Rain", "Ann,Bo" and "Cy" on three lines when the
    // separator is a comma.
    event.notes = strip->description() + crewLinesForStripUUID(production, strip->stripUUID());
}

// Both texts go into one arg call, which replaces the places in a single pass, so a production
// title that itself contains "%2" is not filled in by mistake.
QString productionAnd(Production& production, const QString& text) {
    return QStringLiteral("%1: %2").arg(production.title(), text);
}

// Gives one line for each section that has crew, in section order, with the names sorted inside
// their section. The result is empty, without a stray line break, when no section has any.
QString crewLinesForStripUUID(Production& production, const QString& stripUUID,
                              const QString& separator) {
    QString lines;
    for (CrewList& crew : crewBySection(production, stripUUID)) {
        if (crew.empty()) {
            continue;
        }
        sortStripBoardCrewByTitleParticipantName(production, crew);
        lines += QLatin1Char('\n') + crewNames(production, crew, separator);
    }
    return lines;
}

// The return value speaks of the placement and the callback of the calendar: true means the strip
// is on the day, even if writing the event then fails. False means that nothing was kept, because
// there is no strip, it is on that day already, the day or its board is not found, or the database
// write failed. With syncing off the callback is not called.
bool addStripToStripBoardDayUUIDToEKCalendar(Production& production, EventStore& eventStore,
                                             const StripPtr& strip,
                                             const QString& stripBoardDayUUID,
                                             const std::optional<EventCalendar>& calendar,
                                             QObject* context, CalendarWriteDone done) {
    // The null test has to come first, since the second test reads the strip's key.
    if (!strip ||
        anyStripBoardDayStripForStripUUID(production, stripBoardDayUUID, strip->stripUUID())) {
        return false;
    }
    const auto day = getStripBoardDayForUUID(production, stripBoardDayUUID);
    const auto board =
        day ? getRecordForUUID<StripBoard>(production, day->stripBoardUUID()) : nullptr;
    if (!board) {
        return false;
    }
    auto placement = std::make_shared<StripBoardDayStrip>();
    {
        // The inner block ends the transaction before any calendar work starts, so the event store
        // is not called while it is open.
        Transaction transaction(production.database());
        placement->setStripBoardDayUUID(stripBoardDayUUID);
        placement->setStripUUID(strip->stripUUID());
        // Puts the strip at the end of the day: when the highest order there is 4, it gets 5.
        placement->setSortOrder(maxSortOrderForStripBoardDayUUID(production, stripBoardDayUUID) +
                                1);
        // The chain stops at the first step that fails and commits last, so the placement and its
        // crew rows are stored together or not at all.
        const bool written =
            transaction.isOpen() && placement->insertIntoDatabase(production, true) &&
            addCrewForAllStrips(production, *strip, *board) && transaction.commit();
        if (!written) {
            transaction.rollback();
            return false;
        }
    }
    // Runs after the commit, so a placement that was rolled back is not announced as inserted.
    addInsertedRecord(production, placement);
    releaseRecords(production, RecordList<Strip>{strip}, false);

    if (!settingIsOn(production, KQSyncToDosToCalendar)) {
        return true;
    }
    // The new placement has no times set, so it counts as untimed and may share the all-day event
    // of others at the same location on that day.
    if (settingIsOn(production, TRCombineToDoCalendarEvents)) {
        RecordList<StripBoardDayStrip> sharing;
        std::optional<CalendarEvent> event = combinedEventToJoin(
            production, eventStore, stripBoardDayUUID, strip->locationUUID(), calendar, sharing);
        if (event) {
            // The new placement has to be in the list before the texts are rebuilt, or its strip
            // and crew would be missing from the shared event.
            sharing.push_back(placement);
            updateCombinedEventForStripBoardDayStrips(production, *event, sharing);
            QString error;
            if (!eventStore.saveEvent(*event, &error)) {
                reportFailure(done, error);
                return true;
            }
            placement->setCalendarAppID(event->identifier);
            const bool stored = placement->save();
            if (done) {
                done(stored, QString());
            }
            return true;
        }
    }
    // Reached when combining is off or there is no event to join. The placement then gets an event
    // of its own, which is all-day because it has no times, so later untimed placements at the
    // location can join it.
    createEventOnCalendarForJustStripBoardDayStrip(production, eventStore, calendar, placement,
                                                   context, std::move(done));
    return true;
}

// Does nothing, and does not call the callback, unless the store is already authorized and there
// is a placement.
void createEventOnCalendarForJustStripBoardDayStrip(Production& production, EventStore& eventStore,
                                                    const std::optional<EventCalendar>& calendar,
                                                    const StripBoardDayStripPtr& placement,
                                                    QObject* context, CalendarWriteDone done) {
    if (eventStore.authorizationStatus() != EventAuthorizationStatus::Authorized || !placement) {
        return;
    }
    // The lambda keeps plain addresses, so the production and the event store must outlive the
    // access answer. The calendar, placement and callback are captured by value and need no such
    // care.
    Production* target = &production;
    EventStore* store = &eventStore;
    eventStore.requestAccess(context, [target, store, calendar, placement, done](bool) {
        writeEventForPlacement(*target, *store, calendar, placement, done);
    });
}

// Writes one new all-day event for the whole list and stores its identifier on each placement. The
// date is that of the front placement, so the list should hold placements of a single day; its
// order may change on the way.
bool addCombinedEventForStripBoardDayStripsToEKCalendar(
    Production& production, EventStore& eventStore, RecordList<StripBoardDayStrip>& placements,
    const std::optional<EventCalendar>& calendar, QString* error) {
    // Returns false itself so that each check can log, fill the optional error text and leave in
    // one statement.
    auto fail = [error](const QString& reason) {
        qCWarning(lcKestrin).noquote() << QStringLiteral("Error: %1").arg(reason);
        if (error) {
            *error = reason;
        }
        return false;
    };
    // This refusal is silent: it neither logs nor fills the error text.
    if (eventStore.authorizationStatus() != EventAuthorizationStatus::Authorized) {
        return false;
    }
    if (placements.empty()) {
        return fail(QStringLiteral("No placements to write an event for"));
    }
    const QDate date =
        dateForStripBoardDayUUID(production, placements.front()->stripBoardDayUUID());
    if (!date.isValid()) {
        return fail(QStringLiteral("The shoot day has no date"));
    }
    const auto target = calendarToWriteTo(eventStore, calendar);
    if (!target) {
        return fail(QStringLiteral("No calendar to write the event to"));
    }
    CalendarEvent event;
    event.allDay = true;
    event.startDate = QDateTime(date, QTime(0, 0));
    event.endDate = event.startDate;
    event.calendarIdentifier = target->identifier;
    updateCombinedEventForStripBoardDayStrips(production, event, placements);
    QString reason;
    if (!eventStore.saveEvent(event, &reason)) {
        return fail(reason);
    }
    bool stored = true;
    for (const auto& placement : placements) {
        placement->setCalendarAppID(event.identifier);
        // Each placement is saved even after an earlier save failed, so as many as possible are
        // linked to the event that now exists.
        stored = placement->save() && stored;
    }
    return stored;
}

// Rebuilds the texts of a shared event from the full list and leaves its dates and calendar alone,
// which lets it serve both a new event and one being joined. An empty list changes nothing.
void updateCombinedEventForStripBoardDayStrips(Production& production, CalendarEvent& event,
                                               RecordList<StripBoardDayStrip>& placements) {
    if (placements.empty()) {
        return;
    }
    // Read before the list is sorted, so the strip that the caller put in front decides the title
    // and the place, and its location stands for all the placements.
    const auto first = stripOf(production, *placements.front());
    const auto location = first ? locationOf(production, *first) : nullptr;
    // In a production named "Tide", two placements at "Harbour" give the title "Tide: Harbour"
    // with the address alone as the place. A single one is titled by its strip, and the location's
    // name moves into the place above the address. Several without a location get just "Tide" and
    // keep the place the event had.
    if (location && placements.size() >= 2) {
        event.title = productionAnd(production, location->locationName());
        event.location = addressBlock(*location);
    } else if (placements.size() == 1) {
        event.title = productionAnd(production, first ? first->title() : QString());
        if (location) {
            event.location =
                QStringLiteral("%1\n%2").arg(location->locationName(), addressBlock(*location));
        }
    } else {
        event.title = production.title();
    }
    // Sorts the caller's own list, so that the notes name the strips in sort order.
    mergeSort(placements,
              [](const StripBoardDayStripPtr& later, const StripBoardDayStripPtr& earlier) {
                  return sortBySortOrder(*later, *earlier) < 0;
              });

    QString notes;
    CrewList crew;
    QSet<QString> people;
    for (const auto& placement : placements) {
        const auto strip = stripOf(production, *placement);
        if (!strip) {
            continue;
        }
        // Each strip ends with a line break: "Sc 1" with the description "Rain" and "Sc 2" without
        // one give three lines, "Sc 1", "Rain" and "Sc 2".
        notes += strip->description().isEmpty()
                     ? strip->title() + QLatin1Char('\n')
                     : QStringLiteral("%1\n%2\n").arg(strip->title(), strip->description());
        for (const CrewList& section : crewBySection(production, strip->stripUUID())) {
            for (const auto& row : section) {
                // Someone booked on several sections or strips is named once, by the first row
                // met.
                if (!people.contains(row->participantUUID())) {
                    people.insert(row->participantUUID());
                    crew.push_back(row);
                }
            }
        }
    }
    if (!crew.empty()) {
        sortStripBoardCrewByTitleParticipantName(production, crew);
        // The strips' text already ends in a line break, so this one leaves an empty line between
        // the strips and the single line of names.
        notes += QLatin1Char('\n') + crewNames(production, crew);
    }
    event.notes = notes;
}

}  // namespace kestrin
