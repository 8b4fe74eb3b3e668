// A paragraph of the script pane.

#include "app/scenes/script_text_view.h"

#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>

namespace tarvo {

namespace {

// Shows one paragraph as read-only text and reports finished picking through a single signal,
// whether from the mouse or from a call to finishPicking(). Ranges are a start and a length in
// characters. This colour ties setBackground() to isHighlighted(), which recognises painted text
// by comparing with it.
const QColor kHighlight(Qt::yellow);

}  // namespace

ScriptTextView::ScriptTextView(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setAcceptRichText(false);
    setAcceptDrops(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    document()->setDocumentMargin(0);
    setAutoFillBackground(true);
}

std::pair<qsizetype, qsizetype> ScriptTextView::selectedRange() const {
    const QTextCursor cursor = textCursor();
    // The start is the lower end whichever way the user dragged, so the length is never negative:
    // dragging from 9 back to 4 gives {4, 5}.
    return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

void ScriptTextView::selectRange(qsizetype location, qsizetype length) {
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(location));
    cursor.setPosition(static_cast<int>(location + length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void ScriptTextView::clearSelection() {
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
}

void ScriptTextView::setBackground(qsizetype location, qsizetype length, bool highlighted) {
    const qsizetype size = toPlainText().size();
    // A range past the end is ignored whole, not shortened: 8 and 5 in a text of 10 reach 13, so
    // nothing is painted.
    if (location < 0 || location > size || location + length > size) {
        return;
    }
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(location));
    cursor.setPosition(static_cast<int>(location + length), QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setBackground(highlighted ? QBrush(kHighlight) : QBrush(Qt::NoBrush));
    // Merging changes the background alone, and the separate cursor leaves the user's selection as
    // it is.
    cursor.mergeCharFormat(format);
}

bool ScriptTextView::isHighlighted(qsizetype location, qsizetype length) const {
    for (qsizetype at = location; at < location + length; ++at) {
        QTextCursor cursor(document());
        // charFormat() describes the character before the cursor, hence at + 1 to ask about the
        // one at position at.
        cursor.setPosition(static_cast<int>(at + 1));
        const QBrush background = cursor.charFormat().background();
        if (background.style() != Qt::NoBrush && background.color() == kHighlight) {
            return true;
        }
    }
    return false;
}

void ScriptTextView::finishPicking() {
    Q_EMIT pickingFinished(this);
}

void ScriptTextView::mouseReleaseEvent(QMouseEvent* event) {
    // The base class goes first, so listeners read the finished selection.
    QTextEdit::mouseReleaseEvent(event);
    finishPicking();
}

void ScriptTextView::dragEnterEvent(QDragEnterEvent* event) {
    event->ignore();
}

}  // namespace tarvo
