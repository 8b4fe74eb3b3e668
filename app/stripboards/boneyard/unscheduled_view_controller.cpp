/*
 * Shows a strip board's standard banners, unscheduled banners and unscheduled strips in three list
 * views and turns clicks, drags, drops and buttons into changes of one shared BoneyardLists. Each
 * view has its own model and delegate over that object, so the usual path is to change m_lists,
 * reload the model concerned and then set the delete buttons. Announcements of changed records
 * arrive through connections made at construction: some redraw or reload at once, others are
 * gathered into one deferred reread per list. The rows come from the board given to setStripBoard,
 * directly or by way of the route arguments, and a board from the route is held until destruction.
 */
#include "app/stripboards/boneyard/unscheduled_view_controller.h"

#include "app/common/schedule_colors.h"
#include "app/common/search_field.h"
#include "app/common/strip_window_route.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/stripboard/banner_strip_colors.h"
#include "app/stripboard/boneyard_route.h"
#include "app/stripboard/schedule_row_delegate.h"
#include "app/stripboard/strip_color_selector_view_controller.h"
#include "app/stripboard/strip_sort_view_controller.h"
#include "app/stripboard/stripboard_pasteboard.h"
#include "app/stripboards/boneyard/boneyard_model.h"
#include "app/stripboards/boneyard/boneyard_row_delegate.h"
#include "app/stripboards/styles/white_background.h"
#include "app/stripboards/tr.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/department_changes.h"
#include "kestrin/records/banner.h"
#include "kestrin/records/episode.h"
#include "kestrin/scenes/episode_writes.h"
#include "kestrin/settings/settings_changes.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "kestrin/stripboards/strip_style_changes.h"
#include "kestrin/strips/banner_changes.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/type_lists/type_list_changes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvo {

namespace {

using stripboards::Tr;

}  // namespace

using Table = BoneyardLists::Table;

