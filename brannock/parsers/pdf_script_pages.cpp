// The survey's measures are in points: a scene-number word lies within 30 points of the column
// found on the first script pages; a label stands at least 24 points after the words before it,
// or alone within 54 points of the page's middle; the right-hand scene number stands at least 14
// points after the heading text.

#include "brannock/parsers/pdf_script_pages.h"

#include "brannock/parsers/heading_shapes.h"
#include "brannock/parsers/parser_text.h"
#include "brannock/parsers/pdf_run_builder.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace brannock {

namespace {

constexpr double kCharacterEstimate = 7.052;
constexpr float kDefaultPaperWidth = 612;
constexpr std::size_t kNumberingPages = 3;
constexpr std::size_t kMostTitlePages = 4;
// A continued band is a mark between two scene numbers, with its page count: no longer than this.
constexpr qsizetype kLongestContinuedRow = 2 * kLongestSceneNumber + 24;
// Text set this much larger or smaller than the script's own size is a stamp, not script.
constexpr float kLargestScriptSize = 1.8F;
constexpr float kSmallestScriptSize = 0.5F;
// Rows further apart than this stand in paragraphs of their own (the line loop's rule).
constexpr float kNextLineDrop = 13;
// A right-hand scene number the heading's text runs up to starts this far across the page, or
// further: a heading's own words end well before it.
constexpr float kRightNumberFrom = 0.75F;
// Words this far apart on a row stand in two columns (two cards side by side), in points.
constexpr float kCardColumnGap = 36;
// The scene numbers of the first script pages give the script's form of a number when at least
// this many share one.
constexpr std::size_t kLeastFormNumbers = 3;

// A run's text at its rounded place.
struct RunSpot {
    QString text;
    long x = 0;
    long y = 0;

    static RunSpot of(const PDFImportLine& run) {
        return RunSpot{run.text, std::lround(run.x), std::lround(run.y)};
    }
    bool operator==(const RunSpot&) const = default;
};

size_t qHash(const RunSpot& spot, size_t seed = 0) {
    return qHashMulti(seed, spot.text, spot.x, spot.y);
}

bool beginsWithPlacePrefix(const QString& text) {
    return intExtPrefixLength(QStringView(text).trimmed(), {}) > 0;
}

// The value counted most often, the smallest of those counted as often; 0 when none is.
float mostCounted(const QHash<long, std::size_t>& counts) {
    long value = 0;
    std::size_t most = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > most || (it.value() == most && it.key() < value)) {
            value = it.key();
            most = it.value();
        }
    }
    return static_cast<float>(value);
}

QString withoutPeriod(QString text) {
    while (text.endsWith(u'.')) {
        text.chop(1);
    }
    return text;
}

}  // namespace

void PDFScriptPages::addPage(std::vector<PDFImportLine> runs, QSizeF paperSize,
                             std::size_t unreadableCharacters) {
    PDFScriptPage page;
    page.runs = std::move(runs);
    page.paperSize = paperSize;
    page.unreadableCharacters = unreadableCharacters;
    m_pages.push_back(std::move(page));
}

std::vector<PDFScriptPages::Row> PDFScriptPages::rowsOf(const std::vector<PDFImportLine>& runs) {
    std::vector<Row> rows;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (rows.empty() || std::fabs(runs[i].y - rows.back().y) >= 2.0f) {
            rows.push_back(Row{i, i + 1, runs[i].y});
        } else {
            rows.back().end = i + 1;
        }
    }
    return rows;
}

