/*
 * Builds the units window, passes the user's actions to a UnitsEditor and redraws from what the
 * editor then holds. Two list models read that one editor: selecting a unit row sets its selected
 * unit, and refreshCrew rebuilds the rows, resets the crew model and adjusts the buttons. Units
 * are added, renamed and deleted directly through the editor, while crew is added and edited in
 * sheets that report back to this window as their delegate. Questions and messages share
 * m_popover, so opening one closes the one before.
 */
#include "app/crew_views/units_window.h"

#include "app/common/search_field.h"
#include "app/common/typed_title_box.h"
#include "app/crew_views/editor_sharing_exchanges.h"
#include "app/crew_views/selected_crew_writer.h"
#include "app/crew_views/unit_add_edit_participant_view_controller.h"
#include "app/crew_views/unit_crew_model.h"
#include "app/crew_views/unit_crew_row_delegate.h"
#include "app/crew_views/unit_select_participants_view_controller.h"
#include "app/notes_views/row_buttons.h"
#include "app/reports/report_actions.h"
#include "app/service_client/account_client.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/change_not_saved.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/core/production.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/records/unit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace tarvo {

UnitsWindow::UnitsWindow(kestrin::Production& production, QWidget* parent,
                         kestrin::MasterData* masterData, ApplicationServices* services)
    : QWidget(parent), m_editor(production), m_masterData(masterData), m_services(services) {
    setObjectName(QStringLiteral("UnitsWindow"));
    setWindowTitle(tr("Units"));
    // The flag tells the model which list it serves, true for units and false for crew. Both read
    // the same editor, so a model must be reset when its list in the editor changes.
    m_unitsModel = new UnitCrewModel(m_editor, true, this);
    m_crewModel = new UnitCrewModel(m_editor, false, this);
    // Every unit row is one line of the list's font: the list takes one row's size for all.
    m_unitsView = new QListView(this);
    m_unitsView->setUniformItemSizes(true);
    m_unitsView->setModel(m_unitsModel);
    m_unitsView->setItemDelegate(new UnitCrewRowDelegate(m_unitsView));
    m_crewView = new QListView(this);
    m_crewView->setModel(m_crewModel);
    m_crewView->setItemDelegate(new UnitCrewRowDelegate(m_crewView));
    m_crewView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Crew rows move within their title; the model decides which rows and drops.
    m_crewView->setDragDropMode(QAbstractItemView::DragDrop);
    m_crewView->setDefaultDropAction(Qt::MoveAction);
    m_crewView->setDragDropOverwriteMode(false);
    m_crewView->setDropIndicatorShown(true);
    auto* unitClicks = new RowButtonClicks(m_unitsView, &UnitCrewRowDelegate::buttonAt);
    connect(unitClicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString& button) {
                unitRowButtonClicked(index.row(), button);
            });
    auto* crewClicks = new RowButtonClicks(m_crewView, &UnitCrewRowDelegate::buttonAt);
    connect(crewClicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString& button) {
                crewRowButtonClicked(index.row(), button);
            });
    m_title = new QLineEdit(this);
    m_search = newSearchField(this, tr("Search"));
    m_search->setClearButtonEnabled(true);
    m_departments = new QComboBox(this);
    // "All Departments" or a department's whole title typed chooses it; another text, no item,
    // lists every department.
    takeTypedTitles(m_departments, UnknownTitle::ChoosesNothing);
    m_filterBox = new QGroupBox(tr("Filter"), this);
    const std::array<std::pair<CrewRoleFilter, QString>, 8> roles{{
        {CrewRoleFilter::All, tr("All")},
        {CrewRoleFilter::ScheduleOwners, tr("Schedule Owners")},
        {CrewRoleFilter::StripboardApprovers, tr("Stripboard Approvers")},
        {CrewRoleFilter::PaperworkPAs, tr("Paperwork PAs")},
        {CrewRoleFilter::CallSheetApprovers, tr("Call Sheet Approvers")},
        {CrewRoleFilter::DepartmentHeads, tr("Department Heads")},
        {CrewRoleFilter::DepartmentParticipants, tr("Department Participants")},
        {CrewRoleFilter::CallSheetReviewers, tr("Call Sheet Reviewers")},
    }};
    auto* filterLayout = new QGridLayout(m_filterBox);
    filterLayout->addWidget(m_departments, 0, 0, 1, 2);
    filterLayout->addWidget(m_search, 0, 2, 1, 2);
    int place = 0;
    for (const auto& [filter, caption] : roles) {
        auto* button = new QRadioButton(caption, m_filterBox);
        // Each button turns the others off itself, as the filter's action does.
        button->setAutoExclusive(false);
        button->setChecked(filter == CrewRoleFilter::All);
        // setChecked does not send clicked, so the calls to it in filterRadioClicked do not start
        // this handler again.
        connect(button, &QRadioButton::clicked, this,
                [this, filter = filter] { filterRadioClicked(filter); });
        m_roleButtons[filter] = button;
        // Four buttons to a row, below the department box and the search field. The sixth role has
        // place 5 and lands in grid row 2, column 1.
        filterLayout->addWidget(button, 1 + place / 4, place % 4);
        ++place;
    }
    m_cmdAddUnit = new QPushButton(tr("Add Unit"), this);
    m_cmdDeleteUnit = new QPushButton(tr("Delete Unit"), this);
    m_cmdAddCrew = new QPushButton(tr("Add Crew"), this);
    m_cmdRemoveCrew = new QPushButton(tr("Remove"), this);
    m_cmdNotifyUnits = new QPushButton(tr("Notify All Units"), this);

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->addWidget(m_unitsView, 1);
    auto* unitButtons = new QHBoxLayout;
    unitButtons->addWidget(m_cmdAddUnit);
    unitButtons->addWidget(m_cmdDeleteUnit);
    leftLayout->addLayout(unitButtons);
    leftLayout->addWidget(m_cmdNotifyUnits);
    auto* right = new QFrame(this);
    right->setObjectName(QStringLiteral("bxParticipants"));
    right->setFrameShape(QFrame::StyledPanel);
    m_crewBox = right;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->addWidget(m_title);
    rightLayout->addWidget(m_filterBox);
    rightLayout->addWidget(m_crewView, 1);
    auto* crewButtons = new QHBoxLayout;
    crewButtons->addWidget(m_cmdAddCrew);
    crewButtons->addWidget(m_cmdRemoveCrew);
    crewButtons->addStretch(1);
    rightLayout->addLayout(crewButtons);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    resize(900, 560);

    // The units, the first unit's crew and what the buttons ask, read under one lock.
    const kestrin::ReadSnapshot reading(production.database());
    // Loaded before the handlers below are connected, so filling the lists starts none of them.
    m_editor.refreshUnits();
    m_unitsModel->reset();
    showDepartmentFilter();

    // Carries the list's selection to the editor. Any number of selected rows other than one gives
    // -1, which empties the title and hides the crew area. refreshCrew runs in either case, so the
    // rows of the earlier unit do not stay behind.
    connect(m_unitsView->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList selected = m_unitsView->selectionModel()->selectedRows();
        m_editor.setSelectedUnitIndex(selected.size() == 1 ? selected.front().row() : -1);
        const auto unit = m_editor.selectedUnit();
        m_title->setText(unit ? unit->title() : QString());
        m_crewBox->setVisible(unit != nullptr);
        refreshCrew();
    });
    // The selection is cut down first, so the buttons are worked out from the rows that remain.
    connect(m_crewView->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        limitCrewSelection();
        updateButtons();
    });
    connect(m_crewView, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { editCrewRow(index.row()); });
    // The index is -1 when no item is current, and the editor takes that as all departments.
    connect(m_departments, &QComboBox::currentIndexChanged, this, [this](int item) {
        m_editor.setDepartmentFilter(item);
        refreshCrew();
    });
    // The name search applies when its editing ends or it is cleared, not at each key.
    const auto searchEnded = [this] {
        // editingFinished can come for Enter and again when the field loses the focus. Comparing
        // with the text last applied keeps the second one from rebuilding the list for nothing.
        if (m_search->text() != m_appliedSearch) {
            m_appliedSearch = m_search->text();
            m_editor.setSearchText(m_appliedSearch);
            refreshCrew();
        }
    };
    connect(m_search, &QLineEdit::editingFinished, this, searchEnded);
    connect(m_search, &QLineEdit::textChanged, this, [searchEnded](const QString& text) {
        if (text.isEmpty()) {
            searchEnded();
        }
    });
    connect(m_cmdAddUnit, &QPushButton::clicked, this, [this] {
        // Null means that nothing was added, and the window then stays as it is.
        if (const auto unit = m_editor.addUnit()) {
            // As when the window opened: the departments listed afresh, all of them chosen.
            showDepartmentFilter();
            // The model has to know the new row before selectUnit asks it for an index. The
            // selection handler then fills the title and builds the new unit's crew rows.
            m_unitsModel->reset();
            selectUnit(m_editor.selectedUnitIndex());
            updateNotifyAllButton();
            // The new unit's name is typed next.
            m_title->setFocus();
        }
    });
    connect(m_cmdAddCrew, &QPushButton::clicked, this, [this] { addCrew(); });
    connect(m_cmdDeleteUnit, &QPushButton::clicked, this, &UnitsWindow::deleteUnit);
    connect(m_cmdRemoveCrew, &QPushButton::clicked, this, &UnitsWindow::removeCrew);
    connect(m_cmdNotifyUnits, &QPushButton::clicked, this, &UnitsWindow::notifyAllUnits);
    connect(m_title, &QLineEdit::editingFinished, this, [this] {
        const auto unit = m_editor.selectedUnit();
        // updateButtons sets the read-only flag from titleEditable, so this test keeps the rename
        // from running for a unit the user may not manage.
        if (!unit || m_title->isReadOnly()) {
            return;
        }
        // A name another unit has in any case, or none, is refused: the field shows the stored
        // name again.
        QString takenBy;
        const UnitsEditor::RenameResult result =
            m_editor.renameSelectedUnit(m_title->text(), &takenBy);
        if (result != UnitsEditor::RenameResult::Renamed) {
            // The stored name goes back before a message opens. The message can take the focus and
            // set off editingFinished once more; that run finds the stored name, gets Unchanged
            // and shows nothing. Unchanged itself also ends here, so a change of case alone is
            // undone in the field.
            showStoredValue(m_title, unit->title());
            if (result == UnitsEditor::RenameResult::Taken) {
                showMessage(tr("Unit Name"),
                            tr("'%1' has already been used. Resetting unit name.").arg(takenBy),
                            m_title);
            } else if (result == UnitsEditor::RenameResult::Blank) {
                showMessage(tr("Unit Name"), tr("The unit name cannot be blank."), m_title);
            } else if (result == UnitsEditor::RenameResult::Failed) {
                showMessage(tr("Unit Name"), changeNotSavedMessage(m_title), m_title);
            }
            return;
        }
        // Renaming does not move the unit within m_units, so the selected index still fits after
        // the reset.
        m_unitsModel->reset();
        selectUnit(m_editor.selectedUnitIndex());
    });
    // Crew changed in an editor or another window: redraw, or rebuild after a department change.
    auto& crew = m_editor.production().changes<kestrin::CrewChanges>();
    // These connections are collected in m_changes so that closeEvent can drop them together.
    m_changes.add(connect(&crew, &kestrin::CrewChanges::participantChanged, this,
                          [this] { m_crewModel->redraw(); }));
    m_changes.add(connect(&crew, &kestrin::CrewChanges::participantNameChanged, this,
                          [this] { m_crewModel->redraw(); }));
    m_changes.add(connect(&crew, &kestrin::CrewChanges::participantDepartmentChanged, this, [this] {
        if (m_editor.selectedUnit()) {
            refreshCrew();
        }
    }));
    // Hidden until a unit is selected. Selecting the first unit below shows it through the
    // selection handler; without units it stays hidden.
    m_crewBox->setVisible(false);
    updateNotifyAllButton();
    // The first unit is selected when the window opens; its selection builds the crew rows.
    if (m_editor.unitCount() > 0) {
        selectUnit(0);
    } else {
        refreshCrew();
    }
}