namespace {

// Only the starting height: setStripBoard later sets the width and keeps whatever height the
// window has by then.
constexpr int kWindowHeight = 720;
constexpr int kBannerListHeight = 150;

// The enum's value is the slot in m_views and m_models. A new table needs a slot in both arrays
// and a makeList call, because reloadAll and the handlers use the pointers without a null check.
int indexOf(Table table) {
    return static_cast<int>(table);
}

// A list of the boneyard: drags carry the boneyard's strings, and a drag never lands on the list
// it started from.
class BoneyardListView : public QListView {
public:
    BoneyardListView(UnscheduledViewController& owner, Table table, QWidget* parent)
        : QListView(parent), m_owner(owner), m_table(table) {}

protected:
    // Qt calls this once its own drag detection has fired. With no current row the number is -1,
    // for which dragStrings gives no strings, so no drag starts.
    void startDrag(Qt::DropActions actions) override { dragRow(currentIndex().row(), actions); }
    // Asks the controller for the strings first, which may also change the selection, so the rows
    // drawn as selected match what the drag carries. A row that may not be dragged yields an empty
    // list and ends here.
    void dragRow(int row, Qt::DropActions actions) {
        const QStringList strings = m_owner.dragStrings(m_table, row);
        if (strings.isEmpty()) {
            return;
        }
        // Qt deletes the drag object itself when the drag is over. Events are still handled while
        // exec waits for the drop, so the lists can be reloaded meanwhile; the strings were taken
        // before that and don't depend on row numbers any more.
        auto* drag = new QDrag(this);
        drag->setMimeData(StripboardPasteboard::mimeData(strings));
        drag->exec(actions, Qt::CopyAction);
    }
    // A click never selects a standard banner, so its drag starts from the row pressed rather
    // than from a selection.
    void mouseMoveEvent(QMouseEvent* event) override {
        if (m_table != Table::StandardBanners) {
            QListView::mouseMoveEvent(event);
            return;
        }
        const QPoint point = event->position().toPoint();
        // The distance is the sum of the horizontal and vertical way from the press. With a start
        // distance of 10, a press at (20, 20) starts a drag at (26, 24), since 6 + 4 = 10, but not
        // at (25, 24).
        if (m_pressedRow >= 0 && (event->buttons() & Qt::LeftButton) &&
            (point - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
            // Cleared before the drag runs, because the release that ends a drag may not reach
            // this view. A row left here would let the next move start a second drag from the same
            // press.
            const int row = m_pressedRow;
            m_pressedRow = -1;
            dragRow(row, model()->supportedDragActions());
        }
        event->accept();
    }
    // Forgets the pressed row, so a later move with the button held needs a new press on a row
    // before it can drag.
    void mouseReleaseEvent(QMouseEvent* event) override {
        m_pressedRow = -1;
        QListView::mouseReleaseEvent(event);
    }
    void dragEnterEvent(QDragEnterEvent* event) override {
        if (event->source() == this) {
            event->ignore();
            return;
        }
        QListView::dragEnterEvent(event);
    }
    // source() is the widget that started the drag, or null for one from another application.
    // Comparing it with this view refuses only the list's own drags and leaves the other two lists
    // free to drop here.
    void dragMoveEvent(QDragMoveEvent* event) override {
        if (event->source() == this) {
            event->ignore();
            return;
        }
        QListView::dragMoveEvent(event);
    }
    // A row's buttons take their click before the selection does: an unscheduled banner's colour
    // button, a strip's open button and a non-scene strip's colour button.
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint point = event->position().toPoint();
        const QModelIndex index = indexAt(point);
        if (event->button() == Qt::LeftButton && index.isValid() && pressRowButton(index, point)) {
            event->accept();
            return;
        }
        // Reached only when no row button took the press, so pressing a colour button never
        // prepares a drag. A press below the last row stores -1, which mouseMoveEvent ignores.
        if (m_table == Table::StandardBanners && event->button() == Qt::LeftButton) {
            m_pressedRow = index.isValid() ? index.row() : -1;
            m_pressPoint = point;
        }
        QListView::mousePressEvent(event);
    }
    // Tests the point against the rectangles that the row delegates work out from the row's visual
    // rectangle, all in viewport coordinates. True means the press is used up and neither the
    // selection nor a drag sees it, even where the controller then finds nothing to open.
    bool pressRowButton(const QModelIndex& index, const QPoint& point) {
        const QRect row = visualRect(index);
        if (m_table == Table::StandardBanners) {
            if (BoneyardRowDelegate::colorButtonRect(row).contains(point)) {
                m_owner.selectStandardBannerColors(index.row());
                return true;
            }
            return false;
        }
        if (m_table == Table::Banners) {
            if (BoneyardRowDelegate::colorButtonRect(row).contains(point)) {
                m_owner.selectColors(index.row());
                return true;
            }
            return false;
        }
        if (m_table != Table::Strips) {
            return false;
        }
        // Null for a row without a strip, such as an episode's row; the press then goes on to the
        // normal selection and click handling.
        const kestrin::StripPtr strip = m_owner.stripAtRow(index.row());
        if (!strip) {
            return false;
        }
        // Tested before the colour button, so the open button wins where the two rectangles should
        // overlap.
        if (ScheduleRowDelegate::openStripButtonRect(row).contains(point)) {
            m_owner.openStrip(index.row());
            return true;
        }
        if (strip->stripType() == kestrin::kNonSceneStrip &&
            ScheduleRowDelegate::colorButtonRect(row).contains(point)) {
            m_owner.selectStripColors(index.row());
            return true;
        }
        return false;
    }

private:
    UnscheduledViewController& m_owner;
    Table m_table;
    // The row and point of a left press on a standard banner; -1 when no press is waiting to
    // become a drag. The other lists leave both untouched.
    int m_pressedRow = -1;
    QPoint m_pressPoint;
};

}  // namespace

// The views must exist before observe() connects the handlers, which use them unchecked. No board
// is set yet, so the heading and the board's rows wait for setStripBoard.
UnscheduledViewController::UnscheduledViewController(kestrin::Production& production,
                                                     QWidget* parent)
    : QWidget(parent), m_production(production), m_lists(production) {
    setObjectName(QStringLiteral("unscheduledWindow"));
    giveWhiteBackground(*this);
    buildView();
    observe();
    resize(BoneyardLists::kMinimumWindowWidth, kWindowHeight);
}

// Undone in this order so that nothing announced during the release reaches the window, and the
// lists let go of the board before its hold ends. Only a board held by setRouteArguments is
// released; one passed straight to setStripBoard isn't this window's to release.
UnscheduledViewController::~UnscheduledViewController() {
    stopObserving();
    m_lists.setStripBoard(nullptr);
    if (m_heldBoard) {
        kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::StripBoard>{m_heldBoard},
                                false);
    }
}

