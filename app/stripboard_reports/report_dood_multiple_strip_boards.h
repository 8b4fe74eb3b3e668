// The cast Day-Out-of-Days over several stripboards: a row per character and episode, a column per
// calendar date on which any of the boards shoots (boards on one date share its column), the
// character's code for each date, then Travel, Work, Hold, Holiday, Start, Finish and Total.
// Pages run across the columns first, then down the rows.

#pragma once

#include "app/reports/base_report.h"
#include "kestrin/cast/dood_character_episode.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <vector>

namespace tarvo {

// Main thread only. Every board must have a calendar (the opener checks).
class ReportDOODMultipleStripBoards : public BaseReport {
public:
    ReportDOODMultipleStripBoards(const kestrin::RecordList<kestrin::StripBoard>& boards,
                                  kestrin::Production& production,
                                  const kestrin::MasterReportSettingPtr& settings);
    ~ReportDOODMultipleStripBoards() override;

    const std::vector<kestrin::DOODCharacterEpisode>& characterEpisodes() const { return m_rows; }
    // One day per date, by date.
    const kestrin::RecordList<kestrin::StripBoardDay>& days() const { return m_days; }
    float percentage() const { return m_percentage; }
    qint64 charactersPerPage() const { return m_charactersPerPage; }
    qint64 daysPerPage() const { return m_daysPerPage; }

protected:
    qint64 layOutBody(ReportLayout& layout) override;

private:
    void dateDays();
    void gatherRows();
    void gatherColumns();
    void layOutPage(ReportLayout& layout, qint64 page);

    kestrin::Production& m_production;
    kestrin::RecordList<kestrin::StripBoard> m_boards;
    std::vector<kestrin::DOODCharacterEpisode> m_rows;
    kestrin::RecordList<kestrin::StripBoardDay> m_days;
    bool m_singleEpisode = true;
    float m_percentage = 1.0f;
    qint64 m_charactersPerPage = 1;
    qint64 m_characterPages = 1;
    qint64 m_daysPerPage = 1;
    qint64 m_daysPages = 1;
};

}  // namespace tarvo
