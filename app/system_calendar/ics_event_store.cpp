/*
 * Calendar events are kept in iCalendar files that are parsed afresh for every operation; the
 * store holds no state but its folder path. Lookups go from an event identifier through
 * calendarOfEvent, which searches the listed calendars, to the file and then the VEVENT with that
 * UID. Saving and removing change the parsed component tree in memory and write the whole file
 * back, so properties the store does not know survive a round trip through libical. Helpers in the
 * unnamed namespace convert between libical's values and Qt's, and report failures through an
 * optional error string.
 */
#include "app/system_calendar/ics_event_store.h"

#include "kestrin/platform/standard_folders.h"

#include <libical/ical.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>
#include <memory>

namespace tarvo {

using kestrin::CalendarEvent;
using kestrin::EventAuthorizationStatus;
using kestrin::EventCalendar;

namespace {

using Component = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

// newCalendar writes the display name under this property and calendarTitle looks for it, so both
// must use the same constant.
constexpr char kCalendarNameProperty[] = "X-WR-CALNAME";
constexpr char kDefaultCalendarTitle[] = "Tarvo";

// Returns false in every case, so a caller can set the reason and leave in one statement; a null
// error pointer just drops the reason.
bool fail(QString* error, const QString& reason) {
    if (error) {
        *error = reason;
    }
    return false;
}

// Calendar identifiers name files: letters, digits, "-" and "_" only.
bool isCalendarIdentifier(const QString& identifier) {
    // The class has neither a dot nor a slash, so "../x" does not match, and an empty identifier,
    // which would name a file ".ics", is refused too.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return pattern.match(identifier).hasMatch();
}

QByteArray utf8(const QString& text) {
    return text.toUtf8();
}

// libical returns null for a property the event lacks; that becomes a null string here.
QString text(const char* value) {
    return value ? QString::fromUtf8(value) : QString();
}

// Properties belong to the component once added and are freed with it, so only the calendar itself
// needs the owning pointer.
Component newCalendar(const QString& title) {
    Component calendar(icalcomponent_new_vcalendar(), icalcomponent_free);
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Tarvo//Tarvo//EN"));
    icalproperty* name = icalproperty_new_x(utf8(title).constData());
    icalproperty_set_x_name(name, kCalendarNameProperty);
    icalcomponent_add_property(calendar.get(), name);
    return calendar;
}

// The file's calendar; a missing file is a new, empty calendar titled `title`. None (with the
// reason) for a file that cannot be read or is no calendar: such a file is never written over.
std::optional<Component> readCalendar(const QString& path, const QString& title, QString* error) {
    QFile file(path);
    if (!file.exists()) {
        return newCalendar(title);
    }
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, QStringLiteral("The calendar file %1 cannot be read: %2")
                        .arg(path, file.errorString()));
        return std::nullopt;
    }
    const QByteArray contents = file.readAll();
    Component calendar(icalparser_parse_string(contents.constData()), icalcomponent_free);
    // The parser returns null when it finds no component, and wraps several top-level ones in an
    // XROOT component. Both cases fail here, so a file with two VCALENDAR blocks is refused.
    if (!calendar || icalcomponent_isa(calendar.get()) != ICAL_VCALENDAR_COMPONENT) {
        fail(error, QStringLiteral("The calendar file %1 is not an iCalendar file").arg(path));
        return std::nullopt;
    }
    return calendar;
}

bool writeCalendar(const QString& path, icalcomponent* calendar, QString* error) {
    // The "_r" variant hands over a buffer the caller must free, unlike the plain call, whose
    // buffer libical recycles. The bytes are copied first so that it can be freed at once.
    char* serialized = icalcomponent_as_ical_string_r(calendar);
    if (!serialized) {
        return fail(error, QStringLiteral("The calendar could not be written"));
    }
    const QByteArray contents(serialized);
    icalmemory_free_buffer(serialized);
    QSaveFile file(path);
    // The order of the conditions matters: commit is reached only after a complete write. If an
    // earlier step fails, the temporary file is dropped with the QSaveFile and the old calendar
    // stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
        !file.commit()) {
        return fail(error, QStringLiteral("The calendar file %1 could not be written: %2")
                               .arg(path, file.errorString()));
    }
    return true;
}

QString calendarTitle(icalcomponent* calendar, const QString& fallback) {
    // libical keeps the position of this walk inside the component, so a second property walk over
    // the same calendar must not be started within the loop. Other X- properties are passed over
    // until the name matches.
    for (icalproperty* property = icalcomponent_get_first_property(calendar, ICAL_X_PROPERTY);
         property; property = icalcomponent_get_next_property(calendar, ICAL_X_PROPERTY)) {
        if (qstrcmp(icalproperty_get_x_name(property), kCalendarNameProperty) == 0) {
            return text(icalproperty_get_x(property));
        }
    }
    return fallback;
}