void UnscheduledViewController::buildView() {
    auto* layout = new QVBoxLayout(this);
    m_heading = new QLabel(this);
    QFont headingFont = m_heading->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 2);
    m_heading->setFont(headingFont);
    layout->addWidget(m_heading);

    // Builds one list and enters it in m_views and m_models. The model and delegate are children
    // of the view and are deleted with it, while all of them read the same m_lists.
    auto makeList = [this](Table table) {
        auto* view = new BoneyardListView(*this, table, this);
        auto* model = new BoneyardModel(m_lists, table, view);
        view->setModel(model);
        view->setItemDelegate(new BoneyardRowDelegate(m_lists, table, view));
        // Rows can differ in height, so the view must ask the delegate for each one instead of
        // taking the first row's size for all.
        view->setUniformItemSizes(false);
        view->setSpacing(0);
        view->setDragEnabled(true);
        view->setAcceptDrops(table != Table::StandardBanners);
        view->setDropIndicatorShown(true);
        view->setDragDropMode(QAbstractItemView::DragDrop);
        view->setDefaultDropAction(Qt::CopyAction);
        view->setDragDropOverwriteMode(false);
        // NoSelection only stops the user from selecting by mouse or keyboard; dragStrings still
        // selects a standard banner through the selection model.
        view->setSelectionMode(table == Table::StandardBanners
                                   ? QAbstractItemView::NoSelection
                                   : QAbstractItemView::ExtendedSelection);
        connect(model, &BoneyardModel::itemsDropped, this,
                &UnscheduledViewController::itemsDropped);
        // Connected after setModel, because setModel gives the view a new selection model. Calling
        // setModel again later would leave this connection on the old one.
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &UnscheduledViewController::configureButtons);
        m_views[indexOf(table)] = view;
        m_models[indexOf(table)] = model;
        return view;
    };

    // The banner lists side by side above the strips, which take the window's width.
    auto* bannerRow = new QHBoxLayout;
    auto* standardColumn = new QVBoxLayout;
    standardColumn->addWidget(new QLabel(Tr::tr("Standard Banners"), this));
    QListView* standard = makeList(Table::StandardBanners);
    standard->setObjectName(QStringLiteral("tvStandardBanners"));
    standardColumn->addWidget(standard);
    bannerRow->addLayout(standardColumn);
    auto* bannerColumn = new QVBoxLayout;
    auto* bannersHeader = new QHBoxLayout;
    bannersHeader->addWidget(new QLabel(Tr::tr("Unscheduled Banners"), this), 1);
    m_deleteBanners = new QPushButton(Tr::tr("Delete"), this);
    m_deleteBanners->setObjectName(QStringLiteral("cmdDeleteBanners"));
    connect(m_deleteBanners, &QPushButton::clicked, this,
            &UnscheduledViewController::deleteBanners);
    bannersHeader->addWidget(m_deleteBanners);
    bannerColumn->addLayout(bannersHeader);
    QListView* banners = makeList(Table::Banners);
    banners->setObjectName(QStringLiteral("tvUnscheduledBanners"));
    bannerColumn->addWidget(banners);
    bannerRow->addLayout(bannerColumn);
    bannerRow->addStretch(1);
    standard->setFixedHeight(kBannerListHeight);
    banners->setFixedHeight(kBannerListHeight);
    layout->addLayout(bannerRow);

    auto* tools = new QHBoxLayout;
    tools->addWidget(new QLabel(Tr::tr("Unscheduled Strips"), this));
    m_search = newSearchField(this, Tr::tr("Search (scene=, character=, extras=)"));
    m_search->setObjectName(QStringLiteral("tfSearchStrips"));
    // editingFinished comes on Return and again when the field loses focus, so the same text can
    // arrive twice. applySearch reloads only when the lists report a change.
    connect(m_search, &QLineEdit::editingFinished, this, &UnscheduledViewController::applySearch);
    tools->addWidget(m_search, 1);
    m_sort = new QPushButton(Tr::tr("Sort"), this);
    connect(m_sort, &QPushButton::clicked, this, [this] { sortStrips(); });
    tools->addWidget(m_sort);
    m_deleteStrips = new QPushButton(Tr::tr("Delete"), this);
    m_deleteStrips->setObjectName(QStringLiteral("cmdDeleteStrips"));
    connect(m_deleteStrips, &QPushButton::clicked, this, &UnscheduledViewController::deleteStrips);
    tools->addWidget(m_deleteStrips);
    layout->addLayout(tools);
    QListView* strips = makeList(Table::Strips);
    strips->setObjectName(QStringLiteral("tvUnscheduledStrips"));
    // Both handlers get every kind of row: openStrip returns for a row without a strip, and the
    // single click below acts on episode rows alone, where it shows or hides the episode's strips.
    connect(strips, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { openStrip(index.row()); });
    connect(strips, &QListView::clicked, this, [this](const QModelIndex& index) {
        const auto row = static_cast<size_t>(index.row());
        if (row < m_lists.rows().size() && m_lists.rows()[row].isEpisode()) {
            toggleEpisode(index.row());
        }
    });
    layout->addWidget(strips, 1);
    // Needs both delete buttons and the strip and banner views, so it comes last. With nothing
    // selected yet it hides both buttons.
    configureButtons();
}

QListView* UnscheduledViewController::view(Table table) const {
    return m_views[indexOf(table)];
}

