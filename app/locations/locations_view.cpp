// The locations list in its three modes.

#include "app/locations/locations_view.h"

#include "app/common/lock_button.h"

#include "app/common/search_field.h"
#include "app/locations/tr.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/popover.h"
#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/breakdown/location_repository.h"
#include "kestrin/breakdown/location_writes.h"
#include "kestrin/breakdown/master_location_repository.h"
#include "kestrin/core/keyed_sort.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/search_text.h"
#include "kestrin/records/participant.h"
#include "kestrin/strips/location_record.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// Tells the two kinds of row apart in lists that mix them: the cast is on a pointer, so a record
// of the other kind gives null and no exception.
template <class R>
const R* as(const kestrin::Record& record) {
    return dynamic_cast<const R*>(&record);
}

// The picked row's tick: a mark in the pen's colour, not a box, since it is no control of its own.
void paintTick(QPainter* painter, const QRect& rect) {
    // Saved and restored around the drawing, so the round, wider pen and the antialiasing do not
    // reach what the delegate paints next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen = painter->pen();
    pen.setWidthF(2);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter->setPen(pen);
    // A 16 by 16 box at 0,0 leaves a mark from 3 to 13 both ways, so the line runs from (3, 8)
    // down to (7, 13) and up to (13, 3).
    const QRectF mark = QRectF(rect).adjusted(3, 3, -3, -3);
    const QPointF points[] = {
        {mark.left(), mark.center().y()},
        {mark.left() + mark.width() * 0.4, mark.bottom()},
        {mark.right(), mark.top()},
    };
    painter->drawPolyline(points, 3);
    painter->restore();
}

}  // namespace

LocationsModel::LocationsModel(QObject* parent)
    : RecordRowsModel<kestrin::Record>(QString(), parent) {}

// Used for the drawn text and for the sort alike, so the rows stand in the order of the names
// shown. A record of neither kind has an empty name.
QString LocationsModel::nameOf(const kestrin::Record& record) {
    if (const auto* location = as<kestrin::Location>(record)) {
        return location->locationName();
    }
    const auto* saved = as<kestrin::MasterLocation>(record);
    return saved ? saved->locationName() : QString();
}

// Serves both kinds of record through the same roles, so the delegate need not know which it
// paints. A production location gives its whole address block, which can hold several lines, a
// saved one just its first address line.
QVariant LocationsModel::data(const QModelIndex& index, int role) const {
    const auto record = recordAt(index.row());
    if (!record) {
        return QVariant();
    }
    const auto* location = as<kestrin::Location>(*record);
    const auto* saved = as<kestrin::MasterLocation>(*record);
    switch (role) {
        case Qt::DisplayRole:
            return nameOf(*record);
        case AddressRole:
            return location ? kestrin::addressBlock(*location)
                   : saved  ? saved->address1()
                            : QString();
        case PhoneRole:
            return location ? location->phone() : saved ? saved->phone() : QString();
        case FaxRole:
            return location ? location->fax() : saved ? saved->fax() : QString();
        case DescriptionRole:
            return location ? location->description() : saved ? saved->description() : QString();
        default:
            return QVariant();
    }
}

// The button sits in a band 24 high that starts 4 below the row's top, whatever the row's height.
// Painting, the hit tests and the tick's place all use this rectangle, so what is drawn and what
// can be clicked stay the same.
QRect LocationRowDelegate::editButtonRect(const QRect& row) {
    return rowButtonRect(QRect(row.left(), row.top() + 4, row.width(), 24), 0, 52);
}

// An empty text means no button at that point, which is also the answer while the delegate shows
// no edit button.
QString LocationRowDelegate::buttonAt(const QModelIndex& index, const QRect& row,
                                      const QPoint& point) const {
    return m_editButton && index.isValid() && editButtonRect(row).contains(point)
               ? QString::fromLatin1(kEditButton)
               : QString();
}

