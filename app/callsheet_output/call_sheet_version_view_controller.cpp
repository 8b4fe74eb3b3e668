// The call-sheet version sheet: its fields, approval rows and buttons.

#include "app/callsheet_output/call_sheet_version_view_controller.h"

#include "app/callsheet_output/call_sheet_upload.h"
#include "app/callsheet_output/call_sheet_version_rules.h"
#include "app/callsheet_output/report_call_sheet.h"
#include "app/reports/report_pipeline.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/report_names.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/password_confirmation.h"
#include "brannock/scripting/mail_hand_off.h"
#include "brannock/views/color_text.h"
#include "kestrin/callsheet/version_approval_writes.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/image_utilities.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/unit_participant.h"

#include <QColorDialog>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// Builds and runs a sheet that edits one version, either of a call sheet or of a production
// report, from widgets kept in step with a stored record. Exactly one of m_callSheet and
// m_productionReportVersion is set, and nearly every method branches on which; m_record gives both
// kinds the same access to version text, notes, colour and PDF. Edits go from a widget into
// m_record at once, and a failed write is told through the hooks. After anything that can change
// the PDF or an approval, the rows and buttons are derived again from the records. Generate,
// Distribute and Done first save pending text.
constexpr int kStandardRowHeight = 24;

}  // namespace

// The lambdas keep a reference to the services, so the services must outlive every copy of the
// returned hooks. makeCallSheet, generateProductionReport and distribution.startUpload stay empty
// here: generateNow then prints its own ReportCallSheet, and a production report needs its hook
// set by the caller before Generate can produce anything.
CallSheetVersionViewController::Hooks CallSheetVersionViewController::applicationHooks(
    ApplicationServices& services) {
    Hooks hooks;
    hooks.tell = CallSheetUpload::okMessage(services);
    hooks.openFile = [&services](const QString& path) { ReportPipeline::show(services, path); };
    hooks.chooseColor = [](const QColor& current) {
        return QColorDialog::getColor(current, nullptr, QString(), QColorDialog::ShowAlphaChannel);
    };
    // The pipeline gets the run and the report factory from the caller, so this hook adds only the
    // services.
    hooks.print = [&services](const ReportRun& run, const ReportPipeline::Factory& factory) {
        return ReportPipeline::run(services, run, factory);
    };
    // Static because distribution.mail holds a bare pointer to it: a plain local would be gone as
    // soon as this function returned. All hooks made here therefore share the one mail object.
    static brannock::EmlMailHandOff mail;
    // These are copies taken now, so tell and openFile have to be filled in before this point, and
    // replacing them later in the returned hooks does not change what distribution uses.
    hooks.distribution.showMessage = hooks.tell;
    hooks.distribution.openFile = hooks.openFile;
    hooks.distribution.mail = &mail;
    hooks.distribution.printList = [&services](const auto& makeList) {
        return ReportPipeline::run(services,
                                   ReportRun{QString::fromLatin1(TRReportStripBoard),
                                             QStringLiteral("CallSheetDistribution.pdf"), QString(),
                                             CallSheetDistribution::kListOpenDelayMilliseconds},
                                   makeList);
    };
    hooks.distribution.documentsFolder =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    hooks.verifyAccount = [&services] {
        // Tells a log-in window that could not be shown from an ordinary cancellation. Both return
        // 0 and record no approval, but only the missing window needs a message here.
        bool windowMissing = false;
        const bool verified = confirmPasswordWithLogInWindow(services, &windowMissing).has_value();
        if (windowMissing) {
            CallSheetUpload::okMessage(services)(
                kestrin::localizedString("Tarvo Account"),
                kestrin::localizedString("Tarvo can't show its log-in window."));
        }
        // The result is a number because the approval cell's verifier expects one: 1 verified, 0
        // not.
        return verified ? 1 : 0;
    };
    return hooks;
}

// Builds on the general hooks and adds only the upload, which needs a production and a shoot day
// that the shorter overload does not know.
CallSheetVersionViewController::Hooks CallSheetVersionViewController::applicationHooks(
    ApplicationServices& services, kestrin::Production& production,
    const QString& stripBoardDayUUID) {
    Hooks hooks = applicationHooks(services);
    hooks.distribution.startUpload =
        CallSheetUpload::applicationHook(services, production, stripBoardDayUUID);
    return hooks;
}

