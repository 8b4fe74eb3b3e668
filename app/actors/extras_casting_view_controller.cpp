// The extras casting window.

#include "app/actors/extras_casting_view_controller.h"

#include "app/actors/casting_row_delegate.h"
#include "app/actors/tr.h"
#include "app/common/typed_title_box.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "kestrin/calendar/additional_crew_days.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_visibility.h"
#include "kestrin/cast/actor_changes.h"
#include "kestrin/cast/extra_type_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/daily_schedule/extras_casting.h"
#include "kestrin/records/additional_crew.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_repository.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvo {

namespace {

using Kind = ExtrasCastingEntry::Kind;

// The cast list's model: a type's row drags as "ExtraTypeAtIndex:<row>", through the window,
// which keeps the row's keys.
class CastListModel : public CastingRowsModel {
public:
    // The model reads the window's entries through this pointer for flags and drag data, so the
    // window must exist as long as the model is in use. The constructor below passes itself as
    // both window and parent.
    CastListModel(ExtrasCastingViewController* window, QObject* parent)
        : CastingRowsModel(parent), m_window(window) {}

    // Row n of the model is entry n of castRows(), which tells the row's kind. refreshCast
    // replaces the entries before it hands the model its new rows, so the two counts can differ
    // for a moment. The size check keeps such a call from reading past the entries.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags flags = CastingRowsModel::flags(index);
        if (index.isValid() && m_window->castRows().size() > static_cast<size_t>(index.row()) &&
            m_window->castRows()[static_cast<size_t>(index.row())].kind == Kind::ExtraType) {
            flags |= Qt::ItemIsDragEnabled;
        }
        return flags;
    }
    QStringList mimeTypes() const override { return {QStringLiteral("text/plain")}; }
    // Dropping one type on another links them and moves no row, so link is the one action offered.
    // The event filter sets the same action when it accepts a drag.
    Qt::DropActions supportedDragActions() const override { return Qt::LinkAction; }
    // Called by the list when a drag starts. The window both builds the payload and remembers the
    // keys of the dragged row, and a selection of other than one row gives no payload.
    QMimeData* mimeData(const QModelIndexList& indexes) const override {
        return indexes.size() == 1 ? m_window->dragDataForRow(indexes.front().row()) : nullptr;
    }

private:
    ExtrasCastingViewController* m_window;
};

// Sets up either list in the same way. A view takes ownership of neither its model nor its
// delegate, so the delegate gets the list as its parent and the models get the window.
QListView* newList(QWidget* parent, const QString& name, CastingRowsModel* model) {
    auto* list = new QListView(parent);
    list->setObjectName(name);
    list->setModel(model);
    list->setItemDelegate(new CastingRowDelegate(list));
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Row heights differ by kind: a crew line is 20 high, an actor 43, and a type with three
    // strips 52 + 3 * 21 = 115. With uniform sizes the view could use one row's height for all of
    // them.
    list->setUniformItemSizes(false);
    return list;
}

// The rows the list draws, moved out of their entries, which keep the keys.
std::vector<CastingRow> shownRows(std::vector<ExtrasCastingEntry>& entries) {
    // The result keeps the order and count of the entries, and everything that maps a clicked row
    // back to its keys depends on that. Afterwards an entry's own row is moved from, so titles and
    // heights must be read from the model's rows.
    std::vector<CastingRow> rows;
    rows.reserve(entries.size());
    for (auto& entry : entries) {
        rows.push_back(std::move(entry.row));
    }
    return rows;
}

}  // namespace

