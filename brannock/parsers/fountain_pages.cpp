// Each block becomes its rows first (wrapped at its element's width, words never cut), then the
// rows are placed on pages.

#include "brannock/parsers/fountain_pages.h"

#include <algorithm>

namespace brannock {

namespace {

constexpr int kFullWidth = 60;
constexpr int kCueColumn = 22;
constexpr int kDialogueColumn = 10;
constexpr int kDialogueWidth = 35;
constexpr int kParentheticalColumn = 16;
constexpr int kParentheticalWidth = 25;
// A transition ends at the full width, starting 3.6 inches in or more (five inches on the page).
constexpr int kTransitionLeast = 36;
// The left speech takes columns 2 to 25 (2 + 24) and the right one starts at 30, so four columns
// part the two; widening one side eats into that gap.
constexpr int kDualLeftCue = 6;
constexpr int kDualRightCue = 38;
constexpr int kDualLeftSpeech = 2;
constexpr int kDualRightSpeech = 30;
constexpr int kDualWidth = 24;
// The rows under a heading that stay on its page.
constexpr int kRowsWithHeading = 2;

using Rows = std::vector<LaidOutRow>;

// Fills each row greedily. A run of blanks counts as one, a word longer than `width` gets a row to
// itself and runs past it, and blank text gives no rows at all.
QStringList wrapped(const QString& text, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (line.isEmpty()) {
            line = word;
        } else if (line.size() + 1 + word.size() <= width) {
            line += u' ' + word;
        } else {
            lines.append(line);
            line = word;
        }
    }
    if (!line.isEmpty()) {
        lines.append(line);
    }
    return lines;
}

LaidOutRow rowAt(int column, const QString& text) {
    LaidOutRow laid;
    laid.texts.push_back(LaidOutText{column, text});
    return laid;
}

// A speech's lines under its cue: a parenthetical's lines under its bracket's text.
struct SpeechLine {
    int column = 0;
    QString text;
};

std::vector<SpeechLine> speechLines(const QStringList& lines, int dialogueColumn, int width,
                                    int parentheticalColumn, int parentheticalWidth) {
    std::vector<SpeechLine> laid;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const bool parenthetical = lines[i].startsWith(u'(');
        const QStringList parts = wrapped(lines[i], parenthetical ? parentheticalWidth : width);
        for (qsizetype p = 0; p < parts.size(); ++p) {
            const int column =
                parenthetical ? parentheticalColumn + (p > 0 ? 1 : 0) : dialogueColumn;
            laid.push_back(SpeechLine{column, parts[p]});
        }
    }
    return laid;
}

// The rows carry no position yet: `line` stays 0 until Pager puts them on a page. A page break, or
// a block with only blank text where that is wrapped, gives no rows.
Rows blockRows(const FountainBlock& block) {
    using Kind = FountainBlock::Kind;
    Rows rows;
    switch (block.kind) {
        case Kind::Heading:
            for (const QString& line : wrapped(block.lines.value(0), kFullWidth)) {
                rows.push_back(rowAt(0, line));
            }
            // Only the first row is marked, so a heading wrapped over two rows still counts once
            // and shows its number once. A blank heading has no front row to mark.
            if (!rows.empty()) {
                rows.front().heading = true;
                rows.front().sceneNumber = block.sceneNumber;
            }
            break;
        case Kind::Action:
            for (const QString& line : block.lines) {
                for (const QString& part : wrapped(line, kFullWidth)) {
                    rows.push_back(rowAt(0, part));
                }
            }
            break;
        case Kind::Speech:
            rows.push_back(rowAt(kCueColumn, block.lines.value(0)));
            for (const SpeechLine& line : speechLines(block.lines, kDialogueColumn, kDialogueWidth,
                                                      kParentheticalColumn, kParentheticalWidth)) {
                rows.push_back(rowAt(line.column, line.text));
            }
            break;
        case Kind::DualSpeech: {
            LaidOutRow cues = rowAt(kDualLeftCue, block.lines.value(0));
            cues.texts.push_back(LaidOutText{kDualRightCue, block.besideLines.value(0)});
            rows.push_back(std::move(cues));
            const std::vector<SpeechLine> left =
                speechLines(block.lines, kDualLeftSpeech, kDualWidth, kDualLeftSpeech, kDualWidth);
            const std::vector<SpeechLine> right = speechLines(
                block.besideLines, kDualRightSpeech, kDualWidth, kDualRightSpeech, kDualWidth);
            // The longer side sets the number of rows. Past the end of the shorter side a row
            // holds a single text, so its column, not its index in `texts`, tells which side
            // speaks.
            for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
                LaidOutRow both;
                if (i < left.size()) {
                    both.texts.push_back(LaidOutText{left[i].column, left[i].text});
                }
                if (i < right.size()) {
                    both.texts.push_back(LaidOutText{right[i].column, right[i].text});
                }
                rows.push_back(std::move(both));
            }
            break;
        }
        case Kind::Transition: {
            const QString& text = block.lines.value(0);
            if (!text.isEmpty()) {
                // "CUT TO:" has 7 characters and starts at 60 - 7 = 53. Text of more than 24
                // characters starts at 36 and runs past the full width.
                rows.push_back(
                    rowAt(std::max(kTransitionLeast, kFullWidth - int(text.size())), text));
            }
            break;
        }
        case Kind::PageBreak:
            break;
    }
    return rows;
}

