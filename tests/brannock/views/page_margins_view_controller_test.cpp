// Tests of the margins pane: the stepper puts its value into the field, and the typed text is
// what counts, whatever the stepper shows.

#include "brannock/views/page_margins_view_controller.h"

#include <gtest/gtest.h>
#include <QDoubleSpinBox>
#include <QLineEdit>

namespace brannock {
namespace {

TEST(PageMarginsViewControllerTest, TheFieldsGiveTheMargins) {
    PageMarginsViewController margins;
    margins.setMargins(0.5, 0.25, 0.75, 1.0);
    EXPECT_DOUBLE_EQ(margins.topMargin(), 0.5);
    EXPECT_DOUBLE_EQ(margins.bottomMargin(), 0.25);
    EXPECT_DOUBLE_EQ(margins.leftMargin(), 0.75);
    EXPECT_DOUBLE_EQ(margins.rightMargin(), 1.0);

    margins.tfTop()->stepUp();
    EXPECT_EQ(margins.tfTop()->cleanText(), QStringLiteral("0.55"));
    EXPECT_DOUBLE_EQ(margins.topMargin(), 0.55);
}

TEST(PageMarginsViewControllerTest, ATypedMarginCountsBeforeItIsCommitted) {
    PageMarginsViewController margins;
    margins.setMargins(0.5, 0.5, 0.5, 0.5);
    QLineEdit* text = margins.tfLeft()->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    text->setText(QStringLiteral("1.25 in"));
    EXPECT_DOUBLE_EQ(margins.leftMargin(), 1.25);
    text->setText(QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(margins.leftMargin(), 0.0);
}

}  // namespace
}  // namespace brannock
