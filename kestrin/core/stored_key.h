// Keys as the file stores them, for reads that join whole tables in memory by their keys.

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstddef>
#include <memory>
#include <vector>

namespace kestrin {

// A key as the file stores it, for a whole read's look-ups of every row's keys: hashed by a
// plain mix of its bytes, which spreads random keys as well as QHash's seeded hash of a
// QByteArray at a fraction of its cost.
struct StoredKey {
    QByteArray bytes;

    // The row's bytes without a copy, for a look-up while the row is read.
    static StoredKey viewOf(QByteArrayView stored) {
        return {QByteArray::fromRawData(stored.data(), stored.size())};
    }
    friend bool operator==(const StoredKey& a, const StoredKey& b) { return a.bytes == b.bytes; }
};
size_t qHash(const StoredKey& key, size_t seed = 0) noexcept;

// The bytes of a whole read's keys, kept in large blocks rather than one allocation per key: the
// keys it gives refer to its blocks, so they stay valid while it lives (also once moved) and go
// with it all at once.
class StoredKeyBytes {
public:
    StoredKey keep(QByteArrayView stored);

private:
    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_next = nullptr;
    size_t m_left = 0;  // bytes free in the last block
};

}  // namespace kestrin
