/*
 * Lists the strips of the current shoot day, keeps the rows in step with announced changes, and
 * turns clicks into an opened strip window or an alert of conflicts. Setting a day leads to
 * refreshStrips, which reads the strips into m_strips and has remakeRows build the model from
 * them. Most announcements only rebuild the rows from the strips already held, while a reread of
 * the file goes through refreshStrips again. A row number indexes both the model and the held
 * list, so the two have to be filled and emptied together.
 */
#include "app/callsheet_editor/call_sheet_strips_view_controller.h"

#include "app/callsheet_editor/call_sheet_strip_rows.h"
#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "app/common/strip_window_route.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/document.h"
#include "app/stripboard/schedule_row_delegate.h"
#include "app/stripboard/scheduling_conflicts_alert.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/core/production.h"
#include "kestrin/crew/department_changes.h"
#include "kestrin/stripboards/strip_style_changes.h"
#include "kestrin/strips/strip_board_day_strips.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/type_lists/type_list_changes.h"

#include <QListView>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvo {

namespace {

// Gives strips() something to refer to while no strips are held, so its callers can loop or take
// the size without a null test.
const kestrin::RecordList<kestrin::Strip> kNoStrips;

}  // namespace

CallSheetStripsViewController::CallSheetStripsViewController(QWidget* parent)
    : CallSheetPane(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_model = new CallSheetStripRowsModel(this);
    m_tvStrips = new QListView(this);
    m_tvStrips->setObjectName(QStringLiteral("tvStrips"));
    m_tvStrips->setModel(m_model);
    m_tvStrips->setItemDelegate(new CallSheetStripRowDelegate(*m_model, m_tvStrips));
    m_tvStrips->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_tvStrips);
    connect(m_tvStrips, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { openStrip(index.row()); });
    // A list view receives its mouse events on the viewport, so a filter on the view itself would
    // not see the presses on rows.
    m_tvStrips->viewport()->installEventFilter(this);
}

// Returning true swallows the press, so a hit on a button does not also select the row. A press on
// the caution place of a row without conflicts is not swallowed there: showCautions answers null
// and the press goes on to the open button test, then to the usual handling.
bool CallSheetStripsViewController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tvStrips->viewport() && event->type() == QEvent::MouseButtonPress) {
        // The caution and open buttons of a row take the click before the selection does.
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        // The press position, indexAt and visualRect all use viewport coordinates, so the button
        // rectangles can be compared with the point directly.
        const QModelIndex index = m_tvStrips->indexAt(point);
        const QRect row = m_tvStrips->visualRect(index);
        if (index.isValid() && ScheduleRowDelegate::cautionButtonRect(row).contains(point) &&
            showCautions(index.row())) {
            return true;
        }
        if (index.isValid() && m_model->look(index.row()).openButton &&
            ScheduleRowDelegate::openStripButtonRect(row).contains(point)) {
            openStrip(index.row());
            return true;
        }
    }
    return CallSheetPane::eventFilter(watched, event);
}

// The model is a child object, deleted only later by the QObject base, so cleanHouse can still
// clear it here.
CallSheetStripsViewController::~CallSheetStripsViewController() {
    cleanHouse();
}

const kestrin::RecordList<kestrin::Strip>& CallSheetStripsViewController::strips() const {
    return m_strips ? m_strips->list() : kNoStrips;
}

// The base class takes the day first because refreshStrips reads it back through stripBoardDay().
void CallSheetStripsViewController::setStripBoardDay(
    const kestrin::StripBoardDayPtr& stripBoardDay) {
    CallSheetPane::setStripBoardDay(stripBoardDay);
    if (stripBoardDay) {
        refreshStrips();
    }
}

// With both emptied, no row number passes the range check in openStrip.
void CallSheetStripsViewController::cleanHouse() {
    m_strips.reset();
    m_model->clear();
}

// Emptying comes before the checks, so a missing production or day leaves an empty list rather
// than the rows of the day before. The plain titles go too, since the strips are read afresh.
void CallSheetStripsViewController::refreshStrips() {
    cleanHouse();
    m_plainTitles.clear();
    kestrin::Production* production = currentProduction();
    if (!production || !stripBoardDay()) {
        return;
    }
    // Connections are made once per production, not once per day. Without this test each change of
    // day would connect again, and one announcement would rebuild the rows several times over. The
    // handlers look at the strips held when they run, so they stay right when the day changes.
    if (production != m_observed) {
        m_connections.clear();
        observe(*production);
        m_observed = production;
    }
    m_strips = std::make_unique<kestrin::RetainedRecords<kestrin::Strip>>(*production);
    kestrin::retainStripsForStripBoardDayUUIDInDayOrder(*production, m_strips->list(),
                                                        stripBoardDay()->stripBoardDayUUID());
    remakeRows();
}

// Reads no new list of strips; it only works the looks out again from those held. The model is
// reset on the way, so the view's selection is lost.
void CallSheetStripsViewController::remakeRows() {
    kestrin::Production* production = currentProduction();
    if (!production || !stripBoardDay() || !m_strips) {
        return;
    }
    m_model->setStrips(*production, stripBoard().get(), stripBoardDay()->stripBoardDayUUID(),
                       m_strips->list(), m_plainTitles);
}

