// What the Final Draft import operation reports to the application. Called synchronously on the
// operation's thread; the receiver moves to its own thread before it touches a window.

#pragma once

#include <QString>
#include <QtGlobal>

namespace brannock {

class XMLParsedScript;

class XMLParsedScriptDelegate {
public:
    virtual ~XMLParsedScriptDelegate() = default;
    // First thing, before the document is read.
    virtual void xmlParsedScriptIsReadingTheFile(XMLParsedScript& operation) = 0;
    // Once per scene the builders make, before the scene is added.
    virtual void xmlParsedScriptWillParseScene(XMLParsedScript& operation,
                                               const QString& sceneNumber) = 0;
    // Last thing: 101 or one of the XML finish codes.
    virtual void xmlParsedScriptDidFinish(XMLParsedScript& operation, qint64 code) = 0;
};

}  // namespace brannock
