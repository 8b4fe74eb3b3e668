// The call-sheet window's content. Every pane is made through the pane registry from the tab
// table the first time its tab is shown, and kept; each time its tab is shown it gets the
// stripboard and then the day, which loads its rows, and it gives its records back when its tab
// is left. The window's own records are held by CallSheetDayState. Its versions, the copy from
// the day before, the additional crew and the notifications are sources of their own beside it.

#include "app/callsheet_editor/call_sheet_view_controller.h"

#include "app/callsheet_editor/call_sheet_tabs.h"
#include "app/callsheet_editor/call_sheet_version_row_delegate.h"
#include "app/callsheet_editor/call_sheet_versions_model.h"
#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "app/callsheet_panels/call_sheet_segue_registry.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/callsheet_panels/cast_crew_view_controller.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/change_not_saved.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/document.h"
#include "app/shell/window_route.h"
#include "kestrin/callsheet/call_sheet_changes.h"
#include "kestrin/daily_schedule/cast_time_edits.h"
#include "kestrin/daily_schedule/crew_call_edits.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// Runs in step with the captions in buildView and the values in showDay: entry 5, lblDate, belongs
// to the sixth of each. An entry added, moved or removed here needs the same change in both.
const char* const kLabelNames[] = {"lblStripBoard", "lblUnit", "lblPhase",     "lblCalendar",
                                   "lblWeekday",    "lblDate", "lblDayNumber", "lblPhaseDay"};

// Answers the page's own vertical layout, making one without margins on first use, so several
// widgets can be placed in the same page one below the other. The page must have no layout yet or
// a vertical one.
QVBoxLayout* pageLayout(QWidget* page) {
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    if (!layout) {
        layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    return layout;
}

// The show() is needed because a widget given a new parent is hidden, and one added to a page
// already on screen stays hidden until shown.
void placeIn(QWidget* host, QWidget* view) {
    pageLayout(host)->addWidget(view);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    view->show();
}

}  // namespace

CallSheetViewController::CallSheetViewController(kestrin::Production& production,
                                                 Document* document, QWidget* parent)
    : QWidget(parent), m_production(production), m_document(document), m_state(production) {
    // The model keeps a reference to the list inside m_state, so it relies on m_state living as
    // long as it does. It is made before buildView, which hands it to the list view.
    m_versionsModel = std::make_unique<CallSheetVersionsModel>(m_state.callSheets());
    buildView();
    connect(&production.changes<kestrin::CallSheetChanges>(),
            &kestrin::CallSheetChanges::callSheetDayCopied, this,
            [this](const QString& stripBoardDayUUID) {
                // The signal names whichever day was copied to; other days, or a window with no
                // day yet, are left alone.
                const kestrin::StripBoardDayPtr day = m_state.day();
                if (day && stripBoardDayUUID == day->stripBoardDayUUID()) {
                    reloadShownDay();
                }
            });
    followDayTimes();
}

// Called once, from the constructor: a second call would connect everything again and follow each
// change twice.
void CallSheetViewController::followDayTimes() {
    // The whole cast follows a change of the day's calls, whichever tab shows: the rows a tab
    // shows refresh from the stored times.
    auto& callSheets = m_production.changes<kestrin::CallSheetChanges>();
    // Holds nothing but `this`, so the connections below can keep copies of it after this method
    // returns. It asks for the day at each signal, so it follows the window to another day.
    const auto ofShownDay = [this](const QString& dayUUID) {
        const kestrin::StripBoardDayPtr day = m_state.day();
        return day && dayUUID == day->stripBoardDayUUID();
    };
    // The crew calls follow the day's calls as the cast does.
    connect(&callSheets, &kestrin::CallSheetChanges::stripBoardDayCallTimesChanged, this,
            [this, ofShownDay](const QString& dayUUID) {
                if (ofShownDay(dayUUID)) {
                    kestrin::followDayCallTimes(m_production, dayUUID);
                    kestrin::storeCrewCallsOfDay(m_production, dayUUID);
                }
            });
    connect(&callSheets, &kestrin::CallSheetChanges::stripBoardDayRehearsalTimeChanged, this,
            [this, ofShownDay](const QString& dayUUID) {
                if (ofShownDay(dayUUID)) {
                    kestrin::followDayRehearsalTime(m_production, dayUUID);
                }
            });
    // A version named or coloured on its sheet shows so in the list while the sheet is open.
    connect(&callSheets, &kestrin::CallSheetChanges::callSheetVersionTextChanged, this,
            [this, ofShownDay](const QString& dayUUID) {
                // A model reset makes the view drop its selection and its cell widgets, so the
                // rows are refreshed after the reload, not before.
                if (ofShownDay(dayUUID)) {
                    m_versionsModel->reload();
                    refreshVersionRows();
                }
            });
}

