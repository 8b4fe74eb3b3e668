// Keyed rolling-XOR scrambler over UTF-8 bytes with a check sum, written as base64url. See the
// header for the format; both directions share the key stream so they stay in step byte by byte.

#include "kestrin/core/text_scrambler.h"

#include <QByteArray>
#include <QStringDecoder>
#include <cstdint>

namespace kestrin {

namespace {

constexpr QByteArray::Base64Options kEncoding =
    QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
constexpr qsizetype kCheckSize = 2;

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

// XORs `bytes` in place with the key stream. The state advances with each scrambled byte, so the
// same plain byte scrambles differently at each position and after each different prefix.
void applyKeyStream(QByteArray& bytes, QByteArrayView key, bool scrambling) {
    std::uint32_t state = seedForKey(key);
    const qsizetype keySize = key.size();
    const char* keyBytes = key.data();
    // One detach for the whole run, not one check per byte.
    char* data = bytes.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto keyByte = static_cast<std::uint8_t>(keyBytes[i % keySize]);
        const auto streamByte = static_cast<std::uint8_t>(keyByte ^ (state >> 24));
        const auto in = static_cast<std::uint8_t>(data[i]);
        const auto out = static_cast<std::uint8_t>(in ^ streamByte);
        data[i] = static_cast<char>(out);
        const std::uint8_t scrambled = scrambling ? out : in;
        state = state * 1664525u + 1013904223u + scrambled + static_cast<std::uint32_t>(i);
    }
}

// Fletcher-16 of the plain bytes.
std::uint16_t checkSum(QByteArrayView bytes) {
    std::uint32_t sum1 = 0;
    std::uint32_t sum2 = 0;
    for (char c : bytes) {
        sum1 = (sum1 + static_cast<std::uint8_t>(c)) % 255;
        sum2 = (sum2 + sum1) % 255;
    }
    return static_cast<std::uint16_t>((sum2 << 8) | sum1);
}

bool isScrambledCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') ||
           u == u'-' || u == u'_';
}

}  // namespace

QString stringWithEncryption(const QString& text) {
    return stringWithEncryption(text, {});
}

QString stringWithEncryption(const QString& text, QByteArrayView key) {
    const QByteArray plain = text.toUtf8();
    const std::uint16_t check = checkSum(plain);
    QByteArray framed;
    framed.reserve(kCheckSize + plain.size());
    framed.append(static_cast<char>(check >> 8));
    framed.append(static_cast<char>(check & 0xff));
    framed.append(plain);
    applyKeyStream(framed, effectiveKey(key), true);
    return QString::fromLatin1(framed.toBase64(kEncoding));
}

QString stringWithDecryption(const QString& scrambled) {
    return stringWithDecryption(scrambled, {}, nullptr);
}

QString stringWithDecryption(const QString& scrambled, QByteArrayView key, bool* ok) {
    if (ok != nullptr) {
        *ok = false;
    }
    // base64 without padding never leaves a single character in the last group.
    if (scrambled.size() % 4 == 1) {
        return {};
    }
    for (QChar c : scrambled) {
        if (!isScrambledCharacter(c)) {
            return {};
        }
    }
    const QByteArray encoded = scrambled.toLatin1();
    auto decoded = QByteArray::fromBase64Encoding(
        encoded, kEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < kCheckSize) {
        return {};
    }
    QByteArray framed = std::move(decoded.decoded);
    // Only the canonical spelling is accepted (no stray bits in the last character).
    if (framed.toBase64(kEncoding) != encoded) {
        return {};
    }
    applyKeyStream(framed, effectiveKey(key), false);
    const QByteArrayView plain = QByteArrayView(framed).sliced(kCheckSize);
    const auto expected = static_cast<std::uint16_t>((static_cast<std::uint8_t>(framed[0]) << 8) |
                                                     static_cast<std::uint8_t>(framed[1]));
    if (checkSum(plain) != expected) {
        return {};
    }
    // A leading U+FEFF is part of the text, not a byte order mark to drop.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(plain);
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
