// Positions are in points from the top left of the page; a row's y is its baseline.

#include "screenplay_pdf_writer.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QtMath>
#include <algorithm>

#include "kestrin/core/bundled_fonts.h"

namespace brannock::test {

namespace {

constexpr qreal kPaperWidth = 612;
constexpr qreal kPaperHeight = 792;
constexpr qreal kA4Width = 595;
constexpr qreal kFirstBaseline = 84;
constexpr qreal kLabelBaseline = 48;
constexpr qreal kRightMargin = 540;

// Inches times 72 give points, so a cue at 3.7 inches starts at 266.4. Heading, Action and Centred
// take the default; for Centred the value is a placeholder that paintRow replaces.
qreal columnOf(ScreenplayRow::Kind kind) {
    switch (kind) {
        case ScreenplayRow::Kind::Cue:
        case ScreenplayRow::Kind::More:
            return 3.7 * 72;
        case ScreenplayRow::Kind::Parenthetical:
            return 3.1 * 72;
        case ScreenplayRow::Kind::Dialogue:
            return 2.5 * 72;
        case ScreenplayRow::Kind::Transition:
            return 6.0 * 72;
        case ScreenplayRow::Kind::Left:
            return 72;
        case ScreenplayRow::Kind::DualLeftCue:
            return 2.3 * 72;
        case ScreenplayRow::Kind::DualLeft:
            return 1.6 * 72;
        case ScreenplayRow::Kind::DualRightCue:
            return 5.3 * 72;
        case ScreenplayRow::Kind::DualRight:
            return 4.3 * 72;
        default:
            return 1.5 * 72;
    }
}

qreal paperWidth(const ScreenplayPrint& print) {
    return print.a4 ? kA4Width : kPaperWidth;
}

void paintRow(QPainter& painter, const QFontMetricsF& metrics, const ScreenplayPrint& print,
              const ScreenplayRow& row) {
    const qreal y = kFirstBaseline + print.lineHeight * row.line;
    const QString text =
        row.kind == ScreenplayRow::Kind::More ? QStringLiteral("(MORE)") : row.text;
    qreal x = row.x >= 0 ? row.x : columnOf(row.kind);
    // Centring comes last, so it also overrides an explicit row.x. It measures the text with the
    // metrics of the font already set on the painter, which therefore have to match.
    if (row.kind == ScreenplayRow::Kind::Centred) {
        x = (paperWidth(print) - metrics.horizontalAdvance(text)) / 2;
    }
    painter.drawText(QPointF(x, y), text);
    if (row.kind == ScreenplayRow::Kind::Heading && !row.number.isEmpty()) {
        painter.drawText(QPointF(print.leftNumberColumn, y), row.number);
        if (!row.numberLeftOnly) {
            painter.drawText(QPointF(7.3 * 72, y), row.number);
        }
    }
}

void paintUprightStamp(QPainter& painter, const QString& text) {
    const QFont font = kestrin::BundledFonts::generalFont(40, true);
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    painter.setFont(font);
    painter.drawText(QPointF((kPaperWidth - width) / 2, kPaperHeight / 2), text);
}

// The outer save and restore keep the grey pen and the stamp fonts away from the rows painted
// next. The inner pair undoes the move and rotation, without which the upright stamps would be
// drawn turned.
void paintWatermarks(QPainter& painter, const ScreenplayPrint& print, const QString& stamp) {
    painter.save();
    painter.setPen(QColor(220, 220, 220));
    if (!print.turnedWatermark.isEmpty()) {
        const QFont font = kestrin::BundledFonts::generalFont(90, true);
        const qreal width = QFontMetricsF(font).horizontalAdvance(print.turnedWatermark);
        painter.save();
        painter.setFont(font);
        painter.translate(kPaperWidth / 2, kPaperHeight / 2);
        // The angle is that of the letter page's diagonal, atan(792 / 612) or about 52 degrees.
        // Qt's y axis points down, so a positive angle turns clockwise and the text runs from the
        // upper left to the lower right.
        painter.rotate(qRadiansToDegrees(std::atan(kPaperHeight / kPaperWidth)));
        // After the translation the page's centre is the origin: half the width to the left
        // centres the text along the diagonal, and 30 points down sets its baseline.
        painter.drawText(QPointF(-width / 2, 30), print.turnedWatermark);
        painter.restore();
    }
    if (!print.uprightWatermark.isEmpty()) {
        paintUprightStamp(painter, print.uprightWatermark);
    }
    if (!stamp.isEmpty()) {
        paintUprightStamp(painter, stamp);
    }
    painter.restore();
}

}  // namespace

ScreenplayRow row(int line, ScreenplayRow::Kind kind, const QString& text, const QString& number) {
    return ScreenplayRow{kind, text, number, line};
}

// The kind only supplies a fallback column: a negative `x` would put the row at the action column.
ScreenplayRow rowAt(int line, qreal x, const QString& text) {
    ScreenplayRow placed = row(line, ScreenplayRow::Kind::Action, text);
    placed.x = x;
    return placed;
}

namespace {

constexpr int kLinesPerPage = 50;
constexpr qsizetype kActionWidth = 60;
constexpr qsizetype kSpeechWidth = 35;
constexpr qsizetype kDualWidth = 24;

// The text's lines, each paragraph line wrapped at word ends to `width` characters.
QStringList wrapped(const QString& text, qsizetype width) {
    // The result has at least one line, since even empty text splits into one empty paragraph and
    // each paragraph appends its last line. Blank lines in the text therefore survive as empty
    // rows, while runs of spaces shrink to one.
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        QString line;
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            // The 1 is the joining space: at width 35, a line of 30 characters still takes a word
            // of 4 (30 + 1 + 4 = 35) but not one of 5. A word longer than the width gets a line to
            // itself, uncut.
            if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
                lines.append(line);
                line.clear();
            }
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        lines.append(line);
    }
    return lines;
}

