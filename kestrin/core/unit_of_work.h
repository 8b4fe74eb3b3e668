// One action's writes as one unit of work: every save, insert and soft delete runs in one
// transaction, and the first write that fails dooms the whole action. On commit the waiting change
// events are emitted, each once; on rollback the records the action touched are put back as
// the file holds them (read again, or their new keys taken back), so memory and file agree and
// nobody hears of a change that did not happen.
//
// Operations of the data layer take one by reference, so a caller can join several operations in
// one action; the action's owner commits. Used on the thread of its database object.

#pragma once

#include "kestrin/core/database_object.h"
#include "kestrin/core/record.h"
#include "kestrin/core/transaction.h"

#include <QString>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace kestrin {

class UnitOfWork {
public:
    explicit UnitOfWork(DatabaseObject& owner);
    // A unit that was not committed is rolled back.
    ~UnitOfWork();
    UnitOfWork(const UnitOfWork&) = delete;
    UnitOfWork& operator=(const UnitOfWork&) = delete;

    DatabaseObject& owner() const { return m_owner; }

    // Each runs its write unless an earlier one failed, and answers whether the unit is still
    // whole. A saved or deleted record is read again from the file if the unit rolls back.
    [[nodiscard]] bool save(const RecordPtr& record);
    // Inserts the record into the owner, with a new key when generateID; on rollback the record
    // takes back the key it had before. The record joins no cache: its owner adds it after commit.
    [[nodiscard]] bool insert(const RecordPtr& record, bool generateID = true);
    [[nodiscard]] bool softDelete(const RecordPtr& record,
                                  const QString& deleteGroupUUID = QString());
    // Counts the answer of a write made another way (an operation, a statement); `touched` are
    // the records it changed in memory.
    bool check(bool written, const std::vector<RecordPtr>& touched = {});
    // A record the action changes in memory before (or without) writing it. Its stored values
    // are taken at the first touch: a rollback that cannot read its row again puts those back.
    void touch(const RecordPtr& record);
    // Runs after a rollback, once the touched records are put back: for a caller that holds state
    // of its own built from the file (a list of rows).
    void onRollback(std::function<void()> restore);
    // Whether every write so far happened.
    bool ok() const { return m_ok; }

    // A typed change event of the owner's folder events (owner().changes<Events>()), emitted
    // after commit once for each distinct signal and arguments, in the order asked; nothing is
    // emitted if the unit rolls back.
    template <typename Events, typename... Params, typename... Args>
    void emitAfterCommit(void (Events::*signal)(Params...), Args&&... args) {
        auto announcement = std::make_shared<const SignalAnnouncement<Events, Params...>>(
            &m_owner.changes<Events>(), signal, std::forward<Args>(args)...);
        announce(std::move(announcement));
    }
    // The same, waiting beside an equal announcement instead of joining it: for an action whose
    // rule announces one change twice.
    template <typename Events, typename... Params, typename... Args>
    void emitAgainAfterCommit(void (Events::*signal)(Params...), Args&&... args) {
        auto announcement = std::make_shared<const SignalAnnouncement<Events, Params...>>(
            &m_owner.changes<Events>(), signal, std::forward<Args>(args)...);
        announce(std::move(announcement), true);
    }

    // Commits and emits the waiting change events; when a write or the commit failed, rolls back
    // and puts the touched records back. Answers whether the action was kept. Only the first call
    // acts; later ones give the same answer.
    bool commit();
    // Gives the action up: rolls back and puts the touched records back. A caller whose operation
    // failed calls it before telling the user or reading anything again, so that what it shows
    // comes from the file as it was.
    void rollback();

private:
    struct Inserted {
        RecordPtr record;
        QString keyBefore;
    };
    struct Touched {
        RecordPtr record;
        Record::StoredValues stored;
    };
    // A typed change event waiting for the commit.
    struct Announcement {
        virtual ~Announcement() = default;
        virtual bool sameAs(const Announcement& other) const = 0;
        virtual void deliver() const = 0;
    };
    template <typename Events, typename... Params>
    struct SignalAnnouncement final : Announcement {
        template <typename... Args>
        SignalAnnouncement(Events* to, void (Events::*emitted)(Params...), Args&&... values)
            : events(to), signal(emitted), arguments(std::forward<Args>(values)...) {}
        bool sameAs(const Announcement& other) const override {
            const auto* same = dynamic_cast<const SignalAnnouncement*>(&other);
            return same && same->events == events && same->signal == signal &&
                   same->arguments == arguments;
        }
        void deliver() const override {
            std::apply([this](const auto&... values) { (events->*signal)(values...); }, arguments);
        }
        Events* events;
        void (Events::*signal)(Params...);
        std::tuple<std::decay_t<Params>...> arguments;
    };
    // Keeps the announcement unless the same one waits already (and `again` is false).
    void announce(std::shared_ptr<const Announcement> announcement, bool again = false);
    void restore();
    // Debug builds: no write or announcement reaches a unit once it committed.
    void assertNotCommitted() const;

    DatabaseObject& m_owner;
    Transaction m_transaction;
    std::vector<Touched> m_touched;
    // The records of m_touched, for the test whether one is touched already.
    std::unordered_set<const Record*> m_touchedRecords;
    std::vector<Inserted> m_inserted;
    std::vector<std::shared_ptr<const Announcement>> m_pending;
    std::vector<std::function<void()>> m_restores;
    bool m_ok = true;
    bool m_finished = false;
};

}  // namespace kestrin