std::vector<PDFScriptPages::Word> PDFScriptPages::wordsOf(const std::vector<PDFImportLine>& runs,
                                                          const Row& row) {
    std::vector<Word> words;
    for (std::size_t i = row.begin; i < row.end; ++i) {
        const PDFImportLine& run = runs[i];
        const float right =
            run.x + static_cast<float>(kCharacterEstimate * static_cast<double>(run.text.size()));
        bool joins = false;
        if (!words.empty()) {
            const PDFImportLine& before = runs[i - 1];
            const double gap =
                std::round(run.x) - (static_cast<double>(before.text.size()) * kCharacterEstimate +
                                     std::round(before.x));
            joins = gap < 5 && !run.parted;
        }
        if (joins) {
            words.back().end = i + 1;
            words.back().right = right;
            words.back().text += run.text;
        } else {
            words.push_back(Word{i, i + 1, run.x, right, run.text, run.parted});
        }
    }
    return words;
}

QString PDFScriptPages::textOf(const std::vector<Word>& words, std::size_t from, std::size_t to) {
    QString text;
    for (std::size_t i = from; i < to && i < words.size(); ++i) {
        if (!text.isEmpty()) {
            text += u' ';
        }
        text += words[i].text;
    }
    return text;
}

void PDFScriptPages::removeRuns(std::vector<PDFImportLine>& runs, std::vector<bool>& dropped) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (!dropped[i]) {
            if (kept != i) {
                runs[kept] = std::move(runs[i]);
            }
            ++kept;
        }
    }
    runs.resize(kept);
    dropped.assign(runs.size(), false);
}

PDFScriptPages::PDFScriptPages(const ScriptWords& words)
    : m_words(words), m_continuedWord(words.text(QStringLiteral("Continued")).toUpper()) {}

void PDFScriptPages::dropWatermarks() {
    const std::size_t pages = m_pages.size();
    if (pages < 3) {
        return;
    }
    QHash<RunSpot, std::size_t> counts;
    for (const PDFScriptPage& page : m_pages) {
        QSet<RunSpot> seen;
        for (const PDFImportLine& run : page.runs) {
            const RunSpot spot = RunSpot::of(run);
            if (!seen.contains(spot)) {
                seen.insert(spot);
                ++counts[spot];
            }
        }
    }
    const std::size_t least = std::max<std::size_t>(3, (pages + 1) / 2);
    for (PDFScriptPage& page : m_pages) {
        std::vector<bool> dropped(page.runs.size(), false);
        for (std::size_t i = 0; i < page.runs.size(); ++i) {
            dropped[i] = counts.value(RunSpot::of(page.runs[i])) >= least;
        }
        removeRuns(page.runs, dropped);
    }
}

void PDFScriptPages::dropOffSizeRuns() {
    // The script's size: the one most of its characters are set in, to a quarter point.
    QHash<long, qsizetype> characters;
    for (const PDFScriptPage& page : m_pages) {
        for (const PDFImportLine& run : page.runs) {
            if (run.height > 0) {
                characters[std::lround(run.height * 4)] += run.text.size();
            }
        }
    }
    long mostUsed = 0;
    qsizetype most = 0;
    for (auto it = characters.cbegin(); it != characters.cend(); ++it) {
        if (it.value() > most || (it.value() == most && it.key() < mostUsed)) {
            most = it.value();
            mostUsed = it.key();
        }
    }
    if (most == 0) {
        return;
    }
    const float scriptSize = static_cast<float>(mostUsed) / 4;
    for (PDFScriptPage& page : m_pages) {
        std::vector<bool> dropped(page.runs.size(), false);
        for (std::size_t i = 0; i < page.runs.size(); ++i) {
            const float height = page.runs[i].height;
            dropped[i] = height > 0 && (height > kLargestScriptSize * scriptSize ||
                                        height < kSmallestScriptSize * scriptSize);
        }
        removeRuns(page.runs, dropped);
    }
}

