// Picks a date in an editor's date field as a user does: its button opens the picker, the day is
// chosen on the calendar (or the erase box ticked) and Save is clicked.

#pragma once

#include "app/crew_views/editor_date_field.h"
#include "app/shell/dialogs/popover.h"
#include "brannock/views/select_date_view_controller.h"

#include <gtest/gtest.h>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDate>
#include <QPushButton>
#include <optional>

namespace tarvo::test {

// Opens the field's picker with its button and saves `date` in it, or erases the date.
inline void pickDate(EditorDateField* field, const std::optional<QDate>& date) {
    field->button()->click();
    ASSERT_TRUE(field->popover());
    auto* picker =
        qobject_cast<brannock::SelectDateViewController*>(field->popover()->contentWidget());
    ASSERT_TRUE(picker);
    if (date) {
        picker->dpDatePicker()->setSelectedDate(*date);
    } else {
        picker->chkEraseDate()->click();
    }
    QPushButton* save = nullptr;
    for (QPushButton* button : picker->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Save")) {
            save = button;
        }
    }
    ASSERT_TRUE(save);
    save->click();
    EXPECT_FALSE(field->popover());
}

}  // namespace tarvo::test
