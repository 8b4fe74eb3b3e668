#include "app/stripboards/strip_board_view_controller.h"

#include "app/stripboard/schedule_insert_commands.h"
#include "app/stripboard/select_strip_styles_view_controller.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboards/received_strip_observer.h"
#include "kestrin/core/repository.h"
#include "kestrin/platform/notification_center.h"
#include "kestrin/stripboards/schedule_notifications.h"
#include "kestrin/stripboards/strip_style_repository.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvo {

StripBoardViewController::StripBoardViewController(kestrin::Production& production, QWidget* parent)
    : QWidget(parent), m_production(production) {
    setObjectName(QStringLiteral("stripBoardWindowController"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(this);
    m_schedule = new StripBoardScheduleViewController(production, m_tabs);
    m_tabs->addTab(m_schedule, tr("Schedule"));
    layout->addWidget(m_tabs);
    m_receivedStrips = std::make_unique<ReceivedStripObserver>(m_schedule->schedule());
    connect(m_schedule, &StripBoardScheduleViewController::minimumWindowWidthChanged, this,
            &StripBoardViewController::setMinimumWindowWidth);
    resize(m_minimumWindowWidth, 760);
}

StripBoardViewController::~StripBoardViewController() {
    m_receivedStrips.reset();
    m_schedule->cleanHouse();
}

void StripBoardViewController::setStripBoard(const kestrin::StripBoardPtr& board) {
    if (m_board) {
        m_schedule->cleanHouse();
    }
    m_board = board;
    m_schedule->setStripBoard(board);
    if (board) {
        setWindowTitle(tr("%1 Stripboard").arg(board->title()));
    }
}

void StripBoardViewController::setMinimumWindowWidth(int width) {
    m_minimumWindowWidth = width;
    setMinimumWidth(width);
}

SelectStripStylesViewController* StripBoardViewController::selectStripStyles() {
    if (!m_board) {
        return nullptr;
    }
    auto* sheet = new SelectStripStylesViewController(m_production, m_board, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &SelectStripStylesViewController::wantsToCancel, sheet,
            [](SelectStripStylesViewController* shown) { shown->close(); });
    connect(sheet, &SelectStripStylesViewController::wantsToSave, this,
            [this](SelectStripStylesViewController* shown, const kestrin::StripStylePtr& scene,
                   const kestrin::StripStylePtr& nonScene) {
                shown->close();
                m_board->setSceneBasedStripStyleUUID(scene ? scene->stripStyleUUID() : QString());
                m_board->setNonSceneBasedStripStyleUUID(nonScene ? nonScene->stripStyleUUID()
                                                                 : QString());
                if (m_board->save()) {
                    kestrin::NotificationCenter::defaultCenter().post(
                        QString::fromLatin1(kestrin::TRStripStyleSelectedForStripBoardNotification),
                        m_board.get(),
                        {{QString::fromLatin1(kestrin::kStripBoardUUIDKey),
                          m_board->stripBoardUUID()}});
                }
            });
    sheet->open();
    return sheet;
}

EditDayViewController* StripBoardViewController::editDay(const kestrin::StripBoardDayPtr& day) {
    return m_schedule->editDay(day);
}

void StripBoardViewController::editBanner(const kestrin::StripPtr& banner) {
    m_schedule->editBanner(banner);
}

bool StripBoardViewController::insertStripAfterStripUUID(const QString& stripUUID) {
    return ScheduleInsertCommands(m_schedule->schedule()).insertStripAfterStripUUID(stripUUID, 1);
}

bool StripBoardViewController::insertToDoAfterStripUUID(const QString& stripUUID) {
    return ScheduleInsertCommands(m_schedule->schedule()).insertStripAfterStripUUID(stripUUID, 3);
}

bool StripBoardViewController::moveStripToBoneyard(const QString& stripUUID) {
    return ScheduleInsertCommands(m_schedule->schedule()).moveStripToBoneyard(stripUUID);
}

void StripBoardViewController::setRouteArguments(const QVariantMap& arguments) {
    setStripBoard(kestrin::getRecordForUUID<kestrin::StripBoard>(
        m_production, arguments.value(kStripBoardUUIDArgument).toString()));
}

void StripBoardViewController::refreshView() {
    m_schedule->refreshScheduledItems();
}

}  // namespace tarvo
