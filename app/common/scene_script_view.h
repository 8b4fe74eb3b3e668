// The script of one or more scenes as one view painting its paragraphs laid out like a typeset
// screenplay in the script font at 12 points (scene_script_layout.h), with the picking of script
// text: ranges for a strip (highlighted yellow), whole paragraphs by dragging across them, or one
// paragraph for the paragraph editor; an element's script text underlined; and, against another
// version of the scene, its changed paragraphs in red. Owners place the view in a scroll area of
// their own; the view is 500 points wide whatever the area's width (a narrower area scrolls
// sideways; see layOutScript). While that viewport is hidden, the paragraphs are placed without
// measuring their texts, and laid out when it is shown or first painted.

#pragma once

#include "app/common/scene_script_layout.h"
#include "app/common/script_paragraph.h"
#include "app/common/script_selection.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_part.h"
#include "kestrin/records/strip_script_part.h"

#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

namespace tarvo {

// Main thread only. Holds the shown paragraphs in the production's cache until the next
// setScenes and while it lives; the production outlives the view.
class SceneScriptView : public QWidget {
    Q_OBJECT

public:
    explicit SceneScriptView(kestrin::Production& production, QWidget* parent = nullptr);
    ~SceneScriptView() override;

    // Set before setScenes: the version whose paragraphs the shown ones are compared with.
    void setCompareWithScene(const kestrin::ScenePtr& scene) { m_compareWithScene = scene; }
    // Lays the paragraphs of the scenes out (none: an empty view).
    void setScenes(const kestrin::RecordList<kestrin::Scene>& scenes);
    const kestrin::RecordList<kestrin::Scene>& scenes() const { return m_scenes; }

    // Picking ranges for a strip.
    bool allowHighlighting() const { return m_allowHighlighting; }
    void setAllowHighlighting(bool allow) { m_allowHighlighting = allow; }
    // A click picks the whole paragraph for the paragraph editor (paragraphPicked).
    bool selectingParagraphsOnly() const { return m_selectingParagraphsOnly; }
    void setSelectingParagraphsOnly(bool only) { m_selectingParagraphsOnly = only; }
    // While set, picking is ignored (the owner is changing selections itself).
    void setSkipSelectionDidChange(bool skip) { m_skipSelectionDidChange = skip; }

    const std::vector<std::unique_ptr<ScriptParagraph>>& paragraphs() const { return m_paragraphs; }
    // The first paragraph showing the script part, or none.
    ScriptParagraph* paragraphForPart(const QString& scriptPartUUID) const;
    // The paragraph whose frame holds the point, or none.
    ScriptParagraph* paragraphAt(const QPointF& point) const;
    // The picked ranges (selectedScriptParts).
    ScriptSelection& selection() { return m_selection; }
    const ScriptSelection& selection() const { return m_selection; }
    const ScriptLayout& layout() const { return m_layout; }

    // Copies the ranges of the parts that fit their paragraph's shown text into the selection as
    // new entries (one per part, also when none fits, each with the stored part's key) and paints
    // them yellow. Answers the frame of
    // the first paragraph with a highlighted range below the top, for scrolling to it.
    std::optional<QRect> highlightParts(const kestrin::RecordList<kestrin::StripScriptPart>& parts);
    // Takes every yellow background away and empties the selection.
    void clearHighlights();
    // Clears the text selection of every paragraph; backgrounds and picked ranges stay.
    void clearSelectedText();
    // Underlines the range in every paragraph showing the script part.
    void underlineRange(const QString& scriptPartUUID, qsizetype location, qsizetype length);
    // Takes every underline away.
    void clearUnderlines();
    // What a finished text selection in a paragraph does, by mode (the mouse released over it;
    // also called by tests).
    void paragraphPickingFinished(ScriptParagraph* paragraph);
    // Picks whole paragraphs across a drag from `start` to `current` (view coordinates).
    void pickParagraphsAcross(const QPointF& start, const QPointF& current);

Q_SIGNALS:
    // Paragraph mode: a paragraph other than a scene heading was picked.
    void paragraphPicked(const QString& scriptPartUUID);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void releaseParts();
    // Follows the viewport the view was put into (none when its parent is no scroll area's).
    void followParent();
    // Lays the shown paragraphs out once the pane they were placed in unmeasured is shown; marks
    // and selections stay.
    void reflow();
    kestrin::ScriptPartPtr partForUUID(const QString& scriptPartUUID) const;

    kestrin::Production& m_production;
    kestrin::RecordList<kestrin::Scene> m_scenes;
    kestrin::ScenePtr m_compareWithScene;
    kestrin::RecordList<kestrin::ScriptPart> m_parts;
    // The shown scenes with their paragraphs (uses held by m_parts), for laying them out again.
    std::vector<SceneParagraphs> m_sceneParagraphs;
    QPointer<QWidget> m_viewport;
    bool m_layoutPending = false;  // placed unmeasured in a hidden pane
    std::vector<std::unique_ptr<ScriptParagraph>> m_paragraphs;
    // The paragraph the mouse went down in, and where in its text.
    ScriptParagraph* m_pressed = nullptr;
    qsizetype m_anchor = 0;
    ScriptSelection m_selection;
    ScriptLayout m_layout;
    bool m_allowHighlighting = false;
    bool m_selectingParagraphsOnly = false;
    bool m_skipSelectionDidChange = false;
    bool m_skipIt = false;
    std::optional<QPointF> m_mouseStartedAt;
};

// The pane's font: the bundled script font (Courier's advance) at 12 points.
QFont scriptFont();
// The height the text needs in the width in the pane's font.
float scriptTextHeight(const QString& text, float width);

}  // namespace tarvo