// Returns a pointer into the calendar's tree, valid only while the calendar lives. The comparison
// is exact and case-sensitive, the first match wins, and an event without a UID never matches
// because its null compares unequal.
icalcomponent* findEvent(icalcomponent* calendar, const QString& identifier) {
    const QByteArray uid = utf8(identifier);
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        if (qstrcmp(icalcomponent_get_uid(event), uid.constData()) == 0) {
            return event;
        }
    }
    return nullptr;
}

icaltimetype dateValue(const QDate& date) {
    // The null date comes with is_date set, which makes libical write a DATE value without a time;
    // year, month and day are all that is left to fill in.
    icaltimetype value = icaltime_null_date();
    value.year = date.year();
    value.month = date.month();
    value.day = date.day();
    return value;
}

icaltimetype utcValue(const QDateTime& moment) {
    // Whole seconds since the epoch are kept, so milliseconds are lost on saving. The UTC zone
    // makes the value read back through the UTC branch of momentOf.
    return icaltime_from_timet_with_zone(static_cast<time_t>(moment.toSecsSinceEpoch()), 0,
                                         icaltimezone_get_utc_timezone());
}

// A stored time as a local moment: UTC values converted, floating ones read as local.
QDateTime momentOf(const icaltimetype& value) {
    if (icaltime_is_null_time(value)) {
        return QDateTime();
    }
    const QDate date(value.year, value.month, value.day);
    // A date has no zone: it becomes midnight local time, so the calendar day stays the same
    // wherever it is read.
    if (value.is_date) {
        return QDateTime(date, QTime(0, 0));
    }
    if (icaltime_is_utc(value)) {
        // In a zone two hours ahead of UTC, a stored 10:00 UTC comes back as 12:00 local.
        return QDateTime(date, QTime(value.hour, value.minute, value.second), Qt::UTC)
            .toLocalTime();
    }
    // A value in a named zone is first turned into epoch seconds using that zone's rules, then
    // shown as local time.
    if (value.zone) {
        return QDateTime::fromSecsSinceEpoch(
            static_cast<qint64>(icaltime_as_timet_with_zone(value, value.zone)));
    }
    return QDateTime(date, QTime(value.hour, value.minute, value.second));
}

void setTexts(icalcomponent* event, const CalendarEvent& values) {
    icalcomponent_set_summary(event, utf8(values.title).constData());
    icalcomponent_set_location(event, utf8(values.location).constData());
    icalcomponent_set_description(event, utf8(values.notes).constData());
}

// Replaces the event's times. An all-day event's DTEND is the day after its last day.
void setTimes(icalcomponent* event, const CalendarEvent& values) {
    if (values.allDay) {
        const QDate first = values.startDate.date();
        // A missing end, or one not after the first day, makes a one-day event. From 3 May to 5
        // May, last is 5 May and DTEND is written as 6 May; for 3 May alone, DTEND is 4 May.
        const QDate last = values.endDate.isValid() && values.endDate.date() > first
                               ? values.endDate.date()
                               : first;
        icalcomponent_set_dtstart(event, dateValue(first));
        icalcomponent_set_dtend(event, dateValue(last.addDays(1)));
        return;
    }
    icalcomponent_set_dtstart(event, utcValue(values.startDate));
    // A timed event without a valid end gets its start as its end, so it is stored with zero
    // length.
    icalcomponent_set_dtend(event,
                            utcValue(values.endDate.isValid() ? values.endDate : values.startDate));
}

CalendarEvent eventFrom(icalcomponent* event, const QString& calendarIdentifier) {
    CalendarEvent values;
    values.identifier = text(icalcomponent_get_uid(event));
    values.calendarIdentifier = calendarIdentifier;
    values.title = text(icalcomponent_get_summary(event));
    values.location = text(icalcomponent_get_location(event));
    values.notes = text(icalcomponent_get_description(event));
    const icaltimetype start = icalcomponent_get_dtstart(event);
    const icaltimetype end = icalcomponent_get_dtend(event);
    // The start alone decides whether the event is all-day, just as setTimes writes both ends as
    // dates or both as times.
    values.allDay = start.is_date != 0;
    values.startDate = momentOf(start);
    values.endDate = momentOf(end);
    if (values.allDay) {
        // DTEND is exclusive: the last day is the one before it.
        const QDate last = values.endDate.isValid() ? values.endDate.date().addDays(-1) : QDate();
        // Undoes the added day of setTimes: a start of 3 May with DTEND 6 May gives 5 May, and
        // DTEND 4 May gives the start itself. A missing DTEND also falls back to the start, so an
        // all-day event's end is never before its start.
        values.endDate = last.isValid() && last > values.startDate.date()
                             ? QDateTime(last, QTime(0, 0))
                             : values.startDate;
    }
    return values;
}

