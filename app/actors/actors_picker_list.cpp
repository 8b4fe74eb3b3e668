// Rows of the actors list as a picker.

#include "app/actors/actors_picker_list.h"

#include "app/actors/tr.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/actor_repository.h"
#include "kestrin/cast/master_actor_record.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/search_text.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace tarvo {

namespace {

// Last names without regard to case, then first names.
int compareRows(const ActorsPickerList::Row& first, const ActorsPickerList::Row& second) {
    // A generic lambda serves both kinds of record, so an actor and a saved actor are compared on
    // the same two strings and mix in one order.
    const auto names = [](const ActorsPickerList::Row& row) {
        return std::visit(
            [](const auto& record) {
                return std::pair{record->lastName(), record->firstName()};
            },
            row);
    };
    const auto [firstLast, firstFirst] = names(first);
    const auto [secondLast, secondFirst] = names(second);
    // First names are looked at when the last names tie. "adams, Zoe" and "Adams, Ann" give 0
    // here, so Zoe against Ann decides and Ann comes first.
    const int last = QString::compare(firstLast, secondLast, Qt::CaseInsensitive);
    return last != 0 ? last : QString::compare(firstFirst, secondFirst, Qt::CaseInsensitive);
}

}  // namespace

// Nothing is read here: the rows stay empty until refresh(), which lets the caller set the type
// and the mode first.
ActorsPickerList::ActorsPickerList(kestrin::Production* production, kestrin::MasterData* masterData,
                                   qint64 actorType)
    : m_production(production), m_masterData(masterData), m_actorType(actorType) {}

// Both lists end empty, so a second call, such as the destructor's after the window's close, gives
// nothing back twice.
void ActorsPickerList::cleanHouse() {
    releaseRows(m_rows);
    if (m_production) {
        kestrin::releaseRecords(*m_production, m_unlisted, false);
    }
    m_unlisted.clear();
}

// Each use goes back to the database its record came from. A production actor's row is released
// through m_production without a check, so such a row must not be added to a list that has no
// production.
void ActorsPickerList::releaseRows(std::vector<Row>& rows) {
    for (const Row& row : rows) {
        if (const auto* actor = std::get_if<kestrin::ActorPtr>(&row)) {
            // The closing false lets go of the record and leaves it in the database;
            // removeDeletedRow() passes true for a record that was deleted.
            kestrin::releaseRecords(*m_production, kestrin::RecordList<kestrin::Actor>{*actor},
                                    false);
        } else if (m_masterData) {
            kestrin::releaseRecords(
                *m_masterData,
                kestrin::RecordList<kestrin::MasterActor>{std::get<kestrin::MasterActorPtr>(row)},
                false);
        }
    }
    rows.clear();
}

void ActorsPickerList::appendRow(Row row) {
    m_rows.push_back(std::move(row));
    // Sorting moves the new row, so a caller that wants it afterwards has to look it up by key and
    // not take the last index.
    sortRows();
}

void ActorsPickerList::removeDeletedRow(size_t row) {
    if (row >= m_rows.size()) {
        return;
    }
    // Copied before the erase, because the release below still needs the record once its place in
    // m_rows is gone.
    const Row deleted = m_rows[row];
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(row));
    if (const auto* actor = std::get_if<kestrin::ActorPtr>(&deleted)) {
        kestrin::releaseRecords(*m_production, kestrin::RecordList<kestrin::Actor>{*actor}, true);
    } else if (m_masterData) {
        kestrin::releaseRecords(
            *m_masterData,
            kestrin::RecordList<kestrin::MasterActor>{std::get<kestrin::MasterActorPtr>(deleted)},
            true);
    }
}

void ActorsPickerList::refresh(const QString& searchText) {
    // The last refresh's records stay held until the new ones are read: they are found in the
    // cache, not read from the file again.
    std::vector<Row> previousRows = std::move(m_rows);
    m_rows.clear();
    kestrin::RecordList<kestrin::Actor> previousUnlisted = std::move(m_unlisted);
    m_unlisted.clear();
    // The guard runs on every way out, the two early returns included, so the earlier uses are
    // given back once and after the new ones are taken.
    const auto releasePrevious = qScopeGuard([&] {
        releaseRows(previousRows);
        if (m_production) {
            kestrin::releaseRecords(*m_production, previousUnlisted, false);
        }
    });
    const QString search = kestrin::searchText(searchText);
    // An empty search lets everyone through; otherwise the last name alone is tested.
    const auto lastNameStarts = [&search](const auto& record) {
        return search.isEmpty() || kestrin::searchTextStarts(record->lastName(), search);
    };
    if (m_managingMaster) {
        if (m_masterData) {
            kestrin::RecordList<kestrin::MasterActor> saved;
            kestrin::retainRecordsAll(*m_masterData, saved);
            kestrin::RecordList<kestrin::MasterActor> dropped;
            for (const auto& master : saved) {
                if (lastNameStarts(master)) {
                    m_rows.emplace_back(master);
                } else {
                    dropped.push_back(master);
                }
            }
            // Every saved actor was retained above, so those that became no row are given back
            // here. The production's actors left out by the search are kept in m_unlisted instead.
            kestrin::releaseRecords(*m_masterData, dropped, false);
        }
        sortRows();
        return;
    }
    if (!m_production) {
        return;
    }
    kestrin::RecordList<kestrin::Actor> actors;
    kestrin::retainActorsOfType(*m_production, actors, m_actorType);
    for (const auto& actor : actors) {
        if (lastNameStarts(actor)) {
            m_rows.emplace_back(actor);
        } else {
            m_unlisted.push_back(actor);
        }
    }
    if (m_includeMaster && m_masterData) {
        kestrin::RecordList<kestrin::MasterActor> saved;
        kestrin::retainRecordsAll(*m_masterData, saved);
        kestrin::RecordList<kestrin::MasterActor> droppedSaved;
        for (const auto& master : saved) {
            // A saved actor already cast in the production keeps the saved actor's key.
            const bool listed = std::any_of(m_rows.begin(), m_rows.end(), [&](const Row& row) {
                return std::visit(
                    [&](const auto& record) { return record->key() == master->masterActorUUID(); },
                    row);
            });
            // Saved actors are searched by full name. With "lee", a saved Ashlee Brown is listed
            // here, while a production actor of that name is not, since Brown does not begin with
            // the text.
            if (listed || (!search.isEmpty() &&
                           !kestrin::searchTextFound(kestrin::fullName(*master), search))) {
                droppedSaved.push_back(master);
            } else {
                m_rows.emplace_back(master);
            }
        }
        kestrin::releaseRecords(*m_masterData, droppedSaved, false);
    }
    sortRows();
}

void ActorsPickerList::sortRows() {
    // The comparison is strict: equal names give false in both directions, so a tie never counts
    // as out of order.
    kestrin::mergeSort(m_rows, [](const Row& later, const Row& earlier) {
        return compareRows(later, earlier) < 0;
    });
}

QString ActorsPickerList::rowText(size_t row) const {
    if (row >= m_rows.size()) {
        return QString();
    }
    if (const auto* actor = std::get_if<kestrin::ActorPtr>(&m_rows[row])) {
        return kestrin::lastNameFirstName(**actor);
    }
    const QString name =
        kestrin::lastNameFirstName(*std::get<kestrin::MasterActorPtr>(m_rows[row]));
    // While the saved actors are managed every row is a saved one, so the mark would tell nothing
    // and is left off.
    return m_managingMaster ? name : name + actors::Tr::tr(" (saved)");
}

}  // namespace tarvo
