// One paragraph of the script pane: its shown text laid out in its frame, the yellow backgrounds
// of picked ranges, the underlines of an element's script text and the user's text selection.
// A paragraph is no widget: SceneScriptView paints every paragraph and hands the mouse to the one
// under it, so showing a scene costs no widget per paragraph. The text is laid out when first
// painted or hit.

#pragma once

#include "app/common/scene_script_layout.h"

#include <QBitArray>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <utility>

class QPainter;

namespace tarvo {

// Main thread only; owned by its SceneScriptView.
class ScriptParagraph {
public:
    ScriptParagraph(const ScriptParagraphFrame& frame, const QFont& font);

    const QString& sceneUUID() const { return m_sceneUUID; }
    const QString& scriptPartUUID() const { return m_scriptPartUUID; }
    // The frame in the view's coordinates.
    const QRect& geometry() const { return m_geometry; }
    // Takes the place and size of the frame (the pane was laid out in another width); the text,
    // its marks and the selection stay.
    void moveTo(const ScriptParagraphFrame& frame);
    // Paints with a layout of its text already laid out in lines `width` wide (by measuring it);
    // a layout of another width than the frame's is dropped and the text laid out again.
    void adoptLayout(std::unique_ptr<QTextLayout> layout, float width);
    // Whether the text is laid out (measured or painted) in the frame's width.
    bool isLaidOut() const { return m_layout != nullptr; }
    // The text as shown (plain text).
    const QString& shownText() const { return m_text; }
    bool isRed() const { return m_red; }

    // The selected range (start, length); length 0 without a selection.
    std::pair<qsizetype, qsizetype> selectedRange() const;
    // Selects from the anchor to the position (either way round), each kept inside the text.
    void selectRange(qsizetype location, qsizetype length);
    void selectFromAnchor(qsizetype anchor, qsizetype position);
    void clearSelection();
    // Selects the word at the position (a double click).
    void selectWordAt(qsizetype position);
    QString selectedText() const;

    // Paints a yellow background over the range (none to take the background away). A range that
    // does not fit the text changes nothing.
    void setBackground(qsizetype location, qsizetype length, bool highlighted);
    // Whether some character of the range has the yellow background.
    bool isHighlighted(qsizetype location, qsizetype length) const;
    // Underlines the range (or takes the underline away); a range that does not fit changes
    // nothing.
    void setUnderline(qsizetype location, qsizetype length, bool underlined);
    // Whether some character of the range is underlined.
    bool isUnderlined(qsizetype location, qsizetype length) const;
    bool hasUnderline() const { return m_underlined.count(true) > 0; }

    // The text position nearest a point in the view's coordinates.
    qsizetype positionAt(const QPointF& point) const;
    // Paints the paragraph at its frame.
    void paint(QPainter& painter, const QPalette& palette) const;

    // The text as a text layout takes it: a line break of the text stays a line break, as in a
    // text document. Positions are those of the text.
    static QString layoutText(const QString& text);
    // The text laid out in lines `width` wide in the font, its glyphs kept for painting.
    static std::unique_ptr<QTextLayout> laidOutText(const QString& text, const QFont& font,
                                                    qreal width,
                                                    Qt::Alignment alignment = Qt::AlignLeft);

private:
    static QRect geometryOf(const ScriptParagraphFrame& frame);
    static bool fits(qsizetype location, qsizetype length, qsizetype size);
    void layOut() const;
    QList<QTextLayout::FormatRange> formats(const QPalette& palette) const;

    QString m_sceneUUID;
    QString m_scriptPartUUID;
    QString m_text;
    QRect m_geometry;
    bool m_red = false;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    QFont m_font;
    QBitArray m_highlighted;
    QBitArray m_underlined;
    qsizetype m_selectionStart = 0;
    qsizetype m_selectionEnd = 0;
    mutable std::unique_ptr<QTextLayout> m_layout;
};

}  // namespace tarvo
