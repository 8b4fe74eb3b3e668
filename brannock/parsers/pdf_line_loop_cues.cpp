// Cues and speeches beyond one run: a cue is told by its whole row (a script printed one glyph per
// run would otherwise take the first letter of a speech for a name); a cue too long for one row
// goes on at its own x on the next; and a speech whose rows stand further apart than a Courier
// line (double-spaced multicam, or a proportional font's wider lines) goes on while its lines
// keep the speech's indent, with its parentheticals at theirs.

#include <algorithm>
#include <cmath>
#include <limits>

#include "brannock/parsers/parser_text.h"
#include "brannock/parsers/pdf_line_loop.h"

namespace brannock {

namespace {

// Rows of one paragraph lie at most this far apart when its lines are double-spaced.
constexpr double kDoubleSpacedDrop = 26;
// Speech lines start between these, in inches (the cue starts at 3 inches or more);
// parentheticals start before kParentheticalTo.
constexpr float kSpeechFrom = 1.75f;
constexpr float kSpeechTo = 3.0f;
constexpr float kParentheticalTo = 4.0f;
constexpr float kParentheticalIndent = 10;  // points
// A dual dialogue's left cue by its place, in inches (before kDualCueTo where it opens a
// paragraph of a numbered script); its right-hand one starts past kPlacedRightCueFrom. Two names
// side by side: the right one starts past kRightCueFrom, at least kDualColumnGap points after the
// left one's end.
constexpr float kDualCueFrom = 2.0f;
constexpr float kDualCueTo = 2.75f;
constexpr float kPlacedRightCueFrom = 5.0f;
constexpr float kRightCueFrom = 4.0f;
constexpr double kDualColumnGap = 36;

// The gap from the estimated end of `before` (7.052 points a character) to `x`, each rounded.
double gapAfter(const PDFImportLine& before, float x) {
    return std::round(x) - (static_cast<double>(before.text.size()) * 7.052 + std::round(before.x));
}

// A name with at least one letter before any "(", in upper case but for lower-case letters
// inside a word that upper case follows (McCABE, MacDONALD, DeVITO).
bool readsAsCueName(const QString& text) {
    const qsizetype open = text.indexOf(u'(');
    bool letter = false;
    bool lowerPending = false;
    for (const QChar c : QStringView(text).left(open < 0 ? text.size() : open)) {
        if (c.isLower()) {
            letter = true;
            lowerPending = true;
        } else if (c.isLetter()) {
            letter = true;
            lowerPending = false;
        } else if (lowerPending) {
            return false;
        }
    }
    return letter && !lowerPending;
}

}  // namespace

std::size_t PDFLineLoop::rowEnd(std::size_t index) const {
    const std::vector<PDFImportLine>& runs = *m_page.runs;
    std::size_t end = std::min(index + 1, runs.size());
    while (end < runs.size() && std::abs(runs[end].y - runs[index].y) <= 5) {
        ++end;
    }
    return end;
}

QString PDFLineLoop::rowText(std::size_t index) const {
    return runsText(index, rowEnd(index));
}

QString PDFLineLoop::runsText(std::size_t from, std::size_t to) const {
    const std::vector<PDFImportLine>& runs = *m_page.runs;
    if (from >= runs.size() || from >= to) {
        return QString();
    }
    QString text = runs[from].text;
    for (std::size_t j = from + 1; j < to; ++j) {
        if (gapAfter(runs[j - 1], runs[j].x) >= 5) {
            text += u' ';
        }
        text += runs[j].text;
    }
    return trimWhiteSpaceAndLineBreaks(text);
}

bool PDFLineLoop::rowReadsAsCue(std::size_t index) const {
    return readsAsCueName(rowText(index));
}

float PDFLineLoop::dualCueSplit(std::size_t index, float inches, bool opensParagraph) const {
    const std::vector<PDFImportLine>& runs = *m_page.runs;
    const std::size_t end = rowEnd(index);
    // The right-hand name: the first run past 4 inches that stands a column's gap from the run
    // before it.
    std::size_t split = end;
    for (std::size_t j = index + 1; j < end; ++j) {
        if (runs[j].x / 72.0f > kRightCueFrom &&
            gapAfter(runs[j - 1], runs[j].x) >= kDualColumnGap) {
            split = j;
            break;
        }
    }
    // A page's first row takes a left cue at 2.75 inches in either pass; a paragraph opened
    // further down takes it there only without scene numbers.
    const bool byPlace =
        inches >= kDualCueFrom &&
        (opensParagraph && numbered() ? inches < kDualCueTo : inches <= kDualCueTo);
    if (byPlace) {
        if (!rowReadsAsCue(index)) {
            return -1;
        }
        // Past 5 inches, or where a long name centred over the right speech starts before (it
        // would join the left one's name).
        const float placed =
            std::nextafter(kPlacedRightCueFrom * 72.0f, std::numeric_limits<float>::max());
        return split < end ? std::min(runs[split].x, placed) : placed;
    }
    // A name centred over the left speech may start before 2 inches (a long one) or after 2.75
    // (a short one: "JO"), where a cue alone is no dual dialogue's; its partner beside it says
    // what it is.
    if (split == end || inches < kSpeechFrom || inches >= kSpeechTo) {
        return -1;
    }
    return readsAsCueName(runsText(index, split)) && readsAsCueName(runsText(split, end))
               ? runs[split].x
               : -1;
}

bool PDFLineLoop::continuesSpacedSpeech(const Run& run, std::size_t index, double drop) {
    if (m_dual || !m_inDialogue || drop > kDoubleSpacedDrop || isBlank(run.text)) {
        return false;
    }
    if (m_cueJustRead ? !m_paragraph.isEmpty() : !m_spacedSpeech) {
        return false;
    }
    const float x = std::round(run.x);
    const float inches = run.x / 72.0f;
    // A parenthetical stands between the speech's indent and the cue's, and a line of it that
    // goes on stands where it began.
    if (run.text.startsWith(u'(') && inches >= kSpeechFrom && inches < kParentheticalTo) {
        m_spacedSpeech = true;
        m_parentheticalColumn = closesParenthetical(run.text) ? kUnmeasuredColumn : x;
        return true;
    }
    if (m_parentheticalColumn != kUnmeasuredColumn) {
        // Its next line may stand a character in, under the text after the bracket.
        if (x < m_parentheticalColumn - 2 || x > m_parentheticalColumn + kParentheticalIndent) {
            return false;
        }
        if (closesParenthetical(run.text)) {
            m_parentheticalColumn = kUnmeasuredColumn;
        }
        return true;
    }
    if (m_speechColumn == kUnmeasuredColumn || m_cueJustRead) {
        // The first line of speech, a blank line or a wide line down from the cue or from a
        // parenthetical, opens the speech at its indent.
        if (inches < kSpeechFrom || inches >= kSpeechTo ||
            (inches >= 2.0f && rowReadsAsCue(index))) {
            return false;
        }
        m_spacedSpeech = true;
        m_speechColumn = x;
        return true;
    }
    return std::abs(x - m_speechColumn) <= 2;
}

bool PDFLineLoop::continuesCue(const Run& run, std::size_t index) {
    if (!m_cueJustRead || m_dual || std::abs(run.x - m_leftEdge) > 2) {
        return false;
    }
    if (!rowReadsAsCue(index)) {
        return false;
    }
    m_multiLine = true;
    const QString text = trimWhiteSpaceAndLineBreaks(run.text);
    if (!m_cue.isEmpty() && !text.isEmpty()) {
        m_cue += u' ';
    }
    m_cue += text;
    m_rightEdge = std::max(m_rightEdge, std::min(540.0f, run.x + 7.0f * float(run.text.size())));
    return true;
}

}  // namespace brannock
