/*
 * Wires the schedule table and its tool bar to the classes that hold the board's rows, looks,
 * selection rules and drag session. Clicks and drops arrive as signals or as callbacks given to
 * the table, are answered by those classes, and come back as redrawn rows. A row's look is cached,
 * so a changed record is first forgotten in the looks and only then reported through rowChanged,
 * with a new table layout where heights may differ. Row numbers shift whenever rows are rebuilt,
 * so work that ends later keeps a record, identifier or persistent index and finds the row again.
 */
#include "app/stripboard/strip_board_schedule_view_controller.h"

#include "app/calendar_views/calendar_routes.h"
#include "app/calendar_views/edit_day_view_controller.h"
#include "app/common/search_field.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/change_not_saved.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/progress_view_controller.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/read_only_bar.h"
#include "app/stripboard/banner_strip_colors.h"
#include "app/stripboard/cover_sets_drop.h"
#include "app/stripboard/drag_drop_image_view.h"
#include "app/stripboard/drop_button.h"
#include "app/stripboard/edit_banner_view_controller.h"
#include "app/stripboard/schedule_commands.h"
#include "app/stripboard/schedule_day_edit.h"
#include "app/stripboard/schedule_drag_session.h"
#include "app/stripboard/schedule_model.h"
#include "app/stripboard/schedule_row_delegate.h"
#include "app/stripboard/schedule_row_looks.h"
#include "app/stripboard/schedule_selection.h"
#include "app/stripboard/schedule_table_view.h"
#include "app/stripboard/scheduling_conflicts_alert.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_color_selector_view_controller.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/strips/strip_repository.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvo {

namespace {

QToolButton* toolButton(const QString& text, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    return button;
}

}  // namespace

// The looks, the model and the drag session are all built on the schedule, so m_schedule has to
// stay declared ahead of them in the class: members are built in declaration order and destroyed
// in reverse. buildView comes before observe, so the widgets exist by the time change notices are
// followed.
StripBoardScheduleViewController::StripBoardScheduleViewController(kestrin::Production& production,
                                                                   QWidget* parent)
    : QWidget(parent),
      m_production(production),
      m_schedule(std::make_unique<StripBoardSchedule>(production)),
      m_looks(std::make_unique<ScheduleRowLooks>(*m_schedule)),
      m_model(std::make_unique<ScheduleModel>(*m_schedule)),
      m_session(std::make_unique<ScheduleDragSession>(*m_schedule)) {
    m_schedule->setHost(this);
    m_model->setHeightProvider([this](int row) { return m_looks->height(row); });
    buildView();
    observe();
}

// Child widgets are deleted by QWidget's destructor, which runs after the unique_ptr members are
// gone. The table would therefore outlive its model and the schedule, which is why the ties
// between them are cut here by hand. Observing ends first, so that no change notice works on rows
// during the teardown.
StripBoardScheduleViewController::~StripBoardScheduleViewController() {
    stopObserving();
    takeDownUpdatingSheet();
    // The table lets go of the model before the schedule it reads goes.
    m_table->setModel(nullptr);
    m_schedule->setHost(nullptr);
}

