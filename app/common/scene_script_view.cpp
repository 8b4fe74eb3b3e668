// The script pane's paragraphs, their painting and the picking of script text.

#include "app/common/scene_script_view.h"

#include "app/shell/application_defaults.h"
#include "kestrin/core/bundled_fonts.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/scenes/script_part_repository.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tarvo {

// Lays out, paints and picks from the script of one or more scenes, with a single widget painting
// all the paragraphs. setScenes retains the script parts, has layOutScript place them and builds
// one ScriptParagraph per frame, so m_paragraphs and m_layout.frames share their indexes. A pane
// hidden in a scroll area puts off measuring until reflow runs on show, on a change of parent or
// on painting. The mouse picks a range within one paragraph or whole paragraphs across a drag,
// kept in m_selection or sent out as paragraphPicked. The parts stay retained until the next
// setScenes or the destructor, so the production must outlive the pane.
QFont scriptFont() {
    return kestrin::BundledFonts::scriptFont(12);
}

namespace {

float heightOfLines(const QTextLayout& layout) {
    qreal height = 0;
    for (int index = 0; index < layout.lineCount(); ++index) {
        height += layout.lineAt(index).height();
    }
    return static_cast<float>(height);
}

// The texts measured for one layout of the pane, each kept laid out until the paragraph showing
// it in that width takes it to paint with, so that no text is laid out twice.
class MeasuredTexts {
public:
    // Keeps one layout per call, even for equal texts: two paragraphs reading "Yes." at one width
    // leave two entries, so each can take its own.
    float heightOf(const QString& text, float width) {
        auto layout = ScriptParagraph::laidOutText(text, m_font, width);
        const float height = heightOfLines(*layout);
        m_kept[text].push_back({width, std::move(layout)});
        return height;
    }
    void handTo(ScriptParagraph& paragraph, const ScriptParagraphFrame& frame) {
        const auto found = m_kept.find(frame.text);
        if (found == m_kept.end()) {
            return;
        }
        auto& kept = found->second;
        // Exact comparison works because the frame carries the very float that layOutScript passed
        // to heightOf.
        const auto same = std::find_if(kept.begin(), kept.end(),
                                       [&](const Kept& one) { return one.width == frame.width; });
        if (same != kept.end()) {
            paragraph.adoptLayout(std::move(same->layout), frame.width);
            // The entry is empty once its layout has moved out; left in place, it would hand a
            // null layout to the next paragraph with this text and width.
            kept.erase(same);
        }
    }
    // The returned function points at this object and must not be called once the object is gone.
    TextHeightFunction measuring() {
        return [this](const QString& text, float width) { return heightOf(text, width); };
    }

private:
    struct Kept {
        float width = 0;
        std::unique_ptr<QTextLayout> layout;
    };
    const QFont m_font = scriptFont();
    std::unordered_map<QString, std::vector<Kept>> m_kept;
};

}  // namespace

float scriptTextHeight(const QString& text, float width) {
    // Laid out as the paragraph paints (script_paragraph.h): the heights are those of a text
    // document of the text without margins, at a fraction of its cost.
    return heightOfLines(*ScriptParagraph::laidOutText(text, scriptFont(), width));
}

