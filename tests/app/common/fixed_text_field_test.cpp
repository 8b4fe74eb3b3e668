// A field a user may not change takes neither typing nor focus nor clicks, and gives up the
// selection and focus it had; made editable again it takes all three.

#include "app/common/fixed_text_field.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace tarvo {
namespace {

TEST(FixedTextField, AFieldNotEditableTakesNoTypingFocusOrSelection) {
    QWidget window;
    auto* field = new QLineEdit(QStringLiteral("KATE"), &window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    field->selectAll();
    ASSERT_TRUE(field->hasFocus());
    setFieldEditable(field, false);
    QApplication::processEvents();
    EXPECT_FALSE(field->hasFocus());
    EXPECT_FALSE(field->hasSelectedText());
    EXPECT_EQ(field->focusPolicy(), Qt::NoFocus);
    // Clicks go through it to the window beneath.
    EXPECT_TRUE(field->testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::keyClicks(field, QStringLiteral("X"));
    EXPECT_EQ(field->text(), QStringLiteral("KATE"));

    setFieldEditable(field, true);
    EXPECT_FALSE(field->testAttribute(Qt::WA_TransparentForMouseEvents));
    field->setFocus();
    field->end(false);
    QTest::keyClicks(field, QStringLiteral("Y"));
    EXPECT_EQ(field->text(), QStringLiteral("KATEY"));
}

}  // namespace
}  // namespace tarvo
