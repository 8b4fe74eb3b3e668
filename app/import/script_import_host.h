// What the script import driver asks of the window it runs in: alerts, the status line and its
// progress indicator, the open panel, the PDF options sheet, the preview, and the window's own
// updates after an import. The revisions window implements it; the driver decides, the host shows.

#pragma once

#include <QString>
#include <QStringList>

namespace brannock {
class PDFParsedScript;
}

namespace tarvo {

// Main thread only.
class ScriptImportHost {
public:
    // Where a popover alert is anchored.
    enum class AlertAnchor { ImportButton, SelectedRow };

    virtual ~ScriptImportHost() = default;

    // A one-button alert in a popover beside the anchor.
    virtual void showImportAlert(const QString& title, const QString& message,
                                 const QString& button, AlertAnchor anchor) = 0;
    // A one-button alert run application-modally.
    virtual void showModalImportAlert(const QString& title, const QString& message,
                                      const QString& button) = 0;
    // The status line ("" empties it) and the spinning progress indicator.
    virtual void setImportStatus(const QString& text) = 0;
    virtual void setImportProgressRunning(bool running) = 0;
    // The import job writes to the production (true, before it is queued) and has ended (false,
    // once after each true, whether it committed, failed or was cancelled). Meanwhile nothing else
    // may write to the file: the document's windows are read-only.
    virtual void setImportWritesProduction(bool writing) = 0;

    // Lets the user choose a script file; the answer comes back through the driver's
    // scriptFileChosen (nothing comes back on Cancel).
    virtual void chooseScriptFile(const QString& startingFolder) = 0;
    // Asks for the starting page and password of a PDF; the answer comes back through the
    // driver's pdfOptionsChosen (nothing on Cancel).
    virtual void askPDFImportOptions(const QString& path) = 0;
    // Shows the parsed script and answers whether the user chose Proceed.
    virtual bool runImportPreview(const brannock::PDFParsedScript& script) = 0;

    // After a committed import, once the production was reloaded: the scenes view, the revisions
    // list and the buttons are refreshed.
    virtual void refreshAfterImport() = 0;
    // The closing steps of an import: the characters window of the production, or the review of
    // the characters a series episode's import added (then the revisions view closes).
    virtual void openCharactersWindow() = 0;
    virtual void reviewEpisodeCharacters(const QStringList& allCharacterUUIDs,
                                         const QStringList& startingCharacterUUIDs) = 0;
};

}  // namespace tarvo
