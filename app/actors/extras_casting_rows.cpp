// The rows of the extras casting window.

#include "app/actors/extras_casting_rows.h"

#include "app/actors/casting_rows.h"
#include "app/actors/extra_type_casting_row.h"
#include "app/actors/tr.h"
#include "app/common/schedule_row_texts.h"
#include "kestrin/calendar/additional_crew_days.h"
#include "kestrin/calendar/extra_type_actor_repository.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/callsheet/additional_crew_repository.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/actor_repository.h"
#include "kestrin/cast/extra_type_actor_ordering.h"
#include "kestrin/cast/extra_type_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/repository.h"
#include "kestrin/daily_schedule/extras_cast_list.h"
#include "kestrin/records/additional_crew.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_extra_type_actor.h"
#include "kestrin/strips/strip_repository.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using actors::Tr;
using Entry = ExtrasCastingEntry;

// Wraps a row with what identifies it. The height given here overwrites the row's own, while a key
// the row already carries is kept. The crew heading passes an empty key, so neither its entry nor
// its row has one.
Entry makeEntry(Entry::Kind kind, const QString& dayUUID, const QString& typeUUID,
                const QString& key, CastingRow row, int height) {
    row.height = height;
    if (row.key.isEmpty()) {
        row.key = key;
    }
    Entry made;
    made.kind = kind;
    made.stripBoardDayUUID = dayUUID;
    made.extraTypeUUID = typeUUID;
    made.key = key;
    made.row = std::move(row);
    return made;
}

// The day's heading: its name, its date or "Not Scheduled", and its SAG and non-SAG totals.
CastingRow dayRow(kestrin::Production& production, const kestrin::StripBoard& board,
                  const kestrin::ExtrasCastDay& castDay, const ScheduleBoardFacts& facts,
                  const ScheduleRowTexts::SchemeOf& schemeOf) {
    const kestrin::StripBoardDay& day = *castDay.day;
    const ScheduleRowText text = ScheduleRowTexts::dayRow(production, board, day, facts, schemeOf);
    CastingRow row;
    row.kind = CastingRow::Kind::Day;
    row.key = day.stripBoardDayUUID();
    row.title = text.title;
    // In a day row the scheduled field carries the SAG totals, not a date; the date goes into
    // ownColorText.
    row.scheduled =
        Tr::tr("SAG: %1   Non-SAG: %2").arg(castDay.sagActors).arg(castDay.nonSAGActors);
    // The weekday and the date keep their own colour, not the day's text colour.
    row.ownColorText = text.weekday.isEmpty()
                           ? text.date
                           : QStringLiteral("%1   %2").arg(text.weekday, text.shortDate);
    row.fill = text.scheme.fill;
    row.border = text.scheme.border;
    row.text = text.scheme.text;
    return row;
}

// A type's row of a day: numbers, linked types, buttons and its strips, one line each.
Entry typeRow(kestrin::Production& production, const QString& dayUUID,
              const kestrin::ExtrasCastType& castType) {
    CastingRow row;
    row.kind = CastingRow::Kind::ExtraType;
    row.title = castType.extraType->title();
    row.needed = castType.needed;
    row.cast = castType.cast;
    row.description = castType.linkedTitles;
    row.showsOpen = true;
    row.showsAddActors = true;
    row.showsClearLinks = !castType.linkedTitles.isEmpty();
    row.showsDeleteAllActors = castType.cast != 0;
    const int strips = static_cast<int>(castType.strips.size());
    // The strips view and the whole row are sized from the same strip count: three strips give a
    // view of 21 * 3 + 6 = 69, none gives 6. extraTypeHeight works out the row's height from its
    // own constants.
    row.stripsHeight =
        ExtraTypeCastingRow::kStripRowHeight * strips + ExtraTypeCastingRow::kStripsMargin;
    const QString typeUUID = castType.extraType->extraTypeUUID();
    // The row is moved away here, so the strip lines below go into entry.row. The key is the
    // type's UUID, which is the same on every day that lists the type; stripBoardDayUUID tells
    // such entries apart.
    Entry entry = makeEntry(Entry::Kind::ExtraType, dayUUID, typeUUID, typeUUID, std::move(row),
                            ExtrasCastingRows::extraTypeHeight(strips));
    // One line, one UUID and one type are appended per strip, so index n means the same strip in
    // stripLines, stripUUIDs and stripTypes.
    for (const kestrin::ExtrasCastStrip& strip : castType.strips) {
        // A scene strip's line carries its scene heading; each is in its strip's colours.
        entry.row.stripLines.append(CastingRows::stripLine(production, strip));
        entry.stripUUIDs.append(strip.stripUUID);
        entry.stripTypes.append(strip.stripType);
    }
    return entry;
}