// Only stores its arguments. The view cannot be built here, because m_callSheet or
// m_productionReportVersion is set by the delegating constructor after this one returns, and the
// title, the rows and the buttons all depend on which it is.
CallSheetVersionViewController::CallSheetVersionViewController(
    kestrin::Production& production, std::unique_ptr<VersionSheetRecord> record,
    const QString& callSheetTitle, bool addingNew, qint64 numberInList, Hooks hooks,
    QWidget* parent)
    : QWidget(parent),
      m_production(production),
      m_record(std::move(record)),
      m_callSheetTitle(callSheetTitle),
      m_addingNew(addingNew),
      m_numberInList(numberInList),
      m_hooks(std::move(hooks)) {}

// The call sheet must not be null: without one, reloadApprovals would take the production report
// branch and dereference a version that is null too.
CallSheetVersionViewController::CallSheetVersionViewController(
    kestrin::Production& production, const kestrin::CallSheetPtr& callSheet,
    const QString& unitUUID, const QString& callSheetTitle, bool addingNew, qint64 numberInList,
    Hooks hooks, QWidget* parent)
    : CallSheetVersionViewController(production, VersionSheetRecord::of(callSheet), callSheetTitle,
                                     addingNew, numberInList, std::move(hooks), parent) {
    m_callSheet = callSheet;
    m_unitUUID = unitUUID;
    // The order matters: buildView creates the list and the buttons that the next two calls fill
    // and show or hide.
    buildView();
    reloadApprovals();
    refreshButtons();
}

CallSheetVersionViewController::CallSheetVersionViewController(
    kestrin::Production& production, const kestrin::ProductionReportVersionPtr& version,
    const QStringList& unitUUIDs, const QString& callSheetTitle, qint64 numberInList, Hooks hooks,
    QWidget* parent)
    : CallSheetVersionViewController(production, VersionSheetRecord::of(version), callSheetTitle,
                                     false, numberInList, std::move(hooks), parent) {
    // Must be set before buildView, which reads it to choose the window title and the heading. The
    // version must not be null, for the same reason as a call sheet.
    m_productionReportVersion = version;
    m_unitUUIDs = unitUUIDs;
    buildView();
    reloadApprovals();
    refreshButtons();
}

CallSheetVersionViewController::~CallSheetVersionViewController() = default;

