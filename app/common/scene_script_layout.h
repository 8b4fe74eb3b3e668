// The layout of a scene's script as the script pane shows it: one frame per paragraph, placed like
// a typeset screenplay by the production's paragraph formats (indents in inches from the page's
// left edge, 72 points to the inch), with the paragraph's shown text, its alignment, and whether it
// is red because the compared version of the scene has no paragraph like it. Speeches of a dual
// dialogue stand side by side.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_part.h"

#include <QString>
#include <functional>
#include <vector>

namespace tarvo {

// One scene and its live paragraphs in page order.
struct SceneParagraphs {
    kestrin::ScenePtr scene;
    kestrin::RecordList<kestrin::ScriptPart> parts;
};

enum class ParagraphAlignment { Default, Left, Center, Right };

struct ScriptParagraphFrame {
    QString sceneUUID;
    QString scriptPartUUID;
    qint64 partType = 0;
    float x = 0;
    float y = 0;
    float width = 0;
    // The fitted text height plus 12 points.
    float height = 0;
    QString text;
    // Where the paragraph's own text starts in `text` (-1: not shown); see script_part_display.h.
    qsizetype textOffset = 0;
    ParagraphAlignment alignment = ParagraphAlignment::Default;
    bool red = false;
    bool rightColumn = false;
};

// The pane's width, whatever the width of the place it is shown in (a narrower place scrolls
// sideways).
inline constexpr float kScriptPaneWidth = 500;

struct ScriptLayout {
    std::vector<ScriptParagraphFrame> frames;  // in the order the views are made
    float width = kScriptPaneWidth;
    float height = 20;
};

// The height the text needs in the width, in the pane's font (scriptFont), without the 12 points
// the pane adds.
using TextHeightFunction = std::function<float(const QString& text, float width)>;

// The base left of the layout: the Action format's left indent x 72, cut to whole points.
float scriptBaseLeft(kestrin::Production& production);
// Lays the scenes out from the top (y 10), one after another without a gap, in a pane 500 points
// wide. Each paragraph takes its format's place and width (at least 60 points); a paragraph
// reaching past the pane's edge widens the pane to hold it. With `compared`, a
// paragraph without a counterpart among those paragraphs (an equal text, and for a speech an
// equal cue) is red.
ScriptLayout layOutScript(kestrin::Production& production,
                          const std::vector<SceneParagraphs>& scenes,
                          const kestrin::RecordList<kestrin::ScriptPart>* compared,
                          const TextHeightFunction& heightOf);
// Whether the compared paragraphs hold a counterpart of the paragraph.
bool hasCounterpart(const kestrin::ScriptPart& part,
                    const kestrin::RecordList<kestrin::ScriptPart>& compared);

}  // namespace tarvo
