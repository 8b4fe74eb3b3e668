// The breakdown tab's widgets over the breakdown's rules.

#include "app/breakdown/strip_breakdown_pane.h"

#include "app/breakdown/additional_crew_row.h"
#include "app/breakdown/strip_breakdown_delegate.h"
#include "app/breakdown/strip_breakdown_model.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/change_not_saved.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/strip_editor/strip_rights.h"
#include "kestrin/cast/extra_type_changes.h"
#include "kestrin/crew/department_changes.h"
#include "kestrin/records/participant.h"
#include "kestrin/strips/strip_character_repository.h"
#include "kestrin/strips/strip_extra_repository.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace tarvo {

namespace {

using Kind = StripBreakdownRow::Kind;

// Connects the breakdown's rows to the widgets: the list view works out where a drag would land,
// and the pane decides which buttons a row offers and what a click on them does. Changes run one
// way: m_breakdown is changed first, then reload() has the views read its rows again. Choosing,
// adding and editing are handed to the host. Row numbers hold only until the rows are next
// rebuilt, so work that waits for an answer keeps a record's key and looks the row up afterwards.
const QString kDelete = QString::fromLatin1(StripBreakdownDelegate::kDeleteButton);
const QString kEdit = QString::fromLatin1(StripBreakdownDelegate::kEditButton);
const QString kAdd = QString::fromLatin1(StripBreakdownDelegate::kAddButton);
const QString kCrew = QString::fromLatin1(StripBreakdownDelegate::kCrewButton);
const QString kEquipment = QString::fromLatin1(StripBreakdownDelegate::kEquipmentButton);
// The element row's check box: on the call sheet or not.
const QString kCallSheet = QString::fromLatin1(StripBreakdownDelegate::kCallSheetButton);

}  // namespace

StripBreakdownListView::StripBreakdownListView(StripBreakdown& breakdown, QWidget* parent)
    : QListView(parent), m_breakdown(breakdown) {
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    // Drags from other widgets can reach the list in this mode; dragEnterEvent turns them away by
    // their source.
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Element rows are as high as their texts need. With uniform sizes the view would measure one
    // row and give its height to all.
    setUniformItemSizes(false);
}

// Row heights depend on the width, so only a new width asks for a new layout; a new height leaves
// the rows as they are. The layout is delayed until control returns to the event loop, so a run of
// resizes costs one layout and not one each.
void StripBreakdownListView::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) {
        scheduleDelayedItemsLayout();
    }
}

// Gives the row a drop would go before, and whether the point is on the row's middle instead. A
// row 3 with top 100 and height 40 has its bottom at 139 and a margin of 10: y below 110 gives {3,
// false}, y above 129 gives {4, false}, and 110 to 129 gives {3, true}. The point is in the
// viewport's coordinates, as indexAt and visualRect expect.
std::pair<int, bool> StripBreakdownListView::dropPlace(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    if (!index.isValid()) {
        // Below the last row, or in an empty list, the place is the end.
        return {model() ? model()->rowCount() : 0, false};
    }
    const QRect rect = visualRect(index);
    // A quarter of the height, but at least 2, so that a very low row still has edges to drop at:
    // a height of 4 would otherwise leave a margin of 1.
    const int margin = std::max(2, rect.height() / 4);
    if (point.y() < rect.top() + margin) {
        return {index.row(), false};
    }
    if (point.y() > rect.bottom() - margin) {
        return {index.row() + 1, false};
    }
    return {index.row(), true};
}

