// The script pane's paragraph views and the picking of script text.

#include "app/scenes/scene_script_view.h"

#include "app/scenes/script_text_view.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/scenes/script_part_repository.h"

#include <QMouseEvent>
#include <QTextDocument>
#include <cmath>

namespace tarvo {

namespace {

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

}  // namespace

// Measuring in scriptTextHeight and showing in setScenes must use this same font, or paragraphs
// would not fit their frames.
QFont scriptFont() {
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(12);
    return font;
}

// Passed to layOutScript as its measure. The document margin is set to 0 because Qt's default
// margin would be added to every paragraph's height.
float scriptTextHeight(const QString& text, float width) {
    QTextDocument document;
    document.setDefaultFont(scriptFont());
    document.setDocumentMargin(0);
    document.setTextWidth(width);
    document.setPlainText(text);
    return static_cast<float>(document.size().height());
}

SceneScriptView::SceneScriptView(kestrin::Production& production, QWidget* parent)
    : QWidget(parent), m_production(production) {
    setObjectName(QStringLiteral("sceneScriptView"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    resize(static_cast<int>(m_layout.width), static_cast<int>(m_layout.height));
}

SceneScriptView::~SceneScriptView() {
    releaseParts();
}

// Gives back the uses setScenes took on the shown parts. Clearing the list afterwards keeps a
// second call from releasing them twice.
void SceneScriptView::releaseParts() {
    kestrin::releaseRecords(m_production, m_parts, false);
    m_parts.clear();
}

// Searches the parts of the shown scenes only, not those of the scene compared with; nullptr when
// none matches.
kestrin::ScriptPartPtr SceneScriptView::partForUUID(const QString& scriptPartUUID) const {
    for (const auto& part : m_parts) {
        if (part->scriptPartUUID() == scriptPartUUID) {
            return part;
        }
    }
    return nullptr;
}

ScriptTextView* SceneScriptView::textViewForPart(const QString& scriptPartUUID) const {
    for (ScriptTextView* view : m_textViews) {
        if (view->scriptPartUUID() == scriptPartUUID) {
            return view;
        }
    }
    return nullptr;
}

// Retains and sorts each scene's parts, lets layOutScript turn them into frames, then fills one
// text view per frame in frame order. Pointers to text views must not be kept across a call, as
// surplus views are deleted at its end.
void SceneScriptView::setScenes(const kestrin::RecordList<kestrin::Scene>& scenes) {
    releaseParts();
    // The paragraph views are filled anew rather than made again: making one costs far more.
    std::vector<ScriptTextView*> spare;
    spare.swap(m_textViews);
    m_scenes = scenes;

    kestrin::RetainedRecords<kestrin::ScriptPart> compared(m_production);
    if (m_compareWithScene) {
        kestrin::retainScriptPartsForSceneUUID(m_production, compared.list(),
                                               m_compareWithScene->sceneUUID());
        kestrin::sortScriptPartsByPageOrder(compared.list());
    }
    std::vector<SceneParagraphs> paragraphs;
    for (const auto& scene : scenes) {
        SceneParagraphs entry{scene, {}};
        kestrin::retainScriptPartsForSceneUUID(m_production, entry.parts, scene->sceneUUID());
        kestrin::sortScriptPartsByPageOrder(entry.parts);
        // Copied before the entry is moved away, so that releaseParts can later release every part
        // retained here.
        m_parts.insert(m_parts.end(), entry.parts.begin(), entry.parts.end());
        paragraphs.push_back(std::move(entry));
    }
    m_layout = layOutScript(m_production, paragraphs,
                            m_compareWithScene ? &compared.list() : nullptr, scriptTextHeight);

    // Filling and selecting text emits selectionChanged, and reused views are already connected.
    // The flag keeps those signals from being taken for the user's.
    m_skipIt = true;
    const QFont font = scriptFont();
    for (const ScriptParagraphFrame& frame : m_layout.frames) {
        // The count of views placed so far is also the index of the next spare one, so old views
        // are used up in order before new ones are made.
        const bool reused = m_textViews.size() < spare.size();
        ScriptTextView* view = reused ? spare[m_textViews.size()] : new ScriptTextView(this);
        view->setSceneUUID(frame.sceneUUID);
        view->setScriptPartUUID(frame.scriptPartUUID);
        view->document()->setDefaultFont(font);
        view->setFont(font);
        // A reused view's colours and backgrounds go with its old text.
        view->setCurrentCharFormat(QTextCharFormat());
        view->setPlainText(frame.text);
        // setTextColor colours the current selection, hence the selecting first and the clearing
        // after.
        if (frame.red) {
            view->selectAll();
            view->setTextColor(Qt::red);
            view->clearSelection();
        }
        // Plain text with line breaks becomes several blocks, so the whole document is selected to
        // align them all.
        QTextCursor cursor(view->document());
        cursor.select(QTextCursor::Document);
        QTextBlockFormat block;
        block.setAlignment(qtAlignment(frame.alignment));
        cursor.mergeBlockFormat(block);
        view->setGeometry(QRect(static_cast<int>(std::lround(frame.x)), static_cast<int>(frame.y),
                                static_cast<int>(std::lround(frame.width)),
                                static_cast<int>(frame.height)));
        view->show();
        // A reused view keeps its connections; connecting it again would run each handler twice.
        if (reused) {
            m_textViews.push_back(view);
            continue;
        }
        connect(view, &ScriptTextView::pickingFinished, this,
                &SceneScriptView::textViewPickingFinished);
        // Does nothing while code changes selections or a picking mode is on. The view can be
        // captured because the connection ends with it.
        connect(view, &QTextEdit::selectionChanged, this, [this, view] {
            if (m_skipIt || m_skipSelectionDidChange || m_allowHighlighting ||
                m_selectingParagraphsOnly) {
                return;
            }
            // Plain reading: one paragraph holds a selection at a time.
            const auto [start, length] = view->selectedRange();
            if (length == 0) {
                return;
            }
            // Clearing the other views emits selectionChanged from them too; without the flag the
            // handler would be entered again.
            m_skipIt = true;
            for (ScriptTextView* other : m_textViews) {
                if (other != view) {
                    other->clearSelection();
                }
            }
            m_skipIt = false;
        });
        m_textViews.push_back(view);
    }
    // With five old views and three frames, spare views 0 to 2 were reused and 3 and 4 are deleted
    // here.
    for (std::size_t i = m_textViews.size(); i < spare.size(); ++i) {
        delete spare[i];
    }
    m_skipIt = false;
    setFixedSize(static_cast<int>(m_layout.width), static_cast<int>(m_layout.height));
}

// Picking whole paragraphs takes precedence over highlighting. It reports any paragraph but a
// scene heading, and a part that is not found is still reported.
void SceneScriptView::textViewPickingFinished(ScriptTextView* view) {
    if (!view || m_skipIt || m_skipSelectionDidChange) {
        return;
    }
    if (m_selectingParagraphsOnly) {
        const auto part = partForUUID(view->scriptPartUUID());
        if (part && part->partType() == kestrin::kPartSceneHeading) {
            return;
        }
        Q_EMIT paragraphPicked(view->scriptPartUUID());
        return;
    }
    if (!m_allowHighlighting) {
        return;
    }
    const auto [location, length] = view->selectedRange();
    // The range to paint is the one m_selection answers, which need not be the one selected in the
    // view; without an answer the view stays as it is.
    const auto picked =
        m_selection.pickRange(view->scriptPartUUID(), location, length, view->shownText());
    if (!picked) {
        return;
    }
    m_skipIt = true;
    view->setBackground(picked->location, picked->length, false);
    view->setBackground(picked->location, picked->length, true);
    view->clearSelection();
    m_skipIt = false;
}

// The rectangle is in this widget's coordinates, like the views' geometry. A paragraph it merely
// touches in part is picked whole.
void SceneScriptView::pickParagraphsAcross(const QPointF& start, const QPointF& current) {
    const QRectF rectangle = dragRectangle(start, current);
    m_skipIt = true;
    for (ScriptTextView* view : m_textViews) {
        if (!QRectF(view->geometry()).intersects(rectangle)) {
            continue;
        }
        view->setFocus();
        view->setBackground(0, view->shownText().size(), true);
        m_selection.pickWholeParagraph(view->scriptPartUUID(), view->shownText());
        view->update();
    }
    m_skipIt = false;
}

// Shows stored parts and rebuilds m_selection from copies, leaving the given records unchanged.
// Answers the frame of the first view that got a range, or nothing.
std::optional<QRect> SceneScriptView::highlightParts(
    const kestrin::RecordList<kestrin::StripScriptPart>& parts) {
    std::optional<QRect> first;
    m_skipIt = true;
    for (const auto& part : parts) {
        auto copy = std::make_shared<kestrin::StripScriptPart>();
        copy->setScriptPartUUID(part->scriptPartUUID());
        ScriptTextView* view = textViewForPart(part->scriptPartUUID());
        if (view) {
            const QString text = view->shownText();
            for (const auto& range : part->scriptPartSelections()) {
                // In a text of 40 characters, location 30 with length 10 just fits, while length
                // 12 would end at 42 and is skipped.
                const qsizetype location = range->rangeLocation();
                const qsizetype length = range->rangeLength();
                // A range that no longer fits its paragraph (the script changed) is left out.
                if (location < 0 || length < 0 || location > text.size() ||
                    location + length > text.size()) {
                    continue;
                }
                view->setBackground(location, length, true);
                auto kept = std::make_shared<kestrin::StripScriptPartSelection>();
                kept->setRangeLocation(location);
                kept->setRangeLength(length);
                // The text is read anew from the paragraph, not taken over from the stored range.
                kept->setSelectedText(text.mid(location, length));
                kept->setFullTextSelected(range->fullTextSelected());
                copy->scriptPartSelections().push_back(kept);
                // A view at the origin is passed over, so the answer can be a later paragraph.
                if (!first && view->geometry().topLeft() != QPoint(0, 0)) {
                    first = view->geometry();
                }
            }
        }
        // Added even when the part has no view or none of its ranges fit.
        m_selection.addPart(copy);
    }
    m_skipIt = false;
    return first;
}

// Drops the picked ranges along with their backgrounds; clearSelectedText touches only the views'
// own text selection.
void SceneScriptView::clearHighlights() {
    m_skipIt = true;
    for (ScriptTextView* view : m_textViews) {
        view->setBackground(0, view->shownText().size(), false);
    }
    m_skipIt = false;
    m_selection.clear();
}

void SceneScriptView::clearSelectedText() {
    m_skipIt = true;
    for (ScriptTextView* view : m_textViews) {
        view->clearSelection();
    }
    m_skipIt = false;
}

// Forgets the last drag's start. The next drag starts at its first move event, not at the press.
void SceneScriptView::mousePressEvent(QMouseEvent* event) {
    m_mouseStartedAt.reset();
    QWidget::mousePressEvent(event);
}

// Each move picks again from the fixed start to the current point; outside highlighting mode the
// event goes to QWidget.
void SceneScriptView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_allowHighlighting || m_selectingParagraphsOnly) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPointF point = event->position();
    if (!m_mouseStartedAt) {
        m_mouseStartedAt = point;
    }
    pickParagraphsAcross(*m_mouseStartedAt, point);
}

}  // namespace tarvo