// Builds the widgets and connections but loads no records. The boxes and lists stay empty and the
// details hidden until refreshStripBoards runs. The production is used until the destructor has
// released the records, so it must outlive the window.
ExtrasCastingViewController::ExtrasCastingViewController(kestrin::Production& production,
                                                         kestrin::MasterData* masterData,
                                                         QWidget* parent)
    : QWidget(parent), m_production(production), m_masterData(masterData) {
    setObjectName(QStringLiteral("extrasCastingViewController"));
    setWindowTitle(tr("Extras Casting"));
    // Wide enough for a day's label beside its totals and date.
    resize(900, 600);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    m_cmbStripBoard = new QComboBox(this);
    m_cmbStripBoard->setObjectName(QStringLiteral("cmbStripBoard"));
    m_bxDetails = new QWidget(this);
    m_cmbFilterByType = new QComboBox(m_bxDetails);
    m_cmbFilterByType->setObjectName(QStringLiteral("cmbFilterByType"));
    m_cmbFilterByDay = new QComboBox(m_bxDetails);
    m_cmbFilterByDay->setObjectName(QStringLiteral("cmbFilterByDay"));
    // A typed title picks the item of exactly that text; a text naming none leaves no board
    // (the details hide) or no filter (every type, every day).
    for (QComboBox* box : {m_cmbStripBoard, m_cmbFilterByType, m_cmbFilterByDay}) {
        takeTypedTitles(box, UnknownTitle::ChoosesNothing);
    }
    m_neededModel = new CastingRowsModel(this);
    m_castModel = new CastListModel(this, this);
    m_tvNeeded = newList(m_bxDetails, QStringLiteral("tvNeeded"), m_neededModel);
    m_tvCast = newList(m_bxDetails, QStringLiteral("tvCast"), m_castModel);
    m_tvCast->setDragEnabled(true);
    m_tvCast->setAcceptDrops(true);
    m_tvCast->setDragDropMode(QAbstractItemView::DragDrop);
    // Drag and drop events of an item view arrive at its viewport, not at the list itself, so the
    // filter has to sit there for eventFilter to see them.
    m_tvCast->viewport()->installEventFilter(this);
    m_castClicks = new RowButtonClicks(m_tvCast, &CastingRowDelegate::buttonAt);
    m_neededClicks = new RowButtonClicks(m_tvNeeded, &CastingRowDelegate::buttonAt);

    auto* top = new QFormLayout;
    top->addRow(tr("Stripboard:"), m_cmbStripBoard);
    auto* needed = new QVBoxLayout;
    auto* neededFilter = new QFormLayout;
    neededFilter->addRow(tr("Extras Needed, Filter by Type:"), m_cmbFilterByType);
    needed->addLayout(neededFilter);
    needed->addWidget(m_tvNeeded, 1);
    auto* cast = new QVBoxLayout;
    auto* castFilter = new QFormLayout;
    castFilter->addRow(tr("Extras Cast, Filter by Day:"), m_cmbFilterByDay);
    cast->addLayout(castFilter);
    cast->addWidget(m_tvCast, 1);
    auto* details = new QHBoxLayout(m_bxDetails);
    details->setContentsMargins(0, 0, 0, 0);
    details->addLayout(needed, 2);
    details->addLayout(cast, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_bxDetails, 1);
    m_bxDetails->hide();

    // Choosing a board drives everything below it. An index of -1, or one past the boards, means
    // no board. The filters are refilled first because refreshNeeded and refreshCast read their
    // current items; in the other order the lists would be built with the previous board's filter
    // keys.
    connect(m_cmbStripBoard, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_filling) {
            return;
        }
        m_selectedStripBoard = index >= 0 && static_cast<size_t>(index) < m_stripBoards.size()
                                   ? m_stripBoards[static_cast<size_t>(index)]
                                   : nullptr;
        refreshFilters();
        refreshNeeded();
        refreshCast();
    });
    // The type filter narrows the needed list alone and the day filter the cast list alone, so
    // each handler rebuilds just its own list.
    connect(m_cmbFilterByType, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling) {
            refreshNeeded();
        }
    });
    connect(m_cmbFilterByDay, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling) {
            refreshCast();
        }
    });
    connect(m_castClicks, &RowButtonClicks::clicked, this,
            &ExtrasCastingViewController::castButtonClicked);
    connect(m_neededClicks, &RowButtonClicks::clicked, this,
            &ExtrasCastingViewController::neededButtonClicked);
    connect(m_tvCast, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { openCastRow(index.row(), OpenedBy::DoubleClick); });
    connect(m_tvNeeded, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        openNeededRow(index.row(), OpenedBy::DoubleClick);
    });
    // The extras of strips changed (an extra type deleted from the list, say).
    m_changes.add(connect(&m_production.changes<kestrin::StripChanges>(),
                          &kestrin::StripChanges::extrasRolesChanged, this, [this] {
                              refreshNeeded();
                              refreshCast();
                          }));
    // The three signals are handled alike, since a changed name, photo or other detail may show in
    // either list. The handler rebuilds a list only if the actor is in it.
    for (const auto changed :
         {&kestrin::ActorChanges::actorChanged, &kestrin::ActorChanges::actorPhotoChanged,
          &kestrin::ActorChanges::actorSAGChanged}) {
        m_changes.add(connect(&m_production.changes<kestrin::ActorChanges>(), changed, this,
                              &ExtrasCastingViewController::listedActorChanged));
    }
}

ExtrasCastingViewController::~ExtrasCastingViewController() {
    cleanHouse();
}

