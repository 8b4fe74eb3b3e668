// The list is the resource data/glyphlist.txt: lines "name;XXXX[ XXXX...]" after "#" comments,
// sorted here for a binary search.

#include "brannock/parsers/adobe_glyph_list.h"

#include <QFile>
#include <algorithm>

namespace brannock {

namespace {

// The code points of "XXXX", "XXXXXX" ... runs of hex digits of `width`; none when the text is
// not such a run or names a surrogate.
QString hexRuns(std::string_view digits, std::size_t width) {
    // The width is the number of digits per code point: "00410042" with width 4 gives "AB", while
    // six digits with width 4 give nothing.
    if (digits.empty() || digits.size() % width != 0) {
        return {};
    }
    QString text;
    for (std::size_t i = 0; i < digits.size(); i += width) {
        char32_t value = 0;
        for (std::size_t j = i; j < i + width; ++j) {
            const char c = digits[j];
            int digit = -1;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (c >= 'A' && c <= 'F') {
                // Only capital hex digits count, so "00e9" is refused where "00E9" is read.
                digit = c - 'A' + 10;
            }
            if (digit < 0) {
                // One bad digit discards the whole result, including code points already read.
                return {};
            }
            value = value * 16 + static_cast<char32_t>(digit);
        }
        if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
            return {};
        }
        text += QString::fromUcs4(&value, 1);
    }
    return text;
}

}  // namespace

const AdobeGlyphList& AdobeGlyphList::shared() {
    // Built on the first call and constant afterwards; C++ guarantees that concurrent first calls
    // construct it once.
    static const AdobeGlyphList list;
    return list;
}

AdobeGlyphList::AdobeGlyphList() {
    QFile file(QStringLiteral(":/brannock/parsers/data/glyphlist.txt"));
    // Without the resource the list stays empty, and lookUp still answers names of the "uni" and
    // "u" forms.
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    const QByteArray data = file.readAll();
    for (const QByteArray& line : data.split('\n')) {
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        const qsizetype semicolon = line.indexOf(';');
        if (semicolon <= 0) {
            continue;
        }
        QString text;
        // Trimming drops a carriage return at the end of the line, which would otherwise spoil the
        // last code. A name with several codes gets them joined into one text.
        for (const QByteArray& code : line.mid(semicolon + 1).trimmed().split(' ')) {
            bool ok = false;
            const char32_t value = code.toUInt(&ok, 16);
            if (ok) {
                text += QString::fromUcs4(&value, 1);
            }
        }
        m_entries.emplace_back(line.left(semicolon).toStdString(), text);
    }
    // lookUp's binary search compares names in this same byte order; a different order here would
    // make it miss entries.
    std::sort(m_entries.begin(), m_entries.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
}

// The list is asked first, so a listed name that happens to begin with "u" keeps its listed text.
// Only then are the digits in the name itself read; a null result means the name is unknown.
QString AdobeGlyphList::lookUp(std::string_view name) const {
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), name,
                                     [](const auto& entry, std::string_view key) {
                                         return std::string_view(entry.first) < key;
                                     });
    if (it != m_entries.end() && it->first == name) {
        return it->second;
    }
    // A longer name starting with "uni" is settled here even when its digits are bad; it does not
    // go on to the "u" form.
    if (name.size() > 3 && name.substr(0, 3) == "uni") {
        return hexRuns(name.substr(3), 4);
    }
    if (name.size() >= 5 && name.size() <= 7 && name[0] == 'u') {
        // The width is all the remaining digits, four to six of them, so the name gives a single
        // code point: "u1F600" is U+1F600.
        return hexRuns(name.substr(1), name.size() - 1);
    }
    return {};
}

QString AdobeGlyphList::textForGlyphName(std::string_view name) const {
    // A suffix after the first full stop ("a.sc") does not change the character.
    const std::size_t dot = name.find('.');
    if (dot != std::string_view::npos) {
        name = name.substr(0, dot);
    }
    // A name that starts with the full stop, such as ".notdef", has nothing left and gives no
    // text.
    if (name.empty()) {
        return {};
    }
    if (name.find('_') == std::string_view::npos) {
        return lookUp(name);
    }
    QString text;
    // Each turn takes the part before the next underscore: "f_i" looks up "f", then "i", and gives
    // "fi". A trailing underscore adds nothing, as the rest is then empty and the loop ends.
    while (!name.empty()) {
        const std::size_t underscore = name.find('_');
        const QString part = lookUp(name.substr(0, underscore));
        // One unknown part makes the whole name unknown, so a caller never gets part of a
        // ligature. An empty part, as between two underscores, counts as unknown too.
        if (part.isNull()) {
            return {};
        }
        text += part;
        name =
            underscore == std::string_view::npos ? std::string_view() : name.substr(underscore + 1);
    }
    return text;
}

}  // namespace brannock
