/*
 * Shows a day's cover sets in a dialog where they can be reordered by dragging, removed after a
 * question, or opened. The model shares the row vector of the CoverSetList, so changes go to the
 * list first and the model is reloaded afterwards. Selection passes through selectionChanged,
 * which drops rows the user may not work on and decides whether the Remove button shows. Removal
 * runs in two steps: the chosen records are stored when the question is put and taken up again by
 * the answer.
 */
#include "app/stripboards/boneyard/cover_sets_view_controller.h"

#include "app/notes_views/row_buttons.h"
#include "app/stripboard/schedule_row_looks.h"
#include "app/stripboard/stripboard_pasteboard.h"
#include "app/stripboards/boneyard/cover_set_row_delegate.h"
#include "app/stripboards/tr.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

using stripboards::Tr;

const QString kDeleteCoverSetStrips = QStringLiteral("deleteCoverSetStrips");

// The first and last row the dragged strings name.
bool draggedRange(const QStringList& items, int* first, int* last) {
    // One string of another kind refuses the whole drag, and an empty list gives false as well;
    // first and last count only when the result is true. Strings naming rows 4, 1 and 2 give the
    // range 1 to 4. The range has no gaps, so canDrop treats row 3 as part of the block although
    // it is not dragged.
    bool any = false;
    for (const QString& text : items) {
        const StripboardItem item = StripboardItem::parse(text);
        if (item.word() != QLatin1String("CoverStrip")) {
            return false;
        }
        const int row = item.field(2).toInt();
        *first = any ? std::min(*first, row) : row;
        *last = any ? std::max(*last, row) : row;
        any = true;
    }
    return any;
}

}  // namespace

CoverSetModel::CoverSetModel(CoverSetList& list, QObject* parent)
    : RecordRowsModel(QStringLiteral("CoverStrip"), parent), m_list(list) {
    // The model keeps a pointer to the list's own vector and no copy, so a refresh or reorder
    // changes what it reads at once; reload() has to follow.
    setRecords(&list.rowRecords());
}

QVariant CoverSetModel::data(const QModelIndex& index, int role) const {
    const kestrin::StripPtr strip = index.isValid() ? m_list.stripAt(index.row()) : nullptr;
    if (!strip || role != Qt::DisplayRole) {
        return QVariant();
    }
    return strip->title();
}

// Rows do not accept drops themselves; only the invalid root index does. A drop thus lands between
// rows or on the empty area, never on a row.
Qt::ItemFlags CoverSetModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::ItemIsDropEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

// Every row is flagged as draggable, so the permission is applied here: a row with an empty drag
// string does not travel.
QMimeData* CoverSetModel::mimeData(const QModelIndexList& indexes) const {
    return m_drag.make(
        indexes, [this](int row) { return !m_list.dragString(row).isEmpty(); },
        [this](int row) { return m_list.dragString(row); });
}

bool CoverSetModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                    const QModelIndex& parent) const {
    int first = 0;
    int last = 0;
    // A drop on the empty area comes with row -1 and means the end of the list. With 4 rows that
    // is drop row 4: row 1 may go there, but row 3 may not, since it is already last.
    const int dropRow = row < 0 ? rowCount() : row;
    return !parent.isValid() && draggedRange(StripboardPasteboard::strings(data), &first, &last) &&
           CoverSetList::canDrop(first, last, dropRow);
}

bool CoverSetModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent) {
    // The reload follows whether or not the reorder succeeded: after a failure the list has read
    // its rows again, and the model must show those.
    if (canDropMimeData(data, action, row, column, parent)) {
        m_list.reorder(StripboardPasteboard::strings(data), row < 0 ? rowCount() : row);
        reload();
    }
    // The rows moved here already; the view removes nothing.
    return false;
}