void PDFScriptPages::dropContinuedRows(PDFScriptPage& page) const {
    std::vector<bool> dropped(page.runs.size(), false);
    for (const Row& row : rowsOf(page.runs)) {
        const std::vector<Word> words = wordsOf(page.runs, row);
        const QString text = textOf(words, 0, words.size());
        if (text.size() > kLongestContinuedRow) {
            continue;
        }
        // The scene numbers around the mark, in runs of their own or joined to it.
        QStringList tokens = text.split(u' ', Qt::SkipEmptyParts);
        if (tokens.size() >= 2 && isSceneNumberShaped(tokens.front())) {
            if (tokens.size() >= 3 && tokens.back() == tokens.front()) {
                tokens.removeLast();
            }
            tokens.removeFirst();
        }
        if (isContinuedMarker(tokens.join(u' '), m_continuedWord)) {
            std::fill(dropped.begin() + std::ptrdiff_t(row.begin),
                      dropped.begin() + std::ptrdiff_t(row.end), true);
        }
    }
    removeRuns(page.runs, dropped);
}

void PDFScriptPages::readLabel(PDFScriptPage& page) const {
    const std::vector<Row> rows = rowsOf(page.runs);
    if (rows.empty()) {
        return;
    }
    const float width = page.paperSize.width() > 0 ? static_cast<float>(page.paperSize.width())
                                                   : kDefaultPaperWidth;
    for (const Row& row : {rows.front(), rows.back()}) {
        const std::vector<Word> words = wordsOf(page.runs, row);
        const Word& last = words.back();
        if (!isPageLabelShaped(last.text)) {
            continue;
        }
        const bool alone = words.size() == 1;
        const bool centred = alone && std::fabs((last.x + last.right) / 2 - width / 2) <= 54;
        const bool right =
            last.x >= width / 2 && (alone || (last.x - words[words.size() - 2].right >= 24 &&
                                              words.front().text != last.text));
        if (centred || right) {
            page.label = withoutPeriod(last.text);
            std::vector<bool> dropped(page.runs.size(), false);
            std::fill(dropped.begin() + std::ptrdiff_t(row.begin),
                      dropped.begin() + std::ptrdiff_t(row.end), true);
            removeRuns(page.runs, dropped);
            return;
        }
    }
}

bool PDFScriptPages::beginsWithHeading(const std::vector<Word>& words) const {
    return beginsWithPlacePrefix(textOf(words, 0, words.size())) || !openingNumber(words).isEmpty();
}

bool PDFScriptPages::holdsHeading(const PDFScriptPage& page) const {
    const std::vector<Row> rows = rowsOf(page.runs);
    float actionColumn = kUnmeasuredColumn;
    PDFRunBuilder::measureActionColumn(page.runs, actionColumn);
    const auto atActionColumn = [&](const Row& row) {
        return std::round(page.runs[row.begin].x) == actionColumn;
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<Word> words = wordsOf(page.runs, rows[r]);
        if (beginsWithHeading(words)) {
            return true;
        }
        // A capitals heading alone on its row, action under it after a blank line.
        const bool alone = r == 0 || rows[r - 1].y - rows[r].y > kNextLineDrop;
        if (alone && r + 1 < rows.size() && rows[r].y - rows[r + 1].y > kNextLineDrop &&
            atActionColumn(rows[r]) && atActionColumn(rows[r + 1])) {
            const std::vector<Word> next = wordsOf(page.runs, rows[r + 1]);
            if (readsAsCapitalsHeading(textOf(words, 0, words.size()),
                                       textOf(next, 0, next.size()))) {
                return true;
            }
        }
    }
    return false;
}

bool PDFScriptPages::headingsCarryPrefix(const QStringList& intExts) const {
    float actionColumn = kUnmeasuredColumn;
    for (std::size_t index = m_firstScriptPage; index < m_pages.size(); ++index) {
        const PDFScriptPage& page = m_pages[index];
        PDFRunBuilder::measureActionColumn(page.runs, actionColumn);
        for (const Row& row : rowsOf(page.runs)) {
            if (std::round(page.runs[row.begin].x) != actionColumn) {
                continue;
            }
            const std::vector<Word> words = wordsOf(page.runs, row);
            const QString text = textOf(words, 0, words.size());
            if (isUpperCaseForm(text) && intExtPrefixLength(text, intExts) > 0) {
                return true;
            }
        }
    }
    return false;
}

