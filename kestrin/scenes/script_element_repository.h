// Paragraph formats of the script: the part-type codes that the parsers, the import, the views and
// the reports share, and the look-ups of a production's script elements by code or type name.
// The look-ups read only the kept cache of script elements (filled when the production is set up
// for use), never the table.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/script_element.h"

#include <QString>

namespace kestrin {

// The kind of a script paragraph (a ScriptPart's PartType); 9 to 12 name no kind.
enum ScriptPartType : qint64 {
    kPartSceneHeading = 1,
    kPartAction = 2,
    kPartDialogue = 3,
    kPartTransition = 4,
    kPartDualDialogue = 5,  // a speech inside a dual-dialogue block
    kPartActHeading = 6,
    kPartTeaser = 7,
    kPartGeneral = 8,
    kPartCharacterCue = 13,
};

inline bool isDialoguePartType(qint64 partType) {
    return partType == kPartDialogue || partType == kPartDualDialogue;
}

// The element type name of a part-type code; "" for a code without element.
QString elementTypeForPartType(qint64 partType);

// Takes ElementType, the indents and Alignment through the setters; nothing else, nothing saved.
void copyFromScriptElement(ScriptElement& target, const ScriptElement& source);

// The first cached element of the code's element type (3 and 5 both give "Dialogue"); none for a
// code without element.
ScriptElementPtr scriptElementForPartType(Production& production, qint64 partType);
// The first cached element whose ElementType is exactly the name.
ScriptElementPtr scriptElementForElementType(Production& production, const QString& elementType);
bool elementTypeExists(Production& production, const QString& elementType);
// The text width of the element in points: (RightIndent - LeftIndent) x 72, cut toward zero; 0
// without such an element.
qint64 widthForElement(Production& production, const QString& elementType);
// As scriptElementForPartType, but code 5 names no element.
ScriptElementPtr elementForPartType(Production& production, qint64 partType);

}  // namespace kestrin
