// A shown string of n codes, s of them single-byte spaces, with glyph widths summing to w moves
// the text matrix by ((w * size) + Tc * n + Tw * s) * Tz/100 along its row; a TJ number m moves
// it by -m/1000 * size * Tz/100. T* and the quote operators move the line matrix down by the
// leading in text space. A run starts after the string's opening white space and ends before
// its closing white space.

#include "brannock/parsers/pdf_run_builder.h"

#include <cmath>
#include <cstring>
#include <unordered_set>

#include "brannock/parsers/parser_text.h"
#include "brannock/parsers/pdf_font.h"
#include "brannock/parsers/pdf_text_order.h"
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

PDFRunBuilder::Matrix PDFRunBuilder::Matrix::translated(double x, double y) const {
    Matrix m = *this;
    m.e = x * a + y * c + e;
    m.f = x * b + y * d + f;
    return m;
}

bool PDFRunBuilder::addRun(const QString& text, double x, double y, double width, double height,
                           std::vector<PDFImportLine>& runs) {
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    if (text.isEmpty() || !std::isfinite(fx) || !std::isfinite(fy)) {
        return false;
    }
    if (runs.size() >= kMaxRunsPerPage) {
        m_tooManyRuns = true;
        return false;
    }
    const auto finite = [](double value) {
        return std::isfinite(value) ? static_cast<float>(value) : 0.0f;
    };
    runs.push_back(PDFImportLine{text, fx, fy, finite(width), finite(height)});
    return true;
}

void PDFRunBuilder::moveLine(double x, double y) {
    m_lineMatrix = m_lineMatrix.translated(x, y);
    m_textMatrix = m_lineMatrix;
}

void PDFRunBuilder::show(const PDFCodeObject& record, QString& waterMark,
                         std::vector<PDFImportLine>& runs) {
    const TextState& t = m_text;
    if (record.code == PDFTextCode::TJ && record.value != 0) {
        m_textMatrix =
            m_textMatrix.translated(-record.value / 1000.0 * t.fontSize * t.horizontalScale, 0);
    }
    if (record.text.isNull()) {
        return;  // no font, or the numbers after a TJ array's last string
    }
    if (!record.continuesSpan) {
        m_spanRun = kNoRun;
    }
    const PDFStringAdvance& advance = record.advance;
    const auto along = [&t](double width, int codes, int spaces) {
        return (width * t.fontSize + t.charSpacing * codes + t.wordSpacing * spaces) *
               t.horizontalScale;
    };
    const double total = along(advance.width, advance.codes, advance.spaces);
    const double opening = along(advance.leadingWidth, advance.leadingCodes, advance.leadingSpaces);
    const double closing =
        along(advance.trailingWidth, advance.trailingCodes, advance.trailingSpaces);
    const Matrix page = m_textMatrix.concatenatedWith(m_transformation);
    const QString text = withoutRevisionMark(trimWhiteSpaceAndLineBreaks(record.text));
    const bool turnedText =
        m_textMatrix.a != 0 && m_textMatrix.b != 0 && m_textMatrix.c != 0 && m_textMatrix.d != 0;
    const Matrix& ctm = m_transformation;
    const bool turnedPage = ctm.a != 0 && ctm.b != 0 && ctm.c != 0 && ctm.d != 0;
    if (!text.isEmpty() && (turnedText || turnedPage)) {
        // Rotated or skewed text is a stamp across the page, not script text, whichever
        // operator shows it.
        QString stamp = text;
        stamp.remove(QChar(kUnreadableCharacter));
        if (!stamp.isEmpty() && !waterMark.contains(stamp)) {
            waterMark += waterMark.isEmpty() ? stamp : u' ' + stamp;
        }
    } else if (!text.isEmpty()) {
        double x = 0;
        double y = 0;
        page.map(opening, t.rise, x, y);
        // An estimated width is no width: such runs are never joined.
        double width = 0;
        double height = 0;
        if (advance.measured && advance.width > 0) {
            double dy = 0;
            page.mapVector(total - opening - closing, 0, width, dy);
            double dx = 0;
            page.mapVector(0, t.fontSize, dx, height);
            height = std::hypot(dx, height);
        }
        if (addRun(text, x, y, width, height, runs)) {
            m_spanRun = runs.size() - 1;
        }
    } else if (record.continuesSpan && m_spanRun < runs.size() && advance.measured) {
        // The glyphs of a span whose text an earlier string took: its run reaches past them.
        PDFImportLine& run = runs[m_spanRun];
        double endX = 0;
        double endY = 0;
        page.map(total - closing, t.rise, endX, endY);
        if (run.width > 0 && std::fabs(static_cast<float>(endY) - run.y) < 2.0f &&
            std::isfinite(endX)) {
            run.width = std::max(run.width, static_cast<float>(endX) - run.x);
        }
    }
    m_textMatrix = m_textMatrix.translated(total, 0);
}

