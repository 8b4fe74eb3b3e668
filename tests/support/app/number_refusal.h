// The refusal of a number past what a number field takes, shown beside the field: the test looks
// for it among the application's visible alerts, checks its words and closes it.

#pragma once

#include "app/shell/dialogs/alert_view_controller.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace tarvo::test {

// Whether the number refusal is shown (in the en_US number style), closing it when it is.
inline ::testing::AssertionResult closeNumberRefusal() {
    AlertViewController* shown = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* alert = qobject_cast<AlertViewController*>(widget);
        shown = alert && alert->isVisible() ? alert : shown;
    }
    if (!shown) {
        return ::testing::AssertionFailure() << "no alert is shown";
    }
    const QString message = shown->message();
    if (shown->title() != QStringLiteral("Number") ||
        message != QStringLiteral("The number must be from -999,999,999 to 999,999,999.")) {
        return ::testing::AssertionFailure()
               << "the alert shown is \"" << shown->title().toStdString() << "\": \""
               << message.toStdString() << "\"";
    }
    shown->alertPanelButtonClicked(1);
    QApplication::processEvents();
    return ::testing::AssertionSuccess();
}

}  // namespace tarvo::test
