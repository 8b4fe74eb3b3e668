// One pass, linear in the document's size: markup outside start tags and attribute-list
// declarations is stepped over; a start tag's `=` signs and a declaration's quoted default values
// are counted up to the closing `>`.

#include "brannock/parsers/xml_start_tag_scan.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace brannock {

namespace {

// Screenplay files declare no parameter entities; a few are let through.
constexpr int kMaxParameterEntityReferences = 8;

// The document as code units of `Width` bytes each, in its byte order.
template <int Width>
class CodeUnits {
public:
    CodeUnits(const QByteArray& data, bool littleEndian)
        : m_bytes(reinterpret_cast<const unsigned char*>(data.constData())),
          m_count(data.size() / Width),
          m_littleEndian(littleEndian) {}

    qsizetype count() const { return m_count; }

    // The unit at `index`; 0 past the end.
    char32_t at(qsizetype index) const {
        if (index >= m_count) {
            return 0;
        }
        if constexpr (Width == 1) {
            return m_bytes[index];
        } else {
            const unsigned char* unit = m_bytes + index * Width;
            char32_t value = 0;
            for (int i = 0; i < Width; ++i) {
                const int byte = m_littleEndian ? Width - 1 - i : i;
                value = (value << 8) | unit[byte];
            }
            return value;
        }
    }

    bool matches(qsizetype index, std::string_view text) const {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (at(index + qsizetype(i)) != char32_t(static_cast<unsigned char>(text[i]))) {
                return false;
            }
        }
        return true;
    }

    // The index just past the next `text` from `index`; count() when there is none.
    qsizetype skipPast(qsizetype index, std::string_view text) const {
        for (; index < m_count; ++index) {
            if (matches(index, text)) {
                return index + qsizetype(text.size());
            }
        }
        return m_count;
    }

    // The index of the next `unit` from `index`; count() when there is none. Single bytes are
    // found by the C library's search, many at a time.
    qsizetype find(qsizetype index, char unit) const {
        if (index >= m_count) {
            return m_count;
        }
        if constexpr (Width == 1) {
            const void* found = std::memchr(m_bytes + index, unit, std::size_t(m_count - index));
            return found ? static_cast<const unsigned char*>(found) - m_bytes : m_count;
        } else {
            while (index < m_count && at(index) != char32_t(unit)) {
                ++index;
            }
            return index;
        }
    }

private:
    const unsigned char* m_bytes;
    qsizetype m_count = 0;
    bool m_littleEndian = false;
};

bool startsName(char32_t unit) {
    return (unit >= 'A' && unit <= 'Z') || (unit >= 'a' && unit <= 'z') || unit == '_' ||
           unit == ':' || unit >= 0x80;
}

// What a tag or declaration holds outside and inside its quoted values.
struct Markup {
    qsizetype end = 0;  // at its closing `>`, or at a stray `<` that ends it early
    qint64 equalsSigns = 0;
    qint64 quotedValues = 0;
};

template <int Width>
Markup scanMarkup(const CodeUnits<Width>& units, qsizetype index) {
    Markup markup;
    char32_t quote = 0;
    for (; index < units.count(); ++index) {
        const char32_t unit = units.at(index);
        if (quote != 0) {
            quote = unit == quote ? 0 : quote;
        } else if (unit == '"' || unit == '\'') {
            quote = unit;
            ++markup.quotedValues;
        } else if (unit == '=') {
            ++markup.equalsSigns;
        } else if (unit == '>' || unit == '<') {
            break;
        }
    }
    markup.end = index;
    return markup;
}

template <int Width>
bool withinAttributeCap(const CodeUnits<Width>& units, int maxAttributes) {
    // Default values that attribute-list declarations give, wherever they stand (an entity's
    // value included): every element they name gets them on top of its own.
    qint64 defaults = 0;
    int references = 0;
    // Only a `<` or a `%` starts anything counted; the text between is passed in one step. The
    // next of each is kept until the scan passes it, so no stretch is searched twice.
    qsizetype nextAngle = -1;
    qsizetype nextPercent = -1;
    qsizetype index = 0;
    while (index < units.count()) {
        if (nextAngle < index) {
            nextAngle = units.find(index, '<');
        }
        if (nextPercent < index) {
            nextPercent = units.find(index, '%');
        }
        index = std::min(nextAngle, nextPercent);
        if (index >= units.count()) {
            break;
        }
        if (units.at(index) == '%') {
            if (startsName(units.at(index + 1))) {
                // A parameter entity's text may declare attributes in a form the scan never sees.
                if (++references > kMaxParameterEntityReferences) {
                    return false;
                }
            }
            ++index;
        } else if (units.matches(index, "<!ATTLIST")) {
            const Markup declaration = scanMarkup(units, index + 9);
            defaults += declaration.quotedValues;
            if (defaults > maxAttributes) {
                return false;
            }
            index = declaration.end;
        } else if (units.matches(index, "<!--")) {
            index = units.skipPast(index + 4, "-->");
        } else if (units.matches(index, "<![CDATA[")) {
            index = units.skipPast(index + 9, "]]>");
        } else if (units.matches(index, "<?")) {
            index = units.skipPast(index + 2, "?>");
        } else if (!startsName(units.at(index + 1))) {
            ++index;  // an end tag or another declaration
        } else {
            const Markup tag = scanMarkup(units, index + 2);
            if (tag.equalsSigns > maxAttributes) {
                return false;
            }
            index = tag.end;
        }
    }
    return true;
}

}  // namespace

bool startTagsWithinAttributeCap(const QByteArray& data, int maxAttributes) {
    // The width and byte order the first bytes show.
    const auto starts = [&data](std::string_view prefix) {
        return data.startsWith(QByteArrayView(prefix.data(), qsizetype(prefix.size())));
    };
    using namespace std::string_view_literals;
    if (starts("\x00\x00\xFE\xFF"sv) || starts("\x00\x00\x00<"sv)) {
        return withinAttributeCap(CodeUnits<4>(data, false), maxAttributes);
    }
    if (starts("\xFF\xFE\x00\x00"sv) || starts("<\x00\x00\x00"sv)) {
        return withinAttributeCap(CodeUnits<4>(data, true), maxAttributes);
    }
    if (starts("\xFE\xFF"sv) || starts("\x00<"sv)) {
        return withinAttributeCap(CodeUnits<2>(data, false), maxAttributes);
    }
    if (starts("\xFF\xFE"sv) || starts("<\x00"sv)) {
        return withinAttributeCap(CodeUnits<2>(data, true), maxAttributes);
    }
    return withinAttributeCap(CodeUnits<1>(data, false), maxAttributes);
}

}  // namespace brannock
