// The strip views' pick-list sheet: a heading, the mode's rows of two lines (one or several
// chosen; a tick on the chosen report department or characters), Save and Cancel, and in the
// characters mode a button for a new character. Save is offered while a row is chosen; the
// scenes-to-remove mode refuses to take every scene off the strip. The sheet writes nothing and
// never closes itself: its opener answers both buttons.

#pragma once

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/strip_editor/strip_pick_list.h"
#include "kestrin/core/change_connections.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class QLabel;
class QListView;
class QPushButton;
class QStandardItemModel;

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
class StripPickListSheet : public QWidget {
    Q_OBJECT

public:
    StripPickListSheet(kestrin::Production& production, int mode, StripPickList::Inputs inputs,
                       QWidget* parent = nullptr);
    ~StripPickListSheet() override;

    // Closes the sheet `open` holds, then opens a new one of the mode over `window`'s window with
    // the delegate; `open` holds the new sheet, which is also returned.
    static StripPickListSheet* openSheet(QPointer<StripPickListSheet>& open,
                                         kestrin::Production& production, int mode,
                                         StripPickList::Inputs inputs,
                                         StripPickListDelegate* delegate, QWidget* window);

    void setDelegate(StripPickListDelegate* delegate) { m_delegate = delegate; }
    int mode() const { return m_list->mode(); }
    const StripPickList& list() const { return *m_list; }
    // Chooses the rows as a click would (tests and keyboard use).
    void chooseRows(const std::vector<int>& rows);
    std::vector<int> chosenRows() const;
    void save();
    void cancel();

    QLabel* lblHeading() const { return m_lblHeading; }
    QListView* tvParticipants() const { return m_tvParticipants; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    QPushButton* cmdAddCharacter() const { return m_cmdAddCharacter; }
    AlertViewController* message() const { return m_message; }
    // Whether the row shows its tick.
    bool rowTicked(int row) const;

private:
    void reload();
    void selectionChanged();
    void tickChosenRows(const std::vector<int>& rows);
    // A character's own notice rewrites its row's first line alone (number and name); a notice
    // of several characters, `characterUUID` empty, gives every character row its line afresh.
    void characterChanged(const QString& characterUUID);

    kestrin::Production& m_production;
    std::unique_ptr<StripPickList> m_list;
    StripPickListDelegate* m_delegate = nullptr;
    QStandardItemModel* m_model = nullptr;
    QLabel* m_lblHeading = nullptr;
    QListView* m_tvParticipants = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdAddCharacter = nullptr;
    QPointer<AlertViewController> m_message;
    kestrin::ChangeConnections m_changes;
};

}  // namespace tarvo
