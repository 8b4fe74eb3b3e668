// The codes and totals come from the character's days on every board, each board's schedule read
// once for all rows; the boards' days hold a use only until the codes are computed.

#include "app/stripboard_reports/report_dood_multiple_strip_boards.h"

#include "app/stripboard_reports/tr.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/cast/character_day_out_of_days.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/episode.h"
#include "kestrin/scenes/episode_repository.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/character_record.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using stripboard_reports::Tr;

}  // namespace

using namespace kestrin;

// Builds the whole report while constructing: it dates the days of the boards, pairs characters
// with the episodes found for them, merges the boards' days into one column per date, then works
// out codes and totals row by row and lays the result out. The order matters, since the columns
// need the dates and each row's code list takes its length from the columns. Between dateDays and
// releaseBoardDays the days are stored on the board records themselves, which is where
// datedColumns reads them.
ReportDOODMultipleStripBoards::ReportDOODMultipleStripBoards(const RecordList<StripBoard>& boards,
                                                             Production& production,
                                                             const MasterReportSettingPtr& settings)
    : DayOutOfDaysReport(production, settings, Tr::tr("Day Out of Days"), OSKELARDOODZoomPercentage,
                         {Tr::tr("Travel"), Tr::tr("Work"), Tr::tr("Hold"), Tr::tr("Holiday"),
                          Tr::tr("Start"), Tr::tr("Finish"), Tr::tr("Total")}),
      m_production(production),
      m_boards(boards) {
    // The boards' episodes, schedules and days share one read of the strips, their episodes and
    // each board's placements, in one read of the file.
    const ReadSnapshot reading(production.database());
    // Decides how names print below: with exactly one episode the row shows the character alone,
    // with any other count it adds "Ep:" and the episode number.
    m_singleEpisode = totalEpisodes(production) == 1;
    dateDays();
    QStringList boardUUIDs;
    for (const auto& board : m_boards) {
        boardUUIDs.push_back(board->stripBoardUUID());
    }
    const CastStripReads strips = CastStripReads::readForStripBoardUUIDs(production, boardUUIDs);
    const CastBoardsEpisodes episodes =
        castBoardEpisodesForStripBoards(production, m_boards, &strips);
    gatherRows(episodes);
    setDays(datedColumns(strips));
    const CastBoardSchedules schedules =
        castBoardSchedulesForStripBoards(production, m_boards, &strips);
    for (auto& row : m_rows) {
        // Starts with one empty code per column, so setDays must already have run; with 12 dates
        // the list has 12 entries.
        row.doodCodes = QStringList(qsizetype(days().size()));
        calculateDOODForEpisode(production, row, days(), m_boards, schedules, episodes);
        DayOutOfDaysRow printed;
        // A row whose character has no UUID is still pushed, without a name and with drawn false,
        // so each entry of m_rows gives one printed row.
        printed.drawn = row.character && !row.character->characterUUID().isEmpty();
        if (printed.drawn) {
            printed.name =
                m_singleEpisode || !row.episode
                    ? characterNumberName(*row.character)
                    : Tr::tr("%1 Ep: %2")
                          .arg(characterNumberName(*row.character), row.episode->episodeNumber());
        }
        printed.codes = row.doodCodes;
        // The values follow the order of the seven headings passed to the base constructor, with
        // blockedDays under Holiday; a change to one list needs the same change in the other.
        printed.totals = {QString::number(row.travelDays),
                          QString::number(row.workDays),
                          QString::number(row.holdDays),
                          QString::number(row.blockedDays),
                          row.startDate,
                          row.finishDate,
                          QString::number(row.totalDays)};
        mutableRows().push_back(std::move(printed));
    }
    releaseBoardDays();
    layOutReport();
}

ReportDOODMultipleStripBoards::~ReportDOODMultipleStripBoards() {
    releaseBoardDays();
}

// Called after the codes are computed and again from the destructor. Clearing each list right
// after its release makes the second call find nothing; without that, the same use would be given
// back twice.
void ReportDOODMultipleStripBoards::releaseBoardDays() {
    for (const auto& board : m_boards) {
        if (!board->stripBoardDays().empty()) {
            releaseRecords(m_production, board->stripBoardDays(), false);
            board->setStripBoardDays({});
        }
    }
}

// The date has a fixed month/day form, so 9 March gives "03/09", while the weekday follows the
// locale.
DayOutOfDaysHeading ReportDOODMultipleStripBoards::headingOfDay(const StripBoardDay& day) const {
    return {day.thisDate().toString(QStringLiteral("MM/dd")),
            localizedShortWeekdayFromDate(day.thisDate())};
}

