/*
 * Gathers the writes of one action behind a single success flag that, once false, stays false.
 * Each write reports its result through check, and finish then either commits and posts the queued
 * notifications or rolls back and reloads the records remembered by touch. An action dropped
 * without a call to finish takes the rollback path from the destructor.
 */
#include "app/calendar_views/calendar_write.h"

#include "kestrin/platform/notification_center.h"

#include <QCoreApplication>

namespace tarvo {

CalendarWrite::CalendarWrite(kestrin::Production& production)
    : m_production(production), m_transaction(production.database()) {}

CalendarWrite::~CalendarWrite() {
    if (!m_finished) {
        // Clearing the flag first sends finish down its rollback branch, so the queued
        // notifications are never posted.
        m_ok = false;
        finish();
    }
}

void CalendarWrite::touch(const kestrin::RecordPtr& record) {
    if (!record) {
        return;
    }
    for (const auto& touched : m_touched) {
        if (touched == record) {
            return;
        }
    }
    m_touched.push_back(record);
}

// The record is touched before the write, and even when an earlier failure skips the write,
// because the caller may have changed it in memory already. A null record counts as a failed
// write.
bool CalendarWrite::save(const kestrin::RecordPtr& record) {
    touch(record);
    return check(m_ok && record && record->save());
}

bool CalendarWrite::insert(const kestrin::RecordPtr& record) {
    return check(m_ok && record && record->insertIntoDatabase(m_production, true));
}

bool CalendarWrite::softDelete(const kestrin::RecordPtr& record, const QString& deleteGroupUUID) {
    touch(record);
    return check(m_ok && record && record->deleteFromDatabaseWithGroupUUID(deleteGroupUUID));
}

bool CalendarWrite::check(bool written, const std::vector<kestrin::RecordPtr>& touched) {
    for (const auto& record : touched) {
        touch(record);
    }
    m_ok = m_ok && written;
    return m_ok;
}

void CalendarWrite::postAfterCommit(const QString& name, const QVariantMap& userInfo) {
    m_pending.push_back(Pending{name, userInfo});
}

QString CalendarWrite::failureTitle() {
    return QCoreApplication::translate("tarvo::CalendarWrite", "Calendar");
}

QString CalendarWrite::failureMessage() {
    return QCoreApplication::translate(
        "tarvo::CalendarWrite",
        "The change could not be saved in the production file, so nothing was changed.");
}

bool CalendarWrite::finish() {
    if (m_finished) {
        return m_ok;
    }
    // Set before anything is posted, so a later call, the destructor's included, only gets the
    // stored result.
    m_finished = true;
    if (m_ok && (!m_transaction.isOpen() || m_transaction.commit())) {
        for (const Pending& pending : m_pending) {
            kestrin::NotificationCenter::defaultCenter().post(pending.name, nullptr,
                                                              pending.userInfo);
        }
        return true;
    }
    m_ok = false;
    // The rollback comes before the reload, or the records would be read with the values about to
    // be undone.
    m_transaction.rollback();
    // What the records say now is what the file says: the changes in memory go too.
    for (const auto& record : m_touched) {
        const QString key = record->key();
        if (!key.isEmpty()) {
            record->loadFromPrimaryKey(key, m_production);
        }
    }
    return false;
}

}  // namespace tarvo
