// Locked accessors of the account record.

#include "kestrin/online/tr_tarvo_system_account.h"

#include <utility>

namespace kestrin {

// Copies are made through snapshot(), under the source's lock. The new object's own mutex starts
// out unlocked and is never copied.
TRTarvoSystemAccount::TRTarvoSystemAccount(const TRTarvoSystemAccount& other)
    : m_fields(other.snapshot()) {}

TRTarvoSystemAccount& TRTarvoSystemAccount::operator=(const TRTarvoSystemAccount& other) {
    if (this != &other) {
        // Taken before this object's own lock, so two locks are never held together: a = b on one
        // thread and b = a on another cannot deadlock.
        Fields copy = other.snapshot();
        QMutexLocker locker(&m_mutex);
        m_fields = std::move(copy);
    }
    return *this;
}

QString TRTarvoSystemAccount::read(QString Fields::*member) const {
    QMutexLocker locker(&m_mutex);
    return m_fields.*member;
}

void TRTarvoSystemAccount::write(QString Fields::*member, const QString& value) {
    QMutexLocker locker(&m_mutex);
    m_fields.*member = value;  // QString copies are values: later changes by the caller don't show
}

// One lock covers the whole record. Don't call this with m_mutex held, as a QMutex is not
// recursive by default.
TRTarvoSystemAccount::Fields TRTarvoSystemAccount::snapshot() const {
    QMutexLocker locker(&m_mutex);
    return m_fields;
}

qint64 TRTarvoSystemAccount::communicationsMethod() const {
    QMutexLocker locker(&m_mutex);
    return m_fields.communicationsMethod;
}

void TRTarvoSystemAccount::setCommunicationsMethod(qint64 value) {
    QMutexLocker locker(&m_mutex);
    m_fields.communicationsMethod = value;
}

}  // namespace kestrin
