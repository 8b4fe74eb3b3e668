// The departments editor.

#include "app/list_editors/departments_view_controller.h"

#include "app/common/keeps_place_when_hidden.h"
#include "app/crew_views/add_edit_department_title_view_controller.h"
#include "app/crew_views/add_edit_department_view_controller.h"
#include "app/list_editors/list_alerts.h"
#include "app/list_editors/title_row_delegate.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/bold_label.h"
#include "app/shell/first_selected_row.h"
#include "kestrin/crew/department_changes.h"
#include "kestrin/crew/department_lookups.h"
#include "kestrin/crew/department_master_twins.h"
#include "kestrin/crew/master_department_repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/master_department.h"
#include "kestrin/records/master_department_participant_title.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// The line under a department's title: its marker and walkie channel.
QString describeDepartment(const QVariantMap& payload) {
    // Empty values add no part, so the separator only stands between two filled ones: marker "CAM"
    // with walkie "3" gives "CAM   Walkie: 3", walkie alone gives "Walkie: 3", and neither gives
    // an empty line.
    QStringList parts;
    const QString marker = payload.value(QLatin1String(kDepartmentMarkerColumn)).toString();
    const QString walkie = payload.value(QLatin1String(kDepartmentWalkieColumn)).toString();
    if (!marker.isEmpty()) {
        parts.append(marker);
    }
    if (!walkie.isEmpty()) {
        parts.append(DepartmentsViewController::tr("Walkie: %1").arg(walkie));
    }
    return parts.join(QStringLiteral("   "));
}

// The line under a title printed in the call sheet's header.
QString describeTitle(const QVariantMap& payload) {
    // Only a stored 1 prints the line. A missing or null column converts to 0 and leaves it empty.
    return payload.value(QLatin1String(kTitleInHeaderColumn)).toLongLong() == 1
               ? DepartmentsViewController::tr("Call sheet header")
               : QString();
}

// Both tables come from here and so drag alike. InternalMove accepts drops only from the same
// view, which keeps a department from landing among the titles. A view doesn't own its item
// delegate, so the table is made the delegate's parent and frees it.
QListView* newDraggableList(QWidget* parent) {
    auto* table = new QListView(parent);
    table->setDragDropMode(QAbstractItemView::InternalMove);
    table->setDefaultDropAction(Qt::MoveAction);
    table->setDropIndicatorShown(true);
    table->setItemDelegate(new TitleRowDelegate(table));
    return table;
}

}  // namespace

