// The elements window as a widget over a real production file: groups, a refused duplicate title
// with its message, an unchecked last default department and its question; with a screenshot.

#include "app/breakdown/elements_window.h"
#include "breakdown_test_file.h"
#include "support/app/widget_waiting.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QListView>
#include <QStandardItemModel>
#include <QTabWidget>

namespace tarvo {
namespace {

TEST(ElementsWindowTest, ADuplicateTitleIsRefusedAndAnUncheckedDepartmentAsksAboutStrips) {
    test::BreakdownTestFile file;
    const QString props = file.addDepartment(QStringLiteral("Props"), 1);
    const QString camera = file.addDepartment(QStringLiteral("Camera"), 2);
    const QString sword = file.addElement(QStringLiteral("Sword"));
    const QString lamp = file.addElement(QStringLiteral("Lamp"));
    file.addElementDepartment(sword, props);
    file.addElementDepartment(lamp, props);
    file.addElementDepartment(lamp, camera);
    const auto strip = file.addStrip(QStringLiteral("7"));
    file.addElementRow(file.addStripDepartment(strip->stripUUID(), props), lamp);

    ElementsWindow window(file.production(), nullptr);
    window.setRouteArguments({{QStringLiteral("elementUUID"), lamp}});
    window.show();
    window.refreshView();
    ASSERT_TRUE(test::waitFor([&] { return window.bxElement()->isVisible(); }));
    EXPECT_EQ(window.tfTitle()->text(), "Lamp");
    EXPECT_EQ(window.tvElements()->model()->rowCount(), 5);  // Camera, Lamp, Props, Lamp, Sword
    test::saveScreenshot(&window, QStringLiteral("elements_window.png"));

    window.tfTitle()->setText(QStringLiteral("Sword"));
    window.titleEditingEnded();
    ASSERT_TRUE(window.currentAlert());
    EXPECT_EQ(window.currentAlert()->message(), "You already have an element with that title.");
    EXPECT_EQ(window.tfTitle()->text(), "Lamp");
    window.alertViewControllerDidClickButton(window.currentAlert(), 1);

    window.selectElement(sword);
    window.defaultDepartmentToggled(props);
    ASSERT_TRUE(window.currentAlert());
    EXPECT_EQ(window.currentAlert()->alertName(), "removeDepartment");
    EXPECT_EQ(window.tvElements()->model()->index(0, 0).data().toString(), "Not In Any Department");
    window.alertViewControllerDidClickButton(window.currentAlert(), 1);
}

}  // namespace
}  // namespace tarvo
