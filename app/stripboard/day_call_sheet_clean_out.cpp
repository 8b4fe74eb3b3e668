/*
 * Collects the days asked for, without repeats and in the order asked, and cleans them out in one
 * batch from a zero-delay timer.
 */
#include "app/stripboard/day_call_sheet_clean_out.h"

#include "kestrin/callsheet/call_sheet_clean_out.h"

#include <QTimer>

namespace tarvo {

DayCallSheetCleanOut::DayCallSheetCleanOut(kestrin::Production& production)
    : m_production(production) {}

void DayCallSheetCleanOut::dayHidesCallSheet(const QString& stripBoardDayUUID) {
    if (stripBoardDayUUID.isEmpty() || m_waiting.contains(stripBoardDayUUID)) {
        return;
    }
    if (m_waiting.isEmpty()) {
        QTimer::singleShot(0, this, &DayCallSheetCleanOut::runWaiting);
    }
    m_waiting.insert(stripBoardDayUUID);
    m_order.append(stripBoardDayUUID);
}

void DayCallSheetCleanOut::runWaiting() {
    // Copied and emptied before the loop, so that a day handed in during a clean-out starts a
    // batch of its own.
    const QStringList days = m_order;
    m_order.clear();
    m_waiting.clear();
    for (const QString& day : days) {
        kestrin::cleanOutCallSheetDataOfDayWithoutCallSheet(m_production, day);
    }
}

}  // namespace tarvo