void ReportDOODMultipleStripBoards::dateDays() {
    for (const auto& board : m_boards) {
        const auto phase = getCalendarPhaseForCalendarUUIDForPhaseUUID(
            m_production, board->calendarUUID(), board->phaseUUID());
        RecordList<StripBoardDay> days;
        retainStripBoardDaysForStripBoardUUID(m_production, days, board->stripBoardUUID());
        // datedColumns finds the last day with strips by its index, so the list has to be in
        // phase-day order before it is stored on the board.
        sortWithComparison(days, &sortByPhaseDayNumber);
        // A board whose phase is not found gets a null start date, and datedColumns leaves out any
        // day whose date is not valid.
        const QDate start = phase ? calendarDayFromString(phase->startDate()) : QDate();
        for (const auto& day : days) {
            day->setThisDate(calendarDayForDays(day->phaseDayNumber(), start));
        }
        board->setStripBoardDays(days);
    }
}

void ReportDOODMultipleStripBoards::gatherRows(const CastBoardsEpisodes& boardEpisodes) {
    RetainedRecords<Character> characters(m_production);
    characters.retainAll();
    sortWithComparison(characters.list(), &sortByEpisodeCharacterNumber);
    RetainedRecords<Episode> held(m_production);
    held.retainAll();
    QHash<QString, EpisodePtr> episodeOfKey;
    for (const auto& episode : held) {
        episodeOfKey.insert(episode->key(), episode);
    }
    for (const auto& character : characters.list()) {
        std::vector<DOODCharacterEpisode> rows;
        for (const auto& board : m_boards) {
            // A board with no entry in the read yields an empty key list and so adds no rows for
            // the character.
            const auto read = boardEpisodes.constFind(board->stripBoardUUID());
            RecordList<Episode> episodes;
            for (const QString& key : read == boardEpisodes.cend()
                                          ? QStringList()
                                          : read->episodeUUIDsOf(character->characterUUID())) {
                // Keys without a held episode are skipped, so each row made below has an episode
                // to compare, sort and print.
                if (EpisodePtr episode = episodeOfKey.value(key)) {
                    episodes.push_back(std::move(episode));
                }
            }
            for (const auto& episode : episodes) {
                // Boards can share an episode: a character in episode 2 on two boards gets one
                // row, while episode 2 on one board and 3 on the other give two.
                const bool paired =
                    std::any_of(rows.begin(), rows.end(), [&episode](const auto& row) {
                        return row.episode && row.episode->episodeUUID() == episode->episodeUUID();
                    });
                if (!paired) {
                    DOODCharacterEpisode row;
                    row.character = character;
                    row.episode = episode;
                    rows.push_back(std::move(row));
                }
            }
        }
        // Only this character's rows are sorted, so the list stays in character order with the
        // episodes in order inside each character.
        mergeSort(rows, [](const DOODCharacterEpisode& later, const DOODCharacterEpisode& earlier) {
            return sortByEpisodeSortOrder(later, earlier) < 0;
        });
        for (auto& row : rows) {
            m_rows.push_back(std::move(row));
        }
    }
}

RecordList<StripBoardDay> ReportDOODMultipleStripBoards::datedColumns(
    const CastStripReads& strips) {
    RecordList<StripBoardDay> columns;
    for (const auto& board : m_boards) {
        auto& days = board->stripBoardDays();
        const QSet<QString> withStrips = liveDayUUIDsWithNonBannerStripsForStripBoardUUID(
            m_production, board->stripBoardUUID(), strips);
        // Stays -1 when no day of the board has such strips, and the loop below then adds nothing.
        // With strips on indexes 1 and 4 of seven days, indexes 0 to 4 are considered, including
        // the empty days between.
        qint64 last = -1;
        for (size_t index = 0; index < days.size(); ++index) {
            days[index]->setAnyDataForReport(withStrips.contains(days[index]->stripBoardDayUUID()));
            if (days[index]->anyDataForReport()) {
                last = static_cast<qint64>(index);
            }
        }
        // Days after the last one with a scene or non-scene strip make no columns, nor do days
        // without a date (a phase without a start).
        for (qint64 index = 0; index <= last; ++index) {
            const auto& day = days[static_cast<size_t>(index)];
            // True both for a day without a valid date and for a date that already has a column.
            // On a shared date the day of the board that comes first in m_boards becomes the
            // column.
            const bool dated =
                !day->thisDate().isValid() ||
                std::any_of(columns.begin(), columns.end(), [&day](const auto& kept) {
                    return kept->thisDate() == day->thisDate();
                });
            if (!dated) {
                columns.push_back(day);
            }
        }
    }
    // Columns were added board by board, so their dates can interleave: one board's 3 and 5 March
    // followed by another's 4 March become 3, 4, 5.
    mergeSort(columns, [](const StripBoardDayPtr& later, const StripBoardDayPtr& earlier) {
        return later->thisDate() < earlier->thisDate();
    });
    return columns;
}

}  // namespace tarvo