// One paragraph as rows from line 0, and the blank lines printed before it.
struct Block {
    int spaceBefore = 1;
    std::vector<ScreenplayRow> rows;
};

Block speechBlock(const ScriptImportScriptPart& part) {
    using Kind = ScreenplayRow::Kind;
    Block block;
    block.rows.push_back(row(0, Kind::Cue, part.character));
    for (const QString& line : part.scriptText.split(u'\n')) {
        const QString trimmed = line.trimmed();
        // Each source line is judged by its own first character, so a parenthetical continued on a
        // second source line prints that line as dialogue. Pieces wrapped from one line share its
        // kind.
        const bool parenthetical = trimmed.startsWith(u'(');
        for (const QString& piece : wrapped(trimmed, parenthetical ? 25 : kSpeechWidth)) {
            const int next = int(block.rows.size());
            block.rows.push_back(
                row(next, parenthetical ? Kind::Parenthetical : Kind::Dialogue, piece));
        }
    }
    return block;
}

Block dualBlock(const ScriptImportScriptPart& left, const ScriptImportScriptPart& right) {
    using Kind = ScreenplayRow::Kind;
    Block block;
    block.rows = {row(0, Kind::DualLeftCue, left.character),
                  row(0, Kind::DualRightCue, right.character)};
    const QStringList leftLines = wrapped(left.scriptText, kDualWidth);
    const QStringList rightLines = wrapped(right.scriptText, kDualWidth);
    for (qsizetype i = 0; i < leftLines.size(); ++i) {
        block.rows.push_back(row(int(i) + 1, Kind::DualLeft, leftLines.at(i)));
    }
    for (qsizetype i = 0; i < rightLines.size(); ++i) {
        block.rows.push_back(row(int(i) + 1, Kind::DualRight, rightLines.at(i)));
    }
    return block;
}

Block textBlock(ScreenplayRow::Kind kind, const QString& text, int spaceBefore) {
    Block block;
    block.spaceBefore = spaceBefore;
    const QStringList lines = wrapped(text, kActionWidth);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        block.rows.push_back(row(int(i), kind, lines.at(i)));
    }
    return block;
}

int heightOf(const Block& block) {
    int height = 0;
    for (const ScreenplayRow& printed : block.rows) {
        height = std::max(height, printed.line + 1);
    }
    return height;
}

}  // namespace

