// Exchange-file record of a scene: the eight fields between their tags, scrambled, then wrapped.
// Nothing is escaped; the reader takes each field up to its closing tag.

#include "brannock/parsers/script_import_scene.h"

#include "brannock/parsers/exchange_text.h"
#include "kestrin/core/text_scrambler.h"

namespace brannock {

QString ScriptImportScene::exchangeText() const {
    QString text;
    appendTagged(text, u"SCENEID", sceneID);
    appendTagged(text, u"SCENENUMBER", sceneNumber);
    appendTagged(text, u"SORTORDER", sortOrder);
    appendTagged(text, u"ACT", act);
    appendTagged(text, u"SCRIPTPAGENUMBER", scriptPageNumber);
    appendTagged(text, u"INCLUDEDFLAG", includedFlag);
    appendTagged(text, u"SLUG", slug);
    appendTagged(text, u"HASHEADING", hasHeading);
    return text;
}

QString ScriptImportScene::encryptedScriptImportScene() const {
    return QStringLiteral("<SCRIPTIMPORTSCENE>") + kestrin::stringWithEncryption(exchangeText()) +
           QStringLiteral("</SCRIPTIMPORTSCENE>");
}

}  // namespace brannock
