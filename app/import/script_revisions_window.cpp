// The script revisions window: its layout, the revision editing and delete, the help popovers,
// and the host side of the import (panels, sheet, preview, alerts, status line and the updates
// after an import).

#include "app/import/script_revisions_window.h"

#include "app/import/import_preview_window.h"
#include "app/import/pdf_import_sheet.h"
#include "app/import/script_revisions_presenter.h"
#include "app/shell/application_defaults.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/document.h"
#include "app/shell/first_selected_row.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/records/character.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// Lays out the revisions table with its settings and buttons, and joins three helpers: the rules
// decide, the model shows and edits the rows, and the driver runs the import and calls back
// through the host methods in the last part. The Add, Delete, Import and Done buttons first end an
// open cell edit, so that typed text is not lost to what follows. Steps that would disturb a view
// still at work are put off with a zero timer. While an import writes, the document is marked as
// busy, and the destructor lifts that mark if the window goes first.
const QStringList kPaperSizes{QStringLiteral("LETTER"), QStringLiteral("A4"),
                              QStringLiteral("LEGAL")};
// These texts are both shown and stored, since the combo box's current text is what goes to the
// rules. Translating them would change the saved setting.
const QStringList kScriptLayouts{QStringLiteral("NORMAL"), QStringLiteral("MULTI-CAMERA")};
const QString kDeleteRevisionAlert = QStringLiteral("deleteRevision");

// Shows `value` in the combo box, adding it when the list lacks it.
void showValue(QComboBox* box, const QString& value) {
    // The match is exact and case-sensitive. A stored "A3" is not among the 3 paper sizes, so it
    // is appended and gets index 4 - 1 = 3.
    int index = box->findText(value);
    if (index < 0 && !value.isEmpty()) {
        box->addItem(value);
        index = box->count() - 1;
    }
    // An empty value that is not in the list leaves the index at -1, which shows the box with
    // nothing chosen.
    box->setCurrentIndex(index);
}

// The characters of the keys in the production, one use each.
kestrin::RecordList<kestrin::Character> charactersOf(kestrin::Production& production,
                                                     const QStringList& keys) {
    kestrin::RecordList<kestrin::Character> characters;
    for (const QString& key : keys) {
        // A key without a record is skipped, so the result can be shorter than the key list. The
        // caller has to release every record it gets.
        if (auto character = kestrin::retainRecordForUUID<kestrin::Character>(production, key)) {
            characters.push_back(std::move(character));
        }
    }
    return characters;
}

}  // namespace

