// Our own PDF text decoder for one font: the Unicode text of a string shown in it. A ToUnicode
// CMap comes first; then the font's encoding (WinAnsi, MacRoman or Standard, with Differences
// through the Adobe Glyph List). Composite (Type0) fonts take two-byte codes under Identity-H/V,
// or the code lengths of their encoding CMap; text written top to bottom (a -V CMap, WMode 1)
// is not read, and reads as the marker. A string with a code that a font without an
// encoding of its own cannot map reads as the marker "unknownunichar9999". Each string also
// gives its glyphs' advance: the Widths of a simple font (MissingWidth beyond them), the W array
// and DW of a composite font's descendant, in text space units of one point of font size.

#pragma once

#include <QString>
#include <array>
#include <bitset>
#include <memory>
#include <qpdf/QPDFObjectHandle.hh>
#include <string>
#include <vector>

#include "brannock/parsers/pdf_to_unicode_map.h"

namespace brannock {

inline constexpr char kUnknownTextMarker[] = "unknownunichar9999";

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
    void setUpComposite(QPDFObjectHandle font);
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
    std::bitset<256> m_byteSpace;          // simple fonts: codes whose text is white space
    std::array<float, 256> m_byteWidth{};  // simple fonts: the advance of each code
    std::vector<float> m_cidWidths;        // composite fonts: the W array by code (CID)
    float m_defaultWidth = 0.6f;           // composite DW, or the fixed pitch without widths
    bool m_measured = false;               // widths read from the font, not estimated
    bool m_vertical = false;               // composite fonts written top to bottom
};

}  // namespace brannock
