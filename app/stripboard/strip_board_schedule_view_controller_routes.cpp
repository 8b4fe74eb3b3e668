// The windows the schedule opens through their routes: the boneyard of its board, a day's call
// sheet and a strip's window with the board's strips of its kind to step through (or an open one
// brought forward); and a day's cover sets, through the presenter the stripboards views set.

#include "app/common/call_sheet_window_route.h"
#include "app/common/strip_window_route.h"
#include "app/stripboard/boneyard_route.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"

#include <utility>

namespace tarvo {

WindowRoute StripBoardScheduleViewController::boneyardRoute() const {
    const kestrin::StripBoardPtr& board = m_schedule->stripBoard();
    return board ? boneyardWindowRoute(board->stripBoardUUID(), board->title()) : WindowRoute();
}

void StripBoardScheduleViewController::addStrips() {
    if (m_routeOpener && m_schedule->stripBoard()) {
        m_routeOpener(boneyardRoute());
    }
}

void StripBoardScheduleViewController::openCallSheet(int row) {
    const kestrin::StripBoardDayPtr day = m_schedule->entities().dayAt(row);
    if (day && m_routeOpener) {
        m_routeOpener(callSheetRouteForStripBoardDay(day->stripBoardDayUUID()));
    }
}

WindowRoute StripBoardScheduleViewController::stripRoute(const QString& stripUUID) const {
    const ScheduledEntities& rows = m_schedule->entities();
    const int first = rows.firstStripRow(stripUUID);
    const qint64 type = first >= 0 ? rows.stripAt(first)->stripType() : 0;
    QStringList stripUUIDs;
    for (const ScheduledEntity& entity : rows.rows()) {
        if (entity.isStrip() && entity.strip()->stripType() == type) {
            stripUUIDs.append(entity.strip()->stripUUID());
        }
    }
    const kestrin::StripBoardPtr& board = m_schedule->stripBoard();
    return boardStripWindowRoute(stripUUID, type == 1, stripUUIDs,
                                 tr("Stripboard: %1").arg(board ? board->title() : QString()),
                                 m_schedule->stripBoardUUID());
}

namespace {

StripBoardScheduleViewController::CoverSetsPresenter& coverSetsPresenter() {
    static StripBoardScheduleViewController::CoverSetsPresenter presenter;
    return presenter;
}

}  // namespace

void StripBoardScheduleViewController::setCoverSetsPresenter(CoverSetsPresenter presenter) {
    coverSetsPresenter() = std::move(presenter);
}

void StripBoardScheduleViewController::showCoverSets(const kestrin::StripBoardDayPtr& day) {
    if (day && coverSetsPresenter()) {
        coverSetsPresenter()(*this, day);
    }
}

bool StripBoardScheduleViewController::bringStripWindowForward(const QString& stripUUID) {
    return m_stripWindowRaiser && m_stripWindowRaiser(stripUUID);
}

void StripBoardScheduleViewController::openStrip(const QString& stripUUID) {
    if (m_routeOpener) {
        m_routeOpener(stripRoute(stripUUID));
    }
}

}  // namespace tarvo
