// The working record of the two XML script parsers: one paragraph of the file with the scene
// properties and dual-dialogue sides that belong to it. Texts start empty; the Screenwriter
// reading may make one absent (a null QString), which it tells apart from empty. Copying a
// paragraph shares nothing mutable with its source.

#pragma once

#include <QString>
#include <QtGlobal>

namespace brannock {

struct XMLScriptParagraph {
    QString paragraphType =
        QStringLiteral("");  // the file's paragraph kind; "DualDialogue", "ScriptNote" of our own
    QString sceneNumber = QStringLiteral("");
    QString text = QStringLiteral("");
    QString slug = QStringLiteral("");
    QString sceneStartingPageNumber = QStringLiteral("");
    qint64 numberOfOmittedScenes = 0;
    QString leftCharacter = QStringLiteral("");
    // The sides' parentheticals travel with a copy; no reader fills them.
    QString leftParenthetical = QStringLiteral("");
    QString leftDialogue = QStringLiteral("");
    QString rightCharacter = QStringLiteral("");
    QString rightParenthetical = QStringLiteral("");
    QString rightDialogue = QStringLiteral("");
    QString pageCount = QStringLiteral("");
    float leftIndent = 0;   // inches
    float rightIndent = 0;  // inches
    // The flags sit together so that a file's thousands of paragraphs take less memory.
    bool omitted = false;
    bool isDualDialog = false;
    bool includesParagraphBreak = false;

    XMLScriptParagraph copy() const { return *this; }
};

// A locked page of a Final Draft document: its label and the character position at which it
// starts.
struct XMLScriptPageOffset {
    QString pageNumber = QStringLiteral("");
    qint64 offset = 0;
};

}  // namespace brannock
