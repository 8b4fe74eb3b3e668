/*
 * Edits one calendar: its fields, its phases and, for a chosen unit, the working day periods and
 * blocked dates. m_editor holds the records, the selection and the user's rights; the window
 * passes each user action to it and then rebuilds the tables from what it holds, so a refused
 * change disappears from view. Table rows and combo box indexes are positions in the editor's
 * lists, which is why the tables are refilled after a change. m_skipIt is set while the window
 * itself changes a widget, so that the change is not taken for the user's. setCalendar must run
 * before there is anything to show.
 */
#include "app/calendar_views/calendar_window.h"

#include "app/calendar_views/blocked_date_form.h"
#include "app/calendar_views/blocked_date_sheet.h"
#include "app/calendar_views/calendar_message.h"
#include "app/calendar_views/calendar_phase_sheet.h"
#include "app/calendar_views/calendar_requests.h"
#include "app/calendar_views/calendar_routes.h"
#include "app/calendar_views/tr.h"
#include "app/calendar_views/working_days_period_sheet.h"
#include "app/common/fixed_text_field.h"
#include "app/common/typed_title_box.h"
#include "app/crew_views/select_unit_view_controller.h"
#include "app/notes_views/row_button_delegate.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/document.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/crew/crew_changes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace tarvo {

using namespace kestrin;

