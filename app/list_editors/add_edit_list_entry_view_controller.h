// The sheet in which a pick list asks for the title of a new entry or a new title of an existing
// one, with the editor of the list's other columns where it has any. It only collects the values:
// the list checks them, stores them and closes the sheet.

#pragma once

#include "app/list_editors/list_editor_kind.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

class AddEditListEntryViewController;
class PayloadEditor;

class AddEditListEntryViewDelegate {
public:
    virtual ~AddEditListEntryViewDelegate() = default;
    virtual void addEditListEntryViewWantsToCancel(AddEditListEntryViewController* sheet) = 0;
    // The list reads tfTitle(); the sheet stays open until the list closes it.
    virtual void addEditListEntryViewWantsToSave(AddEditListEntryViewController* sheet) = 0;
};

// Main thread only.
class AddEditListEntryViewController : public QWidget {
    Q_OBJECT

public:
    // Adding when `addingNewEntry`, else editing the entry titled `title` with `payload`;
    // headings and the new entry's title from the kind's texts, which also say whether titles are
    // typed in capitals.
    AddEditListEntryViewController(const ListEditorKind& kind, bool managingMaster,
                                   bool addingNewEntry, const QString& title,
                                   const QVariantMap& payload = QVariantMap(),
                                   QWidget* parent = nullptr);

    void setDelegate(AddEditListEntryViewDelegate* delegate) { m_delegate = delegate; }
    bool addingNewEntry() const { return m_addingNewEntry; }

    void save();
    void cancel();

    QLabel* lblTitle() const { return m_lblTitle; }
    QLineEdit* tfTitle() const { return m_tfTitle; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    // None for a list of titles only.
    PayloadEditor* payloadEditor() const { return m_payloadEditor; }
    QVariantMap payload() const;

private:
    AddEditListEntryViewDelegate* m_delegate = nullptr;
    bool m_addingNewEntry;
    QLabel* m_lblTitle = nullptr;
    QLineEdit* m_tfTitle = nullptr;
    QPushButton* m_cmdSave = nullptr;
    PayloadEditor* m_payloadEditor = nullptr;
};

}  // namespace tarvo
