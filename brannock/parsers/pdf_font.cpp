// Simple fonts are decoded through a 256-entry table made once per font; composite fonts split
// the string into codes and look each up in the ToUnicode map. Widths are read once per font
// into tables by code; a composite font's codes stand for its CIDs (Identity encodings). A font
// without widths advances 0.6 of its size a code, the pitch of the screenplay's Courier.

#include "brannock/parsers/pdf_font.h"

#include <cmath>
#include <string_view>

#include "brannock/parsers/adobe_glyph_list.h"
#include "brannock/parsers/pdf_capped_buffer.h"
#include "brannock/parsers/pdf_encodings.h"

namespace brannock {

namespace {

// Turns a PDF font's byte strings into Unicode text and, on request, into advance widths.
// fromDictionary builds the decoder: it reads the ToUnicode map, then fills byte tables for a
// simple font, or notes code lengths, CID widths and the embedded program for a composite one.
// Text is sought in the ToUnicode map first, then the encoding, then the font program, each source
// filling only gaps left by the one before, so the set-up order matters. textOfString then works
// from those results, though a composite font's program is parsed only when a code first lacks
// text.
constexpr int kSymbolicFlag = 4;
// Bits of the descriptor's /Flags. setUpSimple wants this one set and the symbolic one clear: 34
// (32 + 2) qualifies, 36 (32 + 4) does not.
constexpr int kNonSymbolicFlag = 32;

PDFToUnicodeMap readCMap(QPDFObjectHandle stream) {
    // When no data comes back, an empty map stands in, and the font is handled as if it had no
    // such map.
    const std::optional<std::string> data =
        PDFCappedBuffer::streamData(stream, PDFFont::kMaxCMapBytes);
    return data ? PDFToUnicodeMap::fromCMapData(*data) : PDFToUnicodeMap();
}

// Composite fonts keep widths for CIDs below this; higher ones take the default width.
constexpr long long kMaxWidthCodes = 1 << 16;
// Bounds the entries read from a /W array and from each list inside it, so a huge array cannot
// stall set-up.
constexpr int kMaxWidthItems = 1 << 16;

// A missing, non-numeric or non-finite value gives the fallback. Widths are summed over a string,
// so a single NaN would spoil the whole advance.
float numberOf(QPDFObjectHandle value, float fallback) {
    double number = 0;
    return value.getValueAsNumber(number) && std::isfinite(number) ? static_cast<float>(number)
                                                                   : fallback;
}

// An empty text passes as white space too; callers rule out codes without text before asking.
bool isAllWhiteSpace(const QString& text) {
    for (const QChar c : text) {
        if (!c.isSpace()) {
            return false;
        }
    }
    return true;
}

// Tallies a string's codes in order: the width of the white space that opens and closes it.
struct AdvanceTally {
    // Null when the caller wants only the text; add then does nothing.
    PDFStringAdvance* advance;
    bool seenText = false;

