// Reads the ordered runs of each PDF page as a typed screenplay page and turns its paragraphs
// into scenes and script parts. Runs group into rows by height (within 5 points), rows into
// paragraphs by the space between them (more than 13 points starts a new one); a paragraph's kind
// comes from where its first run starts:
//
//   a heading row         scene heading (scripts with scene numbers)
//   action column, caps   scene heading (scripts without them: an INT/EXT prefix, one row
//                         holding an omission marker, or, in a PDF, any one row in capitals
//                         that ordinary action follows)
//   3 to 4.5 inches, name character cue (the whole row a name), then dialogue and parentheticals
//   2 to 2.75 inches      left cue of a dual dialogue; so is a name from 1.75 to 3 inches with
//                         another beside it past 4 inches (cues centred over their speeches)
//   5 to 7 inches         transition
//   anything else         action
//
// A speech printed double-spaced goes on across its blank lines while they keep one x.
// In a numbered script a paragraph opening on one of the page's heading rows (the survey of
// pdf_script_pages.h found them and took their scene numbers out) is a scene heading; the page
// number and the rows that are no script are gone before the loop reads a page. The state lives
// for the whole pass; the sentinel run at each page's end closes the page's last paragraph.
// Single-threaded: the pass's own thread.

#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "brannock/parsers/pdf_import_line.h"
#include "brannock/parsers/pdf_parsed_script_results.h"
#include "brannock/parsers/pdf_run_builder.h"
#include "brannock/parsers/pdf_script_pages.h"
#include "brannock/parsers/script_words.h"

namespace brannock {

class PDFLineLoop {
public:
    enum class Mode { SceneNumbers, NoSceneNumbers };

    struct Page {
        const std::vector<PDFImportLine>* runs = nullptr;
        const std::vector<PDFHeadingRow>* headingRows = nullptr;  // numbered scripts
        float sceneNumberColumn = kUnmeasuredColumn;
        float headingColumn = kUnmeasuredColumn;
        float actionColumn = kUnmeasuredColumn;
    };

    PDFLineLoop(PDFParsedScriptResults& results, const ScriptWords& words);

    void setMode(Mode mode) { m_mode = mode; }
    Mode mode() const { return m_mode; }
    void setCurrentPageNumber(const QString& label) { m_currentPage = label; }
    // The production's INT/EXT titles: with the usual spellings, the prefixes that start a scene
    // in scripts without scene numbers.
    void setIntExtTitles(QStringList titles) { m_intExtTitles = std::move(titles); }
    // Whether a one-row capitals paragraph at the action column starts a scene there without an
    // INT/EXT prefix (PDF scripts; plain text reads headings by their prefix alone), and whether
    // the script's headings carry a prefix, so that such a row must read as a place and its time
    // of day (one of `dayNights`, the production's DAY/NIGHT titles, or a usual one) and stand in
    // no sentence of the action before it.
    void setCapitalsHeadings(bool on) { m_capitalsHeadings = on; }
    void setPrefixedHeadings(bool prefixed, QStringList dayNights) {
        m_prefixedHeadings = prefixed;
        m_dayNightTitles = std::move(dayNights);
    }
    // The space above most of the script's INT/EXT headings, when it is wider than the space
    // above its action (0 otherwise): a heading the writer forced without INT/EXT and a time of
    // day stands under it too.
    void setForcedHeadingSpace(float space) { m_forcedHeadingSpace = space; }

    void readPage(const Page& page);
    // Once, after the last page: parts still waiting for a scene (after the last end title)
    // join the last scene; seeds no measurement moved get the usual screenplay values and the
    // kinds their space before.
    void finish();

private:
    struct Run {
        QString text;
        float x = 0;
        float y = 0;
    };