// Base of the crew heading and the crew lines. Both rows are of kind Role; the entry's kind,
// CrewHeader or Crew, tells them apart.
CastingRow textRow(const QString& title) {
    CastingRow row;
    row.kind = CastingRow::Kind::Role;
    row.title = title;
    return row;
}

// Shows the title and the quantity, as in "DRIVER (2)". Where the title record is not found, the
// name is left empty and the quantity still shows.
CastingRow crewRow(kestrin::Production& production, const kestrin::AdditionalCrew& crew) {
    const auto title = kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
        production, crew.departmentParticipantTitleUUID());
    CastingRow row =
        textRow(Tr::tr("%1 (%2)").arg(title ? title->title() : QString()).arg(crew.quantity()));
    row.showsOpen = true;
    row.showsRemove = true;
    return row;
}

CastingRow crewHeaderRow() {
    CastingRow row = textRow(Tr::tr("Additional Crew"));
    row.showsAddActors = true;
    return row;
}

// Appends one day from top to bottom: its heading, the crew heading (also without crew), the crew
// lines, then each type followed directly by its bookings. castRows counts rows by this same
// pattern, so a row added here belongs in that count too.
void appendDay(kestrin::Production& production, const kestrin::StripBoard& board,
               const kestrin::ExtrasCastDay& castDay, const ScheduleBoardFacts& facts,
               const ScheduleRowTexts::SchemeOf& schemeOf, std::vector<Entry>& rows) {
    const QString dayUUID = castDay.day->stripBoardDayUUID();
    rows.push_back(makeEntry(Entry::Kind::Day, dayUUID, QString(), dayUUID,
                             dayRow(production, board, castDay, facts, schemeOf),
                             Entry::kDayHeight));
    rows.push_back(makeEntry(Entry::Kind::CrewHeader, dayUUID, QString(), QString(),
                             crewHeaderRow(), Entry::kCrewHeaderHeight));
    // A copy, because castDay is const and the sort reorders the list it is given.
    kestrin::RecordList<kestrin::AdditionalCrew> crew = castDay.crew;
    kestrin::sortAdditionalCrewByDepartmentTitleSortOrder(crew);
    for (const auto& line : crew) {
        rows.push_back(makeEntry(Entry::Kind::Crew, dayUUID, QString(), line->additionalCrewUUID(),
                                 crewRow(production, *line), Entry::kCrewHeight));
    }
    for (const kestrin::ExtrasCastType& castType : castDay.types) {
        rows.push_back(typeRow(production, dayUUID, castType));
        const QString typeUUID = castType.extraType->extraTypeUUID();
        for (const kestrin::ExtrasCastBooking& booking : castType.bookings) {
            // The key is the booking's UUID, and the actor's goes into actorUUID beside it. That
            // one comes from the booking itself, so it does not depend on the actor record.
            Entry bookingEntry = makeEntry(
                Entry::Kind::Booking, dayUUID, typeUUID, booking.stripBoardDayExtraTypeActorUUID,
                CastingRows::bookingRow(production, booking.stripBoardDayExtraTypeActorUUID,
                                        booking.actor.get()),
                Entry::kActorHeight);
            bookingEntry.actorUUID = booking.actorUUID;
            rows.push_back(std::move(bookingEntry));
        }
    }
}

}  // namespace

// A row without strips has a fixed height of its own; otherwise each strip adds one kStripHeight
// to the base kTypeWithStripsHeight.
int ExtrasCastingRows::extraTypeHeight(int strips) {
    return strips == 0 ? ExtrasCastingEntry::kTypeHeight
                       : ExtrasCastingEntry::kStripHeight * strips +
                             ExtrasCastingEntry::kTypeWithStripsHeight;
}

