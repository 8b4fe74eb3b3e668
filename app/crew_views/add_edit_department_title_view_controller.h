// The department title sheet: the title, the four flags that place people with the title
// (above the line, call-sheet header and footer, sides) and the call-time rule with its minutes.
// Its rules live in DepartmentTitleEditorForm; a refusal shows in a popover at the title field.

#pragma once

#include "app/crew_views/department_title_editor_form.h"
#include "app/shell/dialogs/popover.h"

#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarvo {

class AddEditDepartmentTitleViewDelegate;

// Main thread only; the production or master data outlive the sheet.
class AddEditDepartmentTitleViewController : public QWidget {
    Q_OBJECT

public:
    AddEditDepartmentTitleViewController(DepartmentTitleEditorForm form, QWidget* parent = nullptr);
    ~AddEditDepartmentTitleViewController() override;

    void setDelegate(AddEditDepartmentTitleViewDelegate* delegate) { m_delegate = delegate; }
    void presentAsSheet(QWidget* window);
    void dismiss();

    DepartmentTitleSheetValues values() const;
    const DepartmentTitleEditorForm& form() const { return m_form; }
    void save();
    void cancel();

    QLabel* lblHeading() const { return m_lblHeading; }
    QLineEdit* tfTitle() const { return m_tfTitle; }
    QLineEdit* tfPlusMinus() const { return m_tfPlusMinus; }
    QCheckBox* chkAboveTheLine() const { return m_chkAboveTheLine; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    // The call-time buttons by code: 10 and 1-4.
    QRadioButton* callTimeButton(qint64 code) const;
    Popover* popover() const { return m_popover; }

private:
    void callTimeChanged(qint64 code);

    DepartmentTitleEditorForm m_form;
    AddEditDepartmentTitleViewDelegate* m_delegate = nullptr;
    QLabel* m_lblHeading = nullptr;
    QLineEdit* m_tfTitle = nullptr;
    QCheckBox* m_chkAboveTheLine = nullptr;
    QCheckBox* m_chkHeader = nullptr;
    QCheckBox* m_chkFooter = nullptr;
    QCheckBox* m_chkSides = nullptr;
    QLabel* m_lblPlusMinus = nullptr;
    QLineEdit* m_tfPlusMinus = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QButtonGroup* m_callTimes = nullptr;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