UnitsWindow::~UnitsWindow() = default;

void UnitsWindow::closeEvent(QCloseEvent* event) {
    // Comes before the editor gives up its records, so that a later crew signal does not redraw or
    // rebuild a window that has let go of its lists.
    m_changes.clear();
    if (m_popover) {
        m_popover->close();
    }
    m_editor.cleanHouse();
    // Both models read the editor's lists, which cleanHouse has just emptied, so they must be
    // reset after it.
    m_unitsModel->reset();
    m_crewModel->reset();
    QWidget::closeEvent(event);
}

void UnitsWindow::addCrew() {
    // Without a department: each new row starts with none chosen.
    openCrewSelection(QString());
}

void UnitsWindow::addCrewForDepartmentRow(int row) {
    // departmentRowAddShown also refuses a member row or a row out of range, which is what makes
    // the direct access to rows() below valid.
    if (m_editor.departmentRowAddShown(row)) {
        openCrewSelection(m_editor.rows()[static_cast<size_t>(row)].department->departmentUUID());
    }
}

void UnitsWindow::openCrewSelection(const QString& departmentUUID) {
    const auto unit = m_editor.selectedUnit();
    if (!unit) {
        return;
    }
    auto* sheet = new UnitSelectParticipantsViewController(m_editor.production(), m_masterData,
                                                           unit->unitUUID(), departmentUUID);
    sheet->setDelegate(this);
    SheetHost::presentAsSheet(sheet, this);
}

