// A stripboard's notes and approvals, apart from the window's tabs: the notes the current user may
// see (everybody's public ones and their own private ones) oldest first, the approvals by
// approver, and what the tabs write: a note's delete, approvers added in one write, an approval
// given manually or after an online log-in, and an approval's delete. Every change to the
// approvals is announced with StripBoardChanges::stripBoardActiveChanged.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/note.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_approval.h"

#include <QString>
#include <QStringList>

namespace tarvo {

// Main thread only. The production outlives the object; every listed record holds one use.
class StripBoardNotesApprovals {
public:
    // How an approval was given.
    static constexpr qint64 kDigitalApproval = 1;
    static constexpr qint64 kManualApproval = 2;

    explicit StripBoardNotesApprovals(kestrin::Production& production);
    ~StripBoardNotesApprovals();
    StripBoardNotesApprovals(const StripBoardNotesApprovals&) = delete;
    StripBoardNotesApprovals& operator=(const StripBoardNotesApprovals&) = delete;

    // Lists the board's notes and approvals; none empties both.
    void setStripBoard(const kestrin::StripBoardPtr& board);
    void refreshNotes();
    void refreshApprovals();
    void cleanHouse();

    const kestrin::RecordList<kestrin::Note>& notes() const { return m_notes; }
    const kestrin::RecordList<kestrin::StripBoardApproval>& approvals() const {
        return m_approvals;
    }

    // Soft-deletes the note (its owner's own) and takes it out of the list.
    bool deleteNote(const kestrin::NotePtr& note);

    // One pending approval per participant, all written as one action.
    bool addApprovers(const QStringList& participantUUIDs);
    // Marks the approval given by the current user now, by the method.
    bool approve(const kestrin::StripBoardApprovalPtr& approval, qint64 method);
    bool deleteApproval(const kestrin::StripBoardApprovalPtr& approval);

private:
    kestrin::Production& m_production;
    kestrin::StripBoardPtr m_board;
    kestrin::RecordList<kestrin::Note> m_notes;
    kestrin::RecordList<kestrin::StripBoardApproval> m_approvals;
};

}  // namespace tarvo
