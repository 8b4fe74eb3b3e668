// The extras pane's rows, read from the day's records.

#include "app/callsheet_panels/extras_rows.h"
#include "app/callsheet_panels/actor_row_head_shot.h"

#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/callsheet_panels/tr.h"
#include "kestrin/cast/actor_character_texts.h"
#include "kestrin/cast/actor_day_status.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/daily_schedule/extras_time_group_edits.h"
#include "kestrin/daily_schedule/scheduled_extra_actor_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_repository.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/report_pickup.h"
#include "kestrin/records/strip.h"
#include "kestrin/strips/strip_extra_repository.h"
#include "kestrin/strips/strip_repository.h"

namespace tarvo {

namespace {

// Turns one shoot day's scheduled extras into a flat vector of rows and keeps that vector in step
// with small edits. A load clears everything, then appends one block per extra type, with heading
// and summary texts worked out once and stored in the rows. Rows of a block share record pointers,
// while four retained lists hold the uses that a clear gives back. Inserting, removing and moving
// change the rows in place, so their order can differ from a fresh load until the next one.
// Lookups go by key and answer -1 when nothing matches.
QString placeTitle(kestrin::Production& production, const QString& reportPickupUUID) {
    const auto place =
        reportPickupUUID.isEmpty()
            ? nullptr
            : kestrin::getRecordForUUID<kestrin::ReportPickup>(production, reportPickupUUID);
    return place ? place->title() : QString();
}

// "<caption>: <text>" for a text that is not empty.
void addPart(QStringList& parts, const QString& caption, const QString& text) {
    // Blank text counts as empty, which matters to callers that join a place and a time with a
    // space: when both are empty the text is a lone space and the part goes, caption included.
    // With no place and a time shown as 7:00, trimming gives "RPT/PU: 7:00" without a doubled
    // space.
    if (!text.trimmed().isEmpty()) {
        parts << caption + QStringLiteral(": ") + text.trimmed();
    }
}

// Parts come in a fixed order and blank ones drop out, so the line shrinks with the data. An actor
// with only a status W and a ready time shown as 7:00 gets "DOOD: W   Ready: 7:00"; one with
// nothing filled in gets an empty line.
QString castDayLine(kestrin::Production& production, const kestrin::ScheduledActor& scheduled,
                    const kestrin::Actor& actor, const kestrin::DayOutOfDaysStatuses* statuses) {
    using callsheet_panels::Tr;
    const QString day = scheduled.stripBoardDayUUID();
    QStringList parts;
    // The caller's statuses count only when they were built for this very day. A null pointer or
    // another day's statuses leads to a separate read for this one actor, so the code shown never
    // belongs to a different day.
    addPart(parts, Tr::tr("DOOD"),
            statuses && statuses->isForStripBoardDayUUID(day)
                ? statuses->statusForActorUUID(actor.actorUUID())
                : kestrin::dayOutOfDaysStatusForActorUUIDForStripBoardDayUUID(
                      production, actor.actorUUID(), day));
    addPart(parts, Tr::tr("RPT/PU"),
            placeTitle(production, scheduled.reportPickupLeaveUUID()) + QLatin1Char(' ') +
                CallSheetTimeField::shownTime(scheduled.reportPickupLeaveTime()));
    addPart(parts, Tr::tr("HMU"), CallSheetTimeField::shownTime(scheduled.hairMakeupTime()));
    addPart(parts, Tr::tr("Ready"), CallSheetTimeField::shownTime(scheduled.readyTime()));
    addPart(parts, Tr::tr("Plays"),
            kestrin::charactersForActorForStripBoardDayUUID(production, actor.actorUUID(), day));
    addPart(parts, Tr::tr("Strips"),
            kestrin::stripsForActorForStripBoardDayUUID(production, actor.actorUUID(), day));
    if (actor.hasStandInFlag() == 1) {
        addPart(parts, Tr::tr("Stand-In"),
                placeTitle(production, scheduled.standInReportPickupUUID()) + QLatin1Char(' ') +
                    CallSheetTimeField::shownTime(scheduled.standInTime()));
    }
    return parts.join(QStringLiteral("   "));
}

}  // namespace

// The notes are taken first because they belong to the scheduled actor, not to the actor record.
// When the actor is not found the summary still carries them, with an empty name and sharesData
// false, so such a row offers no Notify.
ExtraActorSummary extraActorSummary(kestrin::Production& production,
                                    const kestrin::ScheduledActor& scheduledActor,
                                    const kestrin::DayOutOfDaysStatuses* statuses) {
    ExtraActorSummary summary;
    summary.notes = scheduledActor.notes();
    const auto actor =
        kestrin::getRecordForUUID<kestrin::Actor>(production, scheduledActor.actorUUID());
    if (!actor) {
        return summary;
    }
    summary.name = kestrin::nameForCallSheet(*actor);
    summary.sharesData = actor->dataSharingStatus() == kestrin::kDataSharingSharing;
    summary.headShot = actorRowHeadShot(production, *actor);
    summary.agent = actor->agent();
    summary.phone = actor->phone();
    summary.agentPhone = actor->agentPhone();
    summary.contractSigned =
        actor->contractSignedDate().isEmpty()
            ? QString()
            // Day 1 is the date itself (day 0 would show the day before).
            : kestrin::localizedShortDateStringForDays(1, actor->contractSignedDate());
    if (scheduledActor.shootDayActorType() == 1) {
        summary.day = castDayLine(production, scheduledActor, *actor, statuses);
    }
    return summary;
}

ExtraTypeHeading extraTypeHeading(kestrin::Production& production,
                                  const kestrin::ScheduledExtra& extra) {
    ExtraTypeHeading heading;
    const auto type =
        kestrin::getRecordForUUID<kestrin::ExtraType>(production, extra.extraTypeUUID());
    heading.title = type ? type->title() : QString();
    heading.needed = kestrin::totalStripExtrasForExtraTypeUUIDForStripBoardDayUUID(
        production, extra.extraTypeUUID(), extra.stripBoardDayUUID());
    heading.cast =
        kestrin::totalActorsCastForScheduledExtraUUID(production, extra.scheduledExtraUUID());
    // The strips are needed only for their titles, so they are held in a local list and the
    // heading keeps just the joined text: strips titled 12 and 14A give "12,14A".
    kestrin::RetainedRecords<kestrin::Strip> strips(production);
    kestrin::retainStripsForStripBoardDayUUIDForExtraTypeUUID(
        production, strips.list(), extra.stripBoardDayUUID(), extra.extraTypeUUID());
    QStringList titles;
    for (const auto& strip : strips) {
        titles << strip->title();
    }
    heading.strips = titles.join(QLatin1Char(','));
    heading.place = placeTitle(production, extra.reportPickupUUID());
    heading.time = CallSheetTimeField::shownTime(extra.reportPickupTime());
    return heading;
}

ExtrasRows::ExtrasRows(kestrin::Production& production)
    : m_production(&production),
      m_extras(production),
      m_notes(production),
      m_groups(production),
      m_extraActors(production) {}

// The rows go first, so that no row is left pointing at a record whose use has been given back.
// The production stays set, so a load may follow at once.
void ExtrasRows::clear() {
    m_rows.clear();
    m_extraActors.release();
    m_groups.release();
    m_notes.release();
    m_extras.release();
}

void ExtrasRows::load(const QString& stripBoardDayUUID, const QString& participantUUID) {
    clear();
    // This test stands after the clear, so an empty day key leaves no rows rather than those of
    // the day shown before.
    if (stripBoardDayUUID.isEmpty()) {
        return;
    }
    kestrin::retainScheduledExtrasForStripBoardDayUUID(*m_production, m_extras.list(),
                                                       stripBoardDayUUID);
    // Blocks are appended in list order, so the sort has to come before the loop below.
    kestrin::sortScheduledExtrasByEarliestStrip(*m_production, m_extras.list(), stripBoardDayUUID);
    // The board is read for the cast's codes once, at the first cast actor among the extras.
    const kestrin::DayOutOfDaysStatuses statuses(*m_production, stripBoardDayUUID);
    for (const auto& extra : m_extras) {
        appendBlock(extra, participantUUID, statuses);
    }
    // Blocks are built with every actorCount at 0. Counting needs the finished rows, so it comes
    // last.
    recount();
}

// Lays out one type as Header, NotesLabel, Note rows, then each TimeGroup followed directly by its
// ExtraActor rows. Other methods rely on these neighbours: groupAbove looks one row up,
// insertGroup runs down to the next Header and removeGroup searches upwards for a group. A type
// with 2 notes and one group of 3 actors takes 1 + 1 + 2 + 1 + 3 = 8 rows.
void ExtrasRows::appendBlock(const kestrin::ScheduledExtraPtr& extra,
                             const QString& participantUUID,
                             const kestrin::DayOutOfDaysStatuses& statuses) {
    ExtrasRow header;
    header.extra = extra;
    header.heading = extraTypeHeading(*m_production, *extra);
    m_rows.push_back(header);

    // This type's notes are gathered in a list of their own so that the sort touches no other
    // type's notes. Each must then go into m_notes as well, since that is the list clear releases.
    kestrin::RecordList<kestrin::Note> notes;
    kestrin::retainNotesForEntityUUIDNoteOwnerUUID(*m_production, notes,
                                                   extra->scheduledExtraUUID(), participantUUID);
    kestrin::sortWithComparison<kestrin::Note>(notes, &kestrin::sortBySortOrder);
    if (!notes.empty()) {
        ExtrasRow label;
        label.kind = ExtrasRow::Kind::NotesLabel;
        label.extra = extra;
        m_rows.push_back(label);
    }
    for (const auto& note : notes) {
        m_notes.list().push_back(note);
        ExtrasRow row;
        row.kind = ExtrasRow::Kind::Note;
        row.extra = extra;
        row.note = note;
        m_rows.push_back(row);
    }

    kestrin::RecordList<kestrin::ScheduledExtraTime> groups;
    kestrin::retainExtrasTimeGroups(*m_production, groups, extra->scheduledExtraUUID());
    bool first = true;
    for (const auto& group : groups) {
        m_groups.list().push_back(group);
        ExtrasRow row;
        row.kind = ExtrasRow::Kind::TimeGroup;
        row.extra = extra;
        row.group = group;
        // Only the first group met here is marked. A group added by insertGroup keeps the default
        // false, because it goes in below an existing group of its type.
        row.firstGroup = first;
        first = false;
        m_rows.push_back(row);
        kestrin::RecordList<kestrin::ScheduledExtraScheduledActor> links;
        kestrin::retainScheduledExtraScheduledActorsForScheduledExtraTimeUUID(
            *m_production, links, group->scheduledExtraTimeUUID());
        kestrin::sortScheduledExtraScheduledActorsByActorFullName(*m_production, links);
        for (const auto& link : links) {
            m_extraActors.list().push_back(link);
            ExtrasRow actor;
            actor.kind = ExtrasRow::Kind::ExtraActor;
            actor.extra = extra;
            actor.group = group;
            actor.extraActor = link;
            // A link whose scheduled actor is not found still gets its row, with a blank summary,
            // so the row can be found by the link's key like the others.
            if (const auto scheduled = kestrin::getRecordForUUID<kestrin::ScheduledActor>(
                    *m_production, link->scheduledActorUUID())) {
                actor.actor = extraActorSummary(*m_production, *scheduled, &statuses);
            }
            m_rows.push_back(actor);
        }
    }
}

// Asks for the number by the group's key instead of counting ExtraActor rows. The result therefore
// follows the booked records even while the rows have not yet been moved to match.
void ExtrasRows::recount() {
    for (ExtrasRow& row : m_rows) {
        if (row.kind == ExtrasRow::Kind::TimeGroup) {
            row.actorCount = kestrin::numberOfScheduledActorsForScheduledExtraTimeUUID(
                *m_production, row.group->scheduledExtraTimeUUID());
        }
    }
}

std::vector<int> ExtrasRows::refreshExtraActor(const QString& scheduledActorUUID) {
    std::vector<int> refreshed;
    const auto scheduled =
        kestrin::getRecordForUUID<kestrin::ScheduledActor>(*m_production, scheduledActorUUID);
    // The walk covers the whole vector because one scheduled actor may stand in more than one row.
    // When the record is not found the loop never starts: the rows keep their old summaries and
    // the answer is empty.
    for (size_t row = 0; row < m_rows.size() && scheduled; ++row) {
        ExtrasRow& shown = m_rows[row];
        if (shown.kind == ExtrasRow::Kind::ExtraActor &&
            shown.extraActor->scheduledActorUUID() == scheduledActorUUID) {
            // The statuses made during load are gone by now, so none are passed and a cast actor's
            // code is read afresh.
            shown.actor = extraActorSummary(*m_production, *scheduled);
            refreshed.push_back(static_cast<int>(row));
        }
    }
    return refreshed;
}

int ExtrasRows::refreshHeader(const QString& scheduledExtraUUID) {
    const int row = rowOfHeader(scheduledExtraUUID);
    if (row >= 0) {
        ExtrasRow& header = m_rows[static_cast<size_t>(row)];
        header.heading = extraTypeHeading(*m_production, *header.extra);
    }
    return row;
}

void ExtrasRows::insertGroup(const QString& scheduledExtraUUID,
                             const QString& scheduledExtraTimeUUID) {
    int last = -1;
    // Going up from the end, the first match is the type's last group.
    for (int row = count() - 1; row >= 0 && last < 0; --row) {
        const ExtrasRow& shown = m_rows[static_cast<size_t>(row)];
        if (shown.kind == ExtrasRow::Kind::TimeGroup &&
            shown.extra->scheduledExtraUUID() == scheduledExtraUUID) {
            last = row;
        }
    }
    const auto group = kestrin::retainRecordForUUID<kestrin::ScheduledExtraTime>(
        *m_production, scheduledExtraTimeUUID);
    if (last < 0 || !group) {
        return;
    }
    m_groups.list().push_back(group);
    ExtrasRow added;
    added.kind = ExtrasRow::Kind::TimeGroup;
    added.extra = m_rows[static_cast<size_t>(last)].extra;
    added.group = group;
    // Runs past the last group's actors to the next type's header or the end. With a header at 0,
    // a group at 1, actors at 2 and 3 and the next header at 4, the search starts at 2 and stops
    // at 4; the new group takes row 4 and that header becomes row 5.
    int at = last + 1;
    while (at < count() && m_rows[static_cast<size_t>(at)].kind != ExtrasRow::Kind::Header) {
        ++at;
    }
    m_rows.insert(m_rows.begin() + at, added);
}

void ExtrasRows::removeGroup(const QString& scheduledExtraTimeUUID) {
    const int removed = rowOfGroup(scheduledExtraTimeUUID);
    if (removed < 0) {
        return;
    }
    kestrin::ScheduledExtraTimePtr previous;
    // The nearest group above takes over the actors. With groups at rows 1 and 3 and actors at 2,
    // 4 and 5, removing row 3 hands the actors at 4 and 5 to the group at 1, and they close up to
    // 3 and 4. The actorCount of that group is not changed here; recount does that.
    for (int row = removed - 1; row >= 0 && !previous; --row) {
        if (m_rows[static_cast<size_t>(row)].kind == ExtrasRow::Kind::TimeGroup) {
            previous = m_rows[static_cast<size_t>(row)].group;
        }
    }
    // Copied, not referenced: the erase below destroys the row, and the pointer is still needed to
    // find the list entry and give the record back.
    const kestrin::ScheduledExtraTimePtr group = m_rows[static_cast<size_t>(removed)].group;
    for (ExtrasRow& row : m_rows) {
        if (row.kind == ExtrasRow::Kind::ExtraActor && row.group == group) {
            row.group = previous;
        }
    }
    m_rows.erase(m_rows.begin() + removed);
    // The group must leave m_groups before its use is given back, or the next clear would release
    // the same use again.
    std::erase(m_groups.list(), group);
    kestrin::releaseRecords(*m_production, kestrin::RecordList<kestrin::ScheduledExtraTime>{group},
                            true);
}

void ExtrasRows::removeNote(const QString& noteUUID) {
    const int removed = rowOfNote(noteUUID);
    if (removed < 0) {
        return;
    }
    // As in removeGroup, the pointer outlives the row, and the list entry goes before the release
    // so that the use is given back once.
    const kestrin::NotePtr note = m_rows[static_cast<size_t>(removed)].note;
    m_rows.erase(m_rows.begin() + removed);
    std::erase(m_notes.list(), note);
    kestrin::releaseRecords(*m_production, kestrin::RecordList<kestrin::Note>{note}, true);
}

void ExtrasRows::moveExtraActor(int from, int to, const kestrin::ScheduledExtraTimePtr& group) {
    if (moveRow(from, to, ExtrasRow::Kind::ExtraActor)) {
        m_rows[static_cast<size_t>(to)].group = group;
    }
}

void ExtrasRows::moveNote(int from, int to) {
    moveRow(from, to, ExtrasRow::Kind::Note);
}

// `to` is the index the row has after the move, not the gap it was dropped in. Moving A in A B C D
// from 0 to 2 leaves B C D after the erase and B C A D after the insert. So `to` must stay below
// count(), and callers with a drop at the very end have to limit it.
bool ExtrasRows::moveRow(int from, int to, ExtrasRow::Kind kind) {
    if (from < 0 || from >= count() || to < 0 || to >= count() ||
        m_rows[static_cast<size_t>(from)].kind != kind) {
        return false;
    }
    ExtrasRow moved = std::move(m_rows[static_cast<size_t>(from)]);
    m_rows.erase(m_rows.begin() + from);
    m_rows.insert(m_rows.begin() + to, std::move(moved));
    return true;
}

// Out-of-range rows answer null, so the -1 of a failed lookup can be passed straight in. The
// pointer goes into the vector and holds only until rows are next inserted, removed or loaded.
const ExtrasRow* ExtrasRows::at(int row) const {
    return row >= 0 && row < count() ? &m_rows[static_cast<size_t>(row)] : nullptr;
}

namespace {

// The matchers passed in test the kind before they touch a record, because a row's note, group and
// extraActor stay null where its kind does not use them.
template <class Matches>
int firstRow(const std::vector<ExtrasRow>& rows, Matches matches) {
    for (size_t row = 0; row < rows.size(); ++row) {
        if (matches(rows[row])) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

}  // namespace

int ExtrasRows::rowOfGroup(const QString& scheduledExtraTimeUUID) const {
    return firstRow(m_rows, [&](const ExtrasRow& row) {
        return row.kind == ExtrasRow::Kind::TimeGroup &&
               row.group->scheduledExtraTimeUUID() == scheduledExtraTimeUUID;
    });
}

int ExtrasRows::rowOfExtraActor(const QString& scheduledExtraScheduledActorUUID) const {
    return firstRow(m_rows, [&](const ExtrasRow& row) {
        return row.kind == ExtrasRow::Kind::ExtraActor &&
               row.extraActor->scheduledExtraScheduledActorUUID() ==
                   scheduledExtraScheduledActorUUID;
    });
}

int ExtrasRows::rowOfNote(const QString& noteUUID) const {
    return firstRow(m_rows, [&](const ExtrasRow& row) {
        return row.kind == ExtrasRow::Kind::Note && row.note->noteUUID() == noteUUID;
    });
}

int ExtrasRows::rowOfHeader(const QString& scheduledExtraUUID) const {
    return firstRow(m_rows, [&](const ExtrasRow& row) {
        return row.kind == ExtrasRow::Kind::Header &&
               row.extra->scheduledExtraUUID() == scheduledExtraUUID;
    });
}

// With a header at 0, a group at 1 and its actor at 2, a drop above row 2 or row 3 lands in that
// group, while one above row 1 meets the header and gets null. A `row` equal to count() works too,
// as it looks at the last row.
kestrin::ScheduledExtraTimePtr ExtrasRows::groupAbove(int row) const {
    const ExtrasRow* above = at(row - 1);
    return above && (above->kind == ExtrasRow::Kind::TimeGroup ||
                     above->kind == ExtrasRow::Kind::ExtraActor)
               ? above->group
               : nullptr;
}

// The order is that of the rows as they stand now, moves included, which is what lets a drop of
// notes be numbered from it.
kestrin::RecordList<kestrin::Note> ExtrasRows::notesOf(const QString& scheduledExtraUUID) const {
    kestrin::RecordList<kestrin::Note> notes;
    for (const ExtrasRow& row : m_rows) {
        if (row.kind == ExtrasRow::Kind::Note &&
            row.extra->scheduledExtraUUID() == scheduledExtraUUID) {
            notes.push_back(row.note);
        }
    }
    return notes;
}

}  // namespace tarvo
