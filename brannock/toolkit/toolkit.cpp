// zlib streams: deflate with a gzip wrapper (window bits 31), inflate detecting zlib or gzip
// (window bits 47). Inflation grows its buffer by half the input at a time up to the cap, so a
// small bomb cannot ask for unbounded memory.

#include "brannock/toolkit/toolkit.h"

#include <zlib.h>
#include <QStringList>
#include <algorithm>

#include "kestrin/core/string_utilities.h"

namespace brannock {

namespace {

// 15 is zlib's largest window size; adding 16 selects the gzip wrapper and adding 32 lets inflate
// recognise either header.
constexpr int kGzipWindowBits = 31;
constexpr int kDetectWindowBits = 47;
constexpr qsizetype kCompressionChunk = 16384;

float unlimitedWidth() {
    return static_cast<float>(kestrin::kUnlimitedFieldLength) * 100.0f;
}

// Right and centred text gets a width so large that it does not wrap, so the caller's width has no
// effect on its measured height.
float layoutWidth(float width, qint64 alignment) {
    return alignment == Toolkit::kAlignRight || alignment == Toolkit::kAlignCenter
               ? unlimitedWidth()
               : width;
}

// These characters stay at the end of the first part, so splitText looks for them just before the
// cut, while "(" and a line feed are looked for just after it.
bool isKeptBreak(QChar c) {
    return QStringView(u" ;,:?.!").contains(c);
}

}  // namespace

// Parts compare as numbers, not as text: "1.10" is newer than "1.9" because 10 > 9, and "2" equals
// "2.0.0".
qint64 Toolkit::compareVersion(const QString& first, const QString& second) {
    const QStringList a = first.split(u'.');
    const QStringList b = second.split(u'.');
    for (qsizetype i = 0; i < 3; ++i) {
        const int left = i < a.size() ? kestrin::intValue(a.at(i)) : 0;
        const int right = i < b.size() ? kestrin::intValue(b.at(i)) : 0;
        if (left != right) {
            return left > right ? 1 : -1;
        }
    }
    return 0;
}

bool Toolkit::isUsableVersion(const QString& version) {
    // QChar::isDigit also accepts digits of other scripts, hence the extra ASCII test.
    return std::any_of(version.begin(), version.end(),
                       [](QChar c) { return c.isDigit() && c.unicode() < 0x80; });
}

std::optional<QByteArray> Toolkit::compressData(const QByteArray& data) {
    if (data.isEmpty()) {
        return data;
    }
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    QByteArray output(kCompressionChunk, Qt::Uninitialized);
    int status = Z_OK;
    // With Z_FINISH, deflate returns Z_OK while it still needs output room and Z_STREAM_END when
    // all is written; any other status ends the loop as a failure.
    while (status == Z_OK) {
        if (static_cast<qsizetype>(stream.total_out) >= output.size()) {
            output.resize(output.size() + kCompressionChunk);
        }
        // Recomputed on each pass, because resize may have moved the buffer.
        stream.next_out = reinterpret_cast<Bytef*>(output.data() + stream.total_out);
        stream.avail_out = static_cast<uInt>(output.size() - stream.total_out);
        status = deflate(&stream, Z_FINISH);
    }
    // Comes before the status check so that zlib's state is released on failure too.
    deflateEnd(&stream);
    if (status != Z_STREAM_END) {
        return std::nullopt;
    }
    output.resize(static_cast<qsizetype>(stream.total_out));
    return output;
}

std::optional<QByteArray> Toolkit::uncompressGZip(const QByteArray& data) {
    if (data.isEmpty()) {
        return data;
    }
    // 100,000 bytes of input start with a 150,000-byte buffer that grows by 50,000; the 16,384
    // floor keeps tiny inputs from growing in tiny steps.
    const qsizetype half = std::max<qsizetype>(data.size() / 2, kCompressionChunk);
    QByteArray output(std::min(data.size() + half, kMaxUncompressedBytes), Qt::Uninitialized);
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    if (inflateInit2(&stream, kDetectWindowBits) != Z_OK) {
        return std::nullopt;
    }
    int status = Z_OK;
    while (status == Z_OK) {
        if (static_cast<qsizetype>(stream.total_out) >= output.size()) {
            if (output.size() >= kMaxUncompressedBytes) {
                // status is still Z_OK here, so the stream counts as incomplete and the result is
                // nothing, not a shortened content.
                break;  // past the cap
            }
            output.resize(std::min(output.size() + half, kMaxUncompressedBytes));
        }
        stream.next_out = reinterpret_cast<Bytef*>(output.data() + stream.total_out);
        stream.avail_out = static_cast<uInt>(output.size() - stream.total_out);
        // Input that ends early makes inflate report Z_BUF_ERROR once it can make no progress,
        // which also ends the loop.
        status = inflate(&stream, Z_SYNC_FLUSH);
    }
    const bool complete = status == Z_STREAM_END;
    // inflateEnd stands first in the condition so that it runs, and frees the state, whatever the
    // outcome.
    if (inflateEnd(&stream) != Z_OK || !complete) {
        return std::nullopt;
    }
    output.resize(static_cast<qsizetype>(stream.total_out));
    return output;
}

float Toolkit::heightForText(const QString& text, float width, const QFont& font, qint64 alignment,
                             float lineSpacing, float firstLineIndent) {
    if (text.isNull()) {
        return 0;
    }
    const float lineWidth = layoutWidth(width, alignment);
    if (lineSpacing <= 0 && firstLineIndent <= 0) {
        return kestrin::heightInWidth(text, lineWidth, font);
    }
    // The height of one unwrapped line, used both as the room for the indented first line and to
    // count lines below.
    const float line = kestrin::heightInWidth(QStringLiteral("X"), unlimitedWidth(), font);
    QString rest = text;
    float height = 0;
    // An indent as wide as the line or wider is ignored, and the whole text is measured at the
    // full width.
    if (firstLineIndent > 0 && lineWidth > firstLineIndent) {
        // The first line is narrower by the indent.
        const kestrin::TextRange first =
            kestrin::splitText(text, line, lineWidth - firstLineIndent, font);
        height += line;
        // At least one character leaves with the first line, even when none fits beside the
        // indent.
        rest = text.mid(std::max<qsizetype>(first.length, 1));
    }
    const float restHeight = rest.isEmpty() ? 0 : kestrin::heightInWidth(rest, lineWidth, font);
    height += restHeight;
    if (lineSpacing > 0 && line > 0) {
        // Spacing goes between lines only: a height of 36 with lines of 12 is 3 lines, so a
        // spacing of 2 adds 4.
        const float lines = std::round(height / line);
        height += lineSpacing * std::max(0.0f, lines - 1);
    }
    return height;
}

kestrin::TextRange Toolkit::splitText(const QString& text, float height, float width,
                                      const QFont& font, qint64 alignment, float lineSpacing,
                                      float firstLineIndent) {
    const float lineWidth = layoutWidth(width, alignment);
    if (lineSpacing <= 0 && firstLineIndent <= 0) {
        return kestrin::splitText(text, height, lineWidth, font);
    }
    // The longest beginning that fits (heights grow with the text), then back to a break.
    qsizetype low = 0;
    qsizetype high = text.size();
    // Beginnings up to low are taken to fit and those above high not to. The middle rounds up so
    // that low advances: with low 4 and high 5 it tries 5, where rounding down would try 4
    // forever.
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (heightForText(text.left(middle), width, font, alignment, lineSpacing,
                          firstLineIndent) <= height) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    // Text that fits whole needs no break, and the loop below could not read a character at its
    // end.
    if (low == text.size()) {
        return {0, low};
    }
    // For "one, two" with 6 characters fitting, the cut moves back to 5, after the space.
    for (qsizetype end = low; end > 0; --end) {
        const QChar next = text.at(end);
        if (next == u'(' || next == u'\n' || isKeptBreak(text.at(end - 1))) {
            return {0, end};
        }
    }
    // Without a break the cut falls inside a word; the range is empty when nothing fits.
    return {0, low};
}

}  // namespace brannock
