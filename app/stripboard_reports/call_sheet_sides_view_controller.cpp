/*
 * Runs the sides pane of a call sheet: it shows the log of sides for the current day and starts
 * new runs. Each of the four buttons leads to generateSides, where the sender decides the path.
 * The two one-off buttons write, open and report at once; the other two open a picker, and the
 * work goes on in proceedWithChosenSides when it is accepted. What the two steps share is kept in
 * members: the recipients with their selection marks and the flag for cover sets. Method and order
 * choices live in the user defaults, not in the pane.
 */
#include "app/stripboard_reports/call_sheet_sides_view_controller.h"

#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "app/reports/report_actions.h"
#include "app/reports/report_output_folder.h"
#include "app/reports/report_pipeline.h"
#include "app/shell/application_defaults.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/report_names.h"
#include "app/shell/document.h"
#include "app/stripboard_reports/select_sides_view_controller.h"
#include "app/stripboard_reports/sides_log_model.h"
#include "app/stripboard_reports/sides_log_row_delegate.h"
#include "app/stripboard_reports/sides_progress.h"
#include "app/stripboard_reports/tr.h"
#include "kestrin/calendar/day_call_sheets.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/callsheet/call_sheet_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

using stripboard_reports::Tr;

// The position of a label becomes the button's id, and that id is what gets stored in the user
// defaults. Reordering the labels would therefore change the meaning of choices already saved.
QButtonGroup* segments(QWidget* parent, QHBoxLayout* row, const QStringList& labels) {
    auto* group = new QButtonGroup(parent);
    group->setExclusive(true);
    for (int index = 0; index < labels.size(); ++index) {
        auto* button = new QPushButton(labels[index], parent);
        button->setCheckable(true);
        group->addButton(button, index);
        row->addWidget(button);
    }
    return group;
}

// The newest version of the day's call sheet, or none.
kestrin::CallSheetPtr newestCallSheet(kestrin::Production& production,
                                      const QString& stripBoardDayUUID) {
    kestrin::RetainedRecords<kestrin::CallSheet> versions(production);
    kestrin::retainCallSheetsForStripBoardDayUUID(production, versions.list(), stripBoardDayUUID);
    // Sorted by version time, the newest ends up last, which is why the back of the list is taken.
    // A day without call sheets gives null, and callers pass that null on.
    kestrin::sortWithComparison(versions.list(), &kestrin::sortByVersionDateTime);
    return versions.empty() ? nullptr : versions.list().back();
}

}  // namespace

CallSheetSidesViewController::CallSheetSidesViewController(QWidget* parent)
    : CallSheetPane(parent) {
    auto* layout = new QVBoxLayout(this);
    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel(Tr::tr("Method:"), this));
    m_segMethod = segments(this, choices, {Tr::tr("Printed"), Tr::tr("Email")});
    choices->addSpacing(16);
    choices->addWidget(new QLabel(Tr::tr("Order:"), this));
    m_segOrder = segments(this, choices, {Tr::tr("Day Order"), Tr::tr("Script Order")});
    choices->addStretch();
    layout->addLayout(choices);
    m_tvSides = new QListView(this);
    // A view does not take ownership of its delegate, so the delegate gets the view as its parent
    // to be deleted with it.
    m_tvSides->setItemDelegate(new SidesLogRowDelegate(m_tvSides));
    layout->addWidget(m_tvSides);
    auto* buttons = new QHBoxLayout;
    m_cmdCoverSetStrips = new QPushButton(Tr::tr("Cover Set Sides..."), this);
    m_cmdGenerateSides = new QPushButton(Tr::tr("Generate Sides..."), this);
    m_cmdOneOff = new QPushButton(Tr::tr("One Off (Half Page)"), this);
    m_cmdOneOffFullSize = new QPushButton(Tr::tr("One Off (Full Page)"), this);
    for (QPushButton* button :
         {m_cmdCoverSetStrips, m_cmdGenerateSides, m_cmdOneOff, m_cmdOneOffFullSize}) {
        buttons->addWidget(button);
        // One handler serves the four buttons; capturing the button lets generateSides tell them
        // apart by comparing pointers with the members.
        connect(button, &QPushButton::clicked, this, [this, button] { generateSides(button); });
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    // Hidden until setStripBoardDay has found that the day has cover sets and the user may manage
    // the call sheet.
    m_cmdCoverSetStrips->hide();

    // idClicked follows the user's clicks and not setChecked, so restoring a stored choice in
    // setStripBoardDay does not write it back.
    connect(m_segMethod, &QButtonGroup::idClicked, this, [](int id) {
        kestrin::UserDefaults::standard().setInteger(QString::fromLatin1(TRSidesLogLastMethod), id);
    });
    connect(m_segOrder, &QButtonGroup::idClicked, this, [](int id) {
        kestrin::UserDefaults::standard().setInteger(QString::fromLatin1(TRSidesLogLastSortOrder),
                                                     id);
    });
}

