/*
 * Shows the calendars list in a table and turns its buttons, double clicks and sheets into calls
 * on that list. Each action changes the list first and then tells the model, by a full reload
 * after an add or copy and by a single row removal after a delete. Which buttons show depends on
 * the selected row and the user's rights, so they are set again whenever either the rows or the
 * selection change. Failed writes end in one shared message.
 */
#include "app/calendar_views/calendars_window.h"

#include "app/calendar_views/calendar_message.h"
#include "app/calendar_views/calendar_routes.h"
#include "app/calendar_views/calendar_row_delegate.h"
#include "app/calendar_views/calendars_list_model.h"
#include "app/calendar_views/list_window_chrome.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/document.h"
#include "kestrin/calendar/calendar_changes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

using namespace kestrin;

namespace {

const QString kDeleteCalendarAlert = QStringLiteral("DeleteCalendar");
const QString kSelectTitleAlert = QStringLiteral("selectTitle");

}  // namespace

CalendarsWindow::CalendarsWindow(Production& production, Document* document, QWidget* parent)
    : QWidget(parent), m_production(production), m_document(document), m_list(production) {
    m_model = new CalendarsListModel(m_list, this);
    m_chrome = new ListWindowChrome(
        this, tr("%1 - Calendars").arg(document ? document->baseFileName() : QString()), m_model,
        new CalendarRowDelegate(this));
    m_tvCalendars = m_chrome->list();
    m_tvCalendars->setSelectionMode(QAbstractItemView::SingleSelection);
    m_cmdAdd = m_chrome->cmdAdd();
    m_cmdCopy = m_chrome->cmdCopy();
    m_cmdDelete = m_chrome->cmdDelete();
    resize(520, 420);

    connect(m_tvCalendars->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { configureButtons(); });
    connect(m_tvCalendars, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { openCalendarAtRow(index.row()); });
    m_chrome->openRowsByButton(&CalendarRowDelegate::openButtonRect,
                               [this](int row) { openCalendarAtRow(row); });
    connect(m_cmdAdd, &QPushButton::clicked, this, [this] { openAddSheet(); });
    connect(m_cmdCopy, &QPushButton::clicked, this, [this] { copyCalendar(); });
    connect(m_cmdDelete, &QPushButton::clicked, this, [this] { deleteCalendar(); });

    auto& calendars = m_production.changes<CalendarChanges>();
    m_changes.add(
        connect(&calendars, &CalendarChanges::calendarChanged, this,
                [this](const QString& calendarUUID) { m_model->refreshCalendar(calendarUUID); }));
    // A change of the active flag moves a calendar between the sections, so everything is read
    // again, where other changes only need the one row redrawn.
    m_changes.add(connect(&calendars, &CalendarChanges::calendarActiveChanged, this,
                          [this] { refreshView(); }));
    // The list is still empty here, so at most the add button can show until refreshView has run.
    configureButtons();
}

CalendarsWindow::~CalendarsWindow() {
    m_list.cleanHouse();
}

void CalendarsWindow::setRouteArguments(const QVariantMap&) {}

// The model reset clears the selection without a selectionChanged signal, so the buttons have to
// be set here. Otherwise copy and delete could stay visible with no row selected.
void CalendarsWindow::refreshView() {
    m_list.refreshView();
    m_model->reload();
    configureButtons();
}

// The model is reset right after the list is emptied, so the views do not keep rows that no longer
// exist.
void CalendarsWindow::cleanHouse() {
    m_list.cleanHouse();
    m_model->reload();
}

void CalendarsWindow::closeEvent(QCloseEvent* event) {
    // The change signals are cut first, as a calendarActiveChanged arriving later would fill the
    // emptied list again and take new uses of its calendars.
    m_changes.clear();
    cleanHouse();
    QWidget::closeEvent(event);
}

