// The CMap program is tokenized with QPDFTokenizer; only the sections between begincodespacerange,
// beginbfchar and beginbfrange and their ends are read, operands taken in twos and threes.
// Destinations are UTF-16BE strings (or glyph names, which are not followed).

#include "brannock/parsers/pdf_to_unicode_map.h"

#include <qpdf/BufferInputSource.hh>
#include <qpdf/QPDFTokenizer.hh>

#include <algorithm>
#include <memory>

namespace brannock {

namespace {

// Reads a font's code-to-text mappings out of a CMap and answers lookups by code. fromCMapData
// walks the tokens as a small state machine, gathers operands until a pair or triple is full, and
// packs code bytes into a number with codeValue, which refuses empty strings and those too long
// for 32 bits. finish has to run after the last entry: it sorts the ranges for the binary search
// in lookUp and, for low codes, fills a table from it. From then on textForCode reads the table,
// or calls lookUp if there is none.
bool codeValue(const std::string& bytes, quint32& code) {
    if (bytes.empty() || bytes.size() > 4) {
        return false;
    }
    code = 0;
    for (const char c : bytes) {
        code = (code << 8) | static_cast<unsigned char>(c);
    }
    return true;
}

// An odd last byte is dropped. Surrogate pairs need no joining, as QString holds UTF-16 units too.
// The unsigned casts keep bytes from 0x80 up from being sign-extended into the other half.
QString utf16BigEndian(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size() / 2));
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        text += QChar(static_cast<char16_t>((static_cast<unsigned char>(bytes[i]) << 8) |
                                            static_cast<unsigned char>(bytes[i + 1])));
    }
    return text;
}

// Only the last unit is raised: base "A" with offset 2 gives "C". An empty base has no last unit
// to index, so it is returned as it is.
QString offsetText(const QString& base, quint32 offset) {
    if (base.isEmpty()) {
        return base;
    }
    QString text = base;
    text[text.size() - 1] = QChar(static_cast<char16_t>(text.back().unicode() + offset));
    return text;
}

enum class Section { None, Codespace, BfChar, BfRange };

}  // namespace

PDFToUnicodeMap PDFToUnicodeMap::fromCMapData(const std::string& data) {
    PDFToUnicodeMap map;
    auto input = std::make_shared<BufferInputSource>("cmap", data);
    QPDFTokenizer tokenizer;
    // Makes the end of input a token of its own, which is what ends the loop below.
    tokenizer.allowEOF();
    Section section = Section::None;
    std::vector<QPDFTokenizer::Token> operands;
    std::vector<std::string> array;
    bool inArray = false;
    for (;;) {
        // Malformed input comes back as a token instead of an exception, and the last argument
        // bounds a token's length.
        const QPDFTokenizer::Token token = tokenizer.readToken(input, "cmap", true, 1 << 16);
        const auto type = token.getType();
        if (type == QPDFTokenizer::tt_eof) {
            break;
        }
        if (type == QPDFTokenizer::tt_word) {
            const std::string& word = token.getValue();
            if (word == "begincodespacerange") {
                section = Section::Codespace;
            } else if (word == "beginbfchar") {
                section = Section::BfChar;
            } else if (word == "beginbfrange") {
                section = Section::BfRange;
            } else if (word.rfind("end", 0) == 0) {
                section = Section::None;
            }
            // Any word also drops a half-gathered pair or triple, so the next entry starts at its
            // first operand.
            operands.clear();
            continue;
        }
        if (section == Section::None) {
            continue;
        }
        if (type == QPDFTokenizer::tt_array_open) {
            inArray = true;
            array.clear();
            continue;
        }
        // Strings inside brackets are gathered aside. The closing bracket falls through and is
        // pushed as an operand, standing for the whole array as the third one of a range.
        if (inArray) {
            if (type == QPDFTokenizer::tt_array_close) {
                inArray = false;
            } else {
                if (type == QPDFTokenizer::tt_string && array.size() < kMaxEntries) {
                    array.push_back(token.getValue());
                }
                continue;
            }
        }
        operands.push_back(token);
        quint32 low = 0;
        quint32 high = 0;
        if (section == Section::Codespace && operands.size() == 2) {
            const std::string& first = operands[0].getValue();
            if (codeValue(first, low) && codeValue(operands[1].getValue(), high) &&
                map.m_codespaces.size() < 256) {
                // The length has to be kept beside the numbers, because leading zero bytes vanish
                // in them: 00 and 0000 both become 0.
                map.m_codespaces.push_back({low, high, static_cast<int>(first.size())});
            }
            operands.clear();
        } else if (section == Section::BfChar && operands.size() == 2) {
            // A pair that cannot be used is still cleared, which keeps the following pairs
            // aligned. A code given twice keeps its later text, as insert replaces.
            if (codeValue(operands[0].getValue(), low) &&
                operands[1].getType() == QPDFTokenizer::tt_string &&
                map.m_chars.size() < kMaxEntries) {
                map.m_chars.insert(low, utf16BigEndian(operands[1].getValue()));
            }
            operands.clear();
        } else if (section == Section::BfRange && operands.size() == 3) {
            const bool codes = codeValue(operands[0].getValue(), low) &&
                               codeValue(operands[1].getValue(), high) && low <= high;
            // For 0010 to 0012 with an array of "A" and "B", code 16 gets "A", 17 gets "B", and 18
            // gets nothing from this entry.
            if (codes && operands[2].getType() == QPDFTokenizer::tt_array_close) {
                // One destination per code of the range, as far as both go.
                for (std::size_t i = 0; i < array.size() && low + i <= high; ++i) {
                    if (map.m_chars.size() >= kMaxEntries) {
                        break;
                    }
                    map.m_chars.insert(low + static_cast<quint32>(i), utf16BigEndian(array[i]));
                }
            } else if (codes && operands[2].getType() == QPDFTokenizer::tt_string &&
                       map.m_ranges.size() < kMaxRanges) {
                // The range is stored whole, so a wide one costs a single entry; offsetText works
                // out its texts later.
                map.m_ranges.push_back({low, high, utf16BigEndian(operands[2].getValue())});
            }
            operands.clear();
        }
    }
    map.finish();
    return map;
}

