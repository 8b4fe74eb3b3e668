// Keys kept for a whole read's hash find their rows again after many keys (more than one block of
// bytes), a key longer than a block and an empty key were kept, and after the bytes are moved.

#include "kestrin/core/stored_key.h"

#include <gtest/gtest.h>
#include <QHash>
#include <utility>

namespace {

using kestrin::StoredKey;
using kestrin::StoredKeyBytes;

TEST(StoredKeyBytes, KeptKeysFindTheirValuesAfterManyKeysAndAMove) {
    StoredKeyBytes bytes;
    QHash<StoredKey, int> indexOf;
    constexpr int kKeys = 5000;  // 36 bytes each: several blocks
    const auto keyOf = [](int n) { return QByteArray::number(n).rightJustified(36, 'k'); };
    for (int n = 0; n < kKeys; ++n) {
        const QByteArray row = keyOf(n);  // gone once kept, as a row's bytes are
        indexOf.insert(bytes.keep(row), n);
    }
    const QByteArray longKey(200 * 1024, 'x');
    indexOf.insert(bytes.keep(longKey), -1);
    indexOf.insert(bytes.keep(QByteArrayView()), -2);
    indexOf.insert(bytes.keep("after"), -3);

    const StoredKeyBytes moved = std::move(bytes);
    ASSERT_EQ(indexOf.size(), kKeys + 3);
    for (int n = 0; n < kKeys; ++n) {
        EXPECT_EQ(indexOf.value(StoredKey::viewOf(keyOf(n)), -9), n) << n;
    }
    EXPECT_EQ(indexOf.value(StoredKey::viewOf(longKey), -9), -1);
    EXPECT_EQ(indexOf.value(StoredKey{QByteArray()}, -9), -2);
    EXPECT_EQ(indexOf.value(StoredKey::viewOf("after"), -9), -3);
    EXPECT_EQ(indexOf.value(StoredKey::viewOf(keyOf(kKeys)), -9), -9);
}

}  // namespace
