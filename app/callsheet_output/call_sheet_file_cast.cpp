// The cast, stand-ins, photo doubles and background of the call-sheet file.

#include "app/callsheet_output/call_sheet_file_cast.h"

#include "app/callsheet_output/call_sheet_sorts.h"
#include "app/callsheet_output/compressed_time.h"
#include "kestrin/calendar/strip_board_day_shared_extra_type_repository.h"
#include "kestrin/callsheet/call_sheet_note_repository.h"
#include "kestrin/cast/actor_character_texts.h"
#include "kestrin/cast/actor_day_status.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/daily_schedule/scheduled_actor_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_actor_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_time_repository.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/note.h"
#include "kestrin/records/report_pickup.h"
#include "kestrin/records/scheduled_extra.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/strips/character_record.h"
#include "kestrin/strips/strip_extra_repository.h"
#include "kestrin/strips/strip_repository.h"

namespace tarvo {

namespace {

constexpr qint64 kNameIsActor = 1;
constexpr qint64 kNameIsCharacter = 2;
constexpr qint64 kNameIsAlias = 3;

// The guard is separate from the amount because leaveTime subtracts the sum of both minutes but
// depends on the leave minutes alone. With a ready time of 8:00, 15 report minutes and 30 leave
// minutes, the report time is 7:45 and the leave time 7:15. With 0 leave minutes the leave time is
// empty while the report time stays 7:45.
QString readyLess(const kestrin::ScheduledExtraTime& time, qint64 guard, qint64 minutes) {
    if (guard < 1 || time.readyTime().isEmpty()) {
        return {};
    }
    return CompressedTime::offsetTimeText(time.readyTime(), -minutes);
}

}  // namespace

QString CallSheetFileCast::leaveTime(const kestrin::ScheduledExtraTime& time) {
    return readyLess(time, time.leaveMinutes(), time.reportPickupMinutes() + time.leaveMinutes());
}

QString CallSheetFileCast::reportTime(const kestrin::ScheduledExtraTime& time) {
    return readyLess(time, time.reportPickupMinutes(), time.reportPickupMinutes());
}

void CallSheetFileCast::writeCastNotes() {
    m_context.writeCallSheetNotes("castnotes", "castnote", kestrin::kCallSheetNoteCast,
                                  CallSheetFileContext::Included::OnCallSheet,
                                  CallSheetFileContext::Order::SortOrder);
}

void CallSheetFileCast::writeExtrasNotes() {
    // Unlike the cast notes, these are not sorted here: AsRead keeps the order in which the
    // repository returns them.
    m_context.writeCallSheetNotes("extrasnotes", "extrasnote", kestrin::kCallSheetNoteExtras,
                                  CallSheetFileContext::Included::OnCallSheet,
                                  CallSheetFileContext::Order::AsRead);
}

// Scheduled actors come first, then the characters without an actor. Each group is sorted by
// itself, so an uncast character numbered 2 still follows a cast one numbered 40.
void CallSheetFileCast::writeCast() {
    kestrin::Production& production = m_context.production;
    const QString& dayUUID = m_context.day.stripBoardDayUUID();
    kestrin::retainScheduledActorsForStripBoardDayUUIDOfType(production, m_cast.list(), dayUUID,
                                                             kestrin::kScheduledCast);
    // The numbers are set for this day before the sort by character number, so these two calls
    // must keep their order.
    kestrin::setLowestCharacterNumbersForStripBoardDayUUID(production, m_cast.list(), dayUUID);
    kestrin::sortScheduledActorsByCharacterNumber(m_cast.list());
    kestrin::RetainedRecords<kestrin::Character> uncast(production);
    kestrin::retainCharactersWithNoActorForStripBoardDayUUID(production, uncast.list(), dayUUID);
    kestrin::sortCharactersByTypeCharacterNumber(production, uncast.list());

    CallSheetXmlStream& stream = m_context.stream;
    stream.begin("cast");
    for (const auto& scheduledActor : m_cast) {
        writeScheduledActor(*scheduledActor);
    }
    // An uncast character uses the same element as a cast one, with the character's name standing
    // in the actor field, as in "ANNA (not cast)". The schedule fields are written empty, in the
    // order writeScheduledActor uses.
    for (const auto& character : uncast) {
        stream.begin("character");
        stream.text("characternumber", character->characterNumber());
        stream.text("actorname", QStringLiteral("%1 (not cast)").arg(character->characterName()));
        for (const char* name : {"dood", "partof", "reportpickup", "reportpickuptime",
                                 "hairmakeupwardrobetime", "rehearsaltime", "readytime"}) {
            stream.text(name, QString());
        }
        stream.end("character");
    }
    stream.end("cast");
}

void CallSheetFileCast::writeScheduledActor(const kestrin::ScheduledActor& scheduledActor) {
    kestrin::Production& production = m_context.production;
    const QString& dayUUID = m_context.day.stripBoardDayUUID();
    const QString& actorUUID = scheduledActor.actorUUID();
    // A row without an actor key skips the lookup. The row is still written when no actor is
    // found, so the code below has to allow for a null actor.
    const auto actor = actorUUID.isEmpty()
                           ? nullptr
                           : kestrin::getRecordForUUID<kestrin::Actor>(production, actorUUID);
    CallSheetXmlStream& stream = m_context.stream;
    stream.begin("character");
    const QString numbers =
        kestrin::characterNumbersForActorForStripBoardDayUUID(production, actorUUID, dayUUID);
    stream.text("characternumber", numbers.isEmpty() ? QStringLiteral("?") : numbers);
    // A missing actor counts as name type 0. That and a type outside 1 to 3 fall to the default,
    // which leaves the actorname element out instead of writing it empty.
    switch (actor ? actor->callSheetNameType() : 0) {
        case kNameIsActor:
            stream.text("actorname", kestrin::fullName(*actor));
            break;
        case kNameIsCharacter: {
            // Takes the first character of the list as read, so an actor with several characters
            // appears under one of them. The list is not limited to the day, unlike the partof
            // text below.
            kestrin::RetainedRecords<kestrin::Character> characters(production);
            kestrin::retainCharactersForActorUUID(production, characters.list(), actorUUID);
            stream.text("actorname", characters.empty() ? QStringLiteral("Not Cast")
                                                        : characters.front()->characterName());
            break;
        }
        case kNameIsAlias:
            stream.text("actorname", actor->callSheetAlias());
            break;
        default:
            break;
    }
    stream.text("tarvosystemuseruuid", actor ? actor->tarvoSystemUserUUID() : QString());
    stream.text("dood", m_statuses.statusForActorUUID(actorUUID));
    stream.text("partof",
                kestrin::charactersForActorForStripBoardDayUUID(production, actorUUID, dayUUID));
    // The pickup is optional: without a key, or when the key finds no record, the title is written
    // empty. The time beside it is stored on the scheduled actor and does not depend on this
    // lookup.
    const auto pickup = scheduledActor.reportPickupLeaveUUID().isEmpty()
                            ? nullptr
                            : kestrin::getRecordForUUID<kestrin::ReportPickup>(
                                  production, scheduledActor.reportPickupLeaveUUID());
    stream.text("reportpickup", pickup ? pickup->title() : QString());
    stream.text("reportpickuptime",
                CompressedTime::fromTimeText(scheduledActor.reportPickupLeaveTime()));
    stream.text("hairmakeupwardrobetime",
                CompressedTime::fromTimeText(scheduledActor.hairMakeupTime()));
    stream.text("rehearsaltime", CompressedTime::fromTimeText(scheduledActor.rehearsalTime()));
    stream.text("readytime", CompressedTime::fromTimeText(scheduledActor.readyTime()));
    stream.end("character");
}

void CallSheetFileCast::writeSpecialty(qint64 specialtyType) {
    kestrin::Production& production = m_context.production;
    kestrin::RetainedRecords<kestrin::ScheduledExtraTime> times(production);
    for (const auto& scheduledActor : m_cast) {
        // At most one time row is taken per cast member. Members without a row of this type are
        // skipped, so the section can be shorter than the cast.
        if (auto time = kestrin::retainScheduledExtraTimeForScheduledActorUUIDForSpecialtyType(
                production, scheduledActor->scheduledActorUUID(), specialtyType)) {
            times.list().push_back(std::move(time));
        }
    }
    // After this sort the rows no longer follow m_cast, so the loop below finds the scheduled
    // actor again from each row instead of by position.
    kestrin::sortScheduledExtraTimesByReadyTimeCharacterNumber(production, times.list());
    const char* wrapper = specialtyType == 1 ? "standins" : "photodoubles";
    const char* element = specialtyType == 1 ? "standin" : "photodouble";
    CallSheetXmlStream& stream = m_context.stream;
    stream.begin(wrapper);
    for (const auto& time : times) {
        // For these rows the scheduled-extra key holds the key of a scheduled actor. In
        // writeBackground the same kind of row belongs to a scheduled extra.
        const auto scheduledActor = kestrin::getRecordForUUID<kestrin::ScheduledActor>(
            production, time->scheduledExtraUUID());
        stream.begin(element);
        stream.text("characterNumber",
                    scheduledActor ? kestrin::lowestCharacterNumberForActorForStripBoardDayUUID(
                                         production, scheduledActor->actorUUID(),
                                         m_context.day.stripBoardDayUUID())
                                   : QString());
        stream.text("leavetime", leaveTime(*time));
        stream.text("reporttime", reportTime(*time));
        stream.text("readytime", CompressedTime::fromTimeText(time->readyTime()));
        stream.end(element);
    }
    stream.end(wrapper);
}

// Writes one element per scheduled extra of the day, each with its strip titles, quantity, time
// rows and notes nested inside. The extras are sorted by their earliest strip before anything is
// written.
void CallSheetFileCast::writeBackground(
    const kestrin::RecordList<kestrin::StripBoardDayStrip>& placementsToday) {
    kestrin::Production& production = m_context.production;
    const QString& dayUUID = m_context.day.stripBoardDayUUID();
    kestrin::RetainedRecords<kestrin::ScheduledExtra> extras(production);
    kestrin::retainScheduledExtrasForStripBoardDayUUID(production, extras.list(), dayUUID);
    kestrin::sortScheduledExtrasByEarliestStrip(production, extras.list(), dayUUID);

    CallSheetXmlStream& stream = m_context.stream;
    // Both totals build up while the extras are written, so their elements can only follow the
    // last extra. They count the actors cast, not the quantities the strips require.
    qint64 totalCast = 0;
    qint64 totalSAG = 0;
    stream.begin("background");
    for (const auto& extra : extras) {
        const auto type =
            kestrin::getRecordForUUID<kestrin::ExtraType>(production, extra->extraTypeUUID());
        kestrin::RetainedRecords<kestrin::Strip> strips(production);
        kestrin::retainStripsForStripBoardDayUUIDForExtraTypeUUID(production, strips.list(),
                                                                  dayUUID, extra->extraTypeUUID());
        // The outer loop runs over the placements because they carry the day order, which the
        // strips read for the extra type need not have. With strips read as 12, 5 and placements
        // 5, 9, 12, the text becomes "5,12".
        QStringList titles;
        for (const auto& placement : placementsToday) {
            for (const auto& strip : strips) {
                if (strip->stripUUID() == placement->stripUUID()) {
                    titles << strip->title();
                }
            }
        }
        // This is the largest need of a single strip, not the sum: strips needing 20, 35 and 10
        // give 35. Only the first need row of a strip counts, and the quantity stays 0 when no
        // strip has one.
        qint64 quantity = 0;
        for (const auto& strip : strips) {
            kestrin::RetainedRecords<kestrin::StripExtra> needs(production);
            kestrin::retainStripExtrasForStripUUIDForExtraTypeUUID(
                production, needs.list(), strip->stripUUID(), extra->extraTypeUUID());
            if (!needs.empty()) {
                quantity = std::max(quantity, needs.front()->quantityRequired());
            }
        }
        QString title = type ? type->title() : QString();
        const QString sharing = kestrin::sharingExtraTypeUUIDWithExtraTypesInStripBoardDayUUID(
            production, extra->extraTypeUUID(), dayUUID);
        if (!sharing.isEmpty()) {
            // Passing both texts to one arg call replaces the markers in a single pass, so a
            // percent sign in the title is not taken for a marker.
            title = QStringLiteral("%1 %2").arg(title, sharing);
        }
        stream.begin("scheduledextra");
        stream.text("strips", titles.join(QLatin1Char(',')));
        stream.integer("quantity", quantity);
        stream.text("scheduledextratitle", title);

        kestrin::RetainedRecords<kestrin::ScheduledExtraTime> times(production);
        kestrin::retainScheduledExtraTimesForScheduledExtraUUID(production, times.list(),
                                                                extra->scheduledExtraUUID());
        kestrin::sortScheduledExtraTimesByReadyTime(production, times.list());
        stream.begin("scheduledextratimes");
        for (const auto& time : times) {
            stream.begin("scheduledextratime");
            // Notes of "Nurses" with a quantity of 12 give the title "Nurses (12)".
            stream.text("title",
                        QStringLiteral("%1 (%2)").arg(time->notes()).arg(time->quantity()));
            stream.text("leavetime", leaveTime(*time));
            stream.text("reportpickuptime", reportTime(*time));
            stream.text("readytime", CompressedTime::fromTimeText(time->readyTime()));
            stream.end("scheduledextratime");
        }
        stream.end("scheduledextratimes");

        kestrin::RetainedRecords<kestrin::Note> notes(production);
        // The notes hang on the scheduled extra, not on its time rows, so they are written once
        // after all the times. They are sorted first because the file carries no sort number and
        // the element order is all a reader gets.
        kestrin::retainNotesForEntityUUID(production, notes.list(), extra->scheduledExtraUUID());
        kestrin::sortWithComparison<kestrin::Note>(notes.list(), &kestrin::sortBySortOrder);
        stream.begin("scheduledextranotes");
        for (const auto& note : notes) {
            stream.begin("scheduledextranote");
            m_context.writeNoteFields(note->noteUUID());
            stream.end("scheduledextranote");
        }
        stream.end("scheduledextranotes");
        stream.end("scheduledextra");

        totalCast +=
            kestrin::totalActorsCastForScheduledExtraUUID(production, extra->scheduledExtraUUID());
        totalSAG += kestrin::totalSAGActorsCastForScheduledExtraUUID(production,
                                                                     extra->scheduledExtraUUID());
    }
    stream.integer("totalbackground", totalCast);
    stream.integer("totalsag", totalSAG);
    stream.end("background");
}

}  // namespace tarvo
