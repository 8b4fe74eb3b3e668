// The sheet that edits one line of additional crew (a number of people of one department title)
// or of special equipment (an item and its quantity), for a shoot day, a strip's department or a
// call sheet. It offers to add a missing title or equipment item, guards derived call-sheet lines,
// writes the line and hands it back to its opener, which dismisses the sheet.

#pragma once

#include "app/shell/dialogs/alert_answer.h"
#include "app/strip_editor/additional_crew_editor_form.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

class AddEditAdditionalCrewSheet;
class AlertViewController;
class Popover;

// The opener of the sheet. Each opener answers the save of the kind it opens; `addedNew` tells
// an insert from an update. The sheet never closes itself.
class AddEditAdditionalCrewViewDelegate {
public:
    virtual ~AddEditAdditionalCrewViewDelegate() = default;
    virtual void addEditAdditionalCrewViewWantsToCancel(AddEditAdditionalCrewSheet* sheet) = 0;
    virtual void addEditAdditionalCrewViewWantsToSaveAdditionalCrew(
        AddEditAdditionalCrewSheet* sheet, const kestrin::AdditionalCrewPtr& crew, bool addedNew) {
        Q_UNUSED(sheet);
        Q_UNUSED(crew);
        Q_UNUSED(addedNew);
    }
    virtual void addEditAdditionalCrewViewWantsToSaveStripDepartmentAdditionalCrew(
        AddEditAdditionalCrewSheet* sheet, const kestrin::StripDepartmentAdditionalCrewPtr& crew,
        bool addedNew) {
        Q_UNUSED(sheet);
        Q_UNUSED(crew);
        Q_UNUSED(addedNew);
    }
    virtual void addEditAdditionalCrewViewWantsToSaveScheduledDepartmentAdditionalCrew(
        AddEditAdditionalCrewSheet* sheet,
        const kestrin::ScheduledDepartmentAdditionalCrewPtr& crew, bool addedNew) {
        Q_UNUSED(sheet);
        Q_UNUSED(crew);
        Q_UNUSED(addedNew);
    }
    virtual void addEditAdditionalCrewViewWantsToSaveStripDepartmentSpecialEquipment(
        AddEditAdditionalCrewSheet* sheet,
        const kestrin::StripDepartmentSpecialEquipmentPtr& equipment, bool addedNew) {
        Q_UNUSED(sheet);
        Q_UNUSED(equipment);
        Q_UNUSED(addedNew);
    }
};

// Main thread only. The production outlives the sheet; the records it lists are given back when
// it goes away.
class AddEditAdditionalCrewSheet : public QWidget {
    Q_OBJECT

public:
    // A new record for a strip's department: crew, or equipment when `equipment`.
    static AddEditAdditionalCrewSheet* forNewStripDepartmentLine(kestrin::Production& production,
                                                                 const QString& stripDepartmentUUID,
                                                                 bool equipment,
                                                                 QWidget* parent = nullptr);

    AddEditAdditionalCrewSheet(kestrin::Production& production,
                               AdditionalCrewEditorForm::Records records,
                               QWidget* parent = nullptr);
    ~AddEditAdditionalCrewSheet() override;

    void setDelegate(AddEditAdditionalCrewViewDelegate* delegate) { m_delegate = delegate; }
    QDialog* presentAsSheet(QWidget* window);
    void dismiss();

    void save();
    void cancel();

    AdditionalCrewEditorForm& form() { return *m_form; }
    QLabel* lblHeading() const { return m_lblHeading; }
    QComboBox* cmbDepartment() const { return m_cmbDepartment; }
    QComboBox* cmbTitle() const { return m_cmbTitle; }
    QLineEdit* tfNeeded() const { return m_tfNeeded; }
    // The alert on show, or null.
    AlertViewController* currentAlert() const;

    // The ends of editing the fields (also driven by tests).
    void neededEditingEnded();
    void firstListEditingEnded();
    void titleEditingEnded();

private:
    void reloadFirstList();
    void reloadTitles();
    // Shows the alert beside `anchor` in place of the last one; a click closes it, then calls
    // `answer` (if given) with the button.
    void showAlert(const QString& name, const QString& title, const QString& message,
                   const QString& button1, const QString& button2, QWidget* anchor,
                   void (AddEditAdditionalCrewSheet::*answer)(AlertAnswer button) = nullptr);
    // The answers of the questions: "Yes" (button 2) takes the typed value, "No" puts it back.
    void overrideAnswered(AlertAnswer button);
    void newEquipmentAnswered(AlertAnswer button);
    void newTitleAnswered(AlertAnswer button);
    // "Yes" (button 2) adds the box's typed text through `add` and fills the lists again; any
    // other answer empties the box.
    void addTypedOnYes(AlertAnswer button, QComboBox* box,
                       bool (AdditionalCrewEditorForm::*add)(const QString& title),
                       void (AddEditAdditionalCrewSheet::*reload)());

    kestrin::Production& m_production;
    std::unique_ptr<AdditionalCrewEditorForm> m_form;
    AddEditAdditionalCrewViewDelegate* m_delegate = nullptr;
    QLabel* m_lblHeading = nullptr;
    QLabel* m_lblDepartment = nullptr;
    QLabel* m_lblTitle = nullptr;
    QComboBox* m_cmbDepartment = nullptr;
    QComboBox* m_cmbTitle = nullptr;
    QLineEdit* m_tfNeeded = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPointer<AlertViewController> m_alert;
    bool m_skipIt = false;
};

}  // namespace tarvo