// The order matters: the popover closes first, then the panes and m_state give their records back,
// and the pane widgets are deleted last, while the members are still alive.
CallSheetViewController::~CallSheetViewController() {
    closePopover();
    cleanHouse();
    // The panes go while the window's state they may ask about still lives, those torn down but
    // not yet deleted with them.
    for (const QPointer<QWidget>& view : m_paneViews) {
        // A container comes before its panes in m_paneViews, and deleting it deletes them as its
        // children. Their guarded pointers are null by the time the loop reaches them, so nothing
        // is deleted twice.
        delete view.data();
    }
}

// Fills one column of the grid: caption in row 0, field in row 1 and, if `picker` is given, a
// button in row 2 that opens the time picker. A null `picker` makes a field that can only be typed
// in.
QLineEdit* CallSheetViewController::addTimeField(QGridLayout* grid, int column,
                                                 const QString& caption, const char* name,
                                                 QPushButton** picker) {
    grid->addWidget(new QLabel(caption, this), 0, column);
    auto* field = new QLineEdit(this);
    field->setObjectName(QLatin1String(name));
    field->setProperty("tag", 1);
    grid->addWidget(field, 1, column);
    connect(field, &QLineEdit::editingFinished, this, [this, field] {
        // editingFinished also comes when the field loses the focus, as when a popover takes it.
        // While a popover is open the text is not stored from here; a picked time arrives through
        // selectTimeViewSelectedTimeForTextField.
        if (!m_popover) {
            timeFieldEditingEnded(field);
        }
    });
    if (picker) {
        *picker = new QPushButton(tr("Select"), this);
        grid->addWidget(*picker, 2, column);
        connect(*picker, &QPushButton::clicked, this, [this, field] { selectTime(field); });
    }
    return field;
}