PDFScriptPages::ParagraphSpaces PDFScriptPages::paragraphSpaces(const QStringList& intExts) const {
    QHash<long, std::size_t> above[2];  // headings, action
    float actionColumn = kUnmeasuredColumn;
    for (std::size_t index = m_firstScriptPage; index < m_pages.size(); ++index) {
        const PDFScriptPage& page = m_pages[index];
        PDFRunBuilder::measureActionColumn(page.runs, actionColumn);
        const std::vector<Row> rows = rowsOf(page.runs);
        for (std::size_t r = 1; r < rows.size(); ++r) {
            const float space = rows[r - 1].y - rows[r].y;
            if (space <= kNextLineDrop || std::round(page.runs[rows[r].begin].x) != actionColumn) {
                continue;
            }
            const std::vector<Word> words = wordsOf(page.runs, rows[r]);
            const QString text = textOf(words, 0, words.size());
            if (isUpperCaseForm(text) && intExtPrefixLength(text, intExts) > 0) {
                ++above[0][std::lround(space)];
            } else if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLower(); })) {
                ++above[1][std::lround(space)];
            }
        }
    }
    return ParagraphSpaces{mostCounted(above[0]), mostCounted(above[1])};
}

float PDFScriptPages::commonLeftEdge() const {
    QHash<long, std::size_t> rowsAt;
    for (std::size_t index = m_firstScriptPage; index < m_pages.size(); ++index) {
        const PDFScriptPage& page = m_pages[index];
        for (const Row& row : rowsOf(page.runs)) {
            ++rowsAt[std::lround(page.runs[row.begin].x)];
        }
    }
    return mostCounted(rowsAt);
}

QString PDFScriptPages::openingNumber(const std::vector<Word>& words) const {
    if (words.size() < 2 || !isSceneNumberShaped(words.front().text)) {
        return {};
    }
    const bool bothSides = words.size() >= 3 && words.back().text == words.front().text;
    if (bothSides || beginsWithPlacePrefix(textOf(words, 1, words.size()))) {
        return words.front().text;
    }
    return {};
}

void PDFScriptPages::decideNumbering() {
    std::size_t numberedRows = 0;
    std::size_t plainRows = 0;
    QSet<bool> periods;
    QSet<qsizetype> paddedWidths;
    qsizetype leastUnpadded = kLongestSceneNumber;
    const std::size_t end = std::min(m_pages.size(), m_firstScriptPage + kNumberingPages);
    for (std::size_t index = m_firstScriptPage; index < end; ++index) {
        const PDFScriptPage& page = m_pages[index];
        for (const Row& row : rowsOf(page.runs)) {
            const std::vector<Word> words = wordsOf(page.runs, row);
            if (const QString number = openingNumber(words); !number.isEmpty()) {
                const NumberForm form = formOf(number);
                periods.insert(form.period);
                if (form.padded) {
                    paddedWidths.insert(form.digits);
                } else {
                    leastUnpadded = std::min(leastUnpadded, form.digits);
                }
                if (numberedRows == 0) {
                    m_sceneNumberColumn = words[0].x;
                    m_headingColumn = words[1].x;
                }
                ++numberedRows;
            } else if (beginsWithPlacePrefix(textOf(words, 0, words.size()))) {
                ++plainRows;
            }
        }
    }
    m_numbered = numberedRows > 0 && numberedRows >= plainRows;
    m_paddedWidth = paddedWidths.size() == 1 ? *paddedWidths.begin() : 0;
    m_formKnown = numberedRows >= kLeastFormNumbers && periods.size() == 1 &&
                  paddedWidths.size() <= 1 && leastUnpadded >= m_paddedWidth;
    m_formPeriod = m_formKnown && *periods.begin();
    if (!m_numbered) {
        m_sceneNumberColumn = 10000;
        m_headingColumn = 10000;
    }
}

