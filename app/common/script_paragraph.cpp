// A paragraph of the script pane, laid out and painted without a widget.

#include "app/common/script_paragraph.h"

#include "app/common/stacked_text_lines.h"

#include <QPainter>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

const QColor kHighlight(Qt::yellow);

Qt::Alignment qtAlignment(ParagraphAlignment alignment) {
    switch (alignment) {
        case ParagraphAlignment::Center:
            return Qt::AlignHCenter;
        case ParagraphAlignment::Right:
            return Qt::AlignRight;
        default:
            return Qt::AlignLeft;
    }
}

// Callers check the range with `fits` first, since testBit must not be given an index outside the
// array. An empty range answers false.
bool anySet(const QBitArray& bits, qsizetype location, qsizetype length) {
    for (qsizetype at = location; at < location + length; ++at) {
        if (bits.testBit(at)) {
            return true;
        }
    }
    return false;
}

// One format range per run of set bits.
void addRuns(QList<QTextLayout::FormatRange>& ranges, const QBitArray& bits,
             const QTextCharFormat& format) {
    // Bits 0 1 1 0 1 give the ranges (1, 2) and (4, 1) as start and length: the inner loop stops
    // on the first clear bit or at the end of the array, so a run reaching the last character is
    // closed too.
    const qsizetype size = bits.size();
    for (qsizetype at = 0; at < size;) {
        if (!bits.testBit(at)) {
            ++at;
            continue;
        }
        const qsizetype start = at;
        while (at < size && bits.testBit(at)) {
            ++at;
        }
        ranges.append({static_cast<int>(start), static_cast<int>(at - start), format});
    }
}

}  // namespace

// Both bit arrays start cleared with one bit per UTF-16 unit of the text, so a text position is
// also the index of its marks. No method changes the text afterwards, which keeps the three the
// same size.
ScriptParagraph::ScriptParagraph(const ScriptParagraphFrame& frame, const QFont& font)
    : m_sceneUUID(frame.sceneUUID),
      m_scriptPartUUID(frame.scriptPartUUID),
      m_text(frame.text),
      m_geometry(geometryOf(frame)),
      m_red(frame.red),
      m_alignment(qtAlignment(frame.alignment)),
      m_font(font),
      m_highlighted(frame.text.size()),
      m_underlined(frame.text.size()) {}

QRect ScriptParagraph::geometryOf(const ScriptParagraphFrame& frame) {
    return {static_cast<int>(std::lround(frame.x)), static_cast<int>(frame.y),
            static_cast<int>(std::lround(frame.width)), static_cast<int>(frame.height)};
}

void ScriptParagraph::moveTo(const ScriptParagraphFrame& frame) {
    m_geometry = geometryOf(frame);
    // The lines were broken for the earlier width. Without a layout, the next `paint` or
    // `positionAt` breaks them again, unless `adoptLayout` brings one first.
    m_layout.reset();
}

// An empty range at the very end fits: location 5, length 0 in a text of 5. Location 4, length 2
// does not, as it would end at 6.
bool ScriptParagraph::fits(qsizetype location, qsizetype length, qsizetype size) {
    return location >= 0 && length >= 0 && location <= size && location + length <= size;
}

// The anchor may lie after the position when the user drags backwards. Anchor 7 and position 3
// give the range (3, 4).
std::pair<qsizetype, qsizetype> ScriptParagraph::selectedRange() const {
    const qsizetype start = std::min(m_selectionStart, m_selectionEnd);
    return {start, std::max(m_selectionStart, m_selectionEnd) - start};
}

void ScriptParagraph::selectRange(qsizetype location, qsizetype length) {
    selectFromAnchor(location, location + length);
}

// The two ends are stored in the order given and put in order only by `selectedRange`. Clamping
// here lets the readers use the range without checking it against the text.
void ScriptParagraph::selectFromAnchor(qsizetype anchor, qsizetype position) {
    const qsizetype size = m_text.size();
    m_selectionStart = std::clamp<qsizetype>(anchor, 0, size);
    m_selectionEnd = std::clamp<qsizetype>(position, 0, size);
}

void ScriptParagraph::clearSelection() {
    // An empty selection is two equal ends, not a particular value; it collapses onto the end that
    // moved last.
    m_selectionStart = m_selectionEnd;
}

// The word grows both ways from the position. In "ab cd", position 4 selects 3 to 5, and position
// 2, just before the space, still selects "ab" because the character to its left is a letter. With
// no letter or digit on either side, the selection becomes empty.
void ScriptParagraph::selectWordAt(qsizetype position) {
    const qsizetype size = m_text.size();
    qsizetype start = std::clamp<qsizetype>(position, 0, size);
    qsizetype end = start;
    while (start > 0 && m_text.at(start - 1).isLetterOrNumber()) {
        --start;
    }
    while (end < size && m_text.at(end).isLetterOrNumber()) {
        ++end;
    }
    selectFromAnchor(start, end);
}

