// One paragraph of the script pane: a read-only text view in the pane's font that knows the scene
// and the paragraph it shows, accepts no drops, and says when the user has finished picking text
// in it (the mouse released over a selection, or a click into it).

#pragma once

#include <QTextEdit>

namespace tarvo {

// Main thread only; owned by its SceneScriptView.
class ScriptTextView : public QTextEdit {
    Q_OBJECT

public:
    explicit ScriptTextView(QWidget* parent = nullptr);

    const QString& sceneUUID() const { return m_sceneUUID; }
    void setSceneUUID(const QString& key) { m_sceneUUID = key; }
    const QString& scriptPartUUID() const { return m_scriptPartUUID; }
    void setScriptPartUUID(const QString& key) { m_scriptPartUUID = key; }
    // The text as shown (plain text).
    QString shownText() const { return toPlainText(); }
    // The first selected range (start, length); length 0 without a selection.
    std::pair<qsizetype, qsizetype> selectedRange() const;
    void selectRange(qsizetype location, qsizetype length);
    void clearSelection();
    // Paints a yellow background over the range (none to take the background away).
    void setBackground(qsizetype location, qsizetype length, bool highlighted);
    // Whether some character of the range has the yellow background.
    bool isHighlighted(qsizetype location, qsizetype length) const;
    // Reports what the user picked as picking does when the mouse is released.
    void finishPicking();

Q_SIGNALS:
    // The user released the mouse over the view (with or without a selection).
    void pickingFinished(tarvo::ScriptTextView* view);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    QString m_sceneUUID;
    QString m_scriptPartUUID;
};

}  // namespace tarvo
