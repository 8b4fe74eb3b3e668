// The text an embedded font program gives its glyphs, for the codes a PDF font's own maps leave
// without text: a TrueType program's Unicode character map read backwards (glyph to character)
// and the code table a simple TrueType font shows its codes through (the (3,0) or (1,0) map); a
// Type 1 program's built-in encoding, by its glyph names. Hostile programs are bounded: tables
// are read only within the program's bytes, and a damaged one gives nothing.

#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brannock {

class PDFFontProgram {
public:
    PDFFontProgram() { m_codeGlyphs.fill(-1); }

    // Programs are read up to this size.
    static constexpr std::size_t kMaxProgramBytes = 16 << 20;
    // Codes of a character map walked at most, over all its ranges.
    static constexpr std::size_t kMaxMappedCodes = 1 << 20;

    static PDFFontProgram fromTrueType(std::string_view data);
    // The clear-text part of a Type 1 program.
    static PDFFontProgram fromType1(std::string_view clearText);

    // The text of a TrueType glyph; null when the program gives none.
    QString textForGlyph(quint32 glyph) const;
    // The glyph a simple TrueType font's code shows; none when its tables do not say.
    std::optional<quint32> glyphForCode(unsigned char code) const;
    // The text of a code in a Type 1 program's built-in encoding; null when it has none.
    QString textForCode(unsigned char code) const;

private:
    void readCharacterMaps(std::string_view data, std::size_t offset, std::size_t length);

    std::vector<QString> m_glyphTexts;  // by glyph
    std::array<int, 256> m_codeGlyphs;  // by simple-font code; -1: none
    std::array<QString, 256> m_codeTexts;
};

}  // namespace brannock
