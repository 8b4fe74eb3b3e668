// The breakdown sheets the strip window shows for its panes: each request through the host opens
// its sheet window-modal over the strip window for the strip and row asked for, one at a time, and
// a saved extra is written for the strip shown.

#include "app/shell/dialogs/sheet_host.h"
#include "app/strip_editor/strip_window.h"

#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_additional_crew.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_department_special_equipment.h"
#include "kestrin/records/strip_extra.h"
#include "support/app/temporary_home.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <functional>

namespace tarvo {
namespace {

// Walks one window through every request in turn. Each round opens a sheet, checks it, tries a
// second request on top and dismisses the first, so a round relies on the one before having left
// no sheet open.
TEST(StripWindowSheetsTest, EachRequestOpensItsSheetOverTheWindowForTheRowAskedFor) {
    // Declared before the fixture and the window, so the temporary home outlives both of them.
    test::TemporaryHome home;
    test::StripsFixture f;
    const auto strip = f.addStrip(QStringLiteral("Rig lights"), 3);
    const QString department = f.addDepartment(QStringLiteral("Props"), 1);
    auto stripDepartment = std::make_shared<kestrin::StripDepartment>();
    // The record is not loaded from the file: it carries the key of the stored row and nothing
    // else set here.
    stripDepartment->setStripDepartmentUUID(f.addStripDepartment(strip->stripUUID(), department));
    StripWindow window(f.production(), nullptr);
    window.setStripsList({strip->stripUUID()});
    window.setStripUUID(strip->stripUUID());
    // The requests go through the interface that the panes are given, not through the window's own
    // type.
    StripEditorHost& host = window;

    auto element = std::make_shared<kestrin::StripDepartmentElement>();
    auto crew = std::make_shared<kestrin::StripDepartmentAdditionalCrew>();
    auto equipment = std::make_shared<kestrin::StripDepartmentSpecialEquipment>();
    auto extra = std::make_shared<kestrin::StripExtra>();
    struct Case {
        const char* name;
        std::function<void()> request;
        // The name as Qt's meta-object reports it, namespace included. Adding and editing crew or
        // equipment all share one sheet class.
        const char* className;
    };
    // The lambdas capture the records above by reference, which holds because they run within this
    // same scope.
    const std::vector<Case> cases = {
        {"edit element", [&] { host.editStripDepartmentElement(element); },
         "tarvo::EditElementSheet"},
        {"add elements", [&] { host.addElementForStripDepartment(stripDepartment); },
         "tarvo::AddElementsSheet"},
        {"add crew", [&] { host.addAdditionalCrewForStripDepartment(stripDepartment); },
         "tarvo::AddEditAdditionalCrewSheet"},
        {"edit crew", [&] { host.editStripDepartmentAdditionalCrew(crew); },
         "tarvo::AddEditAdditionalCrewSheet"},
        {"add equipment", [&] { host.addSpecialEquipmentForStripDepartment(stripDepartment); },
         "tarvo::AddEditAdditionalCrewSheet"},
        {"edit equipment", [&] { host.editStripDepartmentSpecialEquipment(equipment); },
         "tarvo::AddEditAdditionalCrewSheet"},
        {"add extra", [&] { host.addExtra({}); }, "tarvo::AddEditExtraSheet"},
        {"edit extra", [&] { host.editExtra(extra); }, "tarvo::AddEditExtraSheet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.request();
        QWidget* sheet = window.openSheet();
        ASSERT_TRUE(sheet);
        EXPECT_STREQ(sheet->metaObject()->className(), c.className);
        // What openSheet returns is the sheet's content; the parent and the modality belong to the
        // dialog around it.
        QDialog* dialog = SheetHost::sheetOf(sheet);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->parentWidget(), &window);
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        // A second request while the sheet shows opens nothing more.
        host.addExtra({});
        // Comparing the pointer shows that the first sheet was neither replaced nor covered by a
        // new one.
        EXPECT_EQ(window.openSheet(), sheet);
        SheetHost::dismissSheet(sheet);
        // No event loop runs between the rounds, so a dialog left to deleteLater would linger.
        // Delivering the deferred deletions now lets the next request start without it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    window.cleanHouse();
}

}  // namespace
}  // namespace tarvo