// Gives -1 when nothing is selected, which the list treats like any row out of range: no calendar,
// no copy and no delete.
int CalendarsWindow::selectedRow() const {
    const QModelIndexList rows = m_tvCalendars->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

// Selecting the row that is already selected sends no signal, so the buttons are set here in any
// case.
void CalendarsWindow::selectRow(int row) {
    m_tvCalendars->setCurrentIndex(m_model->index(row, 0));
    configureButtons();
}

void CalendarsWindow::configureButtons() {
    const CalendarsListButtons shown = m_list.configureButtons(selectedRow());
    m_cmdAdd->setVisible(shown.add);
    m_cmdCopy->setVisible(shown.copy);
    m_cmdDelete->setVisible(shown.remove);
}

// A double click on a section header ends at the null check. The local pointer keeps the calendar
// alive through close, whose closeEvent empties the list.
void CalendarsWindow::openCalendarAtRow(int row) {
    const CalendarPtr calendar = m_list.calendarAtRow(row);
    if (!calendar || !m_document) {
        return;
    }
    openCalendar(*m_document, calendar->calendarUUID());
    close();
}

// Returns while the sheet is still open, so the sheet and its fields live on the heap and the
// sheet deletes itself when closed. The saving is done from the button's handler.
void CalendarsWindow::openAddSheet() {
    auto* sheet = new QDialog(this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowTitle(tr("Add Calendar"));
    auto* tfTitle = new QLineEdit(sheet);
    auto* tfDescription = new QLineEdit(sheet);
    auto* chkActive = new QCheckBox(tr("Active"), sheet);
    chkActive->setChecked(true);
    const auto buttonRow = SheetButtonRow::make(
        sheet, tr("Save"), SheetButtonRow::SaveIsDefault | SheetButtonRow::SaveFocusedBeforeCancel);
    auto* form = new QFormLayout;
    form->addRow(tr("Title:"), tfTitle);
    form->addRow(tr("Description:"), tfDescription);
    form->addRow(QString(), chkActive);
    auto* layout = new QVBoxLayout(sheet);
    layout->addLayout(form);
    layout->addLayout(buttonRow.layout);
    connect(buttonRow.cancel, &QPushButton::clicked, sheet, &QDialog::reject);
    connect(buttonRow.save, &QPushButton::clicked, sheet,
            [this, sheet, tfTitle, tfDescription, chkActive] {
                // The message is shown at the title field and the sheet stays open, so what was
                // typed is kept.
                if (tfTitle->text().isEmpty()) {
                    showCalendarMessage(kSelectTitleAlert, tr("Add Calendar"),
                                        tr("The calendar title cannot be blank."), tfTitle,
                                        tfTitle);
                    return;
                }
                // The sheet goes before the write, so a failure is reported over the window
                // itself. Its fields can still be read on the next line because Qt defers the
                // deletion to the event loop.
                sheet->accept();
                saveCalendar(tfTitle->text(), tfDescription->text(), chkActive->isChecked());
            });
    sheet->setWindowModality(Qt::WindowModal);
    sheet->open();
}

// Repeats the test for an empty title for callers that do not come through the sheet; they get
// false and no message.
bool CalendarsWindow::saveCalendar(const QString& title, const QString& description, bool active) {
    if (title.isEmpty()) {
        return false;
    }
    const CalendarPtr calendar =
        m_list.saveCalendar(title, description, active, QDate::currentDate());
    if (!calendar) {
        showFailure();
        return false;
    }
    // The list has already rebuilt itself, but the model still has the old row count, so the views
    // learn of the new calendar only through this call.
    refreshView();
    if (m_document) {
        openCalendar(*m_document, calendar->calendarUUID());
    }
    return true;
}

void CalendarsWindow::copyCalendar() {
    const CalendarPtr copy = m_list.copyCalendar(selectedRow());
    if (!copy) {
        showFailure();
        return;
    }
    // Brings the model in line with the rebuilt list before the copy is opened. Unlike
    // openCalendarAtRow, this leaves the window open.
    refreshView();
    if (m_document) {
        openCalendar(*m_document, copy->calendarUUID());
    }
}

// Only asks; nothing is deleted until answerDelete receives the answer.
void CalendarsWindow::deleteCalendar() {
    const int row = selectedRow();
    if (!m_list.calendarAtRow(row)) {
        return;
    }
    auto* alert =
        new AlertViewController(kDeleteCalendarAlert, tr("Delete Calendar"),
                                tr("Are you sure you want to delete the selected Calendar?"),
                                tr("No"), tr("Yes"), QString(), 1, 0);
    alert->setAnswer(answerWhileAlive(this, [this](AlertAnswer button) { answerDelete(button); }));
    // visualRect answers in viewport coordinates, so the popover is placed relative to the
    // viewport and not to the list view.
    m_popover = alert->showInPopoverRelativeToRect(
        m_tvCalendars->visualRect(m_model->index(row, 0)), m_tvCalendars->viewport());
}

bool CalendarsWindow::confirmDelete() {
    // The row is read from the selection again, so what goes is the calendar selected at the time
    // of the answer.
    const int row = selectedRow();
    if (!m_list.deleteCalendar(row)) {
        showFailure();
        return false;
    }
    // The list has dropped the row by now, which is the order rowRemoved relies on. The selection
    // may move while the row is taken out, so the buttons are set once more when model and list
    // agree.
    m_model->rowRemoved(row);
    configureButtons();
    return true;
}

void CalendarsWindow::answerDelete(AlertAnswer button) {
    if (m_popover) {
        m_popover->close();
    }
    // The second button is the one labelled "Yes"; any other answer just closes the popover.
    if (button == AlertAnswer::Second) {
        confirmDelete();
    }
}

void CalendarsWindow::showFailure() {
    showWriteFailure(m_cmdAdd);
}

}  // namespace tarvo