// `m_used` counts the blank rows between blocks as well as the rows put, so it can be ahead of the
// size of `m_page`; fit must be judged by `m_used`.
class Pager {
public:
    explicit Pager(int linesPerPage) : m_linesPerPage(std::max(linesPerPage, 1)) {}

    // `keepWithNext`: rows of what follows that must share the page with the block's last row.
    void place(Rows rows, int keepWithNext, const QString& cue) {
        // With 55 lines a page, a one-row heading with `keepWithNext` 3 stays when 50 are used (50
        // + 1 + 1 + 3 = 55) and moves at 51. The second condition leaves a block that no page
        // could hold where it stands, to fill the page and be parted by the loop below.
        const int size = int(rows.size());
        if (m_used > 0 && m_used + 1 + size + keepWithNext > m_linesPerPage &&
            size + keepWithNext <= m_linesPerPage) {
            newPage();
        }
        // The blank row is only counted, never stored; it shows as a skipped line number. A block
        // at the top of a page gets none.
        if (m_used > 0) {
            ++m_used;  // the blank row before it
        }
        // The blank row may have filled the page, so even row 0 can need a new one. No cue is
        // repeated then, since row 0 is the cue itself.
        for (int i = 0; i < size; ++i) {
            if (m_used >= m_linesPerPage) {
                newPage();
                if (!cue.isEmpty() && i > 0) {
                    put(rowAt(kCueColumn, cue + QStringLiteral(" (CONT'D)")));
                }
            }
            put(std::move(rows[std::size_t(i)]));
        }
    }

    // An empty page is never stored, so page breaks in a row, or one opening the script, leave no
    // empty pages. The clear gives the moved-from vector a known state before it is used again.
    void newPage() {
        if (!m_page.empty()) {
            m_pages.push_back(std::move(m_page));
        }
        m_page.clear();
        m_used = 0;
    }

    // Stores the page still being filled, then gives the pages away, so it is called once, after
    // the last block.
    std::vector<LaidOutPage> pages() {
        newPage();
        return std::move(m_pages);
    }

private:
    // Does not check for room; `place` must have started a new page if one was needed.
    void put(LaidOutRow laid) {
        laid.line = m_used++;
        m_page.push_back(std::move(laid));
    }

    int m_linesPerPage;
    int m_used = 0;
    LaidOutPage m_page;
    std::vector<LaidOutPage> m_pages;
};

}  // namespace

std::vector<LaidOutPage> layOutFountain(const std::vector<FountainBlock>& blocks,
                                        int linesPerPage) {
    // All blocks become rows before any is placed, because a heading needs the row count of the
    // block after it.
    std::vector<Rows> rows;
    rows.reserve(blocks.size());
    for (const FountainBlock& block : blocks) {
        rows.push_back(blockRows(block));
    }
    Pager pager(linesPerPage);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const FountainBlock& block = blocks[i];
        if (block.kind == FountainBlock::Kind::PageBreak) {
            pager.newPage();
            continue;
        }
        // Placing an empty block would still count a blank row for it.
        if (rows[i].empty()) {
            continue;
        }
        int keep = 0;
        if (block.kind == FountainBlock::Kind::Heading && i + 1 < blocks.size()) {
            // The added 1 is the blank row under the heading: five rows of action give 2 + 1 = 3,
            // one row gives 2. A page break or an empty block gives 0, leaving the heading nothing
            // to wait for.
            const int under = std::min(int(rows[i + 1].size()), kRowsWithHeading);
            keep = under > 0 ? under + 1 : 0;
        }
        const bool speech = block.kind == FountainBlock::Kind::Speech;
        // Moving the rows out is fine here, as later turns look only at their own rows and those
        // of the next block.
        pager.place(std::move(rows[i]), keep, speech ? block.lines.value(0) : QString());
    }
    return pager.pages();
}

}  // namespace brannock
