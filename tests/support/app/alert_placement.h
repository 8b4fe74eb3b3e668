// Where an alert's popover stands.

#pragma once

#include "app/shell/dialogs/alert_view_controller.h"

#include <gtest/gtest.h>
#include <QRect>
#include <QWidget>

namespace tarvo::test {

// The alert's popover is anchored at the whole of `control`.
inline void expectBeside(AlertViewController* alert, QWidget* control) {
    ASSERT_TRUE(alert && alert->parentPopover());
    const QRect anchor(control->mapToGlobal(QPoint(0, 0)), control->size());
    EXPECT_EQ(alert->parentPopover()->anchorRect(), anchor);
}

}  // namespace tarvo::test
