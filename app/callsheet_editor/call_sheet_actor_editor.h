// What the cast and extra actor times editors share: the times core with its pickers, the one
// popover of their alerts, the contract date, the reading of a typed time, and the bump list with
// its add, edit and delete buttons. Each editor lays out its own controls around these.

#pragma once

#include "app/callsheet_editor/call_sheet_actor_times.h"
#include "app/callsheet_editor/call_sheet_extra_bump_cell_view.h"
#include "app/callsheet_panels/call_sheet_pane.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/sheet_host.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>

Q_DECLARE_METATYPE(kestrin::ScheduledActorPtr)

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tarvo {

class CallSheetActorPickers;

// Main thread only.
class CallSheetActorEditor : public QWidget, public CallSheetExtraBumpCellDelegate {
    Q_OBJECT

public:
    ~CallSheetActorEditor() override;

    CallSheetActorTimes& times() { return *m_times; }
    CallSheetActorPickers* pickers() const { return m_pickers; }
    Popover* popover() const { return m_popover; }
    QListWidget* tvBumps() const { return m_tvBumps; }
    QPushButton* cmdAddBump() const { return m_cmdAddBump; }
    QPushButton* cmdDeleteBump() const { return m_cmdDeleteBump; }

    // Asks whether to remove the selected bump; "Yes" takes it out of the bumps and fades its row
    // out of the list (kBumpRowFadeMs).
    void deleteBump();
    static constexpr int kBumpRowFadeMs = 250;
    void callSheetExtraBumpCellWantsToEditBump(CallSheetExtraBumpCellView* cell) override;

protected:
    CallSheetActorEditor(kestrin::Production& production,
                         const kestrin::ScheduledActorPtr& scheduledActor, QWidget* parent);

    // A tag-1 time field: when its editing ends its text is read and rewritten, or the "Time"
    // alert shows beside it.
    void watchTimeField(QLineEdit* field);
    // The contract date field, showing the actor's date, and the button that picks another.
    void setUpContractDate(QLineEdit* field, QPushButton* pickButton);
    const QString& contractSignedDate() const { return m_contractSignedDate; }
    void reloadBumps();
    void closePopover();
    // An alert of Save ("Save Actor Times", one button) beside `anchor`; its click closes it and
    // puts the focus in `focusOnAnswer`, if given.
    void showSaveAlert(const QString& name, const QString& message, QWidget* anchor,
                       QWidget* focusOnAnswer = nullptr);
    void showSaveFailed();
    // The invalid-time alert beside `field`, in the editor's one popover slot.
    void showInvalidTime(QWidget* field);
    // Whether a click on the invalid-time alert gives the focus back to the refused field (the
    // cast editor's; the extra editor only closes it).
    void setFocusBackAfterInvalidTime(bool back) { m_focusBackAfterInvalidTime = back; }

    std::unique_ptr<CallSheetActorTimes> m_times;
    CallSheetActorPickers* m_pickers = nullptr;
    QListWidget* m_tvBumps = nullptr;
    QPushButton* m_cmdAddBump = nullptr;
    QPushButton* m_cmdDeleteBump = nullptr;

private:
    CallSheetTimeField::AfterDismiss afterInvalidTime(QWidget* field);
    // The bump a row of the list shows, while it is still one of the bumps.
    kestrin::EntityBumpPtr listedBump(QListWidgetItem* item) const;
    void fadeOutBumpRow(const QString& entityBumpUUID);

    QPointer<Popover> m_popover;
    QString m_contractSignedDate;
    bool m_focusBackAfterInvalidTime = false;
};

// The window's segue of an actor editor: the editor as a sheet of the window for the scheduled
// actor the pane handed over. A pane that takes the editor's answers becomes its delegate and
// dismisses it; without one the editor closes its sheet itself on either answer.
template <class Editor>
bool openActorEditorSheet(CallSheetPaneHost& window, CallSheetPane* pane, const QVariant& sender) {
    const auto scheduledActor = sender.value<kestrin::ScheduledActorPtr>();
    kestrin::Production* production = window.production();
    if (!scheduledActor || !production) {
        return false;
    }
    auto* editor = new Editor(*production, scheduledActor);
    editor->setDelegate(dynamic_cast<typename Editor::Delegate*>(pane));
    SheetHost::presentAsSheet(editor, window.callSheetWidget());
    return true;
}

}  // namespace tarvo
