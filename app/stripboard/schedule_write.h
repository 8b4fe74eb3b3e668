// One schedule command's writes as one unit of work: every save, insert and delete of a drop or a
// command runs in one transaction; the first write that fails makes the whole command roll back,
// the records the schedule holds are read again and the row list is rebuilt from the file.
// Notifications wait for the commit, so nobody hears of a change that did not happen.

#pragma once

#include "kestrin/core/record.h"
#include "kestrin/core/transaction.h"

#include <QString>
#include <QVariantMap>
#include <memory>
#include <vector>

namespace tarvo {

class StripBoardSchedule;

// Main thread only; lives for one command, inside the schedule that made it.
class ScheduleWrite {
public:
    explicit ScheduleWrite(StripBoardSchedule& schedule);
    // Finishes the write when the command did not.
    ~ScheduleWrite();
    ScheduleWrite(const ScheduleWrite&) = delete;
    ScheduleWrite& operator=(const ScheduleWrite&) = delete;

    // Each runs the write and answers whether it happened; a write that fails dooms the command.
    bool save(kestrin::Record& record);
    bool insert(kestrin::Record& record);
    bool softDelete(kestrin::Record& record, const QString& deleteGroupUUID = QString());
    // Counts the answer of a write made by an operation of the data framework.
    bool check(bool written);
    bool ok() const { return m_ok; }

    // Posts the notification once the command has committed; the sender (a record) is kept alive
    // until then.
    void postAfterCommit(const QString& name, std::shared_ptr<const void> sender = nullptr,
                         const QVariantMap& userInfo = QVariantMap());

    // Commits, then posts the waiting notifications; on a failed write rolls back, reloads the
    // schedule's records and rebuilds its rows. Answers whether the command's writes were kept.
    bool finish();

private:
    struct Pending {
        QString name;
        std::shared_ptr<const void> sender;
        QVariantMap userInfo;
    };

    StripBoardSchedule& m_schedule;
    kestrin::Transaction m_transaction;
    std::vector<Pending> m_pending;
    bool m_ok = true;
    bool m_finished = false;
};

}  // namespace tarvo