// Draws three lines of equal height: the name in bold, the address, then phone, fax and
// description together. The text is kept clear of the edit button and the tick, which are painted
// last.
void LocationRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    painter->save();
    paintRowSelection(painter, option);
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    QRect area = option.rect.adjusted(6, 2, -6, -2);
    // The tick is asked about first because it stands left of the edit button when both are shown,
    // so its edge is the one the text must stop before.
    if (m_ticksSelected) {
        area.setRight(tickRect(option.rect).left() - 6);
    } else if (m_editButton) {
        area.setRight(editButtonRect(option.rect).left() - 6);
    }
    // Whole-number division: a row 64 high leaves an area of 60 and lines of 20, while one of 62
    // leaves 58 and lines of 19 with one pixel over.
    const int line = area.height() / 3;
    painter->drawText(QRect(area.left(), area.top(), area.width(), line),
                      Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    // The plain font goes back before the address is shortened, since the painter's metrics
    // measure its current font and bold letters would cut the text too early.
    painter->setFont(option.font);
    const QString address = index.data(LocationsModel::AddressRole)
                                .toString()
                                .replace(QLatin1Char('\n'), QStringLiteral(", "));
    painter->drawText(QRect(area.left(), area.top() + line, area.width(), line),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(address, Qt::ElideRight, area.width()));
    painter->drawText(QRect(area.left(), area.top() + 2 * line, area.width(), line),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(
                          QStringList{index.data(LocationsModel::PhoneRole).toString(),
                                      index.data(LocationsModel::FaxRole).toString(),
                                      index.data(LocationsModel::DescriptionRole).toString()}
                              .join(QStringLiteral("   ")),
                          Qt::ElideRight, area.width()));
    if (m_editButton) {
        paintRowButton(painter, option, editButtonRect(option.rect), locations::Tr::tr("Edit"));
    }
    if (m_ticksSelected && (option.state & QStyle::State_Selected)) {
        paintTick(painter, tickRect(option.rect));
    }
    painter->restore();
}

// With an edit button starting at 400, the tick takes 378 to 393, which leaves a gap of 6. Without
// one it stands near the row's right edge, with 7 pixels to spare.
QRect LocationRowDelegate::tickRect(const QRect& row) const {
    if (m_editButton) {
        const QRect edit = editButtonRect(row);
        return QRect(edit.left() - 6 - 16, edit.center().y() - 8, 16, 16);
    }
    return QRect(row.right() - 22, row.center().y() - 8, 16, 16);
}

// The height is the fixed one set on the delegate, which the list's uniform item sizes rely on;
// the base class gives just the width.
QSize LocationRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_rowHeight);
}

namespace {

QString latinText(const char* name) {
    return QString::fromLatin1(name);
}

}  // namespace

