// The shots tab of the strip window: the strip's planned shots in order, each with its look and
// its description wrapped below, added and edited through the shot sheet, deleted after a
// question, and reordered by the file owner by dragging within the list.

#pragma once

#include "app/breakdown/strip_shots.h"
#include "app/common/record_rows_model.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/dialogs/shown_alert.h"
#include "app/strip_editor/add_edit_scene_shot_sheet.h"
#include "app/strip_editor/strip_editor_host.h"

#include <QPointer>
#include <QWidget>

class QPushButton;

namespace tarvo {

class ReorderListView;
class SceneShotDelegate;

// The rows of the strip's shots for the shot row delegate.
class StripShotsModel : public RecordRowsModel<kestrin::StripShot> {
public:
    StripShotsModel(kestrin::Production& production, QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    kestrin::Production& m_production;
};

// Main thread only; the host outlives the pane.
class StripShotsPaneWidget : public QWidget,
                             public StripShotsPane,
                             public AddEditSceneShotViewDelegate {
    Q_OBJECT

public:
    explicit StripShotsPaneWidget(StripEditorHost& host, QWidget* parent = nullptr);
    ~StripShotsPaneWidget() override;

    QWidget* widget() override { return this; }
    void setStrip(const kestrin::StripPtr& strip) override;
    void cleanShots() override;

    void addShot();
    void editShot(int row);
    void deleteShot();
    void addEditSceneShotViewWantsToCancel(AddEditSceneShotSheet* sheet) override;
    void addEditSceneShotViewWantsToSave(AddEditSceneShotSheet* sheet) override;

    StripShots& shots() { return m_shots; }
    ReorderListView* tvShots() const { return m_view; }
    QPushButton* cmdDelete() const { return m_cmdDelete; }
    AddEditSceneShotSheet* currentSheet() const { return m_sheet.data(); }
    AlertViewController* currentAlert() const { return m_shownAlert.alert(); }

private:
    void reload();
    void configureShotsButtons();
    // The answer "Yes" to the delete question about the shot at `row`.
    void deleteShotAt(int row);

    StripEditorHost& m_host;
    StripShots m_shots;
    StripShotsModel* m_model = nullptr;
    ReorderListView* m_view = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QPointer<AddEditSceneShotSheet> m_sheet;
    ShownAlert m_shownAlert;
    kestrin::StripShotPtr m_editing;
};

}  // namespace tarvo
