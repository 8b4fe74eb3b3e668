/*
 * Runs pdftotext, picks the page and word tags out of its output with one regular expression, and
 * compares the word boxes of each page pair by pair. pdfPageWords() yields one list of words per
 * page, which overlappingWords() takes as its input. Failing to read the PDF is told apart from a
 * PDF without words: the first gives no value, the second gives pages with empty lists.
 */
#include "support/pdf_text_boxes.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace tarvo::test {

namespace {

constexpr qreal kHair = 0.05;
// A word box runs over the font's whole ascent and descent, which its glyphs do not fill: lines
// of 7-point type set 8 points apart (the call sheet's rows) share 0.1 pt of box where no glyph
// reaches. Boxes one over the other that share no more than this are lines next to each other.
constexpr qreal kLineTouch = 0.2;

QString unescaped(QString text) {
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // Must come last: "&amp;lt;" stands for the text "&lt;", and replacing the ampersand earlier
    // would turn it into "<".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

}  // namespace

QString describedWord(const PdfWord& word) {
    return QStringLiteral("'%1' [%2,%3 %4x%5]")
        .arg(word.text)
        .arg(word.box.x(), 0, 'f', 1)
        .arg(word.box.y(), 0, 'f', 1)
        .arg(word.box.width(), 0, 'f', 1)
        .arg(word.box.height(), 0, 'f', 1);
}

bool hasPdfToText() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

std::optional<std::vector<PdfPageWords>> pdfPageWords(const QString& pdfPath) {
    if (!hasPdfToText()) {
        return std::nullopt;
    }
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    // False as well when the program could not be started or runs longer than a minute.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return std::nullopt;
    }
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // One pattern for both tags keeps them in document order, which is what assigns a word to its
    // page.
    static const QRegularExpression kItem(
        QStringLiteral("<page [^>]*>|<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" "
                       "xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    std::vector<PdfPageWords> pages;
    for (const QRegularExpressionMatch& match : kItem.globalMatch(html)) {
        if (match.captured(0).startsWith(QLatin1String("<page"))) {
            // Added even if no word follows, so a list's index plus one stays the page number.
            pages.emplace_back();
            continue;
        }
        if (pages.empty()) {
            return std::nullopt;
        }
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        pages.back().push_back({unescaped(match.captured(5)), QRectF(topLeft, bottomRight)});
    }
    return pages;
}

QStringList overlappingWords(const std::vector<PdfPageWords>& pages) {
    QStringList found;
    for (size_t page = 0; page < pages.size(); ++page) {
        const PdfPageWords& words = pages[page];
        for (size_t first = 0; first < words.size(); ++first) {
            // Starting after `first` reports each pair once and never compares a word with itself.
            for (size_t second = first + 1; second < words.size(); ++second) {
                const QRectF shared = words[first].box.intersected(words[second].box);
                // A shared area 30 wide and 0.1 high is two neighbouring lines and is skipped; 30
                // by 3 is reported. One 0.1 wide and 0.15 high is reported too: being higher than
                // wide, it is not the touch of two lines.
                if (shared.width() > kHair && shared.height() > kHair &&
                    !(shared.height() <= kLineTouch && shared.width() > shared.height())) {
                    found << QStringLiteral("page %1: %2 over %3")
                                 .arg(page + 1)
                                 .arg(describedWord(words[first]), describedWord(words[second]));
                }
            }
        }
    }
    return found;
}

}  // namespace tarvo::test
