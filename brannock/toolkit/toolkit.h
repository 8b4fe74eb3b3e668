// Small stateless services of the utilities framework: comparing dotted version texts (the update
// check), gzip compression and decompression (compressed Screenwriter files), and measuring or
// splitting a text laid out in a width (through Kestrin's text measuring). Thread-safe; the text
// services need a thread that may use fonts.

#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <optional>

#include "kestrin/core/text_measuring.h"

namespace brannock {

class Toolkit {
public:
    // Decompression answers nothing rather than more than this.
    static constexpr qsizetype kMaxUncompressedBytes = qsizetype(256) << 20;

    // Alignment codes of the text services.
    static constexpr qint64 kAlignLeft = 0;
    static constexpr qint64 kAlignRight = 1;
    static constexpr qint64 kAlignCenter = 2;

    // 1 when `first` is the newer version, -1 when `second` is, 0 when equal. The first three
    // dot-separated parts compare as integers (a part's leading sign and digits; missing parts
    // count as 0); later parts are ignored.
    static qint64 compareVersion(const QString& first, const QString& second);
    // True when the text holds a digit, so that comparing it means something.
    static bool isUsableVersion(const QString& version);

    // gzip of the bytes; empty input comes back unchanged; nothing when zlib cannot start.
    static std::optional<QByteArray> compressData(const QByteArray& data);
    // The content of a complete gzip or zlib stream; empty input comes back unchanged; nothing
    // for anything else or for content above kMaxUncompressedBytes.
    static std::optional<QByteArray> uncompressGZip(const QByteArray& data);

    // The height of the text laid out in the width: left alignment (and codes other than the
    // three) wraps at words, right and centre keep each line whole. 0 for a null text.
    static float heightForText(const QString& text, float width, const QFont& font,
                               qint64 alignment, float lineSpacing = 0, float firstLineIndent = 0);
    // The range from 0 of the longest beginning that fits the height and ends after a space or
    // one of ";,:?.!" or before "(" or a line feed.
    static kestrin::TextRange splitText(const QString& text, float height, float width,
                                        const QFont& font, qint64 alignment, float lineSpacing = 0,
                                        float firstLineIndent = 0);
};

}  // namespace brannock
