// The sheet in which the user writes or changes one styled call-sheet note: its text, font, size
// and border, background and text colours, and for an on-site note the on-site item it is about.
// It stores the Note record and then tells its opener, which files the note where it belongs.

#pragma once

#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/dialogs/popover.h"
#include "kestrin/core/production.h"
#include "kestrin/records/call_sheet_note.h"
#include "kestrin/records/note.h"
#include "kestrin/records/on_site_item.h"

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tarvo {

class CallSheetNoteViewDelegate;

// Main thread only. The opener sets the note, the kind and (editing an on-site note) its link
// before calling load(), and dismisses the sheet from the delegate methods. The on-site items it
// offers are held until it goes.
class CallSheetNoteViewController : public QWidget {
    Q_OBJECT

public:
    // The colour wells by tag.
    enum Well { BorderWell = 1, BackgroundWell = 2, TextWell = 3 };

    explicit CallSheetNoteViewController(kestrin::Production& production,
                                         QWidget* parent = nullptr);
    ~CallSheetNoteViewController() override;

    void setNote(const kestrin::NotePtr& note) { m_note = note; }
    const kestrin::NotePtr& note() const { return m_note; }
    void setCallSheetNoteType(qint64 type) { m_callSheetNoteType = type; }
    qint64 callSheetNoteType() const { return m_callSheetNoteType; }
    void setAdditionalCrewNote(bool value) { m_additionalCrewNote = value; }
    void setCallSheetNote(const kestrin::CallSheetNotePtr& note) { m_callSheetNote = note; }
    const kestrin::CallSheetNotePtr& callSheetNote() const { return m_callSheetNote; }
    void setDelegate(CallSheetNoteViewDelegate* delegate) { m_delegate = delegate; }
    // The chosen on-site item (kind 8), "" for none.
    const QString& selectedOnSiteItemUUID() const { return m_selectedOnSiteItemUUID; }

    // Fills the controls from the note and the kind (heading, item box).
    void load();
    // Stores the note and tells the opener; for kind 8 without a chosen item asks for one and
    // stores nothing.
    void save();
    void cancel();
    // A colour chosen in a well (the wells' action).
    void changeColor(int tag, const QColor& color);
    // The item box ended editing: offers to add a typed title that is not in the list.
    void itemEditingFinished();

    // The controls, for the opener's tests.
    QLabel* lblHeading() const { return m_lblHeading; }
    QPlainTextEdit* txtNote() const { return m_txtNote; }
    QComboBox* cmbFont() const { return m_cmbFont; }
    QComboBox* cmbSize() const { return m_cmbSize; }
    QComboBox* cmbItem() const { return m_cmbItem; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    QColor wellColor(int tag) const;
    const kestrin::RecordList<kestrin::OnSiteItem>& onSiteItems() const { return m_items; }
    Popover* popover() const { return m_popover; }

private:
    void buildView();
    void previewFont();
    void itemSelectionChanged();
    void enableSave();
    void showWell(int tag);
    // Shows the alert beside the item box in the one popover slot; a click closes it, then calls
    // `answer` with the button while the view lives.
    void showAlert(const QString& name, const QString& title, const QString& message,
                   const QString& button1, const QString& button2,
                   std::function<void(AlertAnswer button)> answer);
    // The answer to adding the typed item: "Yes" (button 1) adds and selects it, "No" empties
    // the box.
    void addItemAnswered(AlertAnswer button, const QString& typed);

    kestrin::Production* m_production;
    kestrin::NotePtr m_note;
    kestrin::CallSheetNotePtr m_callSheetNote;
    qint64 m_callSheetNoteType = 0;
    bool m_additionalCrewNote = false;
    QString m_selectedOnSiteItemUUID;
    CallSheetNoteViewDelegate* m_delegate = nullptr;
    kestrin::RecordList<kestrin::OnSiteItem> m_items;
    std::array<QColor, 4> m_colors;  // by tag; 0 unused
    bool m_loading = false;

    QLabel* m_lblHeading = nullptr;
    QFrame* m_frame = nullptr;
    QPlainTextEdit* m_txtNote = nullptr;
    QComboBox* m_cmbFont = nullptr;
    QComboBox* m_cmbSize = nullptr;
    std::array<QPushButton*, 4> m_wells{};
    QLabel* m_lblItem = nullptr;
    QComboBox* m_cmbItem = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
