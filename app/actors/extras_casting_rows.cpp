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
#include "kestrin/core/repository.h"
#include "kestrin/daily_schedule/extras_casting.h"
#include "kestrin/records/additional_crew.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_extra_type_actor.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using actors::Tr;
using Entry = ExtrasCastingEntry;

Entry entry(Entry::Kind kind, const QString& dayUUID, const QString& typeUUID, const QString& key,
            CastingRow row, int height) {
    row.height = height;
    if (row.key.isEmpty()) {
        row.key = key;
    }
    return Entry{kind, dayUUID, typeUUID, key, {}, {}, std::move(row)};
}

// The day's heading: its name, its date or "Not Scheduled", and its SAG and non-SAG totals.
CastingRow dayRow(kestrin::Production& production, const kestrin::StripBoard& board,
                  const kestrin::StripBoardDay& day, const ScheduleBoardFacts& facts) {
    const ScheduleRowText text = ScheduleRowTexts::dayRow(
        production, board, day, facts, [&production](ScheduleColors::Set set) {
            return ScheduleColors::settingScheme(production, set);
        });
    CastingRow row;
    row.kind = CastingRow::Kind::Day;
    row.key = day.stripBoardDayUUID();
    row.title = text.title;
    const QString key = day.stripBoardDayUUID();
    row.scheduled = Tr::tr("SAG: %1   Non-SAG: %2   %3")
                        .arg(kestrin::totalSAGActorsForStripBoardDayUUID(production, key))
                        .arg(kestrin::totalNonSAGActorsForStripBoardDayUUID(production, key))
                        .arg(text.date);
    row.fill = text.scheme.fill;
    row.border = text.scheme.border;
    row.text = text.scheme.text;
    return row;
}

CastingRow textRow(const QString& title) {
    CastingRow row;
    row.kind = CastingRow::Kind::Role;
    row.title = title;
    return row;
}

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

void appendDay(kestrin::Production& production, const kestrin::StripBoard& board,
               const kestrin::StripBoardDay& day, const ScheduleBoardFacts& facts,
               std::vector<Entry>& rows) {
    const QString dayUUID = day.stripBoardDayUUID();
    rows.push_back(entry(Entry::Kind::Day, dayUUID, QString(), dayUUID,
                         dayRow(production, board, day, facts), Entry::kDayHeight));
    rows.push_back(entry(Entry::Kind::CrewHeader, dayUUID, QString(), QString(), crewHeaderRow(),
                         Entry::kCrewHeaderHeight));
    {
        kestrin::RetainedRecords<kestrin::AdditionalCrew> crew(production);
        kestrin::retainAdditionalCrewForStripBoardDayUUID(production, crew.list(), dayUUID);
        kestrin::mergeSort(crew.list(), [](const auto& later, const auto& earlier) {
            return kestrin::sortByDepartmentTitleSortOrder(*later, *earlier) < 0;
        });
        for (const auto& line : crew) {
            rows.push_back(entry(Entry::Kind::Crew, dayUUID, QString(), line->additionalCrewUUID(),
                                 crewRow(production, *line), Entry::kCrewHeight));
        }
    }
    kestrin::RetainedRecords<kestrin::ExtraType> types(production);
    kestrin::retainExtraTypesForStripBoardDayUUID(production, types.list(), dayUUID);
    kestrin::sortExtraTypesByEarliestStripForStripBoardDayUUID(production, types.list(), dayUUID);
    QStringList typeUUIDs;
    for (const auto& type : types) {
        typeUUIDs.append(type->extraTypeUUID());
    }
    kestrin::deleteStaleExtraTypeLinksForStripBoardDayUUID(production, dayUUID, typeUUIDs);
    for (const auto& type : types) {
        const QString typeUUID = type->extraTypeUUID();
        {
            ExtraTypeCastingRow source(production);
            source.setExtraTypeForDay(type, dayUUID);
            Entry typeRow =
                entry(Entry::Kind::ExtraType, dayUUID, typeUUID, typeUUID,
                      CastingRows::extraTypeRow(production, source, true),
                      ExtrasCastingRows::extraTypeHeight(static_cast<int>(source.strips().size())));
            for (const auto& placement : source.strips()) {
                const auto strip =
                    kestrin::getRecordForUUID<kestrin::Strip>(production, placement->stripUUID());
                typeRow.stripUUIDs.append(placement->stripUUID());
                typeRow.stripTypes.append(strip ? strip->stripType() : 0);
            }
            rows.push_back(std::move(typeRow));
        }
        kestrin::RetainedRecords<kestrin::StripBoardDayExtraTypeActor> bookings(production);
        kestrin::retainStripBoardDayExtraTypeActorsForStripBoardDayUUIDForExtraTypeUUID(
            production, bookings.list(), dayUUID, typeUUID);
        kestrin::mergeSort(bookings.list(), [&production](const auto& later, const auto& earlier) {
            return kestrin::sortByActorName(production, *later, *earlier) < 0;
        });
        for (const auto& booking : bookings) {
            rows.push_back(entry(
                Entry::Kind::Booking, dayUUID, typeUUID, booking->stripBoardDayExtraTypeActorUUID(),
                CastingRows::bookingRow(production, *booking), Entry::kActorHeight));
        }
    }
}

}  // namespace

int ExtrasCastingRows::extraTypeHeight(int strips) {
    return strips == 0 ? ExtrasCastingEntry::kTypeHeight
                       : ExtrasCastingEntry::kStripHeight * strips +
                             ExtrasCastingEntry::kTypeWithStripsHeight;
}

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
            ExtraTypeCastingRow source(production);
            source.setExtraTypeForBoard(type, boardUUID);
            rows.push_back(entry(Entry::Kind::NeededType, QString(), typeUUID, typeUUID,
                                 CastingRows::extraTypeRow(production, source, false),
                                 Entry::kTypeHeight));
        }
        kestrin::RetainedRecords<kestrin::Actor> actors(production);
        kestrin::retainActorsForExtraTypeUUIDForStripBoardUUID(production, actors.list(), typeUUID,
                                                               boardUUID);
        kestrin::mergeSort(actors.list(), [](const auto& later, const auto& earlier) {
            return kestrin::sortByLastNameFirstName(*later, *earlier) < 0;
        });
        for (const auto& actor : actors) {
            rows.push_back(entry(Entry::Kind::NeededActor, QString(), typeUUID, actor->actorUUID(),
                                 CastingRows::actorRow(production, *actor), Entry::kActorHeight));
        }
    }
    return rows;
}

std::vector<ExtrasCastingEntry> ExtrasCastingRows::castRows(
    kestrin::Production& production, const kestrin::StripBoard& board,
    const QString& stripBoardDayFilterUUID) {
    std::vector<Entry> rows;
    const ScheduleBoardFacts facts = ScheduleRowTexts::boardFacts(production, board);
    kestrin::RetainedRecords<kestrin::StripBoardDay> days(production);
    kestrin::retainStripBoardDaysForStripBoardUUID(production, days.list(), board.stripBoardUUID());
    kestrin::mergeSort(days.list(), [](const auto& later, const auto& earlier) {
        return kestrin::sortByPhaseDayNumber(*later, *earlier) < 0;
    });
    for (const auto& day : days) {
        if (stripBoardDayFilterUUID.isEmpty() ||
            day->stripBoardDayUUID() == stripBoardDayFilterUUID) {
            appendDay(production, board, *day, facts, rows);
        }
    }
    return rows;
}

}  // namespace tarvo
