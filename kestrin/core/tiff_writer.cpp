// Baseline TIFF encoder: header, one uncompressed strip of RGBA pixels, then the image file
// directory and the values that don't fit in its entries.

#include "kestrin/core/tiff_writer.h"

#include <cstdint>
#include <limits>

namespace kestrin {

namespace {

enum FieldType : std::uint16_t { kShort = 3, kLong = 4, kRational = 5 };

constexpr std::uint32_t kHeaderSize = 8;
constexpr std::uint16_t kEntryCount = 14;
constexpr std::uint32_t kEntrySize = 12;
constexpr std::uint32_t kPixelsPerInch = 72;

void appendShort(QByteArray& out, std::uint16_t value) {
    out.append(char(value & 0xff));
    out.append(char(value >> 8));
}

void appendLong(QByteArray& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.append(char((value >> shift) & 0xff));
    }
}

// A SHORT value sits left-justified in the entry's four value bytes.
void appendShortEntry(QByteArray& out, std::uint16_t tag, std::uint16_t value) {
    appendShort(out, tag);
    appendShort(out, kShort);
    appendLong(out, 1);
    appendShort(out, value);
    appendShort(out, 0);
}

void appendEntry(QByteArray& out, std::uint16_t tag, FieldType type, std::uint32_t count,
                 std::uint32_t valueOrOffset) {
    appendShort(out, tag);
    appendShort(out, type);
    appendLong(out, count);
    appendLong(out, valueOrOffset);
}

}  // namespace

QByteArray tiffRepresentation(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    if (rgba.isNull()) {
        return {};
    }
    const auto width = std::uint64_t(rgba.width());
    const auto height = std::uint64_t(rgba.height());
    const std::uint64_t rowBytes = width * 4;
    const std::uint64_t pixelBytes = rowBytes * height;
    // Room for the directory and its values must stay below the 32-bit offset limit too.
    if (pixelBytes > std::numeric_limits<std::uint32_t>::max() - 4096) {
        return {};
    }

    const std::uint32_t directoryOffset =
        kHeaderSize + std::uint32_t(pixelBytes) + std::uint32_t(pixelBytes & 1);
    const std::uint32_t directorySize = 2 + kEntryCount * kEntrySize + 4;
    const std::uint32_t bitsOffset = directoryOffset + directorySize;
    const std::uint32_t xResolutionOffset = bitsOffset + 8;
    const std::uint32_t yResolutionOffset = xResolutionOffset + 8;

    QByteArray out;
    out.reserve(qsizetype(yResolutionOffset + 8));
    out.append("II", 2);
    appendShort(out, 42);
    appendLong(out, directoryOffset);

    for (int y = 0; y < rgba.height(); ++y) {
        out.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), qsizetype(rowBytes));
    }
    if (pixelBytes & 1) {
        out.append('\0');
    }

    // Entries in ascending tag order, as readers require.
    appendShort(out, kEntryCount);
    appendEntry(out, 256, kLong, 1, std::uint32_t(width));       // ImageWidth
    appendEntry(out, 257, kLong, 1, std::uint32_t(height));      // ImageLength
    appendEntry(out, 258, kShort, 4, bitsOffset);                // BitsPerSample
    appendShortEntry(out, 259, 1);                               // Compression: none
    appendShortEntry(out, 262, 2);                               // PhotometricInterpretation: RGB
    appendEntry(out, 273, kLong, 1, kHeaderSize);                // StripOffsets
    appendShortEntry(out, 277, 4);                               // SamplesPerPixel
    appendEntry(out, 278, kLong, 1, std::uint32_t(height));      // RowsPerStrip
    appendEntry(out, 279, kLong, 1, std::uint32_t(pixelBytes));  // StripByteCounts
    appendEntry(out, 282, kRational, 1, xResolutionOffset);      // XResolution
    appendEntry(out, 283, kRational, 1, yResolutionOffset);      // YResolution
    appendShortEntry(out, 284, 1);                               // PlanarConfiguration: chunky
    appendShortEntry(out, 296, 2);                               // ResolutionUnit: inch
    appendShortEntry(out, 338, 2);                               // ExtraSamples: unassociated alpha
    appendLong(out, 0);                                          // no further directory

    for (int sample = 0; sample < 4; ++sample) {
        appendShort(out, 8);
    }
    appendLong(out, kPixelsPerInch);
    appendLong(out, 1);
    appendLong(out, kPixelsPerInch);
    appendLong(out, 1);
    return out;
}

}  // namespace kestrin