BoneyardModel* UnscheduledViewController::model(Table table) const {
    return m_models[indexOf(table)];
}

// Every connection goes into m_connections, so stopObserving can end them together while the
// window itself lives on. A connection made outside it would keep firing after the window was
// closed.
void UnscheduledViewController::observe() {
    // The schedule took items from this boneyard: the rows that now lie on the board leave.
    auto& boards = m_production.changes<kestrin::StripBoardChanges>();
    // Asks for the board at the time of the announcement rather than capturing it, so the test
    // follows a later setStripBoard. Without a board it is false.
    const auto ofThisBoard = [this](const QString& stripBoardUUID) {
        return stripBoard() && stripBoard()->stripBoardUUID() == stripBoardUUID;
    };
    m_connections.add(connect(&boards, &kestrin::StripBoardChanges::stripBoardDoneReceivingItems,
                              this, [this, ofThisBoard](const QString& stripBoardUUID) {
                                  // The board test stands first, so another board's announcement
                                  // removes nothing. The model is reloaded only when rows really
                                  // left, which spares the user's selection and scroll position
                                  // otherwise.
                                  if (ofThisBoard(stripBoardUUID) && m_lists.removePlacedStrips()) {
                                      model(Table::Strips)->reload();
                                      configureButtons();
                                  }
                              }));
    m_connections.add(connect(&boards, &kestrin::StripBoardChanges::stripBoardDoneReceivingBanners,
                              this, [this, ofThisBoard](const QString& stripBoardUUID) {
                                  if (ofThisBoard(stripBoardUUID) &&
                                      m_lists.removePlacedBanners()) {
                                      model(Table::Banners)->reload();
                                      configureButtons();
                                  }
                              }));
    m_connections.add(connect(&m_production.changes<kestrin::StripChanges>(),
                              &kestrin::StripChanges::stripChanged, this,
                              [this](const QString& stripUUID) { stripChanged(stripUUID); }));
    // A strip row's title announced alone shows plain (a series' episode left out), its length
    // and its cast anew; the departments' markers and the day and night titles change every row.
    const auto redrawRow = [this](int row) {
        // The lists answer with the strip's row, or a negative number when there is no row to
        // redraw. The layout is done again because new text or a new cast can change the row's
        // height.
        if (row >= 0) {
            model(Table::Strips)->rowChanged(row);
            view(Table::Strips)->doItemsLayout();
        }
    };
    m_connections.add(connect(&m_production.changes<kestrin::CastChanges>(),
                              &kestrin::CastChanges::stripCharactersChanged, this,
                              [this, redrawRow](const QString& stripUUID) {
                                  redrawRow(m_lists.stripCharactersChanged(stripUUID));
                              }));
    auto& strips = m_production.changes<kestrin::StripChanges>();
    m_connections.add(connect(&strips, &kestrin::StripChanges::stripTitleChanged, this,
                              [this, redrawRow](const QString& stripUUID) {
                                  redrawRow(m_lists.stripTitleChanged(stripUUID));
                              }));
    m_connections.add(connect(&strips, &kestrin::StripChanges::stripEighthsChanged, this,
                              [this, redrawRow](const QString& stripUUID) {
                                  redrawRow(m_lists.stripTextChanged(stripUUID));
                              }));
    // forgetCompactLooks comes before the layout, since doItemsLayout has the sizes asked for
    // again and the delegate works from these same lists. All rows are affected, so no single row
    // is looked up.
    const auto redrawStrips = [this] {
        m_lists.forgetCompactLooks();
        view(Table::Strips)->doItemsLayout();
        view(Table::Strips)->viewport()->update();
    };
    m_connections.add(connect(&m_production.changes<kestrin::DepartmentChanges>(),
                              &kestrin::DepartmentChanges::departmentMarkerChanged, this,
                              redrawStrips));
    m_connections.add(connect(&m_production.changes<kestrin::TypeListChanges>(),
                              &kestrin::TypeListChanges::dayNightsChanged, this, redrawStrips));
    // The new strip's key isn't looked at: any added scene strip leads to a full reread, put off
    // so that a batch of them costs one. An added banner is treated likewise below.
    m_connections.add(connect(&m_production.changes<kestrin::StripChanges>(),
                              &kestrin::StripChanges::stripAddedForScene, this,
                              [this] { refreshLater(BoneyardLists::Change::Strips); }));
    m_connections.add(connect(&m_production.changes<kestrin::BannerChanges>(),
                              &kestrin::BannerChanges::bannerAdded, this,
                              [this] { refreshLater(BoneyardLists::Change::Banners); }));
    // The colours of a banner, a non-scene strip, a saved banner, the production's default banners
    // or non-scene strips or its strip colours changed: the rows are drawn again. A listed banner
    // strip keeps in step with the saved banner it was made from: its recolour gives it the
    // banner's colours, its rename the banner's title, each saved; a colour picked for the strip
    // itself ends that.
    auto& banners = m_production.changes<kestrin::BannerChanges>();
    // A repaint is enough here, as colours and a banner's title call for no new rows;
    // doItemsLayout, which measures every row again, is left out.
    const auto redrawBanners = [this] {
        for (const Table table : {Table::StandardBanners, Table::Banners, Table::Strips}) {
            view(table)->viewport()->update();
        }
    };
    m_connections.add(connect(&banners, &kestrin::BannerChanges::bannerOrNonSceneStripColorChanged,
                              this, [this, redrawBanners](const QString& colorOwnerUUID) {
                                  for (const kestrin::StripPtr& banner : m_lists.banners()) {
                                      BannerStripColors::followColorChange(m_production, *banner,
                                                                           colorOwnerUUID);
                                  }
                                  redrawBanners();
                              }));
    m_connections.add(connect(&m_production.changes<kestrin::SettingsChanges>(),
                              &kestrin::SettingsChanges::productionBannerColorChanged, this,
                              redrawBanners));
    m_connections.add(connect(&m_production.changes<kestrin::SettingsChanges>(),
                              &kestrin::SettingsChanges::productionNonSceneColorChanged, this,
                              redrawBanners));
    m_connections.add(connect(&m_production.changes<kestrin::StripStyleChanges>(),
                              &kestrin::StripStyleChanges::productionStripColorsChanged, this,
                              redrawBanners));
    m_connections.add(connect(&banners, &kestrin::BannerChanges::bannerTitleChanged, this,
                              [this, redrawBanners](const QString& bannerUUID) {
                                  for (const kestrin::StripPtr& banner : m_lists.banners()) {
                                      BannerStripColors::followTitleChange(m_production, *banner,
                                                                           bannerUUID);
                                  }
                                  redrawBanners();
                              }));
    // A saved style of the board draws its rows anew, with new heights.
    auto& styles = m_production.changes<kestrin::StripStyleChanges>();
    m_connections.add(connect(
        &styles, &kestrin::StripStyleChanges::stripStyleChanged, this,
        [this](const QString& styleUUID) {
            const kestrin::StripBoardPtr& board = stripBoard();
            // An empty style key counts as a match whatever styles the board uses. The styles must
            // be read again before reloadAll, or the rows would be measured and drawn with the old
            // ones.
            if (board && (styleUUID.isEmpty() || styleUUID == board->sceneBasedStripStyleUUID() ||
                          styleUUID == board->nonSceneBasedStripStyleUUID())) {
                m_lists.reloadStyles();
                reloadAll();
            }
        }));
    // The board was given other styles.
    m_connections.add(connect(&styles, &kestrin::StripStyleChanges::stripStyleSelectedForStripBoard,
                              this, [this] {
                                  // Setting the same board once more runs all of setStripBoard, so
                                  // the heading, the window's width and the rows are taken anew
                                  // together.
                                  if (stripBoard()) {
                                      setStripBoard(stripBoard());
                                  }
                              }));
}