void CallSheetViewController::buildView() {
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    m_lblHeading = new QLabel(this);
    m_lblHeading->setObjectName(QStringLiteral("lblHeading"));
    QFont headingFont = m_lblHeading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    m_lblHeading->setFont(headingFont);
    layout->addWidget(m_lblHeading);

    auto* top = new QHBoxLayout;
    auto* identity = new QGridLayout;
    const QStringList captions = {tr("Stripboard:"), tr("Unit:"),     tr("Phase:"),
                                  tr("Calendar:"),   tr("Day:"),      tr("Date:"),
                                  tr("Shoot Day:"),  tr("Phase Day:")};
    for (int i = 0; i < captions.size(); ++i) {
        // Two caption and value pairs share a grid row: index 5, the date, goes to row 2 with its
        // caption in column 2 and its value in column 3.
        identity->addWidget(new QLabel(captions[i], this), i / 2, (i % 2) * 2);
        auto* value = new QLabel(this);
        value->setObjectName(QLatin1String(kLabelNames[i]));
        identity->addWidget(value, i / 2, (i % 2) * 2 + 1);
    }
    top->addLayout(identity, 2);

    auto* versions = new QVBoxLayout;
    versions->addWidget(new QLabel(tr("Versions"), this));
    m_tvVersions = new QListView(this);
    m_tvVersions->setObjectName(QStringLiteral("tvVersions"));
    m_tvVersions->setModel(m_versionsModel.get());
    // Each row is as high as its cell, whose label is the row's only text.
    m_tvVersions->setItemDelegate(new CallSheetVersionRowDelegate(
        CallSheetVersionCellView(m_production).sizeHint().height(), m_tvVersions));
    m_tvVersions->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tvVersions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tvVersions->setMaximumHeight(110);
    connect(m_tvVersions, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { editVersion(index.row()); });
    // setModel gives the view a new selection model, so this connection has to come after it; made
    // earlier, it would listen to the one that was replaced.
    connect(m_tvVersions->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { configureCallSheetButtons(); });
    versions->addWidget(m_tvVersions);
    auto* versionButtons = new QHBoxLayout;
    auto addButton = [this](QBoxLayout* into, const QString& caption, const char* name) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        into->addWidget(button);
        return button;
    };
    connect(addButton(versionButtons, tr("Add Version"), "cmdAddVersion"), &QPushButton::clicked,
            this, &CallSheetViewController::addVersion);
    connect(addButton(versionButtons, tr("Delete Version"), "cmdDeleteVersion"),
            &QPushButton::clicked, this, &CallSheetViewController::deleteVersion);
    versions->addLayout(versionButtons);
    top->addLayout(versions, 1);
    layout->addLayout(top);

    auto* times = new QGridLayout;
    QPushButton* picker = nullptr;
    // `picker` is reused: each call that is passed its address overwrites it, so the button must
    // be named before the next field is added.
    m_tfCrewCallTime = addTimeField(times, 0, tr("Crew Call"), "tfCrewCallTime", &picker);
    picker->setObjectName(QStringLiteral("cmdSelectCrewCallTime"));
    m_tfShootingCallTime =
        addTimeField(times, 1, tr("Shooting Call"), "tfShootingCallTime", &picker);
    picker->setObjectName(QStringLiteral("cmdSelectShootingCallTime"));
    m_tfRehearsalTime = addTimeField(times, 2, tr("Rehearsal"), "tfRehearsalTime", nullptr);
    m_tf2ndCallTime = addTimeField(times, 3, tr("Next Day Call"), "tf2ndCallTime", &picker);
    picker->setObjectName(QStringLiteral("cmdSelect2ndCallTime"));
    auto* actions = new QVBoxLayout;
    connect(addButton(actions, tr("Refresh Call Sheet"), "cmdRefreshCallSheet"),
            &QPushButton::clicked, this, &CallSheetViewController::refreshCallSheet);
    connect(addButton(actions, tr("Copy Call Sheet"), "cmdCopyCallSheet"), &QPushButton::clicked,
            this, &CallSheetViewController::copyCallSheet);
    connect(addButton(actions, tr("Notify"), "cmdNotify"), &QPushButton::clicked, this,
            &CallSheetViewController::notifyAll);
    times->addLayout(actions, 0, 4, 3, 1);
    layout->addLayout(times);

    m_segTab = new QTabBar(this);
    m_segTab->setObjectName(QStringLiteral("segTab"));
    m_tbTab = new QStackedWidget(this);
    // The strip and the stack are filled in the same order, and a tab's segment serves later as
    // the index into both. So each tab's segment must equal its position in callSheetTabs().
    for (const CallSheetTab& tab : callSheetTabs()) {
        m_segTab->addTab(tab.label);
        auto* page = new QWidget(m_tbTab);
        page->setObjectName(tab.label);
        pageLayout(page);
        m_tbTab->addWidget(page);
    }
    QWidget* production = m_tbTab->widget(kCallSheetProductionSegment);
    m_segNotesTab = new QTabBar(production);
    m_segNotesTab->setObjectName(QStringLiteral("segNotesTab"));
    m_tbTabProduction = new QStackedWidget(production);
    for (const CallSheetNotesSegment& segment : callSheetNotesSegments()) {
        m_segNotesTab->addTab(segment.caption);
    }
    // A notes segment's tabItem chooses one of these three pages, so it must be 0, 1 or 2.
    for (int item = 0; item < 3; ++item) {
        auto* page = new QWidget(m_tbTabProduction);
        pageLayout(page);
        m_tbTabProduction->addWidget(page);
    }
    pageLayout(production)->addWidget(m_segNotesTab);
    pageLayout(production)->addWidget(m_tbTabProduction, 1);
    // Any change of a strip's tab loads that tab: a click, an arrow key on the focused strip or the
    // mouse wheel over it. The window's own changes of the strips are made with their signals
    // blocked, so a tab loads once.
    connect(m_segTab, &QTabBar::currentChanged, this, &CallSheetViewController::tabSegmentChanged);
    // Both strips are connected after their tabs are added: the first tab added to a QTabBar
    // becomes current and signals it, which would start loading a tab before the view is complete.
    connect(m_segNotesTab, &QTabBar::currentChanged, this,
            &CallSheetViewController::notesTabChanged);
    layout->addWidget(m_segTab);
    layout->addWidget(m_tbTab, 1);
    configureCallSheetButtons();
}