QString ScriptParagraph::selectedText() const {
    const auto [location, length] = selectedRange();
    return m_text.mid(location, length);
}

void ScriptParagraph::setBackground(qsizetype location, qsizetype length, bool highlighted) {
    if (!fits(location, length, m_text.size())) {
        return;
    }
    // The end given to `fill` is exclusive, so location 2 and length 3 change bits 2, 3 and 4.
    m_highlighted.fill(highlighted, location, location + length);
}

bool ScriptParagraph::isHighlighted(qsizetype location, qsizetype length) const {
    return fits(location, length, m_text.size()) && anySet(m_highlighted, location, length);
}

void ScriptParagraph::setUnderline(qsizetype location, qsizetype length, bool underlined) {
    if (!fits(location, length, m_text.size())) {
        return;
    }
    m_underlined.fill(underlined, location, location + length);
}

bool ScriptParagraph::isUnderlined(qsizetype location, qsizetype length) const {
    return fits(location, length, m_text.size()) && anySet(m_underlined, location, length);
}

QString ScriptParagraph::layoutText(const QString& text) {
    QString laid = text;
    // QTextLayout breaks a line at the line separator character, not at a newline. One unit
    // replaces one unit, so positions in the layout and in the text agree.
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return laid;
}

std::unique_ptr<QTextLayout> ScriptParagraph::laidOutText(const QString& text, const QFont& font,
                                                          qreal width, Qt::Alignment alignment) {
    auto layout = std::make_unique<QTextLayout>(layoutText(text), font);
    QTextOption option(alignment);
    // A word wider than the line is broken inside instead of running out of the frame. The option
    // has to be set before the lines are made, since it decides where they break.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    stackTextLines(*layout, width);
    return layout;
}

void ScriptParagraph::adoptLayout(std::unique_ptr<QTextLayout> layout, float width) {
    // The width is compared with the rounded frame width: for a frame 300.4 wide, a layout of 300
    // is taken and one of 300.4 is dropped. Text and font are not compared, so the caller must
    // pass a layout made from this paragraph's own.
    if (!layout || static_cast<float>(m_geometry.width()) != width) {
        return;
    }
    // The alignment places each line when it is drawn; the line breaks do not depend on it.
    QTextOption option = layout->textOption();
    option.setAlignment(m_alignment);
    layout->setTextOption(option);
    m_layout = std::move(layout);
}

// Const because the layout is only a cache filled on demand. Methods that read `m_layout` for
// lines or drawing call this first.
void ScriptParagraph::layOut() const {
    if (m_layout) {
        return;
    }
    m_layout = laidOutText(m_text, m_font, m_geometry.width(), m_alignment);
}

qsizetype ScriptParagraph::positionAt(const QPointF& point) const {
    layOut();
    const QPointF local = point - QPointF(m_geometry.topLeft());
    const int lines = m_layout->lineCount();
    if (lines == 0 || local.y() < 0) {
        return 0;
    }
    for (int index = 0; index < lines; ++index) {
        const QTextLine line = m_layout->lineAt(index);
        // Lines are stacked from the top down, so the first one whose bottom lies below the point
        // is the line hit. A point above the text gives 0 and one below the last line gives the
        // text's end.
        if (local.y() < line.y() + line.height()) {
            return line.xToCursor(local.x());
        }
    }
    return m_text.size();
}

QList<QTextLayout::FormatRange> ScriptParagraph::formats(const QPalette& palette) const {
    QList<QTextLayout::FormatRange> ranges;
    QTextCharFormat yellow;
    yellow.setBackground(kHighlight);
    addRuns(ranges, m_highlighted, yellow);
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    addRuns(ranges, m_underlined, underline);
    const auto [location, length] = selectedRange();
    // The selection goes last in the list so that its palette colours are drawn over the yellow of
    // a highlighted range.
    if (length > 0) {
        QTextCharFormat selected;
        selected.setBackground(palette.brush(QPalette::Highlight));
        selected.setForeground(palette.brush(QPalette::HighlightedText));
        ranges.append({static_cast<int>(location), static_cast<int>(length), selected});
    }
    return ranges;
}

void ScriptParagraph::paint(QPainter& painter, const QPalette& palette) const {
    layOut();
    painter.save();
    painter.setFont(m_font);
    // This pen colours text without a foreground of its own; the selected range brings its own
    // from `formats`, also in a red paragraph.
    painter.setPen(m_red ? QColor(Qt::red) : palette.color(QPalette::Text));
    m_layout->draw(&painter, QPointF(m_geometry.topLeft()), formats(palette), QRectF(m_geometry));
    painter.restore();
}

}  // namespace tarvo