namespace {

const QString kDeletePhaseAlert = QStringLiteral("deletePhase");
const QString kDeleteUnitCalendarAlert = QStringLiteral("deleteUnitCalendar");
const QString kDeleteBlockedDateAlert = QStringLiteral("deleteBlockedDate");
// The periods table: from, to, Sunday to Saturday, hours.
constexpr int kSundayColumn = 2;
// Columns 2 to 8 hold the weekdays, so a column less kSundayColumn is the weekday number, from 0
// for Sunday to 6 for Saturday.
constexpr int kSaturdayColumn = kSundayColumn + 6;

// "<short date> - <weekday>" of a stored "MM/dd/yyyy" date moved on by `days`.
QString dateWithWeekday(const QString& stored, qint64 days, QLocale::FormatType weekdayForm) {
    // An unreadable date gives an empty cell. Otherwise "03/04/2024" with `days` 4 becomes 8 March
    // 2024, a Friday, written in the user's locale. QDate::dayOfWeek and QLocale::dayName both
    // count from 1 for Monday to 7 for Sunday, so the number passes straight through.
    const QDate date = calendarDayFromString(stored);
    if (!date.isValid()) {
        return QString();
    }
    const QDate shown = date.addDays(days);
    const QLocale locale;
    return QStringLiteral("%1 - %2").arg(locale.toString(shown, QLocale::ShortFormat),
                                         locale.dayName(shown.dayOfWeek(), weekdayForm));
}

QTableView* newTable(QWidget* parent, QStandardItemModel* model) {
    auto* table = new QTableView(parent);
    // setModel also creates the table's selection model. The constructor connects to that object,
    // so giving the table another model later would leave those connections on the old one.
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // This stops text editing only; a checkable item still toggles on a click, which the weekday
    // boxes rely on.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// The table's last column holds each row's edit button; a click on it or a double-click on the
// row edits the row when `allowed` says the user may.
void addEditColumn(QTableView* table, QStandardItemModel* model,
                   const std::function<bool()>& allowed, const std::function<void(int)>& edit) {
    // The button column goes after the columns the model has now, so the data columns and their
    // headers must be set up before this call. For the periods table, with its 10 data columns, it
    // becomes column 10.
    const int column = model->columnCount();
    model->setColumnCount(column + 1);
    model->setHorizontalHeaderItem(column, new QStandardItem(QString()));
    // The view does not take ownership of a column delegate, so the table is made its parent.
    table->setItemDelegateForColumn(column,
                                    new RowButtonDelegate(calendar_views::Tr::tr("Edit"), table));
    auto* clicks = new RowButtonClicks(
        table, [column](const QModelIndex& index, const QRect& cell, const QPoint& point) {
            // The hit test uses RowButtonDelegate's own rectangle, and the column is checked as
            // well, so a click beside the button or in another column does not count as "edit".
            return index.column() == column && RowButtonDelegate::buttonRect(cell).contains(point)
                       ? QStringLiteral("edit")
                       : QString();
        });
    // The right is asked for at the moment of the click, not when the table is built, because it
    // can change while the window is open. The double-click needs this check in particular, since
    // it works on the row even when the button column is hidden.
    const auto editRow = [allowed, edit](const QModelIndex& index) {
        if (allowed()) {
            edit(index.row());
        }
    };
    QObject::connect(clicks, &RowButtonClicks::clicked, table, editRow);
    QObject::connect(table, &QTableView::doubleClicked, table, editRow);
}

// Shows the edit buttons of the table's rows (its last column) or hides them.
void showEditButtons(QTableView* table, bool shown) {
    // This relies on addEditColumn having run for the table; before that the last column is a data
    // column, and that one would be hidden.
    table->setColumnHidden(table->model()->columnCount() - 1, !shown);
}

int selectedRowOf(const QTableView* table) {
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    // The tables allow a single selected row, so the first one is the selection; -1 stands for
    // none.
    return rows.isEmpty() ? -1 : rows.front().row();
}

}  // namespace

// Builds the widgets, then connects them, then adds the edit columns, and starts observing last,
// when the widgets its handlers touch exist. The unit boxes start hidden and stay so until
// configureForCurrentUser shows them according to the user's rights.
CalendarWindow::CalendarWindow(Production& production, Document* document, QWidget* parent)
    : QWidget(parent), m_production(production), m_document(document), m_editor(production) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::white);
    setPalette(look);

    m_tfTitle = new QLineEdit(this);
    m_tfDescription = new QLineEdit(this);
    m_chkActive = new QCheckBox(tr("Active"), this);
    auto* fields = new QHBoxLayout;
    fields->addWidget(new QLabel(tr("Title:"), this));
    fields->addWidget(m_tfTitle, 1);
    fields->addWidget(new QLabel(tr("Description:"), this));
    fields->addWidget(m_tfDescription, 2);
    fields->addWidget(m_chkActive);

    m_phases = new QStandardItemModel(0, 5, this);
    m_phases->setHorizontalHeaderLabels(
        {tr("Phase"), tr("Days"), tr("Start"), tr("End"), tr("Budget")});
    m_tvPhases = newTable(this, m_phases);
    m_cmdAddPhase = new QPushButton(tr("Add Phase"), this);
    m_cmdDeletePhase = new QPushButton(tr("Delete Phase"), this);
    auto* phaseButtons = new QHBoxLayout;
    phaseButtons->addWidget(m_cmdAddPhase);
    phaseButtons->addWidget(m_cmdDeletePhase);
    phaseButtons->addStretch();

    m_bxUnit = new QGroupBox(this);
    m_lblSelectedPhase = new QLabel(m_bxUnit);
    m_cmbUnit = new QComboBox(m_bxUnit);
    // A typed title chooses the first unit with exactly that title; any other keeps the unit.
    takeTypedTitles(m_cmbUnit, UnknownTitle::KeepsTheChoice);
    m_cmdCopyUnit = new QPushButton(tr("Copy Unit Settings…"), m_bxUnit);
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(m_lblSelectedPhase);
    unitRow->addWidget(m_cmbUnit, 1);
    unitRow->addWidget(m_cmdCopyUnit);

    m_bxUnitCalendar = new QGroupBox(m_bxUnit);
    m_periods = new QStandardItemModel(0, 10, this);
    QStringList periodColumns{tr("From"), tr("To")};
    const QLocale locale;
    for (int weekday = 0; weekday < 7; ++weekday) {
        // QLocale numbers Sunday 7 and Monday to Saturday 1 to 6, while the columns start with
        // Sunday, so index 0 is mapped to 7 and the others pass unchanged.
        periodColumns.append(locale.dayName(weekday == 0 ? 7 : weekday, QLocale::ShortFormat));
    }
    periodColumns.append(tr("Hours"));
    m_periods->setHorizontalHeaderLabels(periodColumns);
    m_tvWorkingDays = newTable(m_bxUnitCalendar, m_periods);
    m_cmdAddUnitCalendar = new QPushButton(tr("Add Working Days"), m_bxUnitCalendar);
    m_cmdDeleteUnitCalendar = new QPushButton(tr("Delete Working Days"), m_bxUnitCalendar);
    m_blocked = new QStandardItemModel(0, 3, this);
    m_blocked->setHorizontalHeaderLabels({tr("Date"), tr("Description"), tr("Time")});
    m_tvBlockedDays = newTable(m_bxUnitCalendar, m_blocked);
    m_cmdAddBlockedDay = new QPushButton(tr("Add Blocked Date"), m_bxUnitCalendar);
    m_cmdDeleteBlockedDay = new QPushButton(tr("Delete Blocked Date"), m_bxUnitCalendar);
    auto* periodButtons = new QHBoxLayout;
    periodButtons->addWidget(m_cmdAddUnitCalendar);
    periodButtons->addWidget(m_cmdDeleteUnitCalendar);
    periodButtons->addStretch();
    auto* blockedButtons = new QHBoxLayout;
    blockedButtons->addWidget(m_cmdAddBlockedDay);
    blockedButtons->addWidget(m_cmdDeleteBlockedDay);
    blockedButtons->addStretch();
    auto* settings = new QVBoxLayout(m_bxUnitCalendar);
    settings->addWidget(new QLabel(tr("Working Days"), m_bxUnitCalendar));
    settings->addWidget(m_tvWorkingDays);
    settings->addLayout(periodButtons);
    settings->addWidget(new QLabel(tr("Blocked Dates"), m_bxUnitCalendar));
    settings->addWidget(m_tvBlockedDays);
    settings->addLayout(blockedButtons);
    auto* unitLayout = new QVBoxLayout(m_bxUnit);
    unitLayout->addLayout(unitRow);
    unitLayout->addWidget(m_bxUnitCalendar, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_tvPhases);
    layout->addLayout(phaseButtons);
    layout->addWidget(m_bxUnit, 2);
    resize(900, 760);
    m_bxUnit->hide();
    m_bxUnitCalendar->hide();

    connect(m_tfTitle, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also comes when the field merely loses the focus, so the text is
        // compared first and an unchanged title is not written again.
        if (m_editor.calendar() && m_tfTitle->text() != m_editor.calendar()->title() &&
            !m_editor.titleEditingEnded(m_tfTitle->text())) {
            showFailure();
        }
    });
    connect(m_tfDescription, &QLineEdit::editingFinished, this, [this] {
        if (m_editor.calendar() && m_tfDescription->text() != m_editor.calendar()->description() &&
            !m_editor.descriptionEditingEnded(m_tfDescription->text())) {
            showFailure();
        }
    });
    // The box is set to the state the editor returns, which may differ from the one clicked.
    // setChecked does not emit clicked, so this cannot call itself again.
    connect(m_chkActive, &QCheckBox::clicked, this,
            [this](bool on) { m_chkActive->setChecked(m_editor.activeChanged(on)); });
    // Rebuilding the table drops its selection for a moment. Without the m_skipIt check that would
    // reach the editor as row -1 and lose the chosen phase.
    connect(m_tvPhases->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_skipIt) {
            selectPhaseRow(selectedRowOf(m_tvPhases));
        }
    });
    // Clearing the combo box reports index -1, which is not a choice of unit.
    connect(m_cmbUnit, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_skipIt && index >= 0) {
            chooseUnit(index);
        }
    });
    connect(m_tvWorkingDays->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] {
                // The handlers of these two tables do not look at m_skipIt: when showSettings
                // removes a selected row, the editor is told that no row is selected, and the
                // buttons follow.
                m_editor.setSelectedPeriodRow(selectedRowOf(m_tvWorkingDays));
                configureForCurrentUser();
            });
    connect(m_tvBlockedDays->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] {
                m_editor.setSelectedBlockedDateRow(selectedRowOf(m_tvBlockedDays));
                configureForCurrentUser();
            });
    connect(m_periods, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        // itemChanged reports changes to any item, so the column range picks out the weekday
        // boxes; column 5, for example, is weekday 3, Wednesday. The item must not be used after
        // the call, because weekdayClicked rebuilds the rows and so deletes it.
        if (!m_skipIt && item->column() >= kSundayColumn && item->column() <= kSaturdayColumn) {
            weekdayClicked(item->row(), item->column() - kSundayColumn,
                           item->checkState() == Qt::Checked);
        }
    });
    connect(m_cmdDeletePhase, &QPushButton::clicked, this, [this] {
        askToDelete(kDeletePhaseAlert, tr("Delete Calendar Phase"),
                    tr("Are you sure you want to delete this calendar phase?"), m_tvPhases,
                    m_editor.selectedPhaseRow(), [this] {
                        // The result is kept while the selection is cleared and the table
                        // refilled, so the view is up to date on failure too; answerDelete reports
                        // a false result.
                        const bool deleted = m_editor.deletePhase();
                        selectPhaseRow(-1);
                        showPhases();
                        return deleted;
                    });
    });
    connect(m_cmdDeleteUnitCalendar, &QPushButton::clicked, this, [this] {
        askToDelete(kDeleteUnitCalendarAlert, tr("Delete Working Days"),
                    tr("Are you sure you want to delete this range of working days?"),
                    m_tvWorkingDays, m_editor.selectedPeriodRow(), [this] {
                        // The settings tables are refilled first, then the phases, whose end dates
                        // depend on the working days. The same order holds for a deleted blocked
                        // date.
                        const bool deleted = m_editor.deleteUnitCalendar();
                        showSettings();
                        workingDaysChanged();
                        return deleted;
                    });
    });
    connect(m_cmdDeleteBlockedDay, &QPushButton::clicked, this, [this] {
        askToDelete(kDeleteBlockedDateAlert, tr("Delete Blocked Date"),
                    tr("Are you sure you want to delete this blocked date?"), m_tvBlockedDays,
                    m_editor.selectedBlockedDateRow(), [this] {
                        const bool deleted = m_editor.deleteBlockedDate();
                        showSettings();
                        workingDaysChanged();
                        return deleted;
                    });
    });
    connect(m_cmdCopyUnit, &QPushButton::clicked, this, [this] { openCopyUnitSheet(); });
    connect(m_cmdAddPhase, &QPushButton::clicked, this, [this] { openPhaseSheet(nullptr); });
    connect(m_cmdAddUnitCalendar, &QPushButton::clicked, this,
            [this] { openPeriodSheet(nullptr); });
    connect(m_cmdAddBlockedDay, &QPushButton::clicked, this,
            [this] { openBlockedDateSheet(nullptr); });
    // Edit buttons and double-clicks edit a row when the user may.
    addEditColumn(
        m_tvPhases, m_phases, [this] { return m_editor.rights().editPhases; },
        [this](int row) { openPhaseSheet(m_editor.calendarPhases()[static_cast<size_t>(row)]); });
    addEditColumn(
        m_tvWorkingDays, m_periods, [this] { return m_editor.rights().editUnitSettings; },
        [this](int row) { openPeriodSheet(m_editor.unitCalendars()[static_cast<size_t>(row)]); });
    addEditColumn(
        m_tvBlockedDays, m_blocked, [this] { return m_editor.rights().editUnitSettings; },
        [this](int row) {
            openBlockedDateSheet(m_editor.blockedDates()[static_cast<size_t>(row)]);
        });
    observe();
}

