// The working record of the two XML script parsers: one paragraph of the file with the scene
// properties and dual-dialogue sides that belong to it. Texts may be absent (a null QString),
// which the Screenwriter reading tells apart from empty. Copying a paragraph shares nothing
// mutable with its source.

#pragma once

#include <QString>
#include <QtGlobal>

namespace brannock {

struct XMLScriptParagraph {
    QString paragraphType;  // the file's paragraph kind; "DualDialogue", "ScriptNote" of our own
    QString sceneNumber;
    QString text;
    QString slug;
    QString sceneStartingPageNumber;
    bool omitted = false;
    qint64 numberOfOmittedScenes = 0;
    bool isDualDialog = false;
    QString leftCharacter;
    QString leftParenthetical;  // carried by copies; no parser fills it
    QString leftDialogue;
    QString rightCharacter;
    QString rightParenthetical;  // carried by copies; no parser fills it
    QString rightDialogue;
    float leftIndent = 0;   // inches
    float rightIndent = 0;  // inches
    QString pageCount;
    bool includesParagraphBreak = false;

    XMLScriptParagraph copy() const { return *this; }
};

// A locked page of a Final Draft document: its label and the character position at which it
// starts.
struct XMLScriptPageOffset {
    QString pageNumber;
    qint64 offset = 0;
};

}  // namespace brannock