void UnitsWindow::unitSelectParticipantsDidSave(UnitSelectParticipantsViewController* sheet) {
    // The unit is taken from the sheet and not from the list's selection, so the picks go to the
    // unit the sheet was opened for. They are read from the sheet too, hence the write comes
    // before it is dismissed.
    const SelectedCrewWrites writes = addSelectedCrewToUnit(
        m_editor.production(), m_masterData, sheet->participants(), sheet->unitUUID());
    if (!writes.written) {
        // The sheet stays open after a failed write, so the user can try again or cancel.
        sheet->showWriteFailure();
        return;
    }
    SheetHost::dismissSheet(sheet);
    refreshCrew();
}

void UnitsWindow::editCrewRow(int row) {
    // A double click leads here from any row, and a group row has no member to edit.
    if (row < 0 || row >= m_editor.rowCount() ||
        m_editor.rows()[static_cast<size_t>(row)].isDepartment()) {
        return;
    }
    auto* sheet = new UnitAddEditParticipantViewController(
        m_editor.production(), m_masterData, m_editor.rows()[static_cast<size_t>(row)].member);
    sheet->setDelegate(this);
    // Without application services there is no transport for the exchanges. The sheet still opens,
    // only without these two callbacks.
    if (m_services) {
        // The editor's share box and a new name go through the participants' exchanges.
        auto* exchanges = new EditorSharingExchanges(
            m_services->accountClient().transport(), m_editor.production(), m_masterData,
            [sheet](const QString& title, const QString& message) {
                // Shown through the sheet's own questions, beside its share box, and not in this
                // window's popover.
                sheet->questions().showMessage(title, message, sheet->chkShareProjectData());
            },
            sheet);
        sheet->setRemoveFromDataSharing(exchanges->removal());
        sheet->setSendNameUpdate(exchanges->nameUpdate());
    }
    SheetHost::presentAsSheet(sheet, this);
}