// Searches the whole tree under this window, panes included, so a label's object name must not be
// used again inside a pane. Answers null for an unknown name, while showDay uses the result
// unchecked.
QLabel* CallSheetViewController::label(const QString& name) const {
    return findChild<QLabel*>(name);
}

QPushButton* CallSheetViewController::button(const QString& name) const {
    return findChild<QPushButton*>(name);
}

Document* CallSheetViewController::document() const {
    return m_document.data();
}

bool CallSheetViewController::canManageCallSheet() const {
    return m_state.canManageCallSheet();
}

// Empty while no stripboard is loaded.
QString CallSheetViewController::unitUUID() const {
    return m_state.stripBoard() ? m_state.stripBoard()->unitUUID() : QString();
}

// Answers false when no segue is registered under the identifier; by then the fallback window for
// it has been asked for, so a caller need not report it again.
bool CallSheetViewController::performSegue(const QString& identifier, CallSheetPane* pane,
                                           const QVariant& sender) {
    if (CallSheetSegueRegistry::perform(identifier, *this, pane, sender)) {
        return true;
    }
    showNotAvailable(identifier);
    return false;
}

void CallSheetViewController::showNotAvailable(const QString& identifier) {
    if (!m_document) {
        return;
    }
    WindowRoute route;
    route.storyboard = kStoryboard;
    route.identifier = identifier;
    route.className = identifier;
    route.alwaysNew = true;
    m_document->openWindow(route);
}

void CallSheetViewController::showMessage(const QString& title, const QString& message,
                                          QWidget* anchor) {
    closePopover();
    // The answer may come after this controller is gone, so the callback holds a guarded pointer
    // instead of `this`. Without an anchor the popover attaches to the whole view.
    AlertViewController* alert = AlertViewController::showMessageInPopover(
        AlertViewController::kMessageOnly, title, message,
        [view = QPointer<CallSheetViewController>(this)](AlertAnswer) {
            if (view) {
                view->closePopover();
            }
        },
        anchor ? anchor : this);
    m_popover = alert->parentPopover();
}

// Loads the day into m_state first, because the labels, the version rows and the panes all read it
// from there. A null day goes no further than the load and the emptied or renewed versions list.
void CallSheetViewController::setStripBoardDay(const kestrin::StripBoardDayPtr& day) {
    const bool regenerate = m_refreshCallSheet;
    const bool loaded =
        m_state.load(day, m_document ? m_document->baseFileName() : QString(), regenerate);
    // The request to regenerate counts for one load; it is cleared whether or not that load
    // succeeded, so the next day shown is loaded plainly.
    m_refreshCallSheet = false;
    m_versionsModel->reload();
    refreshVersionRows();
    if (!day) {
        return;
    }
    // A failed regeneration is reported, but the day is still shown below.
    if (!loaded && m_document) {
        m_document->services().showMessage(tr("Refresh Call Sheet"), m_state.regenerationError());
    }
    showDay();
    // Each day opens on the strips tab. Called directly because setting the strip to the tab it
    // already shows gives no signal, and the panes must load anew for the new day.
    tabSegmentChanged(kCallSheetStripsSegment);
    refreshNotifyAll();
}