// Builds the widgets and connections but reads no locations: the list stays empty until
// refreshView is called. Either database may be null, and the code that reads or writes one tests
// for it first.
LocationsView::LocationsView(kestrin::Production* production, kestrin::MasterData* masterData,
                             Mode mode, QWidget* parent)
    : QWidget(parent), m_production(production), m_masterData(masterData), m_mode(mode) {
    setObjectName(QStringLiteral("locationsView"));
    setWindowTitle(tr("Locations"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_heading = newBoldLabel(mode == Mode::Saved        ? tr("Saved Locations")
                             : mode == Mode::Production ? tr("Locations")
                                                        : tr("Choose a Location"),
                             this);
    top->addWidget(m_heading, 1);
    m_tfSearch = newSearchField(this, tr("Search"));
    m_tfSearch->setClearButtonEnabled(true);
    top->addWidget(m_tfSearch);
    m_cmdUnlock = new LockButton(this);
    m_cmdUnlock->setObjectName(QStringLiteral("cmdUnlock"));
    m_cmdUnlock->setVisible(mode == Mode::Picking);
    top->addWidget(m_cmdUnlock);
    layout->addLayout(top);
    m_tvLocations = new QListView(this);
    m_tvLocations->setModel(&m_model);
    m_tvLocations->setUniformItemSizes(true);  // every row is one height: no per-row measuring
    m_rowDelegate = new LocationRowDelegate(m_tvLocations);
    m_rowDelegate->setTicksSelectedRow(mode == Mode::Picking);
    m_tvLocations->setItemDelegate(m_rowDelegate);
    layout->addWidget(m_tvLocations, 1);
    auto* buttons = new QHBoxLayout;
    m_cmdAdd = new QPushButton(tr("Add"), this);
    m_cmdDelete = new QPushButton(tr("Delete"), this);
    buttons->addWidget(m_cmdAdd);
    buttons->addWidget(m_cmdDelete);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // The model is given the address of m_locations and makes its rows from that list, so code
    // that changes the list must detach the model first or tell it afterwards.
    m_model.setRecords(&m_locations);
    connect(m_tfSearch, &QLineEdit::editingFinished, this, &LocationsView::searchEdited);
    connect(m_cmdUnlock, &QPushButton::clicked, this, &LocationsView::lockChanged);
    connect(m_cmdAdd, &QPushButton::clicked, this, &LocationsView::add);
    connect(m_cmdDelete, &QPushButton::clicked, this, &LocationsView::askToDelete);
    connect(m_tvLocations, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { editRow(index.row()); });
    // The opener is tested at the time of the click, so one set or taken away after construction
    // counts at once.
    m_rowButtons = new RowButtonClicks(
        m_tvLocations, [this](const QModelIndex&, const QRect& row, const QPoint& point) {
            return m_openEditor && LocationRowDelegate::editButtonRect(row).contains(point)
                       ? latinText(LocationRowDelegate::kEditButton)
                       : QString();
        });
    connect(m_rowButtons, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString&) { editRow(index.row()); });
    // A press on a row's edit button leaves the selection alone: in a picker it would pick the
    // row the user only wants to edit.
    m_tvLocations->viewport()->installEventFilter(this);
    // In the picker a selection is itself the choice, while in the other modes it just decides
    // whether Delete is shown. A cleared selection gives row -1 and picks nothing.
    connect(m_tvLocations->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const int row = selectedRow();
        if (m_mode != Mode::Picking) {
            configureButtons();
        } else if (row >= 0) {
            pickRow(row);
        }
    });
    // A stored change repaints the changed record's row; the order stays until the next refresh.
    const auto refreshRow = [this](const QString& key) { m_model.refreshRow(rowOfKey(key)); };
    if (m_production) {
        m_changes.add(connect(&m_production->changes<kestrin::BreakdownChanges>(),
                              &kestrin::BreakdownChanges::locationChanged, this, refreshRow));
    }
    if (m_masterData) {
        m_changes.add(connect(&m_masterData->changes<kestrin::BreakdownChanges>(),
                              &kestrin::BreakdownChanges::masterLocationChanged, this, refreshRow));
    }
    configureButtons();
    resize(520, 480);
}

// The change connections go first, so that no change reported during the rest can reach a view
// being taken down. The records are given back last, while the databases must still exist.
LocationsView::~LocationsView() {
    m_changes.clear();
    m_shownAlert.dismiss();
    cleanHouse();
}

// A record must be released to the database it was retained from, so the mixed list is split by
// kind first. Records of a database this view does not have are passed over.
void LocationsView::giveBack(const kestrin::RecordList<kestrin::Record>& records,
                             bool alsoDeleting) {
    kestrin::RecordList<kestrin::Record> production;
    kestrin::RecordList<kestrin::Record> saved;
    for (const auto& record : records) {
        (as<kestrin::MasterLocation>(*record) ? saved : production).push_back(record);
    }
    if (m_production) {
        kestrin::releaseRecords(*m_production, production, alsoDeleting);
    }
    if (m_masterData) {
        kestrin::releaseRecords(*m_masterData, saved, alsoDeleting);
    }
}

// Gives back the shown and the unshown rows, then empties both lists so a second call releases
// nothing twice. The model is detached while its list is cleared.
void LocationsView::cleanHouse() {
    giveBack(m_locations, false);
    giveBack(m_unshown, false);
    m_unshown.clear();
    m_model.setRecords(nullptr);
    m_locations.clear();
    m_model.setRecords(&m_locations);
}

// Needs a production. Rows that fail the search are kept in m_unshown with their use, and given
// back at the next refresh or when the view goes. With no current user the department passed is
// empty.
void LocationsView::retainProductionRows(const QString& search) {
    const auto user = m_production->currentUser();
    kestrin::RecordList<kestrin::Location> locations;
    // Another department's own locations stay hidden, also from the file owner.
    kestrin::retainLocationsSeenByDepartment(*m_production, locations,
                                             user ? user->permissionsDepartmentUUID() : QString());
    for (const auto& location : locations) {
        if (search.isEmpty() || kestrin::searchTextStarts(location->locationName(), search)) {
            m_locations.push_back(location);
        } else {
            m_unshown.push_back(location);
        }
    }
}