// Covers a window destroyed without having been closed. After a close this is the second call of
// both, so they must bear being repeated. The connections go first, so that no change signal
// reaches an editor that has been cleaned up.
CalendarWindow::~CalendarWindow() {
    stopObserving();
    m_editor.cleanHouse();
}

void CalendarWindow::observe() {
    // Every connection made here is collected in m_changes, so stopObserving can cut them together
    // before the window is destroyed. In the unit handlers the editor is updated first, because
    // reloadUnits reads the list and the selected index from it.
    auto& crew = m_production.changes<CrewChanges>();
    m_changes.add(connect(&crew, &CrewChanges::unitAdded, this, [this](const QString& unitUUID) {
        m_editor.unitAdded(unitUUID);
        reloadUnits();
    }));
    m_changes.add(connect(&crew, &CrewChanges::unitDeleted, this, [this](const QString& unitUUID) {
        m_editor.unitDeleted(unitUUID);
        reloadUnits();
        // The deleted unit may be the one on show, so its periods and blocked dates are read again
        // as well.
        showSettings();
    }));
    m_changes.add(connect(&crew, &CrewChanges::unitTitleChanged, this, [this] {
        m_editor.unitTitleChanged();
        reloadUnits();
    }));
    // The stripboard window's requests are answered only while the user may act on them.
    auto& requests = m_production.changes<CalendarRequests>();
    m_changes.add(connect(&requests, &CalendarRequests::openCalendarToPhase, this,
                          [this](const QString& phaseUUID) {
                              if (m_editor.rights().answersOpenToPhase) {
                                  const int row = m_editor.rowOfPhaseUUID(phaseUUID);
                                  if (row >= 0) {
                                      // Selecting the row is enough: selectionChanged then calls
                                      // selectPhaseRow, as if the user had clicked. A phase this
                                      // calendar does not hold gives a negative row and changes
                                      // nothing.
                                      m_tvPhases->selectRow(row);
                                  }
                              }
                          }));
    m_changes.add(connect(&requests, &CalendarRequests::openCalendarForUnit, this,
                          [this](const QString& unitUUID) {
                              if (m_editor.rights().answersOpenForUnit) {
                                  const int index = m_editor.indexOfUnitUUID(unitUUID);
                                  if (index >= 0) {
                                      // m_skipIt is not set here, so a changed index goes on to
                                      // chooseUnit and loads the unit's settings.
                                      m_cmbUnit->setCurrentIndex(index);
                                  }
                              }
                          }));
}