void UnitsWindow::unitAddEditParticipantViewControllerDidCancel(
    UnitAddEditParticipantViewController* sheet) {
    SheetHost::dismissSheet(sheet);
}

void UnitsWindow::unitAddEditParticipantViewControllerDidSave(
    UnitAddEditParticipantViewController* sheet) {
    SheetHost::dismissSheet(sheet);
    refreshCrew();
}

void UnitsWindow::limitCrewSelection() {
    const QList<int> selected = selectedCrewRows();
    const QList<int> allowed = m_editor.allowedSelection(selected);
    for (const int row : selected) {
        if (!allowed.contains(row)) {
            // Deselecting sends selectionChanged, which calls this method again from inside the
            // loop. The inner call sees a smaller selection, and the calls end once every selected
            // row is allowed. The outer loop goes on over its own copy of the rows, where
            // deselecting a row again changes nothing.
            m_crewView->selectionModel()->select(m_crewModel->index(row),
                                                 QItemSelectionModel::Deselect);
        }
    }
}

void UnitsWindow::showDepartmentFilter() {
    // Clearing the box would otherwise send currentIndexChanged with -1, which would set the
    // editor's filter to 0 before it is read below and rebuild the crew in between.
    const QSignalBlocker blocker(m_departments);
    m_departments->clear();
    m_departments->addItems(m_editor.departmentFilterItems());
    m_departments->setCurrentIndex(m_editor.departmentFilter());
}

void UnitsWindow::selectUnit(int index) {
    // In a list with single selection, the default of QListView, making an index current also
    // selects it, and that starts the selection handler.
    m_unitsView->setCurrentIndex(m_unitsModel->index(index));
}

void UnitsWindow::refreshCrew() {
    // The order matters: the editor builds the rows, the crew model then takes them over, and the
    // buttons come last because they check the view's selection against the new rows.
    m_editor.refreshParticipants();
    m_crewModel->reset();
    // The selected unit row's notify button follows the crew list just built.
    m_unitsModel->redraw();
    updateButtons();
}

