// Rows the survey takes apart or out of the pages: scene numbers printed so near their heading
// that the run builder joined them, and the furniture a page carries at one place on most pages.
// A part is made where a piece of the run began (PDFImportLine's piece starts), never by guess.

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "brannock/parsers/parser_text.h"
#include "brannock/parsers/pdf_script_pages.h"

namespace brannock {

namespace {

// A number stands at most this far from the scene-number column, the heading after it at most
// this far from the heading column (as the heading rows are found).
constexpr float kNumberColumnReach = 30;
constexpr float kHeadingColumnReach = 10;
// A row of furniture holds words, not only numbers, and stands among the first or last rows of
// its page, in the margins a header, a stamp or a footer takes.
constexpr int kFurnitureLetters = 2;
constexpr std::size_t kFurnitureRows = 4;

bool opensWithPlacePrefix(QStringView text) {
    return intExtPrefixLength(text.trimmed(), {}) > 0;
}

// The text with each run of digits as one "#": one text for a header whatever page it is on.
QString withDigitsMasked(const QString& text) {
    QString masked;
    masked.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isDigit()) {
            masked += c;
        } else if (!masked.endsWith(u'#')) {
            masked += u'#';
        }
    }
    return masked;
}

// The piece that begins at `at` touches the text before it and goes on in small or caseless
// letters, or in digits after a digit: one word ("1913ൽ", "1920s", "1913"), not a number printed
// against its heading, which is in capitals or stands a space away.
bool runsIntoWord(const QString& text, qsizetype at) {
    const QChar next = text.at(at);
    const QChar before = text.at(at - 1);
    return !before.isSpace() && (next.isMark() || (next.isLetter() && !next.isUpper()) ||
                                 (next.isDigit() && before.isDigit()));
}

int letterCount(const QString& text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }));
}

QString lastToken(const QString& text) {
    return text.section(u' ', -1, -1, QString::SectionSkipEmpty);
}

// A row of furniture at its rounded place, its digits masked.
struct FurnitureSpot {
    QString text;
    long x = 0;
    long y = 0;
    bool operator==(const FurnitureSpot&) const = default;
};

size_t qHash(const FurnitureSpot& spot, size_t seed = 0) {
    return qHashMulti(seed, spot.text, spot.x, spot.y);
}

}  // namespace

std::optional<PDFPieceStart> PDFScriptPages::numberPart(const std::vector<PDFImportLine>& runs,
                                                        const Row& row, bool atColumns) const {
    const PDFImportLine& first = runs[row.begin];
    if (atColumns && std::fabs(first.x - m_sceneNumberColumn) > kNumberColumnReach) {
        return std::nullopt;
    }
    const QStringView last = runs[row.end - 1].text;
    const qsizetype count = std::min(first.text.size(), qsizetype(PDFImportLine::kOpeningPieces));
    for (qsizetype at = 1; at < count; ++at) {
        const float x = first.pieceStarts[std::size_t(at)];
        if (x == 0) {
            continue;
        }
        const QStringView number = QStringView(first.text).left(at).trimmed();
        if (!isSceneNumberShaped(number) || runsIntoWord(first.text, at)) {
            continue;
        }
        const PDFPieceStart start{static_cast<qint32>(at), x};
        if (atColumns) {
            if (std::fabs(x - m_headingColumn) <= kHeadingColumnReach) {
                return start;
            }
        } else if (opensWithPlacePrefix(QStringView(first.text).mid(at)) || last == number ||
                   (last.endsWith(number) && last.size() > number.size() &&
                    last[last.size() - number.size() - 1] == u' ')) {
            return start;
        }
    }
    return std::nullopt;
}

void PDFScriptPages::partNumbers(PDFScriptPage& page, bool atColumns) const {
    std::vector<Part> parts;
    for (const Row& row : rowsOf(page.runs)) {
        const std::optional<PDFPieceStart> head = numberPart(page.runs, row, atColumns);
        if (!head) {
            continue;
        }
        parts.push_back(Part{row.begin, *head});
        // The same number joined to the end of the row's last run.
        const PDFImportLine& first = page.runs[row.begin];
        const PDFImportLine& last = page.runs[row.end - 1];
        const qsizetype after = row.end - 1 == row.begin ? head->at : 0;
        if (last.lastWord.at > after &&
            trimWhiteSpace(QStringView(last.text).mid(last.lastWord.at)) ==
                trimWhiteSpace(QStringView(first.text).left(head->at))) {
            parts.push_back(Part{row.end - 1, last.lastWord});
        }
    }
    applyParts(page.runs, parts);
}

