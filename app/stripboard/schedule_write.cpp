/*
 * Gathers the result of each write of a command into one flag, which finish() reads to choose
 * between committing and rolling back. Notifications queue up meanwhile and go out in the order
 * they were added, after the commit.
 */
#include "app/stripboard/schedule_write.h"

#include "app/stripboard/strip_board_schedule.h"
#include "kestrin/platform/notification_center.h"

namespace tarvo {

ScheduleWrite::ScheduleWrite(StripBoardSchedule& schedule)
    : m_schedule(schedule), m_transaction(schedule.production().database()) {}

ScheduleWrite::~ScheduleWrite() {
    if (!m_finished) {
        finish();
    }
}

bool ScheduleWrite::save(kestrin::Record& record) {
    return check(record.save());
}

bool ScheduleWrite::insert(kestrin::Record& record) {
    return check(record.insertIntoDatabase(m_schedule.production(), true));
}

bool ScheduleWrite::softDelete(kestrin::Record& record, const QString& deleteGroupUUID) {
    return check(record.deleteFromDatabaseWithGroupUUID(deleteGroupUUID));
}

// A failure sticks: later writes still run and report their own result, but can't turn m_ok true
// again.
bool ScheduleWrite::check(bool written) {
    m_ok = m_ok && written;
    return written;
}

void ScheduleWrite::postAfterCommit(const QString& name, std::shared_ptr<const void> sender,
                                    const QVariantMap& userInfo) {
    m_pending.push_back(Pending{name, std::move(sender), userInfo});
}

bool ScheduleWrite::finish() {
    if (m_finished) {
        return m_ok;
    }
    // Set before the commit, so a second call, such as one from a notification's receiver, gets
    // the stored answer.
    m_finished = true;
    if (m_ok && (!m_transaction.isOpen() || m_transaction.commit())) {
        for (const Pending& pending : m_pending) {
            kestrin::NotificationCenter::defaultCenter().post(pending.name, pending.sender.get(),
                                                              pending.userInfo);
        }
        return true;
    }
    m_ok = false;
    // Roll back first, so the schedule doesn't read the abandoned writes back.
    m_transaction.rollback();
    m_schedule.restoreAfterFailedWrite();
    return false;
}

}  // namespace tarvo