// Runs once, from the public constructors. The fields start from the stored record, and the
// signals are connected so that each edit is written back through the save methods.
void CallSheetVersionViewController::buildView() {
    const QString title = kestrin::localizedString(
        m_productionReportVersion ? "Production Report Version" : "Call Sheet Version");
    setWindowTitle(title);
    // Wide enough for an approval row's person, state and buttons side by side.
    setMinimumWidth(620);
    auto* layout = new QVBoxLayout(this);
    // A production report's version is headed by its kind; a call sheet's by its day.
    m_title = new QLabel(
        m_productionReportVersion || m_callSheetTitle.isEmpty() ? title : m_callSheetTitle, this);
    layout->addWidget(m_title);

    auto* form = new QFormLayout;
    m_version = new QLineEdit(m_record->version(), this);
    // textEdited fires for the user's typing but not for setText, so replacing the text here does
    // not call this handler again.
    connect(m_version, &QLineEdit::textEdited, this, [this](const QString& text) {
        // setText moves the cursor to the end, so its position is kept and put back. Typing b
        // between the digits of 12 leaves the cursor at 2; without this it would jump to 3 after
        // the text became 1B2.
        const int cursor = m_version->cursorPosition();
        m_version->setText(CallSheetVersionRules::versionText(text));
        m_version->setCursorPosition(cursor);
    });
    // Fires on Return and when the field loses the focus, so it can come more than once for one
    // edit; saveVersion ignores the repeats.
    connect(m_version, &QLineEdit::editingFinished, this, [this] { saveVersion(); });
    form->addRow(kestrin::localizedString("Version:"), m_version);
    m_date = new QLabel(
        kestrin::localizedShortDateTimeStringForDateTime(m_record->versionDateTime()), this);
    form->addRow(kestrin::localizedString("Date:"), m_date);
    m_notes = new QPlainTextEdit(m_record->versionNotes(), this);
    // A plain text edit has no editingFinished signal, so eventFilter watches for the loss of
    // focus instead.
    m_notes->installEventFilter(this);
    m_notes->setMaximumHeight(110);
    form->addRow(kestrin::localizedString("Notes:"), m_notes);
    m_color = new QPushButton(this);
    m_color->setFixedWidth(60);
    connect(m_color, &QPushButton::clicked, this, [this] {
        if (m_hooks.chooseColor) {
            const QColor chosen =
                m_hooks.chooseColor(brannock::colorFromColorString(m_record->versionColor()));
            if (chosen.isValid()) {
                setVersionColor(chosen);
            }
        }
    });
    form->addRow(kestrin::localizedString("Color:"), m_color);
    layout->addLayout(form);

    m_approvals = new QListWidget(this);
    m_approvals->setSelectionMode(QAbstractItemView::NoSelection);
    m_approvals->setWordWrap(true);
    m_approvals->setMinimumHeight(180);
    layout->addWidget(m_approvals);

    auto* buttons = new QHBoxLayout;
    m_generate = new QPushButton(kestrin::localizedString("Generate"), this);
    m_distribute = new QPushButton(kestrin::localizedString("Distribute"), this);
    m_pdf = new QPushButton(this);
    m_pdf->setFlat(true);
    m_pdf->setToolTip(kestrin::localizedString("View PDF"));
    m_cancel = new QPushButton(kestrin::localizedString("Cancel"), this);
    m_done = new QPushButton(kestrin::localizedString("Done"), this);
    m_done->setDefault(true);
    for (QPushButton* button : {m_generate, m_distribute, m_pdf}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_done);
    layout->addLayout(buttons);
    connect(m_generate, &QPushButton::clicked, this, [this] { generatePDF(); });
    connect(m_distribute, &QPushButton::clicked, this, [this] { distribute(); });
    connect(m_pdf, &QPushButton::clicked, this, [this] { viewPDF(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { cancel(); });
    connect(m_done, &QPushButton::clicked, this, [this] { done(); });
    // Cancel is offered only while a version is being added. The production report constructor
    // passes false, so its sheet never shows it.
    m_cancel->setVisible(m_addingNew);
    const QColor color = brannock::colorFromColorString(m_record->versionColor());
    m_color->setStyleSheet(QStringLiteral("background-color: %1").arg(color.name()));
}

void CallSheetVersionViewController::presentAsSheet(QWidget* window) {
    SheetHost::presentAsSheet(this, window);
}

// Throws all rows away and builds them again, so cells obtained earlier from approvalCell must not
// be used after this call. It is run when the sheet opens, after a PDF is generated and after an
// approval's note is saved, since a note can change its row's height.
void CallSheetVersionViewController::reloadApprovals() {
    m_approvals->clear();
    kestrin::RetainedRecords<kestrin::UnitParticipant> rows(m_production);
    if (m_productionReportVersion) {
        CallSheetVersionRules::retainApproverRowsForUnitUUIDs(m_production, rows.list(),
                                                              m_unitUUIDs);
    } else {
        CallSheetVersionRules::retainApprovalRows(m_production, rows.list(), m_unitUUID);
    }
    // The first call comes from the constructor, before the sheet is shown, when the viewport may
    // still be narrow. The floor of 400 keeps heights from being worked out for a sliver: a
    // viewport of 100 counts as 400, one of 580 as 580.
    const int width = std::max(400, m_approvals->viewport()->width());
    for (const auto& row : rows) {
        auto* cell = new CallSheetApprovalCellView(m_production);
        if (m_callSheet) {
            cell->setCallSheet(m_callSheet);
            cell->setUnitUUID(m_unitUUID);
        } else {
            cell->setProductionReportVersion(m_productionReportVersion);
            // A production report's approvers can come from several units, so each cell takes the
            // unit of its own participant rather than one shared by the sheet.
            cell->setUnitUUID(row->unitUUID());
        }
        cell->setDelegate(this);
        cell->setVerifier(m_hooks.verifyAccount);
        cell->setUnitParticipant(row);
        const int cellHeight =
            cell->hasHeightForWidth() ? cell->heightForWidth(width) : cell->sizeHint().height();
        auto* item = new QListWidgetItem(m_approvals);
        item->setFlags(Qt::ItemIsEnabled);
        const qreal ruleHeight =
            m_callSheet ? CallSheetVersionRules::rowHeight(m_production, *m_callSheet, *row,
                                                           kStandardRowHeight)
                        : CallSheetVersionRules::rowHeight(m_production, *m_productionReportVersion,
                                                           *row, kStandardRowHeight);
        // The taller of the two heights wins, so neither the cell's own layout nor the notes are
        // cut short: a cell of 30 with a rule height of 24 gives 30, with a rule height of 56 it
        // gives 56. The width of 0 leaves the row's width to the list.
        item->setSizeHint(QSize(0, std::max(cellHeight, int(ruleHeight))));
        // The list takes ownership of the cell here, which is why the cell was created without a
        // parent; clear() then disposes of it with its item.
        m_approvals->setItemWidget(item, cell);
    }
}

// A row outside the table gives a null item and so a null result, without a range check by the
// caller.
CallSheetApprovalCellView* CallSheetVersionViewController::approvalCell(int row) const {
    QListWidgetItem* item = m_approvals->item(row);
    return item ? qobject_cast<CallSheetApprovalCellView*>(m_approvals->itemWidget(item)) : nullptr;
}

// Works everything out from the records, so it can be called at any time and must be called after
// a change to the approval status or the PDF.
void CallSheetVersionViewController::refreshButtons() {
    // The null check comes first because offersDistribute takes a reference; it also keeps
    // Distribute hidden for a production report.
    m_distribute->setVisible(m_callSheet &&
                             CallSheetVersionRules::offersDistribute(m_production, *m_callSheet));
    const auto attachment = m_record->attachmentUUID().isEmpty()
                                ? nullptr
                                : kestrin::getRecordForUUID<kestrin::Attachment>(
                                      m_production, m_record->attachmentUUID());
    // The button follows the attachment record itself, not just its UUID: a UUID whose record
    // cannot be found hides it as well.
    m_pdf->setVisible(attachment != nullptr);
    if (attachment) {
        QPixmap thumbnail;
        thumbnail.loadFromData(kestrin::getThumbnail(*attachment).value_or(QByteArray()));
        m_pdf->setIcon(QIcon(thumbnail));
        // boundedTo limits width and height separately, and the icon keeps its proportions inside
        // the result. A 200 by 150 thumbnail gets an icon size of 80 by 80 and is drawn 80 by 60;
        // a 40 by 30 one stays as it is.
        m_pdf->setIconSize(thumbnail.size().boundedTo(QSize(80, 80)));
    }
}

// The approval stored the version's status with it; Distribute follows.
void CallSheetVersionViewController::callSheetApprovalCellApprovedCallSheetVersion(
    CallSheetApprovalCellView* cell) {
    Q_UNUSED(cell);
    refreshButtons();
}

void CallSheetVersionViewController::callSheetApprovalCellCouldNotSaveApproval(
    CallSheetApprovalCellView* cell) {
    Q_UNUSED(cell);
    if (m_hooks.tell) {
        // The window title already names the kind of version, so the same message serves both.
        m_hooks.tell(windowTitle(), kestrin::localizedString("The approval could not be saved."));
    }
}

void CallSheetVersionViewController::callSheetApprovalCellWantsToEditNoteForCallSheetApproval(
    CallSheetApprovalCellView* cell, const kestrin::CallSheetApprovalPtr& approval) {
    Q_UNUSED(cell);
    if (approval) {
        openNoteSheet({NoteKind::CallSheetApproval, approval->callSheetApprovalUUID()});
    }
}

void CallSheetVersionViewController::
    callSheetApprovalCellWantsToEditNoteForProductionReportVersionApproval(
        CallSheetApprovalCellView* cell,
        const kestrin::ProductionReportVersionApprovalPtr& approval) {
    Q_UNUSED(cell);
    if (approval) {
        openNoteSheet({NoteKind::ProductionReportVersionApproval,
                       approval->productionReportVersionApprovalUUID()});
    }
}

void CallSheetVersionViewController::openNoteSheet(const NoteSheetTarget& target) {
    // One note sheet at a time. m_noteEditor is a QPointer and becomes null when the editor is
    // destroyed, which is what lets the next note be opened.
    if (m_noteEditor) {
        return;
    }
    m_noteEditor = NoteSheetEditor::open(m_production, target, this);
    if (m_noteEditor) {
        connect(m_noteEditor, &NoteSheetEditor::saved, this, [this] { reloadApprovals(); });
    }
}

// Writes the field only when it differs from the record, so callers may call it freely: leaving
// the field and then pressing Done stores the text once.
void CallSheetVersionViewController::saveVersion() {
    if (m_version->text() == m_record->version()) {
        return;
    }
    if (m_record->store(m_production, kestrin::VersionTextColumn::Version, m_version->text())) {
        return;
    }
    // The field goes back to the stored text before the message is shown. If the message takes the
    // focus and editingFinished fires again, field and record are equal and no second attempt is
    // made.
    m_version->setText(m_record->version());
    if (m_hooks.tell) {
        m_hooks.tell(kestrin::localizedString("Call Sheet Version"),
                     kestrin::localizedString("The version could not be saved."));
    }
}

// Works as saveVersion does, for the notes: unchanged text is not written, and a failed write puts
// the stored notes back before telling.
void CallSheetVersionViewController::saveNotes() {
    if (m_notes->toPlainText() == m_record->versionNotes()) {
        return;
    }
    if (m_record->store(m_production, kestrin::VersionTextColumn::VersionNotes,
                        m_notes->toPlainText())) {
        return;
    }
    m_notes->setPlainText(m_record->versionNotes());
    if (m_hooks.tell) {
        m_hooks.tell(kestrin::localizedString("Call Sheet Version"),
                     kestrin::localizedString("The notes could not be saved."));
    }
}

// The event is only observed, never consumed: it goes on to the base class, so the notes field
// still handles its own loss of focus.
bool CallSheetVersionViewController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_notes && event->type() == QEvent::FocusOut) {
        saveNotes();
    }
    return QWidget::eventFilter(watched, event);
}

