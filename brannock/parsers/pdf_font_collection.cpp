// A font reached directly (not as an indirect object) has no identity to cache it by and is
// decoded for its page alone.

#include "brannock/parsers/pdf_font_collection.h"

namespace brannock {

// Turns font dictionaries into shared decoders and finds them again by resource name.
// fromFontDictionary walks a page's names and asks the cache for each font; the cache looks up the
// dictionary's object id and decodes only on a miss. Names that point at one object therefore
// share a decoder, which shared ownership keeps alive after the cache is gone.
std::shared_ptr<const PDFFont> PDFFontCache::font(QPDFObjectHandle dictionary) {
    const QPDFObjGen id = dictionary.getObjGen();
    if (!dictionary.isIndirect()) {
        return PDFFont::fromDictionary(dictionary);
    }
    const auto it = m_fonts.find(id);
    if (it != m_fonts.end()) {
        return it->second;
    }
    auto decoder = PDFFont::fromDictionary(dictionary);
    // A full cache evicts nothing: the new decoder is still returned, just not kept.
    if (m_fonts.size() < kMaxFonts) {
        m_fonts.emplace(id, decoder);
    }
    return decoder;
}

std::shared_ptr<PDFFontCollection> PDFFontCollection::fromFontDictionary(QPDFObjectHandle fonts,
                                                                         PDFFontCache& cache) {
    auto collection = std::make_shared<PDFFontCollection>();
    if (!fonts.isDictionary()) {
        return collection;
    }
    for (const std::string& key : fonts.getKeys()) {
        if (collection->m_fonts.size() >= PDFFontCache::kMaxFonts) {
            break;
        }
        QPDFObjectHandle font = fonts.getKey(key);
        if (font.isDictionary()) {
            // Drops the leading slash, so "/F1" is stored as "F1", the form fontNamed looks up.
            collection->m_fonts.emplace(key.substr(1), cache.font(font));
        }
    }
    return collection;
}

std::shared_ptr<const PDFFont> PDFFontCollection::fontNamed(const std::string& name) const {
    const auto it = m_fonts.find(name);
    return it == m_fonts.end() ? nullptr : it->second;
}

}  // namespace brannock