// Gives back what the window holds. It runs on close and again from the destructor, so it must
// bear a second call: the record lists are emptied right after their release, so the second pass
// finds nothing to release twice.
void ExtrasCastingViewController::cleanHouse() {
    // The change connections go first, so that nothing done below can call back into a refresh and
    // load records again while they are being released.
    m_changes.clear();
    closePicker();
    if (m_crewSheet) {
        m_crewSheet->dismiss();
    }
    kestrin::releaseRecords(m_production, m_stripBoards, false);
    m_stripBoards.clear();
    kestrin::releaseRecords(m_production, m_extraTypes, false);
    m_extraTypes.clear();
    kestrin::releaseRecords(m_production, m_days, false);
    m_days.clear();
    // The selected board is a shared reference to an entry of m_stripBoards, so it has to be
    // dropped as well, or the window would keep the board after its release.
    m_selectedStripBoard.reset();
    m_castList.reset();
}

// The question popover is closed before the records go, as its answer acts on the production and
// rebuilds the lists.
void ExtrasCastingViewController::closeEvent(QCloseEvent* event) {
    if (m_popover) {
        m_popover->close();
    }
    cleanHouse();
    event->accept();
}

// Loads the boards and selects the first one. The items of the box stand in the same order as
// m_stripBoards, because the selection handler uses the box's index directly as an index into that
// list.
void ExtrasCastingViewController::refreshStripBoards() {
    kestrin::releaseRecords(m_production, m_stripBoards, false);
    m_stripBoards.clear();
    kestrin::retainActiveAndApprovedStripBoards(m_production, m_stripBoards);
    kestrin::retainActiveNotApprovedStripBoards(m_production, m_stripBoards);
    qCInfo(lcTarvo).noquote() << QStringLiteral("production %1").arg(m_production.productionUUID());
    // Clearing and filling a box emits index changes. While m_filling is set the handlers ignore
    // them; otherwise the lists would be rebuilt for boards nobody chose.
    m_filling = true;
    m_cmbStripBoard->clear();
    for (const auto& board : m_stripBoards) {
        m_cmbStripBoard->addItem(board->title());
    }
    // Qt makes the first item added to an empty box current, so the index may already be 0 here,
    // and setting 0 again would emit nothing. Going back to -1 while signals are ignored makes the
    // later step from -1 to 0 a real change, which runs the handler and fills the lists.
    m_cmbStripBoard->setCurrentIndex(-1);
    m_filling = false;
    if (!m_stripBoards.empty()) {
        m_cmbStripBoard->setCurrentIndex(0);
    } else {
        // With no boards the index stays at -1 and no signal comes, so the steps of the selection
        // handler are done by hand: the filters are emptied, the details hidden and both lists
        // cleared.
        m_selectedStripBoard.reset();
        refreshFilters();
        refreshNeeded();
        refreshCast();
    }
}

// Reloads the types and days of the selected board and refills both filter boxes, which drops any
// earlier filter. It rebuilds no list itself, so the caller has to refresh them afterwards.
// Without a board each box keeps just its blank item.
void ExtrasCastingViewController::refreshFilters() {
    kestrin::releaseRecords(m_production, m_extraTypes, false);
    m_extraTypes.clear();
    kestrin::releaseRecords(m_production, m_days, false);
    m_days.clear();
    if (m_selectedStripBoard) {
        const QString board = m_selectedStripBoard->stripBoardUUID();
        kestrin::retainExtraTypesForStripBoardUUID(m_production, m_extraTypes, board);
        kestrin::mergeSort(m_extraTypes, [](const auto& later, const auto& earlier) {
            return kestrin::sortByTitle(*later, *earlier) < 0;
        });
        kestrin::retainStripBoardDaysForStripBoardUUID(m_production, m_days, board);
        kestrin::mergeSort(m_days, [](const auto& later, const auto& earlier) {
            return kestrin::sortByPhaseDayNumber(*later, *earlier) < 0;
        });
    }
    m_filling = true;
    m_cmbFilterByType->clear();
    // The blank item carries no data, so its currentData() reads as an empty string, which the row
    // builders take as no filter. The other items carry the UUID, which keeps types with equal
    // titles apart.
    m_cmbFilterByType->addItem(QString());
    for (const auto& type : m_extraTypes) {
        m_cmbFilterByType->addItem(type->title(), type->extraTypeUUID());
    }
    m_cmbFilterByDay->clear();
    m_cmbFilterByDay->addItem(QString());
    for (const auto& day : m_days) {
        m_cmbFilterByDay->addItem(QString::number(day->phaseDayNumber()), day->stripBoardDayUUID());
    }
    m_filling = false;
}

