#include "kestrin/core/stored_key.h"

#include <QtGlobal>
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

}  // namespace kestrin