    void add(float width, bool space, bool wordSpace) {
        if (!advance) {
            return;
        }
        advance->width += width;
        ++advance->codes;
        advance->spaces += wordSpace ? 1 : 0;
        // Visible text resets the trailing run, so only the white space after the last visible
        // code is left at the end. With widths of 0.6, " ab  " ends with leading 0.6 (1 code) and
        // trailing 1.2 (2 codes).
        if (!space) {
            seenText = true;
            advance->trailingWidth = 0;
            advance->trailingCodes = 0;
            advance->trailingSpaces = 0;
            return;
        }
        // Until text is seen, white space counts as both leading and trailing, so in a string of
        // spaces alone both widths equal the full width.
        if (!seenText) {
            advance->leadingWidth += width;
            ++advance->leadingCodes;
            advance->leadingSpaces += wordSpace ? 1 : 0;
        }
        advance->trailingWidth += width;
        ++advance->trailingCodes;
        advance->trailingSpaces += wordSpace ? 1 : 0;
    }
};

// Matches by prefix, so "/Courier-Bold" counts as Courier, while a subset name such as
// "/ABCDEF+Courier" does not. substr clamps to the name's length, so a name shorter than the
// prefix simply differs.
bool nameIsOneOf(const std::string& name, std::initializer_list<std::string_view> prefixes) {
    for (const std::string_view prefix : prefixes) {
        if (std::string_view(name).substr(0, prefix.size()) == prefix) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Returns a decoder even for a value that is no dictionary or a font that throws midway, so
// callers need no null test. The ToUnicode map must be read before the branch, because setUpSimple
// copies its texts into the byte table.
std::shared_ptr<const PDFFont> PDFFont::fromDictionary(QPDFObjectHandle font) {
    auto decoder = std::make_shared<PDFFont>();
    try {
        if (!font.isDictionary()) {
            return decoder;
        }
        QPDFObjectHandle toUnicode = font.getKey("/ToUnicode");
        if (toUnicode.isStream()) {
            decoder->m_toUnicode = readCMap(toUnicode);
        }
        if (font.getKey("/Subtype").isNameAndEquals("/Type0")) {
            // Must come first: it sets m_identity, without which setUpCompositeProgram does
            // nothing.
            decoder->setUpComposite(font);
            QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
            if (descendants.isArray() && descendants.getArrayNItems() > 0) {
                decoder->setUpCompositeWidths(descendants.getArrayItem(0));
                decoder->setUpCompositeProgram(descendants.getArrayItem(0));
            }
        } else {
            // These three depend on their order: the program fills bytes the encoding left
            // unknown, and the widths step classes bytes as white space from the finished texts.
            decoder->setUpSimple(font);
            decoder->setUpSimpleProgram(font);
            decoder->setUpSimpleWidths(font);
        }
    } catch (const std::exception&) {
        // A damaged font decodes what it could read.
    }
    return decoder;
}

// Gathers a base encoding and its /Differences, then merges them with the ToUnicode map into one
// text per byte. A byte no source explains stays out of m_byteKnown, for setUpSimpleProgram to
// try.
void PDFFont::setUpSimple(QPDFObjectHandle font) {
    std::optional<PDFBaseEncoding> base;
    std::array<QString, 256> differences;
    QPDFObjectHandle encoding = font.getKey("/Encoding");
    const bool trueType = font.getKey("/Subtype").isNameAndEquals("/TrueType");
    if (encoding.isName()) {
        base = baseEncodingNamed(encoding.getName());
        m_hasEncoding = base.has_value();
    } else if (encoding.isDictionary()) {
        m_hasEncoding = true;
        QPDFObjectHandle baseName = encoding.getKey("/BaseEncoding");
        base = baseName.isName() ? baseEncodingNamed(baseName.getName()) : std::nullopt;
        if (!base) {
            base = trueType ? PDFBaseEncoding::WinAnsi : PDFBaseEncoding::Standard;
        }
        QPDFObjectHandle list = encoding.getKey("/Differences");
        if (list.isArray()) {
            int code = -1;
            // A table has 256 codes, so the cap leaves ample room for real lists while bounding
            // the work on an oversized one.
            const int count = std::min(list.getArrayNItems(), 4096);
            for (int i = 0; i < count; ++i) {
                QPDFObjectHandle item = list.getArrayItem(i);
                // A number sets the code and each name after it takes the next one: [65 /B /C]
                // makes 65 "B" and 66 "C".
                if (item.isInteger()) {
                    code = static_cast<int>(item.getIntValue());
                } else if (item.isName() && code >= 0 && code < 256) {
                    differences[static_cast<std::size_t>(code)] =
                        AdobeGlyphList::shared().textForGlyphName(
                            std::string_view(item.getName()).substr(1));
                    ++code;
                } else if (item.isName()) {
                    ++code;
                }
            }
        }
    } else {
        // No encoding of its own: a non-symbolic font uses the standard Latin one.
        QPDFObjectHandle descriptor = font.getKey("/FontDescriptor");
        QPDFObjectHandle flagsValue =
            descriptor.isDictionary() ? descriptor.getKey("/Flags") : QPDFObjectHandle();
        // Absent flags count as 0, which is not non-symbolic; the font name alone can then select
        // a base encoding.
        const long long flags = flagsValue.isInteger() ? flagsValue.getIntValue() : 0;
        QPDFObjectHandle baseFont = font.getKey("/BaseFont");
        const bool standardLatin =
            baseFont.isName() &&
            nameIsOneOf(baseFont.getName(), {"/Courier", "/Helvetica", "/Times", "/Arial"});
        if (((flags & kNonSymbolicFlag) && !(flags & kSymbolicFlag)) || standardLatin) {
            base = trueType ? PDFBaseEncoding::WinAnsi : PDFBaseEncoding::Standard;
            m_hasEncoding = true;
        }
    }
    for (int code = 0; code < 256; ++code) {
        const auto index = static_cast<std::size_t>(code);
        QString text = m_toUnicode.textForCode(static_cast<quint32>(code));
        // Noted before any fallback, so textOfString counts a byte as unmapped even when the
        // encoding or the program supplies its text. An empty but non-null map text still counts
        // as mapped and blocks the fallbacks.
        m_byteFromMap[index] = !text.isNull();
        if (text.isNull() && m_hasEncoding) {
            if (!differences[index].isNull()) {
                text = differences[index];
            } else if (base) {
                const char16_t unicode = unicodeForCode(*base, static_cast<unsigned char>(code));
                // A code unused by the base encoding stays unknown instead of becoming a NUL
                // character.
                if (unicode != 0) {
                    text = QString(QChar(unicode));
                }
            }
        }
        if (!text.isNull()) {
            m_byteText[index] = text;
            m_byteKnown.set(index);
        }
    }
}

void PDFFont::setUpSimpleProgram(QPDFObjectHandle font) {
    // With no gaps left there is nothing to gain from decompressing and parsing the program.
    if (m_byteKnown.all()) {
        return;
    }
    QPDFObjectHandle descriptor = font.getKey("/FontDescriptor");
    if (!descriptor.isDictionary()) {
        return;
    }
    QPDFObjectHandle trueType = descriptor.getKey("/FontFile2");
    QPDFObjectHandle type1 = descriptor.getKey("/FontFile");
    const bool byGlyph = trueType.isStream();
    // A TrueType program (/FontFile2) wins over a Type 1 program (/FontFile) if both are present.
    QPDFObjectHandle stream = byGlyph ? trueType : type1;
    if (!stream.isStream()) {
        return;
    }
    std::optional<std::string> data =
        PDFCappedBuffer::streamData(stream, PDFFontProgram::kMaxProgramBytes);
    if (!data) {
        return;
    }
    PDFFontProgram program;
    if (byGlyph) {
        program = PDFFontProgram::fromTrueType(*data);
    } else {
        // A Type 1 program's encoding is in its clear text, the first Length1 bytes.
        QPDFObjectHandle clearLength = stream.getDict().getKey("/Length1");
        // The length is applied only when it really shortens the data: 5000 of 30000 bytes keeps
        // the first 5000, while 40000 or a negative number leaves the data whole.
        if (clearLength.isInteger() && clearLength.getIntValue() > 0 &&
            std::size_t(clearLength.getIntValue()) < data->size()) {
            data->resize(std::size_t(clearLength.getIntValue()));
        }
        program = PDFFontProgram::fromType1(*data);
    }
    for (int code = 0; code < 256; ++code) {
        const auto index = static_cast<std::size_t>(code);
        if (m_byteKnown.test(index)) {
            continue;
        }
        const auto byte = static_cast<unsigned char>(code);
        QString text;
        // Type 1 programs go straight from byte to text; TrueType ones go from byte to glyph and
        // from glyph to text, and either step may find nothing.
        if (!byGlyph) {
            text = program.textForCode(byte);
        } else if (const std::optional<quint32> glyph = program.glyphForCode(byte)) {
            text = program.textForGlyph(*glyph);
        }
        if (!text.isNull()) {
            m_byteText[index] = text;
            m_byteKnown.set(index);
        }
    }
}

void PDFFont::setUpCompositeProgram(QPDFObjectHandle descendant) {
    // Only with an Identity encoding does the code equal the CID, which the glyph lookup relies
    // on. Nothing is decoded here; the handles are just kept for readCompositeProgram.
    if (!m_identity || !descendant.isDictionary() ||
        !descendant.getKey("/Subtype").isNameAndEquals("/CIDFontType2")) {
        return;
    }
    QPDFObjectHandle descriptor = descendant.getKey("/FontDescriptor");
    QPDFObjectHandle file =
        descriptor.isDictionary() ? descriptor.getKey("/FontFile2") : QPDFObjectHandle();
    if (file.isStream()) {
        m_programFile = file;
        m_glyphMap = descendant.getKey("/CIDToGIDMap");
    }
}

// The flag is set before any work, so a program that fails to load is not decoded again for each
// later code. On failure m_program stays null and programTextForCode gives no text.
void PDFFont::readCompositeProgram() const {
    // Read when a code first needs it: most fonts' text maps leave none without text.
    m_programRead = true;
    try {
        const std::optional<std::string> data =
            PDFCappedBuffer::streamData(m_programFile, PDFFontProgram::kMaxProgramBytes);
        if (!data) {
            return;
        }
        QPDFObjectHandle map = m_glyphMap;  // qpdf's tests are not const
        if (map.isStream()) {
            const std::optional<std::string> glyphs =
                PDFCappedBuffer::streamData(map, 2 * std::size_t(kMaxWidthCodes));
            // An unreadable glyph map ends the attempt before m_program is made; treating CIDs as
            // glyph numbers instead could yield wrong letters.
            if (!glyphs || glyphs->size() < 2) {
                return;
            }
            m_cidGlyphs.resize(glyphs->size() / 2);
            // Two bytes per CID, high byte first: CID 3 sits at bytes 6 and 7, and 01 2C there
            // means glyph 300. An odd last byte is ignored.
            for (std::size_t i = 0; i < m_cidGlyphs.size(); ++i) {
                m_cidGlyphs[i] =
                    static_cast<quint16>((static_cast<unsigned char>((*glyphs)[2 * i]) << 8) |
                                         static_cast<unsigned char>((*glyphs)[2 * i + 1]));
            }
        }
        m_program = std::make_unique<PDFFontProgram>(PDFFontProgram::fromTrueType(*data));
    } catch (const std::exception&) {
        m_program.reset();  // a damaged program gives no text
    }
}

// Loads the program on first use, turns the code into a glyph number and asks for that glyph's
// text. The result is null when any step fails, which textOfString shows as an unreadable
// character.
QString PDFFont::programTextForCode(quint32 code) const {
    if (!m_programFile.isInitialized()) {
        return QString();
    }
    if (!m_programRead) {
        readCompositeProgram();
    }
    if (!m_program) {
        return QString();
    }
    // Without a glyph table the code itself is the glyph number; with one, a code past its end has
    // no glyph.
    if (!m_cidGlyphs.empty()) {
        if (code >= m_cidGlyphs.size()) {
            return QString();
        }
        code = m_cidGlyphs[code];
    }
    return m_program->textForGlyph(code);
}

void PDFFont::setUpSimpleWidths(QPDFObjectHandle font) {
    for (int code = 0; code < 256; ++code) {
        const auto index = static_cast<std::size_t>(code);
        // Worked out once here so textOfString need not scan each byte's text. An unknown byte is
        // not white space.
        m_byteSpace[index] = m_byteKnown.test(index) && isAllWhiteSpace(m_byteText[index]);
    }
    QPDFObjectHandle widths = font.getKey("/Widths");
    if (!widths.isArray()) {
        // Only Courier's pitch is known without widths; other fonts are estimated by it.
        QPDFObjectHandle baseFont = font.getKey("/BaseFont");
        // m_measured tells callers whether widths are real or estimated; Courier without /Widths
        // counts as real because its pitch is fixed.
        m_measured = baseFont.isName() && nameIsOneOf(baseFont.getName(), {"/Courier"});
        m_byteWidth.fill(m_defaultWidth);
        return;
    }
    m_measured = true;
    // Type 3 glyphs are measured in their own space; every other font in thousandths.
    float scale = 0.001f;
    QPDFObjectHandle fontMatrix = font.getKey("/FontMatrix");
    if (font.getKey("/Subtype").isNameAndEquals("/Type3") && fontMatrix.isArray() &&
        fontMatrix.getArrayNItems() == 6) {
        // With a matrix starting at 0.01, a width of 50 becomes 0.5 of the font size, not 0.05.
        scale = numberOf(fontMatrix.getArrayItem(0), scale);
    }
    QPDFObjectHandle descriptor = font.getKey("/FontDescriptor");
    const float missing =
        descriptor.isDictionary() ? numberOf(descriptor.getKey("/MissingWidth"), 0) : 0;
    // Fills every byte first, so codes outside the /Widths range keep the missing width.
    m_byteWidth.fill(missing * scale);
    QPDFObjectHandle firstValue = font.getKey("/FirstChar");
    const long long first = firstValue.isInteger() ? firstValue.getIntValue() : 0;
    const int count = widths.getArrayNItems();
    for (int i = 0; i < count; ++i) {
        // Entry i belongs to code first + i: with /FirstChar 32, a second entry of 250 gives code
        // 33 a width of 0.25. Entries outside 0 to 255 are skipped, not wrapped.
        const long long code = first + i;
        if (code < 0 || code > 255) {
            continue;
        }
        m_byteWidth[static_cast<std::size_t>(code)] =
            numberOf(widths.getArrayItem(i), missing) * scale;
    }
}

void PDFFont::setUpCompositeWidths(QPDFObjectHandle descendant) {
    if (!descendant.isDictionary()) {
        return;
    }
    m_measured = true;
    // Set before /W is read, because the table's gaps are filled with this default. Without /DW it
    // is 1000 thousandths, a full font size.
    m_defaultWidth = numberOf(descendant.getKey("/DW"), 1000) * 0.001f;
    QPDFObjectHandle list = descendant.getKey("/W");
    if (!list.isArray()) {
        return;
    }
    // Entries are "first [w w ...]" or "first last w".
    const auto set = [this](long long cid, float width) {
        if (cid < 0 || cid >= kMaxWidthCodes) {
            return;
        }
        const auto index = static_cast<std::size_t>(cid);
        // The table grows only to the highest CID listed; compositeWidth gives the default to
        // codes beyond it.
        if (index >= m_cidWidths.size()) {
            m_cidWidths.resize(index + 1, m_defaultWidth);
        }
        m_cidWidths[index] = width * 0.001f;
    };
    const int count = std::min(list.getArrayNItems(), kMaxWidthItems);
    int i = 0;
    while (i + 1 < count) {
        QPDFObjectHandle first = list.getArrayItem(i);
        QPDFObjectHandle next = list.getArrayItem(i + 1);
        if (!first.isInteger()) {
            // Moves on by one entry to find the next integer, so one bad item does not lose the
            // rest of the list.
            ++i;
            continue;
        }
        const long long cid = first.getIntValue();
        if (next.isArray()) {
            // List form: 120 [500 600] gives CID 120 a width of 0.5 and CID 121 one of 0.6.
            const int widths = std::min(next.getArrayNItems(), kMaxWidthItems);
            for (int j = 0; j < widths; ++j) {
                set(cid + j, numberOf(next.getArrayItem(j), 1000 * m_defaultWidth));
            }
            i += 2;
        } else if (next.isInteger() && i + 2 < count) {
            // Range form: 10 12 700 gives CIDs 10, 11 and 12 a width of 0.7. The last CID is
            // clamped so that a huge range cannot keep the loop running.
            const long long last = std::min(next.getIntValue(), cid + kMaxWidthCodes);
            // The fallback is scaled up to thousandths because set scales it down again.
            const float width = numberOf(list.getArrayItem(i + 2), 1000 * m_defaultWidth);
            for (long long c = cid; c <= last && c < kMaxWidthCodes; ++c) {
                set(c, width);
            }
            i += 3;
        } else {
            ++i;
        }
    }
}

float PDFFont::compositeWidth(quint32 code) const {
    return code < m_cidWidths.size() ? m_cidWidths[code] : m_defaultWidth;
}

// Reads how codes are split and which way the text runs. A named encoding leaves m_codeLengths
// empty, so textOfString takes two bytes a code; an embedded CMap is used here only for its code
// lengths and its writing mode.
void PDFFont::setUpComposite(QPDFObjectHandle font) {
    m_composite = true;
    QPDFObjectHandle encoding = font.getKey("/Encoding");
    if (encoding.isName()) {
        const std::string& name = encoding.getName();
        // Predefined Unicode CMaps give the text in the codes themselves.
        m_unicodeCodes =
            name.find("UCS2") != std::string::npos || name.find("UTF16") != std::string::npos;
        m_hasEncoding = m_unicodeCodes;
        // Predefined CMap names end in "-V" for vertical writing, as in "/Identity-V".
        m_vertical = name.size() > 2 && name.compare(name.size() - 2, 2, "-V") == 0;
        m_identity = name == "/Identity-H" || name == "/Identity-V";
    } else if (encoding.isStream()) {
        m_codeLengths = readCMap(encoding);
        QPDFObjectHandle writingMode = encoding.getDict().getKey("/WMode");
        m_vertical = writingMode.isInteger() && writingMode.getIntValue() == 1;
    }
}

// Decodes one string and, if advance is given, adds to its tallies as it goes. Widths are
// fractions of the font size, before any font size or spacing is applied.
QString PDFFont::textOfString(const std::string& bytes, PDFStringAdvance* advance) const {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (m_vertical) {
        // Top to bottom: no advance along the row, and text that rows cannot read.
        if (advance) {
            *advance = PDFStringAdvance{};
            advance->measured = true;
        }
        return QString::fromLatin1(kUnknownTextMarker);
    }
    AdvanceTally tally{advance};
    if (advance) {
        advance->measured = m_measured;
    }
    if (!m_composite) {
        for (const unsigned char code : bytes) {
            // The last argument marks byte 32 whatever its text, since PDF word spacing goes by
            // the code and not by the character.
            tally.add(m_byteWidth[code], m_byteSpace.test(code), code == 32);
            if (advance && !m_byteFromMap.test(code)) {
                ++advance->unmappedCodes;
            }
            if (m_byteKnown.test(code)) {
                const QString& mapped = m_byteText[code];
                if (mapped.size() == 1) {
                    text += mapped.front();
                } else {
                    text += mapped;
                }
            } else {
                text += QChar(kUnreadableCharacter);
            }
        }
        return text;
    }
    std::size_t i = 0;
    while (i < bytes.size()) {
        int length = m_codeLengths.hasCodespaceRanges()
                         ? m_codeLengths.codeLength(data + i, bytes.size() - i)
                         : 2;
        // At least one byte is always consumed, otherwise a code outside the codespace ranges
        // would loop forever.
        if (length <= 0) {
            length = 1;
        }
        // With two-byte codes, a five-byte string yields two codes and the fifth byte is dropped,
        // without text or width.
        if (i + static_cast<std::size_t>(length) > bytes.size()) {
            break;  // a trailing partial code
        }
        quint32 code = 0;
        // The high byte comes first: 00 41 becomes code 0x41.
        for (int j = 0; j < length; ++j) {
            code = (code << 8) | data[i + static_cast<std::size_t>(j)];
        }
        i += static_cast<std::size_t>(length);
        QString looked;
        // The dense lookup lends a pointer and avoids a copy; otherwise the text lives in looked,
        // which must stay in scope as long as mapped is used.
        const QString* mapped = m_toUnicode.denseTextForCode(code);
        if (!mapped) {
            looked = m_toUnicode.textForCode(code);
            mapped = &looked;
        }
        if (mapped->isNull()) {
            if (advance) {
                ++advance->unmappedCodes;
            }
            // For Unicode CMaps the code is already the UTF-16 unit; otherwise the embedded
            // program is the last source of text.
            if (m_unicodeCodes) {
                looked = QChar(static_cast<char16_t>(code));
            } else {
                looked = programTextForCode(code);
            }
            mapped = &looked;
        }
        // Most codes map to one character: appended and tested as one.
        const bool single = mapped->size() == 1;
        // A code without text is not white space, so an unreadable character ends the leading run
        // and resets the trailing one.
        const bool space =
            single ? mapped->front().isSpace() : !mapped->isNull() && isAllWhiteSpace(*mapped);
        // Only a one-byte code 32 counts for word spacing; a two-byte 00 20 is still a space by
        // its text but not a word space.
        tally.add(compositeWidth(code), space, length == 1 && code == 32);
        if (single) {
            text += mapped->front();
        } else if (!mapped->isNull()) {
            text += *mapped;
        } else {
            text += QChar(kUnreadableCharacter);
        }
    }
    return text;
}

}  // namespace brannock
