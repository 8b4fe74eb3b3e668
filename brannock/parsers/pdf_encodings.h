// The single-byte base encodings of PDF simple fonts: Standard, WinAnsi and MacRoman, as tables
// of code to Unicode; and the text strings of a document's own (marked-content ActualText).

#pragma once

#include <QString>
#include <optional>
#include <string_view>

namespace brannock {

enum class PDFBaseEncoding { Standard, WinAnsi, MacRoman };

// "/WinAnsiEncoding", "/MacRomanEncoding", "/StandardEncoding"; none for any other name.
std::optional<PDFBaseEncoding> baseEncodingNamed(std::string_view name);

// The character of a code in the encoding; 0 when the code has none.
char16_t unicodeForCode(PDFBaseEncoding encoding, unsigned char code);

// A PDF text string: UTF-16BE after its byte-order mark, UTF-8 after its mark, else
// PDFDocEncoding.
QString textOfPDFTextString(std::string_view bytes);

}  // namespace brannock
