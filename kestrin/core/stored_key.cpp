#include "kestrin/core/stored_key.h"

#include <QtGlobal>
#include <algorithm>
#include <cstring>

namespace kestrin {

size_t qHash(const StoredKey& key, size_t seed) noexcept {
    // Eight bytes at a time, each multiplied in and folded, then a final mix.
    const char* data = key.bytes.constData();
    const auto size = static_cast<size_t>(key.bytes.size());
    quint64 hash = seed ^ (size * 0x9E3779B97F4A7C15ULL);
    size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        quint64 word = 0;
        std::memcpy(&word, data + at, 8);
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDULL;
        hash ^= hash >> 32;
    }
    quint64 tail = 0;
    std::memcpy(&tail, data + at, size - at);
    hash = (hash ^ tail) * 0xC4CEB9FE1A85EC53ULL;
    hash ^= hash >> 33;
    return static_cast<size_t>(hash);
}

StoredKey StoredKeyBytes::keep(QByteArrayView stored) {
    constexpr size_t kBlockBytes = 64 * 1024;
    const auto size = static_cast<size_t>(stored.size());
    if (size > m_left) {
        const size_t block = std::max(size, kBlockBytes);
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(block));
        m_next = m_blocks.back().get();
        m_left = block;
    }
    char* kept = m_next;
    if (size > 0) {
        std::memcpy(kept, stored.data(), size);
    }
    m_next += size;
    m_left -= size;
    return {QByteArray::fromRawData(kept, static_cast<qsizetype>(size))};
}

}  // namespace kestrin
