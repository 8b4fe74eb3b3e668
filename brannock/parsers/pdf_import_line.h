// One positioned text run of a PDF page, in page space (origin at the lower left, y upward), and
// the reading-order comparison the passes sort a page's runs with.

#pragma once

#include <QString>
#include <array>

namespace brannock {

enum class PDFOrder { Ascending, Descending };

// Where a piece joined into a run began: the index of its first character in the run's text,
// and its x.
struct PDFPieceStart {
    qint32 at = 0;
    float x = 0;
};

struct PDFImportLine {
    QString text;
    float x = 0;
    float y = 0;
    float width = 0;   // the advance of its glyphs along the row; 0 when unknown
    float height = 0;  // its font size on the page; 0 when unknown
    // Where pieces joined into the run began (PDFRunBuilder), so that the survey can part a
    // scene number from a heading it was printed close to: the x of the piece that began at each
    // of the run's first kOpeningPieces characters (0: none began there), and the last piece that
    // began a word gap after the text before it.
    static constexpr std::size_t kOpeningPieces = 12;
    std::array<float, kOpeningPieces> pieceStarts{};
    PDFPieceStart lastWord{};  // at 0: none
    // Parted from the run before it by the survey: a word of its own however near it stands.
    bool parted = false;

    // Runs less than 2 points apart in y share a row, ordered by x; otherwise the higher run
    // comes first. Never answers "equal" and is not transitive across the band, so sort with
    // kestrin::mergeSort only.
    PDFOrder sortyx(const PDFImportLine& other) const;
};

}  // namespace brannock
