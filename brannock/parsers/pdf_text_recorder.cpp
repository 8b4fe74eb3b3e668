// Operands are taken from the top of the stack; an operator whose operands are missing or of the
// wrong kind records nothing. A TJ array records one entry per string, each with the array's
// numbers before it; numbers after the last string make one more entry without text.

#include "brannock/parsers/pdf_text_recorder.h"

#include <optional>

#include "brannock/parsers/pdf_encodings.h"

namespace brannock {

namespace {

// Turns a page's operators into a flat list of PDFCodeObjects in the order they arrive, each shown
// string decoded with the font of the last accepted Tf. handleOperator sorts by name: BMC, BDC and
// EMC work on a stack of open marked content, while the other recorded operators are reduced to a
// code and appended if their operands fit. An open sequence keeps only the index of its first
// record, so closing it can walk over what came since and put the replacement text in. Fonts and
// named texts must therefore be set before the operators that use them arrive.
struct Operands {
    const PDFOperand* data;
    std::size_t count;

    // The top `wanted` operands as numbers, first operand first; false unless all are numbers.
    bool takeNumbers(std::size_t wanted, double* numbers) const {
        // The count is unsigned, so it is checked before the subtraction, which would wrap.
        // Surplus operands below the top are ignored: with 8 on the stack and 6 wanted, reading
        // starts at index 2.
        if (count < wanted) {
            return false;
        }
        const std::size_t first = count - wanted;
        for (std::size_t i = 0; i < wanted; ++i) {
            if (data[first + i].kind != PDFOperand::Kind::Number) {
                return false;
            }
            numbers[i] = data[first + i].number;
        }
        return true;
    }

