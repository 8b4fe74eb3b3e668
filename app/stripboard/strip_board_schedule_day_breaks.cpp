// The schedule's Day Breaks button: what the board as it stands leads to (the question whether
// to clear the days a board has, the estimate from the strips' durations, or the offer of a run of
// empty days ahead of the strips) and what the answers do. Each write is one unit of work; the
// rows follow the file once it commits.

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/stripboard/day_break_estimate.h"
#include "app/stripboard/schedule_commands.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"

#include <QLocale>
#include <QToolButton>

namespace tarvo {

namespace {

const QString kClearDayBreaks = QStringLiteral("clearDayBreaks");
const QString kInsertDayBreaksOnly = QStringLiteral("insertDayBreaksOnly");
const QString kInsert30DayBreaksOnly = QStringLiteral("insert30DayBreaksOnly");

}  // namespace

void StripBoardScheduleViewController::insertDayBreaks() {
    if (!m_schedule->stripBoard()) {
        return;
    }
    DayBreakEstimate estimate(*m_schedule);
    const InsertDayBreaksDecision decision = estimate.decide();
    using Kind = InsertDayBreaksDecision::Kind;
    if (decision.kind == Kind::EstimateDayBreaks) {
        if (!estimate.calculateDayBreaks()) {
            showDayBreaksFailed();
        }
        return;
    }
    if (decision.kind == Kind::ClearDayBreaks) {
        m_alert = new AlertViewController(
            kClearDayBreaks, tr("Clear Day Breaks"),
            tr("Do you want to make a copy of the stripboard before removing the day breaks?"),
            QStringLiteral("Make a Copy"), QStringLiteral("No Copy"), QStringLiteral("Cancel"), 1,
            3);
        connect(m_alert, &AlertViewController::didClickButton, this,
                [this](AlertViewController* shown, AlertAnswer button) {
                    shown->dismiss();
                    clearDayBreaksAnswered(button);
                });
    } else {
        const QString message =
            decision.kind == Kind::InsertDayBreaksOnly
                ? tr("Estimating where day breaks should occur requires that all strips have an "
                     "estimated duration entered. Since all the strips don't have an estimated "
                     "duration, the day breaks will be inserted before the strips. You can then "
                     "move the appropriate strips into the correct days.")
                // Formatted in the user's locale, as the count is.
                : QStringLiteral(
                      "Estimating where day breaks should occur requires that all "
                      "strips have an estimated duration entered. Since all the strips "
                      "don't have an estimated duration and no calendar has been "
                      "selected, a total of %1 day breaks will be inserted before the "
                      "strips. You can then move the appropriate strips into the "
                      "correct days.")
                      .arg(QLocale().toString(decision.days));
        m_alert = new AlertViewController(decision.kind == Kind::InsertDayBreaksOnly
                                              ? kInsertDayBreaksOnly
                                              : kInsert30DayBreaksOnly,
                                          tr("Insert Day Breaks"), message, QStringLiteral("OK"),
                                          QStringLiteral("Cancel"), QString(), 1, 2);
        // A board with a calendar runs to its phase's working days (0), one without to the count.
        m_alert->setObject(decision.kind == Kind::InsertDayBreaksOnly ? qint64(0) : decision.days);
        connect(m_alert, &AlertViewController::didClickButton, this,
                [this](AlertViewController* shown, AlertAnswer button) {
                    shown->dismiss();
                    insertDayBreaksAnswered(shown->object().toLongLong(), button);
                });
    }
    m_alert->showInPopover(m_insertDayBreaks);
}

void StripBoardScheduleViewController::insertDayBreaksAnswered(qint64 days, AlertAnswer button) {
    if (button == AlertAnswer::First &&
        !DayBreakEstimate(*m_schedule).insertDayBreaksWithDays(days)) {
        showDayBreaksFailed();
    }
}

void StripBoardScheduleViewController::clearDayBreaksAnswered(AlertAnswer button) {
    ScheduleCommands commands(*m_schedule);
    if (button == AlertAnswer::First) {
        if (commands.keepCopyOfBoard(tr("%1 Original")).isEmpty()) {
            showDayBreaksFailed();
            return;
        }
    } else if (button == AlertAnswer::Second) {
        AlertViewController sure(
            AlertViewController::kMessageOnly, tr("Remove Day Breaks"),
            tr("Are you really sure you want to remove all the day breaks without making a copy "
               "of the stripboard first?"),
            tr("No"), tr("Yes"), QString(), 1, 0);
        // Only "Yes" clears; "No" and a window closed without an answer keep the days.
        if (sure.runModal(this) != AlertAnswer::Second) {
            return;
        }
    } else {
        return;
    }
    if (!commands.clearDayBreaks()) {
        showDayBreaksFailed();
    }
}

void StripBoardScheduleViewController::showDayBreaksFailed() {
    m_alert = new AlertViewController(AlertViewController::kMessageOnly, tr("Insert Day Breaks"),
                                      tr("The day breaks were not changed."), tr("Ok"), QString(),
                                      QString(), 1, 1);
    connect(m_alert, &AlertViewController::didClickButton, m_alert,
            [](AlertViewController* shown, AlertAnswer) { shown->dismiss(); });
    m_alert->showInPopover(m_insertDayBreaks);
}

}  // namespace tarvo
