// Our own PDF text decoder for one font: the Unicode text of a string shown in it. A ToUnicode
// CMap comes first; then the font's encoding (WinAnsi, MacRoman or Standard, with Differences
// through the Adobe Glyph List). Composite (Type0) fonts take two-byte codes under Identity-H/V,
// or the code lengths of their encoding CMap. A string with a code that a font without an
// encoding of its own cannot map reads as the marker "unknownunichar9999".

#pragma once

#include <QString>
#include <array>
#include <bitset>
#include <memory>
#include <qpdf/QPDFObjectHandle.hh>
#include <string>

#include "brannock/parsers/pdf_to_unicode_map.h"

namespace brannock {

inline constexpr char kUnknownTextMarker[] = "unknownunichar9999";

class PDFFont {
public:
    // The CMap streams a font may have are read up to this size.
    static constexpr std::size_t kMaxCMapBytes = 4 << 20;

    // The decoder of a font dictionary; never fails (an unreadable part is left out).
    static std::shared_ptr<const PDFFont> fromDictionary(QPDFObjectHandle font);

    QString textOfString(const std::string& bytes) const;

private:
    void setUpSimple(QPDFObjectHandle font);
    void setUpComposite(QPDFObjectHandle font);

    bool m_composite = false;
    bool m_hasEncoding = false;   // codes the ToUnicode map lacks may still have a meaning
    bool m_unicodeCodes = false;  // composite codes that are UTF-16 units themselves
    PDFToUnicodeMap m_toUnicode;
    PDFToUnicodeMap m_codeLengths;        // codespace ranges of an embedded encoding CMap
    std::array<QString, 256> m_byteText;  // simple fonts: the text of each code
    std::bitset<256> m_byteKnown;
};

}  // namespace brannock