    bool numbered() const { return m_mode == Mode::SceneNumbers; }
    float blankColumn() const;
    void handleRun(const Run& run, std::size_t index, bool sentinel);
    void sameRow(const Run& run, std::size_t index);
    void nextLine(const Run& run);
    // `drop` is the space from the row before to the run's.
    void newParagraph(const Run& run, std::size_t index, bool sentinel, double drop);
    void openParagraph(const Run& run, std::size_t index, bool sentinel);
    // Opens a scene heading when the run lies on one of the page's heading rows.
    bool openHeadingRow(const Run& run);
    bool repeatsOpenHeading(const QString& rowText) const;
    // A parenthetical ends on the line whose first ")" is its last character.
    static bool closesParenthetical(const QString& text);
    void appendWithGap(QString& target, const Run& run) const;
    void appendToCue(QString& cue, const Run& run) const;
    void endParenthetical(bool widen);
    void resetEdges();
    // Cues and speeches (pdf_line_loop_cues.cpp).
    QString rowText(std::size_t index) const;
    // One past the last run on the row of the run at `index`; the text of runs [from, to).
    std::size_t rowEnd(std::size_t index) const;
    QString runsText(std::size_t from, std::size_t to) const;
    bool rowReadsAsCue(std::size_t index) const;
    // Where the right-hand cue of a dual dialogue begins when the row of the run at `index`
    // opens one: its left cue read by its place (2 to 2.75 inches; below 2.75 when the row opens
    // a paragraph of a numbered page), or two names side by side, the first starting between the
    // speech's indent and 3 inches and the second past 4 inches after a column's gap, as a program
    // that centres each cue over its speech prints them. Negative when the row opens none.
    float dualCueSplit(std::size_t index, float inches, bool opensParagraph) const;
    bool continuesSpacedSpeech(const Run& run, std::size_t index, double drop);
    bool continuesCue(const Run& run, std::size_t index);
    // The capitals paragraph `text`, ended by `next` (the run at `index` that opens the next
    // paragraph `spaceBelow` points under the paragraph's row, or the page's sentinel), starts a
    // scene of a script without scene numbers (pdf_line_loop_headings.cpp).
    bool startsUnnumberedScene(const QString& text, const Run& next, std::size_t index,
                               bool sentinel, double spaceBelow) const;
    bool opensCue(const Run& run, std::size_t index) const;

    // Paragraph ends (pdf_line_loop_flush.cpp).
    void flush();
    void flushOrdinary();
    void flushHeading();
    void commonEnd();
    void appendPart(qint64 type, const QString& text, const QString& character);
    // The parts waiting with scene 0 join the scene `sceneID`; the page order of the last.
    qint64 joinWaitingParts(qint64 sceneID);
    void completeLayouts();
    bool startsWithWord(const QString& text, const char* const* keys, std::size_t count) const;

    PDFParsedScriptResults& m_results;
    const ScriptWords& m_words;
    Mode m_mode = Mode::SceneNumbers;
    Page m_page;

    QString m_paragraph;
    QString m_cue;
    QString m_rightColumn;
    QString m_rightCue;
    QString m_previousText;
    float m_previousX = 0;
    float m_previousY = 0;
    QString m_currentPage = QStringLiteral("1");
    QString m_currentSceneNumber = QStringLiteral("");
    QString m_headingNumber;           // the scene number of the heading being read
    bool m_headingNumberOnly = false;  // its row held the number alone, which opens its text
    QString m_currentHeading;  // the open scene's heading, simplified, for its repeat on a new page
    bool m_pageHeadingRead = false;  // the page's first heading row has been read
    QString m_currentAct = QStringLiteral("");
    float m_leftEdge = 100000;
    float m_rightEdge = 0;
    bool m_heading = false;
    bool m_repeatedHeading = false;
    bool m_cueJustRead = false;
    bool m_inDialogue = false;
    bool m_dual = false;
    float m_rightCueX = 0;  // where the open dual dialogue's right-hand cue begins, in points
    bool m_transition = false;
    // Scripts without scene numbers.
    float m_headingEdge = kUnmeasuredColumn;
    bool m_multiLine = false;
    QStringList m_intExtTitles;
    bool m_capitalsHeadings = false;
    bool m_prefixedHeadings = false;
    QStringList m_dayNightTitles;
    float m_forcedHeadingSpace = 0;
    // The space above the paragraph being read (0 at a page's top, where it is not known), and
    // whether the last part made is action whose sentence goes on into what follows.
    double m_spaceAbove = 0;
    bool m_previousRunsOn = false;
    // A speech whose lines stand further apart than Courier's (a blank line in multicam, the
    // wider lines of a proportional font), the x of its lines, and the x of the parenthetical
    // it is in while one goes on over more lines.
    bool m_spacedSpeech = false;
    float m_speechColumn = kUnmeasuredColumn;
    float m_parentheticalColumn = kUnmeasuredColumn;
    // Scenes and parts.
    qint64 m_currentSceneID = 0;
    qint64 m_sceneCounter = 0;
    qint64 m_pageOrder = 0;
    qint64 m_lastIncludedSceneID = 0;
    // Parts made outside a scene (before the first heading, after an end title), by index into
    // the results' parts: they join the next included scene, whatever page it starts on.
    std::vector<std::size_t> m_waitingParts;
};

}  // namespace brannock
