// Operands are taken from the top of the stack; an operator whose operands are missing or of the
// wrong kind records nothing. A TJ array records one entry per string, each with the array's
// numbers before it; numbers after the last string make one more entry without text.

#include "brannock/parsers/pdf_text_recorder.h"

namespace brannock {

namespace {

struct Operands {
    const PDFOperand* data;
    std::size_t count;

    // The top `wanted` operands as numbers, first operand first; false unless all are numbers.
    bool takeNumbers(std::size_t wanted, double* numbers) const {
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

    const PDFOperand* top(PDFOperand::Kind kind) const {
        return count > 0 && data[count - 1].kind == kind ? &data[count - 1] : nullptr;
    }
};

PDFCodeObject record(PDFTextCode code) {
    PDFCodeObject object;
    object.code = code;
    return object;
}

}  // namespace

void PDFTextRecorder::clearPage() {
    m_codeObjects.clear();
    m_overflowed = false;
}

void PDFTextRecorder::append(PDFCodeObject object) {
    if (m_codeObjects.size() >= kMaxCodeObjects) {
        m_overflowed = true;
        return;
    }
    m_codeObjects.push_back(std::move(object));
}

void PDFTextRecorder::decode(const std::string& bytes, PDFCodeObject& object) const {
    if (m_lastFont) {
        object.text = m_lastFont->textOfString(bytes, &object.advance);
    }
}

void PDFTextRecorder::handleOperator(std::string_view name, const PDFOperand* data,
                                     std::size_t count) {
    const Operands operands{data, count};
    double n[6];
    if (name == "Tj" || name == "'" || name == "\"") {
        if (const PDFOperand* string = operands.top(PDFOperand::Kind::String)) {
            PDFCodeObject object = record(name == "Tj"  ? PDFTextCode::Tj
                                          : name == "'" ? PDFTextCode::TQuote
                                                        : PDFTextCode::TDoubleQuote);
            decode(string->bytes, object);
            // The double-quote operator sets the word and character spacing first.
            if (name == "\"" && count >= 3 && data[count - 3].kind == PDFOperand::Kind::Number &&
                data[count - 2].kind == PDFOperand::Kind::Number) {
                object.a = static_cast<float>(data[count - 3].number);
                object.b = static_cast<float>(data[count - 2].number);
                object.value = 1;
            }
            append(std::move(object));
        }
    } else if (name == "TJ") {
        const PDFOperand* array = operands.top(PDFOperand::Kind::Array);
        if (!array) {
            return;
        }
        double adjustment = 0;
        for (const PDFOperand& element : array->elements) {
            if (element.kind == PDFOperand::Kind::String) {
                PDFCodeObject object = record(PDFTextCode::TJ);
                object.value = static_cast<float>(adjustment);
                decode(element.bytes, object);
                append(std::move(object));
                adjustment = 0;
            } else if (element.kind == PDFOperand::Kind::Number) {
                adjustment += element.number;
            }
        }
        if (adjustment != 0) {
            PDFCodeObject object = record(PDFTextCode::TJ);
            object.value = static_cast<float>(adjustment);
            append(std::move(object));
        }
    } else if (name == "Tm" || name == "cm") {
        if (operands.takeNumbers(6, n)) {
            PDFCodeObject object = record(name == "Tm" ? PDFTextCode::Tm : PDFTextCode::cm);
            object.a = static_cast<float>(n[0]);
            object.b = static_cast<float>(n[1]);
            object.c = static_cast<float>(n[2]);
            object.d = static_cast<float>(n[3]);
            object.x = static_cast<float>(n[4]);
            object.y = static_cast<float>(n[5]);
            append(std::move(object));
        }
    } else if (name == "TD" || name == "Td") {
        if (operands.takeNumbers(2, n)) {
            PDFCodeObject object = record(name == "TD" ? PDFTextCode::TD : PDFTextCode::Td);
            object.x = static_cast<float>(n[0]);
            object.y = static_cast<float>(n[1]);
            append(std::move(object));
        }
    } else if (name == "T*") {
        PDFCodeObject object = record(PDFTextCode::TStar);
        object.y = -1;
        append(std::move(object));
    } else if (name == "TL") {
        if (operands.takeNumbers(1, n)) {
            PDFCodeObject object = record(PDFTextCode::TL);
            object.y = static_cast<float>(n[0]);
            append(std::move(object));
        }
    } else if (name == "Tf") {
        if (count >= 2 && data[count - 1].kind == PDFOperand::Kind::Number &&
            data[count - 2].kind == PDFOperand::Kind::Name) {
            const std::string& font = data[count - 2].bytes;
            m_lastFont = m_fonts ? m_fonts->fontNamed(font) : nullptr;
            PDFCodeObject object = record(PDFTextCode::Tf);
            object.value = static_cast<float>(data[count - 1].number);
            append(std::move(object));
        }
    } else if (name == "BT" || name == "ET" || name == "q" || name == "Q") {
        append(record(name == "BT"   ? PDFTextCode::BT
                      : name == "ET" ? PDFTextCode::ET
                      : name == "q"  ? PDFTextCode::q
                                     : PDFTextCode::Q));
    } else if (name == "Tw" || name == "Tc" || name == "Tl" || name == "Tz" || name == "Ts") {
        if (operands.takeNumbers(1, n)) {
            PDFCodeObject object = record(name == "Tw"   ? PDFTextCode::Tw
                                          : name == "Tc" ? PDFTextCode::Tc
                                          : name == "Tz" ? PDFTextCode::Tz
                                          : name == "Ts" ? PDFTextCode::Ts
                                                         : PDFTextCode::Tl);
            object.value = static_cast<float>(n[0]);
            append(std::move(object));
        }
    }
}

}  // namespace brannock
