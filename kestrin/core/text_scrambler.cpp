// Keyed rolling-XOR scrambler over UTF-8 bytes with a check sum, written as base64url. See the
// header for the format. Each direction is one pass over the characters: base64url is written and
// read here, so a scrambled text is checked as it is decoded, never encoded again to compare.

#include "kestrin/core/text_scrambler.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cstdint>

namespace kestrin {

namespace {

constexpr qsizetype kCheckSize = 2;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The six-bit value of each base64url character below 128; -1 for every other character.
constexpr std::array<std::int8_t, 128> kCharacterValues = [] {
    std::array<std::int8_t, 128> values{};
    values.fill(-1);
    for (int i = 0; i < 64; ++i) {
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return values;
}();

QByteArrayView effectiveKey(QByteArrayView key) {
    return key.isEmpty() ? QByteArrayView(kScramblerDefaultKey) : key;
}

// FNV-1a over the key: the starting state of the key stream.
std::uint32_t seedForKey(QByteArrayView key) {
    std::uint32_t hash = 2166136261u;
    for (char c : key) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

// The key stream, one byte at a time. The state advances with each scrambled byte, so the same
// plain byte scrambles differently at each position and after each different prefix; both
// directions advance alike, so they stay in step byte by byte.
class KeyStream {
public:
    explicit KeyStream(QByteArrayView key) : m_key(effectiveKey(key)), m_state(seedForKey(m_key)) {}

    std::uint8_t scramble(std::uint8_t plain) {
        const auto scrambled = static_cast<std::uint8_t>(plain ^ nextByte());
        advance(scrambled);
        return scrambled;
    }
    std::uint8_t restore(std::uint8_t scrambled) {
        const auto plain = static_cast<std::uint8_t>(scrambled ^ nextByte());
        advance(scrambled);
        return plain;
    }

private:
    std::uint8_t nextByte() const {
        return static_cast<std::uint8_t>(static_cast<std::uint8_t>(m_key[m_keyIndex]) ^
                                         (m_state >> 24));
    }
    void advance(std::uint8_t scrambled) {
        m_state = m_state * 1664525u + 1013904223u + scrambled + m_position;
        ++m_position;
        if (++m_keyIndex == m_key.size()) {
            m_keyIndex = 0;
        }
    }

    QByteArrayView m_key;
    std::uint32_t m_state;
    std::uint32_t m_position = 0;  // as the byte's position wraps in 32 bits
    qsizetype m_keyIndex = 0;
};

// The most bytes summed before the sums are taken modulo 255: the second sum stays within 32 bits.
constexpr qsizetype kCheckSumBlock = 5802;

// Fletcher-16 of the plain bytes, the sums taken modulo 255 once a block instead of once a byte
// (the same sums).
std::uint16_t checkSum(QByteArrayView bytes) {
    std::uint32_t sum1 = 0;
    std::uint32_t sum2 = 0;
    for (qsizetype start = 0; start < bytes.size(); start += kCheckSumBlock) {
        for (char c : bytes.sliced(start, std::min(kCheckSumBlock, bytes.size() - start))) {
            sum1 += static_cast<std::uint8_t>(c);
            sum2 += sum1;
        }
        sum1 %= 255;
        sum2 %= 255;
    }
    return static_cast<std::uint16_t>((sum2 << 8) | sum1);
}

// Writes bytes as base64url without padding straight into UTF-16 characters.
class Base64Writer {
public:
    explicit Base64Writer(QChar* out) : m_out(out) {}

    void write(std::uint8_t byte) {
        m_bits = (m_bits << 8) | byte;
        m_count += 8;
        while (m_count >= 6) {
            m_count -= 6;
            *m_out++ = QLatin1Char(kAlphabet[(m_bits >> m_count) & 0x3f]);
        }
    }
    void finish() {
        if (m_count > 0) {
            *m_out++ = QLatin1Char(kAlphabet[(m_bits << (6 - m_count)) & 0x3f]);
        }
    }

private:
    QChar* m_out;
    std::uint32_t m_bits = 0;
    int m_count = 0;
};

}  // namespace

QString stringWithEncryption(const QString& text) {
    return stringWithEncryption(text, {});
}

QString stringWithEncryption(const QString& text, QByteArrayView key) {
    const QByteArray plain = text.toUtf8();
    const std::uint16_t check = checkSum(plain);
    const qsizetype framedSize = kCheckSize + plain.size();
    QString scrambled((framedSize * 4 + 2) / 3, Qt::Uninitialized);
    Base64Writer writer(scrambled.data());
    KeyStream stream(key);
    writer.write(stream.scramble(static_cast<std::uint8_t>(check >> 8)));
    writer.write(stream.scramble(static_cast<std::uint8_t>(check & 0xff)));
    for (char c : plain) {
        writer.write(stream.scramble(static_cast<std::uint8_t>(c)));
    }
    writer.finish();
    return scrambled;
}

QString stringWithDecryption(const QString& scrambled) {
    return stringWithDecryption(scrambled, {}, nullptr);
}

QString stringWithDecryption(const QString& scrambled, QByteArrayView key, bool* ok) {
    return stringWithDecryption(QStringView(scrambled), key, ok);
}

QString stringWithDecryption(QStringView scrambled, QByteArrayView key, bool* ok) {
    if (ok != nullptr) {
        *ok = false;
    }
    // base64 without padding never leaves a single character in the last group.
    const qsizetype length = scrambled.size();
    const qsizetype framedSize = length * 3 / 4;
    if (length % 4 == 1 || framedSize < kCheckSize) {
        return {};
    }
    // Decoded, restored and checked in one pass; small texts need no allocation.
    QVarLengthArray<char, 512> plain(framedSize - kCheckSize);
    KeyStream stream(key);
    std::uint32_t bits = 0;
    int count = 0;
    qsizetype framed = 0;
    std::uint16_t expected = 0;
    for (QChar c : scrambled) {
        const char16_t u = c.unicode();
        const int value = u < 128 ? kCharacterValues[u] : -1;
        if (value < 0) {
            return {};
        }
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            const std::uint8_t byte = stream.restore(static_cast<std::uint8_t>(bits >> count));
            if (framed < kCheckSize) {
                expected = static_cast<std::uint16_t>((expected << 8) | byte);
            } else {
                plain[framed - kCheckSize] = static_cast<char>(byte);
            }
            ++framed;
        }
    }
    // Only the canonical spelling is accepted (no stray bits in the last character).
    if ((bits & ((1u << count) - 1)) != 0) {
        return {};
    }
    const QByteArrayView plainBytes(plain.constData(), plain.size());
    if (checkSum(plainBytes) != expected) {
        return {};
    }
    // A leading U+FEFF is part of the text, not a byte order mark to drop.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(plainBytes);
    if (decoder.hasError()) {
        return {};
    }
    if (text.isNull()) {
        text = QStringLiteral("");
    }
    if (ok != nullptr) {
        *ok = true;
    }
    return text;
}

}  // namespace kestrin
