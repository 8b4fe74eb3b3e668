// The pages of a PDF script, surveyed as a whole before the line loop reads them: what is not
// script comes out of their runs, and what the loop needs to know of each page is found.
//
//   continued rows  rows that only say CONTINUED, (CONTINUED), (MORE) or (CONT'D) (scene
//                   numbers around them allowed) are dropped
//   page furniture  a row among the first or last four of its page that stands at one place
//                   on at least three pages and half of the pages read with one text, its digits
//                   aside (a running header or footer with its page number, a revision stamp,
//                   under or over one another), is dropped on every page it stands so; a number
//                   ending it that changes from page to page is the page's label
//   watermark       a run repeated at one spot with one text on at least three pages and half
//                   of the pages read is a stamp, not script, and is dropped everywhere
//   off-size text   a run set more than 1.8 times larger or less than half as large as the
//                   size most of the script's characters are set in is a stamp, and is dropped
//   page label      a short number-shaped text (digits, optional letters and a period) alone,
//                   or after a wide gap, on the page's first or last row, right of the middle or
//                   centred; its row is dropped. A page without one has no label
//   parted numbers  a scene number printed so near its heading that the run builder joined
//                   them is parted from it where the heading's piece began: when the rest
//                   begins with INT/EXT or the row ends with the same number, and, once the
//                   columns are known, when the number stands in the scene-number column and
//                   the heading in the heading column; likewise a right-hand number joined to
//                   the end of its heading
//   script start    when the pages are read from the document's first, pages before the first
//                   page that holds a scene heading (a row beginning with INT/EXT, after an
//                   optional scene number, or a capitals heading with action under it at the
//                   page's action column) are title, cast or epigraph pages, when there are at
//                   most four of them; in a numbered script a page among them that holds a
//                   numbered row (a scene number in its column, capitals in the heading column:
//                   "1  OVER BLACK") is script, and so is every page after it. Read from a page
//                   the user chose, every page is script
//   scene numbers   decided on the heading rows of the first three script pages: numbered when
//                   most of them open with a scene-number word left of the heading text
//   heading rows    in a numbered script, each row opening with a scene number at that column
//                   (its number taken out, and the same number at the right end of the row or
//                   of the row its heading wraps onto too, whether it stands apart or the
//                   heading's text runs up to it), each row holding a scene number alone at that
//                   column (an empty heading), and each row beginning with INT/EXT at the
//                   heading column without a number. A number that runs into small or caseless
//                   letters, or into more digits, with no space between ("1913ൽ", "1920s",
//                   "1913") is a word of the text, never a scene number. A number opens no
//                   scene outside a heading's place: alone on its row with a line of text close
//                   under it (a year over prose, a card's number over its card), on a row where
//                   another heading or number stands a column's gap along (scene cards side by
//                   side), or in another form than every number of the first script pages
//                   takes (with or without a closing period, a leading zero: "01" where the
//                   script numbers "1.")
//
// Rows and words follow the line loop's rules: runs less than 2 points apart in y share a row; a
// gap of 5 points or more past a run's estimated end (7.052 points a character) parts words, and
// so does a part the survey made. Single-threaded.

#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "brannock/parsers/pdf_import_line.h"
#include "brannock/parsers/script_words.h"

namespace brannock {

struct PDFHeadingRow {
    float y = 0;
    QString number;  // empty for a heading without a scene number
    // The row holds its scene number alone (or on both sides of nothing): a scene whose heading
    // is empty. Its number's run stays on the page for the line loop to open the heading with.
    bool numberOnly = false;
};

struct PDFScriptPage {
    std::vector<PDFImportLine> runs;  // sorted and cleaned
    QSizeF paperSize;
    QString label;  // the printed page number without its period; empty when there is none
    std::vector<PDFHeadingRow> headingRows;  // numbered scripts only, top to bottom
    std::size_t unreadableCharacters = 0;    // left out of its runs (PDFRunBuilder)
};

class PDFScriptPages {
public:
    explicit PDFScriptPages(const ScriptWords& words);

    // The pages begin at the starting page the user chose, not at the document's first: none of
    // them is front matter.
    void setStartChosen(bool chosen) { m_startChosen = chosen; }

    void addPage(std::vector<PDFImportLine> runs, QSizeF paperSize,
                 std::size_t unreadableCharacters = 0);
    // Once, after the last page was added.
    void survey();