// Only a drag that began in this list and carries text is let in. Qt sends no move events for a
// drag whose entry was ignored.
void StripBreakdownListView::dragEnterEvent(QDragEnterEvent* event) {
    if (event->source() == this && event->mimeData()->hasText()) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void StripBreakdownListView::dragMoveEvent(QDragMoveEvent* event) {
    const auto [row, onto] = dropPlace(event->position().toPoint());
    // The same question is asked again in dropEvent, so the pointer's feedback and the drop itself
    // follow one rule.
    if (m_breakdown.acceptsDrop(row, event->source() == this, onto)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

// Reports an accepted drop as a copy because QAbstractItemView removes the dragged rows from the
// model itself when a drag ends as a move. The breakdown has moved them by then, so such a removal
// must not follow.
void StripBreakdownListView::dropEvent(QDropEvent* event) {
    const auto [row, onto] = dropPlace(event->position().toPoint());
    if (!m_breakdown.acceptsDrop(row, event->source() == this, onto)) {
        event->ignore();
        return;
    }
    // The list's own move is not run: the breakdown moves the department and rebuilds.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The row is a place among the rows as they stand before the move. The pane's handler runs
    // within this emit and resets the model, so indexes taken earlier are no longer valid after
    // it.
    Q_EMIT departmentsDropped(event->mimeData()->text().split(QLatin1Char('\n')), row);
}

// Builds the button bar, then the model and the list over the same m_breakdown, and last the
// connections. The model and the list view are both given that one breakdown, so a row number
// means the same row to the model, the drop rule and the click handlers, as long as a reload
// follows each rebuild.
StripBreakdownPaneWidget::StripBreakdownPaneWidget(StripEditorHost& host, QWidget* parent)
    : QWidget(parent), m_host(host), m_breakdown(host.production()) {
    setObjectName(QStringLiteral("stripDepartmentBreakdownViewController"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    m_cmdAddDepartment = new QPushButton(tr("Add Department"), this);
    m_cmdCopyFromStrip = new QPushButton(tr("Copy From Strip"), this);
    bar->addWidget(m_cmdAddDepartment);
    bar->addWidget(m_cmdCopyFromStrip);
    bar->addStretch(1);
    layout->addLayout(bar);
    m_model = new StripBreakdownModel(host.production(), m_breakdown, this);
    m_view = new StripBreakdownListView(m_breakdown, this);
    m_view->setObjectName(QStringLiteral("tvDepartmentElements"));
    // The delegate gets its buttons from buttonsForRow, which rowButtonClicked also consults, so
    // what is drawn and what answers a click come from one list.
    m_delegate = new StripBreakdownDelegate([this](int row) { return buttonsForRow(row); }, this);
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    layout->addWidget(m_view, 1);

    // The delegate placed the buttons, so it is also asked which one lies under the pointer.
    auto* clicks = new RowButtonClicks(
        m_view, [this](const QModelIndex& index, const QRect& rect, const QPoint& point) {
            return m_delegate->buttonAt(index.row(), rect, point);
        });
    connect(clicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString& button) {
                rowButtonClicked(index.row(), button);
            });
    // Only Delete gets a tip from here; for the other buttons the text is empty.
    clicks->setToolTips([this](const QModelIndex& index, const QString& button) {
        return button == kDelete ? deleteToolTip(index.row()) : QString();
    });
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { editRow(index.row()); });
    // A click on an element row has the host select its text in the script. The bounds are checked
    // because the index comes from the view, while the rows belong to the breakdown.
    connect(m_view, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        const auto& rows = m_breakdown.rows();
        if (index.row() >= 0 && index.row() < static_cast<int>(rows.size()) &&
            rows[static_cast<size_t>(index.row())].kind == Kind::Element) {
            m_host.selectScriptTextForStripDepartmentElement(
                rows[static_cast<size_t>(index.row())].element);
        }
    });
    connect(m_view, &StripBreakdownListView::departmentsDropped, this,
            [this](const QStringList& texts, int row) {
                const int moved = m_breakdown.dropDepartments(texts, row);
                // The reload comes before the result is looked at: after a failure the list must
                // show what the breakdown now holds, and after a success the returned row counts
                // in the new rows, which the view has to know before it can scroll there.
                reload();
                if (moved == StripBreakdown::kDropFailed) {
                    tellChangeNotSaved();
                    return;
                }
                scrollToRow(moved);
            });
    connect(m_cmdAddDepartment, &QPushButton::clicked, this,
            [this] { m_host.selectDepartmentsForDepartmentElements(); });
    connect(m_cmdCopyFromStrip, &QPushButton::clicked, this,
            [this] { m_host.selectStripToCopyDepartmentElementsFrom(); });
    observeTitles();
}

StripBreakdownPaneWidget::~StripBreakdownPaneWidget() = default;

void StripBreakdownPaneWidget::observeTitles() {
    // Extra and department rows read their titles when drawn: a retitled type or department
    // only needs its rows drawn again.
    m_changes.add(connect(&m_host.production().changes<kestrin::ExtraTypeChanges>(),
                          &kestrin::ExtraTypeChanges::extraTypeChanged, this,
                          [this](const QString& extraTypeUUID) {
                              // The matcher holds the UUID by reference, which is enough because
                              // redrawRows has finished with it before it returns. Several rows
                              // can share one type, and each of them is redrawn.
                              redrawRows([&](const StripBreakdownRow& row) {
                                  return row.kind == Kind::Extra && row.stripExtra &&
                                         row.stripExtra->extraTypeUUID() == extraTypeUUID;
                              });
                          }));
    m_changes.add(connect(&m_host.production().changes<kestrin::DepartmentChanges>(),
                          &kestrin::DepartmentChanges::departmentNameChanged, this,
                          [this](const QString& departmentUUID) {
                              redrawRows([&](const StripBreakdownRow& row) {
                                  return row.kind == Kind::Department && row.stripDepartment &&
                                         row.stripDepartment->departmentUUID() == departmentUUID;
                              });
                          }));
}

// Goes through all rows and reports only the matching ones as changed. There is no model reset, so
// the scroll position and the other rows are left alone.
void StripBreakdownPaneWidget::redrawRows(
    const std::function<bool(const StripBreakdownRow&)>& matches) {
    const auto& rows = m_breakdown.rows();
    for (size_t row = 0; row < rows.size(); ++row) {
        if (matches(rows[row])) {
            m_model->reloadRow(static_cast<int>(row));
        }
    }
}

void StripBreakdownPaneWidget::reload() {
    m_model->reload();
}

// Rows out of range are ignored, so the result of rowOf, or rowCount() - 1 for an empty list, can
// be passed as it is.
void StripBreakdownPaneWidget::scrollToRow(int row) {
    if (row >= 0 && row < m_model->rowCount()) {
        m_view->scrollTo(m_model->index(row));
    }
}

// The breakdown has to take the strip first: the reset in reload() makes the views read whatever
// rows it holds then.
void StripBreakdownPaneWidget::setStrip(const kestrin::StripPtr& strip) {
    m_breakdown.setStrip(strip);
    reload();
}

void StripBreakdownPaneWidget::refreshDepartmentElements() {
    m_breakdown.refreshDepartmentElements();
    reload();
    // Set when an element was asked for through a department's Add button. After the refresh the
    // list goes back to that department, found by its key since its row may have moved.
    if (!m_addingElementForStripDepartment.isEmpty()) {
        const int row = m_breakdown.rowOf(Kind::Department, m_addingElementForStripDepartment);
        if (row >= 0) {
            // One below the heading, to show the department's first element: a heading at row 5
            // scrolls to row 6. If the heading is the last row, row + 1 equals the row count and
            // scrollToRow does nothing.
            scrollToRow(row + 1);
        }
        // Cleared even if the department was not found, so that a later, unrelated refresh does
        // not make the list jump.
        m_addingElementForStripDepartment.clear();
    }
}

void StripBreakdownPaneWidget::cleanHouse() {
    m_breakdown.cleanHouse();
    reload();
}

void StripBreakdownPaneWidget::setCanAddDepartment(bool allowed) {
    m_cmdAddDepartment->setVisible(allowed);
}

void StripBreakdownPaneWidget::scrollToStripDepartmentAdditionalCrewUUID(const QString& uuid) {
    scrollToRow(m_breakdown.rowOf(Kind::Crew, uuid));
}

void StripBreakdownPaneWidget::scrollToStripDepartmentSpecialEquipmentUUID(const QString& uuid) {
    scrollToRow(m_breakdown.rowOf(Kind::Equipment, uuid));
}

void StripBreakdownPaneWidget::departmentsChosen(const QStringList& departmentUUIDs) {
    m_breakdown.addDepartments(departmentUUIDs);
    reload();
    // Goes to the end of the list; with no rows this is -1 and nothing happens.
    scrollToRow(m_model->rowCount() - 1);
}

void StripBreakdownPaneWidget::stripToCopyChosen(const QString& stripUUID) {
    m_breakdown.copyFromStrip(stripUUID);
    reload();
}

// Lists the buttons a row offers the current user, rightmost first, so the order here is also
// their order on screen. Without a strip there is nothing to ask rights for, and no row gets a
// button.
QStringList StripBreakdownPaneWidget::buttonsForRow(int row) const {
    const auto& rows = m_breakdown.rows();
    const auto& strip = m_breakdown.strip();
    if (row < 0 || row >= static_cast<int>(rows.size()) || !strip) {
        return {};
    }
    const StripBreakdownRow& entry = rows[static_cast<size_t>(row)];
    kestrin::Production& production = m_host.production();
    // The pointer is held in a local because the rights functions below take only its raw pointer.
    const auto user = production.currentUser();
    switch (entry.kind) {
        case Kind::CastHeader:
        case Kind::ExtrasHeader:
            // The headings offer their add for every user.
            return QStringList{kAdd};
        case Kind::Character:
        case Kind::Extra:
            // Shown to every user; a click of one who may not manage the strip is ignored
            // (rowButtonClicked).
            return QStringList{kDelete, kEdit};
        case Kind::Department: {
            const auto rights = departmentCellRights(production, user.get(), *strip,
                                                     entry.stripDepartment->departmentUUID());
            QStringList buttons;
            // With both rights the list is Delete, Equip, Crew, Add, so Delete stands at the right
            // edge and Add farthest left. With the right to add alone, Add is the only entry and
            // takes the right edge itself.
            if (rights.deleteAndBookings) {
                buttons << kDelete << kEquipment << kCrew;
            }
            if (rights.addElement) {
                buttons << kAdd;
            }
            return buttons;
        }
        case Kind::Element:
            // The call-sheet box stays usable for every user.
            return elementCellCanManageStrip(production, user.get(), *strip)
                       ? QStringList{kDelete, kEdit, kCallSheet}
                       : QStringList{kCallSheet};
        case Kind::Crew:
        case Kind::Equipment:
            // One right covers both kinds. It is the same one editRow asks for, so a double-click
            // allows no more than the Edit button does.
            return m_breakdown.hasCrewRight() ? QStringList{kDelete, kEdit} : QStringList{};
        default:
            return {};
    }
}

// Crew and equipment rows supply their own tip; other kinds, or a row without its record, give an
// empty text.
QString StripBreakdownPaneWidget::deleteToolTip(int row) const {
    const auto& rows = m_breakdown.rows();
    if (row < 0 || row >= static_cast<int>(rows.size())) {
        return {};
    }
    const StripBreakdownRow& entry = rows[static_cast<size_t>(row)];
    if (entry.kind == Kind::Crew && entry.crew) {
        return AdditionalCrewRow::forStripDepartmentAdditionalCrew(m_host.production(), *entry.crew)
            .deleteToolTip();
    }
    if (entry.kind == Kind::Equipment && entry.equipment) {
        return AdditionalCrewRow::forStripDepartmentSpecialEquipment(m_host.production(),
                                                                     *entry.equipment)
            .deleteToolTip();
    }
    return {};
}

// Sends a click on a row's button to the host, to editRow or to a question before removal. The
// button is looked for in buttonsForRow again, so a click counts only if the row offers that
// button now, whatever was drawn before.
void StripBreakdownPaneWidget::rowButtonClicked(int row, const QString& button) {
    const auto& rows = m_breakdown.rows();
    if (row < 0 || row >= static_cast<int>(rows.size()) || !buttonsForRow(row).contains(button)) {
        return;
    }
    // A copy, not a reference: the calls below can lead to the rows being rebuilt, which would
    // leave a reference dangling while the entry is still in use.
    const StripBreakdownRow entry = rows[static_cast<size_t>(row)];
    // Editing and removing the cast and extras takes the right to manage the strip; without it
    // the click asks nothing and does nothing.
    if ((entry.kind == Kind::Character || entry.kind == Kind::Extra) && !m_host.canManageStrip()) {
        return;
    }
    // An element row shows Edit by the cell's own rule, and its click opens the sheet; the
    // double-click keeps the narrower rule of editRow.
    if (button == kEdit && entry.kind == Kind::Element) {
        m_host.editStripDepartmentElement(entry.element);
        return;
    }
    // Crew, equipment, cast and extras share the double-click's path, where editRow checks the
    // right for each kind.
    if (button == kEdit) {
        editRow(row);
        return;
    }
    if (button == kCallSheet) {
        // Asks for the opposite of the present state: a flag of 0 passes true, any other value
        // passes false.
        if (!m_breakdown.setElementOnCallSheet(row, entry.element->includeOnCallSheetFlag() == 0)) {
            tellChangeNotSaved();
        }
        // Redrawn after success and failure alike, so the box shows what the record holds and not
        // what was clicked.
        m_model->reloadRow(row);
        return;
    }
    // Nothing is removed here. Each kind only puts its question, and the removal follows in
    // removeRow once it is answered with Yes.
    if (button == kDelete) {
        switch (entry.kind) {
            case Kind::Department:
                confirmRemoval(row, QStringLiteral("deleteDepartment"),
                               tr("Delete Strip Department"),
                               tr("Are you sure you want to remove this department from this "
                                  "strip?"));
                break;
            case Kind::Element:
                confirmRemoval(row, QStringLiteral("deleteElement"), tr("Delete Strip Element"),
                               tr("Are you sure you want to remove this element from this strip?"));
                break;
            case Kind::Character:
                confirmRemoval(
                    row, QStringLiteral("deleteStripCharacter"), tr("Delete Strip Character"),
                    tr("Are you sure you want to remove this character from the strip?"));
                break;
            case Kind::Extra:
                confirmRemoval(row, QStringLiteral("deleteStripExtra"), tr("Delete Strip Extra"),
                               tr("Are you sure you want to delete this strip extra?"));
                break;
            case Kind::Crew:
            case Kind::Equipment: {
                // The wording comes from the crew or equipment line itself; both kinds then take
                // the same way as the others.
                const auto question = entry.kind == Kind::Crew
                                          ? AdditionalCrewRow::forStripDepartmentAdditionalCrew(
                                                m_host.production(), *entry.crew)
                                                .deleteQuestion()
                                          : AdditionalCrewRow::forStripDepartmentSpecialEquipment(
                                                m_host.production(), *entry.equipment)
                                                .deleteQuestion();
                confirmRemoval(row, question.name, question.title, question.message);
                break;
            }
            default:
                break;
        }
        return;
    }
    // The headings need no test of the button: Add is the only one they offer, and any other was
    // turned away at the top.
    if (entry.kind == Kind::CastHeader) {
        stripCharactersExtrasDividerWantsToAddCharacter();
    } else if (entry.kind == Kind::ExtrasHeader) {
        stripCharactersExtrasDividerWantsToAddExtra();
    } else if (entry.kind == Kind::Department && button == kAdd) {
        // Remembered before the host is called, so that a refresh made during that call already
        // finds it. refreshDepartmentElements uses it once and clears it.
        m_addingElementForStripDepartment = entry.stripDepartment->key();
        m_host.addElementForStripDepartment(entry.stripDepartment);
    } else if (entry.kind == Kind::Department && button == kCrew) {
        m_host.addAdditionalCrewForStripDepartment(entry.stripDepartment);
    } else if (entry.kind == Kind::Department && button == kEquipment) {
        m_host.addSpecialEquipmentForStripDepartment(entry.stripDepartment);
    }
}

// Opens the editor that fits the row's kind. Double-clicks come here without passing
// buttonsForRow, so the right is checked in each case; headings and department rows have nothing
// to edit and do nothing.
void StripBreakdownPaneWidget::editRow(int row) {
    const auto& rows = m_breakdown.rows();
    if (row < 0 || row >= static_cast<int>(rows.size())) {
        return;
    }
    // Copied for the same reason as in rowButtonClicked: the host's editor may change the rows
    // while the entry is in use.
    const StripBreakdownRow entry = rows[static_cast<size_t>(row)];
    switch (entry.kind) {
        case Kind::Element:
            if (m_breakdown.mayEditElementRow(row)) {
                m_host.editStripDepartmentElement(entry.element);
            }
            break;
        case Kind::Crew:
            if (m_breakdown.hasCrewRight()) {
                m_host.editStripDepartmentAdditionalCrew(entry.crew);
            }
            break;
        case Kind::Equipment:
            if (m_breakdown.hasCrewRight()) {
                m_host.editStripDepartmentSpecialEquipment(entry.equipment);
            }
            break;
        case Kind::Character:
            if (m_host.canManageStrip()) {
                m_host.editCharacter(entry.stripCharacter);
            }
            break;
        case Kind::Extra:
            if (m_host.canManageStrip()) {
                m_host.editExtra(entry.stripExtra);
            }
            break;
        default:
            break;
    }
}

// Asks before removing a row. The row must be in range, which rowButtonClicked has checked; it is
// not checked again here.
void StripBreakdownPaneWidget::confirmRemoval(int row, const QString& name, const QString& title,
                                              const QString& message) {
    // An earlier question goes first, so that the pane has one alert open at a time.
    m_shownAlert.dismiss();
    const StripBreakdownRow& entry = m_breakdown.rows()[static_cast<size_t>(row)];
    auto* alert =
        new AlertViewController(name, title, message, tr("No"), tr("Yes"), QString(), 1, 1);
    // The answer comes later, when the row may have moved or the pane may be gone. So the kind and
    // key are captured by value in place of the row number, and the pane is held by a QPointer
    // that turns null with it. Second is the Yes button, after No; an entry without a key is never
    // removed, since it could not be found again.
    alert->setAnswer([alert, pane = QPointer<StripBreakdownPaneWidget>(this), kind = entry.kind,
                      key = entry.key()](AlertAnswer button) {
        alert->dismiss();
        if (pane && button == AlertAnswer::Second && !key.isEmpty()) {
            pane->removeRow(kind, key);
        }
    });
    m_shownAlert.replace(alert);
    // visualRect answers in the viewport's coordinates, which is why the popover is placed
    // relative to the viewport and not to the list.
    const QRect rect = m_view->visualRect(m_model->index(row));
    alert->showInPopoverRelativeToRect(stripThroughRowMiddle(rect), m_view->viewport());
}

// Runs after the question was answered and finds the row by its key at that time. If rows above it
// went away meanwhile, a row asked about at 8 may now be 6, and the lookup gives 6.
void StripBreakdownPaneWidget::removeRow(StripBreakdownRow::Kind kind, const QString& key) {
    const int row = m_breakdown.rowOf(kind, key);
    switch (kind) {
        case Kind::Department:
            m_breakdown.removeDepartment(row);
            break;
        case Kind::Element:
            // The removed element's passages are underlined no more.
            if (m_breakdown.removeElement(row)) {
                m_host.clearScriptElementUnderlines();
            }
            break;
        case Kind::Character:
            // The right is asked for now, not taken from the time of the click, as it may have
            // changed while the question stood open.
            m_breakdown.removeCharacter(row, m_host.canManageStrip());
            break;
        case Kind::Extra:
            m_breakdown.removeExtra(row, m_host.canManageStrip());
            break;
        case Kind::Crew:
        case Kind::Equipment:
            m_breakdown.removeCrewOrEquipment(row);
            break;
        default:
            break;
    }
    // Reloads whether or not something was removed, so the list matches the breakdown in both
    // cases.
    reload();
}

void StripBreakdownPaneWidget::editElementViewWantsToCancel(EditElementSheet* sheet) {
    sheet->dismiss();
}

// The sheet's fields are read after dismiss(), so dismissing must not destroy the sheet at once.
// The element's row is looked up by key because the rows may have changed while the sheet was
// open.
void StripBreakdownPaneWidget::editElementViewWantsToSave(EditElementSheet* sheet) {
    sheet->dismiss();
    const int row = m_breakdown.rowOf(Kind::Element, sheet->stripDepartmentElement()->key());
    // The sheet's own answer on whether the element may be edited goes along with the texts, so
    // the breakdown can tell what it may write.
    m_breakdown.saveElementEdit(row, sheet->mayEditElement(), sheet->title(), sheet->description(),
                                sheet->notes(), sheet->selectedCharacterUUID());
    reload();
}

void StripBreakdownPaneWidget::editStripCharacterViewWantsToCancel(
    EditStripCharacterViewController* editor) {
    editor->dismiss();
}

void StripBreakdownPaneWidget::editStripCharacterViewWantsToSave(
    EditStripCharacterViewController* editor) {
    if (const auto& stripCharacter = editor->stripCharacter()) {
        // Redrawing the one row is enough, since the model looks up the character's number and
        // name each time it is asked. This comes before the dismissal because the strip character
        // is a reference obtained from the editor.
        m_model->reloadRow(m_breakdown.rowOf(Kind::Character, stripCharacter->key()));
    }
    editor->dismiss();
}

void StripBreakdownPaneWidget::stripCharactersExtrasDividerWantsToAddCharacter() {
    if (!m_breakdown.strip()) {
        return;
    }
    // Holds the strip's present cast for the length of this method, so the host has to take what
    // it needs from the list during the call.
    kestrin::RetainedRecords<kestrin::StripCharacter> current(m_host.production());
    kestrin::retainStripCharactersForStripUUID(m_host.production(), current.list(),
                                               m_breakdown.strip()->stripUUID());
    m_host.selectCharacters(current.list());
}

void StripBreakdownPaneWidget::stripCharactersExtrasDividerWantsToAddExtra() {
    if (!m_breakdown.strip()) {
        return;
    }
    kestrin::RetainedRecords<kestrin::StripExtra> current(m_host.production());
    kestrin::retainStripExtrasForStripUUID(m_host.production(), current.list(),
                                           m_breakdown.strip()->stripUUID());
    // The host gets the extras already on the strip along with the request, read afresh at each
    // click.
    m_host.addExtra(current.list());
}

// The namespace has to be written out below: inside the class the bare name finds this method,
// which takes no arguments. The notice is given the same m_shownAlert that confirmRemoval uses for
// its questions.
void StripBreakdownPaneWidget::tellChangeNotSaved() {
    tarvo::tellChangeNotSaved(m_shownAlert, tr("Strip Element"), m_view);
}

}  // namespace tarvo