// Removes the event from the calendar file and writes it; true when the file had no such event.
bool removeFromCalendarFile(const QString& path, const QString& identifier, QString* error) {
    // A missing file reads as an empty calendar, so the event is not found and the call succeeds
    // without creating the file. The empty title is therefore never written.
    std::optional<Component> calendar = readCalendar(path, QString(), error);
    if (!calendar) {
        return false;
    }
    icalcomponent* event = findEvent(calendar->get(), identifier);
    if (!event) {
        return true;
    }
    // Removing only detaches the component from the tree; it then belongs to this function and
    // must be freed separately.
    icalcomponent_remove_component(calendar->get(), event);
    icalcomponent_free(event);
    return writeCalendar(path, calendar->get(), error);
}

}  // namespace

IcsEventStore::IcsEventStore(QString folder) : m_folder(std::move(folder)) {}

QString IcsEventStore::defaultFolder() {
    return QDir(kestrin::dataFolder()).filePath(QStringLiteral("Calendars"));
}

EventAuthorizationStatus IcsEventStore::authorizationStatus() const {
    const QFileInfo folder(m_folder);
    if (folder.exists()) {
        // An existing path must be a directory and writable; a plain file of that name means
        // denied.
        return folder.isDir() && folder.isWritable() ? EventAuthorizationStatus::Authorized
                                                     : EventAuthorizationStatus::Denied;
    }
    // Not made yet: granted when it can be made.
    QDir parent = QFileInfo(m_folder).absoluteDir();
    while (!parent.exists() && parent.cdUp()) {
    }
    return QFileInfo(parent.absolutePath()).isWritable() ? EventAuthorizationStatus::Authorized
                                                         : EventAuthorizationStatus::Denied;
}

bool IcsEventStore::grantAccess() {
    // mkpath also succeeds for a folder that is already there, so the status is asked again to
    // catch one that cannot be written.
    return QDir().mkpath(m_folder) && authorizationStatus() == EventAuthorizationStatus::Authorized;
}

// Does no checking of its own: saveEvent validates the identifier first, and the other callers
// pass identifiers that come from calendars().
QString IcsEventStore::pathForCalendar(const QString& identifier) const {
    return QDir(m_folder).filePath(identifier + QStringLiteral(".ics"));
}

