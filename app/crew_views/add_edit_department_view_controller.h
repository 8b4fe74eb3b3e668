// The department sheet: title, marker, walkie channel, the call-time rule with its minutes or
// phrase, and the back-page column. Its rules live in DepartmentEditorForm; a refusal shows in a
// popover at the field concerned.

#pragma once

#include "app/crew_views/department_editor_form.h"
#include "app/shell/dialogs/popover.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarvo {

class AddEditDepartmentViewDelegate;

// Main thread only; the production or master data outlive the sheet.
class AddEditDepartmentViewController : public QWidget {
    Q_OBJECT

public:
    AddEditDepartmentViewController(DepartmentEditorForm form, QWidget* parent = nullptr);
    ~AddEditDepartmentViewController() override;

    void setDelegate(AddEditDepartmentViewDelegate* delegate) { m_delegate = delegate; }
    void presentAsSheet(QWidget* window);
    void dismiss();

    // The values the controls hold.
    DepartmentSheetValues values() const;
    const DepartmentEditorForm& form() const { return m_form; }
    void save();
    void cancel();

    QLabel* lblHeading() const { return m_lblHeading; }
    QLineEdit* tfTitle() const { return m_tfTitle; }
    QLineEdit* tfMarker() const { return m_tfMarker; }
    QLineEdit* tfPlusMinus() const { return m_tfPlusMinus; }
    QLineEdit* tfPhrase() const { return m_tfPhrase; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    // The call-time buttons by code 1-5, and the column buttons for 0, 2 and 3.
    QRadioButton* callTimeButton(qint64 code) const;
    QRadioButton* columnButton(qint64 column) const;
    Popover* popover() const { return m_popover; }

private:
    void callTimeChanged(qint64 code);

    DepartmentEditorForm m_form;
    AddEditDepartmentViewDelegate* m_delegate = nullptr;
    QLabel* m_lblHeading = nullptr;
    QLineEdit* m_tfTitle = nullptr;
    QLineEdit* m_tfMarker = nullptr;
    QLineEdit* m_tfWalkie = nullptr;
    QLabel* m_lblPlusMinus = nullptr;
    QLineEdit* m_tfPlusMinus = nullptr;
    QLineEdit* m_tfPhrase = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QButtonGroup* m_callTimes = nullptr;
    QButtonGroup* m_columns = nullptr;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