ScriptRevisionsWindow::ScriptRevisionsWindow(ApplicationServices& services, Document& document,
                                             QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_services(services),
      m_document(document),
      m_rules(*document.currentProduction()) {
    setObjectName(QString::fromLatin1(kClassName));
    setWindowTitle(tr("Script Revisions"));
    // The rules are loaded first because the driver is given their episode UUID and revisions
    // below, and the layout reads rows through the model.
    m_rules.load();
    m_model = new ScriptRevisionsModel(m_rules, this);
    m_driver = std::make_unique<ScriptImportDriver>(
        *document.currentProduction(), m_rules.episodeUUID(), m_rules.scriptRevisions(), *this);
    buildLayout();
    // The settings and buttons come last, as both work on widgets that buildLayout creates.
    loadSettings();
    configureButtons();
}

ScriptRevisionsWindow::~ScriptRevisionsWindow() {
    // The driver goes first: a running import is cancelled and waited for while the rest stands.
    m_driver.reset();
    // The cancelled job has ended, though its report never came.
    setImportWritesProduction(false);
}

void ScriptRevisionsWindow::buildLayout() {
    m_lblPaperSize = new QLabel(tr("Paper Size:"), this);
    m_cmbPaperSize = new QComboBox(this);
    m_cmbPaperSize->setObjectName(QStringLiteral("cmbPaperSize"));
    m_cmbPaperSize->addItems(kPaperSizes);
    m_lblScriptLayout = new QLabel(tr("Script Layout:"), this);
    m_cmbScriptLayout = new QComboBox(this);
    m_cmbScriptLayout->setObjectName(QStringLiteral("cmbScriptLayout"));
    m_cmbScriptLayout->addItems(kScriptLayouts);
    m_tfLinesPerPage = new QLineEdit(this);
    m_tfLinesPerPage->setObjectName(QStringLiteral("tfLinesPerPage"));
    // With the validator, editingFinished is not sent for an empty field, so clearing the text
    // writes nothing. A 0 is accepted and stored, and stays until the rules' next load replaces it
    // by 54.
    m_tfLinesPerPage->setValidator(new QIntValidator(0, 999, m_tfLinesPerPage));
    m_tfLinesPerPage->setMaximumWidth(60);

    m_tvRevisions = new QTableView(this);
    m_tvRevisions->setObjectName(QStringLiteral("tvRevisions"));
    m_tvRevisions->setModel(m_model);
    m_tvRevisions->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tvRevisions->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tvRevisions->setEditTriggers(QAbstractItemView::DoubleClicked |
                                   QAbstractItemView::EditKeyPressed);
    m_tvRevisions->verticalHeader()->hide();
    m_tvRevisions->horizontalHeader()->setSectionResizeMode(ScriptRevisionsModel::kTitleColumn,
                                                            QHeaderView::Stretch);
    m_tvRevisions->setColumnWidth(ScriptRevisionsModel::kRevisionDateColumn, 120);
    m_tvRevisions->setColumnWidth(ScriptRevisionsModel::kImportDateColumn, 120);

    m_cmdAdd = new QPushButton(tr("Add"), this);
    m_cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    m_cmdDelete = new QPushButton(tr("Delete"), this);
    m_cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    m_cmdImport = new QPushButton(tr("Import"), this);
    m_cmdImport->setObjectName(QStringLiteral("cmdImport"));
    m_cmdDone = new QPushButton(tr("Done"), this);
    m_cmdDone->setObjectName(QStringLiteral("cmdDone"));
    m_cmdDone->setDefault(true);
    m_lblStatus = new QLabel(this);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblStatus->hide();
    m_actProgress = new QProgressBar(this);
    m_actProgress->setObjectName(QStringLiteral("actProgress"));
    // Equal limits make Qt show a busy indicator without a percentage, as no amount of progress is
    // reported here.
    m_actProgress->setRange(0, 0);
    m_actProgress->setMaximumWidth(80);
    m_actProgress->setTextVisible(false);
    m_actProgress->hide();

    auto* settings = new QHBoxLayout;
    settings->addWidget(m_lblPaperSize);
    settings->addWidget(m_cmbPaperSize);
    settings->addSpacing(12);
    settings->addWidget(m_lblScriptLayout);
    settings->addWidget(m_cmbScriptLayout);
    settings->addSpacing(12);
    settings->addWidget(new QLabel(tr("Average Lines per Page:"), this));
    settings->addWidget(m_tfLinesPerPage);
    settings->addStretch(1);

    auto* status = new QHBoxLayout;
    status->addWidget(m_actProgress);
    status->addWidget(m_lblStatus, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdAdd);
    buttons->addWidget(m_cmdDelete);
    buttons->addWidget(m_cmdImport);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdDone);

    auto* root = new QVBoxLayout(this);
    root->addLayout(settings);
    root->addWidget(m_tvRevisions, 1);
    root->addLayout(status);
    root->addLayout(buttons);
    resize(640, 360);

    connect(m_cmdAdd, &QPushButton::clicked, this, &ScriptRevisionsWindow::addRevision);
    connect(m_cmdDelete, &QPushButton::clicked, this, &ScriptRevisionsWindow::deleteRevision);
    connect(m_cmdImport, &QPushButton::clicked, this, &ScriptRevisionsWindow::importRevision);
    connect(m_cmdDone, &QPushButton::clicked, this, &ScriptRevisionsWindow::done);
    // The view may make a new selection model when the model resets.
    const auto followSelection = [this] {
        // The unique connection lets this run after every reset: if the view kept its selection
        // model, no second connection is made and configureButtons still runs once per change.
        connect(m_tvRevisions->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &ScriptRevisionsWindow::configureButtons, Qt::UniqueConnection);
    };
    followSelection();
    // Connected after setModel, so the view's own reset handling runs before this and
    // selectionModel is the current one.
    connect(m_model, &QAbstractItemModel::modelReset, this, followSelection);
    connect(m_model, &ScriptRevisionsModel::cellEdited, this, &ScriptRevisionsWindow::cellEdited);
    // activated is sent for a choice by the user only, so filling the box in loadSettings does not
    // write the setting back.
    connect(m_cmbPaperSize, &QComboBox::activated, this,
            [this] { m_rules.setPaperSize(m_cmbPaperSize->currentText()); });
    connect(m_cmbScriptLayout, &QComboBox::activated, this,
            [this] { m_rules.setScriptLayout(m_cmbScriptLayout->currentText()); });
    connect(m_tfLinesPerPage, &QLineEdit::editingFinished, this,
            [this] { m_rules.setLinesPerPage(kestrin::intValue(m_tfLinesPerPage->text())); });
}