// Builds the bar and the table once, then connects them. The table answers its own questions about
// a row (is there a caution mark, an open button, a colour button) through the callbacks set here,
// which read the cached looks, so the table itself needs no knowledge of strips or days.
void StripBoardScheduleViewController::buildView() {
    setObjectName(QStringLiteral("stripBoardScheduleViewController"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    m_addDayBreak = new DragDropImageView(tr("Day"), this);
    m_addBanner = new DragDropImageView(tr("Banner"), this);
    m_addSceneStrip = new DragDropImageView(tr("Scene"), this);
    m_addNonSceneStrip = new DragDropImageView(tr("To Do"), this);
    const QList<DragDropImageView*> palette{m_addDayBreak, m_addBanner, m_addSceneStrip,
                                            m_addNonSceneStrip};
    // The object type is the position in the list counted from 1: Day is 1, Banner 2, Scene 3 and
    // To Do 4. Reordering the list changes the types as well as the layout.
    for (int type = 1; type <= palette.size(); ++type) {
        palette[type - 1]->setObjectType(type);
        bar->addWidget(palette[type - 1]);
    }
    bar->addSpacing(12);
    // The button grows about its centre while a drag is over it, within a place of its grown
    // size, so the bar around it keeps its layout.
    auto* addStripsPlace = new QWidget(this);
    addStripsPlace->setFixedSize(DropButton::kDragSize, DropButton::kDragSize);
    m_addStrips = new DropButton(addStripsPlace);
    // Half of the spare room on each side centres the resting button in its place. With a place of
    // 40 and a button of 30, for example, it would sit at 5, 5; an odd difference is rounded down.
    const int resting = (DropButton::kDragSize - DropButton::kRestingSize) / 2;
    m_addStrips->move(resting, resting);
    m_addStrips->setText(QStringLiteral("+"));
    m_addStrips->setToolTip(tr("Drop strips here to take them off the stripboard."));
    bar->addWidget(addStripsPlace);
    m_filterDays = toolButton(tr("Future Days"), this);
    m_showHideNonWorkingDays = toolButton(tr("Non-Working Days"), this);
    m_filterDays->setCheckable(true);
    m_showHideNonWorkingDays->setCheckable(true);
    m_sortStrips = toolButton(tr("Sort"), this);
    m_insertDayBreaks = toolButton(tr("Day Breaks"), this);
    m_deleteStrips = toolButton(tr("Delete"), this);
    m_copyStrip = toolButton(tr("Copy"), this);
    m_stripStyles = toolButton(tr("Strip Styles"), this);
    m_stripStyles->setToolTip(tr("Choose the strip styles of this stripboard."));
    for (QToolButton* button : {m_filterDays, m_showHideNonWorkingDays, m_sortStrips,
                                m_insertDayBreaks, m_stripStyles, m_deleteStrips, m_copyStrip}) {
        bar->addWidget(button);
    }
    bar->addStretch(1);
    m_findAStrip = newSearchField(this, tr("Find a Strip"));
    m_findAStrip->setClearButtonEnabled(true);
    m_findAStrip->setMaximumWidth(180);
    bar->addWidget(m_findAStrip);
    layout->addLayout(bar);

    // Cut and Paste over the table relocate rows.
    m_interceptor = new EditInterceptorView(this);
    m_interceptor->setDelegate(this);
    auto* around = new QVBoxLayout(m_interceptor);
    around->setContentsMargins(0, 0, 0, 0);
    // The table is a child of the interceptor and fills it without margins, so both cover the same
    // area of the view.
    m_table = new ScheduleTableView(*m_session, m_interceptor);
    m_table->setObjectName(QStringLiteral("tvScheduledItems"));
    m_delegate = new ScheduleRowDelegate(*m_looks, m_table);
    // The delegate asks this for the rows it paints. Marked rows are kept as persistent indexes,
    // which follow their rows when the model inserts or removes others, and become invalid when
    // their row goes.
    m_delegate->setMarkedTest([this](const QModelIndex& index) {
        return std::find(m_markedRows.begin(), m_markedRows.end(), index) != m_markedRows.end();
    });
    m_table->setItemDelegate(m_delegate);
    m_table->setModel(m_model.get());
    around->addWidget(m_table);
    layout->addWidget(m_interceptor, 1);

    m_addStrips->setScheduleSource(m_table);
    // Only asks whether the hand-back would be accepted; the strips are taken off the board by
    // handBack, once they are dropped.
    m_addStrips->setValidator([this](const QStringList& items, bool fromSchedule) {
        return m_session->validateHandBack(items, fromSchedule, true) !=
               ScheduleDragOperation::None;
    });
    connect(m_addStrips, &QPushButton::clicked, this, [this] { addStrips(); });
    connect(m_addStrips, &DropButton::itemsDropped, this, [this](const QStringList& items) {
        // The read-only note is tested first, and the short circuit keeps handBack from running at
        // all on a read-only production. Either way the user gets the same kind of refusal
        // message.
        if (!ReadOnlyBar::noteFor(m_table).isEmpty() || !m_session->handBack(items)) {
            tellDropNotSaved();
        }
    });
    connect(m_filterDays, &QToolButton::clicked, this, [this] { filterDays(); });
    connect(m_showHideNonWorkingDays, &QToolButton::clicked, this,
            [this] { showHideNonWorkingDays(); });
    connect(m_findAStrip, &QLineEdit::textChanged, this,
            &StripBoardScheduleViewController::findStrip);
    // This has to follow setModel: a view gets a new selection model with each model, so a
    // connection made earlier would be to an object the table no longer uses.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { applySelectionRules(); });
    connect(m_table, &ScheduleTableView::moveDayRefused, this,
            &StripBoardScheduleViewController::showMoveDayAlert);
    connect(m_table, &ScheduleTableView::dropRefused, this,
            &StripBoardScheduleViewController::tellDropNotSaved);
    connect(m_sortStrips, &QToolButton::clicked, this, [this] { sortStrips(); });
    connect(m_insertDayBreaks, &QToolButton::clicked, this, [this] { insertDayBreaks(); });
    connect(m_deleteStrips, &QToolButton::clicked, this, [this] { askToDeleteStrips(); });
    connect(m_copyStrip, &QToolButton::clicked, this, [this] { askToCopyStrip(); });
    connect(m_stripStyles, &QToolButton::clicked, this, [this] { stripStyles(); });
    // Called in two ways: with perform false while a drag hovers over a day, and with perform true
    // for the drop itself. The return value says whether the drop is accepted in the first case
    // and whether it was recorded in the second. A row that isn't a day refuses both.
    m_table->setCoverSetsDrop([this](int dayRow, const QStringList& items,
                                     const StripBoardSchedule* source, bool perform) {
        const auto day = m_schedule->entities().dayAt(dayRow);
        if (!day) {
            return false;
        }
        CoverSetsDrop drop(m_production, day->stripBoardDayUUID());
        if (!perform) {
            // Hovering asks nothing of the file: the schedules in memory tell.
            return drop.acceptsShown(items, *m_schedule, source);
        }
        // Checked again against the file: a drop the file refuses records nothing and is told.
        const bool recorded = drop.record(items);
        if (recorded) {
            // The day's row shows its cover-sets mark.
            m_looks->forget(day.get());
            m_schedule->entities().rowChanged(dayRow);
        }
        return recorded;
    });
    // One button has two meanings. On a board without a calendar it asks to remove the day break;
    // on a board with one it shows the day's cover sets.
    connect(m_table, &ScheduleTableView::dayButtonClicked, this, [this](int row) {
        const auto day = m_schedule->entities().dayAt(row);
        if (day && !m_schedule->hasCalendar()) {
            deleteDayBreakForStripBoardDayUUID(day->stripBoardDayUUID());
        } else if (day && m_looks->look(row).coverSets) {
            // A day without cover sets has none to show: the click does nothing.
            showCoverSets(day);
        }
    });
    connect(m_table, &ScheduleTableView::dayEditClicked, this,
            [this](int row) { editDay(m_schedule->entities().dayAt(row)); });
    // The kind of row is tested before the look is asked for, here and in most of the callbacks
    // below, so a day row never has its look worked out just to answer a question about strips.
    m_table->setCautionsShown([this](int row) {
        return m_schedule->entities().isStrip(row) && !m_looks->look(row).cautions.isEmpty();
    });
    m_table->setShownRowsMeasure(
        [this](int first, int last) { return m_looks->measureShownRows(first, last); });
    m_table->setCallSheetShown([this](int row) {
        return m_schedule->entities().isDay(row) && m_looks->look(row).callSheet;
    });
    m_table->setOpenShown([this](int row) {
        return m_schedule->entities().isStrip(row) && m_looks->look(row).openButton;
    });
    m_table->setColorShown([this](int row) {
        return m_schedule->entities().isStrip(row) && m_looks->look(row).colorButton;
    });
    m_table->setPickedSingly([this](int row) { return m_looks->isStyledStrip(row); });
    m_table->setOtherBoardMarkShown([this](int row) {
        return m_schedule->entities().isStrip(row) && m_looks->look(row).onOtherBoard;
    });
    connect(m_table, &ScheduleTableView::openClicked, this, [this](int row) {
        // The open button does what a double-click on the row does.
        if (m_schedule->entities().isStrip(row)) {
            rowDoubleClicked(row);
        }
    });
    connect(m_table, &ScheduleTableView::selectColorsClicked, this,
            [this](int row) { selectColors(row); });
    connect(m_table, &ScheduleTableView::callSheetClicked, this,
            &StripBoardScheduleViewController::openCallSheet);
    connect(m_table, &ScheduleTableView::cautionsClicked, this,
            &StripBoardScheduleViewController::showCautions);
    connect(m_table, &ScheduleTableView::rowDoubleClicked, this,
            &StripBoardScheduleViewController::rowDoubleClicked);
    // After a reset a row number may stand for another record, so no cached look can be kept. They
    // are dropped before the filling starts over; the other way round would throw away the new
    // ones.
    connect(m_model.get(), &QAbstractItemModel::modelReset, this, [this] {
        m_looks->forgetAll();
        m_looks->fillAllAgain();
    });
    // Nothing is selected yet. From here on applySelectionRules decides whether these two buttons
    // show.
    m_deleteStrips->hide();
    m_copyStrip->hide();
}

// Switches boards in a fixed order: the schedule takes the new board first, then the looks load
// their styles, and only then is the minimum width read from the looks and announced. With a null
// board the work stops after the styles, and the palette and filter buttons stay as they were.
void StripBoardScheduleViewController::setStripBoard(const kestrin::StripBoardPtr& board) {
    // A board shown after cleanHouse still follows the changes of its strips.
    if (m_connections.isEmpty()) {
        observe();
    }
    m_looks->restoreEndOfDayRed();
    m_schedule->setStripBoard(board);
    m_looks->loadStyles();
    if (!board) {
        return;
    }
    for (DragDropImageView* image :
         {m_addDayBreak, m_addBanner, m_addSceneStrip, m_addNonSceneStrip}) {
        image->setStripBoardUUID(board->stripBoardUUID());
    }
    Q_EMIT minimumWindowWidthChanged(m_looks->minimumWindowWidth());
    updateFilterButtons();
    // The schedule read the rows above; their looks are worked out with these styles when the
    // table lays them out.
}

const ScheduleRowLook& StripBoardScheduleViewController::rowLook(int row) const {
    return m_looks->look(row);
}

const kestrin::StripBoardPtr& StripBoardScheduleViewController::stripBoard() const {
    return m_schedule->stripBoard();
}

int StripBoardScheduleViewController::minimumWindowWidth() const {
    return m_looks->minimumWindowWidth();
}

// Reads the rows again from the schedule. The cached looks go first, so that no rebuilt row is
// laid out with the text or height of its earlier state. redrawAll is the lighter choice when the
// rows themselves are unchanged.
void StripBoardScheduleViewController::refreshScheduledItems() {
    m_looks->forgetAll();
    m_looks->restoreEndOfDayRed();
    m_schedule->refreshScheduledItems();
}

// The view can be used again afterwards: setStripBoard starts observing anew when it finds no
// connections.
void StripBoardScheduleViewController::cleanHouse() {
    m_looks->releaseStyles();
    stopObserving();
    // The closed board's rows and placements go with it, not when the next board opens.
    m_schedule->setStripBoard(nullptr);
}

void StripBoardScheduleViewController::stripStyles() {
    if (m_schedule->stripBoard()) {
        Q_EMIT stripStylesRequested();
    }
}

// The buttons come first because having a calendar decides which of them are shown; the rows are
// then read again.
void StripBoardScheduleViewController::calendarChanged() {
    updateFilterButtons();
    refreshScheduledItems();
}

// Brings the buttons in line with the state held by the schedule. They are checkable and flip by
// themselves when clicked, so setting them from the schedule each time keeps the two from drifting
// apart.
void StripBoardScheduleViewController::updateFilterButtons() {
    const bool calendar = m_schedule->hasCalendar();
    m_filterDays->setVisible(calendar);
    m_showHideNonWorkingDays->setVisible(calendar);
    // Without a calendar there are no non-working days to filter, so new days can always be
    // dragged in from the palette.
    if (!calendar) {
        m_addDayBreak->show();
        return;
    }
    // Each button shows its filter's state as pressed or not.
    m_filterDays->setChecked(m_schedule->showingFutureDays());
    // The tool tip tells what the next click will do, not what is shown now: while only future
    // days are listed, it offers all days.
    m_filterDays->setToolTip(m_schedule->showingFutureDays()
                                 ? tr("Show all days in schedule.")
                                 : tr("Show today and future days only."));
    const bool nonWorking = m_schedule->showingNonWorkingDays();
    m_showHideNonWorkingDays->setChecked(nonWorking);
    m_showHideNonWorkingDays->setToolTip(nonWorking ? tr("Hide non-working days in schedule.")
                                                    : tr("Show non-working days."));
    // With a calendar, the Day image is offered only while non-working days are listed.
    m_addDayBreak->setVisible(nonWorking);
}

// The schedule's flag is flipped before anything else, since both the buttons and the rebuilt rows
// are worked out from it.
void StripBoardScheduleViewController::filterDays() {
    m_schedule->setShowingFutureDays(!m_schedule->showingFutureDays());
    updateFilterButtons();
    refreshScheduledItems();
}

void StripBoardScheduleViewController::showHideNonWorkingDays() {
    m_schedule->setShowingNonWorkingDays(!m_schedule->showingNonWorkingDays());
    updateFilterButtons();
    refreshScheduledItems();
}

// Runs on every change of the table's selection, and may change that selection itself. The rules
// return the rows that may stay selected, the rows to mark, and whether the Delete and Copy
// buttons show.
void StripBoardScheduleViewController::applySelectionRules() {
    if (m_skipSelection) {
        return;
    }
    const QList<int> selected = m_table->selectedRows();
    const ScheduleSelection selection = ScheduleSelectionRules(*m_schedule).apply(selected);
    // The table is touched only when the rules differ from the user's choice. If rows 3 and 5 are
    // selected and the rules keep only 3, the table is set to 3. That emits selectionChanged
    // again, and m_skipSelection makes the nested call return at once instead of applying the
    // rules a second time.
    if (selection.selected != selected) {
        m_skipSelection = true;
        QItemSelection kept;
        for (int row : selection.selected) {
            const QModelIndex index = m_model->index(row);
            kept.select(index, index);
        }
        // One call with the whole selection replaces the old one in a single step, rather than
        // passing through a partial selection for each row.
        m_table->selectionModel()->select(kept, QItemSelectionModel::ClearAndSelect);
        m_skipSelection = false;
    }
    // The rules' marked rows carry the marker; a day selected by a user who may not manage the
    // days stays selected without one.
    m_markedRows.clear();
    for (int row : selection.marked) {
        m_markedRows.append(QPersistentModelIndex(m_model->index(row)));
    }
    m_table->viewport()->update();
    m_deleteStrips->setVisible(!selection.deleteHidden);
    m_copyStrip->setVisible(selection.copyShown);
}

// Runs at each keystroke, so a title typed halfway usually clears the selection until the text is
// complete. Selecting the found row sends it through applySelectionRules like a click would.
void StripBoardScheduleViewController::findStrip(const QString& text) {
    const int row = ScheduleSelectionRules(*m_schedule).findSceneStrip(text);
    if (row < 0) {
        m_table->clearSelection();
        return;
    }
    const QModelIndex index = m_model->index(row);
    m_table->scrollTo(index);
    m_table->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
}

// Gives null for a row that holds no strip and for a scene strip. Otherwise the picker is returned
// while it is already showing.
StripColorSelectorViewController* StripBoardScheduleViewController::selectColors(int row) {
    const kestrin::StripPtr strip = m_schedule->entities().stripAt(row);
    if (!strip || strip->stripType() == kestrin::kSceneStrip) {
        return nullptr;
    }
    auto* selector = new StripColorSelectorViewController(this);
    selector->setHeading(strip->stripType() == kestrin::kBannerStrip ? tr("Banner Color Selector")
                                                                     : tr("Strip Color Selector"));
    // The wells start from the colours the row shows.
    const ColorScheme scheme = ScheduleColors::rowScheme(m_production, *strip);
    selector->setColors(scheme.fill, scheme.border, scheme.text);
    // The strip is captured by value and its row is looked up at each pick, because rows may have
    // moved or gone while the picker was open. The colour is stored even if the strip is no longer
    // listed; only the redraw is skipped.
    const auto store = [this, strip](ScheduleColors::Part part, const QColor& color) {
        BannerStripColors::applyPickedColor(m_production, *strip, part, color);
        m_looks->forget(strip.get());
        const int at = m_schedule->entities().rowOfIdentity(strip.get());
        if (at >= 0) {
            m_schedule->entities().rowChanged(at);
        }
    };
    selector->storePicksWith(this, store);
    const QRect cell = m_table->visualRect(m_model->index(row));
    // visualRect is measured in the viewport, so the viewport, not the table, has to map the point
    // to the screen.
    selector->showAsPopover(m_table->viewport()->mapToGlobal(cell.topRight()));
    return selector;
}

void StripBoardScheduleViewController::editBanner(const kestrin::StripPtr& banner) {
    if (!banner) {
        return;
    }
    // The sheet edits the record the row shows: a banner just made may have been read again
    // when the rows were rebuilt after its write.
    const int row = m_schedule->entities().firstStripRow(banner->stripUUID());
    // A banner that isn't listed at the moment is edited through the record that was passed in.
    const kestrin::StripPtr listed = row >= 0 ? m_schedule->entities().stripAt(row) : banner;
    auto* sheet = new EditBannerViewController(this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setStrip(listed);
    connect(sheet, &EditBannerViewController::wantsToCancel, sheet,
            [](EditBannerViewController* shown) { shown->close(); });
    // The saved banner's change notice redraws its row and its day's totals (stripChanged).
    connect(sheet, &EditBannerViewController::wantsToSaveBanner, sheet,
            [](EditBannerViewController* shown, const kestrin::StripPtr&) { shown->close(); });
    sheet->open();
}

// The sheet reports back through the delegate calls below, editDayViewWantsToCancel and
// editDayViewDidChangeTitle, and each of them dismisses it.
EditDayViewController* StripBoardScheduleViewController::editDay(
    const kestrin::StripBoardDayPtr& day) {
    if (!day) {
        return nullptr;
    }
    auto* sheet = new EditDayViewController;
    sheet->setDelegate(this);
    if (m_schedule->hasCalendar()) {
        sheet->setStripBoardHasCalendar(true);
    }
    sheet->setStripBoardDay(day);
    SheetHost::presentAsSheet(sheet, this);
    return sheet;
}

AlertViewController* StripBoardScheduleViewController::showCautions(int row) {
    if (!m_schedule->entities().isStrip(row)) {
        return nullptr;
    }
    const QString cautions = m_looks->look(row).cautions;
    if (cautions.isEmpty()) {
        return nullptr;
    }
    // The button's rectangle is in viewport coordinates, so the viewport is also the widget that
    // anchors the popover.
    m_alert = showSchedulingConflicts(
        cautions, ScheduleRowDelegate::cautionButtonRect(m_table->visualRect(m_model->index(row))),
        m_table->viewport());
    return m_alert;
}

// Rows that are neither a day nor one of the three strip types are ignored.
void StripBoardScheduleViewController::rowDoubleClicked(int row) {
    const ScheduledEntities& rows = m_schedule->entities();
    if (rows.isDay(row)) {
        editDay(rows.dayAt(row));
    } else if (const kestrin::StripPtr strip = rows.stripAt(row); strip) {
        if (strip->stripType() == kestrin::kBannerStrip) {
            editBanner(strip);
        } else if (strip->stripType() == kestrin::kSceneStrip ||
                   strip->stripType() == kestrin::kNonSceneStrip) {
            openStrip(strip->stripUUID());
        }
    }
}

void StripBoardScheduleViewController::editDayViewWantsToCancel(EditDayViewController* sheet) {
    SheetHost::dismissSheet(sheet);
}

void StripBoardScheduleViewController::editDayViewDidChangeTitle(EditDayViewController* sheet,
                                                                 bool titleChanged,
                                                                 bool nonShootingDayChanged) {
    SheetHost::dismissSheet(sheet);
    const kestrin::StripBoardDayPtr day = sheet->stripBoardDay();
    if (!day) {
        return;
    }
    // The edit may touch more rows than the day itself. If rows 4 and 9 come back, both are
    // forgotten and redrawn, but the table is laid out only once, after the loop; with no rows it
    // isn't laid out at all.
    const QList<int> rows =
        ScheduleDayEdit(*m_schedule).dayEdited(*day, titleChanged, nonShootingDayChanged);
    for (int row : rows) {
        m_looks->forget(m_schedule->entities().at(row).identity());
        m_schedule->entities().rowChanged(row);
    }
    if (!rows.isEmpty()) {
        m_table->doItemsLayout();
    }
}

// The list is copied into the timer's callback, so the caller's own list may go before the delay
// ends. The timer is tied to this object and the guarded pointer is checked as well, so nothing
// runs once the view is destroyed.
void StripBoardScheduleViewController::refreshDayBreaksLater(
    const kestrin::RecordList<kestrin::StripBoardDay>& days, int delayMs) {
    const QPointer<StripBoardScheduleViewController> self(this);
    QTimer::singleShot(delayMs, this, [self, days] {
        if (self) {
            self->refreshDayBreaks(days);
        }
    });
}

void StripBoardScheduleViewController::refreshDayBreaks(
    const kestrin::RecordList<kestrin::StripBoardDay>& days) {
    // The looks hear of the days before the schedule refreshes their rows, so the redraw that
    // follows doesn't use the old ones.
    for (const auto& day : days) {
        m_looks->dayRefreshed(*day);
    }
    m_schedule->refreshDayBreaks(days);
    m_table->doItemsLayout();
}

// A second start while the sheet is up changes nothing, so starts aren't counted: the first finish
// takes the sheet down.
void StripBoardScheduleViewController::stripboardUpdateStarted() {
    if (m_updating) {
        return;
    }
    m_updating = new ProgressViewController(AlertViewController::kMessageOnly,
                                            tr("Updating Stripboard"), tr("Recalculating..."));
    m_updating->startProgress();
    m_updating->presentAsSheet(this);
}

void StripBoardScheduleViewController::stripboardUpdateFinished() {
    // Taken down once the drop has returned to the event loop.
    QTimer::singleShot(0, this, [this] { takeDownUpdatingSheet(); });
}

// May be called when no sheet is up, as the destructor does. m_updating is a QPointer and turns
// null when the sheet is deleted, which lets the next stripboardUpdateStarted make a new one.
void StripBoardScheduleViewController::takeDownUpdatingSheet() {
    if (m_updating) {
        m_updating->stopProgress();
        m_updating->dismiss();
        delete m_updating;
    }
}

// A strip that isn't on the shown rows is ignored. For a listed one, both its own row and its
// day's row are redrawn: with a day at row 5 and its strips at rows 6 to 8, a change to the strip
// at row 7 redraws rows 5 and 7.
void StripBoardScheduleViewController::stripChanged(const QString& stripUUID) {
    // Rows show the production's own records: the cached one is the row's.
    const void* strip = kestrin::recordForUUID<kestrin::Strip>(m_production, stripUUID).get();
    const int row = strip ? m_schedule->entities().rowOfIdentity(strip) : -1;
    if (row < 0) {
        return;
    }
    // The strip's text may need another height, and its day's totals change.
    m_looks->forget(strip);
    // A strip listed above the first day belongs to none, which gives a negative row and no totals
    // to redraw.
    const int dayRow = m_schedule->entities().nearestDayRowAbove(row);
    if (dayRow >= 0) {
        m_looks->forget(m_schedule->entities().at(dayRow).identity());
        m_schedule->entities().rowChanged(dayRow);
    }
    m_schedule->entities().rowChanged(row);
    m_table->doItemsLayout();
}

AlertViewController* StripBoardScheduleViewController::alert() const {
    return m_alert.data();
}

void StripBoardScheduleViewController::tellDropNotSaved() {
    // Told once the drag is over: the drop's handler runs inside the drag's own event loop. The
    // words are taken now, with the cause of the refused write, before anything else writes.
    QTimer::singleShot(0, this, [this, message = changeNotSavedMessage(m_table)] {
        // An alert still on show is dismissed first, so refusals that follow one another don't
        // pile up over the table.
        if (m_alert) {
            m_alert->dismiss();
        }
        m_alert = new AlertViewController(AlertViewController::kMessageOnly, tr("Stripboard"),
                                          message, tr("Ok"), QString(), QString(), 1, 1);
        connect(m_alert, &AlertViewController::didClickButton, m_alert,
                [](AlertViewController* shown, AlertAnswer) { shown->dismiss(); });
        m_alert->showInPopover(m_table);
        Q_EMIT dropRefusalShown();
    });
}

void StripBoardScheduleViewController::showMoveDayAlert() {
    m_alert = new AlertViewController(
        AlertViewController::kMessageOnly, tr("Move Day"),
        tr("You must have non-working days showing when moving a day.") + QStringLiteral("\n\n") +
            tr("Click this button to make the change."),
        tr("Ok"), QString(), QString(), 1, 1);
    connect(m_alert, &AlertViewController::didClickButton, m_alert,
            [](AlertViewController* shown, AlertAnswer) { shown->dismiss(); });
    // The popover is anchored at the Non-Working Days button because its words, "this button",
    // refer to it.
    m_alert->showInPopover(m_showHideNonWorkingDays);
    Q_EMIT moveDayAlertRequested();
}

// The first entry of the table's list of selected rows, or -1 when nothing is selected.
int StripBoardScheduleViewController::selectedRow() const {
    const QList<int> rows = m_table->selectedRows();
    return rows.isEmpty() ? -1 : rows.front();
}

void StripBoardScheduleViewController::showMessageAtRow(const QString& title,
                                                        const QString& message, int row) {
    m_alert = new AlertViewController(AlertViewController::kMessageOnly, title, message, tr("Ok"),
                                      QString(), QString(), 1, 1);
    connect(m_alert, &AlertViewController::didClickButton, m_alert,
            [](AlertViewController* shown, AlertAnswer) { shown->dismiss(); });
    // A negative row, such as the one selectedRow gives for an empty selection, leads to an empty
    // rectangle instead of a row's cell.
    const QRect cell = row >= 0 ? m_table->visualRect(m_model->index(row)) : QRect();
    m_alert->showInPopoverRelativeToRect(stripThroughRowMiddle(cell), m_table->viewport());
}

void StripBoardScheduleViewController::deleteDayBreakForStripBoardDayUUID(
    const QString& stripBoardDayUUID) {
    // The answer comes later, when the rows may have been rebuilt. The day is therefore kept by
    // its identifier, and its row is looked up again once the user answers.
    m_stripBoardDayUUIDToDelete = stripBoardDayUUID;
    m_alert = new AlertViewController(QStringLiteral("deleteDayBreak"),
                                      QStringLiteral("Remove Day Break"),
                                      tr("Are you sure you want to remove the selected day break?"),
                                      tr("No"), tr("Yes"), QString(), 1, 1);
    connect(
        m_alert, &AlertViewController::didClickButton, this,
        [this](AlertViewController* shown, AlertAnswer button) {
            shown->dismiss();
            // The buttons are "No" and "Yes" in that order, so Second is the one that removes the
            // day break; any other answer just closes the question.
            if (button == AlertAnswer::Second) {
                m_looks->forgetAll();
                const int row = m_schedule->entities().firstDayRow(m_stripBoardDayUUIDToDelete);
                // The day may have left the schedule while the question was open; then there is
                // nothing to remove and nothing is said.
                if (row < 0) {
                    return;
                }
                if (!ScheduleCommands(*m_schedule).removeDayBreak(m_stripBoardDayUUIDToDelete)) {
                    showMessageAtRow(tr("Remove Day Break"),
                                     tr("The day break could not be removed."), row);
                    return;
                }
                showDayBreakRemoved();
            }
        });
    const int row = m_schedule->entities().firstDayRow(stripBoardDayUUID);
    if (row >= 0) {
        const QRect cell = m_table->visualRect(m_model->index(row));
        m_alert->showInPopoverRelativeToRect(stripThroughRowMiddle(cell), m_table->viewport());
    }
}

void StripBoardScheduleViewController::showDayBreakRemoved() {
    m_alert = new AlertViewController(
        AlertViewController::kMessageOnly, tr("Delete Day Break"),
        tr("The day break has been removed and the remaining day breaks have been renumbered "
           "accordingly."),
        tr("Ok"), QString(), QString(), 1, 1);
    connect(m_alert, &AlertViewController::didClickButton, m_alert,
            [](AlertViewController* shown, AlertAnswer) { shown->dismiss(); });
    // At the table's top edge.
    const QRect table = m_interceptor->geometry();
    m_alert->showInPopoverRelativeToRect(QRect(table.left(), table.top(), table.width(), 1), this);
}

// Strip rows keep their cached looks; only the days, whose looks hold the totals, are worked out
// again. The table isn't laid out anew, so this suits changes that leave row heights alone.
void StripBoardScheduleViewController::recountDays() {
    ScheduledEntities& entities = m_schedule->entities();
    for (int row = 0; row < entities.size(); ++row) {
        if (entities.isDay(row)) {
            m_looks->forget(entities.at(row).identity());
            entities.rowChanged(row);
        }
    }
}

// Works out and repaints each row from the records already listed. The schedule isn't read again,
// so a change in which rows exist, or in their order, needs refreshScheduledItems.
void StripBoardScheduleViewController::redrawAll() {
    m_looks->forgetAll();
    m_model->refreshAllRows();
}

}  // namespace tarvo
