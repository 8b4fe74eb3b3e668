// The single-byte base encodings of PDF simple fonts: Standard, WinAnsi and MacRoman, as tables
// of code to Unicode.

#pragma once

#include <optional>
#include <string_view>

namespace brannock {

enum class PDFBaseEncoding { Standard, WinAnsi, MacRoman };

// "/WinAnsiEncoding", "/MacRomanEncoding", "/StandardEncoding"; none for any other name.
std::optional<PDFBaseEncoding> baseEncodingNamed(std::string_view name);

// The character of a code in the encoding; 0 when the code has none.
char16_t unicodeForCode(PDFBaseEncoding encoding, unsigned char code);

}  // namespace brannock