void ScriptRevisionsWindow::loadSettings() {
    showValue(m_cmbPaperSize, m_rules.paperSize());
    showValue(m_cmbScriptLayout, m_rules.scriptLayout());
    // Setting the text in code does not send editingFinished, so showing the value does not store
    // it again.
    m_tfLinesPerPage->setText(QString::number(m_rules.linesPerPage()));
}

void ScriptRevisionsWindow::refreshView() {
    // A reset clears the selection, so the buttons have to be worked out again; Delete stays
    // hidden until the last row is selected.
    m_model->reload();
    configureButtons();
}

void ScriptRevisionsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window can be shown again after being hidden, but the help is considered only at its first
    // appearance.
    if (m_appeared) {
        return;
    }
    m_appeared = true;
    // The help points at the Add button, which only the script manager sees, so nobody else gets
    // it or uses up its one showing.
    m_addRevisionHelpWaits = m_rules.isScriptManager() && m_rules.addRevisionHelpDue();
    showAddRevisionHelpWhenActive();
    configureButtons();
}

void ScriptRevisionsWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // This covers a window that becomes active only after showEvent, where the help could not be
    // opened yet.
    if (event->type() == QEvent::ActivationChange) {
        showAddRevisionHelpWhenActive();
    }
}

void ScriptRevisionsWindow::showAddRevisionHelpWhenActive() {
    // A popup opened before the window manager has made the new window active takes the input
    // the window was to get; the manager, which never saw the window active, then gives the main
    // window the front again once the popup closes, and the next click lands there.
    if (!m_addRevisionHelpWaits || !isActiveWindow()) {
        return;
    }
    // The wait is ended and the help marked as shown before the popover opens, so another
    // activation in between cannot open it twice.
    m_addRevisionHelpWaits = false;
    ScriptRevisionsRules::markHelpShown(TRPPHAddScriptRevision);
    // The popover opens once the current show or activation event has been handled. With this
    // window as the timer's context, nothing runs if the window is destroyed first.
    QTimer::singleShot(0, this, [this] {
        showHelp(tr("Add Script/Revision"), tr("Click here to add a script revision."), m_cmdAdd);
    });
}

int ScriptRevisionsWindow::selectedRow() const {
    return firstSelectedRow(*m_tvRevisions);
}

QRect ScriptRevisionsWindow::selectedRowRect(int column) const {
    const int row = selectedRow();
    // Without a selection the alert still needs an anchor, so it gets one pixel at the top left
    // corner.
    if (row < 0) {
        return QRect(QPoint(0, 0), QSize(1, 1));
    }
    // The rectangle is in the coordinates of the table's viewport, so callers must pass the
    // viewport as the popover's view.
    return m_tvRevisions->visualRect(m_model->index(row, column));
}

void ScriptRevisionsWindow::configureButtons() {
    // Each of the three is shown only where it applies, and only to the script manager of a
    // production that can be changed.
    const ScriptRevisionsRules::Buttons buttons =
        m_document.isReadOnly() ? ScriptRevisionsRules::Buttons() : m_rules.buttons(selectedRow());
    m_cmdAdd->setVisible(buttons.add);
    m_cmdDelete->setVisible(buttons.remove);
    m_cmdImport->setVisible(buttons.import);
}

void ScriptRevisionsWindow::endEditing() {
    // Taking the focus from the cell's editor commits what was typed.
    setFocus(Qt::OtherFocusReason);
}

