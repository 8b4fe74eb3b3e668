/*
 * Builds the one-button alerts of the calendar views and shows them in a popover anchored to a
 * control or to a rectangle of a view. Both overloads of showCalendarMessage get their alert from
 * the same private builder, which also wires the button's answer, so they differ only in where the
 * popover points. The write-failure message goes through the control overload with its texts taken
 * from write_failure.h.
 */
#include "app/calendar_views/calendar_message.h"

#include "app/calendar_views/tr.h"
#include "app/calendar_views/write_failure.h"
#include "app/shell/dialogs/alert_view_controller.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

namespace tarvo {

namespace {

// The message with its one button "Ok", the default; the click closes it and hands the focus on.
AlertViewController* newCalendarMessage(const QString& name, const QString& title,
                                        const QString& message, QWidget* focusAfter) {
    auto* alert = new AlertViewController(name, title, message, calendar_views::Tr::tr("Ok"),
                                          QString(), QString(), 1, 0);
    // QPointer turns null when its widget is destroyed, so a click that comes after the widget has
    // gone, or when none was given, only closes the alert.
    alert->setAnswer([alert, focus = QPointer<QWidget>(focusAfter)](AlertAnswer) {
        alert->dismiss();
        if (focus) {
            focus->setFocus(Qt::OtherFocusReason);
        }
    });
    return alert;
}

}  // namespace

AlertViewController* showCalendarMessage(const QString& name, const QString& title,
                                         const QString& message, QWidget* control,
                                         QWidget* focusAfter) {
    AlertViewController* alert = newCalendarMessage(name, title, message, focusAfter);
    alert->showInPopover(control);
    return alert;
}

AlertViewController* showCalendarMessage(const QString& name, const QString& title,
                                         const QString& message, const QRect& rect, QWidget* ofView,
                                         QWidget* focusAfter) {
    AlertViewController* alert = newCalendarMessage(name, title, message, focusAfter);
    alert->showInPopoverRelativeToRect(rect, ofView);
    return alert;
}

AlertViewController* showWriteFailure(QWidget* control) {
    return showCalendarMessage(AlertViewController::kMessageOnly, writeFailureTitle(),
                               writeFailureMessage(), control);
}

}  // namespace tarvo
