// Round trips and malformed input of the text scrambler.

#include "kestrin/core/text_scrambler.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringView>
#include <utility>

#include <gtest/gtest.h>

namespace {

using kestrin::stringWithDecryption;
using kestrin::stringWithEncryption;

// Scrambles texts and reads them back, checking the result, the written form and the refusal of
// damaged input. Decryption reports failure twice, by a null string and by setting its flag to
// false; an empty text comes back empty but not null, which keeps the two apart. The form is fixed
// for a given text and key, so known outputs are compared exactly. The long text mixes characters
// of one to four UTF-8 bytes with markup and line feeds, over 5000 numbered lines.
QString longText() {
    QString text;
    for (int i = 0; i < 5000; ++i) {
        text += QStringLiteral("Rivi %1: äö € 𝄞 <&>\"'|\n").arg(i);
    }
    return text;
}

TEST(TextScrambler, RoundTripsEveryKindOfText) {
    // Each text has something a conversion could lose: a leading byte order mark, outer spaces,
    // markup, characters outside the basic plane. The text with a nul gives its length, 3 + 1 + 6
    // = 10, because fromUtf16 would otherwise stop at the nul.
    const QString cases[] = {
        QStringLiteral("tarvoSOAPLogin"),
        QStringLiteral("pässword"),
        QStringLiteral("Ääkköset – “quotes” 日本語 🎬"),
        QStringLiteral("<a href=\"x\">&amp;</a>'"),
        QString(QChar(0xFEFF)) + QStringLiteral("starts with a BOM"),
        QString::fromUtf16(u"nul\0inside", 10),
        QStringLiteral("  padded  \t\r\n"),
        QStringLiteral("a"),
        longText(),
    };
    for (const QString& text : cases) {
        const QString scrambled = stringWithEncryption(text);
        EXPECT_NE(scrambled, text);
        // Starts false, so the call has to set it to true on success.
        bool ok = false;
        const QString back = stringWithDecryption(scrambled, {}, &ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(back, text) << text.left(40).toStdString();
    }
}

// The scrambled forms that files and replies already hold: every byte of the format stays.
TEST(TextScrambler, KeepsTheFormsAlreadyWritten) {
    // The form holds two bytes more than the UTF-8 text, written six bits to a character without
    // padding: "a" is 1 + 2 = 3 bytes and 4 characters, "abc" is 5 bytes and 7 characters.
    const std::pair<QString, QString> cases[] = {
        {QString(), QStringLiteral("PYQ")},
        {QStringLiteral("a"), QStringLiteral("XOVU")},
        {QStringLiteral("ab"), QStringLiteral("GEdTfw")},
        {QStringLiteral("abc"), QStringLiteral("caNak5M")},
        {QStringLiteral("<e~!>"), QStringLiteral("g_sFIvQTkw")},
        {QStringLiteral("Ääkköset – 日本語 🎬"),
         QStringLiteral("HXzwFgwC0t3x1HbPnzymIST8T-edRFE5UOCO74M7fSA")},
        {QStringLiteral("Row 12 of tblScene as the publishing copy changed it"),
         QStringLiteral(
             "t_pw8GsUE05knCvtcv1cnilRg_ibC3mu6cmaroSzXHa52dufKEdLnmldFsTlNfkkotulZddO")},
    };
    for (const auto& [text, scrambled] : cases) {
        EXPECT_EQ(stringWithEncryption(text), scrambled) << text.toStdString();
        EXPECT_EQ(stringWithDecryption(scrambled), text) << text.toStdString();
    }
    EXPECT_EQ(stringWithEncryption(QStringLiteral("secret value"), "another key"),
              QStringLiteral("KZLwr6Rjrqs6L8bc83s"));
    // A text of many thousand bytes: its check sum, which leads the form, is of every byte.
    const QString scrambledLong = stringWithEncryption(longText());
    EXPECT_TRUE(scrambledLong.startsWith(QStringLiteral("q-Bvz_nmv3RHa2S5")));
    EXPECT_TRUE(scrambledLong.endsWith(QStringLiteral("vTV_KI9L")));
}

// A scrambled text inside a longer one reads as the same text on its own.
TEST(TextScrambler, AScrambledTextReadsInPlace) {
    const QString scrambled = stringWithEncryption(QStringLiteral("in place"));
    const QString around = QStringLiteral("<e~!>") + scrambled + QStringLiteral("<e~!>");
    bool ok = false;
    // The opening mark is 5 characters long, so the view covers just the scrambled text, without a
    // copy.
    EXPECT_EQ(stringWithDecryption(QStringView(around).sliced(5, scrambled.size()), {}, &ok),
              QStringLiteral("in place"));
    EXPECT_TRUE(ok);
    // One character more takes in the "<" of the closing mark, which is outside the alphabet; the
    // whole text is refused, not read up to there.
    EXPECT_TRUE(stringWithDecryption(QStringView(around).sliced(5, scrambled.size() + 1), {}, &ok)
                    .isNull());
    EXPECT_FALSE(ok);
}

TEST(TextScrambler, EmptyTextScramblesToNonEmptyValidText) {
    const QString scrambled = stringWithEncryption(QString());
    EXPECT_FALSE(scrambled.isEmpty());
    EXPECT_EQ(stringWithEncryption(QStringLiteral("")), scrambled);
    const QString back = stringWithDecryption(scrambled);
    EXPECT_TRUE(back.isEmpty());
    // Null is kept for failure, so even a null text comes back as an empty one that isn't null.
    EXPECT_FALSE(back.isNull());
}

TEST(TextScrambler, OutputIsPlainAsciiWithoutMarkup) {
    // Only letters, digits, "-" and "_", so the result can stand in XML, in quotes or in a URL
    // without escaping.
    static const QRegularExpression kSafe(QStringLiteral("^[A-Za-z0-9_-]+$"));
    for (const QString& text : {QStringLiteral("<>&\"'"), QStringLiteral("ä"), longText()}) {
        EXPECT_TRUE(kSafe.match(stringWithEncryption(text)).hasMatch());
    }
}

TEST(TextScrambler, IsDeterministicAndHidesRepeats) {
    EXPECT_EQ(stringWithEncryption(QStringLiteral("same")),
              stringWithEncryption(QStringLiteral("same")));
    // A run of one character does not give a run of one scrambled character.
    const QString scrambled = stringWithEncryption(QString(48, QLatin1Char('a')));
    // 48 equal characters must give at least 11 different ones.
    EXPECT_GT(QSet<QChar>(scrambled.begin(), scrambled.end()).size(), 10);
    EXPECT_NE(stringWithEncryption(QStringLiteral("ab")),
              stringWithEncryption(QStringLiteral("ba")));
}

TEST(TextScrambler, KeyChangesTheFormAndMustMatch) {
    const QString text = QStringLiteral("secret value");
    const QString withDefault = stringWithEncryption(text);
    const QString withOther = stringWithEncryption(text, "another key");
    EXPECT_NE(withDefault, withOther);
    EXPECT_EQ(stringWithDecryption(withOther, "another key"), text);
    // An empty key means the default key, not a scrambling without one.
    EXPECT_EQ(stringWithEncryption(text, QByteArrayView()), withDefault);
    // Starts true, so the call with the wrong key has to set it to false.
    bool ok = true;
    EXPECT_TRUE(stringWithDecryption(withOther, {}, &ok).isNull());
    EXPECT_FALSE(ok);
}

TEST(TextScrambler, MalformedInputGivesNullWithoutCrashing) {
    const QString valid = stringWithEncryption(QStringLiteral("hello world"));
    QString flipped = valid;
    // Picks a letter that differs from the one there, so the text is changed whatever it held.
    // This character carries part of the third byte, the first after the two-byte check sum.
    flipped[3] = flipped[3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    QString lastBits = valid;  // 13 bytes -> 18 characters; the last one carries spare bits
    lastBits[lastBits.size() - 1] = QChar(lastBits.back().unicode() ^ 1);
    // Wrong lengths, characters outside the alphabet, padding and changed contents. Without its
    // last character the form has 17, one over a group of four, which no number of bytes gives.
    // The 4000 underscores have a valid length and alphabet, so only the check sum can refuse
    // them.
    const QString cases[] = {
        QString(),
        QStringLiteral(""),
        QStringLiteral("A"),
        QStringLiteral("AB"),
        QStringLiteral("hello world"),
        QStringLiteral("<xml/>"),
        QStringLiteral("AAAA===="),
        valid + QLatin1Char('='),
        valid.left(valid.size() - 1),
        valid.left(valid.size() - 2) + QStringLiteral("ä"),
        valid + QLatin1Char('A'),
        flipped,
        lastBits,
        QString(4000, QLatin1Char('_')),
    };
    for (const QString& input : cases) {
        bool ok = true;
        EXPECT_TRUE(stringWithDecryption(input, {}, &ok).isNull()) << input.toStdString();
        EXPECT_FALSE(ok);
    }
}

TEST(TextScrambler, LoneSurrogatesComeBackReplaced) {
    // Lone surrogates cannot be written as UTF-8: they come back replaced, not as broken text.
    const QString lone = QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y");
    const QString back = stringWithDecryption(stringWithEncryption(lone));
    // One question mark stands for the surrogate and its neighbours are untouched; this is the one
    // kind of text here that doesn't come back equal.
    EXPECT_EQ(back, QStringLiteral("x?y"));
}

}  // namespace