void ScriptRevisionsWindow::editCell(int row, int column) {
    // The call often comes from within setData, while the view is still closing the previous
    // editor. A new editor is opened only after that has finished.
    QTimer::singleShot(0, this, [this, row, column] {
        // The list may have shrunk before the timer fires: row 2 is no longer there if only 2 rows
        // are left.
        if (row >= m_model->rowCount()) {
            return;
        }
        const QModelIndex index = m_model->index(row, column);
        m_tvRevisions->selectRow(row);
        m_tvRevisions->setCurrentIndex(index);
        m_tvRevisions->edit(index);
    });
}

void ScriptRevisionsWindow::addRevision() {
    // An open editor is committed before the model resets, since the reset would discard it
    // together with the typed text.
    endEditing();
    const int row = m_model->addRevision();
    if (row < 0) {
        return;
    }
    // The reset has cleared the selection, so the new row is selected by hand; Delete is then
    // offered for it.
    m_tvRevisions->selectRow(row);
    editCell(row, ScriptRevisionsModel::kTitleColumn);
    configureButtons();
}

void ScriptRevisionsWindow::cellEdited(const QModelIndex& index,
                                       ScriptRevisionsRules::Edit result) {
    const bool title = index.column() == ScriptRevisionsModel::kTitleColumn;
    switch (result) {
        case ScriptRevisionsRules::Edit::Saved:
            // A saved title leads on to the date of the same row, so a new revision is filled in
            // from left to right. A saved date ends the sequence.
            if (title) {
                editCell(index.row(), ScriptRevisionsModel::kRevisionDateColumn);
                if (m_rules.selectAndImportHelpDue()) {
                    // Marked before it is shown, so the help does not come back when the title of
                    // the only revision is edited again.
                    ScriptRevisionsRules::markHelpShown(TRPPHSelectAndImportScript);
                    showHelp(tr("Import Script"),
                             tr("Click here when you are ready to select and import the script."),
                             m_cmdImport);
                }
            }
            break;
        case ScriptRevisionsRules::Edit::EmptyTitle:
            showMessage(tr("Script Revision"), tr("Please enter a revision name."), tr("OK"), this,
                        QRect(0, 0, 1, 1));
            // The refused cell is opened again, so the user can correct the entry at once; the
            // stored title is unchanged.
            editCell(index.row(), index.column());
            break;
        case ScriptRevisionsRules::Edit::InvalidDate:
            // The table's viewport is the view here because visualRect answers in its coordinates,
            // which puts the message at the refused date.
            showMessage(tr("Script Revision"), tr("Please enter a valid date."), tr("OK"),
                        m_tvRevisions->viewport(), m_tvRevisions->visualRect(index));
            editCell(index.row(), index.column());
            break;
        case ScriptRevisionsRules::Edit::WriteFailed:
            break;  // logged by the record
    }
}

void ScriptRevisionsWindow::showMessage(const QString& title, const QString& message,
                                        const QString& button, QWidget* view, const QRect& rect) {
    // One popover is open at a time, so an earlier message or question is closed before the next
    // one appears.
    if (m_popover) {
        m_popover->close();
    }
    auto* alert = new AlertViewController(AlertViewController::kMessageOnly, title, message, button,
                                          QString(), QString(), 1, 0);
    alert->setAnswer([alert](AlertAnswer) { alert->dismiss(); });
    m_popover = alert->showInPopoverRelativeToRect(rect, view);
}

void ScriptRevisionsWindow::showHelp(const QString& title, const QString& message,
                                     QWidget* anchor) {
    // A widget's geometry is given in its parent's coordinates, hence the parent as the view and
    // not the anchor itself.
    showMessage(title, message, QStringLiteral("Ok"), anchor->parentWidget(), anchor->geometry());
}

void ScriptRevisionsWindow::deleteRevision() {
    endEditing();
    // An earlier popover is closed before the new question is built, so its closing cannot be
    // taken for an answer to this one.
    if (m_popover) {
        m_popover->close();
    }
    auto* alert = new AlertViewController(kDeleteRevisionAlert, tr("Script Revision"),
                                          tr("Are you sure you want to delete the revision?"),
                                          tr("No"), tr("Yes"), QString(), 1, 1);
    alert->setAnswer(answerWhileAlive(
        this, [this, alert](AlertAnswer button) { answerDeleteRevision(alert, button); }));
    m_popover = alert->showInPopoverRelativeToRect(
        selectedRowRect(ScriptRevisionsModel::kTitleColumn), m_tvRevisions->viewport());
    // Closed without a click: the alert's no-click action (No) counts as clicked.
    const QPointer<AlertViewController> asked(alert);
    connect(m_popover, &Popover::closed, this, [this, asked] {
        // The guarded pointer is null once the alert has been deleted. An answer of None means
        // that a button was already clicked and handled.
        if (asked && asked->noButtonClickedAnswer() != AlertAnswer::None) {
            answerDeleteRevision(asked, asked->noButtonClickedAnswer());
        }
    });
}

