// The word boxes of a PDF's pages as poppler's pdftotext -bbox reads them back, and the pairs of
// boxes on one page that overlap: text drawn over other text.

#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tarvo::test {

struct PdfWord {
    QString text;
    QRectF box;  // in points from the page's top-left corner
};

using PdfPageWords = std::vector<PdfWord>;

// "'text' [x,y wxh]".
QString describedWord(const PdfWord& word);

// Whether pdftotext is on the PATH.
bool hasPdfToText();

// Every page's words, in page order; nothing when pdftotext is missing or fails.
std::optional<std::vector<PdfPageWords>> pdfPageWords(const QString& pdfPath);

// "page N: 'a' [x,y w×h] over 'b' [...]" for each pair of words of a page whose boxes share more
// than a hair (0.05 pt either way, the rounding of the numbers read back), except words of lines
// next to each other whose boxes touch by at most 0.2 pt in height.
QStringList overlappingWords(const std::vector<PdfPageWords>& pages);

}  // namespace tarvo::test