// The record is written first. If that fails, the user default and the button keep the old colour,
// so the three do not drift apart.
void CallSheetVersionViewController::setVersionColor(const QColor& color) {
    const QString text = kestrin::stringFromColor(color);
    if (!m_record->store(m_production, kestrin::VersionTextColumn::VersionColor, text)) {
        if (m_hooks.tell) {
            m_hooks.tell(kestrin::localizedString("Call Sheet Version"),
                         kestrin::localizedString("The color could not be saved."));
        }
        return;
    }
    // Remembers the colour under the version's position in its list, with separate keys for call
    // sheets and production reports.
    kestrin::UserDefaults::standard().setString(
        CallSheetVersionRules::colorDefaultsKey(m_productionReportVersion != nullptr,
                                                m_numberInList),
        text);
    m_color->setStyleSheet(QStringLiteral("background-color: %1").arg(color.name()));
}

// Generates at once when there is no PDF yet, and otherwise asks first. In the second case it
// returns while the question is still open, and the work is done later in the answer.
void CallSheetVersionViewController::generatePDF() {
    // Clicking a button need not take the focus from a field, so the last edit may not be stored
    // yet; saving here gets it into the record before the PDF is made.
    saveVersion();
    saveNotes();
    if (m_busy) {
        return;
    }
    // Stays set until the PDF is made or the question is answered or closed. Each way out has to
    // clear it, or Generate would do nothing for the rest of the sheet's life.
    m_busy = true;
    if (m_record->attachmentUUID().isEmpty()) {
        generateNow();
        m_busy = false;
        return;
    }
    auto* alert = new AlertViewController(
        QString::fromLatin1(m_productionReportVersion ? "generateProductionReportPDF"
                                                      : "generatePDF"),
        generateTitle(),
        kestrin::localizedString("Are you sure you want to regenerate the pdf? The new pdf will "
                                 "replace the previous pdf."),
        kestrin::localizedString("Yes"), kestrin::localizedString("No"), QString(), 1, 0);
    // A click answers; closed without one, the PDF stays and Generate works again.
    alert->setAnswer(answerWhileAlive(this, [this, alert](AlertAnswer answer) {
        // Dismissing the alert closes its popover, whose closed signal would clear m_busy before
        // generateNow has run. Disconnecting first keeps a second Generate out until the work is
        // finished.
        if (alert->parentPopover()) {
            disconnect(alert->parentPopover(), &Popover::closed, this, nullptr);
        }
        m_shownAlert.dismiss();
        if (answer == AlertAnswer::First) {
            generateNow();
        }
        m_busy = false;
    }));
    m_shownAlert.replace(alert);
    // Covers a popover closed without an answer, where the answer callback does not run to clear
    // m_busy.
    connect(alert->showInPopover(m_generate), &Popover::closed, this, [this] { m_busy = false; });
}