PDFScriptPages::NumberForm PDFScriptPages::formOf(const QString& number) {
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const auto first = std::find_if(number.begin(), number.end(), isDigit);
    const auto end = std::find_if_not(first, number.end(), isDigit);
    NumberForm form;
    form.period = number.endsWith(u'.');
    form.digits = end - first;
    form.padded = form.digits > 1 && *first == u'0';
    return form;
}

bool PDFScriptPages::inScriptForm(const QString& number) const {
    if (!m_formKnown) {
        return true;
    }
    const NumberForm form = formOf(number);
    return form.period == m_formPeriod &&
           (form.padded ? form.digits == m_paddedWidth : form.digits >= m_paddedWidth);
}

bool PDFScriptPages::opensAtNumberColumn(const std::vector<Word>& words) const {
    // A number parted from its heading may end where the heading begins.
    return words.size() >= 2 && std::fabs(words[0].x - m_sceneNumberColumn) <= 30 &&
           (words[0].right <= m_headingColumn - 3 || words[1].parted) &&
           isSceneNumberShaped(words[0].text) && inScriptForm(words[0].text);
}

bool PDFScriptPages::holdsSecondHeading(const std::vector<Word>& words) const {
    // The heading after the row's own number is the row's own.
    const bool numbered = isSceneNumberShaped(words.front().text);
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (words[k].x - words[k - 1].right < kCardColumnGap) {
            continue;
        }
        const QString rest = textOf(words, k, words.size());
        if ((k > 1 || !numbered) && beginsWithPlacePrefix(rest)) {
            return true;
        }
        // Another number than the row's own, alone (over its heading) or before its heading.
        const QString number = rest.section(u' ', 0, 0);
        const QString after = rest.mid(number.size()).trimmed();
        if (isSceneNumberShaped(number) && number != words.front().text &&
            (after.isEmpty() || beginsWithPlacePrefix(after))) {
            return true;
        }
    }
    return false;
}

bool PDFScriptPages::holdsNumberOnly(const std::vector<Word>& words) const {
    if (words.empty() || words.size() > 2 || std::fabs(words[0].x - m_sceneNumberColumn) > 30 ||
        !isSceneNumberShaped(words[0].text) || !inScriptForm(words[0].text)) {
        return false;
    }
    return words.size() == 1 ||
           (words[1].text == words[0].text && words[1].x - words[0].right >= 14);
}

void PDFScriptPages::findHeadingRows(PDFScriptPage& page) const {
    std::vector<bool> dropped(page.runs.size(), false);
    const std::vector<Row> rows = rowsOf(page.runs);
    const auto drop = [&dropped](const Word& word) {
        std::fill(dropped.begin() + std::ptrdiff_t(word.begin),
                  dropped.begin() + std::ptrdiff_t(word.end), true);
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<Word> words = wordsOf(page.runs, rows[r]);
        const Word& first = words.front();
        // A heading stands apart from the row under it, and alone on its row.
        const bool apartBelow = r + 1 == rows.size() || rows[r].y - rows[r + 1].y > kNextLineDrop;
        if (holdsSecondHeading(words)) {
            continue;
        }
        if (opensAtNumberColumn(words)) {
            drop(first);
            // The same number at the right end of the row, or of the row a wrapped heading
            // continues on: a word of its own, or the end of the heading's last run.
            const Word& last = words.back();
            const bool apart = words.size() >= 3 && last.text == first.text &&
                               (last.x - words[words.size() - 2].right >= 14 || last.parted);
            const bool wraps = r + 1 < rows.size() && rows[r].y - rows[r + 1].y <= kNextLineDrop;
            if (apart) {
                drop(last);
            } else if (!takeRightNumber(page, rows[r], first.text) && wraps) {
                const std::vector<Word> next = wordsOf(page.runs, rows[r + 1]);
                if (next.size() >= 2 && next.back().text == first.text &&
                    next.back().x - next[next.size() - 2].right >= 14) {
                    drop(next.back());
                } else {
                    takeRightNumber(page, rows[r + 1], first.text);
                }
            }
            page.headingRows.push_back(PDFHeadingRow{rows[r].y, first.text});
        } else if (apartBelow && holdsNumberOnly(words)) {
            if (words.size() == 2) {
                drop(words.back());
            }
            page.headingRows.push_back(PDFHeadingRow{rows[r].y, first.text, true});
        } else if (std::fabs(first.x - m_headingColumn) <= 10 &&
                   beginsWithPlacePrefix(textOf(words, 0, words.size()))) {
            page.headingRows.push_back(PDFHeadingRow{rows[r].y, QString()});
        }
    }
    removeRuns(page.runs, dropped);
}

