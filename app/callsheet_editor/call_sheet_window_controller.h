// The window of one shoot day's call sheet: a white window around the call-sheet view controller
// that hands it the day of its route and tells it to give its records back when it closes.

#pragma once

#include "app/common/call_sheet_window_route.h"
#include "app/shell/routed_window.h"

#include <QWidget>

namespace kestrin {
class Production;
}

namespace tarvo {

class CallSheetViewController;
class Document;

class CallSheetWindowController : public QWidget, public RoutedWindow {
    Q_OBJECT

public:
    // Route arguments: the day's key, and whether the window opens on the "Production" tab.
    static inline const QString kStripBoardDayUUIDKey = kCallSheetRouteDayUUIDKey;
    static inline const QString kProductionTabKey = kCallSheetProductionTabKey;

    CallSheetWindowController(kestrin::Production& production, Document* document,
                              QWidget* parent = nullptr);
    ~CallSheetWindowController() override;

    // Loads the day of the arguments; a day that is not found leaves the window empty.
    void setRouteArguments(const QVariantMap& arguments) override;
    void refreshView() override {}

    CallSheetViewController* contentViewController() const { return m_content; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    kestrin::Production& m_production;
    CallSheetViewController* m_content = nullptr;
};

}  // namespace tarvo
