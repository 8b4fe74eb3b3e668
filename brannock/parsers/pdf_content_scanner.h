// Tokenizes a page's decoded content into our own operand stack and hands each operator with
// its operands to a handler. Inline image data is skipped whole; of a dictionary only its
// /ActualText string is kept. The stack, arrays, strings and
// the number of operators are bounded, so a hostile page costs bounded time and memory.

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brannock {

struct PDFOperand {
    enum class Kind { Number, String, Name, Array, Dictionary, Other };
    Kind kind = Kind::Other;
    double number = 0;
    // A string's bytes, a name without its "/", or the /ActualText string of a dictionary (the
    // properties of marked content); nothing else of a dictionary is kept.
    std::string bytes;
    bool hasActualText = false;        // a dictionary's
    std::vector<PDFOperand> elements;  // an array's numbers and strings (nested arrays: Other)
};

class PDFOperatorHandler {
public:
    virtual ~PDFOperatorHandler() = default;
    // The operator's `count` operands in stream order (the top of the stack last).
    virtual void handleOperator(std::string_view name, const PDFOperand* operands,
                                std::size_t count) = 0;
};

class PDFContentScanner {
public:
    static constexpr std::size_t kMaxOperands = 1 << 12;
    static constexpr std::size_t kMaxArrayElements = 1 << 16;
    static constexpr std::size_t kMaxTokenBytes = 1 << 20;

    // False when the content holds more than `maxOperators` operators (the rest is not read).
    static bool scan(const std::string& content, std::size_t maxOperators,
                     PDFOperatorHandler& handler);
};

}  // namespace brannock
