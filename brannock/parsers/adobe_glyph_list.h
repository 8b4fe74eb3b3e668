// Glyph names to Unicode text, for PDF fonts whose encodings name their glyphs (the Differences
// of an encoding dictionary). Names of the Adobe Glyph List, "uniXXXX" sequences and "uXXXX[XX]"
// are understood; ligature names joined by "_" map part by part.

#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brannock {

class AdobeGlyphList {
public:
    // Loaded once from the program's resources; thread-safe.
    static const AdobeGlyphList& shared();

    // The text of the glyph name, or a null QString when it has none.
    QString textForGlyphName(std::string_view name) const;

private:
    AdobeGlyphList();
    QString lookUp(std::string_view name) const;

    std::vector<std::pair<std::string, QString>> m_entries;  // sorted by name
};

}  // namespace brannock