SceneScriptView::SceneScriptView(kestrin::Production& production, QWidget* parent)
    : QWidget(parent), m_production(production) {
    setObjectName(QStringLiteral("sceneScriptView"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    setPalette(palette);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::IBeamCursor);
    setAcceptDrops(false);
    resize(static_cast<int>(m_layout.width), static_cast<int>(m_layout.height));
}

SceneScriptView::~SceneScriptView() {
    releaseParts();
}

// m_parts lists the parts of all the scenes, so one call releases them; m_sceneParagraphs holds
// the same parts grouped by scene.
void SceneScriptView::releaseParts() {
    m_sceneParagraphs.clear();
    kestrin::releaseRecords(m_production, m_parts, false);
    m_parts.clear();
}

// A scroll area's widget is a child of the viewport, so the area is looked for one level above the
// parent. Under any other parent m_viewport is null, and setScenes then measures at once instead
// of waiting.
void SceneScriptView::followParent() {
    QWidget* parent = parentWidget();
    const auto* area =
        parent ? qobject_cast<QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
    m_viewport = area && area->viewport() == parent ? parent : nullptr;
    if (m_viewport) {
        reflow();
    }
}

void SceneScriptView::reflow() {
    if (!m_layoutPending) {
        return;
    }
    m_layoutPending = false;
    MeasuredTexts measured;
    ScriptLayout layout =
        layOutScript(m_production, m_sceneParagraphs, nullptr, measured.measuring());
    // The same paragraphs in the same order: each moves to its new frame, red as it was.
    for (std::size_t index = 0; index < m_paragraphs.size() && index < layout.frames.size();
         ++index) {
        // This layout is made without the compared scene, so none of its frames is red. The colour
        // comes from the old m_layout, which must therefore stay in place until the loop ends.
        layout.frames[index].red = m_layout.frames[index].red;
        m_paragraphs[index]->moveTo(layout.frames[index]);
        measured.handTo(*m_paragraphs[index], layout.frames[index]);
    }
    m_layout = std::move(layout);
    setFixedSize(static_cast<int>(m_layout.width), static_cast<int>(m_layout.height));
    update();
}

bool SceneScriptView::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) {
        followParent();
    } else if (event->type() == QEvent::Show && m_layoutPending) {
        reflow();
    }
    return QWidget::event(event);
}

kestrin::ScriptPartPtr SceneScriptView::partForUUID(const QString& scriptPartUUID) const {
    for (const auto& part : m_parts) {
        if (part->scriptPartUUID() == scriptPartUUID) {
            return part;
        }
    }
    return nullptr;
}

ScriptParagraph* SceneScriptView::paragraphForPart(const QString& scriptPartUUID) const {
    for (const auto& paragraph : m_paragraphs) {
        if (paragraph->scriptPartUUID() == scriptPartUUID) {
            return paragraph.get();
        }
    }
    return nullptr;
}

ScriptParagraph* SceneScriptView::paragraphAt(const QPointF& point) const {
    for (const auto& paragraph : m_paragraphs) {
        if (QRectF(paragraph->geometry()).contains(point)) {
            return paragraph.get();
        }
    }
    return nullptr;
}

void SceneScriptView::setScenes(const kestrin::RecordList<kestrin::Scene>& scenes) {
    releaseParts();
    // m_pressed points into m_paragraphs, which is rebuilt below; kept, it would dangle if the
    // scenes changed in the middle of a drag.
    m_pressed = nullptr;
    m_mouseStartedAt.reset();
    m_scenes = scenes;

    kestrin::RetainedRecords<kestrin::ScriptPart> compared(m_production);
    if (m_compareWithScene) {
        kestrin::retainScriptPartsForSceneUUID(m_production, compared.list(),
                                               m_compareWithScene->sceneUUID());
        kestrin::sortScriptPartsByPageOrder(compared.list());
    }
    for (const auto& scene : scenes) {
        SceneParagraphs entry{scene, {}};
        kestrin::retainScriptPartsForSceneUUID(m_production, entry.parts, scene->sceneUUID());
        kestrin::sortScriptPartsByPageOrder(entry.parts);
        m_parts.insert(m_parts.end(), entry.parts.begin(), entry.parts.end());
        m_sceneParagraphs.push_back(std::move(entry));
    }
    // A hidden pane lays its paragraphs out once shown.
    m_layoutPending = m_viewport && !m_viewport->isVisible();
    // Used while the pane is hidden: each frame gets only the 12 points of padding, so two
    // ordinary paragraphs sit at y 10 and 22 in a pane 44 high until reflow measures them.
    const auto unmeasured = [](const QString&, float) { return 0.0f; };
    MeasuredTexts measured;
    // A null list means no comparison and nothing red; an empty one, from a compared scene without
    // paragraphs, turns every paragraph red.
    m_layout = layOutScript(
        m_production, m_sceneParagraphs, m_compareWithScene ? &compared.list() : nullptr,
        m_layoutPending ? TextHeightFunction(unmeasured) : measured.measuring());

    m_paragraphs.clear();
    m_paragraphs.reserve(m_layout.frames.size());
    const QFont font = scriptFont();
    for (const ScriptParagraphFrame& frame : m_layout.frames) {
        m_paragraphs.push_back(std::make_unique<ScriptParagraph>(frame, font));
        measured.handTo(*m_paragraphs.back(), frame);
    }
    setFixedSize(static_cast<int>(m_layout.width), static_cast<int>(m_layout.height));
    update();
}