    // The result points into the caller's operands and lives no longer than they do; null means an
    // empty stack or a top operand of another kind.
    const PDFOperand* top(PDFOperand::Kind kind) const {
        return count > 0 && data[count - 1].kind == kind ? &data[count - 1] : nullptr;
    }
};

// The code recorded for an operator name; nothing for operators that are not recorded. Most
// operators of a page draw paths or set colours, so names are told apart by their bytes.
std::optional<PDFTextCode> textCodeOf(std::string_view name) {
    if (name.size() == 1) {
        switch (name[0]) {
            case '\'':
                return PDFTextCode::TQuote;
            case '"':
                return PDFTextCode::TDoubleQuote;
            case 'q':
                return PDFTextCode::q;
            case 'Q':
                return PDFTextCode::Q;
            default:
                return std::nullopt;
        }
    }
    if (name.size() != 2) {
        return std::nullopt;
    }
    const char second = name[1];
    switch (name[0]) {
        case 'T':
            switch (second) {
                case 'j':
                    return PDFTextCode::Tj;
                case 'J':
                    return PDFTextCode::TJ;
                case 'm':
                    return PDFTextCode::Tm;
                case 'D':
                    return PDFTextCode::TD;
                case 'd':
                    return PDFTextCode::Td;
                case '*':
                    return PDFTextCode::TStar;
                case 'L':
                    return PDFTextCode::TL;
                case 'f':
                    return PDFTextCode::Tf;
                case 'w':
                    return PDFTextCode::Tw;
                case 'c':
                    return PDFTextCode::Tc;
                case 'l':
                    return PDFTextCode::Tl;
                case 'z':
                    return PDFTextCode::Tz;
                case 's':
                    return PDFTextCode::Ts;
                default:
                    return std::nullopt;
            }
        case 'B':
            // The explicit optional gives both branches a common type; a bare enumerator and
            // nullopt have none.
            return second == 'T' ? std::optional(PDFTextCode::BT) : std::nullopt;
        case 'E':
            return second == 'T' ? std::optional(PDFTextCode::ET) : std::nullopt;
        case 'c':
            return second == 'm' ? std::optional(PDFTextCode::cm) : std::nullopt;
        default:
            return std::nullopt;
    }
}

// What x and y hold depends on the code: the move of Td and TD, the translation of Tm and cm, and
// for TL the leading in y.
PDFCodeObject record(PDFTextCode code, double x = 0, double y = 0) {
    PDFCodeObject object;
    object.code = code;
    object.x = static_cast<float>(x);
    object.y = static_cast<float>(y);
    return object;
}

// The value is the font size for Tf, the summed adjustment for TJ, and the single operand for the
// spacing and scaling operators.
PDFCodeObject valued(PDFTextCode code, double value) {
    PDFCodeObject object = record(code);
    object.value = static_cast<float>(value);
    return object;
}

}  // namespace

// Open sequences must go together with the records, since their firstRecord indices would point
// into the next page's list. The named texts stay until setNamedActualTexts replaces them.
void PDFTextRecorder::clearPage() {
    m_codeObjects.clear();
    m_overflowed = false;
    m_markedContent.clear();
    m_unsavedMarkedContent = 0;
}

void PDFTextRecorder::beginMarkedContent(const PDFOperand* data, std::size_t count) {
    // Sequences beyond the limit are only counted, so that their ends still pair off. With 66
    // open, two are counted: the next two EMCs lower the counter and the third closes the 64th
    // entry.
    if (m_markedContent.size() >= kMaxMarkedContentDepth) {
        ++m_unsavedMarkedContent;
        return;
    }
    MarkedContent content;
    // An index stays valid when the vector grows, where a pointer or iterator would not. If
    // nothing is recorded before the end, it equals the size and the closing loop does nothing.
    content.firstRecord = m_codeObjects.size();
    // BDC takes a tag and its properties: a dictionary, or a name in the page's Properties.
    if (count >= 2 && data[count - 2].kind == PDFOperand::Kind::Name) {
        const PDFOperand& properties = data[count - 1];
        if (properties.kind == PDFOperand::Kind::Dictionary && properties.hasActualText) {
            content.hasActualText = true;
            content.actualText = textOfPDFTextString(properties.bytes);
        } else if (properties.kind == PDFOperand::Kind::Name) {
            // A name that is not found leaves hasActualText false, and the glyphs keep the text
            // their fonts gave them.
            const auto found = m_namedActualTexts.find(properties.bytes);
            if (found != m_namedActualTexts.end()) {
                content.hasActualText = true;
                content.actualText = textOfPDFTextString(found->second);
            }
        }
    }
    m_markedContent.push_back(std::move(content));
}

void PDFTextRecorder::endMarkedContent() {
    // The counted sequences are the innermost ones, so they end before anything on the stack does.
    if (m_unsavedMarkedContent > 0) {
        --m_unsavedMarkedContent;
        return;
    }
    if (m_markedContent.empty()) {
        return;
    }
    const MarkedContent content = std::move(m_markedContent.back());
    m_markedContent.pop_back();
    if (!content.hasActualText) {
        return;
    }
    // The span's text stands for its glyphs whatever their fonts map them to: a shaper's
    // cluster (a vowel sign drawn before its consonant, a ligature) reads as written.
    bool first = true;
    // With strings "a", "b" and "c" in the span and "xy" as its text, the records end up as "xy",
    // "" and "". An outer sequence closes after the ones inside it, so its text replaces theirs.
    // Records of operators that show nothing have a null text and are passed over.
    for (std::size_t i = content.firstRecord; i < m_codeObjects.size(); ++i) {
        PDFCodeObject& object = m_codeObjects[i];
        if (object.text.isNull()) {
            continue;  // no font, or the numbers after a TJ array's last string
        }
        // Never a null text: that reads as a string shown without a font, which advances not.
        object.text =
            first && !content.actualText.isNull() ? content.actualText : QStringLiteral("");
        // This is written for the first string too, and an outer sequence overwrites what an inner
        // one set: the inner span's first string becomes a continuation if the outer span began
        // with an earlier string.
        object.continuesSpan = !first;
        first = false;
    }
}

// Records past the cap are dropped while the earlier ones stay, and the flag holds until
// clearPage. Callers have to ask overflowed() to learn that the list is cut short.
void PDFTextRecorder::append(PDFCodeObject object) {
    if (m_codeObjects.size() >= kMaxCodeObjects) {
        m_overflowed = true;
        return;
    }
    m_codeObjects.push_back(std::move(object));
}

// Without a current font the text stays null, which marks the string as shown without a font;
// endMarkedContent relies on that difference from an empty text.
void PDFTextRecorder::decode(const std::string& bytes, PDFCodeObject& object) const {
    if (m_lastFont) {
        object.text = m_lastFont->textOfString(bytes, &object.advance);
    }
}

void PDFTextRecorder::handleOperator(std::string_view name, const PDFOperand* data,
                                     std::size_t count) {
    // BMC is opened with a count of 0, so no properties are looked for, but it is still pushed:
    // otherwise its EMC would close the sequence around it.
    if (name.size() == 3 && name[1] == 'M' && name[2] == 'C') {
        if (name[0] == 'B') {
            beginMarkedContent(data, 0);  // BMC: a tag alone
        } else if (name[0] == 'E') {
            endMarkedContent();
        }
        return;
    }
    if (name == "BDC") {
        beginMarkedContent(data, count);
        return;
    }
    const std::optional<PDFTextCode> code = textCodeOf(name);
    if (!code) {
        return;
    }
    const Operands operands{data, count};
    // Filled by takeNumbers, and to be read only where that returned true, since a failed call may
    // have written some of the numbers.
    double n[6];
    switch (*code) {
        case PDFTextCode::Tj:
        case PDFTextCode::TQuote:
        case PDFTextCode::TDoubleQuote:
            // The quote operators also move to the next line. That move gets no record of its own;
            // the code kept in the record tells it.
            if (const PDFOperand* string = operands.top(PDFOperand::Kind::String)) {
                PDFCodeObject object = record(*code);
                decode(string->bytes, object);
                // The double-quote operator sets the word and character spacing first.
                if (*code == PDFTextCode::TDoubleQuote && count >= 3 &&
                    data[count - 3].kind == PDFOperand::Kind::Number &&
                    data[count - 2].kind == PDFOperand::Kind::Number) {
                    object.a = static_cast<float>(data[count - 3].number);
                    object.b = static_cast<float>(data[count - 2].number);
                    // A value of 1 marks a and b as given, so that spacings of zero differ from
                    // none. If the two numbers do not fit, the string is still recorded, without
                    // them.
                    object.value = 1;
                }
                append(std::move(object));
            }
            break;
        case PDFTextCode::TJ: {
            const PDFOperand* array = operands.top(PDFOperand::Kind::Array);
            if (!array) {
                return;
            }
            // Numbers in a row are summed: [(A) 100 20 (B) -5] gives A with 0, B with 120, and a
            // last record with -5 and no text.
            double adjustment = 0;
            for (const PDFOperand& element : array->elements) {
                if (element.kind == PDFOperand::Kind::String) {
                    PDFCodeObject object = valued(PDFTextCode::TJ, adjustment);
                    decode(element.bytes, object);
                    append(std::move(object));
                    adjustment = 0;
                } else if (element.kind == PDFOperand::Kind::Number) {
                    adjustment += element.number;
                }
            }
            if (adjustment != 0) {
                append(valued(PDFTextCode::TJ, adjustment));
            }
            break;
        }
        case PDFTextCode::Tm:
        case PDFTextCode::cm:
            if (operands.takeNumbers(6, n)) {
                // The operands are a b c d e f, the last two being the translation: 1 0 0 1 72 700
                // gives a=1, b=0, c=0, d=1, x=72, y=700.
                PDFCodeObject object = record(*code, n[4], n[5]);
                object.a = static_cast<float>(n[0]);
                object.b = static_cast<float>(n[1]);
                object.c = static_cast<float>(n[2]);
                object.d = static_cast<float>(n[3]);
                append(std::move(object));
            }
            break;
        case PDFTextCode::TD:
        case PDFTextCode::Td:
            if (operands.takeNumbers(2, n)) {
                // The two codes are kept apart because TD, unlike Td, also sets the leading.
                append(record(*code, n[0], n[1]));
            }
            break;
        case PDFTextCode::TStar:
            // The leading is not tracked here, so y is a fixed -1 and not a distance.
            append(record(PDFTextCode::TStar, 0, -1));
            break;
        case PDFTextCode::TL:
            if (operands.takeNumbers(1, n)) {
                // The leading goes into y, not into value as with the other operators of one
                // number.
                append(record(PDFTextCode::TL, 0, n[0]));
            }
            break;
        case PDFTextCode::Tf:
            // A Tf whose operands do not fit leaves the current font as it was. Without a font
            // collection the font becomes null, and the strings after it are recorded with a null
            // text. The record keeps the size but not the font's name.
            if (count >= 2 && data[count - 1].kind == PDFOperand::Kind::Number &&
                data[count - 2].kind == PDFOperand::Kind::Name) {
                const std::string& font = data[count - 2].bytes;
                m_lastFont = m_fonts ? m_fonts->fontNamed(font) : nullptr;
                append(valued(PDFTextCode::Tf, data[count - 1].number));
            }
            break;
        // These take no operands, so whatever is left on the stack does not keep them from being
        // recorded.
        case PDFTextCode::BT:
        case PDFTextCode::ET:
        case PDFTextCode::q:
        case PDFTextCode::Q:
            append(record(*code));
            break;
        case PDFTextCode::Tw:
        case PDFTextCode::Tc:
        case PDFTextCode::Tl:
        case PDFTextCode::Tz:
        case PDFTextCode::Ts:
            if (operands.takeNumbers(1, n)) {
                append(valued(*code, n[0]));
            }
            break;
    }
}

}  // namespace brannock
