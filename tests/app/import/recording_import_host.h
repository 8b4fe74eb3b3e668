// A stand-in for the revisions window in the driver's tests: it records what the driver shows and
// answers the open panel, the PDF options sheet and the preview as the test sets it up.

#pragma once

#include "app/import/script_import_driver.h"
#include "app/import/script_import_host.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace tarvo::test {

class RecordingImportHost : public ScriptImportHost {
public:
    struct Alert {
        QString title;
        QString message;
        bool modal = false;
    };

    void showImportAlert(const QString& title, const QString& message, const QString&,
                         AlertAnchor) override {
        alerts.append({title, message, false});
    }
    void showModalImportAlert(const QString& title, const QString& message,
                              const QString&) override {
        alerts.append({title, message, true});
    }
    void setImportStatus(const QString& text) override { statuses.append(text); }
    void setImportProgressRunning(bool running) override { progressRunning = running; }
    void setImportWritesProduction(bool writing) override { writingAnnouncements.append(writing); }
    void chooseScriptFile(const QString& startingFolder) override;
    void askPDFImportOptions(const QString& path) override;
    bool runImportPreview(const brannock::PDFParsedScript& script) override;
    void refreshAfterImport() override { ++refreshes; }
    void openCharactersWindow() override { charactersWindowOpened = true; }
    void reviewEpisodeCharacters(const QStringList& all, const QStringList& starting) override {
        reviewedCharacters = all;
        startingCharacters = starting;
    }

    ScriptImportDriver* driver = nullptr;
    QString fileToChoose;  // empty: the user cancels the open panel
    qint64 pdfStartingPage = 1;
    QString pdfPassword;
    bool proceed = true;
    std::function<void()> afterPreview;  // run once the preview has answered

    QString startingFolder;
    QList<Alert> alerts;
    QStringList statuses;
    bool progressRunning = false;
    QList<bool> writingAnnouncements;  // each setImportWritesProduction, in order
    int previews = 0;
    qsizetype previewedScenes = 0;
    int pdfSheets = 0;
    int refreshes = 0;
    bool charactersWindowOpened = false;
    QStringList reviewedCharacters;
    QStringList startingCharacters;
};

}  // namespace tarvo::test