void CalendarWindow::stopObserving() {
    m_changes.clear();
}

void CalendarWindow::closeEvent(QCloseEvent* event) {
    // Taking the focus away from a line edit makes it emit editingFinished, which stores a title
    // or description still being typed. It has to come before cleanHouse, while the editor can
    // still write.
    setFocus();
    stopObserving();
    m_editor.cleanHouse();
    QWidget::closeEvent(event);
}

// Reads the UUID under the key that calendarRoute stored it with; the two must use the same
// constant.
void CalendarWindow::setRouteArguments(const QVariantMap& arguments) {
    setCalendar(getRecordForUUID<Calendar>(
        m_production, arguments.value(QString::fromLatin1(kCalendarUUIDArgument)).toString()));
}

void CalendarWindow::refreshView() {
    showPhases();
}

// With a null calendar the editor is told, but the widgets keep what they showed. Otherwise the
// editor must have the calendar before the units and phases are loaded, as both lists come from
// it.
void CalendarWindow::setCalendar(const CalendarPtr& calendar) {
    m_editor.setCalendar(calendar);
    if (!calendar) {
        return;
    }
    setWindowTitle(
        tr("%1 - Calendar - %2")
            .arg(m_document ? m_document->baseFileName() : QString(), calendar->title()));
    m_tfTitle->setText(calendar->title());
    m_tfDescription->setText(calendar->description());
    m_chkActive->setChecked(calendar->activeFlag() == 1);
    reloadUnits();
    showPhases();
}

