// The new production's owner sheet: first and last name, department and title, shown once over
// the main window right after a new production was made. Done checks the entries (a message at
// the box concerned) and hands the sheet to its delegate, which writes the entries and dismisses
// it; there is no cancel.

#pragma once

#include "app/crew_views/owner_department_form.h"

#include <QWidget>

class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;

namespace tarvo {

class OwnerDepartmentSheet;

class OwnerDepartmentDelegate {
public:
    virtual ~OwnerDepartmentDelegate() = default;
    // Reads the entries, writes them and dismisses the sheet.
    virtual void updateUserDepartmentAndTitle(OwnerDepartmentSheet* sheet) = 0;
};

// Main thread only. The production outlives the sheet.
class OwnerDepartmentSheet : public QWidget {
    Q_OBJECT

public:
    explicit OwnerDepartmentSheet(kestrin::Production& production, QWidget* parent = nullptr);

    void setDelegate(OwnerDepartmentDelegate* delegate) { m_delegate = delegate; }
    QDialog* presentAsSheet(QWidget* window);
    void dismiss();
    void done();

    const OwnerDepartmentForm& form() const { return m_form; }
    QString firstName() const;
    QString lastName() const;
    QString selectedDepartmentUUID() const { return m_form.selectedDepartmentUUID(); }
    QString selectedTitleUUID() const { return m_form.selectedTitleUUID(); }
    QLineEdit* tfFirstName() const { return m_tfFirstName; }
    QLineEdit* tfLastName() const { return m_tfLastName; }
    QComboBox* cmbDepartment() const { return m_cmbDepartment; }
    QComboBox* cmbTitle() const { return m_cmbTitle; }
    // The name of the message shown last, "" for none (tests).
    const QString& lastMessage() const { return m_lastMessage; }

private:
    void fillTitles();

    OwnerDepartmentForm m_form;
    QLineEdit* m_tfFirstName = nullptr;
    QLineEdit* m_tfLastName = nullptr;
    QComboBox* m_cmbDepartment = nullptr;
    QComboBox* m_cmbTitle = nullptr;
    QString m_lastMessage;
    OwnerDepartmentDelegate* m_delegate = nullptr;
};

}  // namespace tarvo
