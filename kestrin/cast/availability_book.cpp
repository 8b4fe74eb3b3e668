/*
 * Reads a record or a list of windows the first time its key is asked for and answers later
 * questions from a hash per kind. Everything retained on the way is released by forget(), which
 * the destructor also calls.
 */
#include "kestrin/cast/availability_book.h"

#include "kestrin/calendar/entity_availability_date_repository.h"

namespace kestrin {

namespace {

// A null entry stands for a key without a record and holds no use, so it is skipped.
template <class R>
void releaseAll(Production& production, QHash<QString, std::shared_ptr<R>>& kept) {
    for (const auto& record : std::as_const(kept)) {
        if (record) {
            repository_detail::releaseRecord(production, record, false);
        }
    }
    kept.clear();
}

}  // namespace

AvailabilityBook::AvailabilityBook(Production& production) : m_production(production) {}

AvailabilityBook::~AvailabilityBook() {
    forget();
}

// A miss is stored as null too, so a key without a live record is not looked up again until
// forget(). The reference points into the hash: copy the pointer before asking for another key,
// since an insert can move the entries.
template <class R>
const std::shared_ptr<R>& AvailabilityBook::kept(QHash<QString, std::shared_ptr<R>>& kept,
                                                 const QString& key) {
    auto found = kept.find(key);
    if (found == kept.end()) {
        found =
            kept.insert(key, key.isEmpty() ? nullptr : retainRecordForUUID<R>(m_production, key));
    }
    return found.value();
}

const LocationPtr& AvailabilityBook::location(const QString& key) {
    return kept(m_locations, key);
}

const CharacterPtr& AvailabilityBook::character(const QString& key) {
    return kept(m_characters, key);
}

const ActorPtr& AvailabilityBook::actor(const QString& key) {
    return kept(m_actors, key);
}

const RecordList<EntityAvailabilityDate>& AvailabilityBook::windowsOf(const QString& entityUUID) {
    auto found = m_windows.find(entityUUID);
    if (found == m_windows.end()) {
        // The empty list goes in first and is filled in place, so an entity without windows is
        // also read just once.
        found = m_windows.insert(entityUUID, {});
        retainSortedEntityAvailabilityDatesForEntityUUID(m_production, found.value(), entityUUID);
    }
    return found.value();
}

void AvailabilityBook::forget() {
    releaseAll(m_production, m_locations);
    releaseAll(m_production, m_characters);
    releaseAll(m_production, m_actors);
    for (const auto& windows : std::as_const(m_windows)) {
        releaseRecords(m_production, windows, false);
    }
    m_windows.clear();
}

}  // namespace kestrin