// Also decides whether the details show at all, for both lists, so it has to run whenever the
// selected board changes.
void ExtrasCastingViewController::refreshNeeded() {
    m_bxDetails->setVisible(m_selectedStripBoard != nullptr);
    m_neededRows = m_selectedStripBoard
                       ? ExtrasCastingRows::neededRows(m_production, *m_selectedStripBoard,
                                                       m_cmbFilterByType->currentData().toString())
                       : std::vector<ExtrasCastingEntry>();
    // The entries must be in place before this call: the model gets their drawn halves, while
    // clicks look up the keys in m_neededRows by the same row number.
    m_neededModel->setRows(shownRows(m_neededRows));
}

void ExtrasCastingViewController::refreshCast() {
    if (m_selectedStripBoard) {
        // The rows are built from records that m_castList keeps. It is passed in so that it can be
        // exchanged for the new set, and without a board it is reset, which lets the records go.
        m_castRows =
            ExtrasCastingRows::castRows(m_production, *m_selectedStripBoard,
                                        m_cmbFilterByDay->currentData().toString(), m_castList);
    } else {
        m_castRows.clear();
        m_castList.reset();
    }
    m_castModel->setRows(shownRows(m_castRows));
}

// The gate for the handlers that take a row number. It rejects -1, which an invalid index gives, a
// row past the end, and a row of another kind, so callers may index m_castRows without a further
// check.
bool ExtrasCastingViewController::isCastRow(int row, Kind kind) const {
    return row >= 0 && static_cast<size_t>(row) < m_castRows.size() &&
           m_castRows[static_cast<size_t>(row)].kind == kind;
}

// Finds where a type of a day stands now, or -1 if it is no longer shown. Both keys are compared
// because the same type can appear under several days.
int ExtrasCastingViewController::castRowOf(const TypeKeys& keys) const {
    for (size_t at = 0; at < m_castRows.size(); ++at) {
        const auto& entry = m_castRows[at];
        if (entry.kind == Kind::ExtraType && entry.stripBoardDayUUID == keys.stripBoardDayUUID &&
            entry.extraTypeUUID == keys.extraTypeUUID) {
            return static_cast<int>(at);
        }
    }
    return -1;
}

// Different kinds of row share button names, so the row's kind decides first. The add button on a
// crew heading adds a crew line, while on a type it opens the actor picker; open and remove on a
// crew line act on the crew. What falls through goes to methods that check the kind again, so a
// button on an unsuitable row does nothing.
void ExtrasCastingViewController::castButtonClicked(const QModelIndex& index,
                                                    const QString& button) {
    const int row = index.row();
    if (isCastRow(row, Kind::CrewHeader) &&
        button == QLatin1String(CastingRowDelegate::kAddActorsButton)) {
        addAdditionalCrew(row);
    } else if (isCastRow(row, Kind::Crew)) {
        if (button == QLatin1String(CastingRowDelegate::kOpenButton)) {
            editAdditionalCrew(row);
        } else if (button == QLatin1String(CastingRowDelegate::kRemoveButton)) {
            askDeleteAdditionalCrew(row);
        }
    } else if (button == QLatin1String(CastingRowDelegate::kAddActorsButton)) {
        addActors(row);
    } else if (button == QLatin1String(CastingRowDelegate::kDeleteAllActorsButton)) {
        askRemoveAllActors(row);
    } else if (button == QLatin1String(CastingRowDelegate::kClearLinksButton)) {
        askClearLinks(row);
    } else if (button == QLatin1String(CastingRowDelegate::kRemoveButton)) {
        askRemoveActor(row);
    } else if (button == QLatin1String(CastingRowDelegate::kOpenButton)) {
        openCastRow(row);
    } else if (button.startsWith(QLatin1String(CastingRowDelegate::kStripPrefix))) {
        // The rest of the button's name is the strip's place in the row, counted from 0: the
        // prefix followed by 2 opens stripUUIDs[2]. sizeof counts the closing zero of the prefix,
        // hence the minus 1.
        openStripOfRow(row,
                       button.mid(qsizetype(sizeof(CastingRowDelegate::kStripPrefix) - 1)).toInt());
    }
}

void ExtrasCastingViewController::neededButtonClicked(const QModelIndex& index,
                                                      const QString& button) {
    if (button == QLatin1String(CastingRowDelegate::kOpenButton)) {
        openNeededRow(index.row());
    }
}