bool PDFScriptPages::takeRightNumber(PDFScriptPage& page, const Row& row,
                                     const QString& number) const {
    PDFImportLine& run = page.runs[row.end - 1];
    const QString text = trimWhiteSpace(run.text);
    const qsizetype at = text.size() - number.size();
    // Another number's last digits, or a word's last letters, are not it.
    if (at <= 0 || !text.endsWith(number) || text[at - 1].isDigit() ||
        (text[at - 1].isLetter() && number.front().isLetter())) {
        return false;
    }
    // Where the number starts: the run's last word when it is the number, else by the share of
    // the run's width (or the estimate) its characters before the number take.
    float x = 0;
    if (run.lastWord.at > 0 &&
        trimWhiteSpace(QStringView(run.text).mid(run.lastWord.at)) == number) {
        x = run.lastWord.x;
    } else if (run.width > 0) {
        x = run.x + run.width * static_cast<float>(at) / static_cast<float>(text.size());
    } else {
        x = run.x + static_cast<float>(kCharacterEstimate * static_cast<double>(at));
    }
    const float width = page.paperSize.width() > 0 ? static_cast<float>(page.paperSize.width())
                                                   : kDefaultPaperWidth;
    if (x < kRightNumberFrom * width) {
        return false;
    }
    run.text = trimWhiteSpace(QStringView(text).left(at));
    run.width = std::max(0.0f, x - run.x);
    if (run.lastWord.at >= run.text.size()) {
        run.lastWord = PDFPieceStart{};
    }
    return true;
}

void PDFScriptPages::survey() {
    // Continued bands go whole before the furniture and watermarks are looked for: their marks
    // stand at one spot on most pages, and would otherwise leave their scene numbers behind.
    for (PDFScriptPage& page : m_pages) {
        dropContinuedRows(page);
    }
    dropFurniture();
    dropWatermarks();
    dropOffSizeRuns();
    for (PDFScriptPage& page : m_pages) {
        if (page.label.isEmpty()) {
            readLabel(page);
        }
        partNumbers(page, false);
    }
    m_firstScriptPage = 0;
    while (!m_startChosen && m_firstScriptPage < m_pages.size() &&
           !holdsHeading(m_pages[m_firstScriptPage])) {
        ++m_firstScriptPage;
    }
    if (m_firstScriptPage > kMostTitlePages) {
        // No heading near the start (or none at all): headings of another form; every page is
        // script.
        m_firstScriptPage = 0;
    }
    decideNumbering();
    if (!m_numbered) {
        return;
    }
    for (PDFScriptPage& page : m_pages) {
        partNumbers(page, true);
    }
    // A first scene numbered without INT/EXT ("1  OVER BLACK") starts the script with its page.
    for (std::size_t index = 0; index < m_firstScriptPage; ++index) {
        if (holdsNumberedRow(m_pages[index])) {
            m_firstScriptPage = index;
            break;
        }
    }
    for (std::size_t index = m_firstScriptPage; index < m_pages.size(); ++index) {
        findHeadingRows(m_pages[index]);
    }
}

}  // namespace brannock
