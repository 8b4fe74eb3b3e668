// Codes 32 to 126 are ASCII in all three encodings except where Standard names the typographic
// quotes (39 quoteright, 96 quoteleft). The upper halves are tabled; 0 marks an unused code.

#include "brannock/parsers/pdf_encodings.h"

#include "kestrin/core/string_utilities.h"

namespace brannock {

namespace {

// Standard encoding, codes 161 to 255.
constexpr char16_t kStandardUpper[95] = {
    0x00A1, 0x00A2, 0x00A3, 0x2044, 0x00A5, 0x0192, 0x00A7, 0x00A4, 0x0027, 0x201C, 0x00AB, 0x2039,
    0x203A, 0xFB01, 0xFB02, 0,      0x2013, 0x2020, 0x2021, 0x00B7, 0,      0x00B6, 0x2022, 0x201A,
    0x201E, 0x201D, 0x00BB, 0x2026, 0x2030, 0,      0x00BF, 0,      0x0060, 0x00B4, 0x02C6, 0x02DC,
    0x00AF, 0x02D8, 0x02D9, 0x00A8, 0,      0x02DA, 0x00B8, 0,      0x02DD, 0x02DB, 0x02C7, 0x2014,
    0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0,
    0,      0,      0,      0,      0x00C6, 0,      0x00AA, 0,      0,      0,      0,      0x0141,
    0x00D8, 0x0152, 0x00BA, 0,      0,      0,      0,      0,      0x00E6, 0,      0,      0,
    0x0131, 0,      0,      0x0142, 0x00F8, 0x0153, 0x00DF, 0,      0,      0,      0};

// MacRoman encoding as PDF defines it, codes 128 to 255 (219 is the currency sign, 240 unused).
constexpr char16_t kMacRomanUpper[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3,
    0x00E5, 0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3,
    0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA,
    0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D,
    0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044, 0x00A4, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE,
    0x00CF, 0x00CC, 0x00D3, 0x00D4, 0,      0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7};

// PDFDocEncoding where it differs from Latin-1: codes 24 to 31 (accents) and 128 to 160.
constexpr char16_t kDocAccents[8] = {0x02D8, 0x02C7, 0x02C6, 0x02D9,
                                     0x02DD, 0x02DB, 0x02DA, 0x02DC};
// Indexed by code minus 128, so 0x8D (141) reads entry 13, the left double quote U+201C. The 0 at
// entry 31 is code 159, which has no character; the last entry makes code 160 the euro sign, where
// Latin-1 has a no-break space.
constexpr char16_t kDocUpper[33] = {
    0x2022, 0x2020, 0x2021, 0x2026, 0x2014, 0x2013, 0x0192, 0x2044, 0x2039, 0x203A, 0x2212,
    0x2030, 0x201E, 0x201C, 0x201D, 0x2018, 0x2019, 0x201A, 0x2122, 0xFB01, 0xFB02, 0x0141,
    0x0152, 0x0160, 0x0178, 0x017D, 0x0131, 0x0142, 0x0153, 0x0161, 0x017E, 0,      0x20AC};

}  // namespace

// The names are compared with their leading slash, as qpdf's getName returns them. An unknown name
// gives nullopt rather than a default, so setUpSimple can choose a fallback by font type.
std::optional<PDFBaseEncoding> baseEncodingNamed(std::string_view name) {
    if (name == "/StandardEncoding") {
        return PDFBaseEncoding::Standard;
    }
    if (name == "/WinAnsiEncoding") {
        return PDFBaseEncoding::WinAnsi;
    }
    if (name == "/MacRomanEncoding") {
        return PDFBaseEncoding::MacRoman;
    }
    return std::nullopt;
}

// The shared ASCII range is settled first, so the switch sees only codes 0 to 31 and 127 to 255.
// Control codes and 127 come out as 0 in all three encodings, and callers must treat that 0 as "no
// character", not as text.
char16_t unicodeForCode(PDFBaseEncoding encoding, unsigned char code) {
    if (code >= 32 && code <= 126) {
        if (encoding == PDFBaseEncoding::Standard && code == 39) {
            return 0x2019;
        }
        if (encoding == PDFBaseEncoding::Standard && code == 96) {
            return 0x2018;
        }
        return code;
    }
    switch (encoding) {
        case PDFBaseEncoding::Standard:
            // The test keeps the index within the 95 entries: 161 reads entry 0 and 255 entry 94.
            // Code 174 reads entry 13, the fi ligature U+FB01.
            return code >= 161 ? kStandardUpper[code - 161] : 0;
        case PDFBaseEncoding::MacRoman:
            return code >= 128 ? kMacRomanUpper[code - 128] : 0;
        case PDFBaseEncoding::WinAnsi:
            if (code >= 160) {
                return code;  // Latin-1
            }
            if (code >= 128) {
                // Only 128 to 159 need the Windows conversion; from 160 up the code is its own
                // Unicode value.
                return static_cast<char16_t>(kestrin::convertFromWindows(code));
            }
            return 0;
    }
    return 0;
}

// The byte-order marks must be tested first, since their bytes are also valid PDFDocEncoding
// characters and would otherwise show up as accented letters.
QString textOfPDFTextString(std::string_view bytes) {
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE &&
        static_cast<unsigned char>(bytes[1]) == 0xFF) {
        QString text;
        text.reserve(static_cast<qsizetype>(bytes.size() / 2));
        // Pairs are read high byte first, so FE FF 00 41 gives "A". A surrogate pair arrives as
        // two units, which is how QString stores it; an odd last byte is dropped.
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            text += QChar(static_cast<char16_t>((static_cast<unsigned char>(bytes[i]) << 8) |
                                                static_cast<unsigned char>(bytes[i + 1])));
        }
        return text;
    }
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        return QString::fromUtf8(bytes.data() + 3, static_cast<qsizetype>(bytes.size() - 3));
    }
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) {
        // Plain char may be signed: without the cast a byte such as 0x92 could be negative and
        // miss the range tests below.
        const auto code = static_cast<unsigned char>(byte);
        char16_t unicode = code;
        if (code >= 24 && code <= 31) {
            unicode = kDocAccents[code - 24];
        } else if (code >= 128 && code <= 160) {
            unicode = kDocUpper[code - 128];
        }
        // Byte 0 and the unused code 159 add nothing, so the text can be shorter than the reserved
        // size.
        if (unicode != 0) {
            text += QChar(unicode);
        }
    }
    return text;
}

}  // namespace brannock