// Needs a loaded day, as m_state.day() is dereferenced below; setStripBoardDay returns early on a
// null one.
void CallSheetViewController::showDay() {
    const bool manager = m_state.canManageCallSheet();
    button(QStringLiteral("cmdRefreshCallSheet"))->setVisible(manager);
    button(QStringLiteral("cmdCopyCallSheet"))->setVisible(m_state.canCopyCallSheet());
    const CallSheetDayLabels& labels = m_state.labels();
    m_lblHeading->setText(labels.heading);
    setWindowTitle(labels.windowTitle);
    Q_EMIT titleChanged(labels.windowTitle);
    const QString values[] = {labels.stripBoard, labels.unit, labels.phase,     labels.calendar,
                              labels.weekday,    labels.date, labels.dayNumber, labels.phaseDay};
    for (size_t i = 0; i < std::size(kLabelNames); ++i) {
        label(QLatin1String(kLabelNames[i]))->setText(values[i]);
    }
    const kestrin::StripBoardDay& day = *m_state.day();
    // setText does not raise editingFinished, so filling the fields here does not write the times
    // back to the day.
    m_tfCrewCallTime->setText(CallSheetTimeField::shownTime(day.crewCallTime()));
    m_tfShootingCallTime->setText(CallSheetTimeField::shownTime(day.shootCallTime()));
    m_tfRehearsalTime->setText(CallSheetTimeField::shownTime(day.rehearsalTime()));
    m_tf2ndCallTime->setText(CallSheetTimeField::shownTime(day.nextDayCrewCallTime()));
    // The rehearsal field is missing from this list because it has no picker button, and looking
    // one up would answer null.
    for (const char* name :
         {"cmdSelectCrewCallTime", "cmdSelect2ndCallTime", "cmdSelectShootingCallTime"}) {
        button(QLatin1String(name))->setVisible(manager);
    }
    configureCallSheetButtons();
}

void CallSheetViewController::selectProductionTab() {
    tabSegmentChanged(kCallSheetProductionSegment);
}

// The panes give back their records before m_state gives back its own. The pane widgets stay where
// they are; they go in leaveTab or in the destructor. The reload then brings the version rows in
// line with the list as it is now.
void CallSheetViewController::cleanHouse() {
    giveBackShownRecords();
    m_state.cleanHouse();
    m_versionsModel->reload();
}

// --- tabs ---------------------------------------------------------------------------------

std::vector<CallSheetPane*> CallSheetViewController::shownPanes() const {
    // Lists the tab's panes in the order they were given the day, then the notes pane. Panes
    // already deleted are passed over.
    std::vector<CallSheetPane*> panes;
    for (const QPointer<CallSheetPane>& pane : m_tabPanes) {
        if (pane) {
            panes.push_back(pane.data());
        }
    }
    if (m_notesPane) {
        panes.push_back(m_notesPane.data());
    }
    return panes;
}

// Null unless the tab shown has a cast and crew container, since leaveTab clears it.
CastCrewViewController* CallSheetViewController::container() const {
    return m_container;
}

// The identifier must be one the registry can make, as the result is used unchecked. The pane
// comes back without a parent or a day: the caller places it first and then calls giveDay.
// Recording it in m_paneViews lets the destructor delete it even when its tab has already been
// left.
CallSheetPane* CallSheetViewController::loadPane(const QString& identifier, int usingViewFor,
                                                 const QString& title) {
    CallSheetPane* pane = CallSheetPaneRegistry::instantiate(identifier, title);
    pane->setObjectName(identifier);
    pane->setUsingViewFor(usingViewFor);
    pane->setCallSheetViewController(this);
    m_paneViews.emplace_back(pane);
    return pane;
}

void CallSheetViewController::giveDay(CallSheetPane* pane) {
    pane->setStripBoard(m_state.stripBoard());
    pane->setStripBoardDay(m_state.day());
}

void CallSheetViewController::leaveNotesPane() {
    // Hidden first: a field that had the focus ends its editing while its pane still holds the
    // day's records.
    if (m_notesView) {
        m_notesView->hide();
    }
    // m_notesPane and m_notesView point at the same widget but are cleared at different times:
    // giveBackShownRecords clears the pane alone, so after a cleanHouse the view pointer is what
    // still gets the widget hidden and deleted here.
    if (m_notesPane) {
        m_notesPane->cleanHouse();
    }
    if (m_notesView) {
        m_notesView->deleteLater();
    }
    m_notesPane.clear();
    m_notesView.clear();
    m_shownNotesSegment = -1;
}

// Clearing the pointers makes a second call do nothing, so a pane is asked to give its records
// back once per load. m_tabViews is left as it is, because leaveTab still has to delete those
// widgets.
void CallSheetViewController::giveBackShownRecords() {
    for (const QPointer<CallSheetPane>& pane : m_tabPanes) {
        if (pane) {
            pane->cleanHouse();
        }
    }
    m_tabPanes.clear();
    if (m_notesPane) {
        m_notesPane->cleanHouse();
    }
    m_notesPane.clear();
}