CoverSetsViewController::CoverSetsViewController(kestrin::Production& production,
                                                 const kestrin::StripBoardPtr& board,
                                                 QWidget* parent)
    : QDialog(parent), m_list(production, board) {
    setObjectName(QStringLiteral("coverSetsSheet"));
    setWindowTitle(Tr::tr("Cover Sets"));
    auto* layout = new QVBoxLayout(this);
    m_table = new QListView(this);
    m_table->setObjectName(QStringLiteral("tvStrips"));
    m_model = new CoverSetModel(m_list, m_table);
    m_table->setModel(m_model);
    m_rows = new CoverSetRowDelegate(m_list, m_table);
    m_table->setItemDelegate(m_rows);
    // Row heights come from each strip's look and can differ, so the view must not take the first
    // row's height for all.
    m_table->setUniformItemSizes(false);
    // A row's open button opens its strip, as a double click does.
    auto* clicks =
        new RowButtonClicks(m_table, [](const QModelIndex&, const QRect& row, const QPoint& point) {
            return CoverSetRowDelegate::openButtonRect(row).contains(point) ? QStringLiteral("open")
                                                                            : QString();
        });
    connect(clicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString&) { editStrip(index.row()); });
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setDragDropMode(QAbstractItemView::InternalMove);
    m_table->setDefaultDropAction(Qt::MoveAction);
    m_table->setDropIndicatorShown(true);
    connect(m_table, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { editStrip(index.row()); });
    // This has to come after setModel, which gives the view a new selection model; a connection
    // made earlier would listen to the old one.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CoverSetsViewController::selectionChanged);
    layout->addWidget(m_table, 1);
    auto* buttons = new QHBoxLayout;
    m_delete = new QPushButton(Tr::tr("Remove"), this);
    m_delete->setObjectName(QStringLiteral("cmdDeleteStrip"));
    connect(m_delete, &QPushButton::clicked, this, &CoverSetsViewController::deleteCoverSetStrips);
    auto* done = new QPushButton(Tr::tr("Done"), this);
    done->setObjectName(QStringLiteral("cmdDone"));
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    buttons->addWidget(done);
    layout->addLayout(buttons);
    // Nothing is selected yet; selectionChanged shows the button once a permitted row is.
    m_delete->hide();
    // As wide as the stripboard's rows, whose texts and buttons the rows show.
    resize(ScheduleRowLooks::kBaseWindowWidth, 360);
}

CoverSetsViewController::~CoverSetsViewController() = default;

// The cached looks go first, so that rows drawn for the new day have their texts worked out again.
// The direct call at the end brings the Remove button in line with the selection after the reload,
// whether or not the reload itself reports a change.
void CoverSetsViewController::setStripBoardDay(const kestrin::StripBoardDayPtr& day) {
    m_rows->forget();
    m_list.setStripBoardDay(day);
    m_model->reload();
    selectionChanged();
}

void CoverSetsViewController::selectionChanged() {
    // Deselecting a row below emits selectionChanged again, straight into this method. The flag
    // makes those nested calls return at once.
    if (m_skipIt) {
        return;
    }
    // Rows of strips the user may not work on are let go again at once.
    m_skipIt = true;
    // selectedIndexes() returns a list of its own, so deselecting inside the loop does not disturb
    // the walk.
    for (const QModelIndex& index : m_table->selectionModel()->selectedIndexes()) {
        if (!m_list.mayWorkOn(index.row())) {
            m_table->selectionModel()->select(index, QItemSelectionModel::Deselect);
        }
    }
    m_skipIt = false;
    // Asked only after the clean-up: if rows 1 and 2 were selected and only row 1 is permitted,
    // the button shows for row 1; if neither is permitted, it stays hidden.
    m_delete->setVisible(m_table->selectionModel()->hasSelection());
}

// Stores the records themselves and not their rows, because the answer arrives later, when the
// selection or the order may have changed. Clearing first discards what an unanswered earlier
// question left behind.
void CoverSetsViewController::deleteCoverSetStrips() {
    m_toRemove.clear();
    for (const QModelIndex& index : m_table->selectionModel()->selectedIndexes()) {
        m_toRemove.push_back(m_list.rows()[static_cast<size_t>(index.row())]);
    }
    if (m_toRemove.empty()) {
        return;
    }
    auto* alert = new AlertViewController(
        kDeleteCoverSetStrips, Tr::tr("Remove Strips"),
        Tr::tr("Do you want to remove the selected strips from the Cover Sets?"),
        QStringLiteral("Yes"), QStringLiteral("No"), QString(), 1, 2);
    alert->setAnswer(answerWhileAlive(this, [this, alert](AlertAnswer button) {
        alert->dismiss();
        answerRemoveStrips(button);
    }));
    m_alert = alert;
    alert->showInPopover(m_delete);
}

void CoverSetsViewController::answerRemoveStrips(AlertAnswer button) {
    // The stored records are taken out before the answer is looked at, so a "No" forgets them too.
    // The clear() is needed because a moved-from vector is not guaranteed to be empty.
    const auto records = std::move(m_toRemove);
    m_toRemove.clear();
    if (button != AlertAnswer::First) {
        return;
    }
    if (m_list.remove(records)) {
        m_model->reload();
        selectionChanged();
    }
}

// Reached from a double click and from a row's open button. Nothing happens for a row outside the
// list or before an opener has been set. The opener gets all the listed strips besides the chosen
// one, in list order, so the strip window can step through them; the title names the board and the
// day, not the strip.
void CoverSetsViewController::editStrip(int row) {
    if (row < 0 || row >= m_list.count() || !m_openStrip) {
        return;
    }
    m_openStrip(m_list.rows()[static_cast<size_t>(row)]->stripUUID(), m_list.stripsList(),
                m_list.stripWindowTitle());
}

}  // namespace tarvo
