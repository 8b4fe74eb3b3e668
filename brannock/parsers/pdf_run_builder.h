// Turns the recorded text operators of a page into positioned text runs, collects rotated text
// as the watermark, sorts the runs into reading order and cleans them, joins the pieces of each
// word and phrase, and measures the action column the line loop reads a page by. Positions are
// page space: the text matrix is carried through the whole current transformation (every cm
// composed, q and Q honoured), and each shown string advances it by its glyphs' widths with the
// font size, character and word spacing and horizontal scaling, as PDF defines text space.
//
// The text and line matrices, leading and font size carry over from page to page; the
// transformation, spacing, scaling and rise start afresh with each page, as PDF draws each page
// from the default graphics state.

#pragma once

#include <QString>
#include <vector>

#include "brannock/parsers/pdf_code_object.h"
#include "brannock/parsers/pdf_import_line.h"

namespace brannock {

inline constexpr float kUnmeasuredColumn = 10000;

class PDFRunBuilder {
public:
    static constexpr std::size_t kMaxRunsPerPage = 1 << 18;
    static constexpr std::size_t kMaxSavedStates = 256;

    // The runs of a page's records, in record order, and any watermark text added to
    // `waterMark`. False when the page holds more than kMaxRunsPerPage runs.
    bool makeRuns(const std::vector<PDFCodeObject>& records, QString& waterMark,
                  std::vector<PDFImportLine>& runs);
    // After a page: the spacing, scaling and rise of the next start from their defaults.
    void endPage();

    // Reading order (rows from the top, each left to right); then the runs that cannot be
    // decoded and second drawings at one spot are dropped, pieces of one row that meet (a word
    // shown glyph by glyph or kerned) or stand a word space apart are joined into one run, the
    // characters the fonts had no text for are dropped one by one (their count goes to
    // `unreadableCharacters`, with the runs that could not be decoded), and each run's text is
    // put in logical order. False when the page's text cannot be read: nothing on it has text,
    // and at least kUnreadableRuns characters or runs have none.
    static bool sortAndClean(std::vector<PDFImportLine>& runs,
                             std::size_t* unreadableCharacters = nullptr);
    static constexpr std::size_t kUnreadableRuns = 8;

    // The action column: the rounded x of the page's first run that starts between 100 and 120
    // points (the page number is out of the runs by then); unchanged when there is none.
    static void measureActionColumn(const std::vector<PDFImportLine>& runs, float& actionColumn);

private:
    struct Matrix {
        double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
        void map(double x, double y, double& outX, double& outY) const;
        void mapVector(double x, double y, double& outX, double& outY) const;
        Matrix concatenatedWith(const Matrix& transformation) const;
        // This matrix moved by (x, y) in its own space.
        Matrix translated(double x, double y) const;
    };
    // The text state parameters a q saves and a Q restores with the transformation.
    struct TextState {
        double fontSize = 12;
        double charSpacing = 0;
        double wordSpacing = 0;
        double horizontalScale = 1;
        double leading = 12;
        double rise = 0;
    };
    struct SavedState {
        Matrix transformation;
        TextState text;
    };

    // Places a shown string at the text matrix and moves the matrix past it; turned text goes
    // to the watermark instead.
    void show(const PDFCodeObject& record, QString& waterMark, std::vector<PDFImportLine>& runs);
    void moveLine(double x, double y);
    // False when no run was added (no text, no place, or too many runs).
    bool addRun(const QString& text, double x, double y, double width, double height,
                std::vector<PDFImportLine>& runs);
    static void joinPieces(std::vector<PDFImportLine>& runs);
    // Takes the unreadable characters out of the run's text; how many there were.
    static std::size_t dropUnreadableCharacters(PDFImportLine& run);

    Matrix m_textMatrix;
    Matrix m_lineMatrix;
    TextState m_text;
    Matrix m_transformation;
    std::vector<SavedState> m_savedStates;
    std::size_t m_unsavedRestores = 0;  // q operators beyond kMaxSavedStates, whose Q are ignored
    bool m_tooManyRuns = false;
    // The run of the string that took its /ActualText span's text, while the span's other
    // strings follow.
    static constexpr std::size_t kNoRun = std::size_t(-1);
    std::size_t m_spanRun = kNoRun;
};

}  // namespace brannock
