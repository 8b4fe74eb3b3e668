// One user action of the calendar views as one unit of work: its saves, inserts and soft deletes
// run in one transaction; the first write that fails makes the whole action roll back, and the
// records it changed are read again from the file, so memory and file agree. Notifications wait
// for the commit, so nobody hears of a change that did not happen.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/record.h"
#include "kestrin/core/transaction.h"

#include <QString>
#include <QVariantMap>
#include <memory>
#include <vector>

namespace tarvo {

// Main thread only; lives for one action.
class CalendarWrite {
public:
    explicit CalendarWrite(kestrin::Production& production);
    // An action that did not finish is rolled back.
    ~CalendarWrite();
    CalendarWrite(const CalendarWrite&) = delete;
    CalendarWrite& operator=(const CalendarWrite&) = delete;

    kestrin::Production& production() { return m_production; }

    // Each runs its write unless an earlier one failed, and answers whether the action is still
    // whole. A saved or deleted record is read again if the action fails.
    bool save(const kestrin::RecordPtr& record);
    // Inserts with a new key. The record joins no cache: its owner adds it after the commit.
    bool insert(const kestrin::RecordPtr& record);
    bool softDelete(const kestrin::RecordPtr& record, const QString& deleteGroupUUID = QString());
    // Counts the answer of a write made by an operation of the data framework; `touched` are
    // the records it changed in memory.
    bool check(bool written, const std::vector<kestrin::RecordPtr>& touched = {});
    // A record the action changes in memory before writing it.
    void touch(const kestrin::RecordPtr& record);
    bool ok() const { return m_ok; }

    void postAfterCommit(const QString& name, const QVariantMap& userInfo = QVariantMap());

    // What the user is told when an action was not kept.
    static QString failureTitle();
    static QString failureMessage();

    // Commits and posts the waiting notifications; when a write failed or the commit failed,
    // rolls back and reads the touched records again. Answers whether the action was kept.
    bool finish();

private:
    struct Pending {
        QString name;
        QVariantMap userInfo;
    };

    kestrin::Production& m_production;
    kestrin::Transaction m_transaction;
    std::vector<kestrin::RecordPtr> m_touched;
    std::vector<Pending> m_pending;
    bool m_ok = true;
    bool m_finished = false;
};

}  // namespace tarvo