// The combo box moves its current index by itself when it is cleared and when the first unit is
// added. Without m_skipIt that would call chooseUnit(0) and replace the editor's choice before it
// is restored below.
void CalendarWindow::reloadUnits() {
    m_skipIt = true;
    m_cmbUnit->clear();
    for (const auto& unit : m_editor.units()) {
        m_cmbUnit->addItem(unit->title());
    }
    m_cmbUnit->setCurrentIndex(m_editor.selectedUnitIndex());
    m_skipIt = false;
}

// Rebuilds the table from the editor's list. The editor, not the table, remembers the selected
// phase, so the row can be selected again afterwards.
void CalendarWindow::showPhases() {
    m_skipIt = true;
    m_phases->removeRows(0, m_phases->rowCount());
    for (const auto& phase : m_editor.calendarPhases()) {
        // When the production phase is not found, the title cell stays empty and the row is still
        // added, so that row numbers keep matching the editor's list.
        const PhasePtr productionPhase = getPhaseForUUID(m_production, phase->phaseUUID());
        // The start day counts as the first day, hence `span` - 1 for the end: a start of
        // "03/04/2024" with a span of 5 ends on 8 March.
        const qint64 span = totalShootDays(m_production, *phase);
        QList<QStandardItem*> row{
            new QStandardItem(productionPhase ? productionPhase->title() : QString()),
            new QStandardItem(QString::number(phase->durationDays())),
            new QStandardItem(dateWithWeekday(phase->startDate(), 0, QLocale::LongFormat)),
            // A phase of no days ends the day before it starts.
            new QStandardItem(dateWithWeekday(phase->startDate(), span - 1, QLocale::LongFormat)),
            new QStandardItem(budgetAmount(*phase))};
        // The model takes ownership of the items. The row has five, one fewer than the columns,
        // since the edit button is painted by the column's delegate and needs no item.
        m_phases->appendRow(row);
    }
    m_tvPhases->resizeColumnsToContents();
    m_skipIt = false;
    const int selected = m_editor.selectedPhaseRow();
    if (selected >= 0) {
        // Selecting the same phase again must not run selectPhaseRow, which would reload the unit
        // and its settings.
        m_skipIt = true;
        m_tvPhases->selectRow(selected);
        m_skipIt = false;
    }
    configureForCurrentUser();
}

