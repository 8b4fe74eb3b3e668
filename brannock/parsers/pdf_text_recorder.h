// Records the text operators of one page as PDFCodeObjects, decoding shown strings with the
// current font. The recorder interprets nothing; the run builder does. The current font carries
// over from page to page, as a string shown before a page's first font operator is decoded with
// the previous page's font.

#pragma once

#include <memory>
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

    void handleOperator(std::string_view name, const PDFOperand* operands,
                        std::size_t count) override;

    std::vector<PDFCodeObject>& codeObjects() { return m_codeObjects; }
    bool overflowed() const { return m_overflowed; }
    // Empties the page's records (the font stays current).
    void clearPage();

private:
    void append(PDFCodeObject object);
    void decode(const std::string& bytes, PDFCodeObject& object) const;

    std::shared_ptr<PDFFontCollection> m_fonts;
    std::shared_ptr<const PDFFont> m_lastFont;
    std::vector<PDFCodeObject> m_codeObjects;
    bool m_overflowed = false;
};

}  // namespace brannock