// Lists the board's types by title, each followed by its actors by last name, then first name. An
// empty filter lets every type through. No day is involved, so stripBoardDayUUID stays empty in
// these entries.
std::vector<ExtrasCastingEntry> ExtrasCastingRows::neededRows(kestrin::Production& production,
                                                              const kestrin::StripBoard& board,
                                                              const QString& extraTypeFilterUUID) {
    std::vector<Entry> rows;
    const QString boardUUID = board.stripBoardUUID();
    kestrin::RetainedRecords<kestrin::ExtraType> types(production);
    kestrin::retainExtraTypesForStripBoardUUID(production, types.list(), boardUUID);
    kestrin::mergeSort(types.list(), [](const auto& later, const auto& earlier) {
        return kestrin::sortByTitle(*later, *earlier) < 0;
    });
    for (const auto& type : types) {
        const QString typeUUID = type->extraTypeUUID();
        if (!extraTypeFilterUUID.isEmpty() && typeUUID != extraTypeFilterUUID) {
            continue;
        }
        {
            // Lives only for this block: the entry takes the finished row, and the source is gone
            // before the actors are read.
            ExtraTypeCastingRow source(production);
            source.setExtraTypeForBoard(type, boardUUID);
            rows.push_back(makeEntry(Entry::Kind::NeededType, QString(), typeUUID, typeUUID,
                                     CastingRows::extraTypeRow(production, source, false),
                                     Entry::kTypeHeight));
        }
        // Made anew for each type, so the list holds this type's actors only. An actor found under
        // two types gets a row under each.
        kestrin::RetainedRecords<kestrin::Actor> actors(production);
        kestrin::retainActorsForExtraTypeUUIDForStripBoardUUID(production, actors.list(), typeUUID,
                                                               boardUUID);
        kestrin::mergeSort(actors.list(), [](const auto& later, const auto& earlier) {
            return kestrin::sortByLastNameFirstName(*later, *earlier) < 0;
        });
        for (const auto& actor : actors) {
            rows.push_back(makeEntry(Entry::Kind::NeededActor, QString(), typeUUID,
                                     actor->actorUUID(), CastingRows::actorRow(production, *actor),
                                     Entry::kActorHeight));
        }
    }
    return rows;
}

// Gathers the days first, then turns them into rows, and hands the list over through held, so the
// caller decides how long it lives.
std::vector<ExtrasCastingEntry> ExtrasCastingRows::castRows(
    kestrin::Production& production, const kestrin::StripBoard& board,
    const QString& stripBoardDayFilterUUID, std::unique_ptr<kestrin::ExtrasCastList>& held) {
    std::vector<Entry> rows;
    const ScheduleBoardFacts facts = ScheduleRowTexts::boardFacts(production, board);
    // The day colours are read once for all days.
    const ColorScheme workDay =
        ScheduleColors::settingScheme(production, ScheduleColors::Set::DayBreak);
    const ColorScheme blockedDay =
        ScheduleColors::settingScheme(production, ScheduleColors::Set::Blocked);
    // Captures the two schemes by reference, so it is usable only while this call runs. Every set
    // other than Blocked gets the work day colours.
    const ScheduleRowTexts::SchemeOf schemeOf = [&](ScheduleColors::Set set) {
        return set == ScheduleColors::Set::Blocked ? blockedDay : workDay;
    };
    auto list = std::make_unique<kestrin::ExtrasCastList>(production, board.stripBoardUUID(),
                                                          stripBoardDayFilterUUID);
    size_t count = 0;
    for (const kestrin::ExtrasCastDay& castDay : list->days()) {
        // The 2 stands for the day and crew headings. A day with 3 crew lines, 2 types and 4
        // bookings in all makes 2 + 3 + 2 + 4 = 11 rows, so the reserve below spares the vector
        // from growing while rows are added.
        count += 2 + castDay.crew.size() + castDay.types.size();
        for (const kestrin::ExtrasCastType& castType : castDay.types) {
            count += castType.bookings.size();
        }
    }
    rows.reserve(count);
    {
        // The rows' own reads (day dates, crew titles, actors' facts) under one lock of the file.
        const kestrin::ReadSnapshot reading(production.database());
        for (const kestrin::ExtrasCastDay& castDay : list->days()) {
            appendDay(production, board, castDay, facts, schemeOf, rows);
        }
    }
    // The former list in held stays alive until here and is destroyed by this assignment, after
    // the new rows are complete and the snapshot's scope has ended.
    held = std::move(list);
    return rows;
}

}  // namespace tarvo