// Needs the master data, and in the picker must run after retainProductionRows, because the
// duplicate test looks through the rows already in m_locations. With anywhere set, no duplicates
// are looked for and the search may match inside the name.
void LocationsView::retainSavedRows(const QString& search, bool anywhere) {
    kestrin::RecordList<kestrin::MasterLocation> saved;
    kestrin::retainRecordsAll(*m_masterData, saved);
    kestrin::RecordList<kestrin::MasterLocation> notListed;
    for (const auto& location : saved) {
        // In the picker a saved location the production holds under its key is listed once.
        const bool held = !anywhere && kestrin::listContainsUUID(m_locations, location->key());
        const bool matches =
            search.isEmpty() ||
            (anywhere ? kestrin::searchTextFound(location->locationName(), search)
                      : kestrin::searchTextStarts(location->locationName(), search));
        if (held || !matches) {
            notListed.push_back(location);
        } else {
            m_locations.push_back(location);
        }
    }
    // All saved locations were retained above, so those left out must be released here: no list
    // keeps them and no later step would give them back.
    kestrin::releaseRecords(*m_masterData, notListed, false);
}

// Letter case is ignored, so "barn" comes before "Cafe" and "Barn" ranks equal to "barn". An empty
// name comes before any other, which is what puts a newly added location at the top.
void LocationsView::sortRows() {
    if (m_locations.empty()) {
        return;
    }
    kestrin::sortByKeys(
        m_locations,
        [](const kestrin::RecordPtr& record) { return LocationsModel::nameOf(*record); },
        [](const QString& later, const QString& earlier) {
            return QString::compare(later, earlier, Qt::CaseInsensitive);
        });
}

void LocationsView::refreshView() {
    // The rows held so far are given back once the new ones are retained, so the records both
    // hold stay in the cache rather than being read again.
    m_model.setRecords(nullptr);
    kestrin::RecordList<kestrin::Record> before;
    before.swap(m_locations);
    kestrin::RecordList<kestrin::Record> unshownBefore;
    unshownBefore.swap(m_unshown);
    const QString search = kestrin::searchText(m_tfSearch->text());
    // Saved mode reads just the master data. The other modes read the production and, while the
    // lock button is open, add the saved locations after it.
    if (m_mode == Mode::Saved) {
        if (m_masterData) {
            retainSavedRows(search, true);
        }
    } else if (m_production) {
        retainProductionRows(search);
        if (m_includeMasterLocations && m_masterData) {
            retainSavedRows(search, false);
        }
    }
    giveBack(before, false);
    giveBack(unshownBefore, false);
    // Sorted while the model is still detached, so the list meets the rows in their final order.
    sortRows();
    m_model.setRecords(&m_locations);
    configureButtons();
}

// The field reports the end of an edit on Return and also on losing the focus, so the text is
// compared with the last one used and the records are not read again for nothing.
void LocationsView::searchEdited() {
    if (m_tfSearch->text() != m_lastSearchCriteria) {
        m_lastSearchCriteria = m_tfSearch->text();
        refreshView();
    }
}