// Without a production the editor falls back to master mode whatever the caller asked for, because
// the other mode dereferences m_production. Both lists get the same m_state, through which
// refreshView hands over the search text and refreshTitles the department key, so it has to be
// built before them, and the lists before their models. Nothing is read here: the tables stay
// unfilled until refreshView is called.
DepartmentsViewController::DepartmentsViewController(kestrin::Production* production,
                                                     kestrin::MasterData* masterData,
                                                     const QString& tarvoSystemUserUUID,
                                                     bool managingMaster, QWidget* parent)
    : QWidget(parent),
      m_production(production),
      m_masterData(masterData),
      m_userUUID(tarvoSystemUserUUID),
      m_master(managingMaster || !production),
      m_state(std::make_shared<DepartmentsListState>()),
      m_departments(
          makeDepartmentsList(production, masterData, tarvoSystemUserUUID, m_master, m_state)),
      m_titles(makeDepartmentTitlesList(production, masterData, m_master, m_state)),
      m_departmentsModel(m_departments, &describeDepartment),
      m_titlesModel(m_titles, &describeTitle) {
    setObjectName(QStringLiteral("departmentsViewController"));
    m_tfSearch = new QLineEdit(this);
    m_tfSearch->setPlaceholderText(tr("Search"));
    m_tvDepartments = newDraggableList(this);
    m_tvDepartments->setModel(&m_departmentsModel);
    m_tvTitles = newDraggableList(this);
    m_tvTitles->setModel(&m_titlesModel);
    m_cmdAddDepartment = new QPushButton(tr("Add"), this);
    m_cmdDeleteDepartment = new QPushButton(tr("Delete"), this);
    keepPlaceWhenHidden(m_cmdDeleteDepartment);
    m_chkSaveToMaster = new QCheckBox(tr("Save to Master List"), this);

    auto* departmentsTop = new QHBoxLayout;
    departmentsTop->addWidget(newBoldLabel(tr("Departments"), this));
    departmentsTop->addStretch();
    departmentsTop->addWidget(m_cmdAddDepartment);
    departmentsTop->addWidget(m_cmdDeleteDepartment);
    auto* departmentsColumn = new QVBoxLayout;
    departmentsColumn->addLayout(departmentsTop);
    departmentsColumn->addWidget(m_tfSearch);
    departmentsColumn->addWidget(m_tvDepartments, 1);
    departmentsColumn->addWidget(m_chkSaveToMaster);

    m_vTitles = new QWidget(this);
    m_cmdAddTitle = new QPushButton(tr("Add"), m_vTitles);
    m_cmdDeleteTitle = new QPushButton(tr("Delete"), m_vTitles);
    keepPlaceWhenHidden(m_cmdDeleteTitle);
    auto* titlesTop = new QHBoxLayout;
    titlesTop->addWidget(newBoldLabel(tr("Titles"), m_vTitles));
    titlesTop->addStretch();
    titlesTop->addWidget(m_cmdAddTitle);
    titlesTop->addWidget(m_cmdDeleteTitle);
    auto* titlesColumn = new QVBoxLayout(m_vTitles);
    titlesColumn->setContentsMargins(0, 0, 0, 0);
    titlesColumn->addLayout(titlesTop);
    // The table was made as a child of the whole editor. Under m_vTitles it disappears together
    // with its heading and buttons when the panel is hidden.
    m_tvTitles->setParent(m_vTitles);
    titlesColumn->addWidget(m_tvTitles, 1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(departmentsColumn, 1);
    layout->addWidget(m_vTitles, 1);
    resize(640, 460);

    // Every change of the text, typed or set by code, reads the departments again. The slot takes
    // no argument, since refreshView fetches the text from the field itself.
    connect(m_tfSearch, &QLineEdit::textChanged, this, &DepartmentsViewController::refreshView);
    // One setting for both lists: the titles' next save or delete mirrors by the box as it is now.
    connect(m_chkSaveToMaster, &QCheckBox::clicked, this, [this](bool on) {
        m_departments.setSaveToMaster(on);
        m_titles.setSaveToMaster(on);
    });
    connect(m_cmdAddDepartment, &QPushButton::clicked, this,
            &DepartmentsViewController::addDepartment);
    connect(m_cmdDeleteDepartment, &QPushButton::clicked, this,
            &DepartmentsViewController::deleteDepartment);
    connect(m_cmdAddTitle, &QPushButton::clicked, this, &DepartmentsViewController::addTitle);
    connect(m_cmdDeleteTitle, &QPushButton::clicked, this, &DepartmentsViewController::deleteTitle);
    // A double click and the button in a row lead to the same edit method. Should one gesture
    // raise both, the sheet pointer tested in openDepartmentSheet lets only one sheet open.
    connect(m_tvDepartments, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { editDepartment(index.row()); });
    connect(m_tvTitles, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { editTitle(index.row()); });
    // setModel gives a view its selection model, so these two connections have to follow the
    // setModel calls above. Setting another model later would leave them attached to the old
    // selection model.
    connect(m_tvDepartments->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DepartmentsViewController::departmentSelectionChanged);
    connect(m_tvTitles->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DepartmentsViewController::configureTitleButtons);
    auto* departmentClicks = new RowButtonClicks(m_tvDepartments, &TitleRowDelegate::buttonAt);
    connect(departmentClicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString&) { editDepartment(index.row()); });
    auto* titleClicks = new RowButtonClicks(m_tvTitles, &TitleRowDelegate::buttonAt);
    connect(titleClicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString&) { editTitle(index.row()); });
    // A drop renumbers the list: the buttons follow the rows' new places.
    connect(&m_departmentsModel, &QAbstractItemModel::layoutChanged, this,
            &DepartmentsViewController::configureButtons);
    connect(&m_titlesModel, &QAbstractItemModel::layoutChanged, this,
            &DepartmentsViewController::configureTitleButtons);
}

