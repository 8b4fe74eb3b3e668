// Frames of the script pane's paragraphs.

#include "app/common/scene_script_layout.h"

#include "kestrin/records/script_element.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/scenes/script_part_display.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

using kestrin::kPartAction;
using kestrin::kPartDialogue;
using kestrin::kPartDualDialogue;
using kestrin::kPartSceneHeading;
using kestrin::kPartTransition;

constexpr float kPointsPerInch = 72.0f;
constexpr float kTopMargin = 10.0f;
constexpr float kHeightPadding = 12.0f;
// The width of a paragraph whose format leaves it none (a right indent not past its left), where
// the text would have no room at all; every other paragraph keeps its format's width.
constexpr float kNarrowestParagraph = 60.0f;

struct Format {
    float left = 0;
    float right = 0;
    ParagraphAlignment alignment = ParagraphAlignment::Default;
};

Format formatFor(kestrin::Production& production, qint64 partType) {
    auto element = kestrin::scriptElementForPartType(production, partType);
    if (!element && partType != kPartAction) {
        // A kind without a format of its own reads like action rather than off the page.
        element = kestrin::scriptElementForPartType(production, kPartAction);
    }
    Format format;
    if (!element) {
        return format;
    }
    format.left = element->leftIndent();
    format.right = element->rightIndent();
    if (element->alignment() == QLatin1String("Left")) {
        format.alignment = ParagraphAlignment::Left;
    } else if (element->alignment() == QLatin1String("Center")) {
        format.alignment = ParagraphAlignment::Center;
    } else if (element->alignment() == QLatin1String("Right")) {
        format.alignment = ParagraphAlignment::Right;
    }
    return format;
}

// Width added to the format's text width by part type (1 to 4); other kinds take Action's.
float widthAllowance(qint64 partType) {
    switch (partType) {
        case kPartSceneHeading:
            return 50;
        case kPartDialogue:
            return 5;
        case kPartTransition:
            return 0;
        default:
            return 10;
    }
}

}  // namespace

float scriptBaseLeft(kestrin::Production& production) {
    return std::trunc(formatFor(production, kPartAction).left * kPointsPerInch);
}

bool hasCounterpart(const kestrin::ScriptPart& part,
                    const kestrin::RecordList<kestrin::ScriptPart>& compared) {
    const bool speech = kestrin::isDialoguePartType(part.partType());
    return std::any_of(compared.begin(), compared.end(), [&](const auto& other) {
        return other->scriptText() == part.scriptText() &&
               (!speech || other->character() == part.character());
    });
}

ScriptLayout layOutScript(kestrin::Production& production,
                          const std::vector<SceneParagraphs>& scenes,
                          const kestrin::RecordList<kestrin::ScriptPart>* compared,
                          const TextHeightFunction& heightOf) {
    ScriptLayout layout;
    layout.width = kScriptPaneWidth;
    const float base = scriptBaseLeft(production);
    const Format dialogue = formatFor(production, kPartDialogue);
    float y = kTopMargin;

    // The pane widens to hold a paragraph that does not fit in it, whose text it would cut off.
    float reached = layout.width;
    const auto frameFor = [&](const kestrin::Scene& scene, const kestrin::ScriptPart& part,
                              bool first, float x, float formatWidth, const Format& format,
                              bool useAlignment) {
        const kestrin::ScriptPartDisplay display = kestrin::scriptPartDisplay(scene, part, first);
        ScriptParagraphFrame frame;
        frame.sceneUUID = scene.sceneUUID();
        frame.scriptPartUUID = part.scriptPartUUID();
        frame.partType = part.partType();
        frame.x = x;
        frame.y = y;
        // A format whose right indent is not past its left would leave no room for the text.
        frame.width = formatWidth > 0 ? formatWidth : kNarrowestParagraph;
        reached = std::max(reached, x + frame.width);
        frame.text = display.text;
        frame.textOffset = display.textOffset;
        frame.alignment = useAlignment ? format.alignment : ParagraphAlignment::Default;
        frame.red = compared && !hasCounterpart(part, *compared);
        frame.height = heightOf(frame.text, frame.width) + kHeightPadding;
        return frame;
    };

    for (const SceneParagraphs& entry : scenes) {
        if (!entry.scene) {
            continue;
        }
        const kestrin::Scene& scene = *entry.scene;
        const auto& parts = entry.parts;
        for (size_t index = 0; index < parts.size(); ++index) {
            const kestrin::ScriptPart& part = *parts[index];
            const Format format = formatFor(production, part.partType());
            const float textWidth = (format.right - format.left) * kPointsPerInch;
            const bool first = index == 0;
            if (part.partType() == kPartDualDialogue) {
                const float columnWidth = textWidth - 30;
                ScriptParagraphFrame left =
                    frameFor(scene, part, first, 10, columnWidth, format, true);
                float advance = std::trunc(left.height);
                const bool paired =
                    index + 1 < parts.size() && parts[index + 1]->partType() == kPartDualDialogue;
                if (paired) {
                    const float rightX = (dialogue.right - dialogue.left) * kPointsPerInch + 20;
                    ScriptParagraphFrame right = frameFor(scene, *parts[index + 1], false, rightX,
                                                          columnWidth, format, false);
                    right.rightColumn = true;
                    advance = std::max(advance, std::trunc(right.height));
                    // The right column is made before the left one.
                    layout.frames.push_back(std::move(right));
                    ++index;
                }
                layout.frames.push_back(std::move(left));
                y += advance;
                continue;
            }
            const float x = format.left * kPointsPerInch + 10 - base;
            const float formatWidth = textWidth + widthAllowance(part.partType());
            ScriptParagraphFrame frame = frameFor(scene, part, first, x, formatWidth, format, true);
            y += std::trunc(frame.height);
            layout.frames.push_back(std::move(frame));
        }
    }
    layout.width = std::ceil(reached);
    layout.height = y + kTopMargin;
    return layout;
}

}  // namespace tarvo