// Opens the picker for a type row and returns it, or null for any other row. The choice comes back
// through the delegate calls below, which act on m_pick and not on the row number.
ActorsViewController* ExtrasCastingViewController::addActors(int row) {
    if (!isCastRow(row, Kind::ExtraType)) {
        return nullptr;
    }
    const auto& entry = m_castRows[static_cast<size_t>(row)];
    // closePicker also clears m_pick, so it must run before the new keys are stored. After them it
    // would wipe the day and type just chosen.
    closePicker();
    m_pick = {entry.stripBoardDayUUID, entry.extraTypeUUID};
    auto* picker = new ActorsViewController(m_production, m_masterData, 2, this);
    picker->setActorOpener(m_openers.pickerActor);
    picker->setWindowFlag(Qt::Window);
    picker->setWindowModality(Qt::WindowModal);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->setDelegate(this);
    picker->refreshView();
    m_picker = picker;
    picker->show();
    return picker;
}

// Ends a pick without booking anything. The delegate is detached before the picker closes, so
// closing cannot come back here as a cancel. It does no harm when no picker is open.
void ExtrasCastingViewController::closePicker() {
    if (m_picker) {
        m_picker->setDelegate(nullptr);
        m_picker->close();
    }
    m_picker = nullptr;
    m_pick = {};
}

void ExtrasCastingViewController::actorsViewDidCancelSelection(ActorsViewController* view) {
    Q_UNUSED(view);
    closePicker();
}

void ExtrasCastingViewController::actorsViewDidMultiSelect(
    ActorsViewController* view, const std::vector<ActorsPickerList::Row>& chosen) {
    Q_UNUSED(view);
    // The day and type the pick was opened for, whatever the rows show now.
    const TypeKeys keys = m_pick;
    closePicker();
    std::vector<kestrin::ExtrasPick> picks(chosen.begin(), chosen.end());
    kestrin::bookExtrasPicks(m_production, m_masterData, keys.stripBoardDayUUID, keys.extraTypeUUID,
                             picks);
    // A booking shows in both lists, under its day in the cast list and under its type in the
    // needed list, so both are rebuilt.
    refreshCast();
    refreshNeeded();
}

// Gives the question now showing, or null when there is no popover or when its content is
// something other than an alert.
AlertViewController* ExtrasCastingViewController::popoverAlert() const {
    return m_popover ? qobject_cast<AlertViewController*>(m_popover->contentWidget()) : nullptr;
}

// Shows one question at a time, pointing at the middle of the given cast row. The answers are
// numbered by button: the first is No, Second is Yes, and Third is button3 where one is given. The
// callback receives each answer, so it has to test for the ones it acts on.
void ExtrasCastingViewController::showQuestion(int row, const QString& name, const QString& title,
                                               const QString& message, const QString& button3,
                                               std::function<void(AlertAnswer)> answered) {
    if (m_popover) {
        m_popover->close();
    }
    auto* alert = new AlertViewController(name, title, message, tr("No"), tr("Yes"), button3, 1, 1);
    alert->setAnswer(
        answerWhileAlive(this, [this, answered = std::move(answered)](AlertAnswer button) {
            // The popover closes before the answer is acted on, because the action usually
            // rebuilds the very rows the popover points at.
            if (m_popover) {
                m_popover->close();
            }
            answered(button);
        }));
    m_popover = alert->showInPopoverRelativeToRect(
        stripThroughRowMiddle(m_tvCast->visualRect(m_castModel->index(row))), m_tvCast->viewport());
}

// Shared by the questions about a whole type on one day. Only Yes runs onYes, and both lists are
// then rebuilt, so the callers supply just the change itself.
void ExtrasCastingViewController::askAboutType(int row, const QString& name, const QString& title,
                                               const QString& message,
                                               std::function<void(const TypeKeys&)> onYes) {
    if (!isCastRow(row, Kind::ExtraType)) {
        return;
    }
    const auto& entry = m_castRows[static_cast<size_t>(row)];
    // The keys are copied out of the entry because the list can be rebuilt while the question is
    // open. By then the row number may name another type, and a reference into m_castRows would
    // dangle.
    const TypeKeys keys{entry.stripBoardDayUUID, entry.extraTypeUUID};
    showQuestion(row, name, title, message, QString(),
                 [this, keys, onYes = std::move(onYes)](AlertAnswer button) {
                     if (button == AlertAnswer::Second) {
                         onYes(keys);
                         refreshCast();
                         refreshNeeded();
                     }
                 });
}

void ExtrasCastingViewController::askRemoveAllActors(int row) {
    askAboutType(row, kRemoveAllActorsAlert, tr("Remove All Actors"),
                 tr("Are you sure you want to remove all the actors from this strip extra? The "
                    "actors will also be removed from other linked strip extras."),
                 [this](const TypeKeys& keys) {
                     kestrin::removeAllActorsFromExtraTypeOnStripBoardDay(
                         m_production, keys.stripBoardDayUUID, keys.extraTypeUUID);
                 });
}