// Row -1 clears the choice. The editor comes first because the label and the unit index are read
// back from it; the combo box is moved under m_skipIt so that showSettings runs once, below, and
// not through chooseUnit as well.
void CalendarWindow::selectPhaseRow(int row) {
    m_editor.selectPhaseRow(row);
    m_lblSelectedPhase->setText(m_editor.selectedPhaseLabel());
    m_skipIt = true;
    m_cmbUnit->setCurrentIndex(m_editor.selectedUnitIndex());
    m_skipIt = false;
    showSettings();
}

void CalendarWindow::chooseUnit(int index) {
    m_editor.chooseUnit(index);
    showSettings();
}

// Refills both tables for the unit and phase the editor has selected. The row selection in them is
// not restored, so a delete button that depends on a selected row needs a new click.
void CalendarWindow::showSettings() {
    m_skipIt = true;
    m_periods->removeRows(0, m_periods->rowCount());
    for (const auto& period : m_editor.unitCalendars()) {
        QList<QStandardItem*> row{
            new QStandardItem(dateWithWeekday(period->fromDate(), 0, QLocale::ShortFormat)),
            new QStandardItem(dateWithWeekday(period->toDate(), 0, QLocale::ShortFormat))};
        // The order must match the columns from kSundayColumn on, because weekdayClicked turns a
        // column back into a weekday by its position.
        const qint64 flags[] = {period->sundayFlag(),   period->mondayFlag(),
                                period->tuesdayFlag(),  period->wednesdayFlag(),
                                period->thursdayFlag(), period->fridayFlag(),
                                period->saturdayFlag()};
        for (const qint64 flag : flags) {
            auto* box = new QStandardItem;
            box->setCheckable(true);
            // Only the value 1 counts as a working day; anything else shows an empty box.
            box->setCheckState(flag == 1 ? Qt::Checked : Qt::Unchecked);
            row.append(box);
        }
        row.append(new QStandardItem(QString::number(static_cast<qint64>(period->hoursPerDay()))));
        m_periods->appendRow(row);
    }
    m_blocked->removeRows(0, m_blocked->rowCount());
    for (const auto& blocked : m_editor.blockedDates()) {
        m_blocked->appendRow({new QStandardItem(blocked->blockedDate()),
                              new QStandardItem(blocked->description()),
                              new QStandardItem(BlockedDateForm::timeText(*blocked))});
    }
    m_skipIt = false;
    m_tvWorkingDays->resizeColumnsToContents();
    m_tvBlockedDays->resizeColumnsToContents();
    configureForCurrentUser();
}