// Returns the open selector, or null for a row outside the unscheduled banners. The button's
// rectangle is worked out from the row's present place, so the popover opens beside it even after
// scrolling.
StripColorSelectorViewController* UnscheduledViewController::selectColors(int row) {
    if (row < 0 || static_cast<size_t>(row) >= m_lists.banners().size()) {
        return nullptr;
    }
    QListView* list = view(Table::Banners);
    return pickColors(
        m_lists.banners()[static_cast<size_t>(row)], Tr::tr("Banner Color Selector"), list,
        BoneyardRowDelegate::colorButtonRect(list->visualRect(model(Table::Banners)->index(row))));
}

StripColorSelectorViewController* UnscheduledViewController::selectStandardBannerColors(int row) {
    if (row < 0 || static_cast<size_t>(row) >= m_lists.standardBanners().size()) {
        return nullptr;
    }
    QListView* list = view(Table::StandardBanners);
    auto* selector = new StripColorSelectorViewController(this);
    selector->setHeading(Tr::tr("Banner Color Selector"));
    // The wells take a strip's colours, and a template's row has no strip: they show none, and
    // nothing picked is stored.
    const QRect button = BoneyardRowDelegate::colorButtonRect(
        list->visualRect(model(Table::StandardBanners)->index(row)));
    selector->showAsPopover(list->viewport()->mapToGlobal(button.topRight()));
    return selector;
}

