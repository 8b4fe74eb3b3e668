// What the Movie Magic Screenwriter import operation reports to the application. Called
// synchronously on the operation's thread; the receiver moves to its own thread before it touches
// a window.

#pragma once

#include <QString>
#include <QtGlobal>

namespace brannock {

class MMXMLParsedScript;

class MMXMLParsedScriptDelegate {
public:
    virtual ~MMXMLParsedScriptDelegate() = default;
    virtual void mmxmlParsedScriptIsReadingTheFile(MMXMLParsedScript& operation) = 0;
    virtual void mmxmlParsedScriptWillParseScene(MMXMLParsedScript& operation,
                                                 const QString& sceneNumber) = 0;
    virtual void mmxmlParsedScriptDidFinish(MMXMLParsedScript& operation, qint64 code) = 0;
};

}  // namespace brannock
