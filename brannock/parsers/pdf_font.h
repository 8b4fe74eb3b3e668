// Our own PDF text decoder for one font: the Unicode text of a string shown in it. A ToUnicode
// CMap comes first; then the font's encoding (WinAnsi, MacRoman or Standard, with Differences
// through the Adobe Glyph List); then the embedded program's own tables (pdf_font_program.h).
// Composite (Type0) fonts take two-byte codes under Identity-H/V, or the code lengths of their
// encoding CMap; text written top to bottom (a -V CMap, WMode 1) is not read, and reads as the
// marker "unknownunichar9999". A code that the font cannot map reads as kUnreadableCharacter, one
// for each such code, so that the rest of its string keeps its text and its place; the run builder
// counts and drops them. Each string also gives its glyphs' advance: the Widths of a simple font
// (MissingWidth beyond them), the W array and DW of a composite font's descendant, in text space
// units of one point of font size.

#pragma once

#include <QString>
#include <array>
#include <bitset>
#include <memory>
#include <qpdf/QPDFObjectHandle.hh>
#include <string>
#include <vector>

#include "brannock/parsers/pdf_font_program.h"
#include "brannock/parsers/pdf_to_unicode_map.h"

namespace brannock {

inline constexpr char kUnknownTextMarker[] = "unknownunichar9999";
// In place of a code the font has no text for (U+FFFD, the replacement character).
inline constexpr char16_t kUnreadableCharacter = 0xFFFD;

// What a shown string measures, before font size, spacing and scaling apply.
struct PDFStringAdvance {
    float width = 0;          // the sum of the glyph widths, in units of the font size
    float leadingWidth = 0;   // of the white space codes that open the string
    float trailingWidth = 0;  // of the white space codes that close it
    int codes = 0;            // each takes the character spacing
    int spaces = 0;           // single-byte codes 32: each takes the word spacing
    int leadingCodes = 0;     // white space codes that open the string
    int leadingSpaces = 0;
    int trailingCodes = 0;
    int trailingSpaces = 0;
    bool measured = false;  // the font gives its widths (or is Courier): not an estimate
    // Codes the font's text map (ToUnicode) has no text for: read from its encoding or its
    // program instead, or unreadable.
    int unmappedCodes = 0;
};

class PDFFont {
public:
    // The CMap streams a font may have are read up to this size.
    static constexpr std::size_t kMaxCMapBytes = 4 << 20;

    // The decoder of a font dictionary; never fails (an unreadable part is left out).
    static std::shared_ptr<const PDFFont> fromDictionary(QPDFObjectHandle font);

    // The text of a string and, when `advance` is given, what its glyphs measure.
    QString textOfString(const std::string& bytes, PDFStringAdvance* advance = nullptr) const;

private:
    void setUpSimple(QPDFObjectHandle font);
    // The texts the embedded program gives the codes still without one.
    void setUpSimpleProgram(QPDFObjectHandle font);
    void setUpComposite(QPDFObjectHandle font);
    void setUpCompositeProgram(QPDFObjectHandle descendant);
    void readCompositeProgram() const;
    // The text the embedded program gives a composite code; null when none.
    QString programTextForCode(quint32 code) const;
    void setUpSimpleWidths(QPDFObjectHandle font);
    void setUpCompositeWidths(QPDFObjectHandle descendant);
    float compositeWidth(quint32 code) const;

    bool m_composite = false;
    bool m_hasEncoding = false;   // codes the ToUnicode map lacks may still have a meaning
    bool m_unicodeCodes = false;  // composite codes that are UTF-16 units themselves
    PDFToUnicodeMap m_toUnicode;
    PDFToUnicodeMap m_codeLengths;        // codespace ranges of an embedded encoding CMap
    std::array<QString, 256> m_byteText;  // simple fonts: the text of each code
    std::bitset<256> m_byteKnown;
    std::bitset<256> m_byteFromMap;        // simple fonts: the text came from the ToUnicode map
    std::bitset<256> m_byteSpace;          // simple fonts: codes whose text is white space
    std::array<float, 256> m_byteWidth{};  // simple fonts: the advance of each code
    std::vector<float> m_cidWidths;        // composite fonts: the W array by code (CID)
    float m_defaultWidth = 0.6f;           // composite DW, or the fixed pitch without widths
    bool m_measured = false;               // widths read from the font, not estimated
    bool m_vertical = false;               // composite fonts written top to bottom
    bool m_identity = false;               // composite codes that are CIDs (Identity-H/V)
    // Composite fonts: the embedded TrueType program and its CID to glyph map (empty: the CIDs
    // are the glyphs), read on the first code that needs them. The font is used on its pass's
    // thread only, and its document outlives it.
    QPDFObjectHandle m_programFile;
    QPDFObjectHandle m_glyphMap;
    mutable bool m_programRead = false;
    mutable std::unique_ptr<PDFFontProgram> m_program;
    mutable std::vector<quint16> m_cidGlyphs;
};

}  // namespace brannock