void PDFScriptPages::applyParts(std::vector<PDFImportLine>& runs, const std::vector<Part>& parts) {
    if (parts.empty()) {
        return;
    }
    // Parts come in run order, and in text order within a run.
    std::vector<PDFImportLine> parted;
    parted.reserve(runs.size() + parts.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        PDFImportLine& run = runs[i];
        qsizetype from = 0;
        float fromX = run.x;
        bool partedBefore = run.parted;
        for (; next < parts.size() && parts[next].run == i; ++next) {
            const PDFPieceStart& start = parts[next].start;
            if (start.at <= from || start.at >= run.text.size()) {
                continue;
            }
            PDFImportLine piece;
            piece.text = trimWhiteSpace(QStringView(run.text).mid(from, start.at - from));
            piece.x = fromX;
            piece.y = run.y;
            piece.width = std::max(0.0f, start.x - fromX);  // with the gap after it
            piece.height = run.height;
            piece.parted = partedBefore;
            if (!piece.text.isEmpty()) {
                parted.push_back(std::move(piece));
            }
            from = start.at;
            fromX = start.x;
            partedBefore = true;
        }
        if (from == 0) {
            parted.push_back(std::move(run));
            continue;
        }
        PDFImportLine rest;
        rest.text = run.text.mid(from);
        rest.x = fromX;
        rest.y = run.y;
        rest.width = std::max(0.0f, run.x + run.width - fromX);
        rest.height = run.height;
        rest.parted = true;
        if (run.lastWord.at > from) {
            rest.lastWord = run.lastWord;
            rest.lastWord.at -= static_cast<qint32>(from);
        }
        parted.push_back(std::move(rest));
    }
    runs = std::move(parted);
}

void PDFScriptPages::dropFurniture() {
    const std::size_t pages = m_pages.size();
    if (pages < 3) {
        return;
    }
    // Each page's rows as furniture spots (none for a row that cannot be furniture).
    std::vector<std::vector<FurnitureSpot>> spots(pages);
    QHash<FurnitureSpot, std::size_t> counts;
    QHash<FurnitureSpot, QSet<QString>> endings;  // the texts each one ends with
    for (std::size_t index = 0; index < pages; ++index) {
        const PDFScriptPage& page = m_pages[index];
        QSet<FurnitureSpot> seen;
        const std::vector<Row> rows = rowsOf(page.runs);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Row& row = rows[r];
            FurnitureSpot spot;
            if (r >= kFurnitureRows && r + kFurnitureRows < rows.size()) {
                spots[index].push_back(std::move(spot));
                continue;
            }
            const std::vector<Word> words = wordsOf(page.runs, row);
            const QString text = textOf(words, 0, words.size());
            // A heading repeated at a page's top continues its scene; the line loop tells.
            if (letterCount(text) >= kFurnitureLetters && !beginsWithHeading(words)) {
                spot = FurnitureSpot{withDigitsMasked(text), std::lround(page.runs[row.begin].x),
                                     std::lround(row.y)};
                if (!seen.contains(spot)) {
                    seen.insert(spot);
                    ++counts[spot];
                    endings[spot].insert(lastToken(text));
                }
            }
            spots[index].push_back(std::move(spot));
        }
    }
    const std::size_t least = std::max<std::size_t>(3, (pages + 1) / 2);
    for (std::size_t index = 0; index < pages; ++index) {
        PDFScriptPage& page = m_pages[index];
        const std::vector<Row> rows = rowsOf(page.runs);
        std::vector<bool> dropped(page.runs.size(), false);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const FurnitureSpot& spot = spots[index][r];
            if (spot.text.isEmpty() || counts.value(spot) < least) {
                continue;
            }
            std::fill(dropped.begin() + std::ptrdiff_t(rows[r].begin),
                      dropped.begin() + std::ptrdiff_t(rows[r].end), true);
            // A page number at its end changes from page to page; a date or a title does not.
            const std::vector<Word> words = wordsOf(page.runs, rows[r]);
            const QString ending = lastToken(textOf(words, 0, words.size()));
            if (page.label.isEmpty() && endings.value(spot).size() > 1 &&
                isPageLabelShaped(ending)) {
                page.label = ending.endsWith(u'.') ? ending.chopped(1) : ending;
            }
        }
        removeRuns(page.runs, dropped);
    }
}

bool PDFScriptPages::holdsNumberedRow(const PDFScriptPage& page) const {
    for (const Row& row : rowsOf(page.runs)) {
        const std::vector<Word> words = wordsOf(page.runs, row);
        if (!opensAtNumberColumn(words)) {
            continue;
        }
        const QString text = textOf(words, 1, words.size());
        if (std::fabs(words[1].x - m_headingColumn) <= kHeadingColumnReach &&
            letterCount(text) > 0 && isUpperCaseForm(text)) {
            return true;
        }
    }
    return false;
}

}  // namespace brannock
