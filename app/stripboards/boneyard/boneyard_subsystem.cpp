// The boneyard's hook into the shell: the window of a board's unscheduled strips opens through its
// route with the board's key and closes with the board's window; a strip dropped back on it is
// taken off the board by that board's open stripboard window (or straight from the file when none
// is open).

#include "app/common/strip_window_route.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/document.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"
#include "app/stripboard/boneyard_route.h"
#include "app/stripboard/schedule_receiving.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboards/boneyard/cover_sets_view_controller.h"
#include "app/stripboards/boneyard/unscheduled_view_controller.h"
#include "app/stripboards/strip_board_view_controller.h"
#include "kestrin/strips/strip_deletion.h"

#include <QPointer>
#include <QTimer>

namespace tarvo {

namespace {

StripBoardViewController* stripBoardWindow(Document& document, const QString& stripBoardUUID) {
    for (QWidget* window : document.windowControllers()) {
        auto* board = qobject_cast<StripBoardViewController*>(window);
        if (board && board->stripBoard() &&
            board->stripBoard()->stripBoardUUID() == stripBoardUUID) {
            return board;
        }
    }
    return nullptr;
}

// A day's cover-sets sheet over its schedule's window, replacing one still shown; a strip
// opened from it steps through the day's cover sets. The sheet is its own window-modal dialog,
// gone once closed.
void presentCoverSets(StripBoardScheduleViewController& schedule,
                      const kestrin::StripBoardDayPtr& day) {
    static QPointer<CoverSetsViewController> shown;
    if (shown) {
        shown->close();
    }
    shown = new CoverSetsViewController(schedule.schedule().production(), schedule.stripBoard(),
                                        schedule.window());
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->setWindowModality(Qt::WindowModal);
    const QPointer<StripBoardScheduleViewController> owner(&schedule);
    shown->setOpenStrip(
        [owner](const QString& stripUUID, const QStringList& stripUUIDs, const QString& title) {
            if (owner) {
                owner->openRoute(stripWindowRoute(stripUUID, stripUUIDs, title));
            }
        });
    shown->setStripBoardDay(day);
    shown->open();
}

void registerBoneyard(ShellRegistrar& shell) {
    StripBoardScheduleViewController::setCoverSetsPresenter(presentCoverSets);
    shell.windows.registerFactory(kUnscheduledWindow, [](Document* document) -> QWidget* {
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        if (!production) {
            return nullptr;
        }
        auto* boneyard = new UnscheduledViewController(*production);
        const QPointer<Document> owner(document);
        const QPointer<UnscheduledViewController> self(boneyard);
        boneyard->setRouteOpener([owner](const WindowRoute& route) {
            if (owner) {
                owner->openWindow(route);
            }
        });
        boneyard->setTakeOff(
            [owner, self, production](const QString& stripUUID, const QString& kind) {
                if (!self || !self->stripBoard()) {
                    return false;
                }
                const QString boardUUID = self->stripBoard()->stripBoardUUID();
                if (owner) {
                    if (StripBoardViewController* window = stripBoardWindow(*owner, boardUUID)) {
                        return ScheduleReceiving(window->scheduleViewController()->schedule())
                            .unscheduledViewFinishedReceivingStripUUID(stripUUID, kind);
                    }
                }
                return kestrin::moveStripToUnscheduledFromStripBoardUUID(*production, stripUUID,
                                                                         boardUUID);
            });
        // Once it shows its board, the boneyard closes with that board's window.
        QTimer::singleShot(0, boneyard, [owner, self] {
            if (!owner || !self || !self->stripBoard()) {
                return;
            }
            if (StripBoardViewController* window =
                    stripBoardWindow(*owner, self->stripBoard()->stripBoardUUID())) {
                QObject::connect(window, &QObject::destroyed, self, &QWidget::close);
            }
        });
        return boneyard;
    });
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(26, "stripboards boneyard", tarvo::registerBoneyard)
