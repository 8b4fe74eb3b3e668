// One scene of a parsed script, as every script parser hands it to the application's importer,
// and its record in the exchange file.

#pragma once

#include <QString>
#include <QtGlobal>

namespace brannock {

struct ScriptImportScene {
    qint64 sceneID = 0;        // from 1 within one parsed script; parts name their scene by it
    QString sceneNumber;       // as printed; "" when the script has none
    qint64 sortOrder = 0;      // place in script order from 1, omitted scenes included
    QString act;               // "" when the script has no acts
    QString scriptPageNumber;  // label of the page the heading stands on
    qint64 includedFlag = 1;   // 0 for a scene marked omitted
    QString slug;              // the upper-cased word for omitted on an omitted scene
    qint64 hasHeading = 0;     // 1 when a heading line opened the scene

    // The tagged fields before scrambling.
    QString exchangeText() const;
    // "<SCRIPTIMPORTSCENE>" + the scrambled tagged fields + "</SCRIPTIMPORTSCENE>".
    QString encryptedScriptImportScene() const;
};

}  // namespace brannock