void ScriptRevisionsWindow::answerDeleteRevision(AlertViewController* alert, AlertAnswer button) {
    // The no-click action is switched off before the alert is dismissed. Otherwise the closing
    // popover would report a No of its own after the user's click.
    alert->setNoButtonClickedAction(0);
    alert->dismiss();
    // The buttons were given in the order No, Yes, so the second one confirms; any other answer
    // leaves the revision alone.
    if (button == AlertAnswer::Second) {
        deleteConfirmed();
    }
}

void ScriptRevisionsWindow::deleteConfirmed() {
    // The model deletes the last revision whatever row is selected. This agrees with the button,
    // which is offered only while the last row is the selected one.
    if (!m_model->deleteLastRevision()) {
        showMessage(tr("Script Revision"),
                    tr("The revision could not be deleted. Nothing was changed."), tr("OK"), this,
                    QRect(0, 0, 1, 1));
    }
    configureButtons();
    // The scenes are refreshed after a failure too, since the rollback has read the production's
    // records again.
    refreshPresenterLater();
}

void ScriptRevisionsWindow::refreshPresenterLater() {
    // The refresh waits for the event loop, so the alert's click and the closing of its popover
    // are finished first.
    QTimer::singleShot(0, this, [this] { refreshScenesWindow(); });
}

void ScriptRevisionsWindow::refreshScenesWindow() {
    if (ScriptRevisionsPresenter* scenes = presenter()) {
        // This is set before the refresh because it applies to the next one: the scene that was
        // first in view may have gone with the revision.
        scenes->setSkipFirstSceneVisible(true);
        scenes->refreshCurrentScenes();
    }
}

ScriptRevisionsPresenter* ScriptRevisionsWindow::presenter() const {
    // The cast gives null when there is no main window or it does not implement the presenter, so
    // every caller has to check the result.
    return dynamic_cast<ScriptRevisionsPresenter*>(m_document.mainWindow());
}

void ScriptRevisionsWindow::importRevision() {
    endEditing();
    m_driver->importRevision();
}

void ScriptRevisionsWindow::done() {
    // A cell still being edited is committed before the window closes.
    endEditing();
    close();
}

// --- the import driver's host ------------------------------------------------------------

void ScriptRevisionsWindow::showImportAlert(const QString& title, const QString& message,
                                            const QString& button, AlertAnchor anchor) {
    // The import button is hidden when no revision waits for an import, and a hidden button is no
    // place for a popover. The alert then falls back to the selected row.
    if (anchor == AlertAnchor::ImportButton && m_cmdImport->isVisible()) {
        showMessage(title, message, button, this, m_cmdImport->geometry());
        return;
    }
    showMessage(title, message, button, m_tvRevisions->viewport(),
                selectedRowRect(ScriptRevisionsModel::kTitleColumn));
}

void ScriptRevisionsWindow::showModalImportAlert(const QString& title, const QString& message,
                                                 const QString& button) {
    // The alert lives on the stack, so showModalAlert must not return before the alert is finished
    // with.
    AlertViewController alert(AlertViewController::kMessageOnly, title, message, button, QString(),
                              QString(), 1, 0);
    m_services.showModalAlert(&alert);
}

void ScriptRevisionsWindow::setImportStatus(const QString& text) {
    m_lblStatus->setText(text);
    m_lblStatus->setVisible(!text.isEmpty());
    // Painting at once matters because the caller may keep the main thread busy next, and a normal
    // update would wait for the event loop.
    m_lblStatus->repaint();
}

void ScriptRevisionsWindow::setImportProgressRunning(bool running) {
    m_actProgress->setVisible(running);
}

