// Line counts of script paragraphs and the pagination of an import. The layout is the monospaced
// one of kestrin's revision import (wrapping at blanks, a long word broken between characters);
// a page holds 57 lines, and a scene heading never stays alone at the foot of a page.

#include "brannock/import/script_line_counter.h"

#include "kestrin/scenes/paragraph_columns.h"
#include "kestrin/scenes/revision_import.h"
#include "kestrin/scenes/script_element_repository.h"

#include <cmath>
#include <limits>

namespace brannock {

namespace {}  // namespace

double ScriptLineCounter::laidOutHeight(const QString& text, double width) {
    if (text.isEmpty()) {
        return 0.0;
    }
    // Half the largest double is a column no line can reach, so only line feeds break the text.
    // This is the path for a kind whose width comes out as 0.
    const double column = width > 0 ? width : std::numeric_limits<double>::max() / 2;
    return static_cast<double>(kestrin::monospacedLineCount(text, column)) * kPointsPerLine;
}

QString ScriptLineCounter::measuredText(qint64 partType, const QString& character,
                                        const QString& text) {
    return kestrin::monospacedMeasuredText(partType, character, text);
}

qint64 ScriptLineCounter::importWidth(qint64 partType) const {
    return kestrin::paragraphColumnWidth(m_production, partType, kestrin::LineCount::Import);
}

qint64 ScriptLineCounter::determineScriptPartLines(qint64 partType, const QString& character,
                                                   const QString& text) const {
    // Answered before any measuring, because measuredText would put the cue on a line of its own
    // and the count would then depend on the cue.
    if (kestrin::isDialoguePartType(partType) && text.isEmpty()) {
        return 1;
    }
    const double height = laidOutHeight(measuredText(partType, character, text),
                                        static_cast<double>(importWidth(partType)));
    // The height is a whole multiple of 15, so three lines give 45 points and come back as exactly
    // 3.
    return static_cast<qint64>(std::ceil(height) / kPointsPerLine);
}

qint64 ScriptLineCounter::previewWidth(qint64 partType) const {
    const kestrin::ParagraphColumn column =
        kestrin::paragraphColumn(partType, kestrin::LineCount::Preview);
    // A kind without a format gets 0 and not its bare margin; previewLines then lays the text out
    // without wrapping.
    if (column.formatPartType == 0) {
        return 0;
    }
    float inches = 0;
    if (const auto format =
            kestrin::scriptElementForPartType(m_production, column.formatPartType)) {
        inches = format->rightIndent() - format->leftIndent();
    }
    // The cut to whole inches comes before the multiplication: indents 5.75 inches apart give 5 *
    // 72 = 360 points plus the margin, not 414. When the format is not found, inches stays 0 and
    // the margin alone is the width.
    return static_cast<qint64>(std::trunc(inches)) * 72 + column.margin;
}

qint64 ScriptLineCounter::previewLines(qint64 partType, const QString& character,
                                       const QString& text) const {
    const double height = laidOutHeight(measuredText(partType, character, text),
                                        static_cast<double>(previewWidth(partType)));
    // Two laid-out lines make 30 points and count as 3; an empty measured text still counts as 1.
    return static_cast<qint64>(height / kPointsPerLine + 1);
}

qint64 ScriptLineCounter::linesBeforeText(qint64 partType) const {
    const qint64 formatType =
        kestrin::isDialoguePartType(partType) ? kestrin::kPartCharacterCue : partType;
    const auto format = kestrin::scriptElementForPartType(m_production, formatType);
    return format ? format->linesBeforeText() : 0;
}

float ScriptLineCounter::pageFactorForScriptParts(
    const kestrin::RecordList<kestrin::ScriptPart>& parts) const {
    qint64 linesLeft = kLinesPerPage;
    qint64 pages = 1;
    qint64 total = 0;
    qint64 linesOnPage = 0;
    bool secondHalfCounted = false;
    const auto newPage = [&] {
        ++pages;
        linesLeft = kLinesPerPage;
        linesOnPage = 0;
    };
    // Together with newPage this keeps linesLeft + linesOnPage at 57. A paragraph longer than a
    // page is taken whole and drives linesLeft below zero, which makes the next one start a new
    // page. The total holds only lines really taken, so the unused foot of a page left early is
    // not in it.
    const auto take = [&](qint64 lines) {
        linesLeft -= lines;
        total += lines;
        linesOnPage += lines;
    };

    for (std::size_t index = 0; index < parts.size(); ++index) {
        kestrin::ScriptPart& part = *parts[index];
        const qint64 count = determineScriptPartLines(part);
        // The bare count stands for a paragraph at the top of a page and for dual dialogue; the
        // others get it replaced further down, with their blank lines added.
        part.setLines(count);
        const bool isLast = index + 1 == parts.size();

        if (part.partType() == kestrin::kPartDualDialogue) {
            if (secondHalfCounted) {
                secondHalfCounted = false;  // counted with the first half
                continue;
            }
            qint64 lines = count;
            if (!isLast) {
                kestrin::ScriptPart& next = *parts[index + 1];
                const qint64 nextCount = determineScriptPartLines(next);
                next.setLines(nextCount);
                // The halves stand side by side, so the page advances by the taller one: halves of
                // 4 and 7 lines take 7, while each record keeps its own count.
                lines = std::max(count, nextCount);
                secondHalfCounted = true;
            }
            if (lines > linesLeft) {
                newPage();
            }
            take(lines);
            continue;
        }

        if (linesLeft == kLinesPerPage) {
            take(count);  // the top of a page takes no blank lines
            continue;
        }
        qint64 before = linesBeforeText(part.partType());
        qint64 need = before + count;
        if (part.partType() == kestrin::kPartSceneHeading && !isLast) {
            const kestrin::ScriptPart& next = *parts[index + 1];
            // A heading needs room for itself and the whole next paragraph, blank lines of both
            // included. With 2 + 1 lines for the heading and 1 + 6 for what follows, need is 10,
            // and with 10 lines left the heading already moves to a new page, as the test is >=.
            // Other paragraphs may fill a page exactly. Only the heading's own lines are taken
            // here; the next paragraph is charged on its own turn.
            need += determineScriptPartLines(next) + linesBeforeText(next.partType());
            if (need >= linesLeft) {
                newPage();
                before = 0;
            }
        } else if (need > linesLeft) {
            newPage();
            before = 0;
        }
        part.setLines(before + count);
        take(part.lines());
    }
    // No page has been completed yet, and the division below would be by zero.
    if (pages < 2) {
        return 0.0f;
    }
    // The last page is left out as unfinished. With 130 lines in all, 20 of them on page 3, the
    // result is 110 / 2 * 0.125 = 6.875 lines per eighth.
    return static_cast<float>(total - linesOnPage) / static_cast<float>(pages - 1) * 0.125f;
}

}  // namespace brannock
