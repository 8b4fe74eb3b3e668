// One paragraph (script part) of a parsed script, tied to its scene by sceneID, and its record in
// the exchange file.

#pragma once

#include <QString>
#include <QtGlobal>

namespace brannock {

// Part types.
inline constexpr qint64 kPartSceneHeading = 1;
inline constexpr qint64 kPartAction = 2;
inline constexpr qint64 kPartDialogue = 3;
inline constexpr qint64 kPartTransition = 4;
inline constexpr qint64 kPartDualDialogue = 5;  // one speaker; a dual dialogue gives two in a row
inline constexpr qint64 kPartGeneral = 8;

struct ScriptImportScriptPart {
    qint64 scriptPartID = 0;  // from 1 within one parsed script
    qint64 sceneID = 0;       // 0: not in a scene (never imported)
    QString pageNumber;       // label of the page the paragraph starts on
    qint64 pageOrder = 0;     // position within the scene
    qint64 partType = 0;
    QString scriptText;
    QString character;       // the cue of types 3 and 5; "" otherwise
    qint64 lines = 0;        // filled only by the exchange-file reader
    QString dialogueNumber;  // filled only by the exchange-file reader

    QString exchangeText() const;
    // "<SCRIPTIMPORTSCRIPTPART>" + the scrambled tagged fields + "</SCRIPTIMPORTSCRIPTPART>".
    QString encryptedScriptImportScriptPart() const;
};

}  // namespace brannock
