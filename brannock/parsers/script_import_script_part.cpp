// Exchange-file record of a script part: the nine fields between their tags, scrambled, then
// wrapped.

#include "brannock/parsers/script_import_script_part.h"

#include "brannock/parsers/exchange_text.h"
#include "kestrin/core/text_scrambler.h"

namespace brannock {

// Joins the fields in this fixed order. LINES and DIALOGUENUMBER are written for a part from a
// script parser too, which leaves them at 0 and empty.
QString ScriptImportScriptPart::exchangeText() const {
    QString text;
    appendTagged(text, u"SCRIPTPARTID", scriptPartID);
    // Matches the SCENEID of the part's scene record; 0 ties it to none.
    appendTagged(text, u"SCENEID", sceneID);
    appendTagged(text, u"PAGENUMBER", pageNumber);
    appendTagged(text, u"PAGEORDER", pageOrder);
    appendTagged(text, u"PARTTYPE", partType);
    appendTagged(text, u"SCRIPTTEXT", scriptText);
    appendTagged(text, u"CHARACTER", character);
    appendTagged(text, u"LINES", lines);
    appendTagged(text, u"DIALOGUENUMBER", dialogueNumber);
    return text;
}

QString ScriptImportScriptPart::encryptedScriptImportScriptPart() const {
    // Only the fields are scrambled; the wrapping tags stay readable.
    return QStringLiteral("<SCRIPTIMPORTSCRIPTPART>") +
           kestrin::stringWithEncryption(exchangeText()) +
           QStringLiteral("</SCRIPTIMPORTSCRIPTPART>");
}

}  // namespace brannock