CallSheetSidesViewController::~CallSheetSidesViewController() = default;

// Null while the pane has no call sheet view controller or that one has no document; tell,
// requestWithCallSheet and proceedWithChosenSides each handle this.
ApplicationServices* CallSheetSidesViewController::services() const {
    Document* document =
        callSheetViewController() ? callSheetViewController()->document() : nullptr;
    return document ? &document->services() : nullptr;
}

void CallSheetSidesViewController::setStripBoardDay(
    const kestrin::StripBoardDayPtr& stripBoardDay) {
    // The base class is told first because refreshSidesLog below reads the day through
    // stripBoardDay(), not from this argument.
    CallSheetPane::setStripBoardDay(stripBoardDay);
    kestrin::Production* production = currentProduction();
    // Without a day or a production the list and the buttons keep their state; generateSides
    // checks both again for itself.
    if (!stripBoardDay || !production) {
        return;
    }
    // The model needs a production, which the constructor does not have, so it is made with the
    // first day and reused for later ones. Until then m_sidesLogs is null, and cleanHouse and
    // refreshSidesLog do nothing.
    if (!m_sidesLogs) {
        m_sidesLogs = new SidesLogModel(*production, this);
        m_tvSides->setModel(m_sidesLogs);
        connect(m_sidesLogs, &SidesLogModel::returnedNotSaved, this,
                [this] { tell(Tr::tr("Sides"), Tr::tr("The change could not be saved.")); });
    }
    const auto& defaults = kestrin::UserDefaults::standard();
    for (auto [group, key] : {std::pair{m_segMethod, TRSidesLogLastMethod},
                              std::pair{m_segOrder, TRSidesLogLastSortOrder}}) {
        // The stored number is used as a button id. A number without a button gives null, and the
        // group is left as it is.
        if (QAbstractButton* button =
                group->button(int(defaults.integerForKey(QString::fromLatin1(key))))) {
            button->setChecked(true);
        }
    }
    refreshSidesLog();
    // Hidden first, so that the button of the previous day does not stay when this day has no
    // cover sets.
    m_cmdCoverSetStrips->hide();
    const bool manager = canManageCallSheet();
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_segMethod->button(0), m_segMethod->button(1), m_segOrder->button(0),
             m_segOrder->button(1), m_cmdGenerateSides, m_cmdOneOff, m_cmdOneOffFullSize}) {
        // Someone who may not manage the call sheet still sees the log and the controls, but
        // cannot use them. The cover set button is not in this list because it is hidden instead.
        control->setEnabled(manager);
    }
    if (manager && kestrin::hasCoverSetsForStripBoardDayUUID(*production,
                                                             stripBoardDay->stripBoardDayUUID())) {
        m_cmdCoverSetStrips->show();
    }
}

void CallSheetSidesViewController::cleanHouse() {
    if (m_sidesLogs) {
        m_sidesLogs->cleanHouse();
    }
}

void CallSheetSidesViewController::refreshSidesLog() {
    if (m_sidesLogs && stripBoardDay()) {
        m_sidesLogs->refresh(stripBoard(), stripBoardDay()->stripBoardDayUUID(),
                             canManageCallSheet());
    }
}

