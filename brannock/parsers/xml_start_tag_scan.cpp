// One pass, linear in the document's size: markup outside start tags and attribute-list
// declarations is stepped over; a start tag's `=` signs and a declaration's quoted default values
// are counted up to the closing `>`.

#include "brannock/parsers/xml_start_tag_scan.h"

#include <string_view>

namespace brannock {

namespace {

// Screenplay files declare no parameter entities; a few are let through.
constexpr int kMaxParameterEntityReferences = 8;

// The document as code units of one width and byte order.
class CodeUnits {
public:
    explicit CodeUnits(const QByteArray& data)
        : m_bytes(reinterpret_cast<const unsigned char*>(data.constData())) {
        const auto starts = [&data](std::string_view prefix) {
            return data.startsWith(QByteArrayView(prefix.data(), qsizetype(prefix.size())));
        };
        using namespace std::string_view_literals;
        if (starts("\x00\x00\xFE\xFF"sv) || starts("\x00\x00\x00<"sv)) {
            m_width = 4;
        } else if (starts("\xFF\xFE\x00\x00"sv) || starts("<\x00\x00\x00"sv)) {
            m_width = 4;
            m_littleEndian = true;
        } else if (starts("\xFE\xFF"sv) || starts("\x00<"sv)) {
            m_width = 2;
        } else if (starts("\xFF\xFE"sv) || starts("<\x00"sv)) {
            m_width = 2;
            m_littleEndian = true;
        }
        m_count = data.size() / m_width;
    }

    qsizetype count() const { return m_count; }

    // The unit at `index`; 0 past the end.
    char32_t at(qsizetype index) const {
        if (index >= m_count) {
            return 0;
        }
        if (m_width == 1) {
            return m_bytes[index];
        }
        const unsigned char* unit = m_bytes + index * m_width;
        char32_t value = 0;
        for (int i = 0; i < m_width; ++i) {
            const int byte = m_littleEndian ? m_width - 1 - i : i;
            value = (value << 8) | unit[byte];
        }
        return value;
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

private:
    const unsigned char* m_bytes;
    qsizetype m_count = 0;
    int m_width = 1;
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

Markup scanMarkup(const CodeUnits& units, qsizetype index) {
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

}  // namespace

bool startTagsWithinAttributeCap(const QByteArray& data, int maxAttributes) {
    const CodeUnits units(data);
    // Default values that attribute-list declarations give, wherever they stand (an entity's
    // value included): every element they name gets them on top of its own.
    qint64 defaults = 0;
    qsizetype index = 0;
    int references = 0;
    while (index < units.count()) {
        if (units.at(index) == '%' && startsName(units.at(index + 1))) {
            // A parameter entity's text may declare attributes in a form the scan never sees.
            if (++references > kMaxParameterEntityReferences) {
                return false;
            }
            ++index;
        } else if (units.at(index) != '<') {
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

}  // namespace brannock
