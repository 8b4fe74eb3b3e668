// The fonts of one PDF page by resource name ("F1"), made from the page's Font resource
// dictionary. Decoders are shared through a cache that lives for one pass, so a font used on
// every page is read once.

#pragma once

#include <QString>
#include <map>
#include <memory>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <string>
#include <unordered_map>

#include "brannock/parsers/pdf_font.h"

namespace brannock {

class PDFFontCache {
public:
    // At most this many fonts are kept; further ones are made afresh each time.
    static constexpr std::size_t kMaxFonts = 512;

    std::shared_ptr<const PDFFont> font(QPDFObjectHandle dictionary);

private:
    std::map<QPDFObjGen, std::shared_ptr<const PDFFont>> m_fonts;
};

class PDFFontCollection {
public:
    // Fonts of a "Font" resource dictionary; at most kMaxFonts per page.
    static std::shared_ptr<PDFFontCollection> fromFontDictionary(QPDFObjectHandle fonts,
                                                                 PDFFontCache& cache);

    // The font of the resource name (without the leading "/"), or nullptr.
    std::shared_ptr<const PDFFont> fontNamed(const std::string& name) const;

private:
    std::unordered_map<std::string, std::shared_ptr<const PDFFont>> m_fonts;
};

}  // namespace brannock
