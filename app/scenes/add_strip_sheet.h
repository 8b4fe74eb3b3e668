// The new-strip sheet of a scene: title, strip type and "Applies To", phase, description, INT/EXT,
// set and DAY/NIGHT (a typed entry that is not listed is offered for adding), continuity day, the
// set-up, shoot and breakdown times with their total, eighths with their page text, and notes.
// Save checks the title, the strip type and "Applies To" and hands the sheet to its opener, which
// makes the strip from newStripValues().

#pragma once

#include "app/scenes/scene_strips.h"
#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/dialogs/popover.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_group.h"
#include "kestrin/records/scene.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

class AddStripSheet;

class AddStripViewDelegate {
public:
    virtual ~AddStripViewDelegate() = default;
    virtual void saveStrip(AddStripSheet* sheet) = 0;
    virtual void cancelStripAdd(AddStripSheet* sheet) = 0;
};

// Main thread only. The production and the scene outlive the sheet.
class AddStripSheet : public QWidget {
    Q_OBJECT

public:
    // `description` opens the description field (the text picked first in the script pane).
    AddStripSheet(kestrin::Production& production, const kestrin::ScenePtr& scene, bool isPartial,
                  const QString& description, QWidget* parent = nullptr);
    ~AddStripSheet() override;

    void setDelegate(AddStripViewDelegate* delegate) { m_delegate = delegate; }
    QDialog* presentAsSheet(QWidget* window);
    void dismiss();
    void save();
    void cancel();
    // The values of the strip to make, read from the sheet's fields.
    kestrin::NewStripValues newStripValues() const;
    const kestrin::ScenePtr& scene() const { return m_scene; }
    bool isPartial() const { return m_isPartial; }

    // What leaving a field does (the time pairs, eighths and the heading entries).
    void fieldEditingFinished(QWidget* field);

    QLineEdit* tfTitle() const { return m_tfTitle; }
    QComboBox* cmbDepartmentGroup() const { return m_cmbDepartmentGroup; }
    QComboBox* cmbDepartment() const { return m_cmbDepartment; }
    QComboBox* cmbPhase() const { return m_cmbPhase; }
    QComboBox* cmbIntExt() const { return m_cmbIntExt; }
    QComboBox* cmbSet() const { return m_cmbSet; }
    QComboBox* cmbDayNight() const { return m_cmbDayNight; }
    QLineEdit* tfEighths() const { return m_tfEighths; }
    QLineEdit* tfPages() const { return m_tfPages; }
    QLineEdit* tfSetupHours() const { return m_tfSetupHours; }
    QLineEdit* tfSetupMinutes() const { return m_tfSetupMinutes; }
    QLineEdit* tfTotalHours() const { return m_tfTotalHours; }
    QLineEdit* tfTotalMinutes() const { return m_tfTotalMinutes; }
    QLabel* lblShootDuration() const { return m_lblShootDuration; }
    Popover* popover() const { return m_popover; }

private:
    void reloadDepartments();
    void reloadKeptLists();
    void updateShootCaption();
    void normalizeTimes(QLineEdit* hours, QLineEdit* minutes);
    // Selects the entry whose title the box's text is; false when none is.
    bool selectTypedEntry(QComboBox* combo, Qt::MatchFlags match);
    // A click dismisses the alert, then `act` (if given) answers the clicked button.
    void showAlert(const QString& name, const QString& title, const QString& message,
                   const QString& button1, const QString& button2, QWidget* anchor,
                   void (AddStripSheet::*act)(AlertAnswer button) = nullptr);
    // "Yes" (1) adds the typed heading entry to its list; either answer refills the box.
    void answerAddIntExt(AlertAnswer button);
    void answerAddDayNight(AlertAnswer button);
    void answerAddSet(AlertAnswer button);
    QLineEdit* addTimePair(const QString& caption, QLineEdit** minutes, QGridLayout* grid, int row);

    kestrin::Production& m_production;
    kestrin::ScenePtr m_scene;
    bool m_isPartial = false;
    kestrin::RecordList<kestrin::DepartmentGroup> m_departmentGroups;
    kestrin::RecordList<kestrin::Department> m_departments;
    AddStripViewDelegate* m_delegate = nullptr;
    QPointer<Popover> m_popover;

    QLineEdit* m_tfTitle = nullptr;
    QComboBox* m_cmbDepartmentGroup = nullptr;
    QComboBox* m_cmbDepartment = nullptr;
    QComboBox* m_cmbPhase = nullptr;
    QLineEdit* m_tfDescription = nullptr;
    QComboBox* m_cmbIntExt = nullptr;
    QComboBox* m_cmbSet = nullptr;
    QComboBox* m_cmbDayNight = nullptr;
    QLineEdit* m_tfContinuityDay = nullptr;
    QLineEdit* m_tfSetupHours = nullptr;
    QLineEdit* m_tfSetupMinutes = nullptr;
    QLineEdit* m_tfShootHours = nullptr;
    QLineEdit* m_tfShootMinutes = nullptr;
    QLineEdit* m_tfBreakdownHours = nullptr;
    QLineEdit* m_tfBreakdownMinutes = nullptr;
    QLineEdit* m_tfTotalHours = nullptr;
    QLineEdit* m_tfTotalMinutes = nullptr;
    QLineEdit* m_tfEighths = nullptr;
    QLineEdit* m_tfPages = nullptr;
    QLineEdit* m_tfNotes = nullptr;
    QLabel* m_lblShootDuration = nullptr;
};

}  // namespace tarvo