// Ends a press, drag or double click on one paragraph. With m_selectingParagraphsOnly the
// paragraph is only reported, and scene headings are passed over; otherwise the selected range
// goes to m_selection if highlighting is allowed.
void SceneScriptView::paragraphPickingFinished(ScriptParagraph* paragraph) {
    if (!paragraph || m_skipIt || m_skipSelectionDidChange) {
        return;
    }
    if (m_selectingParagraphsOnly) {
        const auto part = partForUUID(paragraph->scriptPartUUID());
        if (part && part->partType() == kestrin::kPartSceneHeading) {
            return;
        }
        Q_EMIT paragraphPicked(paragraph->scriptPartUUID());
        return;
    }
    if (!m_allowHighlighting) {
        return;
    }
    const auto [location, length] = paragraph->selectedRange();
    const auto picked = m_selection.pickRange(paragraph->scriptPartUUID(), location, length,
                                              paragraph->shownText());
    if (!picked) {
        return;
    }
    // Paints the range pickRange returned, which is the one to show even where it differs from the
    // selected range.
    paragraph->setBackground(picked->location, picked->length, true);
    paragraph->clearSelection();
    update(paragraph->geometry());
}

// Runs on each move of the drag with the same start, so paragraphs already picked go to
// m_selection again. It only adds: a paragraph stays highlighted when the rectangle shrinks away
// from it.
void SceneScriptView::pickParagraphsAcross(const QPointF& start, const QPointF& current) {
    const QRectF rectangle = dragRectangle(start, current);
    for (const auto& paragraph : m_paragraphs) {
        if (!QRectF(paragraph->geometry()).intersects(rectangle)) {
            continue;
        }
        paragraph->setBackground(0, paragraph->shownText().size(), true);
        m_selection.pickWholeParagraph(paragraph->scriptPartUUID(), paragraph->shownText());
        update(paragraph->geometry());
    }
}

// Paints stored highlights and adds copies of their parts to m_selection, leaving the given
// records unchanged. The returned frame is the first one highlighted in the order of the given
// parts, which need not be the topmost; it is empty when no range was painted.
std::optional<QRect> SceneScriptView::highlightParts(
    const kestrin::RecordList<kestrin::StripScriptPart>& parts) {
    std::optional<QRect> first;
    for (const auto& part : parts) {
        // The stored key goes with the copy: removing the highlights deletes the stored part.
        auto copy = std::make_shared<kestrin::StripScriptPart>();
        copy->setStripScriptPartUUID(part->stripScriptPartUUID());
        copy->setScriptPartUUID(part->scriptPartUUID());
        ScriptParagraph* paragraph = paragraphForPart(part->scriptPartUUID());
        if (paragraph) {
            const QString& text = paragraph->shownText();
            for (const auto& range : part->scriptPartSelections()) {
                const qsizetype location = range->rangeLocation();
                const qsizetype length = range->rangeLength();
                // A range that no longer fits its paragraph (the script changed) is left out.
                if (location < 0 || length < 0 || location > text.size() ||
                    location + length > text.size()) {
                    // In a text of 10 characters, location 8 with length 2 ends at 10 and fits;
                    // length 3 would end at 11 and is skipped.
                    continue;
                }
                paragraph->setBackground(location, length, true);
                auto kept = std::make_shared<kestrin::StripScriptPartSelection>();
                kept->setRangeLocation(location);
                kept->setRangeLength(length);
                kept->setSelectedText(text.mid(location, length));
                kept->setFullTextSelected(range->fullTextSelected());
                copy->scriptPartSelections().push_back(kept);
                if (!first && paragraph->geometry().topLeft() != QPoint(0, 0)) {
                    first = paragraph->geometry();
                }
            }
        }
        // Added even when no paragraph or no fitting range was found, so that the stored key still
        // reaches m_selection.
        m_selection.addPart(copy);
    }
    update();
    return first;
}

