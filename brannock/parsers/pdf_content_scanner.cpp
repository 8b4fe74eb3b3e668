// Operands pile up until an operator word; the operator takes them and the stack starts empty.
// Arrays are gathered between their brackets; dictionaries (of marked content and inline
// images) become one opaque operand. After "ID" the image data is skipped up to its "EI".
//
// The lexer reads the decoded bytes in place: a page holds tens of thousands of tokens, and a
// general tokenizer's string per token costs more than all the rest of the page's reading.

#include "brannock/parsers/pdf_content_scanner.h"

#include <charconv>

namespace brannock {

namespace {

bool isWhitespace(unsigned char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool isDelimiter(unsigned char c) {
    switch (c) {
        case '(':
        case ')':
        case '<':
        case '>':
        case '[':
        case ']':
        case '{':
        case '}':
        case '/':
        case '%':
            return true;
        default:
            return false;
    }
}

bool isRegular(unsigned char c) {
    return !isWhitespace(c) && !isDelimiter(c);
}

int hexValue(unsigned char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

enum class TokenType {
    End,
    Number,
    String,
    Name,
    ArrayOpen,
    ArrayClose,
    DictionaryOpen,
    DictionaryClose,
    Word,
    Keyword,  // true, false, null: an operand of no use to the reader
    Stray,    // braces, a stray ">" or ")": skipped
};

// Reads tokens from `content`; strings and names are decoded into `m_bytes`, words and numbers
// are views of the content itself.
class ContentLexer {
public:
    explicit ContentLexer(const std::string& content)
        : m_data(content.data()), m_end(content.data() + content.size()) {}

    TokenType next() {
        skipWhitespaceAndComments();
        if (m_position == m_end) {
            return TokenType::End;
        }
        const auto c = static_cast<unsigned char>(*m_position);
        switch (c) {
            case '(':
                ++m_position;
                readLiteralString();
                return TokenType::String;
            case '<':
                if (m_position + 1 < m_end && m_position[1] == '<') {
                    m_position += 2;
                    return TokenType::DictionaryOpen;
                }
                ++m_position;
                readHexString();
                return TokenType::String;
            case '>':
                if (m_position + 1 < m_end && m_position[1] == '>') {
                    m_position += 2;
                    return TokenType::DictionaryClose;
                }
                ++m_position;
                return TokenType::Stray;
            case '[':
                ++m_position;
                return TokenType::ArrayOpen;
            case ']':
                ++m_position;
                return TokenType::ArrayClose;
            case '/':
                ++m_position;
                readName();
                return TokenType::Name;
            case '{':
            case '}':
            case ')':
                ++m_position;
                return TokenType::Stray;
            default:
                return readRegular();
        }
    }

    const std::string& bytes() const { return m_bytes; }
    std::string_view word() const { return m_word; }
    double number() const { return m_number; }

    // Skips inline image data: one whitespace byte after "ID", then everything up to an "EI"
    // that stands between whitespace (or the end).
    void skipInlineImage() {
        if (m_position != m_end) {
            ++m_position;
        }
        for (const char* at = m_position; at + 1 < m_end; ++at) {
            if (at[0] == 'E' && at[1] == 'I' &&
                (at == m_data || isWhitespace(static_cast<unsigned char>(at[-1]))) &&
                (at + 2 == m_end || !isRegular(static_cast<unsigned char>(at[2])))) {
                m_position = at + 2;
                return;
            }
        }
        m_position = m_end;
    }

private:
    void skipWhitespaceAndComments() {
        while (m_position != m_end) {
            const auto c = static_cast<unsigned char>(*m_position);
            if (isWhitespace(c)) {
                ++m_position;
            } else if (c == '%') {
                while (m_position != m_end && *m_position != '\n' && *m_position != '\r') {
                    ++m_position;
                }
            } else {
                return;
            }
        }
    }

    // After "(": balanced parentheses, backslash escapes, an end of line read as "\n". A string
    // longer than the scanner's cap keeps its first bytes; the rest is still skipped.
    void readLiteralString() {
        m_bytes.clear();
        int depth = 0;
        while (m_position != m_end) {
            const char c = *m_position++;
            if (c == '\\') {
                readEscape();
                continue;
            }
            if (c == '(') {
                ++depth;
            } else if (c == ')') {
                if (depth == 0) {
                    return;
                }
                --depth;
            } else if (c == '\r') {
                if (m_position != m_end && *m_position == '\n') {
                    ++m_position;
                }
                append('\n');
                continue;
            }
            append(c);
        }
    }

    void readEscape() {
        if (m_position == m_end) {
            return;
        }
        const char c = *m_position++;
        switch (c) {
            case 'n':
                append('\n');
                return;
            case 'r':
                append('\r');
                return;
            case 't':
                append('\t');
                return;
            case 'b':
                append('\b');
                return;
            case 'f':
                append('\f');
                return;
            case '\r':  // a line continuation
                if (m_position != m_end && *m_position == '\n') {
                    ++m_position;
                }
                return;
            case '\n':
                return;
            default:
                break;
        }
        if (c >= '0' && c <= '7') {
            int value = c - '0';
            for (int digits = 1;
                 digits < 3 && m_position != m_end && *m_position >= '0' && *m_position <= '7';
                 ++digits) {
                value = value * 8 + (*m_position++ - '0');
            }
            append(static_cast<char>(value & 0xff));
            return;
        }
        append(c);  // "\(", "\)", "\\", and an unknown escape: the character itself
    }

    // After "<": hex digits up to ">", whitespace ignored, an odd last digit read as if
    // followed by 0. Other bytes are skipped.
    void readHexString() {
        m_bytes.clear();
        int high = -1;
        while (m_position != m_end) {
            const auto c = static_cast<unsigned char>(*m_position++);
            if (c == '>') {
                break;
            }
            const int value = hexValue(c);
            if (value < 0) {
                continue;
            }
            if (high < 0) {
                high = value;
            } else {
                append(static_cast<char>(high * 16 + value));
                high = -1;
            }
        }
        if (high >= 0) {
            append(static_cast<char>(high * 16));
        }
    }

    // After "/": regular characters, "#xx" read as the byte it names.
    void readName() {
        m_bytes.clear();
        while (m_position != m_end && isRegular(static_cast<unsigned char>(*m_position))) {
            const char c = *m_position++;
            if (c == '#' && m_end - m_position >= 2) {
                const int high = hexValue(static_cast<unsigned char>(m_position[0]));
                const int low = hexValue(static_cast<unsigned char>(m_position[1]));
                if (high >= 0 && low >= 0) {
                    append(static_cast<char>(high * 16 + low));
                    m_position += 2;
                    continue;
                }
            }
            append(c);
        }
    }

    // A run of regular characters: a number when it is one ([+-] digits [. digits]), else a
    // keyword or an operator.
    TokenType readRegular() {
        const char* begin = m_position;
        while (m_position != m_end && isRegular(static_cast<unsigned char>(*m_position))) {
            ++m_position;
        }
        m_word = std::string_view(begin, static_cast<std::size_t>(m_position - begin));
        if (isNumber(m_word)) {
            const char* first = begin + (*begin == '+' ? 1 : 0);
            if (std::from_chars(first, m_position, m_number).ec != std::errc()) {
                m_number = 0;
            }
            return TokenType::Number;
        }
        if (m_word == "true" || m_word == "false" || m_word == "null") {
            return TokenType::Keyword;
        }
        return TokenType::Word;
    }

    static bool isNumber(std::string_view text) {
        std::size_t at = 0;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        bool digits = false;
        bool point = false;
        for (; at < text.size(); ++at) {
            const char c = text[at];
            if (c >= '0' && c <= '9') {
                digits = true;
            } else if (c == '.' && !point) {
                point = true;
            } else {
                return false;
            }
        }
        return digits;
    }

    void append(char c) {
        if (m_bytes.size() < PDFContentScanner::kMaxTokenBytes) {
            m_bytes.push_back(c);
        }
    }

    const char* m_data;
    const char* m_end;
    const char* m_position = m_data;
    std::string m_bytes;
    std::string_view m_word;
    double m_number = 0;
};

}  // namespace

bool PDFContentScanner::scan(const std::string& content, std::size_t maxOperators,
                             PDFOperatorHandler& handler) {
    ContentLexer lexer(content);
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
    const auto push = [&](PDFOperand::Kind kind, double number,
                          const std::string* bytes) -> PDFOperand* {
        PDFOperand* operand = slot();
        if (operand) {
            operand->kind = kind;
            operand->number = number;
            operand->hasActualText = false;
            if (bytes) {
                operand->bytes.assign(*bytes);
            }
        }
        return operand;
    };
    // The dictionary being gathered at the top level of the stack, and whether its last key was
    // /ActualText. Nothing is pushed while a dictionary is open, so the slot stays put.
    PDFOperand* dictionary = nullptr;
    bool actualTextKey = false;

    for (;;) {
        const TokenType token = lexer.next();
        const bool afterActualTextKey = actualTextKey;
        actualTextKey = false;
        switch (token) {
            case TokenType::End:
                return true;
            case TokenType::Number:
                if (dictionaryDepth == 0) {
                    push(PDFOperand::Kind::Number, lexer.number(), nullptr);
                }
                break;
            case TokenType::String:
                if (dictionaryDepth == 0) {
                    push(PDFOperand::Kind::String, 0, &lexer.bytes());
                } else if (dictionaryDepth == 1 && dictionary && afterActualTextKey) {
                    dictionary->bytes.assign(lexer.bytes());
                    dictionary->hasActualText = true;
                }
                break;
            case TokenType::Name:
                if (dictionaryDepth == 0) {
                    push(PDFOperand::Kind::Name, 0, &lexer.bytes());
                }
                actualTextKey = dictionaryDepth == 1 && lexer.bytes() == "ActualText";
                break;
            case TokenType::ArrayOpen:
                if (dictionaryDepth > 0) {
                    break;
                }
                if (inArray) {
                    if (arrayDepth == 0) {
                        // A nested array counts as one opaque element.
                        push(PDFOperand::Kind::Other, 0, nullptr);
                    }
                    ++arrayDepth;
                } else {
                    inArray = true;
                    array.kind = PDFOperand::Kind::Array;
                    array.elements.clear();
                }
                break;
            case TokenType::ArrayClose:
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
            case TokenType::DictionaryOpen:
                if (dictionaryDepth++ == 0) {
                    static const std::string kNone;
                    PDFOperand* operand = push(PDFOperand::Kind::Dictionary, 0, &kNone);
                    dictionary = inArray ? nullptr : operand;
                }
                break;
            case TokenType::DictionaryClose:
                if (dictionaryDepth > 0 && --dictionaryDepth == 0) {
                    dictionary = nullptr;
                }
                break;
            case TokenType::Word: {
                if (++operators > maxOperators) {
                    return false;
                }
                const std::string_view word = lexer.word();
                inArray = false;
                arrayDepth = 0;
                dictionaryDepth = 0;
                dictionary = nullptr;
                if (word == "ID") {
                    lexer.skipInlineImage();
                } else {
                    handler.handleOperator(word, operands.data(), count);
                }
                count = 0;
                break;
            }
            case TokenType::Keyword:
                if (dictionaryDepth == 0) {
                    push(PDFOperand::Kind::Other, 0, nullptr);
                }
                break;
            case TokenType::Stray:
                break;
        }
    }
}

}  // namespace brannock