// The popover and sheets may already be gone, in which case their QPointers are null. A sheet
// loses its delegate before it is dismissed, so that closing it can't call back into an object
// being destroyed. cleanHouse runs last in the body, while lists, models and views all still
// exist.
DepartmentsViewController::~DepartmentsViewController() {
    if (m_popover) {
        m_popover->close();
    }
    if (m_departmentSheet) {
        m_departmentSheet->setDelegate(nullptr);
        m_departmentSheet->dismiss();
    }
    if (m_titleSheet) {
        m_titleSheet->setDelegate(nullptr);
        m_titleSheet->dismiss();
    }
    cleanHouse();
}

// The key isn't stored: it is looked up from the view's selected row on each call, so the answer
// holds only while the list and the view agree on their rows. Take it before a step that reloads
// either of them.
QString DepartmentsViewController::selectedDepartmentKey() const {
    return m_departments.keyAt(firstSelectedRow(*m_tvDepartments));
}

void DepartmentsViewController::refreshView() {
    // Read first, because cleanHouse gives the records back and reloads the models, after which
    // the selected row no longer leads to this key.
    const QString remembered = selectedDepartmentKey();
    cleanHouse();
    // The list receives the search text only through the shared state, so it must be in place
    // before refresh reads the rows.
    m_state->search = m_tfSearch->text();
    m_departments.refresh();
    // A drop renumbers the list, and under a search only some of the departments are on show to be
    // renumbered. Drags are therefore held while there is search text and released when the field
    // is empty.
    m_departments.holdDrags(!m_state->search.isEmpty());
    m_chkSaveToMaster->setVisible(m_departments.hasSaveToMaster());
    m_chkSaveToMaster->setChecked(m_departments.saveToMaster());
    m_departmentsModel.reload();
    // The panel starts hidden and comes back through departmentSelectionChanged once a row is
    // selected, so a list with no departments leaves it hidden.
    m_vTitles->hide();
    // rowOf is negative when the remembered department is no longer listed. With "Grip" selected,
    // a search for "Ca" that leaves only "Camera" gives a negative row, and "Camera" at row 0 is
    // selected instead. The titles are read by the selection signal, not here.
    const int row = m_departments.rowOf(remembered);
    if (row >= 0) {
        selectDepartment(remembered);
    } else if (m_departments.count() > 0) {
        selectDepartment(m_departments.keyAt(0));
    }
    // Called directly as well, since an empty list selects nothing and no selection signal would
    // then set the buttons.
    configureButtons();
}

// Reads the titles of whichever department is selected now. The key goes into the shared state
// after the old titles are given back and before the new ones are read: refreshing first would
// read with the previous department's key.
void DepartmentsViewController::refreshTitles() {
    m_titles.cleanHouse();
    m_state->departmentKey = selectedDepartmentKey();
    m_titles.refresh();
    m_titlesModel.reload();
    configureTitleButtons();
}

// Both lists give their records back before the models reload, so the tables stop showing rows
// that are no longer held. It must bear being called twice in a row: closing the window runs it,
// and the destructor runs it again. Only a refresh fills the tables afterwards.
void DepartmentsViewController::cleanHouse() {
    m_titles.cleanHouse();
    m_departments.cleanHouse();
    m_titlesModel.reload();
    m_departmentsModel.reload();
}

// An empty selection gets no test of its own. mayDelete is asked about whatever row
// firstSelectedRow reports and has to refuse when there is none.
void DepartmentsViewController::configureButtons() {
    m_cmdAddDepartment->setVisible(m_departments.mayAdd());
    m_cmdDeleteDepartment->setVisible(m_departments.mayDelete(firstSelectedRow(*m_tvDepartments)));
}

// A title needs a department to belong to, so both buttons stay hidden without one, whatever the
// titles list would allow.
void DepartmentsViewController::configureTitleButtons() {
    const bool department = !selectedDepartmentKey().isEmpty();
    m_cmdAddTitle->setVisible(department && m_titles.mayAdd());
    m_cmdDeleteTitle->setVisible(department && m_titles.mayDelete(firstSelectedRow(*m_tvTitles)));
}

// Everything that depends on the selected department is updated here, so code that changes the
// selection needn't refresh the titles itself. Each change of selection therefore reads the titles
// again.
void DepartmentsViewController::departmentSelectionChanged() {
    configureButtons();
    m_vTitles->setVisible(!selectedDepartmentKey().isEmpty());
    refreshTitles();
}