// Announcements can name a strip that is not on this day; this search lets the handlers skip the
// rebuild for those.
bool CallSheetStripsViewController::lists(const QString& stripUUID) const {
    const auto& shown = strips();
    return std::any_of(shown.begin(), shown.end(), [&stripUUID](const kestrin::StripPtr& strip) {
        return strip->stripUUID() == stripUUID;
    });
}

void CallSheetStripsViewController::observe(kestrin::Production& production) {
    auto& strips = production.changes<kestrin::StripChanges>();
    m_connections.add(connect(&strips, &kestrin::StripChanges::stripChanged, this,
                              [this](const QString& stripUUID) {
                                  if (lists(stripUUID)) {
                                      // The set has to change before remakeRows, which passes it
                                      // to the model. If strip X has only its title announced, X
                                      // enters the set and its row turns plain; a later
                                      // stripChanged for X takes it out and the row gets its
                                      // ordinary title back. The length and cast announcements
                                      // leave the set alone.
                                      m_plainTitles.remove(stripUUID);
                                      remakeRows();
                                  }
                              }));
    m_connections.add(connect(&strips, &kestrin::StripChanges::stripTitleChanged, this,
                              [this](const QString& stripUUID) {
                                  if (lists(stripUUID)) {
                                      m_plainTitles.insert(stripUUID);
                                      remakeRows();
                                  }
                              }));
    const auto ofStrip = [this](const QString& stripUUID) {
        if (lists(stripUUID)) {
            remakeRows();
        }
    };
    m_connections.add(connect(&strips, &kestrin::StripChanges::stripEighthsChanged, this, ofStrip));
    m_connections.add(connect(&production.changes<kestrin::CastChanges>(),
                              &kestrin::CastChanges::stripCharactersChanged, this, ofStrip));
    // The file was read again (a script import): the day's strips are read anew.
    m_connections.add(connect(&strips, &kestrin::StripChanges::stripsReadAgain, this,
                              [this] { refreshStrips(); }));
    // These announcements concern the production's colours, markers or day and night titles rather
    // than one strip, so every row is rebuilt without asking lists().
    const auto anyStrip = [this] { remakeRows(); };
    m_connections.add(connect(&production.changes<kestrin::StripStyleChanges>(),
                              &kestrin::StripStyleChanges::productionStripColorsChanged, this,
                              anyStrip));
    m_connections.add(connect(&production.changes<kestrin::DepartmentChanges>(),
                              &kestrin::DepartmentChanges::departmentMarkerChanged, this,
                              anyStrip));
    m_connections.add(connect(&production.changes<kestrin::TypeListChanges>(),
                              &kestrin::TypeListChanges::dayNightsChanged, this, anyStrip));
}

AlertViewController* CallSheetStripsViewController::showCautions(int row) {
    // A row outside the list gets the model's default look here, so no range check is needed
    // first.
    const QString& cautions = m_model->look(row).cautions;
    if (cautions.isEmpty()) {
        return nullptr;
    }
    m_shownAlert.dismiss();
    // The button rectangle is in viewport coordinates, which is why the viewport is passed along
    // with it.
    return m_shownAlert.replace(showSchedulingConflicts(
        cautions,
        ScheduleRowDelegate::cautionButtonRect(m_tvStrips->visualRect(m_model->index(row))),
        m_tvStrips->viewport()));
}

// Keeps the day's order: a scene strip A, a banner and a non-scene strip B give A, B. A position
// in this list can therefore differ from the row number in the view.
QStringList CallSheetStripsViewController::stepThroughStripUUIDs() const {
    QStringList keys;
    for (const auto& strip : strips()) {
        if (strip->stripType() == kestrin::kSceneStrip ||
            strip->stripType() == kestrin::kNonSceneStrip) {
            keys << strip->stripUUID();
        }
    }
    return keys;
}

// With a board titled "Main" and phase day 4 this gives "Call Sheet - Main Day 4" before
// translation. Without a board the title part is empty, and without a day the number is 0.
QString CallSheetStripsViewController::stepThroughTitle() const {
    return tr("Call Sheet - %1 Day %2")
        .arg(stripBoard() ? stripBoard()->title() : QString())
        .arg(stripBoardDay() ? stripBoardDay()->phaseDayNumber() : 0);
}

// The range is checked against the held strips because the row indexes that list, not the model. A
// double click on a banner arrives here too and is turned away by its type.
bool CallSheetStripsViewController::openStrip(int row) {
    if (row < 0 || row >= int(strips().size())) {
        return false;
    }
    const kestrin::StripPtr& strip = strips()[size_t(row)];
    if (strip->stripType() == kestrin::kBannerStrip) {
        return false;
    }
    Document* document =
        callSheetViewController() ? callSheetViewController()->document() : nullptr;
    if (document) {
        document->openWindow(boardStripWindowRoute(
            strip->stripUUID(), strip->stripType() == kestrin::kSceneStrip, stepThroughStripUUIDs(),
            stepThroughTitle(), stripBoardDay()->stripBoardUUID()));
    }
    return true;
}

}  // namespace tarvo

// The key has to match the identifier of the "Strips" tab in call_sheet_tabs.cpp, since the tab
// names its pane by that text alone.
TARVO_CALL_SHEET_PANE("callSheetStripsViewController",
                      [] { return new tarvo::CallSheetStripsViewController; })