// Null stands both for a row out of range and for a row that has no strip, so callers need a
// single test. A row of -1 becomes a huge index in the cast, but row >= 0 is checked before that
// index is used.
kestrin::StripPtr UnscheduledViewController::stripAtRow(int row) const {
    const auto index = static_cast<size_t>(row);
    return row >= 0 && index < m_lists.rows().size() ? m_lists.rows()[index].strip : nullptr;
}

// Repeats the type test of pressRowButton, so a direct call for a scene strip's row also gives
// null instead of a selector.
StripColorSelectorViewController* UnscheduledViewController::selectStripColors(int row) {
    const kestrin::StripPtr strip = stripAtRow(row);
    if (!strip || strip->stripType() != kestrin::kNonSceneStrip) {
        return nullptr;
    }
    QListView* list = view(Table::Strips);
    return pickColors(
        strip, Tr::tr("Strip Color Selector"), list,
        ScheduleRowDelegate::colorButtonRect(list->visualRect(model(Table::Strips)->index(row))));
}

// Shared by banners and non-scene strips. The wells start with the colours the row is drawn in
// now, and each pick goes straight to the record; the rows aren't touched here.
StripColorSelectorViewController* UnscheduledViewController::pickColors(
    const kestrin::StripPtr& strip, const QString& heading, QListView* list, const QRect& button) {
    auto* selector = new StripColorSelectorViewController(this);
    selector->setHeading(heading);
    const ColorScheme scheme = ScheduleColors::rowScheme(m_production, *strip);
    selector->setColors(scheme.fill, scheme.border, scheme.text);
    // Stored and announced; every row of the strip follows the announcement.
    const auto store = [this, strip](ScheduleColors::Part part, const QColor& color) {
        BannerStripColors::applyPickedColor(m_production, *strip, part, color);
    };
    selector->storePicksWith(this, store);
    selector->showAsPopover(list->viewport()->mapToGlobal(button.topRight()));
    return selector;
}

// Runs at closing and again at destruction, the second time with nothing left to end. Only the
// constructor calls observe(), so a closed window no longer follows announcements.
void UnscheduledViewController::stopObserving() {
    m_connections.clear();
}

// A key without a record is ignored. Otherwise the lists judge what the change means: a change
// within one row is redrawn at once, while one that alters which rows are listed waits for
// refreshLater.
void UnscheduledViewController::stripChanged(const QString& stripUUID) {
    const auto strip = kestrin::getRecordForUUID<kestrin::Strip>(m_production, stripUUID);
    if (!strip) {
        return;
    }
    // Filled in by the lists and read only when the answer is Change::Row.
    int row = -1;
    const BoneyardLists::Change change = m_lists.stripChanged(*strip, &row);
    if (change == BoneyardLists::Change::Row) {
        model(Table::Strips)->rowChanged(row);
        view(Table::Strips)->doItemsLayout();
    } else {
        refreshLater(change);
    }
}

void UnscheduledViewController::refreshLater(BoneyardLists::Change change) {
    // Several changes in one turn (a drop of several strips) read each list once.
    bool& pending =
        change == BoneyardLists::Change::Banners ? m_bannersRefreshPending : m_stripsRefreshPending;
    if (change == BoneyardLists::Change::None || change == BoneyardLists::Change::Row || pending) {
        return;
    }
    pending = true;
    const QPointer<UnscheduledViewController> self(this);
    QTimer::singleShot(0, this, [self, change] {
        if (!self) {
            return;
        }
        // The flag is cleared before the reread, so a change announced during it can queue another
        // round instead of being lost.
        if (change == BoneyardLists::Change::Banners) {
            self->m_bannersRefreshPending = false;
            self->m_lists.refreshBanners();
            self->model(Table::Banners)->reload();
        } else {
            self->m_stripsRefreshPending = false;
            self->m_lists.refreshStrips();
            self->model(Table::Strips)->reload();
        }
        self->configureButtons();
    });
}

// The lists take the board first, because the heading and the window's width are then read from
// them. The height stays as the user left it.
void UnscheduledViewController::setStripBoard(const kestrin::StripBoardPtr& board) {
    m_lists.setStripBoard(board);
    m_heading->setText(m_lists.heading());
    resize(m_lists.windowWidth(), height());
    reloadAll();
}

void UnscheduledViewController::setRouteArguments(const QVariantMap& arguments) {
    const QString boardUUID = arguments.value(kBoneyardRouteStripBoardUUIDKey).toString();
    // The first board found stays: later arguments are ignored, which keeps one retain to match
    // the one release in the destructor. If the lookup fails the pointer stays null, and a later
    // call can try again.
    if (m_heldBoard) {
        return;
    }
    m_heldBoard = kestrin::retainRecordForUUID<kestrin::StripBoard>(m_production, boardUUID);
    if (m_heldBoard) {
        setStripBoard(m_heldBoard);
    }
}