ScreenplayPrint printedScript(const std::vector<ScriptImportScene>& scenes,
                              const std::vector<ScriptImportScriptPart>& parts) {
    using Kind = ScreenplayRow::Kind;
    QHash<qint64, QString> numbers;
    for (const ScriptImportScene& scene : scenes) {
        numbers.insert(scene.sceneID, scene.sceneNumber);
    }
    ScreenplayPrint print;
    print.pages.emplace_back();
    int line = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const ScriptImportScriptPart& part = parts[i];
        if (part.scriptText.trimmed().isEmpty() && part.character.isEmpty()) {
            continue;
        }
        Block block;
        switch (part.partType) {
            case kPartSceneHeading:
                block = textBlock(Kind::Heading, part.scriptText, 2);
                // Only the first row of a wrapped heading carries the number. A scene ID not in
                // the table gives an empty string, and paintRow then prints no number.
                block.rows.front().number = numbers.value(part.sceneID);
                break;
            case kPartTransition:
                block = textBlock(Kind::Transition, part.scriptText, 1);
                break;
            case kPartDialogue:
                block = speechBlock(part);
                break;
            case kPartDualDialogue:
                // The next part becomes the right-hand speech whatever its own type, and the extra
                // step of `i` keeps it from printing again.
                if (i + 1 < parts.size()) {
                    block = dualBlock(part, parts[i + 1]);
                    ++i;
                }
                break;
            default:
                block = textBlock(Kind::Action, part.scriptText, 1);
                break;
        }
        if (block.rows.empty()) {
            continue;
        }
        // `line` is the first free line of the page. A heading after 10 used lines starts at 10 +
        // 2 = 12, while at the top of a page the blank lines are dropped.
        int top = line == 0 ? 0 : line + block.spaceBefore;
        // With 44 lines used, a speech starts at 45: 5 rows end exactly at 50 and stay, 6 rows
        // move to a new page. A block taller than a page is not split; the check on `line` keeps
        // it from leaving an empty page before it.
        if (top + heightOf(block) > kLinesPerPage && line > 0) {
            print.pages.push_back({QString::number(print.pages.size() + 1) + u'.', {}});
            top = 0;
        }
        // The rows are copied so that the block keeps its own line numbers, which heightOf reads
        // again below.
        for (ScreenplayRow printed : block.rows) {
            printed.line += top;
            print.pages.back().rows.push_back(printed);
        }
        line = top + heightOf(block);
    }
    return print;
}

bool writeScreenplayPDF(const QString& path, const ScreenplayPrint& print) {
    kestrin::BundledFonts::load();
    QPdfWriter writer(path);
    // At 72 dots per inch one painter unit is one point, and the zero margins put the origin at
    // the paper's corner. Both have to be set before the painter begins.
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(print.a4 ? QPageSize::A4 : QPageSize::Letter),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Point));
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    const QFont font = print.proportional ? kestrin::BundledFonts::generalFont(12)
                                          : kestrin::BundledFonts::scriptFont(12);
    const QFontMetricsF metrics(font);
    for (std::size_t index = 0; index < print.pages.size(); ++index) {
        // The writer already stands on its first page when painting begins, so only later pages
        // ask for a new one.
        if (index > 0 && !writer.newPage()) {
            return false;
        }
        const ScreenplayPage& page = print.pages[index];
        paintWatermarks(painter, print, index == print.stampedPage ? print.stamp : QString());
        painter.setFont(font);
        painter.setPen(Qt::black);
        if (!page.label.isEmpty()) {
            // Shifts the right edge with the paper: 540 on letter, 540 - 612 + 595 = 523 on A4, 72
            // points from the edge on both. The label's width is then taken off so that it ends
            // there.
            const qreal right = kRightMargin - kPaperWidth + paperWidth(print);
            painter.drawText(QPointF(right - metrics.horizontalAdvance(page.label), kLabelBaseline),
                             page.label);
        }
        for (const ScreenplayRow& row : page.rows) {
            paintRow(painter, metrics, print, row);
        }
    }
    return painter.end();
}

}  // namespace brannock::test
