// The shoot days a report of one stripboard can run over, apart from the day-range sheet: the
// board's days in order (on a calendar, the working days, and the days off the board shows or
// that hold strips), each day's title, and the range offered first: from the first day dated
// today or later (else the first day) to the last.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <QDate>
#include <QString>

namespace tarvo {

// Main thread only. The listed days hold one use each while the object lives.
class ReportDayRange {
public:
    ReportDayRange(kestrin::Production& production, const kestrin::StripBoardPtr& board,
                   const QDate& today);
    ~ReportDayRange();
    ReportDayRange(const ReportDayRange&) = delete;
    ReportDayRange& operator=(const ReportDayRange&) = delete;

    // A day's own title; else "<phase> Day <n>" (the accounting day on a calendar, the phase day
    // without one) or, for a day off on a calendar, "Non-<phase> Day".
    static QString titleForStripBoardDay(kestrin::Production& production,
                                         const kestrin::StripBoard& board,
                                         const kestrin::StripBoardDay& day);

    const kestrin::RecordList<kestrin::StripBoardDay>& days() const { return m_days; }
    QStringList titles() const;
    // -1 for an empty list.
    int fromIndex() const { return m_fromIndex; }
    int toIndex() const { return static_cast<int>(m_days.size()) - 1; }

private:
    kestrin::Production& m_production;
    kestrin::StripBoardPtr m_board;
    kestrin::RecordList<kestrin::StripBoardDay> m_days;
    int m_fromIndex = -1;
};

}  // namespace tarvo
