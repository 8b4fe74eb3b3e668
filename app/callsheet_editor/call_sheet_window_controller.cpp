// The call-sheet window: white, titled by its content, cleaned up on close.

#include "app/callsheet_editor/call_sheet_window_controller.h"

#include "app/callsheet_editor/call_sheet_view_controller.h"
#include "kestrin/calendar/strip_board_day_repository.h"

#include <QCloseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvo {

// Hosts the call-sheet content for one day and sizes, titles and closes the window around it. The
// route arguments pick the day, which goes to the content controller, and the content's title
// signal becomes the window title. On close, the content gives up its records before the widget
// handles the event.
CallSheetWindowController::CallSheetWindowController(kestrin::Production& production,
                                                     Document* document, QWidget* parent)
    : QWidget(parent), m_production(production) {
    setObjectName(QStringLiteral("callSheetWindowController"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    m_content = new CallSheetViewController(production, document, this);
    layout->addWidget(m_content);
    connect(m_content, &CallSheetViewController::titleChanged, this, &QWidget::setWindowTitle);
    // Taller where the screen allows: the cast, crew and extras lists get the height.
    const QScreen* shown = screen();
    // Without a screen the height falls back to 800. With 1000 available pixels it is 900, with
    // 700 it stays 800. Multiplying before dividing matters, since 9 / 10 alone is 0 in integers.
    const int available = shown ? shown->availableGeometry().height() : 0;
    resize(1100, std::max(800, available * 9 / 10));
}

CallSheetWindowController::~CallSheetWindowController() = default;

void CallSheetWindowController::setRouteArguments(const QVariantMap& arguments) {
    const QString dayUUID = arguments.value(kStripBoardDayUUIDKey).toString();
    const kestrin::StripBoardDayPtr day =
        dayUUID.isEmpty() ? nullptr : kestrin::getStripBoardDayForUUID(m_production, dayUUID);
    // An empty or unknown key leaves the content as it was and skips the tab choice too.
    if (!day) {
        return;
    }
    m_content->setStripBoardDay(day);
    if (arguments.value(kProductionTabKey).toBool()) {
        m_content->selectProductionTab();
    }
}

void CallSheetWindowController::closeEvent(QCloseEvent* event) {
    // Runs only on a close event; deleting the window without closing it does not pass here.
    m_content->cleanHouse();
    QWidget::closeEvent(event);
}

}  // namespace tarvo