// Clears the painted backgrounds and m_selection together, so that no pick is left without its
// highlight. Underlines and the text selection stay.
void SceneScriptView::clearHighlights() {
    for (const auto& paragraph : m_paragraphs) {
        paragraph->setBackground(0, paragraph->shownText().size(), false);
    }
    m_selection.clear();
    update();
}

void SceneScriptView::clearSelectedText() {
    for (const auto& paragraph : m_paragraphs) {
        paragraph->clearSelection();
    }
    update();
}

void SceneScriptView::underlineRange(const QString& scriptPartUUID, qsizetype location,
                                     qsizetype length) {
    for (const auto& paragraph : m_paragraphs) {
        if (paragraph->scriptPartUUID() == scriptPartUUID) {
            paragraph->setUnderline(location, length, true);
            update(paragraph->geometry());
        }
    }
}

void SceneScriptView::clearUnderlines() {
    for (const auto& paragraph : m_paragraphs) {
        paragraph->setUnderline(0, paragraph->shownText().size(), false);
    }
    update();
}

void SceneScriptView::paintEvent(QPaintEvent* event) {
    // A picture of the hidden pane shows its paragraphs laid out.
    reflow();
    QPainter painter(this);
    const QRect exposed = event->rect();
    for (const auto& paragraph : m_paragraphs) {
        if (paragraph->geometry().intersects(exposed)) {
            paragraph->paint(painter, palette());
        }
    }
}

void SceneScriptView::mousePressEvent(QMouseEvent* event) {
    m_mouseStartedAt.reset();
    m_pressed = nullptr;
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPointF point = event->position();
    ScriptParagraph* paragraph = paragraphAt(point);
    if (!paragraph) {
        // A drag from between the paragraphs picks whole paragraphs (highlighting only).
        m_mouseStartedAt = point;
        QWidget::mousePressEvent(event);
        return;
    }
    // One paragraph holds a selection at a time.
    clearSelectedText();
    m_pressed = paragraph;
    m_anchor = paragraph->positionAt(point);
    paragraph->selectFromAnchor(m_anchor, m_anchor);
}

void SceneScriptView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        qCDebug(lcTarvo).noquote() << "mouse dragged in sceneScriptViewView";
    }
    const QPointF point = event->position();
    // Tested first, so a drag begun in a paragraph stays with it after the pointer leaves and does
    // not become a pick across paragraphs.
    if (m_pressed) {
        m_pressed->selectFromAnchor(m_anchor, m_pressed->positionAt(point));
        update(m_pressed->geometry());
        return;
    }
    if (!m_allowHighlighting || m_selectingParagraphsOnly || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // The start can be missing in the middle of a drag, as when setScenes has reset it; the drag
    // then counts from the current point.
    if (!m_mouseStartedAt) {
        m_mouseStartedAt = point;
    }
    pickParagraphsAcross(*m_mouseStartedAt, point);
}

void SceneScriptView::mouseReleaseEvent(QMouseEvent* event) {
    ScriptParagraph* paragraph = m_pressed;
    // Cleared before the picking finishes, so that a receiver of paragraphPicked that sets new
    // scenes finds no press under way.
    m_pressed = nullptr;
    m_mouseStartedAt.reset();
    if (!paragraph) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    paragraphPickingFinished(paragraph);
}

void SceneScriptView::mouseDoubleClickEvent(QMouseEvent* event) {
    ScriptParagraph* paragraph = paragraphAt(event->position());
    if (!paragraph || event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    clearSelectedText();
    paragraph->selectWordAt(paragraph->positionAt(event->position()));
    // The release that ends the double click finishes the picking of the word.
    m_pressed = paragraph;
    // If the mouse moves before the release, the selection runs from the start of the word to the
    // pointer.
    m_anchor = paragraph->selectedRange().first;
    update(paragraph->geometry());
}

// The first paragraph with a selection is enough, as only one holds a selection at a time. A range
// already turned into a highlight has lost its selection and is not copied; with nothing selected,
// the key goes to the base class.
void SceneScriptView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        for (const auto& paragraph : m_paragraphs) {
            if (paragraph->selectedRange().second > 0) {
                QApplication::clipboard()->setText(paragraph->selectedText());
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

}  // namespace tarvo
