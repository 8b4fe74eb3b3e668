// The contract between the call-sheet window and the panes of its tabs. The window makes a pane
// when its tab is chosen, hands it a weak reference to itself, the stripboard and then the day
// (which loads the pane's records), and tells it to give its records back before dropping it.

#pragma once

#include "kestrin/core/record.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <vector>

namespace kestrin {
class Production;
}

namespace tarvo {

class CallSheetPane;
class Document;

// What a pane may ask of the call-sheet window that shows it. The window outlives its panes.
class CallSheetPaneHost {
public:
    virtual ~CallSheetPaneHost() = default;
    // Whether the current user may change the call sheet; panes never decide this themselves.
    virtual bool canManageCallSheet() const = 0;
    virtual kestrin::StripBoardDayPtr stripBoardDay() const = 0;
    virtual kestrin::StripBoardPtr stripBoard() const = 0;
    // The open production of the window's document; null once the document has closed.
    virtual kestrin::Production* production() const = 0;
    virtual Document* document() const = 0;
    // The window's content widget: the parent of the sheets and popovers an editor shows.
    virtual QWidget* callSheetWidget() = 0;
    // Opens the editor `identifier` for `pane` with `sender` (the record it edits, as a
    // std::shared_ptr in the variant). Answers false when the identifier names no editor.
    virtual bool performSegue(const QString& identifier, CallSheetPane* pane,
                              const QVariant& sender) = 0;
    // The crew pane's requests of the window: notifications for a department (of the given rows)
    // or one crew member, and the unit's picker of crew for an additional-crew line.
    virtual void sendNotificationToScheduledDepartmentUUID(
        const QString& scheduledDepartmentUUID, const std::vector<kestrin::RecordPtr>& rows) {
        Q_UNUSED(scheduledDepartmentUUID);
        Q_UNUSED(rows);
    }
    virtual void callSheetParticipantCellWantsToNotifyScheduledDepartmentParticipant(
        const kestrin::ScheduledDepartmentParticipant& row) {
        Q_UNUSED(row);
    }
    // Notify on a cast or extras row: a notification to the actor of the scheduled actor.
    virtual void callSheetActorCellWantsToNotifyScheduledActorUUID(
        const QString& scheduledActorUUID) {
        Q_UNUSED(scheduledActorUUID);
    }
    virtual void callSheetParticipantsWantsToAddParticipants(
        const QString& departmentParticipantTitleUUID, const QString& scheduledDepartmentUUID) {
        Q_UNUSED(departmentParticipantTitleUUID);
        Q_UNUSED(scheduledDepartmentUUID);
    }
};

// A pane of one tab (or one area of a tab). Main thread only; the window owns the pane's widget
// while it is shown and deletes it after cleanHouse().
class CallSheetPane : public QWidget {
    Q_OBJECT

public:
    explicit CallSheetPane(QWidget* parent = nullptr);
    ~CallSheetPane() override;

    // The window (a weak back-reference): set first.
    virtual void setCallSheetViewController(CallSheetPaneHost* host);
    CallSheetPaneHost* callSheetViewController() const { return m_host; }
    // Set second.
    virtual void setStripBoard(const kestrin::StripBoardPtr& stripBoard);
    const kestrin::StripBoardPtr& stripBoard() const { return m_stripBoard; }
    // Set last: loads the day's records. A repeated call gives back what the previous load
    // took before it loads again.
    virtual void setStripBoardDay(const kestrin::StripBoardDayPtr& stripBoardDay);
    const kestrin::StripBoardDayPtr& stripBoardDay() const { return m_stripBoardDay; }
    // Gives every record the pane holds back to the production's caches. Safe to call twice.
    virtual void cleanHouse() = 0;

    // The rows the crew pane shows (its departments, crew and other rows); empty for others.
    virtual std::vector<kestrin::RecordPtr> participantEntities() const { return {}; }

    // The notes-pane variant (transportation 1, production 2, script 3); others ignore it.
    virtual void setUsingViewFor(int usingViewFor) { m_usingViewFor = usingViewFor; }
    int usingViewFor() const { return m_usingViewFor; }

protected:
    // The production through the window, or null.
    kestrin::Production* currentProduction() const;
    bool canManageCallSheet() const;
    // The file owner, or a schedule owner of the board's unit: who edits times and drags rows.
    bool isFileOwnerOrScheduleOwner() const;
    // Writes one column of the pane's day (a StripBoardDay column number) through
    // kestrin::setCallSheetDayText or setCallSheetDayInteger.
    bool saveDayText(int column, const QString& value);
    bool saveDayInteger(int column, qint64 value);
    // Runs the write in a unit of work of its own. When it fails the unit puts what it touched
    // back as the file holds it, the pane shows the day again and the user is told; gives whether
    // the change was kept.
    bool keepEdit(const std::function<bool(kestrin::UnitOfWork&)>& write);
    // Tells the user an edit of the pane was refused by the file.
    void tellEditRefused();

private:
    CallSheetPaneHost* m_host = nullptr;
    kestrin::StripBoardPtr m_stripBoard;
    kestrin::StripBoardDayPtr m_stripBoardDay;
    int m_usingViewFor = 0;
};

}  // namespace tarvo