QString CallSheetVersionViewController::generateTitle() const {
    return kestrin::localizedString(m_productionReportVersion ? "Generate Production Report PDF"
                                                              : "Generate Call Sheet PDF");
}

// Does the work without asking or checking m_busy, both of which are left to generatePDF. Rows and
// buttons are refreshed even after an error, so they match whatever is stored.
void CallSheetVersionViewController::generateNow() {
    const QString title = generateTitle();
    if (m_productionReportVersion) {
        // Without the hook an empty result stands in: no error to tell and no path to open, so
        // only the refresh below takes place.
        const ProductionReportPdfAssembly::Result result =
            m_hooks.generateProductionReport
                ? m_hooks.generateProductionReport(m_productionReportVersion)
                : ProductionReportPdfAssembly::Result();
        if (!result.error.isEmpty() && m_hooks.tell) {
            m_hooks.tell(title, result.error);
        }
        // Shown as the printed call sheet is, or where it is saved told when no program opens it.
        if (!result.path.isEmpty() && m_hooks.openFile) {
            m_hooks.openFile(result.path);
        }
        // A first PDF lets the rows offer approval.
        reloadApprovals();
        refreshButtons();
        return;
    }
    if (!m_hooks.print) {
        return;
    }
    ReportPipeline::Factory makeReport = m_hooks.makeCallSheet;
    if (!makeReport) {
        // The default report looks up the shoot day when the factory is called. It returns null
        // when the day's record cannot be found or no settings are given, so the report is never
        // built from a null reference.
        makeReport = [this](const kestrin::MasterReportSettingPtr& settings)
            -> std::unique_ptr<PrintableReport> {
            const auto day = kestrin::getRecordForUUID<kestrin::StripBoardDay>(
                m_production, m_callSheet->stripBoardDayUUID());
            if (!day || !settings) {
                return nullptr;
            }
            return std::make_unique<ReportCallSheet>(m_production, *day, settings, *m_callSheet);
        };
    }
    const auto result = CallSheetPdfGeneration::generateCallSheetPDF(m_production, m_callSheet,
                                                                     makeReport, m_hooks.print);
    if (!result.error.isEmpty() && m_hooks.tell) {
        m_hooks.tell(title, result.error);
    }
    reloadApprovals();
    refreshButtons();
}

