/*
 * Lays out the month title, two month buttons, a stripboard box and 42 cells, and redraws them
 * when the month object calls back. Input goes one way, into m_month; the result returns through
 * gridRebuilt and cellChanged, after which showGrid and showCell read dates and panes from it. The
 * constructor connects all this without building a month, so the cells stay undated until
 * something such as refreshView leads to configureForMonth.
 */
#include "app/calendar_views/stripboard_calendar_window.h"

#include "app/calendar_views/calendar_day_pane_view.h"
#include "app/calendar_views/calendar_message.h"
#include "app/calendar_views/calendar_routes.h"
#include "app/calendar_views/dragging_custom_view.h"
#include "app/common/strip_window_route.h"
#include "app/common/typed_title_box.h"
#include "app/shell/document.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tarvo {

StripboardCalendarWindow::StripboardCalendarWindow(kestrin::Production& production,
                                                   Document* document, QWidget* parent)
    : QWidget(parent), m_production(production), m_document(document), m_month(production) {
    // Closing the window deletes it, so it must be created with new, and a plain pointer to it
    // dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("%1 - Master Calendar").arg(production.title()));

    auto* cmdPrevious = new QPushButton(QStringLiteral("<"), this);
    auto* cmdNext = new QPushButton(QStringLiteral(">"), this);
    m_lblMonth = new QLabel(this);
    QFont titleFont = m_lblMonth->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    m_lblMonth->setFont(titleFont);
    m_cmbStripboard = new QComboBox(this);
    // A typed title chooses "All Stripboards" or the first board with exactly that title; any
    // other keeps the board shown.
    takeTypedTitles(m_cmbStripboard, UnknownTitle::KeepsTheChoice,
                    [this](const QString& text) { return m_month.indexOfStripBoardTitle(text); });
    m_skipIt = true;
    m_cmbStripboard->addItems(m_month.stripBoardTitles());
    m_cmbStripboard->setCurrentIndex(0);
    m_skipIt = false;

    auto* top = new QHBoxLayout;
    top->addWidget(cmdPrevious);
    top->addWidget(m_lblMonth);
    top->addWidget(cmdNext);
    top->addStretch();
    top->addWidget(m_cmbStripboard);

    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    const QLocale locale;
    // QLocale counts Monday as 1 and Sunday as 7, so column 0 asks for day 7 and the other columns
    // for their own number.
    for (int column = 0; column < 7; ++column) {
        // Sunday first.
        auto* weekday =
            new QLabel(locale.dayName(column == 0 ? 7 : column, QLocale::ShortFormat), this);
        weekday->setAlignment(Qt::AlignCenter);
        grid->addWidget(weekday, 0, column);
    }
    for (int index = 0; index < StripboardCalendar::kCellCount; ++index) {
        auto* cell = new DraggingCustomView(m_month, index, this);
        cell->setMinimumSize(120, 90);
        m_cells[static_cast<size_t>(index)] = cell;
        // Row 0 holds the weekday names, hence the added 1. Cell 16 lands in row 1 + 16 / 7 = 3
        // and column 16 % 7 = 2, a Tuesday.
        grid->addWidget(cell, 1 + index / 7, index % 7);
    }
    // Spare height goes to the six week rows in equal shares, and the row of weekday names gets
    // none.
    for (int row = 1; row <= 6; ++row) {
        grid->setRowStretch(row, 1);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid, 1);
    resize(1000, 720);

    connect(cmdPrevious, &QPushButton::clicked, this, [this] { m_month.previousMonth(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { m_month.nextMonth(); });
    // The item number is passed on unchanged because the box was filled from stripBoardTitles,
    // which uses the same numbering. Qt reports -1 when no item is current, and that is not a
    // choice.
    connect(m_cmbStripboard, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_skipIt && index >= 0) {
            m_month.selectStripBoardIndex(index);
        }
    });
    // These handlers use the title label and the cells, so they are set after both have been made.
    m_month.gridRebuilt = [this] { showGrid(); };
    m_month.cellChanged = [this](int index) { showCell(index); };
    m_month.writeFailed = [this] { showWriteFailure(m_lblMonth); };
}

// The callbacks are cleared first, so that no redraw reaches the cells during teardown. m_month is
// a member and is destroyed before the QWidget base deletes its children, which is why the views
// have to let go of their panes in this body.
StripboardCalendarWindow::~StripboardCalendarWindow() {
    m_month.gridRebuilt = nullptr;
    m_month.cellChanged = nullptr;
    // The panes go with the month before the base class deletes the child widgets: every list,
    // also one waiting for a later delete, lets go of its pane now.
    for (CalendarDayPaneView* view : findChildren<CalendarDayPaneView*>()) {
        view->detach();
    }
}

void StripboardCalendarWindow::showEvent(QShowEvent* event) {
    setWindowTitle(tr("%1 - Master Calendar").arg(m_production.title()));
    QWidget::showEvent(event);
}

// Any arguments are ignored; what is shown depends on m_month alone.
void StripboardCalendarWindow::setRouteArguments(const QVariantMap&) {}

void StripboardCalendarWindow::refreshView() {
    // No direct redraw is needed, since the build ends by calling gridRebuilt, which runs
    // showGrid.
    m_month.configureForMonth();
}

DraggingCustomView* StripboardCalendarWindow::cellAt(int index) const {
    return index >= 0 && index < StripboardCalendar::kCellCount
               ? m_cells[static_cast<size_t>(index)]
               : nullptr;
}

void StripboardCalendarWindow::showGrid() {
    m_lblMonth->setText(m_month.monthTitle());
    for (int index = 0; index < StripboardCalendar::kCellCount; ++index) {
        showCell(index);
    }
}

// Has three outcomes: without a pane the cell loses its list, a cell that already has a list keeps
// it and is pointed at the current pane, and otherwise a new list is made. Keeping the list avoids
// making a widget again on each month change.
void StripboardCalendarWindow::showCell(int index) {
    DraggingCustomView* cell = m_cells[static_cast<size_t>(index)];
    const QDate date = m_month.actualDates()[static_cast<size_t>(index)];
    cell->dateLabel()->setText(QString::number(date.day()));
    QPalette look = cell->dateLabel()->palette();
    look.setColor(QPalette::WindowText,
                  m_month.isInShownMonth(index) ? QColor(64, 64, 64) : QColor(170, 170, 170));
    cell->dateLabel()->setPalette(look);

    CalendarDayPane* pane = m_month.paneAt(index);
    if (!pane) {
        cell->setPaneView(nullptr);
        return;
    }
    // Set on every call, because a build replaces the pane with a new object that does not have
    // this callback yet.
    pane->writeFailed = [cell] { showWriteFailure(cell); };
    if (CalendarDayPaneView* shown = cell->paneView()) {
        // The cell's list shows the pane that took its place.
        if (&shown->pane() != pane) {
            shown->setPane(*pane);
        }
        return;
    }
    auto* view = new CalendarDayPaneView(*pane);
    view->openRequested = [this](const CalendarOpenRequest& request) {
        // The QPointer turns null once the document is destroyed, so a request made after that is
        // dropped.
        if (!m_document) {
            return;
        }
        if (request.kind == CalendarOpenRequest::Kind::StripBoard) {
            m_document->openWindow(stripBoardRoute(request.stripBoardUUID));
        } else if (request.kind == CalendarOpenRequest::Kind::Strip) {
            m_document->openWindow(boardStripWindowRoute(request.stripUUID, request.sceneStrip,
                                                         request.stripsList, request.title,
                                                         request.stripBoardUUID));
        }
    };
    cell->setPaneView(view);
}

}  // namespace tarvo
