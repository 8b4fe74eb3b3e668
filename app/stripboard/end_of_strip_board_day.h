// The record of an end-of-day row: the shoot day it closes and the place a printed stripboard gave
// the row on its page. A plain value owned by the list or report that holds it; it counts no use
// of its day in the production's cache.

#pragma once

#include "kestrin/records/strip_board_day.h"

#include <QRectF>
#include <memory>

namespace tarvo {

class EndOfStripBoardDay {
public:
    EndOfStripBoardDay() = default;
    explicit EndOfStripBoardDay(kestrin::StripBoardDayPtr day) : m_stripBoardDay(std::move(day)) {}

    const kestrin::StripBoardDayPtr& stripBoardDay() const { return m_stripBoardDay; }
    void setStripBoardDay(kestrin::StripBoardDayPtr day) { m_stripBoardDay = std::move(day); }
    // All zero until a report lays the row out.
    const QRectF& reportRect() const { return m_reportRect; }
    void setReportRect(const QRectF& rect) { m_reportRect = rect; }

private:
    kestrin::StripBoardDayPtr m_stripBoardDay;
    QRectF m_reportRect;
};

using EndOfStripBoardDayPtr = std::shared_ptr<EndOfStripBoardDay>;

}  // namespace tarvo
