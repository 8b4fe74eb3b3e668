/*
 * Listens on the production's shared change object for strips that another board has finished
 * receiving, and passes on to ScheduleReceiving those that came from this schedule's board.
 */
#include "app/stripboards/received_strip_observer.h"

#include "app/stripboard/schedule_receiving.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/stripboard_pasteboard.h"
#include "kestrin/core/production.h"
#include "kestrin/stripboards/strip_board_changes.h"

namespace tarvo {

// The class is no QObject, so the change object serves as both sender and context; the lambda
// captures this, and m_changes keeps the connection with the observer.
ReceivedStripObserver::ReceivedStripObserver(StripBoardSchedule& schedule) : m_schedule(schedule) {
    m_changes.add(QObject::connect(
        &schedule.production().changes<kestrin::StripBoardChanges>(),
        &kestrin::StripBoardChanges::stripBoardDoneReceivingStrip,
        &schedule.production().changes<kestrin::StripBoardChanges>(),
        [this](const QString& receivedStrip) { this->receivedStrip(receivedStrip); }));
}

ReceivedStripObserver::~ReceivedStripObserver() = default;

void ReceivedStripObserver::receivedStrip(const QString& text) {
    const StripboardItem item = StripboardItem::parse(text);
    // Each observer of the production hears the same text, so one naming board A is dropped by a
    // schedule showing board B, or showing none.
    if (item.kind() != StripboardItem::Kind::ReceivedStrip || !item.isComplete() ||
        !m_schedule.stripBoard() || item.stripBoardUUID() != m_schedule.stripBoardUUID()) {
        return;
    }
    ScheduleReceiving(m_schedule)
        .unscheduledViewFinishedReceivingStripUUID(item.recordUUID(), item.receivedKind());
}

}  // namespace tarvo