// Applies the editor's rights to the widgets. It runs at the end of showPhases and showSettings
// and when a row is selected in the lower tables, because the rights are worked out anew from the
// current state on each call.
void CalendarWindow::configureForCurrentUser() {
    const CalendarEditorRights& rights = m_editor.configureForCurrentUser();
    // Others than the file owner can neither edit nor select the calendar's fields.
    setFieldEditable(m_tfTitle, rights.calendarFieldsEditable);
    setFieldEditable(m_tfDescription, rights.calendarFieldsEditable);
    m_cmdAddPhase->setVisible(rights.addPhase);
    m_cmdDeletePhase->setVisible(rights.deletePhase);
    m_bxUnit->setVisible(rights.unitBoxShown);
    m_bxUnitCalendar->setVisible(rights.unitCalendarBoxShown);
    m_cmdCopyUnit->setVisible(rights.copyUnit);
    m_cmdAddUnitCalendar->setVisible(rights.addPeriod);
    m_cmdDeleteUnitCalendar->setVisible(rights.deletePeriod);
    m_cmdAddBlockedDay->setVisible(rights.addBlockedDate);
    m_cmdDeleteBlockedDay->setVisible(rights.deleteBlockedDate);
    showEditButtons(m_tvPhases, rights.editPhases);
    showEditButtons(m_tvWorkingDays, rights.editUnitSettings);
    showEditButtons(m_tvBlockedDays, rights.editUnitSettings);
}

// The editor decides what the click does, and its answer says what to tell the user. The table is
// rebuilt before the message, so that the message can point at the row's Saturday cell as it now
// stands. The phases are refreshed even after a failure.
void CalendarWindow::weekdayClicked(int row, int weekday, bool on) {
    const WeekdayChange change = m_editor.changeWeekday(row, weekday, on);
    // The boxes show what the period holds now (a refused or failed change goes back).
    showSettings();
    if (change.mondayTurnedOn) {
        showCalendarMessage(AlertViewController::kMessageOnly, tr("Work Days"),
                            tr("At least one working day must be selected."),
                            m_tvWorkingDays->visualRect(m_periods->index(row, kSaturdayColumn)),
                            m_tvWorkingDays->viewport());
    }
    if (change.failed) {
        showFailure();
    }
    workingDaysChanged();
}

void CalendarWindow::workingDaysChanged() {
    // The phases' last days follow the working days: a day blocked or taken off moves them.
    showPhases();
}

SelectUnitViewController* CalendarWindow::openCopyUnitSheet() {
    const UnitPtr shown = m_editor.selectedUnit();
    // Without a chosen unit there is nothing to copy into, so no sheet opens and the caller gets
    // null.
    if (!shown) {
        return nullptr;
    }
    auto* sheet = new SelectUnitViewController(m_production, shown->unitUUID());
    // The sheet reports back through the two selectUnitView methods below, and each of them
    // dismisses it.
    sheet->setDelegate(this);
    SheetHost::presentAsSheet(sheet, this);
    return sheet;
}

void CalendarWindow::selectUnitViewWantsToSaveUnit(SelectUnitViewController* sheet,
                                                   const UnitPtr& unit) {
    SheetHost::dismissSheet(sheet);
    // The chosen unit is looked up by UUID in the editor's own list. No unit, or one that is not
    // in the list, gives -1: nothing is copied and no failure is shown.
    const int index = unit ? m_editor.indexOfUnitUUID(unit->unitUUID()) : -1;
    if (index >= 0 && !m_editor.copyUnitSettings(m_editor.units()[static_cast<size_t>(index)])) {
        showFailure();
    }
    showSettings();
}

void CalendarWindow::selectUnitViewWantsToCancel(SelectUnitViewController* sheet) {
    SheetHost::dismissSheet(sheet);
}

