#include "app/stripboards/received_strip_observer.h"

#include "app/stripboard/schedule_receiving.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/stripboard_pasteboard.h"
#include "kestrin/calendar/schedule_notifications.h"

namespace tarvo {

ReceivedStripObserver::ReceivedStripObserver(StripBoardSchedule& schedule) : m_schedule(schedule) {
    m_token = kestrin::NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(kestrin::TRStripBoardDoneReceivingStripNotification), nullptr,
        [this](const kestrin::Notification& notification) {
            receivedStrip(
                notification.userInfo.value(QString::fromLatin1(kestrin::kReceivedStripKey))
                    .toString());
        });
}

ReceivedStripObserver::~ReceivedStripObserver() {
    kestrin::NotificationCenter::defaultCenter().removeObserver(m_token);
}

void ReceivedStripObserver::receivedStrip(const QString& text) {
    const StripboardItem item = StripboardItem::parse(text);
    if (item.kind() != StripboardItem::Kind::ReceivedStrip || !item.isComplete() ||
        !m_schedule.stripBoard() || item.stripBoardUUID() != m_schedule.stripBoardUUID()) {
        return;
    }
    ScheduleReceiving(m_schedule)
        .unscheduledViewFinishedReceivingStripUUID(item.recordUUID(), item.receivedKind());
}

}  // namespace tarvo