void CallSheetVersionViewController::distribute() {
    // The button is hidden for a production report, but this method is public and can be called
    // directly.
    if (!m_callSheet) {
        return;
    }
    // Distribution works from the call sheet's record, so text still waiting in the fields is
    // stored first.
    saveVersion();
    saveNotes();
    CallSheetDistribution::distribute(m_production, m_callSheet, m_callSheetTitle,
                                      m_hooks.distribution);
    refreshButtons();
}

void CallSheetVersionViewController::viewPDF() {
    // Writes the stored attachment to a file so that another program can open it; an empty path
    // means that no file was written.
    const QString path =
        CallSheetDistribution::savePDFToFile(m_production, m_record->attachmentUUID());
    if (path.isEmpty()) {
        if (m_hooks.tell) {
            m_hooks.tell(kestrin::localizedString("Call Sheet Version"),
                         kestrin::localizedString("The call sheet PDF could not be written."));
        }
        return;
    }
    if (m_hooks.openFile) {
        m_hooks.openFile(path);
    }
}

void CallSheetVersionViewController::done() {
    saveVersion();
    saveNotes();
    // Checked after saving, because a failed save puts the stored text back and that is then what
    // counts. The text is trimmed first, so a version of two spaces is refused like an empty one
    // and the sheet stays open.
    if (m_version->text().trimmed().isEmpty()) {
        auto* alert = new AlertViewController(
            QStringLiteral("blankVersion"), kestrin::localizedString("Call Sheet Version"),
            kestrin::localizedString("The version cannot be blank."),
            kestrin::localizedString("Ok"), QString(), QString(), 1, 0);
        alert->setAnswer(answerWhileAlive(this, [this](AlertAnswer) { m_shownAlert.dismiss(); }));
        m_shownAlert.replace(alert)->showInPopover(m_version);
        return;
    }
    // The sheet is dismissed before the signal is sent, so whoever handles it finds the sheet
    // already closed.
    SheetHost::dismissSheet(this);
    Q_EMIT callSheetVersionViewWantsToBeDone();
}

// Saves nothing further and removes nothing itself: the version is handed over in the signal, and
// what becomes of it is up to the receiver.
void CallSheetVersionViewController::cancel() {
    SheetHost::dismissSheet(this);
    Q_EMIT callSheetVersionViewWantsToCancelAddingVersion(m_callSheet);
}

}  // namespace tarvo