// Selecting through the selection model raises the same signal as a click, which brings the titles
// along. Selecting the row that is already selected changes nothing and raises no signal.
void DepartmentsViewController::selectDepartment(const QString& key) {
    m_tvDepartments->selectionModel()->select(m_departmentsModel.index(m_departments.rowOf(key)),
                                              QItemSelectionModel::ClearAndSelect);
}

void DepartmentsViewController::selectTitle(const QString& key) {
    m_tvTitles->selectionModel()->select(m_titlesModel.index(m_titles.rowOf(key)),
                                         QItemSelectionModel::ClearAndSelect);
}

// The permission is tested again because this method is public and can be reached without the
// button, which is hidden when adding isn't allowed. Row -1 asks the sheet method for a new
// record.
void DepartmentsViewController::addDepartment() {
    if (m_departments.mayAdd()) {
        openDepartmentSheet(-1);
    }
}

// The range test also turns away an invalid index, whose row is -1. Passed on, it would open the
// sheet for a new department instead of an edit.
void DepartmentsViewController::editDepartment(int row) {
    if (row >= 0 && row < m_departments.count()) {
        openDepartmentSheet(row);
    }
}

// One department sheet at a time: a second request is dropped while the first is open. Exactly one
// of the two record pointers is used, the master one in master mode and the production one
// otherwise, and the save method picks its record by the same m_master flag.
void DepartmentsViewController::openDepartmentSheet(int row) {
    if (m_departmentSheet) {
        return;
    }
    kestrin::DepartmentPtr department;
    kestrin::MasterDepartmentPtr masterDepartment;
    const QString key = m_departments.keyAt(row);
    if (m_master) {
        masterDepartment =
            row < 0 ? std::make_shared<kestrin::MasterDepartment>()
                    : kestrin::getRecordForUUID<kestrin::MasterDepartment>(*m_masterData, key);
        // A new record gets its owner and a starting title but no key. The empty key is how the
        // save method later tells an addition from an edit.
        if (row < 0) {
            masterDepartment->setTitle(tr("New Department"));
            masterDepartment->setTarvoSystemUserUUID(m_userUUID);
        }
    } else {
        department = row < 0 ? std::make_shared<kestrin::Department>()
                             : kestrin::getRecordForUUID<kestrin::Department>(*m_production, key);
        if (row < 0) {
            department->setProductionUUID(m_production->productionUUID());
            department->setTitle(tr("New Department"));
        }
    }
    // Reached with both pointers null when the lookup finds no record for the row's key. No sheet
    // opens then.
    if (!department && !masterDepartment) {
        return;
    }
    auto* sheet = new AddEditDepartmentViewController(
        DepartmentEditorForm(m_production, department, m_masterData, masterDepartment));
    sheet->setDelegate(this);
    m_departmentSheet = sheet;
    sheet->presentAsSheet(this);
}

// The selected department is required here because openTitleSheet writes its key into the new
// title.
void DepartmentsViewController::addTitle() {
    if (!selectedDepartmentKey().isEmpty() && m_titles.mayAdd()) {
        openTitleSheet(-1);
    }
}

void DepartmentsViewController::editTitle(int row) {
    if (row >= 0 && row < m_titles.count()) {
        openTitleSheet(row);
    }
}

// Works like openDepartmentSheet, with its own pointer, so a title sheet blocks only another title
// sheet.
void DepartmentsViewController::openTitleSheet(int row) {
    if (m_titleSheet) {
        return;
    }
    kestrin::DepartmentParticipantTitlePtr title;
    kestrin::MasterDepartmentParticipantTitlePtr masterTitle;
    const QString key = m_titles.keyAt(row);
    if (m_master) {
        masterTitle = row < 0
                          ? std::make_shared<kestrin::MasterDepartmentParticipantTitle>()
                          : kestrin::getRecordForUUID<kestrin::MasterDepartmentParticipantTitle>(
                                *m_masterData, key);
        // The parent department is fixed as the sheet opens, so the title stays with it even if
        // another department is selected before the save.
        if (row < 0) {
            masterTitle->setMasterDepartmentUUID(selectedDepartmentKey());
            masterTitle->setTitle(tr("New Title"));
        }
    } else {
        title = row < 0 ? std::make_shared<kestrin::DepartmentParticipantTitle>()
                        : kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
                              *m_production, key);
        if (row < 0) {
            title->setDepartmentUUID(selectedDepartmentKey());
            title->setTitle(tr("New Title"));
        }
    }
    if (!title && !masterTitle) {
        return;
    }
    auto* sheet = new AddEditDepartmentTitleViewController(
        DepartmentTitleEditorForm(m_production, title, m_masterData, masterTitle));
    sheet->setDelegate(this);
    m_titleSheet = sheet;
    sheet->presentAsSheet(this);
}

