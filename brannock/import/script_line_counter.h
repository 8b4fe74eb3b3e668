// How many lines of Courier 12 a script paragraph takes, and the pagination of the imported
// paragraphs that adds the blank lines before each one and starts new pages (57 lines a page).
// Text wraps at words with Courier's fixed 7.2-point advance and 15 points a line, so the counts
// (and with them the scenes' eighths) are the same on every machine whatever fonts it has.
//
// Two variants, both on kestrin's one table of paragraph columns: the import's (the formats'
// widths plus a margin, height rounded up to a line) and the preview's (widths in whole inches,
// one line more).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/script_part.h"

#include <QString>

namespace brannock {

// Reads the production's kept paragraph formats; used on the thread of its production.
class ScriptLineCounter {
public:
    static constexpr qint64 kLinesPerPage = 57;
    static constexpr double kPointsPerLine = 15.0;

    explicit ScriptLineCounter(kestrin::Production& production) : m_production(production) {}

    // The height in points of the text laid out in the width: whole lines of 15 points, 0 for the
    // empty text. A width of 0 or less wraps nothing (each line feed starts a line).
    static double laidOutHeight(const QString& text, double width);
    // The text measured for a paragraph: a dialogue's cue, eleven spaces before it, on its own
    // line above the speech.
    static QString measuredText(qint64 partType, const QString& character, const QString& text);

    // The import's width of a paragraph kind in points (0 for kinds without a format).
    qint64 importWidth(qint64 partType) const;
    // The import's count: the height rounded up to a point, in whole lines; 1 for a dialogue
    // without text.
    qint64 determineScriptPartLines(qint64 partType, const QString& character,
                                    const QString& text) const;
    qint64 determineScriptPartLines(const kestrin::ScriptPart& part) const {
        return determineScriptPartLines(part.partType(), part.character(), part.scriptText());
    }

    // The preview's width: the format's indents cut to whole inches, plus its margin.
    qint64 previewWidth(qint64 partType) const;
    // The preview's count: the height in lines plus one.
    qint64 previewLines(qint64 partType, const QString& character, const QString& text) const;

    // Paginates the paragraphs in reading order, setting each one's `lines` (blank lines before it
    // included, the two halves of a dual dialogue their own counts), and gives the average number
    // of lines per eighth of the completed pages; 0 when everything fits on one page.
    float pageFactorForScriptParts(const kestrin::RecordList<kestrin::ScriptPart>& parts) const;

private:
    // Blank lines before a paragraph of the kind: a dialogue takes the character cue's format.
    qint64 linesBeforeText(qint64 partType) const;

    kestrin::Production& m_production;
};

}  // namespace brannock
