// Screenplay PDFs printed at test time the way the application prints its reports: Qt's PDF
// writer, the bundled script font (Courier's advance) at 12 points, letter paper, every page
// painted with a QPainter in points. The layout is a typed screenplay's: scene numbers at 0.75
// and 7.3 inches, headings and action at 1.5, cues at 3.7, parentheticals at 3.1, dialogue at 2.5,
// transitions at 6, rows 12 points apart and the page number at the top right; a dual dialogue's
// cues at 2.3 and 5.3 inches, its speeches at 1.6 and 4.3.

#pragma once

#include <QString>
#include <vector>

#include "brannock/parsers/script_import_scene.h"
#include "brannock/parsers/script_import_script_part.h"

namespace brannock::test {

struct ScreenplayRow {
    enum class Kind {
        Heading,  // `number` (when not empty) on both sides of the text
        Action,
        Cue,
        Parenthetical,
        Dialogue,
        Transition,  // at 6 inches
        More,        // "(MORE)" under a speech broken by the page's end
        Centred,     // title-page text, centred on the page
        Left,        // title-page text at one inch, or a word processor's text
        DualLeftCue,
        DualLeft,
        DualRightCue,
        DualRight,
    };
    Kind kind = Kind::Action;
    QString text;
    QString number;
    int line = 0;  // the row's line on the page, from 0 (negative: above the first line)
    bool numberLeftOnly = false;  // a heading's number at the left margin alone
    qreal x = -1;                 // where the text starts, in points, when not at its kind's column
};

struct ScreenplayPage {
    QString label;  // printed at the top right when not empty
    std::vector<ScreenplayRow> rows;
};

struct ScreenplayPrint {
    std::vector<ScreenplayPage> pages;
    // Drawn on every page: the turned stamp of the report pipeline and an upright one in a large
    // bold face across the middle of the page.
    QString turnedWatermark;
    QString uprightWatermark;
    // When not empty, drawn as the upright watermark is but on page `stampedPage` (from 0) alone.
    QString stamp;
    std::size_t stampedPage = 0;
    qreal leftNumberColumn = 0.75 * 72;  // where the left scene numbers start
    qreal lineHeight = 12;
    bool proportional = false;  // the general font (DejaVu Sans) at 12 points
    bool a4 = false;            // A4 paper (595 x 842 points) instead of letter
};

// A row of a page: `number` is a heading's scene number.
ScreenplayRow row(int line, ScreenplayRow::Kind kind, const QString& text,
                  const QString& number = QString());
// A row whose text starts at `x` points.
ScreenplayRow rowAt(int line, qreal x, const QString& text);

// Writes the pages to `path`; false when the file could not be written.
bool writeScreenplayPDF(const QString& path, const ScreenplayPrint& print);

// A parsed script's parts laid out as a screenplay program prints them: a blank line before each
// paragraph and two before a heading, action wrapped at 60 characters, speeches at 35, a dual
// dialogue side by side, a paragraph that does not fit the page's 50 lines moved whole onto the
// next one, pages from the second numbered "2.", "3." ..., each heading with its scene's number
// on both sides. Parts of types 2 and 8 print as action.
ScreenplayPrint printedScript(const std::vector<ScriptImportScene>& scenes,
                              const std::vector<ScriptImportScriptPart>& parts);

}  // namespace brannock::test