// Gives -1 when nothing is selected; callers hand that on to recordAt and test the record they
// get.
int LocationsView::selectedRow() const {
    const QModelIndexList rows = m_tvLocations->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

// Gives -1 for a key that is not listed. That is a normal case: a change signal can name a record
// the search or the department has hidden.
int LocationsView::rowOfKey(const QString& key) const {
    for (size_t row = 0; row < m_locations.size(); ++row) {
        if (m_locations[row]->key() == key) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

// A saved location may be deleted by anyone. A production one must not be the production company's
// or used by a strip; then the file owner may delete it if it has no department, and the
// participant who owns it may delete it in either case. With a department set, being file owner is
// not enough.
bool LocationsView::mayDelete(const kestrin::Record& record) const {
    if (as<kestrin::MasterLocation>(record)) {
        return true;
    }
    const auto* location = as<kestrin::Location>(record);
    const auto user = m_production ? m_production->currentUser() : nullptr;
    if (!location || !user ||
        location->locationUUID() == m_production->productionCompanyLocationUUID() ||
        kestrin::locationInUseInStripForLocationUUID(*m_production, location->locationUUID())) {
        return false;
    }
    return (user->fileOwnerFlag() == 1 && location->departmentUUID().isEmpty()) ||
           location->locationOwnerUUID() == user->participantUUID();
}

// An empty opener turns editing off: the rows lose their edit button and Add is hidden. The rows
// are repainted by hand because changing the delegate's flag does not touch the model.
void LocationsView::setEditorOpener(EditorOpener opener) {
    m_openEditor = std::move(opener);
    m_rowDelegate->setShowsEditButton(m_openEditor != nullptr);
    m_tvLocations->viewport()->update();
    configureButtons();
}

// Called after each change that can alter the answer: the selection outside the picker, the rows,
// or the opener. Add needs an opener and the database its record would go into; Delete stays
// hidden in the picker.
void LocationsView::configureButtons() {
    const bool canAdd =
        m_openEditor && (m_mode == Mode::Saved ? m_masterData != nullptr : m_production != nullptr);
    m_cmdAdd->setVisible(canAdd);
    const auto record = m_model.recordAt(selectedRow());
    m_cmdDelete->setVisible(m_mode != Mode::Picking && record && mayDelete(*record));
}

// The record is stored before its editor opens, so the editor works on a stored record and closing
// it undoes nothing here. With no database or no current user nothing is added, and the user is
// told.
void LocationsView::add() {
    if (!m_openEditor) {
        return;
    }
    kestrin::RecordPtr added;
    if (m_mode == Mode::Saved) {
        if (m_masterData) {
            added = kestrin::addMasterLocationForUser(*m_masterData, m_tarvoSystemUserUUID);
        }
    } else if (m_production && m_production->currentUser()) {
        added = kestrin::addLocationForParticipant(*m_production, *m_production->currentUser());
    }
    if (!added) {
        tell(tr("Add Location"), tr("The location could not be added. Nothing was changed."));
        return;
    }
    // Its name still empty, it stands first and keeps that row until the next refresh.
    m_locations.push_back(added);
    // From here the new record counts as one of the rows and is given back with them, at the next
    // refresh or when the view goes.
    sortRows();
    m_model.reload();
    QWidget* editor = m_openEditor(added, true);
    // An opener may return no window; the record is then treated as if its editor had closed at
    // once.
    if (!editor) {
        addedEditorClosed(added);
        return;
    }
    // The end of the editor is taken from its destruction, so it must be deleted when it closes
    // for this to run. The view is the connection's context, so nothing is called if the view goes
    // first, and the captured record stays alive until then.
    connect(editor, &QObject::destroyed, this, [this, added] { addedEditorClosed(added); });
}

void LocationsView::addedEditorClosed(const kestrin::RecordPtr& record) {
    if (m_mode == Mode::Saved) {
        // A new saved location's row is shown again as its editor left it; nothing is selected.
        m_model.refreshRow(rowOfKey(record->key()));
        return;
    }
    m_model.reload();
    const int row = rowOfKey(record->key());
    // The row can be gone by now, for example when a refresh with a search left out the new name;
    // then nothing is selected or picked.
    if (row >= 0) {
        // In the picker this selection picks the new location.
        m_tvLocations->selectionModel()->select(m_model.index(row),
                                                QItemSelectionModel::ClearAndSelect);
    }
}

// Both a double click and the edit button end here. The false tells the opener that the record is
// not a new one, where add passes true.
void LocationsView::editRow(int row) {
    const auto record = m_model.recordAt(row);
    if (record && m_openEditor) {
        m_openEditor(record, false);
    }
}

void LocationsView::askToDelete() {
    const int row = selectedRow();
    const auto record = m_model.recordAt(row);
    if (!record) {
        return;
    }
    // "Yes" is the second button, which is the one answer deleteAnswered acts on.
    auto* alert =
        new AlertViewController(QStringLiteral("deleteLocation"), tr("Delete Location"),
                                tr("Are you sure you want to delete this location?"),
                                QStringLiteral("No"), QStringLiteral("Yes"), QString(), 1, 1, this);
    // The answer acts on the record the question was asked about, whatever is selected then.
    alert->setAnswer([this, alert, record](AlertAnswer button) {
        alert->dismiss();
        deleteAnswered(record, button);
    });
    const QRect cell = m_tvLocations->visualRect(m_model.index(row));
    alert->showInPopoverRelativeToRect(stripThroughRowMiddle(cell), m_tvLocations->viewport());
    m_shownAlert.replace(alert);
}

// Deletes in the database first and touches the list after that succeeded, so a refusal or failure
// leaves the row standing. A missing database counts as a failure and is told as one.
void LocationsView::deleteAnswered(const kestrin::RecordPtr& record, AlertAnswer button) {
    if (button != AlertAnswer::Second) {
        return;
    }
    bool deleted = false;
    if (as<kestrin::MasterLocation>(*record)) {
        deleted =
            m_masterData && kestrin::deleteMasterLocationWithUUID(*m_masterData, record->key());
    } else if (m_production) {
        // Asked again now: a strip may have taken the location since the question was shown.
        switch (kestrin::deleteUnusedLocation(*m_production, record->key())) {
            // The three results differ for the user: in use has a message of its own and returns
            // here, while a failure falls through to the general message below.
            case kestrin::LocationDeletion::Deleted:
                deleted = true;
                break;
            case kestrin::LocationDeletion::InUse:
                tell(tr("Delete Location"),
                     tr("The location is used by a strip or is the production company's, so "
                        "it was not deleted."));
                configureButtons();
                return;
            case kestrin::LocationDeletion::Failed:
                break;
        }
    }
    if (!deleted) {
        tell(tr("Delete Location"), tr("The location could not be deleted. Nothing was changed."));
        return;
    }
    const int row = rowOfKey(record->key());
    // With no row found, a refresh has already given the record back, so releasing it again here
    // would be one release too many.
    if (row >= 0) {
        // Taken out of the list before its use is given back, so that no later refresh or cleanup
        // releases it a second time.
        m_model.removeRecordAt(row);
        giveBack({record}, true);
    }
    configureButtons();
}

void LocationsView::tell(const QString& title, const QString& message) {
    m_shownAlert.showMessage(AlertViewController::kMessageOnly, title, message, {}, m_tvLocations);
}

// The flag changes before the refresh, which reads it to decide whether saved locations join the
// list.
void LocationsView::lockChanged() {
    m_includeMasterLocations = !m_includeMasterLocations;
    m_cmdUnlock->setUnlocked(m_includeMasterLocations);
    refreshView();
}

// Swallows a left press on a row's button and lets other events through. The double click is
// caught as well, or the list would report it and open the editor from there too.
bool LocationsView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tvLocations->viewport() && (event->type() == QEvent::MouseButtonPress ||
                                                 event->type() == QEvent::MouseButtonDblClick)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            !m_rowButtons->buttonAtPoint(mouse->position().toPoint()).isEmpty()) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A picker answers its delegate once: after the first pick, later selections are ignored. A
// selection made before a delegate is set does not use up that one answer.
void LocationsView::pickRow(int row) {
    const auto record = m_model.recordAt(row);
    if (!record || !m_delegate || m_picked) {
        return;
    }
    // Set before the delegate is called, because the delegate may close the picker in that call,
    // and tellDelegateToClose would then report a cancel after the pick.
    m_picked = true;
    if (auto location = std::dynamic_pointer_cast<kestrin::Location>(record)) {
        m_delegate->locationsViewDidSelectProjectLocation(this, location);
    } else if (auto saved = std::dynamic_pointer_cast<kestrin::MasterLocation>(record)) {
        m_delegate->locationsViewDidSelectMasterLocation(this, saved);
    }
}

// Reports a cancel if nothing was picked, and marks the picker as answered first, so a second call
// or a late selection reports nothing more.
void LocationsView::tellDelegateToClose() {
    if (!m_picked && m_delegate) {
        m_picked = true;
        m_delegate->locationsViewDidCancelSelection(this);
    }
}

}  // namespace tarvo
