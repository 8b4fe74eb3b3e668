// The sheet that adds or edits one planned shot of a scene: its shot look, chosen among the
// production's looks, and a description of several lines. Save fills the shot; the opener stores
// it and dismisses the sheet.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene_shot.h"
#include "kestrin/records/shot_look.h"

#include <QWidget>

class QComboBox;
class QDialog;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tarvo {

class AddEditSceneShotSheet;

class AddEditSceneShotViewDelegate {
public:
    virtual ~AddEditSceneShotViewDelegate() = default;
    virtual void addEditSceneShotViewWantsToCancel(AddEditSceneShotSheet* sheet) = 0;
    // The sheet's sceneShot() holds the chosen look and the description.
    virtual void addEditSceneShotViewWantsToSave(AddEditSceneShotSheet* sheet) = 0;
};

// Main thread only. Holds one use of each shot look until it goes away; the production outlives
// the sheet.
class AddEditSceneShotSheet : public QWidget {
    Q_OBJECT

public:
    AddEditSceneShotSheet(kestrin::Production& production, const kestrin::SceneShotPtr& shot,
                          QWidget* parent = nullptr);
    ~AddEditSceneShotSheet() override;

    void setDelegate(AddEditSceneShotViewDelegate* delegate) { m_delegate = delegate; }
    QDialog* presentAsSheet(QWidget* window);
    void dismiss();
    void save();
    void cancel();

    const kestrin::SceneShotPtr& sceneShot() const { return m_shot; }
    QLabel* lblHeading() const { return m_lblHeading; }
    QComboBox* cmbShotLook() const { return m_cmbShotLook; }
    QPlainTextEdit* tfDescription() const { return m_tfDescription; }
    QPushButton* cmdSave() const { return m_cmdSave; }

private:
    kestrin::Production& m_production;
    kestrin::SceneShotPtr m_shot;
    kestrin::RecordList<kestrin::ShotLook> m_shotLooks;
    QLabel* m_lblHeading = nullptr;
    QComboBox* m_cmbShotLook = nullptr;
    QPlainTextEdit* m_tfDescription = nullptr;
    QPushButton* m_cmdSave = nullptr;
    AddEditSceneShotViewDelegate* m_delegate = nullptr;
    bool m_skipIt = false;
};

}  // namespace tarvo
