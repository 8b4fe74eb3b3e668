// The stripboard window: one board of the production with its schedule in the first tab. It hands
// the board to the schedule (giving back the earlier one's records first), holds the window at
// the width the board's strip styles need, forwards the strip editor's requests to the schedule,
// and takes a strip off its board when another board has received it.

#pragma once

#include "app/shell/routed_window.h"
#include "kestrin/core/production.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <QWidget>
#include <memory>

class QTabWidget;

namespace tarvo {

class EditDayViewController;
class ReceivedStripObserver;
class SelectStripStylesViewController;
class StripBoardScheduleViewController;

class StripBoardViewController : public QWidget, public RoutedWindow {
    Q_OBJECT

public:
    // The route argument naming the board.
    static inline const QString kStripBoardUUIDArgument = QStringLiteral("stripBoardUUID");

    explicit StripBoardViewController(kestrin::Production& production, QWidget* parent = nullptr);
    ~StripBoardViewController() override;

    StripBoardScheduleViewController* scheduleViewController() const { return m_schedule; }
    const kestrin::StripBoardPtr& stripBoard() const { return m_board; }
    // Shows the board; null detaches the window from its board.
    void setStripBoard(const kestrin::StripBoardPtr& board);
    int minimumWindowWidth() const { return m_minimumWindowWidth; }
    void setMinimumWindowWidth(int width);

    // Lets the user choose the board's two strip styles; the choice is saved on the board and
    // announced (TRStripStyleSelectedForStripBoardNotification with the board's key).
    SelectStripStylesViewController* selectStripStyles();

    // The shoot-day sheet and the banner editor, with the schedule as their delegate.
    EditDayViewController* editDay(const kestrin::StripBoardDayPtr& day);
    void editBanner(const kestrin::StripPtr& banner);

    // The strip editor's requests, done by the schedule.
    bool insertStripAfterStripUUID(const QString& stripUUID);
    bool insertToDoAfterStripUUID(const QString& stripUUID);
    bool moveStripToBoneyard(const QString& stripUUID);

    // RoutedWindow
    void setRouteArguments(const QVariantMap& arguments) override;
    void refreshView() override;

private:
    kestrin::Production& m_production;
    kestrin::StripBoardPtr m_board;
    QTabWidget* m_tabs = nullptr;
    StripBoardScheduleViewController* m_schedule = nullptr;
    std::unique_ptr<ReceivedStripObserver> m_receivedStrips;
    int m_minimumWindowWidth = 1189;
};

}  // namespace tarvo