void UnitsWindow::updateButtons() {
    const UnitButtons units = m_editor.unitButtons();
    m_cmdAddUnit->setVisible(units.addShown);
    m_cmdDeleteUnit->setVisible(units.deleteShown);
    // A user who may not rename still sees the name. The rename handler tests this same flag.
    m_title->setReadOnly(!units.titleEditable);
    const CrewButtons crew = m_editor.crewButtons(selectedCrewRows());
    m_cmdAddCrew->setVisible(crew.addShown);
    m_cmdRemoveCrew->setVisible(crew.deleteShown);
}

void UnitsWindow::updateNotifyAllButton() {
    // Kept in a member because it is needed later: notifyAllUnits tests it before sending, and
    // openSendNotification uses it to choose where a message points.
    m_notifyAllOffered =
        NotificationRequests::anyParticipantsToNotify(m_editor.production(), m_editor.units());
    m_cmdNotifyUnits->setVisible(m_notifyAllOffered);
}

QList<int> UnitsWindow::selectedCrewRows() const {
    QList<int> rows;
    for (const QModelIndex& index : m_crewView->selectionModel()->selectedRows()) {
        rows.append(index.row());
    }
    return rows;
}

void UnitsWindow::askQuestion(const QString& name, const QString& title, const QString& message,
                              QListView* view, int row, void (UnitsWindow::*onYes)()) {
    // m_popover refers to one popover only, so an earlier one is closed before it is replaced.
    if (m_popover) {
        m_popover->close();
    }
    auto* alert =
        new AlertViewController(name, title, message, tr("No"), tr("Yes"), QString(), 1, 0, this);
    alert->setAnswer(answerTo(alert, onYes));
    // Beside the row it is about, at the right-hand edge of its cell.
    const QModelIndex index = view->model()->index(row, 0);
    // visualRect gives the row's place in the viewport as currently scrolled. Without scrolling
    // first, the popover could point outside the visible part of the list.
    view->scrollTo(index);
    m_popover = alert->showInPopoverRelativeToRect(view->visualRect(index), view->viewport());
}

void UnitsWindow::deleteUnit() {
    // deleteShown also implies a selected unit, so the row passed to the question below is a real
    // one.
    if (!m_editor.unitButtons().deleteShown) {
        return;
    }
    askQuestion(QStringLiteral("deleteUnit"), tr("Delete Unit"),
                tr("Are you sure you want to delete this unit?\n\nAll participants, stripboards, "
                   "and unit calenders will be deleted as well."),
                m_unitsView, m_editor.selectedUnitIndex(), &UnitsWindow::deleteUnitConfirmed);
}

void UnitsWindow::removeCrew() {
    // deleteShown needs at least one selected member row, so the list cannot be empty when
    // rows.front() is read.
    if (!m_editor.crewButtons(selectedCrewRows()).deleteShown) {
        return;
    }
    QList<int> rows = selectedCrewRows();
    // The selection need not come in row order. With rows 7, 3 and 5 selected, the question
    // appears beside row 3.
    std::sort(rows.begin(), rows.end());
    askQuestion(QStringLiteral("deleteParticipants"), tr("Delete Participant(s)"),
                tr("Are you sure you want to remove the selected participants?"), m_crewView,
                rows.front(), &UnitsWindow::removeCrewConfirmed);
}

AlertViewController::Answer UnitsWindow::answerTo(AlertViewController* alert,
                                                  void (UnitsWindow::*onYes)()) {
    // The window is held through a QPointer because it may be destroyed before the alert is
    // answered. Dismissing needs only the alert, so it comes before that test.
    return [alert, window = QPointer<UnitsWindow>(this), onYes](AlertAnswer button) {
        alert->dismiss();
        if (!window) {
            return;
        }
        // Cleared before onYes runs, so that a message opened from there does not try to close the
        // alert just dismissed.
        window->m_popover = nullptr;
        // askQuestion gives its buttons as No and then Yes, so Second is Yes. showMessage passes a
        // null onYes, and its answer only closes the alert.
        if (button == AlertAnswer::Second && onYes) {
            (window->*onYes)();
        }
    };
}

void UnitsWindow::deleteUnitConfirmed() {
    // The editor gives null when nothing was deleted, and the window then stays as it is.
    if (m_editor.deleteSelectedUnit()) {
        // Nothing is selected afterwards; the crew area empties.
        m_unitsModel->reset();
        m_crewModel->reset();
        // The title and the crew area are emptied here directly, without relying on the selection
        // handler to run.
        m_title->clear();
        m_crewBox->hide();
        updateButtons();
    }
}

