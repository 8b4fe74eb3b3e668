// The approval row. A manager of the call sheet may approve for an approver; a reviewer never
// approves; only the person may add a note, and both need the version's PDF.

#include "app/callsheet_editor/call_sheet_approval_cell_view.h"

#include "app/callsheet_editor/call_sheet_approvals.h"
#include "app/callsheet_editor/call_sheet_permission.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/participant.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tarvo {

namespace {

// Gives an empty text when the UUID is empty or the person is not found, so callers can put the
// result straight into a label.
QString nameOf(kestrin::Production& production, const QString& participantUUID) {
    const auto person = participantUUID.isEmpty() ? nullptr
                                                  : kestrin::getRecordForUUID<kestrin::Participant>(
                                                        production, participantUUID);
    return person ? kestrin::fullName(*person) : QString();
}

}  // namespace

CallSheetApprovalCellView::CallSheetApprovalCellView(kestrin::Production& production,
                                                     QWidget* parent)
    : QWidget(parent), m_production(production) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(addLabel("lblApproverNameLabel"), 0, 0);
    grid->addWidget(addLabel("lblApproverName"), 0, 1);
    grid->addWidget(addLabel("lblApprovedByLabel"), 1, 0);
    grid->addWidget(addLabel("lblApprovedBy"), 1, 1);
    grid->addWidget(addLabel("lblApprovedDateTimeLabel"), 2, 0);
    grid->addWidget(addLabel("lblApprovedDateTime"), 2, 1);
    grid->addWidget(addLabel("lblNotes"), 3, 0, 1, 2);
    label(QStringLiteral("lblApprovedByLabel"))->setText(tr("Approved By:"));
    label(QStringLiteral("lblApprovedDateTimeLabel"))->setText(tr("Approved:"));
    m_cmdApprove = new QPushButton(tr("Approve"), this);
    m_cmdAddNotes = new QPushButton(tr("Add Notes"), this);
    grid->addWidget(m_cmdApprove, 0, 2);
    grid->addWidget(m_cmdAddNotes, 1, 2);
    connect(m_cmdApprove, &QPushButton::clicked, this, &CallSheetApprovalCellView::approve);
    connect(m_cmdAddNotes, &QPushButton::clicked, this, &CallSheetApprovalCellView::addNotes);
}

// The object name is the only handle to a label; no member points to it.
QLabel* CallSheetApprovalCellView::addLabel(const char* name) {
    auto* lbl = new QLabel(this);
    lbl->setObjectName(QLatin1String(name));
    return lbl;
}

// Returns null for an unknown name, and callers use the result without a test, so each name asked
// for must be one the constructor added.
QLabel* CallSheetApprovalCellView::label(const QString& name) const {
    return findChild<QLabel*>(name);
}

bool CallSheetApprovalCellView::canManageCallSheet() const {
    return canManageCallSheetForUnitUUID(m_production, m_unitUUID);
}

