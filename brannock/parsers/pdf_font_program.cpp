// TrueType tables are read big-endian from the table directory at the program's start; character
// maps of formats 0, 4, 6 and 12 are walked code by code. A Type 1 program's encoding is the
// "dup <code> /<name> put" list after its /Encoding key, or StandardEncoding.

#include "brannock/parsers/pdf_font_program.h"

#include <functional>

#include "brannock/parsers/adobe_glyph_list.h"
#include "brannock/parsers/pdf_encodings.h"

namespace brannock {

namespace {

// Builds lookup tables from an embedded font program in one pass, after which the text and glyph
// queries are plain array reads. For TrueType, the table directory leads to the character maps;
// walkCharacterMap decodes each wanted subtable and hands its code and glyph pairs to a callback.
// One set of callbacks fills texts by glyph, the other glyphs by code, and in both the first entry
// stored wins, so the order of the passes sets the priority. For Type 1, the clear text is cut
// into tokens and the encoding's names become texts by code.
constexpr std::size_t kMaxGlyphs = 1 << 16;

// Big-endian reads that answer nothing past the end.
struct Bytes {
    std::string_view data;

    // Compares by subtraction because offset + length could wrap around for a large offset taken
    // from the file and then seem to fit.
    bool has(std::size_t offset, std::size_t length) const {
        return offset <= data.size() && length <= data.size() - offset;
    }
    quint32 u16(std::size_t offset) const {
        return has(offset, 2) ? (quint32(static_cast<unsigned char>(data[offset])) << 8) |
                                    static_cast<unsigned char>(data[offset + 1])
                              : 0;
    }
    // Each half is checked by itself, so a value cut after two bytes keeps its high half and reads
    // its low half as 0.
    quint32 u32(std::size_t offset) const { return (u16(offset) << 16) | u16(offset + 2); }
};

// Calls `mapped` with each code and glyph of the character map subtable at `offset`; false
// when its format is not read.
bool walkCharacterMap(const Bytes& bytes, std::size_t offset,
                      const std::function<void(quint32, quint32)>& mapped) {
    // The budget belongs to one call, so each subtable starts with the full amount. Codes without
    // a glyph use it up too, which bounds the loops even when nothing is mapped.
    std::size_t budget = PDFFontProgram::kMaxMappedCodes;
    const auto give = [&](quint32 code, quint32 glyph) {
        if (budget == 0) {
            return false;
        }
        --budget;
        // Glyph 0 is the missing glyph. Callbacks never see it, so a code mapped to it stays free
        // for a later map to fill.
        if (glyph != 0) {
            mapped(code, glyph);
        }
        return true;
    };
    switch (bytes.u16(offset)) {
        case 0:
            for (quint32 code = 0; code < 256 && bytes.has(offset + 6 + code, 1); ++code) {
                give(code, static_cast<unsigned char>(bytes.data[offset + 6 + code]));
            }
            return true;
        case 4: {
            // The file stores twice the segment count. With 2 segments and offset 0, the end codes
            // lie at 14, the start codes at 20 (after 4 bytes of ends and a 2-byte pad), the
            // deltas at 24 and the range offsets at 28.
            const std::size_t segments = bytes.u16(offset + 6) / 2;
            const std::size_t ends = offset + 14;
            const std::size_t starts = ends + 2 * segments + 2;
            const std::size_t deltas = starts + 2 * segments;
            const std::size_t rangeOffsets = deltas + 2 * segments;
            // The range offsets come last of the four arrays, so this one check covers the others
            // as well.
            if (!bytes.has(rangeOffsets, 2 * segments)) {
                return false;
            }
            for (std::size_t s = 0; s < segments; ++s) {
                const quint32 first = bytes.u16(starts + 2 * s);
                const quint32 last = bytes.u16(ends + 2 * s);
                const quint32 delta = bytes.u16(deltas + 2 * s);
                const std::size_t rangeOffset = bytes.u16(rangeOffsets + 2 * s);
                // 0xFFFF is left out because it marks the closing segment and is no character. The
                // 32-bit counter lets the loop pass a last code of 0xFFFF without wrapping to 0.
                for (quint32 code = first; code <= last && code != 0xFFFF; ++code) {
                    quint32 glyph = 0;
                    if (rangeOffset == 0) {
                        // Deltas work modulo 65536, which lets them be negative: code 0x41 with
                        // delta 0xFFE4 gives 0x10025, cut to glyph 0x25.
                        glyph = (code + delta) & 0xFFFF;
                    } else {
                        // A range offset counts from its own place in the array, not from the
                        // start of the table. For segment 1 with the array at 28 and a range
                        // offset of 4, the first code's glyph is read at 28 + 2 + 4 = 34.
                        const std::size_t at =
                            rangeOffsets + 2 * s + rangeOffset + 2 * std::size_t(code - first);
                        if (!bytes.has(at, 2)) {
                            // Leaves this segment only; later segments may still point inside the
                            // table.
                            break;
                        }
                        glyph = bytes.u16(at);
                        // A stored 0 must stay 0, since adding the delta would turn a missing
                        // glyph into a real one.
                        glyph = glyph == 0 ? 0 : (glyph + delta) & 0xFFFF;
                    }
                    if (!give(code, glyph)) {
                        return true;
                    }
                }
            }
            return true;
        }
        case 6: {
            const quint32 first = bytes.u16(offset + 6);
            const std::size_t count = bytes.u16(offset + 8);
            for (std::size_t i = 0; i < count && bytes.has(offset + 10 + 2 * i, 2); ++i) {
                // The result can be ignored here: a 16-bit count stays below the budget.
                give(first + quint32(i), bytes.u16(offset + 10 + 2 * i));
            }
            return true;
        }
        case 12: {
            // The count may claim billions of groups; the bounds check in the loop ends it at the
            // table's last whole group.
            const std::size_t groups = bytes.u32(offset + 12);
            for (std::size_t g = 0; g < groups && bytes.has(offset + 16 + 12 * g, 12); ++g) {
                const std::size_t at = offset + 16 + 12 * g;
                const quint32 first = bytes.u32(at);
                // The cap at the last Unicode code point also keeps the 32-bit counter from
                // wrapping when a group claims to end at 0xFFFFFFFF.
                const quint32 last = std::min<quint32>(bytes.u32(at + 4), 0x10FFFF);
                const quint32 glyph = bytes.u32(at + 8);
                for (quint32 code = first; code <= last; ++code) {
                    // Glyphs rise with the codes: a group from 0x41 to 0x43 with glyph 10 gives
                    // 10, 11 and 12.
                    if (!give(code, glyph + (code - first))) {
                        return true;
                    }
                }
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

PDFFontProgram PDFFontProgram::fromTrueType(std::string_view data) {
    PDFFontProgram program;
    const Bytes bytes{data.substr(0, kMaxProgramBytes)};
    // The directory holds 16-byte records from byte 12 on: a tag, a checksum, then the table's
    // offset and length at 8 and 12 within the record.
    const std::size_t tables = bytes.u16(4);
    for (std::size_t t = 0; t < tables && bytes.has(12 + 16 * t, 16); ++t) {
        const std::size_t record = 12 + 16 * t;
        if (bytes.data.substr(record, 4) == "cmap") {
            program.readCharacterMaps(bytes.data, bytes.u32(record + 8), bytes.u32(record + 12));
        }
    }
    return program;
}

void PDFFontProgram::readCharacterMaps(std::string_view data, std::size_t offset,
                                       std::size_t length) {
    const Bytes bytes{data};
    // A table that runs past the program is dropped whole. Offsets below count from the table's
    // own start, so subtables cannot be read outside it.
    if (!bytes.has(offset, length)) {
        return;
    }
    const Bytes table{data.substr(offset, length)};
    const std::size_t maps = table.u16(2);
    // Unicode maps first (Windows full and basic planes, then Unicode platform), for glyphs.
    for (const quint32 wanted : {0x3000Au, 0x30001u, 0u}) {
        // All records are scanned once for each wanted key, so the priority follows the list above
        // and not the order in the file. 0x3000A stands for platform 3, encoding 10; the last pass
        // takes any encoding of platform 0.
        for (std::size_t m = 0; m < maps && table.has(4 + 8 * m, 8); ++m) {
            const quint32 platform = table.u16(4 + 8 * m);
            const quint32 encoding = table.u16(6 + 8 * m);
            const bool unicode =
                wanted == 0 ? platform == 0 : (platform << 16 | encoding) == wanted;
            if (!unicode) {
                continue;
            }
            walkCharacterMap(table, table.u32(8 + 8 * m), [this](quint32 code, quint32 glyph) {
                const bool character = code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF);
                // Format 12 can name 32-bit glyphs; the bound keeps the resize below from growing
                // past 65536 entries. Surrogate codes are no characters by themselves and are
                // passed over.
                if (glyph >= kMaxGlyphs || !character) {
                    return;
                }
                if (glyph >= m_glyphTexts.size()) {
                    m_glyphTexts.resize(glyph + 1);
                }
                // Several codes may share a glyph, and the first one keeps it. Where space and
                // no-break space share one in an ascending map, it reads as a space.
                if (m_glyphTexts[glyph].isNull()) {
                    const char32_t point = code;
                    m_glyphTexts[glyph] = QString::fromUcs4(&point, 1);
                }
            });
        }
    }
    // The code tables of simple fonts: the symbol map, then the Macintosh one.
    for (const quint32 wanted : {0x30000u, 0x10000u}) {
        for (std::size_t m = 0; m < maps && table.has(4 + 8 * m, 8); ++m) {
            if ((table.u16(4 + 8 * m) << 16 | table.u16(6 + 8 * m)) != wanted) {
                continue;
            }
            walkCharacterMap(table, table.u32(8 + 8 * m), [this](quint32 code, quint32 glyph) {
                // Symbol maps place a font's codes at 0xF000 (or another page of 256).
                const quint32 page = code & 0xFF00;
                // Code 0xF041 lands in slot 0x41, as a plain 0x41 would. The test for a negative
                // entry keeps what the symbol map set when the Macintosh map is read after it.
                if ((code < 0x100 || page == 0xF000 || page == 0xF100 || page == 0xF200) &&
                    m_codeGlyphs[code & 0xFF] < 0) {
                    m_codeGlyphs[code & 0xFF] = static_cast<int>(glyph);
                }
            });
        }
    }
}

PDFFontProgram PDFFontProgram::fromType1(std::string_view clearText) {
    PDFFontProgram program;
    clearText = clearText.substr(0, kMaxProgramBytes);
    const std::size_t encoding = clearText.find("/Encoding");
    if (encoding == std::string_view::npos) {
        return program;
    }
    // Whitespace-separated tokens after the key, up to the "def" that ends the encoding.
    std::vector<std::string_view> tokens;
    // Nine is the length of "/Encoding".
    std::size_t at = encoding + 9;
    while (at < clearText.size()) {
        while (at < clearText.size() && std::isspace(static_cast<unsigned char>(clearText[at]))) {
            ++at;
        }
        std::size_t end = at;
        while (end < clearText.size() &&
               !std::isspace(static_cast<unsigned char>(clearText[end]))) {
            ++end;
        }
        if (end == at) {
            break;
        }
        const std::string_view token = clearText.substr(at, end - at);
        // Counts only as the first token, as in "/Encoding StandardEncoding def"; the whole table
        // then comes from the base encoding and no list is read.
        if (token == "StandardEncoding" && tokens.empty()) {
            for (int code = 0; code < 256; ++code) {
                const char16_t unicode =
                    unicodeForCode(PDFBaseEncoding::Standard, static_cast<unsigned char>(code));
                if (unicode != 0) {
                    program.m_codeTexts[std::size_t(code)] = QString(QChar(unicode));
                }
            }
            return program;
        }
        if (token == "def") {
            break;
        }
        tokens.push_back(token);
        at = end;
    }
    // Slides a window of four tokens over the list, so "dup 65 /A put" gives code 65 the text of
    // the name A. Tokens of other shapes, such as the array's size, fail the test and are stepped
    // over.
    for (std::size_t i = 0; i + 3 < tokens.size(); ++i) {
        if (tokens[i] != "dup" || tokens[i + 3] != "put" || tokens[i + 2].size() < 2 ||
            tokens[i + 2][0] != '/') {
            continue;
        }
        int code = -1;
        const std::string_view number = tokens[i + 1];
        // At most three digits reach stoi, so it can neither throw nor overflow; 256 to 999 parse
        // and are then refused by the range check.
        if (!number.empty() && number.size() <= 3 &&
            number.find_first_not_of("0123456789") == std::string_view::npos) {
            code = std::stoi(std::string(number));
        }
        if (code >= 0 && code < 256) {
            program.m_codeTexts[std::size_t(code)] =
                AdobeGlyphList::shared().textForGlyphName(tokens[i + 2].substr(1));
        }
    }
    return program;
}

QString PDFFontProgram::textForGlyph(quint32 glyph) const {
    return glyph < m_glyphTexts.size() ? m_glyphTexts[glyph] : QString();
}

std::optional<quint32> PDFFontProgram::glyphForCode(unsigned char code) const {
    const int glyph = m_codeGlyphs[code];
    // Both -1 (unset) and 0 (the missing glyph) mean that the code shows nothing known.
    return glyph > 0 ? std::optional<quint32>(static_cast<quint32>(glyph)) : std::nullopt;
}

QString PDFFontProgram::textForCode(unsigned char code) const {
    return m_codeTexts[code];
}

}  // namespace brannock