void DepartmentsViewController::addEditDepartmentViewWantsToCancel(
    AddEditDepartmentViewController* sheet) {
    // The pointer is cleared before the dismissal, so the next sheet can open at once, however
    // long the old one takes to go away. The save methods do the same.
    m_departmentSheet.clear();
    sheet->dismiss();
}

// Finishes an accepted sheet in a fixed order: insert if new, close the sheet, bring other records
// into line, announce the changes, then show the row. An edited record isn't inserted and goes on
// under the key it has.
void DepartmentsViewController::addEditDepartmentViewWantsToSave(
    AddEditDepartmentViewController* sheet, bool titleChanged, bool markersChanged) {
    const DepartmentEditorForm& form = sheet->form();
    const kestrin::RecordPtr record = m_master ? kestrin::RecordPtr(form.masterDepartment())
                                               : kestrin::RecordPtr(form.department());
    // Decided before insertRecord, whose purpose is to give the record its key. The choice of twin
    // call and of refresh below both depend on this answer.
    const bool adding = record->key().isEmpty();
    const QString key = adding ? m_departments.insertRecord(record) : record->key();
    m_departmentSheet.clear();
    sheet->dismiss();
    // Only a failed insert gets here, since an edit always has a key. Returning now skips the
    // twin, the column clearing and the signals, none of which may run for a record that wasn't
    // stored.
    if (key.isEmpty()) {
        showMessage(tr("Save Department"), tr("Department could not be saved."), m_tvDepartments);
        return;
    }
    if (m_master) {
        // A back-of-call-sheet column belongs to one department at a time, and the latest save
        // wins: the others lose the column and the record under key keeps it. Values that aren't
        // such a column are left alone. A failure is only logged, because the department itself is
        // already saved.
        const qint64 column = form.masterDepartment()->backOfCallSheetColumn();
        if (kestrin::isBackOfCallSheetColumn(column) &&
            !kestrin::clearMasterDepartmentsWithCallSheetBackColumnExceptForMasterDepartmentUUID(
                *m_masterData, column, key)) {
            qCWarning(lcTarvo) << "Error: the other master departments keep back column" << column;
        }
    } else {
        const kestrin::Department& department = *form.department();
        // The twin of the key follows every edit; a new department gets one with the box ticked.
        if (m_masterData && !adding) {
            kestrin::updateMasterTwinOfDepartment(*m_masterData, department);
        } else if (m_masterData && m_departments.saveToMaster()) {
            kestrin::addMasterTwinOfDepartment(*m_masterData, department, m_userUUID);
        }
        const qint64 column = department.backOfCallSheetColumn();
        if (kestrin::isBackOfCallSheetColumn(column) &&
            !kestrin::clearDepartmentsWithCallSheetBackColumnExceptForDepartmentUUID(*m_production,
                                                                                     column, key)) {
            qCWarning(lcTarvo) << "Error: the other departments keep back column" << column;
        }
        // Emitted after the twin and column work, so directly connected listeners find those
        // changes already made. Master edits emit neither signal.
        auto& departments = m_production->changes<kestrin::DepartmentChanges>();
        if (titleChanged) {
            Q_EMIT departments.departmentNameChanged(key);
        }
        if (markersChanged) {
            Q_EMIT departments.departmentMarkerChanged(key);
        }
    }
    // refreshView ends on the previously selected department or the first one, so the new one has
    // to be selected after it. An edit only needs its row drawn again, and is selected anew in
    // case the reload dropped the selection.
    if (adding) {
        refreshView();
        selectDepartment(key);
    } else {
        m_departmentsModel.reload();
        selectDepartment(key);
    }
}

void DepartmentsViewController::addEditDepartmentTitleViewWantsToCancel(
    AddEditDepartmentTitleViewController* sheet) {
    m_titleSheet.clear();
    sheet->dismiss();
}