void CallSheetViewController::leaveTab() {
    // Hidden first, as the notes pane is; deleted once control returns to the event loop, since
    // a pane may be the one whose action led here.
    for (const QPointer<QWidget>& view : m_tabViews) {
        if (view) {
            view->hide();
        }
    }
    leaveNotesPane();
    giveBackShownRecords();
    for (const QPointer<QWidget>& view : m_tabViews) {
        if (view) {
            view->deleteLater();
        }
    }
    m_tabViews.clear();
    m_container.clear();
    // Drops the entries of widgets already deleted. Those just scheduled above are still alive, so
    // their entries stay until the next tab change, and the destructor can still reach them.
    std::erase_if(m_paneViews, [](const QPointer<QWidget>& view) { return view.isNull(); });
}

// Expects leaveTab to have run: the panes are added to m_tabPanes and m_tabViews, and a container
// left from the earlier tab would be taken for this tab's own.
void CallSheetViewController::loadTab(const CallSheetTab& tab) {
    QWidget* page = m_tbTab->widget(tab.segment);
    if (tab.containerUsingFor != 0) {
        m_container = new CastCrewViewController(page);
        m_paneViews.emplace_back(m_container.data());
        m_tabViews.emplace_back(m_container.data());
        m_container->setUsingFor(tab.containerUsingFor);
        placeIn(page, m_container);
        m_container->configure();
    }
    std::vector<CallSheetPane*> loaded;
    for (const CallSheetTabPane& entry : tab.panes) {
        CallSheetPane* pane = loadPane(entry.identifier, entry.usingViewFor, tab.label);
        QWidget* host = page;
        if (entry.area == CallSheetPaneArea::Cast) {
            host = m_container->vCast();
        } else if (entry.area == CallSheetPaneArea::Crew) {
            host = m_container->vCrew();
        }
        pane->setParent(host);
        placeIn(host, pane);
        loaded.push_back(pane);
        // Panes inside the container are not listed on their own, since hiding or deleting the
        // container takes them along.
        if (!m_container) {
            m_tabViews.emplace_back(pane);
        }
    }
    // The indexes refer to tab.panes: with panes A, B and C, an order of 2, 0, 1 gives the day to
    // C, A and then B. Each must be within the list, and a pane left out gets neither the day nor
    // a cleanHouse.
    for (int index : tab.dayOrder) {
        m_tabPanes.emplace_back(loaded[size_t(index)]);
    }
}

// Reached from the strip's signal and by direct calls. Choosing the tab already shown tears it
// down and loads it again; a segment without a tab, such as -1, changes nothing.
void CallSheetViewController::tabSegmentChanged(int segment) {
    const CallSheetTab* tab = callSheetTabForSegment(segment);
    if (!tab) {
        return;
    }
    // What the tab shown now holds is torn down, and the chosen tab's panes load anew.
    m_shownSegment = segment;
    {
        const QSignalBlocker quiet(m_segTab);
        m_segTab->setCurrentIndex(segment);
    }
    m_tbTab->setCurrentIndex(segment);
    // Comes before the check for a day, so the old tab is emptied even when there is nothing to
    // load.
    leaveTab();
    // The production page has no panes of its own here; its notes strip starts at the first
    // segment. notesTabChanged does nothing unless m_shownSegment already names this tab, which is
    // why that is set at the top.
    if (segment == kCallSheetProductionSegment) {
        notesTabChanged(0);
        return;
    }
    if (!m_state.day()) {
        return;
    }
    loadTab(*tab);
    // The day is handed out once all the tab's panes exist and are placed, in dayOrder and not in
    // the order they were made.
    for (const QPointer<CallSheetPane>& pane : m_tabPanes) {
        giveDay(pane);
    }
}