// A null `edited` adds a phase; the Add Phase button passes that, while the edit column passes the
// row's phase. The sheet writes nothing itself: its `saved` callback closes it and lets the editor
// store the phase. It closes even when the write fails, and the tables are refilled either way.
QWidget* CalendarWindow::openPhaseSheet(const CalendarPhasePtr& edited) {
    auto* sheet = new CalendarPhaseSheet(m_production, m_editor.calendar(), edited);
    sheet->saved = [this, sheet](const CalendarPhasePtr& phase, qint64 totalCalendarDays) {
        SheetHost::dismissSheet(sheet);
        if (!m_editor.savePhase(phase, totalCalendarDays)) {
            showFailure();
            showPhases();
            showSettings();
            return;
        }
        showPhases();
        showSettings();
    };
    sheet->cancelled = [sheet] { SheetHost::dismissSheet(sheet); };
    SheetHost::presentAsSheet(sheet, this);
    return sheet;
}

QWidget* CalendarWindow::openPeriodSheet(const UnitCalendarPtr& edited) {
    // The sheet is given the unit's present periods besides the edited one, which is null for a
    // new period.
    auto* sheet = new WorkingDaysPeriodSheet(edited, m_editor.unitCalendars());
    sheet->saved = [this, sheet](const UnitCalendarPtr& period) {
        SheetHost::dismissSheet(sheet);
        if (!m_editor.savePeriod(period)) {
            showFailure();
        }
        showSettings();
        workingDaysChanged();
    };
    sheet->cancelled = [sheet] { SheetHost::dismissSheet(sheet); };
    SheetHost::presentAsSheet(sheet, this);
    return sheet;
}

QWidget* CalendarWindow::openBlockedDateSheet(const CalendarDateBlockedPtr& edited) {
    auto* sheet = new BlockedDateSheet(edited);
    // One sheet can hand over several dates, which go to the editor in a single call, so there is
    // one result and at most one failure message.
    sheet->saved = [this, sheet](const RecordList<CalendarDateBlocked>& dates) {
        SheetHost::dismissSheet(sheet);
        if (!m_editor.saveBlockedDates(dates)) {
            showFailure();
        }
        showSettings();
        workingDaysChanged();
    };
    sheet->cancelled = [sheet] { SheetHost::dismissSheet(sheet); };
    SheetHost::presentAsSheet(sheet, this);
    return sheet;
}

// Null when no popover is held or when its content is something other than an alert.
AlertViewController* CalendarWindow::popoverAlert() const {
    return m_popover ? qobject_cast<AlertViewController*>(m_popover->contentWidget()) : nullptr;
}

// Asks before deleting. A negative row means nothing is selected, so no question appears. `remove`
// is moved into the answer callback, since it runs after this method has returned; it does the
// deletion, refreshes the tables and returns whether the deletion worked.
void CalendarWindow::askToDelete(const QString& name, const QString& title, const QString& message,
                                 QTableView* table, int row, std::function<bool()> remove) {
    if (row < 0) {
        return;
    }
    auto* alert =
        new AlertViewController(name, title, message, tr("No"), tr("Yes"), QString(), 1, 0);
    alert->setAnswer(answerWhileAlive(this, [this, remove = std::move(remove)](AlertAnswer button) {
        answerDelete(button, remove);
    }));
    // The popover points at the first cell of the row to be deleted.
    m_popover = alert->showInPopoverRelativeToRect(table->visualRect(table->model()->index(row, 0)),
                                                   table->viewport());
}

// Both answers close the popover. "Yes" is the second button, so `remove` runs for
// AlertAnswer::Second alone, and a failure is shown only after the question has been closed.
void CalendarWindow::answerDelete(AlertAnswer button, const std::function<bool()>& remove) {
    if (m_popover) {
        m_popover->close();
    }
    if (button == AlertAnswer::Second && !remove()) {
        showFailure();
    }
}

void CalendarWindow::showFailure() {
    showWriteFailure(m_tfTitle);
}

}  // namespace tarvo
