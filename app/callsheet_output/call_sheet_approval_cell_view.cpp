// The approval row. A manager of the call sheet may approve for an approver; a reviewer never
// approves; only the person may add a note; both need the version's PDF.

#include "app/callsheet_output/call_sheet_approval_cell_view.h"

#include "app/callsheet_output/tr.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/callsheet/call_sheet_permission.h"
#include "kestrin/callsheet/version_approval_writes.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/participant.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tarvo {

namespace {

using callsheet_output::Tr;

// Fills one approval row and carries out its two actions. Setting the unit participant drives the
// rest: it names the person, finds their approval through findApproval, then decides from the
// approval date, the role, the PDF and the current user which labels and buttons show. The
// approval found stays in one of two members that approve and addNotes use later, so the version
// and the unit must be set before the participant. After an attempt to write an approval, the row
// is filled again the same way before the delegate hears of the result.
QString nameOf(kestrin::Production& production, const QString& participantUUID) {
    const auto person = participantUUID.isEmpty() ? nullptr
                                                  : kestrin::getRecordForUUID<kestrin::Participant>(
                                                        production, participantUUID);
    return person ? kestrin::fullName(*person) : QString();
}

}  // namespace

// Builds the grid once; later calls change only texts and visibility. The labels have no members
// and are found again by object name, so a name changed here must also change in the label and
// showLabels calls that use it. Both buttons start hidden until setUnitParticipant finds a reason
// to show them.
CallSheetApprovalCellView::CallSheetApprovalCellView(kestrin::Production& production,
                                                     QWidget* parent)
    : QWidget(parent), m_production(production) {
    setObjectName(QStringLiteral("CallSheetApprovalCell"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    // Caption and person, then who approved and when; the buttons on the right.
    grid->addWidget(addLabel("lblApproverNameLabel"), 0, 0);
    grid->addWidget(addLabel("lblApproverName"), 0, 1);
    grid->addWidget(addLabel("lblApprovedByLabel"), 1, 0);
    grid->addWidget(addLabel("lblApprovedBy"), 1, 1);
    grid->addWidget(addLabel("lblApprovedDateTimeLabel"), 2, 0);
    grid->addWidget(addLabel("lblApprovedDateTime"), 2, 1);
    // Spans four columns: captions take column 0, values column 1, and the buttons columns 2 and
    // 3.
    grid->addWidget(addLabel("lblNotes"), 3, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    label(QStringLiteral("lblApproverName"))->setWordWrap(true);
    QFont bold = label(QStringLiteral("lblApproverNameLabel"))->font();
    bold.setBold(true);
    label(QStringLiteral("lblApproverNameLabel"))->setFont(bold);
    label(QStringLiteral("lblApprovedByLabel"))->setText(Tr::tr("Approved By:"));
    label(QStringLiteral("lblApprovedDateTimeLabel"))->setText(Tr::tr("Approved:"));
    label(QStringLiteral("lblNotes"))->setWordWrap(true);
    label(QStringLiteral("lblNotes"))->hide();
    m_cmdApprove = new QPushButton(Tr::tr("Approve"), this);
    m_cmdApprove->setObjectName(QStringLiteral("cmdApprove"));
    m_cmdAddNotes = new QPushButton(Tr::tr("Add Notes"), this);
    m_cmdAddNotes->setObjectName(QStringLiteral("cmdAddNotes"));
    m_cmdApprove->hide();
    m_cmdAddNotes->hide();
    grid->addWidget(m_cmdApprove, 1, 2, 1, 2, Qt::AlignRight);
    grid->addWidget(m_cmdAddNotes, 2, 2, 1, 2, Qt::AlignRight);
    connect(m_cmdApprove, &QPushButton::clicked, this, &CallSheetApprovalCellView::approve);
    connect(m_cmdAddNotes, &QPushButton::clicked, this, &CallSheetApprovalCellView::addNotes);
}

CallSheetApprovalCellView::~CallSheetApprovalCellView() {
    releaseApproval();
}

// Each pointer is reset once its record is given back, so a second call finds null and gives back
// nothing twice. Both findApproval and the destructor rely on that.
void CallSheetApprovalCellView::releaseApproval() {
    if (m_callSheetApproval) {
        kestrin::releaseRecords(
            m_production, kestrin::RecordList<kestrin::CallSheetApproval>{m_callSheetApproval},
            false);
        m_callSheetApproval.reset();
    }
    if (m_productionReportVersionApproval) {
        kestrin::releaseRecords(m_production,
                                kestrin::RecordList<kestrin::ProductionReportVersionApproval>{
                                    m_productionReportVersionApproval},
                                false);
        m_productionReportVersionApproval.reset();
    }
}

QLabel* CallSheetApprovalCellView::addLabel(const char* name) {
    auto* lbl = new QLabel(this);
    lbl->setObjectName(QLatin1String(name));
    return lbl;
}

// Gives null for a name no child has. The callers here use the result untested, so they must pass
// names created in the constructor.
QLabel* CallSheetApprovalCellView::label(const QString& name) const {
    return findChild<QLabel*>(name);
}

void CallSheetApprovalCellView::showLabels(std::initializer_list<const char*> names, bool shown) {
    for (const char* name : names) {
        label(QLatin1String(name))->setVisible(shown);
    }
}

// Judged for the unit given to setUnitUUID, not for the participant's own unit.
bool CallSheetApprovalCellView::canManageCallSheet() const {
    return kestrin::canManageCallSheetForUnitUUID(m_production, m_unitUUID);
}

// The old approval is given back first, so the row holds at most one even when it is filled again
// for another person. A call sheet wins when both versions are set. When the result is false,
// shown is left as the caller passed it.
bool CallSheetApprovalCellView::findApproval(const QString& participantUUID, Shown& shown) {
    releaseApproval();
    if (m_callSheet) {
        m_callSheetApproval = kestrin::callSheetApprovalForParticipant(
            m_production, m_callSheet->callSheetUUID(), participantUUID);
        if (!m_callSheetApproval) {
            return false;
        }
        shown = {m_callSheetApproval->approvedDateTime(), m_callSheetApproval->approvedByUUID(),
                 m_callSheetApproval->notes()};
        return true;
    }
    if (m_productionReportVersion) {
        m_productionReportVersionApproval = kestrin::productionReportVersionApprovalForParticipant(
            m_production, m_productionReportVersion->productionReportVersionUUID(),
            participantUUID);
        if (!m_productionReportVersionApproval) {
            return false;
        }
        shown = {m_productionReportVersionApproval->approvedDateTime(),
                 m_productionReportVersionApproval->approvedByUUID(),
                 m_productionReportVersionApproval->notes()};
        return true;
    }
    return false;
}

void CallSheetApprovalCellView::setUnitParticipant(
    const kestrin::UnitParticipantPtr& unitParticipant) {
    m_unitParticipant = unitParticipant;
    // Hidden before any test, so every early return below leaves a row without actions; only the
    // last part, for an approval still open, may show them again.
    m_cmdApprove->hide();
    m_cmdAddNotes->hide();
    if (!unitParticipant) {
        return;
    }
    const QString participantUUID = unitParticipant->participantUUID();
    const auto department = kestrin::getRecordForUUID<kestrin::Department>(
        m_production, unitParticipant->departmentUUID());
    const auto title = kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
        m_production, unitParticipant->departmentParticipantTitleUUID());
    // One arg call with three texts replaces the markers in a single pass, so a name that itself
    // contains "%2" is not expanded. A missing department or title leaves its place blank.
    label(QStringLiteral("lblApproverName"))
        ->setText(Tr::tr("%1 - %2, %3")
                      .arg(nameOf(m_production, participantUUID),
                           department ? department->title() : QString(),
                           title ? title->title() : QString()));
    // The role is looked up in the participant's own unit and decides both the caption and whether
    // approving is possible at all.
    const bool reviewer = kestrin::participantUUIDHasRoleInUnitUUID(
        m_production, participantUUID, unitParticipant->unitUUID(),
        kestrin::kUnitRoleCallSheetReviewer);
    label(QStringLiteral("lblApproverNameLabel"))
        ->setText(reviewer ? Tr::tr("Reviewer:") : Tr::tr("Approver:"));
    Shown shown;
    if (!findApproval(participantUUID, shown)) {
        showLabels({"lblApprovedByLabel", "lblApprovedBy", "lblApprovedDateTimeLabel",
                    "lblApprovedDateTime", "lblNotes"},
                   false);
        return;
    }
    QLabel* notes = label(QStringLiteral("lblNotes"));
    notes->setText(shown.notes);
    notes->setVisible(!shown.notes.isEmpty());
    // An empty date is what marks an approval as still open. Once it is filled, the row shows who
    // and when, and returns with both buttons hidden, for a reviewer too.
    if (!shown.approvedDateTime.isEmpty()) {
        label(QStringLiteral("lblApprovedBy"))->setText(nameOf(m_production, shown.approvedByUUID));
        label(QStringLiteral("lblApprovedDateTime"))
            ->setText(kestrin::localizedShortDateTimeStringForDateTime(shown.approvedDateTime));
        showLabels({"lblApprovedByLabel", "lblApprovedBy", "lblApprovedDateTimeLabel",
                    "lblApprovedDateTime"},
                   true);
        return;
    }
    // findApproval succeeded, so one version is set; without a call sheet it must be the report.
    const QString attachmentUUID =
        m_callSheet ? m_callSheet->attachmentUUID() : m_productionReportVersion->attachmentUUID();
    const bool hasPDF = !attachmentUUID.isEmpty();
    // There may be no current user; then the row is nobody's own and only a manager can get the
    // approve button.
    const auto user = m_production.currentUser();
    const bool isThisPerson = user && user->participantUUID() == participantUUID;
    if (reviewer) {
        showLabels({"lblApprovedByLabel", "lblApprovedBy", "lblApprovedDateTimeLabel",
                    "lblApprovedDateTime"},
                   false);
    } else {
        // The row can be filled more than once, so texts of an earlier approval are cleared before
        // the labels show.
        label(QStringLiteral("lblApprovedBy"))->setText(QString());
        label(QStringLiteral("lblApprovedDateTime"))->setText(QString());
        showLabels({"lblApprovedByLabel", "lblApprovedBy", "lblApprovedDateTimeLabel",
                    "lblApprovedDateTime"},
                   true);
        // A manager may approve on an approver's behalf.
        m_cmdApprove->setVisible(hasPDF && (canManageCallSheet() || isThisPerson));
    }
    // Being a manager does not help here, and the role does not matter: an approver or a reviewer
    // sees the button on their own row alone.
    m_cmdAddNotes->setVisible(isThisPerson && hasPDF);
}

// The test is isHidden and not isVisible, because isVisible is also false while a parent widget is
// not shown, whereas isHidden tells whether the button itself was hidden by setUnitParticipant.
void CallSheetApprovalCellView::approve() {
    // Only a row that offers the button approves, whatever sent the request.
    if (!m_unitParticipant || m_cmdApprove->isHidden() ||
        (!m_callSheetApproval && !m_productionReportVersionApproval)) {
        return;
    }
    // Without a verifier nothing can be approved, and any answer other than 1 ends here before a
    // unit of work exists.
    if (!m_verifier || m_verifier() != 1) {
        return;
    }
    const auto user = m_production.currentUser();
    kestrin::UnitOfWork work(m_production);
    // The approval is signed by the current user, not by the person the row names, so a manager
    // approving for someone else appears as the one who approved.
    const QString approvedBy = user ? user->participantUUID() : QString();
    const QDateTime now = QDateTime::currentDateTime();
    // The choice follows m_callSheet, the same precedence as in findApproval, so the approval
    // pointer used in each branch is the one that was filled.
    const bool written =
        m_callSheet
            ? kestrin::approveCallSheetVersion(
                  m_production, m_callSheetApproval->callSheetApprovalUUID(), approvedBy, now, work)
            : kestrin::approveProductionReportVersion(
                  m_production,
                  m_productionReportVersionApproval->productionReportVersionApprovalUUID(),
                  approvedBy, now, work);
    // When the write fails, commit is not tried; a failed write and a failed commit both end in
    // the rollback.
    if (!written || !work.commit()) {
        work.rollback();
        // Filled again after the rollback, so the row shows the approval as it is found now before
        // the delegate is told.
        setUnitParticipant(m_unitParticipant);
        if (m_delegate) {
            m_delegate->callSheetApprovalCellCouldNotSaveApproval(this);
        }
        return;
    }
    // Filled again first, so a delegate that looks at the row finds the new state and not the one
    // from before the click.
    setUnitParticipant(m_unitParticipant);
    if (!m_delegate) {
        return;
    }
    if (m_callSheet) {
        m_delegate->callSheetApprovalCellApprovedCallSheetVersion(this);
    } else {
        m_delegate->callSheetApprovalCellApprovedProductionReportVersion(this);
    }
}

// Writes nothing itself: the delegate receives the approval and does the editing, so without a
// delegate the click has no effect. A version and its own approval must both be present.
void CallSheetApprovalCellView::addNotes() {
    if (!m_delegate) {
        return;
    }
    if (m_callSheet && m_callSheetApproval) {
        m_delegate->callSheetApprovalCellWantsToEditNoteForCallSheetApproval(this,
                                                                             m_callSheetApproval);
    } else if (m_productionReportVersion && m_productionReportVersionApproval) {
        m_delegate->callSheetApprovalCellWantsToEditNoteForProductionReportVersionApproval(
            this, m_productionReportVersionApproval);
    }
}

}  // namespace tarvo