    std::vector<PDFScriptPage>& pages() { return m_pages; }
    // The index of the first script page; pages().size() when there is no page.
    std::size_t firstScriptPage() const { return m_firstScriptPage; }
    bool numbered() const { return m_numbered; }
    float headingColumn() const { return m_headingColumn; }
    float sceneNumberColumn() const { return m_sceneNumberColumn; }
    // Whether a row of the script pages in capitals begins, at its page's action column, with an
    // INT/EXT prefix (one of `intExts`, the production's titles, or a usual spelling): the
    // script's headings carry one.
    bool headingsCarryPrefix(const QStringList& intExts) const;
    // The x, rounded to a point, at which most rows of the script pages begin; 0 without rows.
    float commonLeftEdge() const;
    // The space above the script's paragraphs at their page's action column, in points from
    // the row before (a page's first row has none): above most of its INT/EXT headings (one of
    // `intExts` or a usual spelling, in capitals), and above most of its paragraphs of action (a
    // row holding a small letter, a blank line over it). 0 where there is none.
    struct ParagraphSpaces {
        float heading = 0;
        float action = 0;
    };
    ParagraphSpaces paragraphSpaces(const QStringList& intExts) const;

private:
    struct Word {
        std::size_t begin = 0;  // index of its first run
        std::size_t end = 0;    // one past its last run
        float x = 0;
        float right = 0;  // estimated end
        QString text;
        bool parted = false;  // parted by the survey from the word before it
    };
    struct Row {
        std::size_t begin = 0;
        std::size_t end = 0;
        float y = 0;
    };

    // Where a run is parted in two: at one of its piece starts.
    struct Part {
        std::size_t run = 0;
        PDFPieceStart start;
    };

    static std::vector<Row> rowsOf(const std::vector<PDFImportLine>& runs);
    static std::vector<Word> wordsOf(const std::vector<PDFImportLine>& runs, const Row& row);
    static QString textOf(const std::vector<Word>& words, std::size_t from, std::size_t to);
    static void removeRuns(std::vector<PDFImportLine>& runs, std::vector<bool>& dropped);

    void dropWatermarks();
    void dropOffSizeRuns();
    void dropContinuedRows(PDFScriptPage& page) const;
    void readLabel(PDFScriptPage& page) const;
    bool holdsHeading(const PDFScriptPage& page) const;
    // The row begins with INT/EXT, or with a scene number before INT/EXT or the same number.
    bool beginsWithHeading(const std::vector<Word>& words) const;
    void decideNumbering();
    // The scene number opening the row's words, or an empty text.
    QString openingNumber(const std::vector<Word>& words) const;
    void findHeadingRows(PDFScriptPage& page) const;
    // Takes `number` off the row's end where the heading's text runs up to it (the same run);
    // false when the row does not end with it.
    bool takeRightNumber(PDFScriptPage& page, const Row& row, const QString& number) const;
    // The row's first word is a scene number in its column, before the heading's.
    bool opensAtNumberColumn(const std::vector<Word>& words) const;
    // The row holds a scene number in its column and nothing else but the same number again.
    bool holdsNumberOnly(const std::vector<Word>& words) const;
    // A column's gap along the row, a heading (INT/EXT) or another scene number begins: two
    // headings side by side, as scene cards print them.
    bool holdsSecondHeading(const std::vector<Word>& words) const;
    // A number's form: whether it ends in a period, and its first run of digits: how many, and
    // whether a zero opens it (padded to a width).
    struct NumberForm {
        bool period = false;
        qsizetype digits = 0;
        bool padded = false;
    };
    static NumberForm formOf(const QString& number);
    // The number takes the form of the script's own numbers, or the script has none: its period
    // or none, and padded to the script's width or, without a zero, at least as wide (padded
    // numbers outgrow their zeros: "09", then "10"; "099", then "100").
    bool inScriptForm(const QString& number) const;

    // Page furniture and parted numbers (pdf_script_pages_rows.cpp).
    void dropFurniture();
    // Before the columns are known (`atColumns` false) and after.
    void partNumbers(PDFScriptPage& page, bool atColumns) const;
    // Where the row's first run parts from the scene number it opens with, if it does.
    std::optional<PDFPieceStart> numberPart(const std::vector<PDFImportLine>& runs, const Row& row,
                                            bool atColumns) const;
    static void applyParts(std::vector<PDFImportLine>& runs, const std::vector<Part>& parts);
    // A row of a numbered script's front pages that opens scene 1 without INT/EXT.
    bool holdsNumberedRow(const PDFScriptPage& page) const;

    const ScriptWords& m_words;
    QString m_continuedWord;  // the script language's "Continued", upper case
    std::vector<PDFScriptPage> m_pages;
    std::size_t m_firstScriptPage = 0;
    bool m_startChosen = false;
    bool m_numbered = false;
    float m_sceneNumberColumn = 10000;
    float m_headingColumn = 10000;
    // The form every number of the first script pages takes: a period or none, and the width
    // they are padded to (0: none). Unknown when they differ or are too few.
    bool m_formKnown = false;
    bool m_formPeriod = false;
    qsizetype m_paddedWidth = 0;
};

}  // namespace brannock