void UnitsWindow::removeCrewConfirmed() {
    // Read before clearSelection, which would leave no rows to remove. The selection is cleared
    // while the row numbers still match the model, and only then does the editor change its rows.
    const QList<int> rows = selectedCrewRows();
    m_crewView->clearSelection();
    m_editor.removeMembersOfRows(rows);
    // removeMembersOfRows has already rebuilt the editor's rows, so only the views have to follow;
    // refreshCrew would build them a second time.
    m_crewModel->reset();
    m_unitsModel->redraw();
    updateButtons();
}

void UnitsWindow::showMessage(const QString& title, const QString& message, QWidget* anchor) {
    if (m_popover) {
        m_popover->close();
    }
    auto* alert = new AlertViewController(AlertViewController::kMessageOnly, title, message,
                                          tr("Ok"), QString(), QString(), 1, 0, this);
    alert->setAnswer(answerTo(alert, nullptr));
    m_popover = alert->showInPopover(anchor);
}

void UnitsWindow::openSendNotification(const NotificationRequest& request) {
    // A handler set here takes over completely, and the message below appears only without one.
    if (m_sendNotification) {
        m_sendNotification(request);
        return;
    }
    // The popover needs a visible widget to point at. The notify button is hidden unless
    // m_notifyAllOffered is true, so the unit list is the fallback.
    QWidget* anchor = m_unitsView;
    if (m_notifyAllOffered) {
        anchor = m_cmdNotifyUnits;
    }
    showMessage(tr("Not Available Yet"),
                tr("The window “Send Notification” is not part of this version of Tarvo yet."),
                anchor);
}

void UnitsWindow::notifyAllUnits() {
    if (m_notifyAllOffered) {
        openSendNotification(
            NotificationRequests::forAllUnits(m_editor.production(), m_editor.units()));
    }
}

void UnitsWindow::notifyUnit() {
    // forUnit takes the editor and no unit, so a unit must be selected before it is asked for a
    // request.
    if (m_editor.selectedUnit() && NotificationRequests::unitRowNotifyShown(m_editor)) {
        openSendNotification(NotificationRequests::forUnit(m_editor));
    }
}

void UnitsWindow::filterRadioClicked(CrewRoleFilter filter) {
    for (const auto& [shown, button] : m_roleButtons) {
        // With automatic exclusion off, clicking the button that is already on turns it off. This
        // loop turns it on again, so exactly one button is on after each click.
        button->setChecked(shown == filter);
    }
    m_editor.setRoleFilter(filter);
    refreshCrew();
}

void UnitsWindow::unitRowButtonClicked(int row, const QString& button) {
    // The request is built from the editor, whose crew rows belong to the selected unit. A click
    // on the button of another row is therefore ignored.
    if (button == QLatin1String(UnitCrewRowDelegate::kNotifyButton) &&
        row == m_editor.selectedUnitIndex()) {
        notifyUnit();
    }
}

// The row is passed on unchecked, because each of the three methods called tests its range and its
// kind.
void UnitsWindow::crewRowButtonClicked(int row, const QString& button) {
    if (button == QLatin1String(UnitCrewRowDelegate::kNotifyButton)) {
        notifyCrewRow(row);
    } else if (button == QLatin1String(UnitCrewRowDelegate::kAddButton)) {
        addCrewForDepartmentRow(row);
    } else if (button == QLatin1String(UnitCrewRowDelegate::kEditButton)) {
        editCrewRow(row);
    }
}

void UnitsWindow::notifyCrewRow(int row) {
    if (row < 0 || row >= m_editor.rowCount()) {
        return;
    }
    // Group rows and member rows have separate tests and separate requests. The range test above
    // must come first, since rows() is indexed directly.
    if (m_editor.rows()[static_cast<size_t>(row)].isDepartment()) {
        if (NotificationRequests::departmentRowNotifyShown(m_editor, row)) {
            openSendNotification(NotificationRequests::forDepartment(m_editor, row));
        }
    } else if (NotificationRequests::memberRowNotifyShown(m_editor, row)) {
        openSendNotification(NotificationRequests::forMember(m_editor, row));
    }
}

QString UnitsWindow::crewListReport() {
    const auto unit = m_editor.selectedUnit();
    // Without a selected unit or without application services the result is an empty string, and
    // no report is asked for.
    if (!unit || !m_services) {
        return QString();
    }
    return ReportActions::printCrewList(*m_services, m_editor.production(), *unit);
}

}  // namespace tarvo