// Fills the whole row and is run again after an approval. The call sheet has to be set before this
// call; without it only the approver's name line is filled.
void CallSheetApprovalCellView::setUnitParticipant(
    const kestrin::UnitParticipantPtr& unitParticipant) {
    m_unitParticipant = unitParticipant;
    if (!unitParticipant) {
        return;
    }
    const QString participantUUID = unitParticipant->participantUUID();
    const auto department = kestrin::getRecordForUUID<kestrin::Department>(
        m_production, unitParticipant->departmentUUID());
    const auto title = kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
        m_production, unitParticipant->departmentParticipantTitleUUID());
    // A department or title that is not found leaves its place empty, but the dash and the comma
    // stay.
    label(QStringLiteral("lblApproverName"))
        ->setText(tr("%1 - %2, %3")
                      .arg(nameOf(m_production, participantUUID),
                           department ? department->title() : QString(),
                           title ? title->title() : QString()));
    if (!m_callSheet) {
        return;
    }
    m_approval = CallSheetApprovals::approvalForParticipant(
        m_production, m_callSheet->callSheetUUID(), participantUUID);
    if (!m_approval) {
        return;
    }
    QLabel* notes = label(QStringLiteral("lblNotes"));
    notes->setText(m_approval->notes());
    notes->setVisible(!m_approval->notes().isEmpty());
    // The attachment is the version's PDF; without one neither button is offered.
    const bool hasPDF = !m_callSheet->attachmentUUID().isEmpty();
    const auto user = m_production.currentUser();
    // Compares the signed-in user with the person of this row; false when nobody is signed in.
    const bool isThisPerson = user && user->participantUUID() == participantUUID;
    const auto show = [this](const char* name, bool shown) {
        label(QLatin1String(name))->setVisible(shown);
    };
    // An existing approval is settled first and ends the method, so the reviewer rule below
    // applies only to rows that are not yet approved.
    if (!m_approval->approvedDateTime().isEmpty()) {
        label(QStringLiteral("lblApprovedBy"))
            ->setText(nameOf(m_production, m_approval->approvedByUUID()));
        label(QStringLiteral("lblApprovedDateTime"))
            ->setText(
                kestrin::localizedShortDateTimeStringForDateTime(m_approval->approvedDateTime()));
        // Shown explicitly because an earlier fill of the same row may have hidden them for a
        // reviewer.
        for (const char* name : {"lblApprovedByLabel", "lblApprovedBy", "lblApprovedDateTimeLabel",
                                 "lblApprovedDateTime"}) {
            show(name, true);
        }
        m_cmdApprove->hide();
        m_cmdAddNotes->hide();
        return;
    }
    // The role is looked up for the person of this row, not for the signed-in user.
    const bool reviewer = kestrin::participantUUIDHasRoleInUnitUUID(
        m_production, participantUUID, unitParticipant->unitUUID(),
        kestrin::kUnitRoleCallSheetReviewer);
    if (reviewer) {
        label(QStringLiteral("lblApproverNameLabel"))->setText(tr("Reviewer:"));
        for (const char* name : {"lblApprovedByLabel", "lblApprovedBy", "lblApprovedDateTimeLabel",
                                 "lblApprovedDateTime"}) {
            show(name, false);
        }
        m_cmdApprove->hide();
    } else {
        label(QStringLiteral("lblApproverNameLabel"))->setText(tr("Approver:"));
        // Cleared because the row may still hold the name and time from an earlier fill.
        label(QStringLiteral("lblApprovedBy"))->setText(QString());
        label(QStringLiteral("lblApprovedDateTime"))->setText(QString());
        for (const char* name : {"lblApprovedByLabel", "lblApprovedBy", "lblApprovedDateTimeLabel",
                                 "lblApprovedDateTime"}) {
            show(name, true);
        }
        // With a PDF, a manager looking at someone else's row gets Approve but not Add Notes, and
        // the person gets both. Without a PDF both stay hidden.
        m_cmdApprove->setVisible(hasPDF && (canManageCallSheet() || isThisPerson));
    }
    // Applies to reviewers as well: they cannot approve, but may add a note to their own row.
    m_cmdAddNotes->setVisible(isThisPerson && hasPDF);
}

// The verifier is asked last, so it runs only when there is an approval to give; without a
// verifier, or with any answer but 1, nothing happens.
void CallSheetApprovalCellView::approve() {
    if (!m_callSheet || !m_approval || !m_verifier || m_verifier() != 1) {
        return;
    }
    if (CallSheetApprovals::approve(m_production, *m_approval)) {
        // Filling the row again loads the approval anew and, once it has its date, hides both
        // buttons. This comes before the delegate is told, so the delegate finds the row up to
        // date. A failed approval changes nothing in the row and is not announced.
        setUnitParticipant(m_unitParticipant);
        if (m_delegate) {
            m_delegate->callSheetApprovalCellApprovedCallSheetVersion(this);
        }
    }
}

// The cell does not edit or store the note itself; it hands the approval to the delegate, and
// without one the button has no effect.
void CallSheetApprovalCellView::addNotes() {
    if (m_delegate && m_callSheet && m_approval) {
        m_delegate->callSheetApprovalCellWantsToEditNoteForCallSheetApproval(this, m_approval);
    }
}

}  // namespace tarvo
