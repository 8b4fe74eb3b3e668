// The strip views' pick-list sheet: a heading, the mode's rows (one or several chosen), Save and
// Cancel, and in the characters mode a button for a new character. Save is offered while a row
// is chosen; the scenes-to-remove mode refuses to take every scene off the strip. The sheet
// writes nothing and never closes itself: its opener answers both buttons.

#pragma once

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/alert_view_controller_delegate.h"
#include "app/strip_editor/strip_pick_list.h"
#include "kestrin/platform/notification_center.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QListView;
class QPushButton;
class QStringListModel;

namespace tarvo {

class StripPickListSheet;

class StripPickListDelegate {
public:
    virtual ~StripPickListDelegate() = default;
    virtual void stripPickListWantsToCancel(StripPickListSheet* sheet) = 0;
    // The chosen rows' records in list order (one record in the single-choice modes); the
    // sheet's mode tells what they are.
    virtual void stripPickListWantsToSave(StripPickListSheet* sheet,
                                          const kestrin::RecordList<kestrin::Record>& chosen) = 0;
    virtual void stripPickListWantsToAddCharacter(StripPickListSheet* sheet) { Q_UNUSED(sheet); }
};

// Main thread only. Holds one use of each listed record until it goes.
class StripPickListSheet : public QWidget, public AlertViewControllerDelegate {
    Q_OBJECT

public:
    StripPickListSheet(kestrin::Production& production, int mode, StripPickList::Inputs inputs,
                       QWidget* parent = nullptr);
    ~StripPickListSheet() override;

    void setDelegate(StripPickListDelegate* delegate) { m_delegate = delegate; }
    int mode() const { return m_list->mode(); }
    const StripPickList& list() const { return *m_list; }
    // Chooses the rows as a click would (tests and keyboard use).
    void chooseRows(const std::vector<int>& rows);
    std::vector<int> chosenRows() const;
    void save();
    void cancel();
    void alertViewControllerDidClickButton(AlertViewController* alert, qint64 button) override;

    QLabel* lblHeading() const { return m_lblHeading; }
    QListView* tvParticipants() const { return m_tvParticipants; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    QPushButton* cmdAddCharacter() const { return m_cmdAddCharacter; }
    AlertViewController* message() const { return m_message; }

private:
    void reload();
    void selectionChanged();

    std::unique_ptr<StripPickList> m_list;
    StripPickListDelegate* m_delegate = nullptr;
    QStringListModel* m_model = nullptr;
    QLabel* m_lblHeading = nullptr;
    QListView* m_tvParticipants = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdAddCharacter = nullptr;
    QPointer<AlertViewController> m_message;
    kestrin::NotificationCenter::ObserverToken m_token = 0;
};

}  // namespace tarvo
