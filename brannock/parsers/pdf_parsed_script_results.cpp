// The default layouts are starting bounds that measuring only widens: action and dialogue at
// 288 points, transition from 396 to 511.2, character cue and parenthetical at 324.

#include "brannock/parsers/pdf_parsed_script_results.h"

namespace brannock {

PDFParsedScriptResults::PDFParsedScriptResults() {
    const struct {
        qint64 type;
        float left;
        float right;
    } kDefaults[] = {{kElementAction, 288.0f, 288.0f},
                     {kElementDialogue, 288.0f, 288.0f},
                     {kElementTransition, 396.0f, 511.2f},
                     {kElementCharacter, 324.0f, 324.0f},
                     {kElementParenthetical, 324.0f, 324.0f}};
    for (const auto& layout : kDefaults) {
        PDFElement element;
        element.elementType = layout.type;
        element.leftIndent = layout.left;
        element.maxRightPosition = layout.right;
        elements.push_back(element);
    }
}

// Reads only the last scene, so it relies on the list growing in ID order.
qint64 PDFParsedScriptResults::nextSceneID() const {
    return scenes.empty() ? 1 : scenes.back().sceneID + 1;
}

qint64 PDFParsedScriptResults::nextScriptPartID() const {
    return scriptParts.empty() ? 1 : scriptParts.back().scriptPartID + 1;
}

// The pointer goes into the elements vector, so it is lost once that list grows or is replaced.
const PDFElement* PDFParsedScriptResults::pdfElementForType(qint64 elementType) const {
    for (const PDFElement& element : elements) {
        if (element.elementType == elementType) {
            return &element;
        }
    }
    return nullptr;
}

// The two bounds move independently. The default action layout of 288 to 288, given 108 and 500,
// becomes 108 to 500; given 120 and 510 next, it becomes 108 to 510.
void PDFParsedScriptResults::updateElementType(qint64 elementType, float leftX, float maxX) {
    for (PDFElement& element : elements) {
        if (element.elementType == elementType) {
            if (element.leftIndent > leftX) {
                element.leftIndent = leftX;
            }
            if (maxX > element.maxRightPosition) {
                element.maxRightPosition = maxX;
            }
            // Stops at the first match, so a second layout of the same type would stay as it was,
            // in line with pdfElementForType().
            return;
        }
    }
}

}  // namespace brannock