// Collects what each kind of run needs. It reads m_generatingSidesForCoverSets, so generateSides
// has to set that flag before a request is built.
SidesRunRequest CallSheetSidesViewController::request() const {
    SidesRunRequest request;
    request.board = stripBoard();
    request.day = stripBoardDay();
    request.useCoverSets = m_generatingSidesForCoverSets;
    // Read from the defaults rather than from the buttons; a click on the order has already stored
    // it there.
    request.sortOrder = kestrin::UserDefaults::standard().integerForKey(
        QString::fromLatin1(TRSidesLogLastSortOrder));
    kestrin::Production* production = currentProduction();
    // Without a current user the participant's id stays at its default and the run still goes
    // ahead.
    if (production && production->currentUser()) {
        request.generatedByParticipantUUID = production->currentUser()->participantUUID();
    }
    return request;
}

// The day and the version go in as raw pointers, so the caller has to hold `version` for as long
// as it uses the request. `version` may be null when the day has no call sheet; `settings` stays
// null without services.
SidesRunRequest CallSheetSidesViewController::requestWithCallSheet(
    const kestrin::CallSheetPtr& version) const {
    SidesRunRequest run = request();
    kestrin::MasterReportSettingPtr settings;
    if (ApplicationServices* shell = services()) {
        settings = shell->masterReportSettingForReport(
            QString::fromLatin1(TRReportCallSheet),
            ReportOutputFolder::pathForFile(QStringLiteral("CallSheet.pdf")));
    }
    run.callSheet = SidesCallSheet{stripBoardDay().get(), version.get(), settings};
    return run;
}

void CallSheetSidesViewController::tell(const QString& title, const QString& message) const {
    AlertViewController alert(AlertViewController::kMessageOnly, title, message, Tr::tr("Ok"),
                              QString(), QString(), 1, 1);
    // The shell shows the alert when there is one; otherwise the alert runs by itself on this
    // pane's window, so a message is not lost without a document.
    if (ApplicationServices* shell = services()) {
        shell->showModalAlert(&alert);
    } else {
        alert.runModal(window());
    }
}

void CallSheetSidesViewController::openFiles(const QStringList& files) const {
    for (const QString& file : files) {
        ReportPipeline::open(file);
    }
}

void CallSheetSidesViewController::generateSides(QPushButton* sender) {
    kestrin::Production* production = currentProduction();
    // The conditions are checked here as well as through the buttons' state, since the day or the
    // user's rights may differ from when the buttons were last set.
    if (!production || !stripBoardDay() || !canManageCallSheet()) {
        return;
    }
    // Set on each click, before the paths part, so a one-off run clears what an earlier cover set
    // click left. For the picker path the value has to last until proceedWithChosenSides builds
    // its request.
    m_generatingSidesForCoverSets = sender == m_cmdCoverSetStrips;
    if (sender == m_cmdOneOff || sender == m_cmdOneOffFullSize) {
        const kestrin::CallSheetPtr version =
            newestCallSheet(*production, stripBoardDay()->stripBoardDayUUID());
        const SidesRunRequest run = requestWithCallSheet(version);
        const bool crewWatermark =
            kestrin::settingValueForKey(
                *production, QString::fromLatin1(kestrin::TRIncludeWatermarkOnCrewSides)) ==
            QStringLiteral("Y");
        // The name is used as a watermark just when the setting is exactly "Y" and there is a
        // current user.
        const QString watermark = crewWatermark && production->currentUser()
                                      ? kestrin::fullName(*production->currentUser())
                                      : QString();
        // The lambda limits the life of the progress display: it is gone before the files open and
        // before an alert appears.
        const SidesRunResult result = [&] {
            const SidesProgress progress(this,
                                         ProduceSides::dayLabel(*production, *stripBoardDay()));
            return SidesRun::oneOff(*production, run, sender == m_cmdOneOffFullSize, watermark);
        }();
        // Files are opened before any failure is reported, so those listed in the result reach the
        // user even when the run failed in part.
        openFiles(result.files);
        refreshSidesLog();
        // If a result is marked both as failed and as having no scenes, the failure is the one
        // told.
        if (result.failed) {
            tell(Tr::tr("Sides"), Tr::tr("The sides could not be written."));
        } else if (result.noScenes) {
            tell(Tr::tr("Sides"), Tr::tr("This day has no scenes with script pages for sides."));
        }
        return;
    }
    // Kept in a member because proceedWithChosenSides reads the selection marks from these same
    // records after this method has returned.
    m_recipients = kestrin::sidesRecipientsForStripBoardDayUUID(
        *production, stripBoardDay()->stripBoardDayUUID());
    m_picker =
        new SelectSidesViewController(*production, m_recipients.cast, m_recipients.crew, this);
    m_picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_picker, &QDialog::accepted, this,
            &CallSheetSidesViewController::proceedWithChosenSides);
    // open() returns at once. The rest happens on acceptance; if the picker is cancelled, nothing
    // is written or logged.
    m_picker->open();
}