// The stable sort keeps ranges with the same low in file order. lookUp searches backwards, so the
// later of them is tried first.
void PDFToUnicodeMap::finish() {
    std::stable_sort(m_ranges.begin(), m_ranges.end(),
                     [](const Range& a, const Range& b) { return a.low < b.low; });
    quint32 highest = 0;
    for (auto it = m_chars.constBegin(); it != m_chars.constEnd(); ++it) {
        highest = std::max(highest, it.key());
    }
    for (const Range& range : m_ranges) {
        highest = std::max(highest, range.high);
    }
    // m_dense must stay empty here, since that is how textForCode knows to search. Without the
    // isEmpty test an empty map would get a table of one entry.
    if (isEmpty() || highest >= kDenseCodes) {
        return;
    }
    // A small map (a subset font's glyph numbers) is looked up by index.
    m_dense.resize(highest + 1);
    for (quint32 code = 0; code <= highest; ++code) {
        // This has to be lookUp and not textForCode, which would read the table while it is being
        // filled.
        m_dense[code] = lookUp(code);
    }
}

QString PDFToUnicodeMap::textForCode(quint32 code) const {
    if (!m_dense.empty()) {
        // The table reaches up to the highest mapped code, so a code past its end has no text.
        return code < m_dense.size() ? m_dense[code] : QString();
    }
    return lookUp(code);
}

// A single mapping wins over any range that also covers the code.
QString PDFToUnicodeMap::lookUp(quint32 code) const {
    const auto it = m_chars.constFind(code);
    if (it != m_chars.constEnd()) {
        return it.value();
    }
    // The last range starting at or below the code, and a few before it for overlapping ranges.
    auto upper =
        std::upper_bound(m_ranges.begin(), m_ranges.end(), code,
                         [](quint32 value, const Range& range) { return value < range.low; });
    // Every range before `upper` starts at or below the code, so only its end is tested. With
    // ranges 10–50 and 20–25, code 30 fails the second, then matches the first with offset 20. The
    // step limit bounds the cost of a lookup.
    for (int steps = 0; upper != m_ranges.begin() && steps < 8; ++steps) {
        --upper;
        if (code <= upper->high) {
            return offsetText(upper->base, code - upper->low);
        }
    }
    return {};
}

// The first codespace that matches, in file order, decides. With 00–7F and 8140–FEFC, the bytes 81
// 40 miss the first, as 0x81 is above 0x7F, and match the second, giving 2. Codespaces longer than
// the bytes left are skipped, so nothing past the end is read.
int PDFToUnicodeMap::codeLength(const unsigned char* bytes, std::size_t available) const {
    for (const Codespace& space : m_codespaces) {
        if (static_cast<std::size_t>(space.length) > available) {
            continue;
        }
        quint32 code = 0;
        for (int i = 0; i < space.length; ++i) {
            code = (code << 8) | bytes[i];
        }
        if (code >= space.low && code <= space.high) {
            return space.length;
        }
    }
    return 0;
}

}  // namespace brannock
