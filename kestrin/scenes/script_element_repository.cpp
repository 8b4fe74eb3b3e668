/*
 * Finds a script element by scanning the cached records for its type name. Look-ups by part-type
 * code first turn the code into a name with elementTypeForPartType, and they all end in
 * scriptElementForElementType, so a missing element shows as a null pointer, false or width 0,
 * depending on the function.
 */
#include "kestrin/scenes/script_element_repository.h"

#include <cmath>

namespace kestrin {

// These names are look-up keys compared exactly with each element's ElementType, so rewording or
// translating one makes its look-up fail.
QString elementTypeForPartType(qint64 partType) {
    switch (partType) {
        case kPartSceneHeading:
            return QStringLiteral("Scene Heading");
        case kPartAction:
            return QStringLiteral("Action");
        case kPartDialogue:
        case kPartDualDialogue:
            return QStringLiteral("Dialogue");
        case kPartTransition:
            return QStringLiteral("Transition");
        case kPartActHeading:
            return QStringLiteral("New Act");
        case kPartTeaser:
            return QStringLiteral("Teaser");
        case kPartGeneral:
            return QStringLiteral("General");
        case kPartCharacterCue:
            return QStringLiteral("Character");
        default:
            return QString();
    }
}

void copyFromScriptElement(ScriptElement& target, const ScriptElement& source) {
    target.setElementType(source.elementType());
    target.setLeftIndent(source.leftIndent());
    target.setRightIndent(source.rightIndent());
    target.setAlignment(source.alignment());
}

// The cast relies on this table's cache holding ScriptElement records only. The result is the
// cached record itself, not a copy.
ScriptElementPtr scriptElementForElementType(Production& production, const QString& elementType) {
    for (const RecordPtr& record : production.cache(ScriptElement::tableDef()).records()) {
        if (static_cast<const ScriptElement&>(*record).elementType() == elementType) {
            return std::static_pointer_cast<ScriptElement>(record);
        }
    }
    return nullptr;
}

ScriptElementPtr scriptElementForPartType(Production& production, qint64 partType) {
    const QString elementType = elementTypeForPartType(partType);
    // Stops here so that a code without a name cannot match an element whose type is empty.
    if (elementType.isEmpty()) {
        return nullptr;
    }
    return scriptElementForElementType(production, elementType);
}

bool elementTypeExists(Production& production, const QString& elementType) {
    return scriptElementForElementType(production, elementType) != nullptr;
}

qint64 widthForElement(Production& production, const QString& elementType) {
    const ScriptElementPtr element = scriptElementForElementType(production, elementType);
    if (!element) {
        return 0;
    }
    // Indents of 1.5 and 7.5 give 432. A right indent smaller than the left gives a negative
    // width, as nothing clamps it.
    const float width = (element->rightIndent() - element->leftIndent()) * 72.0f;
    return static_cast<qint64>(std::trunc(width));
}

ScriptElementPtr elementForPartType(Production& production, qint64 partType) {
    if (partType == kPartDualDialogue) {
        return nullptr;
    }
    return scriptElementForPartType(production, partType);
}

}  // namespace kestrin