void DepartmentsViewController::addEditDepartmentTitleViewWantsToSave(
    AddEditDepartmentTitleViewController* sheet) {
    const DepartmentTitleEditorForm& form = sheet->form();
    const kestrin::RecordPtr record =
        m_master ? kestrin::RecordPtr(form.masterTitle()) : kestrin::RecordPtr(form.title());
    // As with departments, an empty key means a new title, and an empty key after the insert means
    // it failed.
    const bool adding = record->key().isEmpty();
    const QString key = adding ? m_titles.insertRecord(record) : record->key();
    m_titleSheet.clear();
    sheet->dismiss();
    if (key.isEmpty()) {
        showMessage(tr("Save Department Title"), tr("Title could not be saved."), m_tvTitles);
        return;
    }
    // Title edits reach the master list only with the box ticked, whereas department edits are
    // passed on whether it is ticked or not. In master mode the record just saved is itself the
    // master one, so there is nothing to mirror.
    if (!m_master && m_masterData && m_titles.saveToMaster()) {
        if (adding) {
            kestrin::addMasterTwinOfDepartmentTitle(
                *m_masterData, *form.title(),
                m_departments.titleAt(firstSelectedRow(*m_tvDepartments)));
        } else {
            kestrin::updateMasterTwinOfDepartmentTitle(*m_masterData, *form.title());
        }
    }
    // A new title needs the list read again, while an edited one only needs redrawing. The
    // selection comes last in both cases, because either step may drop it.
    if (adding) {
        refreshTitles();
    } else {
        m_titlesModel.reload();
    }
    selectTitle(key);
}

// Messages and delete questions share m_popover, so at most one of them is open: the older is
// closed before the new one takes its place.
void DepartmentsViewController::showMessage(const QString& title, const QString& message,
                                            QWidget* anchor) {
    if (m_popover) {
        m_popover->close();
    }
    m_popover = showListMessage(this, QStringLiteral("messageOnly"), title, message, anchor);
}

void DepartmentsViewController::deleteDepartment() {
    askDelete(m_departments, m_tvDepartments, QStringLiteral("deleteDepartment"),
              tr("Delete Department"), tr("Are you sure you want to delete this department?"));
}

void DepartmentsViewController::deleteTitle() {
    askDelete(m_titles, m_tvTitles, QStringLiteral("deleteDepartmentTitle"),
              tr("Delete Department Title"),
              tr("Are you sure you want to delete this department title?"));
}

// The row is tested again at this point, which covers an empty selection and a call that didn't
// come from the visible button.
void DepartmentsViewController::askDelete(PickList& list, QListView* table, const QString& name,
                                          const QString& title, const QString& message) {
    const int row = firstSelectedRow(*table);
    if (!list.mayDelete(row)) {
        return;
    }
    if (m_popover) {
        m_popover->close();
    }
    // The answer acts on this record, whatever is selected by then.
    const QString key = list.keyAt(row);
    // The callback outlives this call, so it keeps a plain flag and picks the member list again
    // when the answer arrives, rather than holding on to the list parameter.
    const bool departments = &list == &m_departments;
    m_popover = askListDelete(this, table, row, name, title, message, [this, key, departments] {
        answerDelete(departments ? m_departments : m_titles, key, departments);
    });
}

// A negative result from remove has two meanings, told apart by rowOf. If the record is still
// listed, the deletion failed and the user is told; if it is gone already, the wish is fulfilled
// and nothing is said.
void DepartmentsViewController::answerDelete(PickList& list, const QString& key, bool departments) {
    QListView* table = departments ? m_tvDepartments : m_tvTitles;
    if (list.remove(key) < 0) {
        if (list.rowOf(key) >= 0) {
            // In use by now, or the write failed: the record stays.
            showMessage(departments ? tr("Delete Department") : tr("Delete Department Title"),
                        departments ? tr("Department could not be deleted.")
                                    : tr("Title could not be deleted."),
                        table);
        }
        return;
    }
    // The titles on show belonged to the deleted department, so they are given back and their
    // panel hidden before the departments are redrawn. Deleting a title leaves the departments
    // untouched.
    if (departments) {
        m_titles.cleanHouse();
        m_titlesModel.reload();
        m_vTitles->hide();
        m_departmentsModel.reload();
        configureButtons();
    } else {
        m_titlesModel.reload();
        configureTitleButtons();
    }
}

}  // namespace tarvo
