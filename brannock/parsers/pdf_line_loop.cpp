// The row and paragraph reading of a page. Estimates stand in for font metrics: a run is 7 points
// a character wide (its right end capped at 540), the gap before a run is its rounded x less the
// earlier run's rounded x and 7.052 points a character, and a gap of 5 points or more is a space.
// The width of a run in Courier 12 point is its fixed advance, 7.2 points a character.

#include "brannock/parsers/pdf_line_loop.h"

#include <cmath>

#include "brannock/parsers/parser_text.h"
#include "kestrin/core/string_utilities.h"

namespace brannock {

namespace {

// Reads a page's runs in order as a state machine that builds cues, speeches, headings and
// paragraphs. readPage feeds each run to handleRun, which measures the drop from the run before
// and passes it to sameRow, nextLine or newParagraph; the last of these flushes the finished text
// before opening the next. The pending cue, paragraph, right column and measured edges are shared
// by all these steps. readPage clears only a few fields, so a speech can run on from one page to
// the next. Runs must arrive from the top of the page down, since the drops are taken between
// neighbours.
constexpr float kRightMargin = 540;
constexpr double kCourierAdvance = 7.2;

double rounded(double value) {
    return std::round(value);
}

// Ten characters at x 108 end at 178; seventy would end at 598 and are held at 540.
float estimatedRight(float x, const QString& text) {
    return std::min(kRightMargin, x + 7.0f * static_cast<float>(text.size()));
}

// With "JOHN" at 252 the estimate ends at 280.208, so a run at 288 leaves 7.792 and gets a space,
// while one at 281 leaves 0.792 and is joined directly.
double gapBefore(float x, const QString& earlierText, float earlierX) {
    return rounded(x) - (static_cast<double>(earlierText.size()) * 7.052 + rounded(earlierX));
}

}  // namespace

bool PDFLineLoop::closesParenthetical(const QString& text) {
    const qsizetype close = text.indexOf(u')');
    // The first closing parenthesis has to be the last character: "(beat)" qualifies, "(a) (b)"
    // and "(beat) Go" do not.
    return close >= 0 && close == text.size() - 1;
}

PDFLineLoop::PDFLineLoop(PDFParsedScriptResults& results, const ScriptWords& words)
    : m_results(results), m_words(words) {}

float PDFLineLoop::blankColumn() const {
    return numbered() ? m_page.sceneNumberColumn : m_page.actionColumn;
}

void PDFLineLoop::resetEdges() {
    // The edges are gathered with max and min over an element's runs; without this restart the
    // next element would inherit the extent of the one before.
    m_rightEdge = 0;
    m_leftEdge = kUnmeasuredColumn;
}

void PDFLineLoop::appendWithGap(QString& target, const Run& run) const {
    if (gapBefore(run.x, m_previousText, m_previousX) >= 5) {
        target += u' ';
    }
    target += run.text;
}

void PDFLineLoop::appendToCue(QString& cue, const Run& run) const {
    // A name never starts with a space.
    if (!cue.isEmpty() && gapBefore(run.x, m_previousText, m_previousX) >= 5) {
        cue += u' ';
    }
    cue += run.text;
}

void PDFLineLoop::readPage(const Page& page) {
    // The runs pointer must be set, as it is read without a check; headingRows may be null, which
    // openHeadingRow handles.
    m_page = page;
    m_pageHeadingRead = false;
    m_spaceAbove = 0;
    const std::vector<PDFImportLine>& runs = *page.runs;
    if (!runs.empty()) {
        // Starting from the first run's own position gives it a drop of 0, so it goes to sameRow,
        // whose index 0 branch opens the page, and not to newParagraph.
        m_previousX = runs.front().x;
        m_previousY = runs.front().y;
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        handleRun(Run{runs[i].text, runs[i].x, runs[i].y}, i, false);
    }
    // A drop of 30 points counts as a new paragraph, and so the text left pending by the last rows
    // is flushed. The empty run itself opens nothing.
    handleRun(Run{QString(), 0, m_previousY - 30}, runs.size(), true);
}

void PDFLineLoop::handleRun(const Run& run, std::size_t index, bool sentinel) {
    if (run.y == 0) {
        return;
    }
    const std::vector<PDFImportLine>& runs = *m_page.runs;
    // The first run goes through sameRow and never reaches openParagraph, where later rows are
    // matched against the heading rows, so it has to be matched here.
    if (numbered() && index == 0 && !sentinel) {
        openHeadingRow(run);
    }
    // Raising the previous position turns a line step into a paragraph step: with the heading at
    // 700 and the line at 688, the drop grows from 12 to 36.
    if (m_repeatedHeading && m_previousY - run.y >= 9 && m_previousY - run.y <= 13) {
        // The continued heading's row is dropped; the line under it opens a paragraph.
        m_previousY += 24;
        // Emptied before the run is handled, so that the flush in newParagraph does not put out
        // the repeated heading again.
        m_paragraph.clear();
        m_heading = false;
        m_repeatedHeading = false;
    }
    const double drop = static_cast<double>(m_previousY) - run.y;
    const bool blank = isBlank(run.text);
    bool skipped = false;
    // A blank run is skipped only when no text follows on its row. It can still become the
    // previous position below: a blank at 676 between rows at 688 and 664 makes the second drop
    // 12, a next line, where 24 would open a paragraph.
    if (drop > 5 && blank && !sentinel) {
        const bool last = index + 1 == runs.size();
        skipped = last || run.y - runs[index + 1].y >= 5;
    }
    if (!skipped) {
        // Negative drops fall here too, so a run slightly higher than the one before it stays on
        // the same row.
        if (drop <= 5) {
            sameRow(run, index);
        } else if (drop <= 13) {
            // continuesCue has the first claim on the run; nextLine gets it only when that
            // declines.
            if (!continuesCue(run, index)) {
                nextLine(run);
            }
        } else if (!sentinel && continuesSpacedSpeech(run, index, drop)) {
            nextLine(run);
        } else {
            newParagraph(run, index, sentinel, drop);
        }
    }
    // A blank run left of the text column leaves the reference alone, so the next run's drop and
    // gap are still measured from the last run that counts.
    if (!(blank && rounded(run.x) < rounded(blankColumn()))) {
        m_previousText = run.text;
        m_previousX = run.x;
        m_previousY = run.y;
    }
}

void PDFLineLoop::endParenthetical(bool widen) {
    // The edges have to be reported before resetEdges wipes them. Side-by-side speeches are left
    // out because their columns do not stand where single speeches do.
    if (widen && !m_dual) {
        m_results.updateElementType(kElementParenthetical, m_leftEdge, m_rightEdge);
    }
    m_paragraph += u'\n';
    resetEdges();
}

void PDFLineLoop::sameRow(const Run& run, std::size_t index) {
    if (m_heading && numbered() && run.text == m_headingNumber) {
        return;  // the heading's right-hand scene number
    }
    const float inches = run.x / 72.0f;
    if (m_dual) {
        if (m_cueJustRead) {
            // While the cue row is still being read, the x found by dualCueSplit parts the two
            // names; speech rows are parted at 4 inches (288 points) instead.
            appendToCue(run.x >= m_rightCueX ? m_rightCue : m_cue, run);
            return;
        }
        if (inches > 4) {
            appendWithGap(m_rightColumn, run);
            if (closesParenthetical(run.text)) {
                m_rightColumn += u'\n';
                resetEdges();
            }
        } else {
            appendWithGap(m_paragraph, run);
        }
        m_cueJustRead = false;
        return;
    }
    if (m_cueJustRead) {
        appendToCue(m_cue, run);
        m_rightEdge = std::max(m_rightEdge, estimatedRight(run.x, run.text));
        return;
    }
    // When nothing is carried over from the page before, position decides: a cue starts between 3
    // and 4.5 inches (216 to 324 points), a transition between 5 and 7 (360 to 504). When
    // something is pending, the run continues that paragraph instead. The cue test comes first, so
    // it wins over a split into two cues.
    if (index == 0) {
        // The page's first run opens its first paragraph.
        const bool free = !m_inDialogue && m_cue.isEmpty() && m_paragraph.isEmpty();
        const bool cue = free && rowReadsAsCue(index);
        const float rightCue = free ? dualCueSplit(index, inches, false) : -1;
        if (cue && inches >= 3.0f && inches <= 4.5f) {
            m_cue = run.text;
            m_leftEdge = std::min(m_leftEdge, run.x);
            m_rightEdge = std::max(m_rightEdge, estimatedRight(run.x, run.text));
            m_inDialogue = true;
            m_cueJustRead = true;
        } else if (rightCue >= 0) {
            m_cue = run.text;
            m_rightCueX = rightCue;
            m_dual = true;
            m_inDialogue = true;
            m_cueJustRead = true;
        } else if (free && inches >= 5.0f && inches <= 7.0f) {
            m_paragraph += run.text;
            m_transition = true;
            m_heading = false;
            m_inDialogue = false;
            m_dual = false;
            m_cueJustRead = false;
        } else {
            m_paragraph += run.text;
            m_leftEdge = std::min(m_leftEdge, run.x);
            m_rightEdge = std::max(m_rightEdge, estimatedRight(run.x, run.text));
            m_headingEdge = std::min(m_headingEdge, run.x);
            m_dual = false;
            m_cueJustRead = false;
        }
        return;
    }
    if (!m_paragraph.isEmpty()) {
        // Takes the true neighbour from the page, because handleRun does not record blank runs
        // left of the column as previous text. Index 0 has returned above, so there is always a
        // run before this one.
        const PDFImportLine& before = (*m_page.runs)[index - 1];
        if (gapBefore(run.x, before.text, before.x) >= 5) {
            m_paragraph += u' ';
            const double width = kCourierAdvance * static_cast<double>(before.text.size());
            // The earlier run's end at the fixed advance plus 7 points for the space: ten
            // characters at 108 give 108 + 72 + 7 = 187.
            const float right = std::min(kRightMargin, static_cast<float>(before.x + width + 7.0));
            m_rightEdge = std::max(m_rightEdge, right);
        }
    }
    // A heading row can open with blank text, for instance when only its number was read;
    // replacing that keeps the heading from starting with blanks.
    if (m_heading && isBlank(m_paragraph)) {
        m_paragraph = run.text;
    } else {
        m_paragraph += run.text;
    }
    m_rightEdge = std::max(m_rightEdge, estimatedRight(run.x, run.text));
    m_headingEdge = std::min(m_headingEdge, run.x);
    if (m_inDialogue && closesParenthetical(run.text)) {
        endParenthetical(true);
    }
    m_cueJustRead = false;
}

void PDFLineLoop::nextLine(const Run& run) {
    m_multiLine = true;
    // Holds the right edge of the element so far. It is set to 0 wherever an element ends below,
    // so that the new line's estimate starts the next one's edge.
    float carriedRight = m_rightEdge;
    if (m_cueJustRead && !m_dual) {
        carriedRight = 0;
        // Cues are accepted from 216 points on, but only those starting at 250 or later affect the
        // measured character column.
        if (m_leftEdge >= 250) {
            m_results.updateElementType(kElementCharacter, m_leftEdge, m_rightEdge);
        }
        m_leftEdge = kUnmeasuredColumn;
    }
    const float estimated = estimatedRight(run.x, run.text);
    if (m_inDialogue && run.text.startsWith(u'(')) {
        // A parenthetical starts on a line of its own.
        if (!m_paragraph.isEmpty()) {
            // Speech ending here is reported only when it began left of 170 points, and before its
            // edges are dropped for the parenthetical.
            if (!m_dual && m_leftEdge < 170) {
                m_results.updateElementType(kElementDialogue, m_leftEdge, carriedRight);
            }
            m_paragraph += u'\n';
            carriedRight = 0;
            m_leftEdge = kUnmeasuredColumn;
        }
        m_paragraph += QStringLiteral("    ") + run.text;
        m_leftEdge = std::min(m_leftEdge, run.x);
        m_rightEdge = std::max(carriedRight, estimated);
    } else if (!m_dual) {
        if (m_inDialogue && m_paragraph.startsWith(u'(')) {
            m_results.updateElementType(kElementParenthetical, m_leftEdge, carriedRight);
            carriedRight = 0;
            m_leftEdge = kUnmeasuredColumn;
        }
        // Marks at the start are removed only if one also stands at the end: "* He runs. *"
        // becomes "He runs.", while "* He runs." is left as it is.
        if (trimWhiteSpaceAndLineBreaks(m_paragraph).endsWith(u'*')) {
            // A revision mark at the end of the line before.
            m_paragraph = trimWhiteSpace(m_paragraph);
            while (m_paragraph.endsWith(u'*')) {
                m_paragraph.chop(1);
            }
            while (m_paragraph.startsWith(u'*')) {
                m_paragraph.remove(0, 1);
            }
            m_paragraph = trimWhiteSpace(m_paragraph);
        }
        // Joins wrapped lines with one space, unless either side already has one or the text ends
        // in the line break endParenthetical adds.
        if (!m_paragraph.isEmpty() && !m_paragraph.endsWith(u' ') && !m_paragraph.endsWith(u'\n') &&
            !run.text.startsWith(u' ')) {
            m_paragraph += u' ';
        }
        m_paragraph += run.text;
        // A blank run must not pull the left edge outward, since that edge is reported as the
        // element's column.
        if (!isBlank(run.text)) {
            m_leftEdge = std::min(m_leftEdge, run.x);
        }
        m_rightEdge = std::max(carriedRight, estimated);
    } else {
        const float inches = run.x / 72.0f;
        if (inches > 4) {
            m_rightColumn += u'\n' + run.text;
        } else if (inches < 4) {
            m_paragraph += u'\n' + run.text;
        }
        m_rightEdge = carriedRight;
    }
    if (m_inDialogue && closesParenthetical(run.text)) {
        m_rightEdge = std::max(m_rightEdge, estimated);
        endParenthetical(true);
    }
    m_cueJustRead = false;
}

void PDFLineLoop::newParagraph(const Run& run, std::size_t index, bool sentinel, double drop) {
    if (!numbered()) {
        // A heading is in capitals at the action column; a paragraph with no text of its own (a
        // cue without speech) never is one.
        const bool atColumn = m_headingEdge == kUnmeasuredColumn ||
                              rounded(m_headingEdge) == rounded(m_page.actionColumn);
        // Decided before flush, while the finished paragraph and its edge are still at hand.
        // startsUnnumberedScene also gets the run below and the drop to it, so a heading is
        // recognised only once the next paragraph begins.
        if (atColumn && !m_paragraph.isEmpty() && isUpperCaseForm(m_paragraph) && !m_transition &&
            startsUnnumberedScene(m_paragraph, run, index, sentinel, drop)) {
            m_heading = true;
        }
    }
    flush();
    // Set after flush, so that while the old paragraph is being flushed the field still holds the
    // space above it and not the space below.
    m_spaceAbove = drop;
    openParagraph(run, index, sentinel);
}

void PDFLineLoop::openParagraph(const Run& run, std::size_t index, bool sentinel) {
    // These per-paragraph fields are reset ahead of the early returns, so a blank run or the
    // sentinel also leaves them fresh.
    m_multiLine = false;
    m_spacedSpeech = false;
    m_speechColumn = kUnmeasuredColumn;
    m_parentheticalColumn = kUnmeasuredColumn;
    if (isBlank(run.text) && rounded(run.x) < rounded(blankColumn())) {
        return;
    }
    if (sentinel) {
        return;
    }
    if (numbered() && openHeadingRow(run)) {
        // The survey took the left-hand number out; one left on the row is the right-hand one,
        // no heading text (a heading of its numbers alone).
        m_paragraph = run.text == m_headingNumber
                          ? QStringLiteral("")
                          : kestrin::stringByRemovingLeadingSpaces(run.text);
        return;
    }
    const QString trimmed = trimWhiteSpaceAndLineBreaks(run.text);
    // Leading spaces are turned into distance at 7 points each: "   JOHN" at 231 counts as
    // starting at 252, or 3.5 inches, and can be a cue. The transition test below uses the run's
    // own x.
    const float xs = run.x + 7.0f * static_cast<float>(run.text.size() - trimmed.size());
    const float inches = xs / 72.0f;
    const bool free = !m_inDialogue && m_cue.isEmpty() && m_paragraph.isEmpty();
    const bool cue = free && rowReadsAsCue(index);
    const float rightCue = free ? dualCueSplit(index, inches, true) : -1;
    if (cue && inches >= 3.0f && inches <= 4.5f) {
        m_cue = trimmed;
        m_inDialogue = true;
        m_cueJustRead = true;
        m_leftEdge = std::min(m_leftEdge, xs);
        m_rightEdge = std::max(m_rightEdge, estimatedRight(xs, trimmed));
    } else if (rightCue >= 0) {
        m_cue = trimmed;
        m_rightCueX = rightCue;
        m_dual = true;
        m_inDialogue = true;
        m_cueJustRead = true;
    } else if (free && run.x / 72.0f >= 5.0f && run.x / 72.0f <= 7.0f) {
        m_paragraph += run.text;
        m_transition = true;
        m_inDialogue = false;
    } else if (m_cueJustRead) {
        m_cue += run.text;
        m_rightEdge = std::max(m_rightEdge, estimatedRight(run.x, run.text));
    } else {
        m_paragraph += run.text;
        m_leftEdge = std::min(m_leftEdge, run.x);
        // newParagraph consults the heading edge only on pages without scene numbers.
        if (!numbered()) {
            m_headingEdge = std::min(m_headingEdge, run.x);
        }
        m_rightEdge = std::max(m_rightEdge, estimatedRight(run.x, run.text));
        m_cueJustRead = false;
    }
}

bool PDFLineLoop::repeatsOpenHeading(const QString& rowText) const {
    const QString row = rowText.simplified().toUpper();
    // With no text to compare, the matching scene number alone decides that the heading is
    // repeated.
    if (row.isEmpty() || m_currentHeading.isEmpty()) {
        return true;
    }
    // The first row of a wrapped heading, or the heading with a continued mark after it.
    return m_currentHeading.startsWith(row) || row.startsWith(m_currentHeading);
}

bool PDFLineLoop::openHeadingRow(const Run& run) {
    if (m_page.headingRows == nullptr) {
        return false;
    }
    for (const PDFHeadingRow& row : *m_page.headingRows) {
        // The same 2-point band in which sortyx puts runs on one row. A match also changes the
        // heading state, while a miss leaves it untouched.
        if (std::fabs(row.y - run.y) < 2.0f) {
            m_heading = true;
            m_headingNumber = row.number;
            m_headingNumberOnly = row.numberOnly;
            // A page's first heading that is the heading of the scene already open continues
            // it, whatever stands above it; another heading under the same number (a repeated
            // number, a numbered shot) is a scene.
            const bool pageTop = !m_pageHeadingRead;
            m_pageHeadingRead = true;
            // A row with only a number passes an empty text, which repeatsOpenHeading accepts.
            // handleRun later reads this flag to drop the row once the line under it arrives.
            m_repeatedHeading = pageTop && !row.number.isEmpty() &&
                                row.number == m_currentSceneNumber &&
                                repeatsOpenHeading(row.numberOnly ? QString() : run.text);
            return true;
        }
    }
    return false;
}

}  // namespace brannock
