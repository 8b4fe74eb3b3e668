/*
 * Gathers the availability clashes of one strip on one date into a single text. Both public checks
 * go through run, which asks about the strip's location first and then about the actor of each of
 * its characters, handing each question to check as a callback. The callbacks append to one shared
 * message, and check puts a name in front of what a failing one has added. An empty date ends the
 * run before anything is read.
 */
#include "app/stripboard/availability_conflicts.h"

#include "kestrin/breakdown/location_repository.h"
#include "kestrin/calendar/entity_availability_date_repository.h"
#include "kestrin/cast/actor_day_status.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/location.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/strips/strip_character_repository.h"

#include <functional>

namespace tarvo {

namespace {

// Runs one check; on a clash its first new line is introduced by "<name>: ".
void check(AvailabilityConflicts& conflicts, const QString& name,
           const std::function<bool(QString&)>& available) {
    // The message may already hold earlier clashes, so its size before the call marks where this
    // check's own text begins.
    const qsizetype before = conflicts.message.size();
    if (available(conflicts.message)) {
        return;
    }
    conflicts.found = true;
    qsizetype lineStart = before;
    // Text added after earlier lines may start with a line break that has to stay ahead of the
    // name: "A: busy" followed by "\nout" becomes "A: busy\nB: out". The size test keeps at()
    // within the text when a failing check has added nothing.
    if (before > 0 && lineStart < conflicts.message.size() &&
        conflicts.message.at(lineStart) == QLatin1Char('\n')) {
        ++lineStart;
    }
    conflicts.message.insert(lineStart, QStringLiteral("%1: ").arg(name));
}

AvailabilityConflicts run(kestrin::AvailabilityBook& book, const kestrin::Strip& strip,
                          const QString& date, bool withWindow) {
    AvailabilityConflicts conflicts;
    if (date.isEmpty()) {
        return conflicts;
    }
    // Both texts are empty for a whole-day run and for a strip that yields no window, so from
    // alone tells whether there is a window.
    const auto [from, to] =
        withWindow ? AvailabilityConflicts::timeWindow(strip, date) : std::pair<QString, QString>();
    const bool window = !from.isEmpty();
    if (!strip.locationUUID().isEmpty()) {
        const kestrin::Location* location = book.location(strip.locationUUID()).get();
        const auto& windows = book.windowsOf(strip.locationUUID());
        const QString name = location ? location->locationName() : QString();
        check(conflicts, name, [&](QString& message) {
            return kestrin::dateIsAvailableForLocation(location, date, message);
        });
        check(conflicts, name, [&](QString& message) {
            return kestrin::dateIsAvailableInWindows(windows, date, QString(), QString(), message);
        });
        if (window) {
            check(conflicts, name, [&](QString& message) {
                return kestrin::dateIsAvailableInWindows(windows, date, from, to, message);
            });
        }
    }
    kestrin::Production& production = book.production();
    kestrin::RetainedRecords<kestrin::StripCharacter> characters(production);
    kestrin::retainStripCharactersForStripUUID(production, characters.list(), strip.stripUUID());
    for (const auto& link : characters) {
        const kestrin::Character* character = book.character(link->characterUUID()).get();
        // A character without a record or without an actor has nobody whose dates could clash.
        if (!character || character->actorUUID().isEmpty()) {
            continue;
        }
        const kestrin::Actor* actor = book.actor(character->actorUUID()).get();
        const auto& windows = book.windowsOf(character->actorUUID());
        const QString name = actor ? kestrin::fullName(*actor) : QString();
        check(conflicts, name, [&](QString& message) {
            return kestrin::dateIsAvailableForActor(actor, date, message);
        });
        // An actor's windows are asked about once, unlike the location's: with the time window if
        // there is one, otherwise with empty texts, which stand for the whole day.
        check(conflicts, name, [&](QString& message) {
            return kestrin::dateIsAvailableInWindows(windows, date, from, to, message);
        });
    }
    return conflicts;
}

}  // namespace

std::pair<QString, QString> AvailabilityConflicts::timeWindow(const kestrin::Strip& strip,
                                                              const QString& date) {
    if (strip.scheduledTime().isEmpty() || strip.durationMinutes() <= 0 || date.isEmpty()) {
        return {};
    }
    // A strip starting at 23:00:00 and lasting 120 minutes keeps this date in from and gets
    // 01:00:00 on the following date as its end.
    const QString from = QStringLiteral("%1 %2").arg(date, strip.scheduledTime());
    const auto start = kestrin::timeFromString(from);
    // A start that can't be parsed gives no window, which leaves the strip with the whole-day
    // checks.
    if (!start) {
        return {};
    }
    // The end carries its own date, so a window past midnight ends on the next day.
    const QDateTime end = start->addSecs(strip.durationMinutes() * 60);
    return {from, end.toString(QStringLiteral("MM/dd/yyyy HH:mm:ss"))};
}

AvailabilityConflicts AvailabilityConflicts::forSceneStrip(kestrin::AvailabilityBook& book,
                                                           const kestrin::Strip& strip,
                                                           const QString& date) {
    return run(book, strip, date, false);
}

AvailabilityConflicts AvailabilityConflicts::forTimedStrip(kestrin::AvailabilityBook& book,
                                                           const kestrin::Strip& strip,
                                                           const QString& date) {
    return run(book, strip, date, true);
}

}  // namespace tarvo
