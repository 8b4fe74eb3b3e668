// Codes and totals are computed over every kept day of the board (so a character who started
// before the range shows its plain work code on the first printed day), from one reading of the
// board's schedule; the range is cut afterwards.

#include "app/reports/report_dood.h"

#include "kestrin/cast/cast_board_schedule.h"
#include "kestrin/cast/character_day_out_of_days.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/strips/character_record.h"

namespace tarvo {

ReportDooD::ReportDooD(kestrin::Production& production, const kestrin::StripBoardPtr& stripBoard,
                       const kestrin::MasterReportSettingPtr& settings,
                       const kestrin::StripBoardDay& firstDay,
                       const kestrin::StripBoardDay& lastDay,
                       const std::optional<kestrin::RecordList<kestrin::Character>>& characters)
    : DayOutOfDaysReport(production, stripBoard, settings,
                         QStringLiteral("%1 - Day Out of Days").arg(stripBoard->title()),
                         kestrin::OSKELARDOODZoomPercentage,
                         {QStringLiteral("Travel"), QStringLiteral("Work"), QStringLiteral("Hold"),
                          QStringLiteral("Holiday"), QStringLiteral("Start"),
                          QStringLiteral("Finish"), QStringLiteral("Total")},
                         true) {
    const kestrin::ReadSnapshot reading(production.database());
    const kestrin::CastBoardSchedule schedule =
        kestrin::CastBoardSchedule::forStripBoard(production, *stripBoard);
    kestrin::RetainedRecords<kestrin::Character> fetched(production);
    kestrin::RecordList<kestrin::Character> listed;
    if (characters) {
        listed = *characters;
    } else {
        // The board's characters, as its schedule read them.
        kestrin::retainRecordsForKeysInKeyOrder(production, fetched.list(),
                                                schedule.characterUUIDs());
        listed = fetched.list();
    }
    kestrin::sortWithComparison(listed, &kestrin::sortByCharacterNumber);

    const kestrin::RecordList<kestrin::StripBoardDay>& days = gatheredDays();
    for (const kestrin::CharacterPtr& character : listed) {
        if (!character) {
            continue;
        }
        character->setDoodCodes(QStringList(qsizetype(days.size())));
        kestrin::calculateDOODForStripBoard(schedule, *character, days);
        DayOutOfDaysRow row;
        row.drawn = !character->characterUUID().isEmpty();
        row.name = kestrin::characterNumberName(*character);
        row.codes = character->doodCodes();
        row.totals = {
            QString::number(character->travelDays()), QString::number(character->workDays()),
            QString::number(character->holdDays()),   QString::number(character->blockedDays()),
            dateOrUnknown(character->startDate()),    dateOrUnknown(character->finishDate()),
            QString::number(character->totalDays())};
        mutableRows().push_back(std::move(row));
    }
    keepRange(firstDay.stripBoardDayUUID(), lastDay.stripBoardDayUUID());
    layOutReport();
}

}  // namespace tarvo
