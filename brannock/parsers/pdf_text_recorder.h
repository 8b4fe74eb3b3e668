// Records the text operators of one page as PDFCodeObjects, decoding shown strings with the
// current font. The recorder interprets nothing; the run builder does. The current font carries
// over from page to page, as a string shown before a page's first font operator is decoded with
// the previous page's font.
//
// Marked content that carries an /ActualText (inline, or named in the page's Properties) gives
// the text of the strings shown inside it, whatever their fonts map their codes to (a shaper's
// cluster: glyphs reordered, joined or split, a glyph whose text map entry is another cluster's):
// the first string takes the whole text, the others none and continue its run; their advances
// stay as shown.

#pragma once

#include <QString>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "brannock/parsers/pdf_code_object.h"
#include "brannock/parsers/pdf_content_scanner.h"
#include "brannock/parsers/pdf_font_collection.h"

namespace brannock {

class PDFTextRecorder : public PDFOperatorHandler {
public:
    // A page holding more text operators than this is refused as hostile.
    static constexpr std::size_t kMaxCodeObjects = 1 << 20;

    void setFontCollection(std::shared_ptr<PDFFontCollection> fonts) { m_fonts = std::move(fonts); }
    // The /ActualText strings of the page's named marked-content properties, by name.
    void setNamedActualTexts(std::unordered_map<std::string, std::string> texts) {
        m_namedActualTexts = std::move(texts);
    }

    void handleOperator(std::string_view name, const PDFOperand* operands,
                        std::size_t count) override;

    std::vector<PDFCodeObject>& codeObjects() { return m_codeObjects; }
    bool overflowed() const { return m_overflowed; }
    // Empties the page's records and open marked content (the font stays current).
    void clearPage();

private:
    // An open marked-content sequence: its /ActualText, if any, and its first record.
    struct MarkedContent {
        bool hasActualText = false;
        QString actualText;
        std::size_t firstRecord = 0;
    };
    static constexpr std::size_t kMaxMarkedContentDepth = 64;

    void append(PDFCodeObject object);
    void decode(const std::string& bytes, PDFCodeObject& object) const;
    void beginMarkedContent(const PDFOperand* operands, std::size_t count);
    void endMarkedContent();

    std::shared_ptr<PDFFontCollection> m_fonts;
    std::unordered_map<std::string, std::string> m_namedActualTexts;
    std::vector<MarkedContent> m_markedContent;
    std::size_t m_unsavedMarkedContent = 0;  // opened beyond kMaxMarkedContentDepth
    std::shared_ptr<const PDFFont> m_lastFont;
    std::vector<PDFCodeObject> m_codeObjects;
    bool m_overflowed = false;
};

}  // namespace brannock
