// The note sheet: the text of a production note with its owner, its creation date and whether it
// is private, for a new note (the current user's, dated today) or one to edit; or of a saved
// (master) note, whose owner is the current user. The sheet writes nothing: its opener reads the
// text and the private box back, writes the note and dismisses it.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/master_note.h"
#include "kestrin/records/note.h"

#include <QWidget>

class QCheckBox;
class QDialog;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tarvo {

class AddEditNoteSheet;

class AddEditNoteViewDelegate {
public:
    virtual ~AddEditNoteViewDelegate() = default;
    virtual void addEditNoteViewWantsToCancel(AddEditNoteSheet* sheet) = 0;
    virtual void addEditNoteViewWantsToSave(AddEditNoteSheet* sheet) = 0;
};

// Main thread only. The production outlives the sheet.
class AddEditNoteSheet : public QWidget {
    Q_OBJECT

public:
    // `note` is the note to edit; none for a new note.
    AddEditNoteSheet(kestrin::Production& production, const kestrin::NotePtr& note,
                     QWidget* parent = nullptr);
    // A saved note of the user's master database (`note`; none for a new one), the user named by
    // their master participant.
    AddEditNoteSheet(kestrin::MasterData& masterData, const QString& tarvoSystemUserUUID,
                     const kestrin::MasterNotePtr& note, QWidget* parent = nullptr);
    // The note of an approval of a call-sheet or production report version, `notes` its text: the
    // approver (`approverUUID`, a participant) as its owner, no date and no private box.
    AddEditNoteSheet(kestrin::Production& production, const QString& approverUUID,
                     const QString& notes, QWidget* parent = nullptr);

    void setDelegate(AddEditNoteViewDelegate* delegate) { m_delegate = delegate; }
    QDialog* presentAsSheet(QWidget* window);
    void dismiss();
    void save();
    void cancel();

    const kestrin::NotePtr& note() const { return m_note; }
    QString noteText() const;
    bool isPrivate() const;
    QPlainTextEdit* txtNote() const { return m_txtNote; }
    QCheckBox* chkPrivate() const { return m_chkPrivate; }
    QLabel* lblTitle() const { return m_lblTitle; }
    QLabel* lblOwner() const { return m_lblOwner; }
    QLabel* lblCreatedDate() const { return m_lblCreatedDate; }
    QPushButton* cmdSave() const { return m_cmdSave; }

private:
    explicit AddEditNoteSheet(QWidget* parent);
    void showNote(const QString& heading, const QString& text, const QString& owner,
                  const QString& createdDate, bool isPrivate);

    kestrin::NotePtr m_note;
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblOwner = nullptr;
    QLabel* m_lblCreatedDate = nullptr;
    QPlainTextEdit* m_txtNote = nullptr;
    QCheckBox* m_chkPrivate = nullptr;
    QPushButton* m_cmdSave = nullptr;
    AddEditNoteViewDelegate* m_delegate = nullptr;
};

}  // namespace tarvo
