// The shots tab's widgets over the strip shots' rules.

#include "app/breakdown/strip_shots_pane.h"

#include "app/breakdown/scene_shot_delegate.h"
#include "app/breakdown/scene_shots_model.h"
#include "app/common/reorder_list_view.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/change_not_saved.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "kestrin/records/scene_shot.h"
#include "kestrin/records/shot_look.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// The drag kind is the same constant that StripShots::dropShots() looks for at the start of each
// text.
StripShotsModel::StripShotsModel(kestrin::Production& production, QObject* parent)
    : RecordRowsModel<kestrin::StripShot>(QString::fromLatin1(StripShots::kDragKind), parent),
      m_production(production) {}

QVariant StripShotsModel::data(const QModelIndex& index, int role) const {
    const auto shot = recordAt(index.row());
    if (!shot) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return shot->description();
    }
    // The role is borrowed from the scene shots' model because the pane draws its rows with
    // SceneShotDelegate too.
    if (role == SceneShotsModel::ShotLookRole) {
        // A shot without a look is not looked up; that case and a look that isn't found both give
        // an empty title.
        const auto look =
            shot->shotLookUUID().isEmpty()
                ? nullptr
                : kestrin::getRecordForUUID<kestrin::ShotLook>(m_production, shot->shotLookUUID());
        return look ? look->title() : QString();
    }
    return {};
}

StripShotsPaneWidget::StripShotsPaneWidget(StripEditorHost& host, QWidget* parent)
    : QWidget(parent), m_host(host), m_shots(host.production()) {
    setObjectName(QStringLiteral("stripShotsViewController"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_model = new StripShotsModel(host.production(), this);
    m_view = new ReorderListView(this);
    m_view->setObjectName(QStringLiteral("tvShots"));
    m_view->setModel(m_model);
    auto* delegate = new SceneShotDelegate(this);
    m_view->setItemDelegate(delegate);
    layout->addWidget(m_view, 1);
    auto* bar = new QHBoxLayout;
    m_cmdAdd = new QPushButton(tr("Add"), this);
    m_cmdDelete = new QPushButton(tr("Delete"), this);
    bar->addWidget(m_cmdAdd);
    bar->addWidget(m_cmdDelete);
    bar->addStretch(1);
    layout->addLayout(bar);

    // The delegate paints the row's button rather than placing a widget there, so a click is
    // matched to it from the row's rectangle and the clicked point.
    auto* clicks =
        new RowButtonClicks(m_view, [](const QModelIndex&, const QRect& rect, const QPoint& point) {
            return SceneShotDelegate::buttonAt(rect, point);
        });
    // The button's name is ignored: a click on it opens the same sheet as a double-click on the
    // row.
    connect(clicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString&) { editShot(index.row()); });
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { editShot(index.row()); });
    connect(m_view, &ReorderListView::rowsDropped, this, [this](const QStringList& texts, int row) {
        // A refused order leaves the shots as stored, which the rows show again too.
        if (m_shots.dropShots(texts, row) != StripShots::Drop::Unmoved) {
            m_model->reload();
        }
    });
    // This has to follow setModel(), which gives the view a new selection model; a connection to
    // an earlier one would not hear the selection change.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { configureShotsButtons(); });
    connect(m_cmdAdd, &QPushButton::clicked, this, &StripShotsPaneWidget::addShot);
    connect(m_cmdDelete, &QPushButton::clicked, this, &StripShotsPaneWidget::deleteShot);
    // Nothing is selected yet, so the pane starts with Delete hidden.
    configureShotsButtons();
}

StripShotsPaneWidget::~StripShotsPaneWidget() {
    // The model is a child object and is destroyed after the members, m_shots among them. It lets
    // go of the list first so that it never points to a destroyed one.
    m_model->setRecords(nullptr);
}

void StripShotsPaneWidget::reload() {
    // The right to drag is asked again at each reload instead of being kept from construction.
    m_model->setDragAllowed(m_shots.userMayDrag());
    // The model gets the address of the list, not a copy, so code that adds, removes or moves
    // shots has to tell the model afterwards.
    m_model->setRecords(&m_shots.shots());
    configureShotsButtons();
}

void StripShotsPaneWidget::setStrip(const kestrin::StripPtr& strip) {
    m_shots.setStrip(strip);
    reload();
}

void StripShotsPaneWidget::cleanShots() {
    // The list is emptied before the reload, so the rows vanish together with the uses of their
    // shots.
    m_shots.cleanShots();
    reload();
}