void ExtrasCastingViewController::askClearLinks(int row) {
    askAboutType(row, kClearLinksAlert, tr("Clear Extras Links"),
                 tr("Are you sure you want to clear the links with other strips extras? This will "
                    "remove the actors from any shared strips as well."),
                 [this](const TypeKeys& keys) {
                     kestrin::clearExtraTypeLinksOnStripBoardDay(
                         m_production, keys.stripBoardDayUUID, keys.extraTypeUUID);
                 });
}

void ExtrasCastingViewController::askRemoveActor(int row) {
    if (!isCastRow(row, Kind::Booking)) {
        return;
    }
    // The booking's key is copied for the same reason as in askAboutType: the row may have moved
    // or gone by the time the answer comes.
    const QString booking = m_castRows[static_cast<size_t>(row)].key;
    showQuestion(row, kRemoveActorAlert, tr("Remove Actor"),
                 tr("Are you sure you want to remove the selected actor from this strip extra? "
                    "You may also remove this actor from other linked strip extras."),
                 tr("Linked Extras"), [this, booking](AlertAnswer button) {
                     // Yes removes this booking alone, and the third button also removes the actor
                     // from the linked extras. No changes nothing and skips the refresh.
                     if (button == AlertAnswer::Second || button == AlertAnswer::Third) {
                         // Day and type come from the booking itself.
                         kestrin::removeExtraTypeActorBooking(m_production, booking,
                                                              button == AlertAnswer::Third);
                         refreshCast();
                         refreshNeeded();
                     }
                 });
}

// Opens what the row stands for: a crew line in its editor, a type or an actor through the
// openers. Day and crew heading rows open nothing, and neither does a type or booking whose opener
// was not set.
void ExtrasCastingViewController::openCastRow(int row, OpenedBy by) {
    if (row < 0 || static_cast<size_t>(row) >= m_castRows.size()) {
        return;
    }
    const auto& entry = m_castRows[static_cast<size_t>(row)];
    if (entry.kind == Kind::Crew) {
        editAdditionalCrew(row);
    } else if (entry.kind == Kind::ExtraType && m_openers.extraType) {
        m_openers.extraType(entry.extraTypeUUID);
    } else if (entry.kind == Kind::Booking && m_openers.actor) {
        // The actors of the type's bookings, in row order.
        QStringList group;
        for (const auto& other : m_castRows) {
            // Only a double click collects the group; otherwise the actor is opened with an empty
            // list. With bookings A and B under a type, a double click on B passes B and the list
            // A, B. The day is compared too, as the same type on another day has its own bookings.
            if (by == OpenedBy::DoubleClick && other.kind == Kind::Booking &&
                other.stripBoardDayUUID == entry.stripBoardDayUUID &&
                other.extraTypeUUID == entry.extraTypeUUID) {
                group.append(other.actorUUID);
            }
        }
        const QString actorUUID = entry.actorUUID;
        // A booking can be without an actor key, and then there is nothing to open.
        if (!actorUUID.isEmpty()) {
            m_openers.actor(actorUUID, group);
        }
    }
}

// Keeps one crew sheet at a time, dismissing an open one before the next is shown. The sheet
// reports back through the delegate methods below, so the delegate is set before it is presented.
AddEditAdditionalCrewSheet* ExtrasCastingViewController::openCrewSheet(
    const kestrin::AdditionalCrewPtr& crew) {
    if (m_crewSheet) {
        m_crewSheet->dismiss();
    }
    AdditionalCrewEditorForm::Records records;
    records.additionalCrew = crew;
    auto* sheet = new AddEditAdditionalCrewSheet(m_production, records);
    sheet->setDelegate(this);
    m_crewSheet = sheet;
    sheet->presentAsSheet(this);
    return sheet;
}

AddEditAdditionalCrewSheet* ExtrasCastingViewController::addAdditionalCrew(int row) {
    if (!isCastRow(row, Kind::CrewHeader)) {
        return nullptr;
    }
    // The editor inserts the new line of the heading's day itself.
    auto crew = std::make_shared<kestrin::AdditionalCrew>();
    // A heading carries no crew key, just its day, and this is what ties the new line to that day.
    crew->setStripBoardDayUUID(m_castRows[static_cast<size_t>(row)].stripBoardDayUUID);
    return openCrewSheet(crew);
}