void ScriptRevisionsWindow::setImportWritesProduction(bool writing) {
    // Repeated calls with the same value do nothing, so each beginWritingJob is matched by one
    // endWritingJob. The destructor can therefore pass false without knowing whether an import was
    // running.
    if (writing == m_importWritesProduction) {
        return;
    }
    m_importWritesProduction = writing;
    if (writing) {
        m_document.beginWritingJob(
            tr("The script is being imported, so this production can't be changed until the "
               "import has ended."));
    } else {
        m_document.endWritingJob();
    }
    // Which buttons are shown depends on whether the document is read-only, so they are worked out
    // again at the start and the end of the job.
    configureButtons();
}

void ScriptRevisionsWindow::chooseScriptFile(const QString& startingFolder) {
    auto* panel =
        new QFileDialog(this, tr("Select Script"), startingFolder,
                        tr("Scripts (*.txt *.fountain *.fdx *.mmx *.pdf *.zip *.oskelares)"));
    // The panel is opened without blocking and outlives this call, so it deletes itself when
    // closed.
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setFileMode(QFileDialog::ExistingFile);
    panel->setWindowModality(Qt::WindowModal);
    // Cancel sends no fileSelected, so the driver hears nothing and the import goes no further.
    connect(panel, &QFileDialog::fileSelected, this,
            [this](const QString& path) { m_driver->scriptFileChosen(path); });
    panel->open();
}

void ScriptRevisionsWindow::askPDFImportOptions(const QString&) {
    auto* sheet = new PDFImportSheet(this);
    // The answer arrives after this method has returned, since open does not wait for the user.
    // Page and password go to the driver as they were entered.
    connect(sheet, &PDFImportSheet::startingPageChosen, this,
            [this](qint64 page, const QString& password) {
                m_driver->pdfOptionsChosen(page, password);
            });
    sheet->open();
}

bool ScriptRevisionsWindow::runImportPreview(const brannock::PDFParsedScript& script) {
    ImportPreviewWindow preview(*m_document.currentProduction(), script, this);
    // exec blocks until the preview is closed; a result of 1 stands for Proceed, and any other
    // counts as a refusal.
    return preview.exec() == 1;
}

void ScriptRevisionsWindow::refreshAfterImport() {
    setImportStatus(QString());
    // The rules read the list again before the model resets, because the reset makes the table
    // fetch its rows from them.
    m_rules.reload();
    m_model->reload();
    refreshScenesWindow();
    // The indicator stays visible until the scenes have been reloaded as well, which is still part
    // of the import for the user.
    setImportProgressRunning(false);
    // Done after the reload, as the import date decides here: once the last revision has one,
    // Import gives way to Add.
    configureButtons();
}

void ScriptRevisionsWindow::openCharactersWindow() {
    // A false answer means that the command was not carried out, and the user is told so rather
    // than left without a reaction.
    if (!m_document.performCommand(QStringLiteral("charactersMenuClicked"))) {
        m_services.showMessage(tr("Not Available Yet"),
                               tr("This command is not part of this version of Tarvo yet."));
    }
}

void ScriptRevisionsWindow::reviewEpisodeCharacters(const QStringList& allCharacterUUIDs,
                                                    const QStringList& startingCharacterUUIDs) {
    ScriptRevisionsPresenter* scenes = presenter();
    // Without a presenter nobody can show the review, so the user gets the success message and
    // this window stays open.
    if (!scenes) {
        showImportAlert(tr("Import Script"), tr("The script has imported successfully."), tr("OK"),
                        AlertAnchor::SelectedRow);
        return;
    }
    kestrin::Production& production = *m_document.currentProduction();
    // The two lists take their uses separately. With 5 characters now and 3 of them there before,
    // 8 uses are taken, and both lists have to be released below.
    const kestrin::RecordList<kestrin::Character> all = charactersOf(production, allCharacterUUIDs);
    const kestrin::RecordList<kestrin::Character> before =
        charactersOf(production, startingCharacterUUIDs);
    scenes->letUserPickEpisodicForCharacters(all, before, m_rules.episode());
    // The uses are held until the presenter's call has returned, as it works on these records
    // during the call.
    kestrin::releaseRecords(production, all, false);
    kestrin::releaseRecords(production, before, false);
    // Dismissing comes last because it closes this window; no member is touched after it.
    scenes->dismissScriptRevisions(this);
}

}  // namespace tarvo
