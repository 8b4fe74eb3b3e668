// The sheet that edits one element row of a strip: the element's title and description (shared
// by every strip that carries it, editable only by the element's owner) and the notes and
// character of this placement. The sheet writes nothing: its opener saves what it holds.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/character.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_department_element.h"

#include <QWidget>

class QComboBox;
class QDialog;
class QLineEdit;

namespace tarvo {

class EditElementSheet;

class EditElementViewDelegate {
public:
    virtual ~EditElementViewDelegate() = default;
    virtual void editElementViewWantsToCancel(EditElementSheet* sheet) = 0;
    virtual void editElementViewWantsToSave(EditElementSheet* sheet) = 0;
};

// Main thread only; the production outlives the sheet.
class EditElementSheet : public QWidget {
    Q_OBJECT

public:
    EditElementSheet(kestrin::Production& production, const kestrin::StripPtr& strip,
                     const kestrin::StripDepartmentElementPtr& row, QWidget* parent = nullptr);

    void setDelegate(EditElementViewDelegate* delegate) { m_delegate = delegate; }
    QDialog* presentAsSheet(QWidget* window);
    void dismiss();
    void save();
    void cancel();

    const kestrin::StripDepartmentElementPtr& stripDepartmentElement() const { return m_row; }
    QString title() const;
    QString description() const;
    QString notes() const;
    // The character the box shows, touched or not: "" for the blank entry or none (a row tied to
    // a character no longer on the strip opens with none).
    QString selectedCharacterUUID() const;
    // Whether the element's own title and description may be changed here.
    bool mayEditElement() const { return m_mayEditElement; }
    QComboBox* cmbCharacter() const { return m_cmbCharacter; }
    QLineEdit* tfTitle() const { return m_tfTitle; }

private:
    kestrin::Production& m_production;
    kestrin::StripDepartmentElementPtr m_row;
    EditElementViewDelegate* m_delegate = nullptr;
    kestrin::RecordList<kestrin::Character> m_characters;  // the first is the blank entry
    QLineEdit* m_tfTitle = nullptr;
    QLineEdit* m_tfDescription = nullptr;
    QLineEdit* m_tfNotes = nullptr;
    QComboBox* m_cmbCharacter = nullptr;
    bool m_mayEditElement = false;
};

}  // namespace tarvo
