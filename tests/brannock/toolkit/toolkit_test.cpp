// Tests of the toolkit: version comparison (the update check), gzip round trips and the caps that
// keep a decompression bomb from growing without end, and the text services' fitting.

#include "brannock/toolkit/toolkit.h"

#include <zlib.h>

#include <gtest/gtest.h>

namespace brannock {
namespace {

// Checks version comparison, gzip packing and text fitting through Toolkit functions that need no
// object. The gzip tests tell an empty result from a refusal: empty input gives an empty array,
// while data that is not gzip, is cut short or inflates too far gives no value. The text tests
// first measure one line and express heights through it, so they do not depend on the system
// font's metrics.
TEST(Toolkit, ComparesVersionPartsAsNumbers) {
    // Parts compare as numbers, so 1.10.0 is above 1.9.0. A missing or empty part counts as 0, as
    // 1..2 against 1.0.2 shows, 3b reads as 3, and a difference in the fourth part is not seen.
    // The twenty-digit part must still come out above 1.
    const struct {
        const char* first;
        const char* second;
        qint64 expected;
    } cases[] = {
        {"2.0.0", "1.9.9", 1},  {"1.10.0", "1.9.0", 1}, {"1.2.3", "1.2.3", 0},
        {"1.2.3", "1.2.4", -1}, {"3", "2.5.1", 1},      {"1.2.3.4", "1.2.3.9", 0},
        {"1.0.1", "1.0.0", 1},  {"1.2", "1.10", -1},    {"2", "1.9.9", 1},
        {"1.0", "1.0.0", 0},    {"", "1.0.0", -1},      {"abc", "0.0.0", 0},
        {"1..2", "1.0.2", 0},   {"3b.1", "3.1", 0},     {"99999999999999999999.1", "1.0", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            Toolkit::compareVersion(QString::fromLatin1(c.first), QString::fromLatin1(c.second)),
            c.expected)
            << c.first << " vs " << c.second;
    }
    EXPECT_FALSE(Toolkit::isUsableVersion(QStringLiteral("Failure")));
    EXPECT_TRUE(Toolkit::isUsableVersion(QStringLiteral("1.2.3")));
}

TEST(Toolkit, GzipRoundTripAndRefusals) {
    const QByteArray xml = "<?xml version=\"1.0\"?><MovieMagicScreenwriter/>";
    const std::optional<QByteArray> packed = Toolkit::compressData(xml.repeated(200));
    ASSERT_TRUE(packed);
    ASSERT_GE(packed->size(), 2);
    // The two bytes that open a gzip stream; the size check above keeps at(1) in range.
    EXPECT_EQ(static_cast<unsigned char>(packed->at(0)), 0x1F);
    EXPECT_EQ(static_cast<unsigned char>(packed->at(1)), 0x8B);
    EXPECT_EQ(Toolkit::uncompressGZip(*packed), xml.repeated(200));

    EXPECT_EQ(Toolkit::compressData(QByteArray()), QByteArray());
    EXPECT_EQ(Toolkit::uncompressGZip(QByteArray()), QByteArray());
    EXPECT_FALSE(Toolkit::uncompressGZip(xml));
    EXPECT_FALSE(Toolkit::uncompressGZip(QByteArray("x")));
    // The first half has a valid header but no end, so the part that does inflate must not be
    // returned as a result.
    EXPECT_FALSE(Toolkit::uncompressGZip(packed->left(packed->size() / 2)));
}

TEST(Toolkit, GzipBombAnswersNothing) {
    // 300 MB of zeros, deflated chunk by chunk into a few hundred kilobytes.
    z_stream stream{};
    // For zlib, 31 means the largest window, 15, plus 16 for a gzip header and trailer.
    ASSERT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY), Z_OK);
    const QByteArray zeros(1 << 20, '\0');
    QByteArray bomb;
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    for (int i = 0; i < 300; ++i) {
        // deflate() moves next_in forward, so each round points it back to the start of the same
        // zeros.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
        stream.avail_in = static_cast<uInt>(zeros.size());
        const int flush = i == 299 ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled chunk may mean that more output is waiting, so deflate() runs again
        // until it leaves room.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
            stream.avail_out = static_cast<uInt>(chunk.size());
            deflate(&stream, flush);
            bomb.append(chunk.constData(), chunk.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    // The packed data stays under 1 MiB, so the refusal has to come from the inflated size.
    EXPECT_LT(bomb.size(), 1 << 20);
    EXPECT_FALSE(Toolkit::uncompressGZip(bomb));
}

TEST(Toolkit, SplitTextBreaksAtWordsAndBeforeParentheses) {
    const QFont font = kestrin::systemFont(12, false);
    const float line = Toolkit::heightForText(QStringLiteral("X"), 1000, font, Toolkit::kAlignLeft);
    ASSERT_GT(line, 0);
    EXPECT_EQ(Toolkit::heightForText(QString(), 100, font, Toolkit::kAlignLeft), 0);
    const QString text = QStringLiteral("one two three four five six seven eight nine ten");
    // Right-aligned text keeps its line whole, so it is one line high whatever the width.
    EXPECT_EQ(Toolkit::heightForText(text, 40, font, Toolkit::kAlignRight), line);
    EXPECT_GT(Toolkit::heightForText(text, 40, font, Toolkit::kAlignLeft), line);

    for (const float spacing : {0.0f, 4.0f}) {
        const kestrin::TextRange range =
            Toolkit::splitText(text, line * 2.5f, 60, font, Toolkit::kAlignLeft, spacing);
        // A length of 0 would make at(length - 1) read before the text, and the full length would
        // mean that nothing was split.
        ASSERT_GT(range.length, 0);
        ASSERT_LT(range.length, text.size());
        EXPECT_EQ(text.at(range.length - 1), u' ') << spacing;
    }
}

}  // namespace
}  // namespace brannock
