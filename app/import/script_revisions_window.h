// The script revisions window of a production: the revisions of the episode last selected in the
// scenes window, where a revision is added, titled, dated, deleted and imported, with the three
// script settings (paper size, layout, lines per page) and the import's status line. It is the
// host of the import driver: the driver decides, the window shows alerts, panels, the options
// sheet and the preview.

#pragma once

#include "app/import/script_import_driver.h"
#include "app/import/script_import_host.h"
#include "app/import/script_revisions_model.h"
#include "app/import/script_revisions_rules.h"
#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/routed_window.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace tarvo {

class AlertViewController;
class ApplicationServices;
class Document;
class ScriptRevisionsPresenter;

// Main thread only; owned by its Document (registered as "Document"/"scripts"). Closing it
// cancels a running import, which then leaves the production as it was.
class ScriptRevisionsWindow : public QWidget, public RoutedWindow, public ScriptImportHost {
    Q_OBJECT

public:
    static constexpr char kClassName[] = "ScriptRevisionsViewController";

    ScriptRevisionsWindow(ApplicationServices& services, Document& document,
                          QWidget* parent = nullptr);
    ~ScriptRevisionsWindow() override;

    void setRouteArguments(const QVariantMap& arguments) override { Q_UNUSED(arguments); }
    void refreshView() override;

    ScriptRevisionsRules& rules() { return m_rules; }
    ScriptRevisionsModel* model() const { return m_model; }
    ScriptImportDriver& driver() { return *m_driver; }
    QTableView* revisionsTable() const { return m_tvRevisions; }
    QPushButton* addButton() const { return m_cmdAdd; }
    QPushButton* deleteButton() const { return m_cmdDelete; }
    QPushButton* importButton() const { return m_cmdImport; }
    QLabel* statusLabel() const { return m_lblStatus; }
    // The popover of the window's last alert, while it is open.
    Popover* popover() const { return m_popover; }

    // Add, Delete, Import and Done as they are now.
    void configureButtons();
    void addRevision();
    // Asks whether to delete the selected (last) revision.
    void deleteRevision();
    void importRevision();
    void done();

    // --- the import driver's host ----------------------------------------------------------
    void showImportAlert(const QString& title, const QString& message, const QString& button,
                         AlertAnchor anchor) override;
    void showModalImportAlert(const QString& title, const QString& message,
                              const QString& button) override;
    void setImportStatus(const QString& text) override;
    void setImportProgressRunning(bool running) override;
    void setImportWritesProduction(bool writing) override;
    void chooseScriptFile(const QString& startingFolder) override;
    void askPDFImportOptions(const QString& path) override;
    bool runImportPreview(const brannock::PDFParsedScript& script) override;
    void refreshAfterImport() override;
    void openCharactersWindow() override;
    void reviewEpisodeCharacters(const QStringList& allCharacterUUIDs,
                                 const QStringList& startingCharacterUUIDs) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildLayout();
    void loadSettings();
    // Ends the editing of a cell, keeping what was typed.
    void endEditing();
    void cellEdited(const QModelIndex& index, ScriptRevisionsRules::Edit result);
    void editCell(int row, int column);
    int selectedRow() const;
    QRect selectedRowRect(int column) const;
    // A one-button alert named "messageOnly" in a popover beside the rect of `view`.
    void showMessage(const QString& title, const QString& message, const QString& button,
                     QWidget* view, const QRect& rect);
    void showHelp(const QString& title, const QString& message, QWidget* anchor);
    // The add-revision help, once the window is the active one.
    void showAddRevisionHelpWhenActive();
    // The delete question's answer; a close without a click answers its no-click action.
    void answerDeleteRevision(AlertViewController* alert, AlertAnswer button);
    void deleteConfirmed();
    // The scenes window's refresh after a change of the script, on the next turn of events.
    void refreshPresenterLater();
    // Shows the current scenes again in the scenes window, or refreshes the main window's view.
    void refreshScenesWindow();
    ScriptRevisionsPresenter* presenter() const;

    ApplicationServices& m_services;
    Document& m_document;
    ScriptRevisionsRules m_rules;
    ScriptRevisionsModel* m_model = nullptr;
    std::unique_ptr<ScriptImportDriver> m_driver;
    // The document is read-only for the import job (its end is owed to the document).
    bool m_importWritesProduction = false;
    bool m_appeared = false;
    // The add-revision help is due and waits for the window to become active.
    bool m_addRevisionHelpWaits = false;

    QLabel* m_lblPaperSize = nullptr;
    QComboBox* m_cmbPaperSize = nullptr;
    QLabel* m_lblScriptLayout = nullptr;
    QComboBox* m_cmbScriptLayout = nullptr;
    QLineEdit* m_tfLinesPerPage = nullptr;
    QTableView* m_tvRevisions = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QPushButton* m_cmdImport = nullptr;
    QPushButton* m_cmdDone = nullptr;
    QLabel* m_lblStatus = nullptr;
    QProgressBar* m_actProgress = nullptr;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
