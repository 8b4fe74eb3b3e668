// Text lines become runs of a Courier 12 page: a character is 7.2 points wide, the layout's
// action column stands at 1.5 inches and a line is 12 points below the one before, so the line
// loop finds cues, dialogue and transitions at the inches it knows. Two or more spaces inside a
// line part its runs, as the gaps between a PDF's runs do (a dual dialogue's two columns, a
// heading's scene numbers). In a numbered layout a heading's rows are handed to the loop with
// their scene number, which leaves the runs.

#include "brannock/parsers/text_parsed_script.h"

#include <QStringDecoder>
#include <vector>

#include "brannock/parsers/fountain_pages.h"
#include "brannock/parsers/parser_text.h"
#include "brannock/parsers/pdf_line_loop.h"

namespace brannock {

namespace {

constexpr float kCharacterWidth = 7.2f;
constexpr float kLineHeight = 12;
constexpr float kActionX = 108;
constexpr float kSceneNumberX = 54;
// Text left of the action column is kept clear of the scene-number column.
constexpr float kLeftmostTextX = 72;
// Half a line off the page's top, so that no row lands on y = 0, which the loop skips.
constexpr float kTopRowY = 786;
constexpr int kTabWidth = 8;
// A page label stands this many columns or more right of the action column.
constexpr int kPageLabelColumns = 40;
// A typed cue stands this many columns or more right of the action column, over a speech at
// kSpeechColumns or more.
constexpr int kCueColumns = 15;
constexpr int kSpeechColumns = 5;

struct Segment {
    int column = 0;
    QString text;
};

using Page = std::vector<QString>;

std::optional<QString> decodedText(const QByteArray& data) {
    if (const auto encoding = QStringDecoder::encodingForData(data)) {
        QStringDecoder decoder(*encoding, QStringDecoder::Flag::Stateless);
        QString text = decoder(data);
        if (decoder.hasError() || text.contains(QChar(0))) {
            return std::nullopt;
        }
        if (text.startsWith(QChar(0xFEFF))) {
            text.remove(0, 1);
        }
        return text;
    }
    if (data.contains('\0')) {
        return std::nullopt;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(data);
    return utf8.hasError() ? QString::fromLatin1(data) : text;
}

QString expandedTabs(const QString& line) {
    if (!line.contains(u'\t')) {
        return line;
    }
    QString expanded;
    for (const QChar c : line) {
        if (c == u'\t') {
            expanded += QString(kTabWidth - expanded.size() % kTabWidth, u' ');
        } else {
            expanded += c;
        }
    }
    return expanded;
}

// Pages at form feeds, or of at most kLinesPerPage lines when there is none.
std::vector<Page> splitPages(const QString& text) {
    std::vector<Page> pages;
    const bool formFeeds = text.contains(u'\f');
    for (const QString& chunk : text.split(u'\f')) {
        Page page;
        QString body = chunk;
        body.remove(u'\r');
        if (formFeeds && body.startsWith(u'\n')) {
            body.remove(0, 1);  // the line break that ends the form feed's line
        }
        for (const QString& line : body.split(u'\n')) {
            if (!formFeeds && page.size() == std::size_t(TextParsedScript::kLinesPerPage)) {
                // A break of our own never parts a paragraph (a cue from its speech, a speech in
                // two): when one runs across it, the break moves back to the page's last blank
                // line in its second half. Text already laid out in pages (a page number opening
                // the next) breaks where it did.
                std::size_t cut = page.size();
                const QString next = line.trimmed();
                if (!page.back().trimmed().isEmpty() && !next.isEmpty() &&
                    !isPageLabelShaped(next)) {
                    for (std::size_t i = page.size(); i > page.size() / 2; --i) {
                        if (page[i - 1].trimmed().isEmpty()) {
                            cut = i;
                            break;
                        }
                    }
                }
                Page rest(page.begin() + std::ptrdiff_t(cut), page.end());
                page.resize(cut);
                pages.push_back(std::move(page));
                page = std::move(rest);
            }
            page.push_back(expandedTabs(line));
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

std::vector<Segment> segments(const QString& line) {
    std::vector<Segment> found;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && line.at(i).isSpace()) {
            ++i;
        }
        if (i == line.size()) {
            break;
        }
        Segment segment;
        segment.column = static_cast<int>(i);
        qsizetype end = i;
        while (end < line.size() && !(line.at(end).isSpace() &&
                                      (end + 1 == line.size() || line.at(end + 1).isSpace()))) {
            ++end;
        }
        segment.text = line.mid(i, end - i);
        found.push_back(std::move(segment));
        i = end;
    }
    return found;
}

// Where the layout's action column is and whether headings carry scene numbers.
struct Layout {
    int actionColumn = 0;
    bool numbered = false;
    std::size_t firstScriptPage = 0;
    QStringList intExtTitles;

    bool isHeading(const QString& text) const {
        return intExtPrefixLength(QStringView(text).trimmed(), intExtTitles) > 0 &&
               isUpperCaseForm(text);
    }
    // A scene number left of the action column, followed by text at it.
    bool startsWithSceneNumber(const std::vector<Segment>& parts) const {
        return parts.size() >= 2 && parts[0].column < actionColumn &&
               parts[1].column == actionColumn && isSceneNumberShaped(parts[0].text);
    }
};

Layout measureLayout(const std::vector<Page>& pages, const QStringList& intExtTitles) {
    Layout layout;
    layout.intExtTitles = intExtTitles;
    std::optional<int> headingColumn;
    std::optional<int> numberedColumn;
    std::optional<std::size_t> headingPage;
    int leastIndent = -1;
    for (std::size_t p = 0; p < pages.size() && !numberedColumn; ++p) {
        for (const QString& line : pages[p]) {
            const std::vector<Segment> parts = segments(line);
            if (parts.empty()) {
                continue;
            }
            if (leastIndent < 0 || parts[0].column < leastIndent) {
                leastIndent = parts[0].column;
            }
            const bool numbered = parts.size() >= 2 && isSceneNumberShaped(parts[0].text) &&
                                  layout.isHeading(line.mid(parts[1].column));
            if (numbered) {
                numberedColumn = parts[1].column;
            } else if (!headingColumn && layout.isHeading(line)) {
                headingColumn = parts[0].column;
            }
            if ((numbered || headingColumn) && !headingPage) {
                headingPage = p;
            }
            if (numberedColumn) {
                break;
            }
        }
    }
    layout.numbered = numberedColumn.has_value();
    layout.actionColumn = numberedColumn.value_or(headingColumn.value_or(std::max(leastIndent, 0)));
    layout.firstScriptPage = headingPage.value_or(0);
    return layout;
}

float columnX(int column, const Layout& layout) {
    return std::max(kLeftmostTextX,
                    kActionX + kCharacterWidth * static_cast<float>(column - layout.actionColumn));
}

// The page's runs; a page label found at its top is taken out and returned in `label`. In a
// numbered layout the heading rows go to `headingRows`, their scene numbers out of the runs.
std::vector<PDFImportLine> pageRuns(const Page& page, const Layout& layout,
                                    const QString& continuedWord, QString& label,
                                    std::vector<PDFHeadingRow>& headingRows) {
    std::vector<PDFImportLine> runs;
    bool top = true;
    for (std::size_t row = 0; row < page.size(); ++row) {
        const std::vector<Segment> parts = segments(page[row]);
        if (parts.empty()) {
            continue;
        }
        const float y = kTopRowY - kLineHeight * static_cast<float>(row);
        if (top && parts.size() == 1 && isPageLabelShaped(parts[0].text) &&
            parts[0].column >= layout.actionColumn + kPageLabelColumns) {
            label = parts[0].text;
            if (label.endsWith(u'.')) {
                label.chop(1);
            }
            top = false;
            continue;
        }
        top = false;
        std::size_t first = 0;
        std::size_t end = parts.size();
        const bool numberedRow = layout.numbered && layout.startsWithSceneNumber(parts);
        if (numberedRow) {
            first = 1;
            if (end >= 3 && parts.back().text == parts[0].text) {
                --end;  // the same number on the right
            }
        }
        QString rowText;
        for (std::size_t i = first; i < end; ++i) {
            rowText += parts[i].text + u' ';
        }
        if (isContinuedMarker(rowText, continuedWord)) {
            continue;  // a page break's mark, not script
        }
        if (numberedRow) {
            headingRows.push_back(PDFHeadingRow{y, parts[0].text});
        } else if (layout.numbered && parts[0].column == layout.actionColumn &&
                   layout.isHeading(page[row].mid(parts[0].column))) {
            headingRows.push_back(PDFHeadingRow{y, QString()});
        }
        for (std::size_t i = first; i < end; ++i) {
            runs.push_back(PDFImportLine{parts[i].text, columnX(parts[i].column, layout), y});
        }
    }
    return runs;
}

// Whether anything in the text is laid out the fixed-width way: a form feed, a scene number
// beside a heading, a page label at the right, or a cue indented over an indented speech.
bool readsAsLaidOut(const QString& text, const std::vector<Page>& pages, const Layout& layout) {
    if (layout.numbered || text.contains(u'\f')) {
        return true;
    }
    for (const Page& page : pages) {
        std::vector<Segment> under;
        for (std::size_t row = page.size(); row-- > 0;) {
            std::vector<Segment> parts = segments(page[row]);
            if (!parts.empty()) {
                const int indent = parts[0].column - layout.actionColumn;
                if (parts.size() == 1 && indent >= kPageLabelColumns &&
                    isPageLabelShaped(parts[0].text)) {
                    return true;
                }
                if (indent >= kCueColumns && !under.empty() &&
                    under[0].column - layout.actionColumn >= kSpeechColumns &&
                    under[0].column < parts[0].column && isUpperCaseForm(parts[0].text) &&
                    containsLetter(parts[0].text)) {
                    return true;
                }
            }
            under = std::move(parts);
        }
    }
    return false;
}

// A Fountain page's runs, at the columns of the layout with the action column at 0, and its
// heading rows.
std::vector<PDFImportLine> fountainRuns(const LaidOutPage& page,
                                        std::vector<PDFHeadingRow>& headingRows) {
    Layout layout;
    std::vector<PDFImportLine> runs;
    for (const LaidOutRow& row : page) {
        const float y = kTopRowY - kLineHeight * static_cast<float>(row.line);
        if (row.heading) {
            headingRows.push_back(PDFHeadingRow{y, row.sceneNumber});
        }
        for (const LaidOutText& text : row.texts) {
            runs.push_back(PDFImportLine{text.text, columnX(text.column, layout), y});
        }
    }
    return runs;
}

}  // namespace

TextParsedScript::TextParsedScript(QByteArray data)
    : kestrin::Operation(QStringLiteral("ParseText")), m_data(std::move(data)) {}

void TextParsedScript::main() {
    if (isCancelled()) {
        return;
    }
    const std::optional<QString> text = decodedText(m_data);
    if (!text) {
        m_finishCode = kTextNotText;
        return;
    }
    // What no script holds is refused before its pages are made: each line would be a paragraph.
    using Kind = ScriptLimitPassed::Kind;
    const qsizetype lines = text->count(u'\n') + 1;
    if (lines > kMaxScriptParagraphs) {
        m_limitPassed = ScriptLimitPassed{Kind::Paragraphs, lines, kMaxScriptParagraphs};
    } else if (text->size() > kMaxScriptCharacters) {
        m_limitPassed = ScriptLimitPassed{Kind::Characters, text->size(), kMaxScriptCharacters};
    }
    if (m_limitPassed) {
        m_finishCode = kTextTooLarge;
        return;
    }
    const std::vector<Page> pages = splitPages(*text);
    const Layout layout = measureLayout(pages, m_intExtTitles);
    m_readAsFountain = m_fountainFile || !readsAsLaidOut(*text, pages, layout);

    PDFLineLoop loop(m_results, m_words);
    loop.setIntExtTitles(layout.intExtTitles);
    m_results.paperSize = QSizeF(612, 792);
    std::vector<PDFImportLine> runs;
    std::vector<PDFHeadingRow> headingRows;
    // False once the scenes pass their limit.
    const auto readPage = [&](const QString& label) {
        ++m_results.pageCount;
        loop.setCurrentPageNumber(label);
        PDFLineLoop::Page page;
        page.runs = &runs;
        page.headingRows = &headingRows;
        page.sceneNumberColumn = kSceneNumberX;
        page.headingColumn = kActionX;
        page.actionColumn = kActionX;
        loop.readPage(page);
        if (qsizetype(m_results.scenes.size()) > kMaxScriptScenes) {
            m_limitPassed = ScriptLimitPassed{Kind::Scenes, qsizetype(m_results.scenes.size()),
                                              kMaxScriptScenes};
            m_finishCode = kTextTooLarge;
            return false;
        }
        return true;
    };

    if (m_readAsFountain) {
        // Every heading comes to the loop as a heading row, a forced one too.
        const std::vector<LaidOutPage> fountainPages =
            layOutFountain(readFountainBlocks(*text, m_intExtTitles), kLinesPerPage);
        loop.setMode(PDFLineLoop::Mode::SceneNumbers);
        for (std::size_t index = 0; index < fountainPages.size(); ++index) {
            if (isCancelled()) {
                return;
            }
            headingRows.clear();
            runs = fountainRuns(fountainPages[index], headingRows);
            for (const PDFHeadingRow& row : headingRows) {
                m_hasSceneNumbers = m_hasSceneNumbers || !row.number.isEmpty();
            }
            if (!readPage(QString::number(index + 1))) {
                return;
            }
        }
    } else {
        const QString continuedWord = m_words.text(QStringLiteral("Continued")).toUpper();
        m_hasSceneNumbers = layout.numbered;
        loop.setMode(layout.numbered ? PDFLineLoop::Mode::SceneNumbers
                                     : PDFLineLoop::Mode::NoSceneNumbers);
        for (std::size_t index = layout.firstScriptPage; index < pages.size(); ++index) {
            if (isCancelled()) {
                return;
            }
            QString label = QString::number(index - layout.firstScriptPage + 1);
            headingRows.clear();
            runs = pageRuns(pages[index], layout, continuedWord, label, headingRows);
            if (!runs.empty() && !readPage(label)) {
                return;
            }
        }
    }
    loop.finish();
    m_finishCode = kTextFinishedOK;
}

}  // namespace brannock
