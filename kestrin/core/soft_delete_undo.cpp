#include "kestrin/core/soft_delete_undo.h"

#include "kestrin/core/record.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace kestrin::soft_delete_undo {

namespace {

struct Entry {
    Record* record;  // null once the record went away
    qint64 previousFlag;
};

struct Remembered {
    std::unordered_map<sqlite3*, std::vector<Entry>> byConnection;
    // Where each remembered record stands, so that its going away costs no search.
    std::unordered_multimap<Record*, std::pair<sqlite3*, std::size_t>> places;
};

// One for the program, not one for each thread: a record soft-deleted on one thread may go away
// on another (a job's records handed to the window that shows them), and its going away must
// reach the entry that points at it, or the next transaction on a connection at the same address
// reads a record that is gone.
Remembered& remembered() {
    static Remembered state;
    return state;
}

std::recursive_mutex& rememberedMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void dropPlaces(Remembered& state, Record* record, sqlite3* database, std::size_t from) {
    auto [first, last] = state.places.equal_range(record);
    for (auto it = first; it != last;) {
        if (it->second.first == database && it->second.second >= from) {
            it = state.places.erase(it);
        } else {
            ++it;
        }
    }
    if (state.places.find(record) == state.places.end()) {
        record->setRememberedForUndo(false);
    }
}

}  // namespace

void remember(sqlite3* database, Record& record, qint64 previousFlag) {
    if (!database || sqlite3_get_autocommit(database)) {
        return;  // written for good: nothing to undo
    }
    const std::lock_guard<std::recursive_mutex> lock(rememberedMutex());
    Remembered& state = remembered();
    std::vector<Entry>& entries = state.byConnection[database];
    state.places.emplace(&record, std::make_pair(database, entries.size()));
    entries.push_back({&record, previousFlag});
    record.setRememberedForUndo(true);
}

void forget(Record& record) {
    const std::lock_guard<std::recursive_mutex> lock(rememberedMutex());
    Remembered& state = remembered();
    auto [first, last] = state.places.equal_range(&record);
    for (auto it = first; it != last; ++it) {
        state.byConnection[it->second.first][it->second.second].record = nullptr;
    }
    state.places.erase(&record);
}

std::size_t mark(sqlite3* database) {
    const std::lock_guard<std::recursive_mutex> lock(rememberedMutex());
    Remembered& state = remembered();
    const auto found = state.byConnection.find(database);
    return found == state.byConnection.end() ? 0 : found->second.size();
}

void undoSince(sqlite3* database, std::size_t mark) {
    const std::lock_guard<std::recursive_mutex> lock(rememberedMutex());
    Remembered& state = remembered();
    const auto found = state.byConnection.find(database);
    if (found == state.byConnection.end()) {
        return;
    }
    std::vector<Entry>& entries = found->second;
    for (std::size_t index = entries.size(); index > mark; --index) {
        const Entry& entry = entries[index - 1];
        if (entry.record) {
            entry.record->setDeletedFlagInMemory(entry.previousFlag);
            dropPlaces(state, entry.record, database, index - 1);
        }
    }
    entries.resize(std::min(mark, entries.size()));
    if (entries.empty()) {
        state.byConnection.erase(found);
    }
}

void clear(sqlite3* database) {
    const std::lock_guard<std::recursive_mutex> lock(rememberedMutex());
    Remembered& state = remembered();
    const auto found = state.byConnection.find(database);
    if (found == state.byConnection.end()) {
        return;
    }
    for (const Entry& entry : found->second) {
        if (entry.record) {
            dropPlaces(state, entry.record, database, 0);
        }
    }
    state.byConnection.erase(found);
}

}  // namespace kestrin::soft_delete_undo