QList<EventCalendar> IcsEventStore::calendars() const {
    const bool writableFolder = authorizationStatus() == EventAuthorizationStatus::Authorized;
    const QString defaultIdentifier = QString::fromLatin1(kDefaultCalendarIdentifier);
    QList<EventCalendar> calendars;
    const QFileInfo defaultFile(pathForCalendar(defaultIdentifier));
    // The default calendar is listed even before its file exists, and under its fixed title,
    // whatever name the file carries.
    calendars.append({defaultIdentifier, QString::fromLatin1(kDefaultCalendarTitle),
                      writableFolder && (!defaultFile.exists() || defaultFile.isWritable())});
    const QFileInfoList files = QDir(m_folder).entryInfoList(
        {QStringLiteral("*.ics")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString identifier = file.completeBaseName();
        // Skips the default calendar, already in the list, and files whose names could not serve
        // as identifiers: "team.old.ics" has the base name "team.old", and its dot is not allowed.
        if (identifier == defaultIdentifier || !isCalendarIdentifier(identifier)) {
            continue;
        }
        std::optional<Component> calendar = readCalendar(file.filePath(), identifier, nullptr);
        // A file that does not parse is still listed, under its identifier as title and closed to
        // changes, so it does not silently vanish from the list.
        calendars.append({identifier,
                          calendar ? calendarTitle(calendar->get(), identifier) : identifier,
                          writableFolder && file.isWritable() && calendar.has_value()});
    }
    return calendars;
}

std::optional<EventCalendar> IcsEventStore::defaultCalendarForNewEvents() const {
    return calendarWithIdentifier(QString::fromLatin1(kDefaultCalendarIdentifier));
}

QString IcsEventStore::calendarOfEvent(const QString& identifier) const {
    // Without this check an empty identifier would match an event whose UID is present but empty.
    // saveEvent relies on the empty answer for new events.
    if (identifier.isEmpty()) {
        return QString();
    }
    for (const EventCalendar& calendar : calendars()) {
        const QString path = pathForCalendar(calendar.identifier);
        // The default calendar may be listed without a file; there is nothing to search in it
        // then.
        if (!QFileInfo::exists(path)) {
            continue;
        }
        // Calendars are searched in the order of calendars(), the default first. If two files hold
        // the same UID, the earlier one is the answer.
        std::optional<Component> parsed = readCalendar(path, calendar.title, nullptr);
        if (parsed && findEvent(parsed->get(), identifier)) {
            return calendar.identifier;
        }
    }
    return QString();
}

std::optional<CalendarEvent> IcsEventStore::eventWithIdentifier(const QString& identifier) const {
    if (authorizationStatus() != EventAuthorizationStatus::Authorized) {
        return std::nullopt;
    }
    const QString calendarIdentifier = calendarOfEvent(identifier);
    if (calendarIdentifier.isEmpty()) {
        return std::nullopt;
    }
    std::optional<Component> calendar =
        readCalendar(pathForCalendar(calendarIdentifier), QString(), nullptr);
    // calendarOfEvent returned only a name, so the file is read again. It may have changed between
    // the two reads, hence the second test for a missing event.
    icalcomponent* event = calendar ? findEvent(calendar->get(), identifier) : nullptr;
    if (!event) {
        return std::nullopt;
    }
    return eventFrom(event, calendarIdentifier);
}

// The event is both input and output: on success it carries the identifier it was stored under,
// which the caller needs to find it again.
bool IcsEventStore::saveEvent(CalendarEvent& event, QString* error) {
    if (!checkEventCanBeSaved(event, error)) {
        return false;
    }
    if (!isCalendarIdentifier(event.calendarIdentifier)) {
        return fail(
            error,
            QStringLiteral("The calendar \"%1\" cannot be stored").arg(event.calendarIdentifier));
    }
    if (!QDir().mkpath(m_folder)) {
        return fail(error, QStringLiteral("The calendar folder %1 cannot be made").arg(m_folder));
    }
    const auto target = calendarWithIdentifier(event.calendarIdentifier);
    const QString path = pathForCalendar(event.calendarIdentifier);
    // The title matters only when the file does not exist yet and a new calendar is made; an
    // existing file keeps its own name.
    std::optional<Component> calendar = readCalendar(path, target->title, error);
    if (!calendar) {
        return false;
    }
    // Must be looked up before the write. For an event moved from "work" to the default calendar,
    // a later search would find the new copy first and leave the old one in "work".
    const QString formerCalendar = calendarOfEvent(event.identifier);
    const QString identifier = event.identifier.isEmpty()
                                   ? QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()
                                   : event.identifier;
    icalcomponent* component = findEvent(calendar->get(), identifier);
    // An event already in the target keeps its component, so properties not set below, such as
    // alarms, stay. Otherwise a new one is made under the given or generated identifier, and the
    // calendar owns it once it is added.
    if (!component) {
        component = icalcomponent_new_vevent();
        icalcomponent_set_uid(component, utf8(identifier).constData());
        icalcomponent_add_component(calendar->get(), component);
    }
    icalcomponent_set_dtstamp(component, utcValue(QDateTime::currentDateTimeUtc()));
    setTexts(component, event);
    setTimes(component, event);
    // The new copy is written before the former one is removed: a failure in between leaves the
    // event in both calendars instead of in neither.
    if (!writeCalendar(path, calendar->get(), error)) {
        return false;
    }
    // An event moved to another calendar leaves its former one.
    if (!formerCalendar.isEmpty() && formerCalendar != event.calendarIdentifier &&
        !removeFromCalendarFile(pathForCalendar(formerCalendar), identifier, error)) {
        return false;
    }
    // Set only after every write has succeeded, so a failed save does not give a new event an
    // identifier.
    event.identifier = identifier;
    return true;
}

bool IcsEventStore::removeEvent(const QString& identifier, QString* error) {
    if (authorizationStatus() != EventAuthorizationStatus::Authorized) {
        return fail(error, QStringLiteral("No access to the calendar"));
    }
    const QString calendarIdentifier = calendarOfEvent(identifier);
    // Covers both an unknown identifier and an empty one, since calendarOfEvent answers empty for
    // each.
    if (calendarIdentifier.isEmpty()) {
        return fail(error, QStringLiteral("No event has the identifier \"%1\"").arg(identifier));
    }
    return removeFromCalendarFile(pathForCalendar(calendarIdentifier), identifier, error);
}

}  // namespace tarvo
