// The rows of the actors list: the production's actors of one actor type whose last name begins
// with the search text and, with the lock open, the saved actors not in the production yet whose
// full name holds the text anywhere; or, managing the saved actors, the saved actors whose last
// name begins with the text. All by last name, then first name.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/master_actor.h"

#include <QString>
#include <variant>
#include <vector>

namespace tarvo {

// Main thread only. Every row holds one use of its record until the next refresh or
// cleanHouse(), and so does each actor of the type the search leaves out. The master database may
// be missing: no saved actor is listed then; the production may be missing while the saved actors
// are managed.
class ActorsPickerList {
public:
    using Row = std::variant<kestrin::ActorPtr, kestrin::MasterActorPtr>;

    ActorsPickerList(kestrin::Production* production, kestrin::MasterData* masterData,
                     qint64 actorType);
    ~ActorsPickerList() { cleanHouse(); }
    ActorsPickerList(const ActorsPickerList&) = delete;
    ActorsPickerList& operator=(const ActorsPickerList&) = delete;

    void setIncludeMasterActors(bool include) { m_includeMaster = include; }
    bool includeMasterActors() const { return m_includeMaster; }
    qint64 actorType() const { return m_actorType; }
    void setActorType(qint64 actorType) { m_actorType = actorType; }
    void setManagingMasterActors(bool managing) { m_managingMaster = managing; }
    bool managingMasterActors() const { return m_managingMaster; }
    void refresh(const QString& searchText);
    void cleanHouse();

    const std::vector<Row>& rows() const { return m_rows; }
    // The row's last-name-first text, "(saved)" after a saved actor.
    QString rowText(size_t row) const;
    // Sorts the rows again (a record's name changed).
    void sortRows();
    // A new record among the rows, in its place, whatever the search; the row takes over the
    // caller's use of it.
    void appendRow(Row row);
    // The deleted record of the row leaves the rows, its use given back with deleting.
    void removeDeletedRow(size_t row);

private:
    void releaseRows(std::vector<Row>& rows);

    kestrin::Production* m_production;
    kestrin::MasterData* m_masterData;
    qint64 m_actorType;
    bool m_includeMaster = false;
    bool m_managingMaster = false;
    std::vector<Row> m_rows;
    // The production's actors of the type the search leaves out, held with the rows.
    kestrin::RecordList<kestrin::Actor> m_unlisted;
};

}  // namespace tarvo