AddEditAdditionalCrewSheet* ExtrasCastingViewController::editAdditionalCrew(int row) {
    if (!isCastRow(row, Kind::Crew)) {
        return nullptr;
    }
    // The record is read afresh by its key, as the entry holds no record. If the line has been
    // deleted since the list was built, nothing is found and no sheet opens.
    const auto crew = kestrin::getRecordForUUID<kestrin::AdditionalCrew>(
        m_production, m_castRows[static_cast<size_t>(row)].key);
    return crew ? openCrewSheet(crew) : nullptr;
}

void ExtrasCastingViewController::askDeleteAdditionalCrew(int row) {
    if (!isCastRow(row, Kind::Crew)) {
        return;
    }
    const QString crew = m_castRows[static_cast<size_t>(row)].key;
    showQuestion(row, kDeleteAdditionalCrewAlert, tr("Delete Additional Crew"),
                 tr("Are you sure you want to delete this additional crew?"), QString(),
                 [this, crew](AlertAnswer button) {
                     if (button == AlertAnswer::Second) {
                         kestrin::deleteAdditionalCrewUUID(m_production, crew);
                         // Crew lines appear in the cast list alone, so the needed list can stay
                         // as it is. The same holds after a save in the crew sheet.
                         refreshCast();
                     }
                 });
}

void ExtrasCastingViewController::addEditAdditionalCrewViewWantsToCancel(
    AddEditAdditionalCrewSheet* sheet) {
    sheet->dismiss();
}

void ExtrasCastingViewController::addEditAdditionalCrewViewWantsToSaveAdditionalCrew(
    AddEditAdditionalCrewSheet* sheet, const kestrin::AdditionalCrewPtr& crew, bool addedNew) {
    Q_UNUSED(crew);
    Q_UNUSED(addedNew);
    sheet->dismiss();
    refreshCast();
}

// The counterpart of openCastRow for the needed list. An actor row there keeps the actor in key,
// not in actorUUID, and the group is made of the actors under the same type with no regard to
// days, because this list has none.
void ExtrasCastingViewController::openNeededRow(int row, OpenedBy by) {
    if (row < 0 || static_cast<size_t>(row) >= m_neededRows.size()) {
        return;
    }
    const auto& entry = m_neededRows[static_cast<size_t>(row)];
    if (entry.kind == Kind::NeededType && m_openers.extraType) {
        m_openers.extraType(entry.extraTypeUUID);
    } else if (entry.kind == Kind::NeededActor && m_openers.actor) {
        QStringList group;
        for (const auto& other : m_neededRows) {
            if (by == OpenedBy::DoubleClick && other.kind == Kind::NeededActor &&
                other.extraTypeUUID == entry.extraTypeUUID) {
                group.append(other.key);
            }
        }
        m_openers.actor(entry.key, group);
    }
}

// Opens one strip of a type row together with its neighbours of the same strip type. A line
// outside the row's strips is ignored.
void ExtrasCastingViewController::openStripOfRow(int row, int line) {
    if (!isCastRow(row, Kind::ExtraType) || !m_openers.strip || !m_selectedStripBoard) {
        return;
    }
    const auto& entry = m_castRows[static_cast<size_t>(row)];
    if (line < 0 || line >= entry.stripUUIDs.size()) {
        return;
    }
    // The row's strips of the same strip type.
    const qint64 stripType = entry.stripTypes.value(line);
    QStringList strips;
    for (qsizetype at = 0; at < entry.stripUUIDs.size(); ++at) {
        if (entry.stripTypes.value(at) == stripType) {
            strips.append(entry.stripUUIDs[at]);
        }
    }
    m_openers.strip(entry.stripUUIDs[line], stripType == kestrin::kSceneStrip, strips,
                    tr("Extra Type: %1").arg(shownCastRow(static_cast<size_t>(row)).title),
                    m_selectedStripBoard->stripBoardUUID());
}

// Starts a drag. The payload carries just the row number as text; the day and type are kept here
// in m_drag, so a rebuild of the list during the drag cannot change what is being dragged.
QMimeData* ExtrasCastingViewController::dragDataForRow(int row) {
    if (!isCastRow(row, Kind::ExtraType)) {
        return nullptr;
    }
    const auto& entry = m_castRows[static_cast<size_t>(row)];
    m_drag = {entry.stripBoardDayUUID, entry.extraTypeUUID};
    m_dragRow = row;
    auto* payload = new QMimeData;
    payload->setText(kDragPrefix + QString::number(row));
    return payload;
}

// Accepts a payload only if it comes from this window's own cast list and names the row of the
// drag last started here. Text dragged from elsewhere fails on the source, even if it has the same
// form. The keys are filled in only when the result is true.
bool ExtrasCastingViewController::draggedKeys(const QMimeData* payload, const QObject* source,
                                              TypeKeys& keys) const {
    if (!payload || source != m_tvCast || m_dragRow < 0 || !payload->hasText()) {
        return false;
    }
    const QString text = payload->text();
    if (!text.startsWith(kDragPrefix)) {
        return false;
    }
    bool number = false;
    const int row = text.mid(kDragPrefix.size()).toInt(&number);
    if (!number || row != m_dragRow) {
        return false;
    }
    keys = m_drag;
    return true;
}