void StripShotsPaneWidget::configureShotsButtons() {
    m_cmdAdd->setVisible(true);
    m_cmdDelete->setVisible(m_view->selectionModel() && m_view->selectionModel()->hasSelection());
}

void StripShotsPaneWidget::addShot() {
    // The new shot is set first, and the row -1 makes editShot() keep it instead of taking one
    // from the list. It stays out of the list until a save succeeds.
    m_editing = m_shots.newShot();
    editShot(-1);
}

void StripShotsPaneWidget::editShot(int row) {
    if (row >= 0) {
        m_editing = m_model->recordAt(row);
    }
    if (!m_editing || m_sheet) {
        return;
    }
    // The shot sheet fills a scene shot; the strip shot takes its look and description back.
    auto form = std::make_shared<kestrin::SceneShot>();
    // The form carries the stored shot's key, so that the sheet is headed as an edit; the form
    // itself is never stored.
    form->setSceneShotUUID(m_editing->key());
    // The sheet works on these copies, so the strip shot itself is unchanged while the user types.
    form->setShotLookUUID(m_editing->shotLookUUID());
    form->setDescription(m_editing->description());
    auto* sheet = new AddEditSceneShotSheet(m_host.production(), form);
    sheet->setDelegate(this);
    // m_sheet is a QPointer: it turns null when the sheet is deleted, and editShot() can then open
    // another.
    m_sheet = sheet;
    // The pane itself serves as the parent when the host names none.
    sheet->presentAsSheet(m_host.sheetParent() ? m_host.sheetParent() : this);
}

void StripShotsPaneWidget::addEditSceneShotViewWantsToCancel(AddEditSceneShotSheet* sheet) {
    sheet->dismiss();
    // An edited shot needs no undoing, since only the form was changed; a new one is simply let
    // go.
    m_editing.reset();
}

void StripShotsPaneWidget::addEditSceneShotViewWantsToSave(AddEditSceneShotSheet* sheet) {
    if (m_editing) {
        // Taken before storeShot(), after which a new shot is stored and no longer recognisable as
        // new.
        const bool wasNew = m_editing->key().isEmpty();
        if (m_shots.storeShot(m_editing, sheet->sceneShot()->shotLookUUID(),
                              sheet->sceneShot()->description())) {
            // A new shot adds a row, so the model reloads; an edited one keeps its place and is
            // only drawn again.
            if (wasNew) {
                m_model->reload();
            } else {
                m_model->refreshRows();
            }
        } else {
            // The list shows the stored shots again.
            m_model->refreshRows();
            tellChangeNotSaved(m_shownAlert, tr("Shot"), m_view);
        }
    }
    // The edit ends whether or not the write succeeded. The sheet is dismissed last, after its
    // form has been read, and the failure message is tied to the list, which stays open.
    m_editing.reset();
    sheet->dismiss();
}

void StripShotsPaneWidget::deleteShot() {
    const QModelIndexList selected = m_view->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        return;
    }
    // "No" is the first answer and "Yes" the second, which is why the handler below tests for
    // AlertAnswer::Second.
    auto* alert = new AlertViewController(QStringLiteral("deleteShot"), tr("Delete Shot"),
                                          tr("Are you sure you want to delete this shot?"),
                                          tr("No"), tr("Yes"), QString(), 1, 1);
    // The answer comes after this method has returned, so the pane is held through a QPointer. If
    // the pane is gone by then, the alert is dismissed and nothing is deleted.
    alert->setAnswer([alert, pane = QPointer<StripShotsPaneWidget>(this),
                      row = selected.first().row()](AlertAnswer button) {
        alert->dismiss();
        if (pane && button == AlertAnswer::Second) {
            pane->deleteShotAt(row);
        }
    });
    m_shownAlert.replace(alert);
    // visualRect() gives viewport coordinates, so the popover is placed relative to the viewport
    // and not to the view.
    const QRect rect = m_view->visualRect(selected.first());
    alert->showInPopoverRelativeToRect(stripThroughRowMiddle(rect), m_view->viewport());
}

void StripShotsPaneWidget::deleteShotAt(int row) {
    // A row outside the list and a refused write both give false, and the rows then stay as they
    // are.
    if (m_shots.deleteShot(row)) {
        m_model->reload();
        configureShotsButtons();
    }
}

}  // namespace tarvo
