// The shown text of a script paragraph.

#include "kestrin/scenes/script_part_display.h"

#include "kestrin/scenes/script_element_repository.h"

namespace kestrin {

namespace {

// The stored script text has no such blanks. They exist only in the shown text, so every offset
// into a speech includes them.
constexpr qsizetype kCueIndent = 10;

}  // namespace

// Cue "MARA" with number 7 gives ten blanks, "MARA", "  (7)" and a line break, so cueOffset is 10
// and textOffset is 10 + 4 + 5 + 1 = 20.
ScriptPartDisplay scriptPartDisplay(const Scene& scene, const ScriptPart& part, bool firstOfScene) {
    ScriptPartDisplay display;
    // Tested before firstOfScene, so a speech that opens its scene shows its cue and never the
    // scene number or "OMITTED".
    if (isDialoguePartType(part.partType())) {
        display.text = QString(kCueIndent, QLatin1Char(' ')) + part.character();
        if (!part.dialogueNumber().isEmpty()) {
            display.text += QStringLiteral("  (%1)").arg(part.dialogueNumber());
        }
        display.text += QLatin1Char('\n');
        display.cueOffset = kCueIndent;
        display.textOffset = display.text.size();
        display.text += part.scriptText();
        return display;
    }
    if (firstOfScene && scene.includedFlag() == 0) {
        display.text = QStringLiteral("OMITTED");
        display.textOffset = -1;
        return display;
    }
    if (firstOfScene) {
        display.text = scene.sceneNumber() + QLatin1Char(' ');
        display.textOffset = display.text.size();
        display.text += part.scriptText();
        return display;
    }
    display.text = part.scriptText();
    return display;
}

}  // namespace kestrin