bool PDFRunBuilder::makeRuns(const std::vector<PDFCodeObject>& records, QString& waterMark,
                             std::vector<PDFImportLine>& runs) {
    m_transformation = Matrix();
    m_spanRun = kNoRun;
    m_savedStates.clear();
    m_unsavedRestores = 0;
    m_tooManyRuns = false;
    for (const PDFCodeObject& record : records) {
        if (record.code == PDFTextCode::Tl) {
            m_text.leading = std::round(record.value);
            break;
        }
    }
    for (const PDFCodeObject& record : records) {
        switch (record.code) {
            case PDFTextCode::BT:
                m_textMatrix = Matrix();
                m_lineMatrix = Matrix();
                break;
            case PDFTextCode::ET:
                break;
            case PDFTextCode::Td:
            case PDFTextCode::TD:
                moveLine(record.x, record.y);
                if (record.code == PDFTextCode::TD) {
                    m_text.leading = -record.y;
                }
                break;
            case PDFTextCode::Tm:
                m_lineMatrix = Matrix{record.a, record.b, record.c, record.d, record.x, record.y};
                m_textMatrix = m_lineMatrix;
                break;
            case PDFTextCode::TStar:
                moveLine(0, -m_text.leading);
                break;
            case PDFTextCode::TL:
                m_text.leading = record.y;
                break;
            case PDFTextCode::Tf:
                m_text.fontSize = record.value;
                break;
            case PDFTextCode::Tc:
                m_text.charSpacing = record.value;
                break;
            case PDFTextCode::Tw:
                m_text.wordSpacing = record.value;
                break;
            case PDFTextCode::Tz:
                m_text.horizontalScale = record.value / 100.0;
                break;
            case PDFTextCode::Ts:
                m_text.rise = record.value;
                break;
            case PDFTextCode::Tj:
                show(record, waterMark, runs);
                break;
            case PDFTextCode::TDoubleQuote:
                if (record.value != 0) {
                    m_text.wordSpacing = record.a;
                    m_text.charSpacing = record.b;
                }
                [[fallthrough]];
            case PDFTextCode::TQuote:
                moveLine(0, -m_text.leading);
                show(record, waterMark, runs);
                break;
            case PDFTextCode::TJ:
                show(record, waterMark, runs);
                break;
            case PDFTextCode::cm: {
                const Matrix step{record.a, record.b, record.c, record.d, record.x, record.y};
                m_transformation = step.concatenatedWith(m_transformation);
                break;
            }
            case PDFTextCode::q:
                if (m_savedStates.size() < kMaxSavedStates) {
                    m_savedStates.push_back(SavedState{m_transformation, m_text});
                } else {
                    ++m_unsavedRestores;
                }
                break;
            case PDFTextCode::Q:
                if (m_unsavedRestores > 0) {
                    --m_unsavedRestores;
                } else if (!m_savedStates.empty()) {
                    m_transformation = m_savedStates.back().transformation;
                    m_text = m_savedStates.back().text;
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
    m_text.charSpacing = 0;
    m_text.wordSpacing = 0;
    m_text.horizontalScale = 1;
    m_text.rise = 0;
}

bool PDFRunBuilder::sortAndClean(std::vector<PDFImportLine>& runs,
                                 std::size_t* unreadableCharacters) {
    kestrin::mergeSort(runs, [](const PDFImportLine& b, const PDFImportLine& a) {
        return b.sortyx(a) == PDFOrder::Ascending;
    });
    std::vector<PDFImportLine> cleaned;
    cleaned.reserve(runs.size());
    std::unordered_set<quint64> spots;
    const QString unknown = QString::fromLatin1(kUnknownTextMarker);
    std::size_t unreadable = 0;
    for (PDFImportLine& run : runs) {
        if (run.text == unknown) {
            ++unreadable;
            continue;
        }
        if (!spots.insert(positionKey(run.x, run.y)).second) {
            continue;  // drawn twice at one spot (bold by overprinting)
        }
        cleaned.push_back(std::move(run));
    }
    runs = std::move(cleaned);
    joinPieces(runs);
    // Codes without text stood in their places while pieces joined; now they go, each alone.
    std::size_t characters = 0;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        PDFImportLine& run = runs[i];
        if (run.text.contains(QChar(kUnreadableCharacter))) {
            unreadable += dropUnreadableCharacters(run);
            if (trimWhiteSpaceAndLineBreaks(run.text).isEmpty()) {
                continue;
            }
        }
        const QString ordered = logicalTextOrder(run.text);
        if (ordered != run.text) {
            run.text = ordered;
            run.pieceStarts.fill(0);  // the pieces no longer stand where they began
            run.lastWord = PDFPieceStart{};
        }
        characters += static_cast<std::size_t>(run.text.size());
        if (kept != i) {
            runs[kept] = std::move(run);
        }
        ++kept;
    }
    runs.resize(kept);
    if (unreadableCharacters) {
        *unreadableCharacters = unreadable;
    }
    return unreadable < kUnreadableRuns || characters > 0;
}

std::size_t PDFRunBuilder::dropUnreadableCharacters(PDFImportLine& run) {
    // Each piece start moves back by the characters dropped before it.
    const QChar unreadable(kUnreadableCharacter);
    const auto droppedBefore = [&run, unreadable](qsizetype at) {
        return static_cast<qint32>(QStringView(run.text).left(at).count(unreadable));
    };
    std::array<float, PDFImportLine::kOpeningPieces> starts{};
    for (std::size_t i = 1; i < starts.size(); ++i) {
        if (run.pieceStarts[i] != 0) {
            starts[std::size_t(qsizetype(i) - droppedBefore(qsizetype(i)))] = run.pieceStarts[i];
        }
    }
    run.pieceStarts = starts;
    if (run.lastWord.at > 0) {
        run.lastWord.at -= droppedBefore(run.lastWord.at);
    }
    const qsizetype before = run.text.size();
    run.text.remove(unreadable);
    return static_cast<std::size_t>(before - run.text.size());
}

void PDFRunBuilder::joinPieces(std::vector<PDFImportLine>& runs) {
    // In font sizes: pieces nearer than a tenth meet within a word; up to a word space and a
    // half (two Courier spaces after a sentence) is one space; wider gaps part columns, such as
    // a scene number and its heading. Pieces overlapping more than a third are not joined. A piece
    // joins the last piece of its own size on the row, so that a piece set in another size across
    // the row (a watermark's letters) neither joins the script's text nor splits it.
    constexpr float kMeeting = 0.1f;
    constexpr float kWordGap = 1.25f;
    constexpr float kOverlap = -0.3f;
    std::size_t kept = 0;
    std::size_t rowStart = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        PDFImportLine& run = runs[i];
        if (kept > 0 && std::fabs(run.y - runs[kept - 1].y) >= 2.0f) {
            rowStart = kept;
        }
        bool joined = false;
        for (std::size_t k = kept; k > rowStart && run.width > 0 && run.height > 0; --k) {
            PDFImportLine& last = runs[k - 1];
            const float size = std::max(last.height, run.height);
            if (std::fabs(last.height - run.height) > kMeeting * size) {
                continue;  // another size: look further back on the row
            }
            const float gap = run.x - (last.x + last.width);
            if (last.width > 0 && std::fabs(run.y - last.y) < 2.0f && gap >= kOverlap * size &&
                gap <= kWordGap * size) {
                const bool wordGap = gap > kMeeting * size;
                if (wordGap) {
                    last.text += u' ';
                }
                const qsizetype at = last.text.size();
                if (at < qsizetype(PDFImportLine::kOpeningPieces)) {
                    last.pieceStarts[std::size_t(at)] = run.x;
                }
                if (wordGap) {
                    last.lastWord = PDFPieceStart{static_cast<qint32>(at), run.x};
                }
                last.text += run.text;
                last.width = std::max(last.width, run.x + run.width - last.x);
                last.height = size;
                joined = true;
            }
            break;
        }
        if (joined) {
            continue;
        }
        if (kept != i) {
            runs[kept] = std::move(run);
        }
        ++kept;
    }
    runs.resize(kept);
}

void PDFRunBuilder::measureActionColumn(const std::vector<PDFImportLine>& runs,
                                        float& actionColumn) {
    // From the first run: the survey has taken the printed page number out already, so the first
    // run is script, and passing over it would leave a page whose only row at the action column
    // is its first (a heading over a speech) without a column, its heading lost.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].x >= 100 && runs[i].x <= 120) {
            actionColumn = std::round(runs[i].x);
            return;
        }
    }
}

}  // namespace brannock
