// Operands pile up until an operator word; the operator takes them and the stack starts empty.
// Arrays are gathered between their brackets; dictionaries (of marked content and inline
// images) become one opaque operand. After "ID" the tokenizer is told that image data follows.

#include "brannock/parsers/pdf_content_scanner.h"

#include <qpdf/Buffer.hh>
#include <qpdf/BufferInputSource.hh>
#include <qpdf/QPDFTokenizer.hh>

#include <charconv>
#include <memory>

namespace brannock {

namespace {

double numberValue(const std::string& text) {
    double value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') {
        ++begin;
    }
    const auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc() ? value : 0;
}

}  // namespace

bool PDFContentScanner::scan(const std::string& content, std::size_t maxOperators,
                             PDFOperatorHandler& handler) {
    // The buffer only points at the content: nothing is copied.
    Buffer buffer(reinterpret_cast<unsigned char*>(const_cast<char*>(content.data())),
                  content.size());
    auto input = std::make_shared<BufferInputSource>("page content", &buffer, false);
    QPDFTokenizer tokenizer;
    tokenizer.allowEOF();
    // The stack's slots are reused from operator to operator, keeping their strings' storage.
    std::vector<PDFOperand> operands(16);
    std::size_t count = 0;
    PDFOperand array;
    bool inArray = false;
    int arrayDepth = 0;  // brackets nested inside the array being gathered
    int dictionaryDepth = 0;
    std::size_t operators = 0;

    // The next free slot, or nullptr when the array or the stack is full.
    const auto slot = [&]() -> PDFOperand* {
        if (inArray) {
            if (arrayDepth != 0 || array.elements.size() >= kMaxArrayElements) {
                return nullptr;
            }
            return &array.elements.emplace_back();
        }
        if (count >= kMaxOperands) {
            return nullptr;
        }
        if (count == operands.size()) {
            operands.emplace_back();
        }
        PDFOperand* operand = &operands[count++];
        operand->elements.clear();
        return operand;
    };
    const auto push = [&](PDFOperand::Kind kind, double number, const std::string* bytes,
                          std::size_t skip) {
        if (PDFOperand* operand = slot()) {
            operand->kind = kind;
            operand->number = number;
            if (bytes) {
                operand->bytes.assign(*bytes, skip);
            }
        }
    };

    for (;;) {
        QPDFTokenizer::Token token =
            tokenizer.readToken(input, "page content", true, kMaxTokenBytes);
        switch (token.getType()) {
            case QPDFTokenizer::tt_eof:
                return true;
            case QPDFTokenizer::tt_integer:
            case QPDFTokenizer::tt_real:
                if (dictionaryDepth == 0) {
                    push(PDFOperand::Kind::Number, numberValue(token.getValue()), nullptr, 0);
                }
                break;
            case QPDFTokenizer::tt_string:
                if (dictionaryDepth == 0) {
                    push(PDFOperand::Kind::String, 0, &token.getValue(), 0);
                }
                break;
            case QPDFTokenizer::tt_name:
                if (dictionaryDepth == 0) {
                    push(PDFOperand::Kind::Name, 0, &token.getValue(), 1);
                }
                break;
            case QPDFTokenizer::tt_array_open:
                if (dictionaryDepth > 0) {
                    break;
                }
                if (inArray) {
                    if (arrayDepth == 0) {
                        // A nested array counts as one opaque element.
                        push(PDFOperand::Kind::Other, 0, nullptr, 0);
                    }
                    ++arrayDepth;
                } else {
                    inArray = true;
                    array.kind = PDFOperand::Kind::Array;
                    array.elements.clear();
                }
                break;
            case QPDFTokenizer::tt_array_close:
                if (dictionaryDepth > 0 || !inArray) {
                    break;
                }
                if (arrayDepth > 0) {
                    --arrayDepth;
                } else {
                    inArray = false;
                    if (count < kMaxOperands) {
                        if (count == operands.size()) {
                            operands.emplace_back();
                        }
                        std::swap(operands[count++], array);
                    }
                    array.elements.clear();
                }
                break;
            case QPDFTokenizer::tt_dict_open:
                if (dictionaryDepth++ == 0) {
                    push(PDFOperand::Kind::Other, 0, nullptr, 0);
                }
                break;
            case QPDFTokenizer::tt_dict_close:
                if (dictionaryDepth > 0) {
                    --dictionaryDepth;
                }
                break;
            case QPDFTokenizer::tt_word: {
                if (++operators > maxOperators) {
                    return false;
                }
                const std::string& word = token.getValue();
                inArray = false;
                arrayDepth = 0;
                dictionaryDepth = 0;
                if (word.size() == 2 && word[0] == 'I' && word[1] == 'D') {
                    // Inline image data runs from the byte after "ID " up to "EI".
                    char skipped = ' ';
                    input->read(&skipped, 1);
                    tokenizer.expectInlineImage(input);
                    tokenizer.readToken(input, "page content", true, 0);
                } else {
                    handler.handleOperator(word, operands.data(), count);
                }
                count = 0;
                break;
            }
            case QPDFTokenizer::tt_bool:
            case QPDFTokenizer::tt_null:
                if (dictionaryDepth == 0) {
                    push(PDFOperand::Kind::Other, 0, nullptr, 0);
                }
                break;
            default:
                break;  // braces and bad tokens
        }
    }
}

}  // namespace brannock