void CallSheetSidesViewController::proceedWithChosenSides() {
    kestrin::Production* production = currentProduction();
    // Checked anew, because the pane may have lost its day or production while the picker was
    // open.
    if (!production || !stripBoardDay()) {
        return;
    }
    if (m_picker) {
        m_picker->close();
    }
    kestrin::RecordList<kestrin::Participant> crew;
    // Just the selected people are marked with the distribution method and passed on. With nobody
    // selected both lists stay empty and the run still takes place.
    for (const auto& person : m_recipients.crew) {
        if (person && person->selected()) {
            person->setCallSheetDistributionMethod(1);
            crew.push_back(person);
        }
    }
    kestrin::RecordList<kestrin::ScheduledActor> cast;
    for (const auto& entry : m_recipients.cast) {
        if (entry && entry->selected()) {
            entry->setCallSheetDistributionMethod(1);
            cast.push_back(entry);
        }
    }
    // Looked up at this point and not when the picker opened, so a version added in the meantime
    // is the one used.
    const kestrin::CallSheetPtr version =
        newestCallSheet(*production, stripBoardDay()->stripBoardDayUUID());
    const SidesRunRequest run = requestWithCallSheet(version);
    ApplicationServices* shell = services();
    // As in generateSides, the progress display ends with the lambda, before the message is shown.
    SidesRunResult result = [&] {
        const SidesProgress progress(this, ProduceSides::dayLabel(*production, *stripBoardDay()));
        // Each file opens right after it is written.
        return SidesRun::forRecipients(*production, run, crew, cast,
                                       [](const QString& file) { ReportPipeline::open(file); });
    }();

    // The numbers come from the run's result and not from the lengths of the chosen lists. Results
    // of 3 and 2 read "3 crew members and 2 actors".
    QString message = Tr::tr("Sides have been prepared for %1 crew members and %2 actors.")
                          .arg(result.crewMembers)
                          .arg(result.actors);
    if (result.failed) {
        message += QStringLiteral("\n\n") + Tr::tr("Some of the sides could not be written.");
    } else if (result.noScenes) {
        message +=
            QStringLiteral("\n\n") + Tr::tr("This day has no scenes with script pages for sides.");
    }
    message += QStringLiteral("\n\n") + Tr::tr("A distribution list will now be prepared.");
    tell(Tr::tr("Print Sides"), message);
    // The distribution list needs both the services and a board. Without them it is skipped, and
    // the copies are logged all the same.
    if (shell && stripBoard()) {
        ReportActions::printSidesDistribution(
            *shell, *production, *stripBoard(), *stripBoardDay(), crew, cast,
            Tr::tr("Sides Distribution List for %1")
                .arg(ProduceSides::dayLabel(*production, *stripBoardDay())));
    }
    // The log rows follow only once the user has answered the alert and the distribution list
    // was made.
    SidesRun::logCopies(*production, run, result);
    // Refreshed after logCopies so that the new rows show up in the list.
    refreshSidesLog();
}

}  // namespace tarvo

// Registers the pane under this name with a factory that creates it without a parent. It stands
// outside the namespace, hence the qualified class name.
TARVO_CALL_SHEET_PANE("callSheetSidesViewController",
                      [] { return new tarvo::CallSheetSidesViewController; })
