// A script imported into an open production the way a user imports one: the scenes window's
// Scripts… button, Add and Import in the revisions window, the file chosen in the file panel, and
// Proceed in the import preview; the alerts on the way answered OK.

#pragma once

#include <QString>
#include <QTimer>
#include <functional>

class QFileDialog;

namespace tarvo {
class Document;
}

namespace tarvo::test {

// Clicks Proceed in the import preview as soon as it shows, while it lives.
class PreviewProceeder {
public:
    PreviewProceeder();
    void stop() { m_timer.stop(); }

private:
    QTimer m_timer;
};

// Imports the script at `scriptPath` through the document's windows; true once the scenes window
// lists `scenes` scenes (a failure says which step stopped). The revisions window stays open.
// `onPanel`, when given, sees the file panel once it shows, before the file is chosen.
bool importScriptThroughWindows(Document& document, const QString& scriptPath, int scenes,
                                const std::function<void(QFileDialog&)>& onPanel = {});
// The same, for a script imported over one already there: true once `imported` holds (what the
// import was to change can be read back).
bool importScriptThroughWindows(Document& document, const QString& scriptPath,
                                const std::function<bool()>& imported);

// The radio-studio script, its first scene's action longer by `extraLines` lines of the same
// paragraph, written into `folder` as `name`; its path. Drafts of it differ in their eighths.
QString radioStudioDraft(const QString& folder, const QString& name, int extraLines);
// The eighths the file holds for the live strip titled `title`; -1 when there is none.
qint64 storedStripEighths(Document& document, const char* title);

}  // namespace tarvo::test
