// One positioned text run of a PDF page, in page space (origin at the lower left, y upward), and
// the reading-order comparison the passes sort a page's runs with.

#pragma once

#include <QString>

namespace brannock {

enum class PDFOrder { Ascending, Descending };

struct PDFImportLine {
    QString text;
    float x = 0;
    float y = 0;
    float width = 0;   // the advance of its glyphs along the row; 0 when unknown
    float height = 0;  // its font size on the page; 0 when unknown

    // Runs less than 2 points apart in y share a row, ordered by x; otherwise the higher run
    // comes first. Never answers "equal" and is not transitive across the band, so sort with
    // kestrin::mergeSort only.
    PDFOrder sortyx(const PDFImportLine& other) const;
};

}  // namespace brannock
