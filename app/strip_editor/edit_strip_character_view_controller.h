// The strip character editor: a sheet over the strip window that edits what is particular to one
// cast member on one strip, the preparation time (hours and minutes) and notes. Save writes them
// and tells the delegate (the breakdown pane), which shows the row again and dismisses the sheet;
// a save that could not be written keeps the sheet open and says so.

#pragma once

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/dialogs/shown_alert.h"
#include "app/strip_editor/edit_strip_character_form.h"

#include <QPointer>
#include <QWidget>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

class EditStripCharacterViewController;

class EditStripCharacterViewDelegate {
public:
    virtual ~EditStripCharacterViewDelegate() = default;
    virtual void editStripCharacterViewWantsToCancel(EditStripCharacterViewController* editor) = 0;
    // The strip character is saved already.
    virtual void editStripCharacterViewWantsToSave(EditStripCharacterViewController* editor) = 0;
};

// Main thread only; the production outlives the editor.
class EditStripCharacterViewController : public QWidget {
    Q_OBJECT

public:
    EditStripCharacterViewController(kestrin::Production& production,
                                     const kestrin::StripCharacterPtr& stripCharacter,
                                     QWidget* parent = nullptr);

    // A delegate that is a QObject is watched: once it is gone, delegate() is null and Save and
    // Cancel close the sheet themselves.
    void setDelegate(EditStripCharacterViewDelegate* delegate);
    EditStripCharacterViewDelegate* delegate() const;
    const kestrin::StripCharacterPtr& stripCharacter() const { return m_form.stripCharacter(); }
    QDialog* presentAsSheet(QWidget* window);
    void dismiss();

    void save();
    void cancel();
    // Editing of a field ended: the time fields show the total split again.
    void controlTextDidEndEditing();

    QLabel* lblHeading() const { return m_lblHeading; }
    QLineEdit* tfPrepHours() const { return m_tfPrepHours; }
    QLineEdit* tfPrepMinutes() const { return m_tfPrepMinutes; }
    QLineEdit* tfNotes() const { return m_tfNotes; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    AlertViewController* currentAlert() const { return m_shownAlert.alert(); }

private:
    EditStripCharacterForm m_form;
    EditStripCharacterViewDelegate* m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_delegateWatched = false;
    QLabel* m_lblHeading = nullptr;
    QLineEdit* m_tfPrepHours = nullptr;
    QLineEdit* m_tfPrepMinutes = nullptr;
    QLineEdit* m_tfNotes = nullptr;
    QPushButton* m_cmdSave = nullptr;
    ShownAlert m_shownAlert;
};

}  // namespace tarvo