// Does nothing, as the connections made in observe() keep the rows current.
void UnscheduledViewController::refreshView() {}

// Observing ends first, so nothing that cleanHouse sets off comes back as an announcement. The
// models read their rows from the lists and are therefore reloaded right after it.
void UnscheduledViewController::closeEvent(QCloseEvent* event) {
    stopObserving();
    m_lists.cleanHouse();
    reloadAll();
    QWidget::closeEvent(event);
}

void UnscheduledViewController::reloadAll() {
    for (BoneyardModel* model : m_models) {
        model->reload();
    }
    // Set by hand, since a selection cleared by a model reset sends no selectionChanged signal and
    // a delete button could stay visible with nothing selected.
    configureButtons();
}

// Looks at both lists on each call, so callers needn't say which one changed. The standard banners
// have no delete button and aren't asked.
void UnscheduledViewController::configureButtons() {
    m_deleteStrips->setVisible(view(Table::Strips)->selectionModel()->hasSelection());
    m_deleteBanners->setVisible(view(Table::Banners)->selectionModel()->hasSelection());
}

// Settles which rows a drag from this row carries. With rows 2, 3 and 5 selected, a drag from 3
// takes all three; a drag from 7 selects 7 alone and takes only that. Empty means that no drag may
// start.
QStringList UnscheduledViewController::dragStrings(Table table, int row) {
    QListView* list = view(table);
    BoneyardModel* rows = model(table);
    if (row < 0 || row >= rows->rowCount() ||
        !(rows->flags(rows->index(row)) & Qt::ItemIsDragEnabled)) {
        return {};
    }
    QItemSelectionModel* selection = list->selectionModel();
    if (table == Table::StandardBanners) {
        // The dragged banner joins the selection; the banners selected before stay selected.
        selection->select(rows->index(row), QItemSelectionModel::Select);
        // Only the pressed row is carried, although earlier dragged banners may still be selected.
        return rows->dragStrings({row});
    }
    if (!selection->isRowSelected(row, QModelIndex())) {
        selection->select(rows->index(row), QItemSelectionModel::ClearAndSelect);
    }
    // The selection model gives its rows by ranges, not necessarily from top to bottom, and they
    // are passed on in that order.
    QList<int> selected;
    for (const QModelIndex& index : selection->selectedIndexes()) {
        selected.append(index.row());
    }
    return rows->dragStrings(selected);
}

void UnscheduledViewController::applySearch() {
    if (m_lists.applySearchText(m_search->text())) {
        model(Table::Strips)->reload();
        configureButtons();
    }
}

// Returns as soon as the sheet is open; the sorting happens later in the wantsToSort handler. The
// sheet deletes itself on closing, so the returned pointer is good only until then.
StripSortViewController* UnscheduledViewController::sortStrips() {
    auto* sheet = new StripSortViewController(this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &StripSortViewController::wantsToSort, this,
            [this](StripSortViewController* chosen) {
                // The levels are read before close(), which starts the sheet's deletion. The
                // present levels are handed in for the sheet to work from.
                const StripSortLevels levels = chosen->chosenLevels(m_lists.sortLevels());
                chosen->close();
                m_lists.setSortLevels(levels);
                model(Table::Strips)->reload();
                configureButtons();
            });
    connect(sheet, &StripSortViewController::wantsToCancel, this,
            [](StripSortViewController* chosen) { chosen->close(); });
    sheet->setWindowModality(Qt::WindowModal);
    sheet->open();
    return sheet;
}

// Keeps the records and not their row numbers in m_toDelete, so a reload while the question is
// open can't shift the answer to other rows. Asking again replaces the earlier choice.
void UnscheduledViewController::askToDelete(Table table) {
    const bool strips = table == Table::Strips;
    // The question names the rows selected now; "Yes" deletes exactly these.
    m_toDelete.clear();
    for (const QModelIndex& index : view(table)->selectionModel()->selectedIndexes()) {
        const auto row = static_cast<size_t>(index.row());
        // Episode rows can be part of the selection but have no strip, so they are passed over:
        // one episode row and two strips give two records, and an episode row alone asks nothing.
        if (strips && row < m_lists.rows().size() && m_lists.rows()[row].strip) {
            m_toDelete.push_back(m_lists.rows()[row].strip);
        } else if (!strips && row < m_lists.banners().size()) {
            m_toDelete.push_back(m_lists.banners()[row]);
        }
    }
    if (m_toDelete.empty()) {
        return;
    }
    auto* alert = new AlertViewController(
        strips ? QStringLiteral("deleteStrips") : QStringLiteral("deleteBanners"),
        strips ? Tr::tr("Delete Strips") : Tr::tr("Delete Banners"),
        strips ? Tr::tr("Are you sure you want to delete the selected strips?")
               : Tr::tr("Are you sure you want to delete the selected banners?"),
        QStringLiteral("No"), QStringLiteral("Yes"), QString(), 1, 1);
    // The table is captured along with the alert, so the answer reloads the list the question was
    // about. The alert is dismissed before the deletion starts.
    alert->setAnswer(answerWhileAlive(this, [this, alert, table](AlertAnswer button) {
        alert->dismiss();
        answerDelete(table, button);
    }));
    m_alert = alert;
    alert->showInPopover(strips ? m_deleteStrips : m_deleteBanners);
}

