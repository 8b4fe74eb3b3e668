// Text position arithmetic follows the script writers' conventions: Td and TD move by the
// operands scaled by the text matrix, T* and the quote operators move down by the leading, and a
// TJ string starts where the estimated advance of the strings before it ends.

#include "brannock/parsers/pdf_run_builder.h"

#include <cmath>
#include <cstring>
#include <unordered_set>

#include "brannock/parsers/parser_text.h"
#include "brannock/parsers/pdf_font.h"
#include "kestrin/core/merge_sort.h"

namespace brannock {

namespace {

// The text with a lone trailing revision asterisk (and one space before it) removed.
QString withoutRevisionMark(QString text) {
    if (text.endsWith(u'*') && text.count(u'*') == 1) {
        text.chop(1);
        if (text.endsWith(u' ')) {
            text.chop(1);
        }
    }
    return text;
}

quint64 positionKey(float x, float y) {
    // +0.0 folds -0.0 into 0, so both spots compare as one.
    const float px = x + 0.0f;
    const float py = y + 0.0f;
    quint32 bx = 0;
    quint32 by = 0;
    std::memcpy(&bx, &px, sizeof bx);
    std::memcpy(&by, &py, sizeof by);
    return (quint64(bx) << 32) | by;
}

}  // namespace

void PDFRunBuilder::Matrix::map(double x, double y, double& outX, double& outY) const {
    outX = a * x + c * y + e;
    outY = b * x + d * y + f;
}

void PDFRunBuilder::Matrix::mapVector(double x, double y, double& outX, double& outY) const {
    outX = a * x + c * y;
    outY = b * x + d * y;
}

PDFRunBuilder::Matrix PDFRunBuilder::Matrix::concatenatedWith(const Matrix& t) const {
    // This matrix applied first, then `t`.
    Matrix m;
    m.a = a * t.a + b * t.c;
    m.b = a * t.b + b * t.d;
    m.c = c * t.a + d * t.c;
    m.d = c * t.b + d * t.d;
    m.e = e * t.a + f * t.c + t.e;
    m.f = e * t.b + f * t.d + t.f;
    return m;
}

void PDFRunBuilder::addRun(const QString& text, double x, double y,
                           std::vector<PDFImportLine>& runs) {
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    if (text.isEmpty() || !std::isfinite(fx) || !std::isfinite(fy)) {
        return;
    }
    if (runs.size() >= kMaxRunsPerPage) {
        m_tooManyRuns = true;
        return;
    }
    runs.push_back(PDFImportLine{text, fx, fy});
}

bool PDFRunBuilder::makeRuns(const std::vector<PDFCodeObject>& records, QString& waterMark,
                             std::vector<PDFImportLine>& runs) {
    m_transformation = Matrix();
    m_savedStates.clear();
    m_unsavedRestores = 0;
    m_tooManyRuns = false;
    for (const PDFCodeObject& record : records) {
        if (record.code == PDFTextCode::Tl) {
            m_leading = std::round(record.value);
            break;
        }
    }
    for (const PDFCodeObject& record : records) {
        switch (record.code) {
            case PDFTextCode::BT:
                m_transformation.map(0, 0, m_x, m_y);
                m_tjOffset = 0;
                break;
            case PDFTextCode::ET:
                m_tjOffset = 0;
                break;
            case PDFTextCode::Td:
            case PDFTextCode::TD: {
                double dx = 0;
                double dy = 0;
                m_transformation.mapVector(double(record.x) * m_scaleA, double(record.y) * m_scaleD,
                                           dx, dy);
                m_x += dx;
                m_y += dy;
                if (record.code == PDFTextCode::TD) {
                    m_leading = -record.y;
                }
                m_tjOffset = 0;
                break;
            }
            case PDFTextCode::Tm:
                m_transformation.map(record.x, record.y, m_x, m_y);
                m_scaleA = record.a;
                m_scaleD = record.d;
                m_skewB = record.b;
                m_skewC = record.c;
                m_tjOffset = 0;
                break;
            case PDFTextCode::TStar:
                m_y -= m_leading;
                break;
            case PDFTextCode::Tj: {
                const QString text = withoutRevisionMark(trimWhiteSpaceAndLineBreaks(record.text));
                const bool turnedText =
                    m_scaleA != 0 && m_skewB != 0 && m_skewC != 0 && m_scaleD != 0;
                const Matrix& t = m_transformation;
                const bool turnedPage = t.a != 0 && t.b != 0 && t.c != 0 && t.d != 0;
                if (!text.isEmpty() && (turnedText || turnedPage)) {
                    // Rotated or skewed text is a stamp across the page, not script text.
                    if (waterMark.isEmpty()) {
                        waterMark = text;
                    } else if (!waterMark.contains(text)) {
                        waterMark += u' ' + text;
                    }
                } else {
                    addRun(text, m_x, m_y, runs);
                }
                m_tjOffset = 0;
                break;
            }
            case PDFTextCode::TQuote:
            case PDFTextCode::TDoubleQuote:
                m_y -= m_leading;
                addRun(withoutRevisionMark(trimWhiteSpaceAndLineBreaks(record.text)), m_x, m_y,
                       runs);
                m_tjOffset = 0;
                break;
            case PDFTextCode::TJ:
                addRun(withoutRevisionMark(trimWhiteSpaceAndLineBreaks(record.text)),
                       m_x + m_tjOffset, m_y, runs);
                m_tjOffset += record.value;
                break;
            case PDFTextCode::cm: {
                Matrix step;
                step.a = record.a;
                step.b = record.b;
                step.c = record.c;
                step.d = record.d;
                step.e = record.x;
                step.f = record.y;
                m_transformation = step.concatenatedWith(m_transformation);
                break;
            }
            case PDFTextCode::q:
                if (m_savedStates.size() < kMaxSavedStates) {
                    m_savedStates.push_back(m_transformation);
                } else {
                    ++m_unsavedRestores;
                }
                break;
            case PDFTextCode::Q:
                if (m_unsavedRestores > 0) {
                    --m_unsavedRestores;
                } else if (!m_savedStates.empty()) {
                    m_transformation = m_savedStates.back();
                    m_savedStates.pop_back();
                }
                break;
            default:
                break;
        }
    }
    return !m_tooManyRuns;
}

void PDFRunBuilder::endPage() {
    m_leading = std::fabs(std::round(m_scaleD));
}

void PDFRunBuilder::sortAndClean(std::vector<PDFImportLine>& runs) {
    kestrin::mergeSort(runs, [](const PDFImportLine& b, const PDFImportLine& a) {
        return b.sortyx(a) == PDFOrder::Ascending;
    });
    std::vector<PDFImportLine> cleaned;
    cleaned.reserve(runs.size());
    std::unordered_set<quint64> spots;
    const QString unknown = QString::fromLatin1(kUnknownTextMarker);
    for (PDFImportLine& run : runs) {
        if (run.text == unknown) {
            continue;
        }
        if (!spots.insert(positionKey(run.x, run.y)).second) {
            continue;  // drawn twice at one spot (bold by overprinting)
        }
        cleaned.push_back(std::move(run));
    }
    runs = std::move(cleaned);
}

void PDFRunBuilder::measureActionColumn(const std::vector<PDFImportLine>& runs,
                                        float& actionColumn) {
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].x >= 100 && runs[i].x <= 120) {
            actionColumn = std::round(runs[i].x);
            return;
        }
    }
}

}  // namespace brannock
