// The cast Day-Out-of-Days over several stripboards: a row per character and episode, a column per
// calendar date on which any of the boards shoots (boards on one date share its column; a day
// without a date makes none), the character's code for each date, then Travel, Work, Hold,
// Holiday, Start, Finish and Total, on the Day-Out-of-Days grid.

#pragma once

#include "app/reports/day_out_of_days_report.h"
#include "kestrin/cast/character_day_out_of_days.h"
#include "kestrin/cast/dood_character_episode.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <vector>

namespace tarvo {

// Main thread only. Every board must have a calendar (the opener checks).
class ReportDOODMultipleStripBoards : public DayOutOfDaysReport {
public:
    ReportDOODMultipleStripBoards(const kestrin::RecordList<kestrin::StripBoard>& boards,
                                  kestrin::Production& production,
                                  const kestrin::MasterReportSettingPtr& settings);
    ~ReportDOODMultipleStripBoards() override;

    const std::vector<kestrin::DOODCharacterEpisode>& characterEpisodes() const { return m_rows; }

protected:
    // From the day's date.
    DayOutOfDaysHeading headingOfDay(const kestrin::StripBoardDay& day) const override;

private:
    void dateDays();
    void gatherRows(const kestrin::CastBoardsEpisodes& boardEpisodes);
    // One day per date, by date; the days' strips from those reads of the strips.
    kestrin::RecordList<kestrin::StripBoardDay> datedColumns(const kestrin::CastStripReads& strips);
    void releaseBoardDays();

    kestrin::Production& m_production;
    kestrin::RecordList<kestrin::StripBoard> m_boards;
    std::vector<kestrin::DOODCharacterEpisode> m_rows;
    bool m_singleEpisode = true;
};

}  // namespace tarvo