void UnscheduledViewController::deleteStrips() {
    askToDelete(Table::Strips);
}

void UnscheduledViewController::deleteBanners() {
    askToDelete(Table::Banners);
}

// "Yes" is the second button; every other answer only forgets the chosen records. Banners are
// strip records too, so one list and one delete call serve both tables.
void UnscheduledViewController::answerDelete(Table table, AlertAnswer button) {
    if (button != AlertAnswer::Second) {
        m_toDelete.clear();
        return;
    }
    // Moved to a local first, so m_toDelete is already empty while the deletion runs and may set
    // off other handlers. The clear() makes that certain, as a moved-from container's content
    // isn't specified.
    const kestrin::RecordList<kestrin::Strip> strips = std::move(m_toDelete);
    m_toDelete.clear();
    if (m_lists.deleteStrips(strips)) {
        model(table)->reload();
        configureButtons();
    }
}

// Needs a row with a strip, a route opener and a board, the last for the window's title; if one is
// missing the call ends quietly.
void UnscheduledViewController::openStrip(int row) {
    const auto index = static_cast<size_t>(row);
    if (row < 0 || index >= m_lists.rows().size() || !m_lists.rows()[index].strip ||
        !m_routeOpener || !stripBoard()) {
        return;
    }
    const kestrin::StripPtr& strip = m_lists.rows()[index].strip;
    // Only scene and non-scene strips have a strip window here; another type, such as a banner, is
    // left alone.
    if (strip->stripType() != kestrin::kSceneStrip &&
        strip->stripType() != kestrin::kNonSceneStrip) {
        return;
    }
    // The window gets the strip's key, the list of strips that goes with it and a title: a board
    // titled "Main" gives "Unscheduled: Main".
    m_routeOpener(stripWindowRoute(strip->stripUUID(), m_lists.stripsListFor(*strip),
                                   Tr::tr("Unscheduled: %1").arg(stripBoard()->title())));
}

void UnscheduledViewController::toggleEpisode(int row) {
    const auto index = static_cast<size_t>(row);
    if (row < 0 || index >= m_lists.rows().size() || !m_lists.rows()[index].episode) {
        return;
    }
    const kestrin::EpisodePtr episode = m_lists.rows()[index].episode;
    kestrin::UnitOfWork work(m_production);
    // A flag of 1 means shown, and any other value counts as hidden: 1 turns to hidden, 0 to
    // shown. The commit is tried only when the flag could be set, and a failure of either step
    // rolls back, shows a message and leaves the rows as they were.
    if (!kestrin::setEpisodeShowsUnscheduledStrips(work, episode,
                                                   episode->showUnscheduledStripsFlag() != 1) ||
        !work.commit()) {
        work.rollback();
        AlertViewController::showMessageInPopover(
            AlertViewController::kMessageOnly, Tr::tr("Unscheduled Strips"),
            Tr::tr("The episode's strips could not be shown or hidden."), nullptr,
            view(Table::Strips));
        return;
    }
    // The listed rows depend on the episode's flag, so they are read again only once the new value
    // has been committed.
    m_lists.refreshStrips();
    model(Table::Strips)->reload();
    configureButtons();
}

// One drop can bring both strips and banners, so both models are reloaded. This comes before the
// row lookups below, whose numbers are turned into model indexes and must fit the new rows.
void UnscheduledViewController::itemsDropped(const QStringList& items) {
    const QString last = m_lists.takeDroppedItems(items);
    model(Table::Strips)->reload();
    model(Table::Banners)->reload();
    configureButtons();
    if (last.isEmpty()) {
        return;
    }
    // The last dropped item is brought into view, looked for among the strips first and then among
    // the banners. If neither list shows it, nothing scrolls.
    const int stripRow = m_lists.rowOfStrip(last);
    if (stripRow >= 0) {
        view(Table::Strips)->scrollTo(model(Table::Strips)->index(stripRow));
        return;
    }
    const int bannerRow = m_lists.rowOfBanner(last);
    if (bannerRow >= 0) {
        view(Table::Banners)->scrollTo(model(Table::Banners)->index(bannerRow));
    }
}

}  // namespace tarvo
