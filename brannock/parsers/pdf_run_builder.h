// Turns the recorded text operators of a page into positioned text runs, collects rotated text
// as the watermark, sorts the runs into reading order and cleans them, and measures the action
// column the line loop reads a page by. Positions are page space: the text matrix is carried
// through the whole current transformation (every cm composed, q and Q honoured).
//
// The text position, scale, skew, leading and TJ offset carry over from page to page; the
// transformation starts afresh with each page, as PDF draws each page from the default one.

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
    // After a page: the next page's leading is the text scale's height.
    void endPage();

    // Reading order (rows from the top, each left to right); then the runs that cannot be
    // decoded and second drawings at one spot are dropped.
    static void sortAndClean(std::vector<PDFImportLine>& runs);

    // The action column: the rounded x of the page's first run that starts between 100 and 120
    // points (the page number is out of the runs by then); unchanged when there is none.
    static void measureActionColumn(const std::vector<PDFImportLine>& runs, float& actionColumn);

private:
    struct Matrix {
        double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
        void map(double x, double y, double& outX, double& outY) const;
        void mapVector(double x, double y, double& outX, double& outY) const;
        Matrix concatenatedWith(const Matrix& transformation) const;
    };

    void addRun(const QString& text, double x, double y, std::vector<PDFImportLine>& runs);

    double m_x = 0;
    double m_y = 0;
    float m_scaleA = 1;
    float m_scaleD = 1;
    float m_skewB = 0;
    float m_skewC = 0;
    float m_leading = 12;
    double m_tjOffset = 0;
    Matrix m_transformation;
    std::vector<Matrix> m_savedStates;
    std::size_t m_unsavedRestores = 0;  // q operators beyond kMaxSavedStates, whose Q are ignored
    bool m_tooManyRuns = false;
};

}  // namespace brannock
