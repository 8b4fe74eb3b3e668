// The strip window's keyboard focus for a user who may not manage the strip: his header fields
// take neither focus nor clicks, so a click on one must not leave the focus where it was, on the
// step button, where a typed space would step to another strip.

#include "app/strip_editor/strip_window.h"

#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tarvo {
namespace {

TEST(StripWindowFocusTest, ASpaceTypedAfterAClickOnAReadOnlyFieldStaysOnTheStrip) {
    test::StripsFixture f;
    const auto first = f.addStrip(QStringLiteral("Rig lights"), 3);
    const auto second = f.addStrip(QStringLiteral("Wrap"), 3);
    f.signInAs(f.addParticipant(QStringLiteral("Ben"), QStringLiteral("B")));
    StripWindow window(f.production(), nullptr);
    window.setStripsFrom(QStringLiteral("Scenes"));
    window.setStripsList({first->stripUUID(), second->stripUUID()});
    window.setStripUUID(second->stripUUID());
    window.resize(1100, 700);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.cmdPrevStrip()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), window.cmdPrevStrip());

    for (QLineEdit* field : {window.tfTitle(), window.tfSetupMinutes()}) {
        SCOPED_TRACE(field->objectName().toStdString());
        // The click reaches whatever lies under the field, as the field lets it through.
        const QPoint inside = field->mapTo(&window, field->rect().center());
        QWidget* under = window.childAt(inside);
        ASSERT_NE(under, field);
        QTest::mouseClick(under ? under : &window, Qt::LeftButton, {},
                          (under ? under : &window)->mapFrom(&window, inside));
        EXPECT_NE(QApplication::focusWidget(), window.cmdPrevStrip());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window,
                        Qt::Key_Space);
        EXPECT_EQ(window.stripUUID().toStdString(), second->stripUUID().toStdString());
    }
}

}  // namespace
}  // namespace tarvo