// Decides whether a drop on the target row may link. The position rule comes first, and the
// production is asked only after it holds.
bool ExtrasCastingViewController::mayLink(const TypeKeys& dragged, int targetRow) const {
    if (!isCastRow(targetRow, Kind::ExtraType)) {
        return false;
    }
    const auto& target = m_castRows[static_cast<size_t>(targetRow)];
    // The dragged type stands below the target, in the same day.
    const int draggedRow = castRowOf(dragged);
    // A type dragged from row 5 may go on row 3, but not on row 7 or on itself, since 5 > 5 is
    // false. A dragged type no longer in the list has row -1, which is below no target and so
    // fails here too.
    return draggedRow > targetRow && target.stripBoardDayUUID == dragged.stripBoardDayUUID &&
           kestrin::extraTypesMayLinkOnStripBoardDay(m_production, dragged.stripBoardDayUUID,
                                                     target.extraTypeUUID, dragged.extraTypeUUID);
}

bool ExtrasCastingViewController::canLink(const QMimeData* payload, const QObject* source,
                                          int targetRow) const {
    TypeKeys dragged;
    return draggedKeys(payload, source, dragged) && mayLink(dragged, targetRow);
}

// Checks the drop again in full, because the rows may have changed since the last move was
// accepted. It returns whether the link was made, which decides whether the event is accepted.
bool ExtrasCastingViewController::dropOnRow(const QMimeData* payload, const QObject* source,
                                            int targetRow) {
    TypeKeys dragged;
    if (!draggedKeys(payload, source, dragged) || !mayLink(dragged, targetRow)) {
        return false;
    }
    // Copied before refreshCast replaces m_castRows. The target's type is the one that shares its
    // actors, and the dragged type is passed after it, in the same order as in mayLink.
    const QString sharing = m_castRows[static_cast<size_t>(targetRow)].extraTypeUUID;
    // The drag is used up, so the same payload cannot link a second time: draggedKeys refuses it
    // while m_dragRow is negative.
    m_dragRow = -1;
    const bool linked = kestrin::linkExtraTypesOnStripBoardDay(
        m_production, dragged.stripBoardDayUUID, sharing, dragged.extraTypeUUID);
    refreshCast();
    refreshNeeded();
    return linked;
}

// Takes over drag enter, drag move and drop on the cast list's viewport. Returning true keeps the
// list's own drop handling from running, while other events pass on to the base class.
bool ExtrasCastingViewController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tvCast->viewport()) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // Qt derives the drag enter event from the drag move event, so this cast holds for
            // both types.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            // Over empty space indexAt gives an invalid index, whose row is -1, and canLink
            // refuses that.
            const int row = m_tvCast->indexAt(drag->position().toPoint()).row();
            if (canLink(drag->mimeData(), drag->source(), row)) {
                drag->setDropAction(Qt::LinkAction);
                drag->accept();
            } else if (event->type() == QEvent::DragEnter && drag->source() == m_tvCast) {
                // Entered over another row: the moves decide.
                drag->accept();
            } else {
                drag->ignore();
            }
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const int row = m_tvCast->indexAt(drop->position().toPoint()).row();
            if (dropOnRow(drop->mimeData(), drop->source(), row)) {
                drop->setDropAction(Qt::LinkAction);
                drop->accept();
            } else {
                drop->ignore();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Rebuilds a list only if the changed actor stands in it, which spares the work for actors not
// shown. The two kinds of row keep the actor in different fields, so each is compared by its own.
void ExtrasCastingViewController::listedActorChanged(const QString& actorUUID) {
    const auto lists = [&actorUUID](const std::vector<ExtrasCastingEntry>& rows) {
        return std::any_of(rows.begin(), rows.end(), [&actorUUID](const ExtrasCastingEntry& entry) {
            return (entry.kind == Kind::Booking && entry.actorUUID == actorUUID) ||
                   (entry.kind == Kind::NeededActor && entry.key == actorUUID);
        });
    };
    // An empty key would match bookings that have no actor and cause a needless rebuild.
    if (actorUUID.isEmpty()) {
        return;
    }
    if (lists(m_castRows)) {
        refreshCast();
    }
    if (lists(m_neededRows)) {
        refreshNeeded();
    }
}

}  // namespace tarvo
