// The preview's layout. An act heading is drawn above the first scene of each act (where the act
// changes), one line high.

#include "app/import/import_preview_layout.h"

#include "brannock/import/script_line_counter.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/scenes/script_element_repository.h"

#include <QHash>

namespace tarvo {

namespace {

// Indents come back from the script element formats in inches, while the layout works in points: a
// left indent of 1.5 becomes 108.
constexpr double kPointsPerInch = 72;
constexpr double kTopMargin = 5;
constexpr double kBottomMargin = 10;
// The advance exceeds the heading's height of 15, which leaves 5 points free below an act heading.
constexpr double kActHeadingAdvance = 20;
constexpr double kActHeadingHeight = 15;
constexpr double kSceneNumberWidth = 40;
constexpr double kFieldLineHeight = 12;
// The box starts 300 points left of the action's right indent and is 336 wide, so right-aligned
// transitions end 36 points beyond that indent. With the indent at 540 the box runs from 240 to
// 576.
constexpr double kTransitionWidth = 336;
constexpr double kTransitionInset = 300;

}  // namespace

ImportPreviewLayout::ImportPreviewLayout(kestrin::Production& production,
                                         const brannock::PDFParsedScript& script)
    : m_production(production), m_script(script) {}

// For character ANNA with number 12 the first line is the indented "ANNA  (12)" and the text
// follows on the next line. Each arg() fills its own fresh literal, so a "%1" inside the script
// text stays as written.
QString ImportPreviewLayout::dialogueText(const brannock::ScriptImportScriptPart& part) {
    QString text = QStringLiteral("           %1").arg(part.character);
    if (!part.dialogueNumber.isEmpty()) {
        text += QStringLiteral("  (%1)").arg(part.dialogueNumber);
    }
    return text + QStringLiteral("\n%1").arg(part.scriptText);
}

// Both indents are distances from the page's left edge, so a column's width is right minus left. A
// part type without a format gets default Indents.
ImportPreviewLayout::Indents ImportPreviewLayout::indentsOf(qint64 partType) const {
    const auto format = kestrin::scriptElementForPartType(m_production, partType);
    if (!format) {
        return {};
    }
    return {format->leftIndent() * kPointsPerInch, format->rightIndent() * kPointsPerInch};
}

// Places the piece at the current m_y and leaves m_y alone. Callers advance it themselves, which
// lets several pieces share one line.
void ImportPreviewLayout::addText(double x, double width, double height, const QString& text,
                                  PreviewPiece::Alignment alignment, bool selectable) {
    PreviewPiece piece;
    piece.x = x;
    piece.y = m_y;
    piece.width = width;
    piece.height = height;
    piece.text = text;
    piece.alignment = alignment;
    piece.selectable = selectable;
    piece.drawsBackground = false;
    m_pieces.push_back(std::move(piece));
}

// Must run before m_y moves past the part, or the numbers drop below its first line. The left
// number's box ends where the text begins; the right one starts 10 points after the right indent.
void ImportPreviewLayout::addSceneNumbers(const brannock::ScriptImportScene& scene,
                                          const Indents& indents) {
    addText(indents.left - kSceneNumberWidth, kSceneNumberWidth, kFieldLineHeight,
            scene.sceneNumber);
    addText(indents.right + 10, kSceneNumberWidth, kFieldLineHeight, scene.sceneNumber);
}

// Takes 144 points in all. From m_y 100 the bar lies at 172, both page numbers at 196, and the
// next part starts at 244.
void ImportPreviewLayout::addPageBreak(const QString& pageNumber) {
    m_y += 72;
    PreviewPiece bar;
    bar.kind = PreviewPiece::Kind::PageBar;
    bar.y = m_y;
    bar.width = kPageWidth;
    bar.height = 12;
    m_pieces.push_back(bar);
    m_y += 24;
    addText(12, kSceneNumberWidth, kFieldLineHeight, pageNumber);
    addText(560, kSceneNumberWidth, kFieldLineHeight, pageNumber, PreviewPiece::Alignment::Right);
    m_y += 48;
}

// Can be called again, since pieces, line counts and m_y are all reset first. m_y is the running
// top edge that the add methods read.
void ImportPreviewLayout::layOut() {
    m_pieces.clear();
    // One entry per script part, in script order. Parts whose scene is not among the scenes keep
    // 0.
    m_lines.assign(m_script.scriptParts().size(), 0);
    m_y = kTopMargin;
    const auto& scenes = m_script.scenes();
    if (scenes.empty()) {
        m_height = m_y + kBottomMargin;
        return;
    }
    const brannock::ScriptLineCounter counter(m_production);
    const Indents heading = indentsOf(kestrin::kPartSceneHeading);
    const Indents action = indentsOf(kestrin::kPartAction);
    const Indents dialogue = indentsOf(kestrin::kPartDialogue);
    const double dialogueWidth = dialogue.right - dialogue.left;

    // The parts of each scene by position in the script.
    QHash<qint64, std::vector<std::size_t>> partsOfScene;
    for (std::size_t index = 0; index < m_script.scriptParts().size(); ++index) {
        partsOfScene[m_script.scriptParts()[index].sceneID].push_back(index);
    }
    // Starting on the first scene's page keeps a page bar from appearing above the first part when
    // it lies on that page.
    QString currentPage = scenes.front().scriptPageNumber;
    QString previousAct;
    bool secondHalfDrawn = false;
    for (const brannock::ScriptImportScene& scene : scenes) {
        if (!scene.act.isEmpty() && scene.act != previousAct) {
            addText(action.left, action.right - action.left + 16, kActHeadingHeight, scene.act,
                    PreviewPiece::Alignment::Center, true);
            m_y += kActHeadingAdvance;
        }
        // A scene without an act clears this too, so an act that resumes after it gets its heading
        // again.
        previousAct = scene.act;
        const std::vector<std::size_t> parts = partsOfScene.value(scene.sceneID);
        for (std::size_t position = 0; position < parts.size(); ++position) {
            const brannock::ScriptImportScriptPart& part = m_script.scriptParts()[parts[position]];
            if (part.pageNumber != currentPage) {
                addPageBreak(part.pageNumber);
            }
            const qint64 lines =
                counter.previewLines(part.partType, part.character, part.scriptText);
            m_lines[parts[position]] = lines;
            double height =
                static_cast<double>(lines) * brannock::ScriptLineCounter::kPointsPerLine + 5;
            // The line count is already stored above, but the pair's first half has moved m_y for
            // both, so this half adds no height.
            if (part.partType == kestrin::kPartDualDialogue && secondHalfDrawn) {
                secondHalfDrawn = false;  // drawn as the right column of its pair
                continue;
            }
            const brannock::ScriptImportScriptPart* follower = nullptr;
            if (part.partType == kestrin::kPartDualDialogue) {
                // Looks ahead only within the same scene.
                if (position + 1 < parts.size()) {
                    const auto& next = m_script.scriptParts()[parts[position + 1]];
                    const qint64 nextLines =
                        counter.previewLines(next.partType, next.character, next.scriptText);
                    m_lines[parts[position + 1]] = nextLines;
                    if (next.partType == kestrin::kPartDualDialogue) {
                        follower = &next;
                        // The taller column sets the row's height: halves of 4 and 6 lines take 6
                        // lines plus 5 plus 2 points.
                        height =
                            std::max(height, static_cast<double>(nextLines) *
                                                     brannock::ScriptLineCounter::kPointsPerLine +
                                                 5) +
                            2;
                    }
                }
            } else {
                height += 2;
            }
            // Drawn before m_y advances, so both columns share a top edge. With an action indent
            // of 100 and a dialogue width of 250, the left column covers 100 to 315 and the right
            // 360 to 575.
            if (follower) {
                addText(dialogueWidth + 10 + action.left, dialogueWidth - 35, height,
                        dialogueText(*follower));
            }
            switch (part.partType) {
                case kestrin::kPartSceneHeading:
                    // A scene that is not included keeps its numbers, and its other parts are
                    // still laid out; only the heading text is replaced.
                    addText(heading.left, heading.right - heading.left + 36, kFieldLineHeight,
                            scene.includedFlag == 1
                                ? part.scriptText
                                : kestrin::localizedString(QStringLiteral("OMITTED")).toUpper());
                    addSceneNumbers(scene, heading);
                    break;
                case kestrin::kPartAction:
                    addText(action.left, action.right - action.left + 16, height, part.scriptText,
                            PreviewPiece::Alignment::Left, true);
                    // Without a heading to carry them, the scene numbers go beside the action that
                    // opens the scene.
                    if (scene.hasHeading == 0 && position == 0) {
                        addSceneNumbers(scene, action);
                    }
                    break;
                case kestrin::kPartDialogue:
                    addText(dialogue.left, dialogueWidth + 11, height, dialogueText(part));
                    break;
                case kestrin::kPartTransition:
                    addText(action.right - kTransitionInset, kTransitionWidth, height,
                            part.scriptText, PreviewPiece::Alignment::Right);
                    break;
                case kestrin::kPartDualDialogue:
                    addText(action.left, dialogueWidth - 35, height, dialogueText(part));
                    secondHalfDrawn = true;
                    break;
                // Other part types draw nothing but still take up their height below.
                default:
                    break;
            }
            m_y += height;
            currentPage = part.pageNumber;
        }
    }
    m_height = m_y + kBottomMargin;
}

}  // namespace tarvo