void CallSheetViewController::notesTabChanged(int segment) {
    if (m_shownSegment != kCallSheetProductionSegment) {
        return;
    }
    const auto& segments = callSheetNotesSegments();
    if (segment < 0 || segment >= int(segments.size())) {
        // Without a valid segment the pane shown is torn down and none takes its place.
        leaveNotesPane();
        return;
    }
    const CallSheetNotesSegment& chosen = segments[size_t(segment)];
    {
        const QSignalBlocker quiet(m_segNotesTab);
        m_segNotesTab->setCurrentIndex(segment);
    }
    m_tbTabProduction->setCurrentIndex(chosen.tabItem);
    leaveNotesPane();
    // Set after leaveNotesPane, which resets it to -1.
    m_shownNotesSegment = segment;
    if (!m_state.day()) {
        return;
    }
    QWidget* host = m_tbTabProduction->widget(chosen.tabItem);
    CallSheetPane* pane =
        loadPane(chosen.identifier, chosen.usingViewFor, m_segNotesTab->tabText(segment));
    pane->setParent(host);
    placeIn(host, pane);
    m_notesPane = pane;
    m_notesView = pane;
    giveDay(pane);
}

// --- call times ---------------------------------------------------------------------------

CallSheetTimeSlot CallSheetViewController::slotOf(const QLineEdit* field) const {
    // The crew call is the fallback, so any field not compared here is stored as the crew call. A
    // new time field needs its own branch.
    if (field == m_tfShootingCallTime) {
        return CallSheetTimeSlot::ShootingCall;
    }
    if (field == m_tfRehearsalTime) {
        return CallSheetTimeSlot::Rehearsal;
    }
    if (field == m_tf2ndCallTime) {
        return CallSheetTimeSlot::NextDayCall;
    }
    return CallSheetTimeSlot::CrewCall;
}

void CallSheetViewController::closePopover() {
    if (m_popover) {
        m_popover->close();
    }
    // Cleared at once even if the closed popover is still waiting to be deleted, because the time
    // fields skip storing while m_popover is set.
    m_popover.clear();
}

void CallSheetViewController::selectTime(QLineEdit* field) {
    // A picked time needs a day to be stored in, and the rehearsal time is typed only.
    if (!m_state.day() || field == m_tfRehearsalTime) {
        return;
    }
    closePopover();
    m_popover = CallSheetTimeField::selectTime(field, this);
}

// An invalid text leaves the field as typed, with a message beside it, so the user can correct it.
// Otherwise the field takes the form the outcome gives, and a failed save adds its own message.
void CallSheetViewController::timeFieldEditingEnded(QLineEdit* field) {
    const kestrin::StripBoardDayPtr day = m_state.day();
    if (!day) {
        return;
    }
    const CallSheetTimeOutcome outcome =
        CallSheetCallTimes::typed(day, slotOf(field), field->text());
    if (outcome.invalid) {
        closePopover();
        // The popover before it is closed first, as m_popover tracks one at a time and overwriting
        // it would leave the older one open with nothing to close it.
        m_popover = CallSheetTimeField::showInvalidTimeMessage(
            field, CallSheetTimeField::emptySlot(this, m_popover));
        return;
    }
    field->setText(outcome.shown);
    if (outcome.failed) {
        timeNotSaved(field);
    }
}

void CallSheetViewController::timeNotSaved(QLineEdit* field) {
    closePopover();
    m_popover = AlertViewController::showMessageInPopover(
                    AlertViewController::kMessageOnly, tr("Call Sheet"),
                    changeNotSavedMessage(field), nullptr, field)
                    ->parentPopover();
}

void CallSheetViewController::selectTimeViewWantsToCancel(SelectTimeViewController* picker) {
    Q_UNUSED(picker);
    closePopover();
}

// The field already holds the picked time when this is called, so a successful save leaves it
// alone; after a failed one the text is replaced by what the outcome says to show.
void CallSheetViewController::selectTimeViewSelectedTimeForTextField(
    SelectTimeViewController* picker, QLineEdit* textField) {
    Q_UNUSED(picker);
    closePopover();
    // The popover has closed by now in any case; without a day nothing is stored.
    if (const kestrin::StripBoardDayPtr day = m_state.day()) {
        const CallSheetTimeOutcome outcome =
            CallSheetCallTimes::picked(day, slotOf(textField), textField->text());
        if (outcome.failed) {
            textField->setText(outcome.shown);
            timeNotSaved(textField);
        }
    }
}

}  // namespace tarvo
