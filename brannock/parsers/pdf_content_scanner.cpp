// Operands pile up until an operator word; the operator takes them and the stack starts empty.
// Arrays are gathered between their brackets; dictionaries (of marked content and inline
// images) become one opaque operand. After "ID" the tokenizer is told that image data follows.

#include "brannock/parsers/pdf_content_scanner.h"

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
    auto input = std::make_shared<BufferInputSource>("page content", content);
    QPDFTokenizer tokenizer;
    tokenizer.allowEOF();
    std::vector<PDFOperand> operands;
    operands.reserve(16);
    PDFOperand array;
    bool inArray = false;
    int arrayDepth = 0;  // brackets nested inside the array being gathered
    int dictionaryDepth = 0;
    std::size_t operators = 0;

    const auto push = [&](PDFOperand operand) {
        if (inArray) {
            if (arrayDepth == 0 && array.elements.size() < kMaxArrayElements) {
                array.elements.push_back(std::move(operand));
            }
        } else if (operands.size() < kMaxOperands) {
            operands.push_back(std::move(operand));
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
                    PDFOperand operand;
                    operand.kind = PDFOperand::Kind::Number;
                    operand.number = numberValue(token.getValue());
                    push(std::move(operand));
                }
                break;
            case QPDFTokenizer::tt_string:
                if (dictionaryDepth == 0) {
                    PDFOperand operand;
                    operand.kind = PDFOperand::Kind::String;
                    operand.bytes = token.getValue();
                    push(std::move(operand));
                }
                break;
            case QPDFTokenizer::tt_name:
                if (dictionaryDepth == 0) {
                    PDFOperand operand;
                    operand.kind = PDFOperand::Kind::Name;
                    operand.bytes = token.getValue().substr(1);
                    push(std::move(operand));
                }
                break;
            case QPDFTokenizer::tt_array_open:
                if (dictionaryDepth > 0) {
                    break;
                }
                if (inArray) {
                    if (arrayDepth++ == 0) {
                        push(PDFOperand());  // a nested array counts as one opaque element
                    }
                } else {
                    inArray = true;
                    array = PDFOperand();
                    array.kind = PDFOperand::Kind::Array;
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
                    if (operands.size() < kMaxOperands) {
                        operands.push_back(std::move(array));
                    }
                    array = PDFOperand();
                }
                break;
            case QPDFTokenizer::tt_dict_open:
                if (dictionaryDepth++ == 0) {
                    push(PDFOperand());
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
                if (word == "ID") {
                    // Inline image data runs from the byte after "ID " up to "EI".
                    char skipped = ' ';
                    input->read(&skipped, 1);
                    tokenizer.expectInlineImage(input);
                    tokenizer.readToken(input, "page content", true, 0);
                } else {
                    handler.handleOperator(word, operands);
                }
                operands.clear();
                break;
            }
            case QPDFTokenizer::tt_bool:
            case QPDFTokenizer::tt_null:
                if (dictionaryDepth == 0) {
                    push(PDFOperand());
                }
                break;
            default:
                break;  // braces and bad tokens
        }
    }
}

}  // namespace brannock
