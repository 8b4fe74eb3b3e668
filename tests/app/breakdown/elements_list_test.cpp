// The elements window's rules over a real production file: groups by default department, the
// selected element's tabs, a refused duplicate title, default departments switched and carried
// into strips, and who may change what.

#include "app/breakdown/elements_list.h"
#include "kestrin/records/participant.h"
#include "support/files/breakdown_test_file.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Drives an ElementsList without a window and checks both what it reports and what the tables then
// hold. Tests that edit an existing element fill the file, call refreshView() to read it, pass a
// row's element to selectElement() and then edit the selection. Switching a default department
// takes two steps: toggleDefaultDepartment() changes the element and returns the name of a
// question, and carryDefaultDepartmentChange() with that name applies the change to strips.
QStringList listed(const ElementsList& list) {
    QStringList rows;
    for (const auto& row : list.rows()) {
        // A row holds either a group or an element, so isGroup() has to be asked before either
        // pointer is read.
        rows.append(row.isGroup() ? "# " + row.group->title() : row.element->title());
    }
    return rows;
}

class ElementsListTest : public ::testing::Test {
protected:
    ElementsListTest() {
        camera = file.addDepartment(QStringLiteral("Camera"), 1);
        props = file.addDepartment(QStringLiteral("Props"), 2);
        sword = file.addElement(QStringLiteral("Sword"));
        lamp = file.addElement(QStringLiteral("Lamp"));
        file.addElementDepartment(sword, props);
        file.addElementDepartment(sword, camera);
        file.addElementDepartment(lamp, props);
    }

    // Declared before the list, because members are built in declaration order and the list's
    // initializer uses this file.
    test::BreakdownTestFile file;
    QString camera, props, sword, lamp;
    // Built before the constructor's body adds any department or element, so each test calls
    // refreshView() before it reads rows.
    ElementsList list{file.production()};
};

TEST_F(ElementsListTest, ElementsAreListedUnderEachOfTheirDefaultDepartments) {
    file.addElement(QStringLiteral("Loose"));
    // Like Loose it has no default department, yet it must stay out of the rows because it is
    // given another department.
    file.addElement(QStringLiteral("Private"), QStringLiteral("another department"));
    list.refreshView();
    // Groups follow the departments' order, Camera 1 before Props 2, and titles are sorted within
    // a group: Lamp comes before Sword though it was added later.
    EXPECT_EQ(listed(list), QStringList({"# Not In Any Department", "Loose", "# Camera", "Sword",
                                         "# Props", "Lamp", "Sword"}));
}

TEST_F(ElementsListTest, ATitleOfAnotherListedElementIsRefused) {
    list.refreshView();
    list.selectElement(list.rows()[size_t(list.rowOfElement(lamp))].element);
    EXPECT_EQ(list.changeTitle(QStringLiteral("Sword")), ElementsList::TitleChange::Duplicate);
    EXPECT_EQ(file.file().queryText("SELECT Title FROM tblElement WHERE ElementUUID = ?", {lamp}),
              "Lamp");
    // The comparison is case-sensitive, so "SWORD" passes beside "Sword". "Props" passes below
    // because it is a department's title, not an element's.
    EXPECT_EQ(list.changeTitle(QStringLiteral("SWORD")), ElementsList::TitleChange::Changed);
    EXPECT_EQ(list.changeTitle(QStringLiteral("Props")), ElementsList::TitleChange::Changed);
    EXPECT_EQ(file.file().queryText("SELECT Title FROM tblElement WHERE ElementUUID = ?", {lamp}),
              "Props");
}

TEST_F(ElementsListTest, UncheckingTheLastDefaultDepartmentMovesTheElementAndCanClearStrips) {
    const auto strip = file.addStrip(QStringLiteral("1"));
    const QString section = file.addStripDepartment(strip->stripUUID(), props);
    file.addElementRow(section, lamp);
    list.refreshView();
    list.selectElement(list.rows()[size_t(list.rowOfElement(lamp))].element);
    ASSERT_EQ(list.departmentTab().size(), 2u);  // Props and the strip's section
    EXPECT_EQ(list.stripsTab().size(), 1u);
    EXPECT_EQ(list.toggleDefaultDepartment(props), "removeDepartment");
    EXPECT_EQ(listed(list).mid(0, 2), QStringList({"# Not In Any Department", "Lamp"}));
    // The selection has to outlive the move to another group, since the next call names only the
    // question and not the element.
    ASSERT_TRUE(list.editingElement());
    EXPECT_EQ(list.editingElement()->elementUUID(), lamp);
    ASSERT_TRUE(list.carryDefaultDepartmentChange(QStringLiteral("removeDepartment")));
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblStripDepartmentElement WHERE DeletedFlag = 0"),
              0);
    // Only the element's line leaves the strip; its section stays, even with nothing left in it.
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblStripDepartment WHERE DeletedFlag = 0"), 1);
}

TEST_F(ElementsListTest, YesToAddDepartmentGivesAStripLackingItASectionOneAboveItsHighest) {
    const auto lacking = file.addStrip(QStringLiteral("1"));
    // The highest order, 6, is on a section that does not hold the lamp, whose own section has 2.
    // The new section must get 6 + 1 = 7, not 3.
    file.addStripDepartmentWithOrder(lacking->stripUUID(), props, 6);
    file.addElementRow(file.addStripDepartmentWithOrder(lacking->stripUUID(), camera, 2), lamp);
    const auto holding = file.addStrip(QStringLiteral("2"));
    file.addElementRow(file.addStripDepartmentWithOrder(holding->stripUUID(), props, 1), lamp);
    const QString sound = file.addDepartment(QStringLiteral("Sound"), 3);
    // This strip already has the lamp under Sound, so carrying the change must not book it there a
    // second time.
    file.addElementRow(file.addStripDepartmentWithOrder(holding->stripUUID(), sound, 2), lamp);
    list.refreshView();
    list.selectElement(list.rows()[size_t(list.rowOfElement(lamp))].element);
    EXPECT_EQ(list.toggleDefaultDepartment(sound), "addDepartment");
    ASSERT_TRUE(list.carryDefaultDepartmentChange(QStringLiteral("addDepartment")));
    EXPECT_EQ(file.count("SELECT SortOrder FROM tblStripDepartment WHERE StripUUID = ? AND "
                         "DepartmentUUID = ?",
                         {lacking->stripUUID(), sound}),
              7);
    // The query does not filter on DeletedFlag, so a second line would be counted even if it were
    // flagged as deleted.
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblStripDepartmentElement e JOIN "
                         "tblStripDepartment d USING (StripDepartmentUUID) WHERE d.StripUUID = ? "
                         "AND d.DepartmentUUID = ?",
                         {holding->stripUUID(), sound}),
              1);
}

TEST_F(ElementsListTest, RightsFollowOwnershipOfTheElement) {
    const QString member = file.signInAsMemberOf(props);
    file.production().currentUser()->setDepartmentUUID(props);
    list.refreshView();
    const auto own = list.addElement();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->departmentUUID(), props);
    EXPECT_EQ(own->elementOwnerUUID(), member);
    EXPECT_TRUE(list.ownerRule(*own));
    const auto global = list.rows()[size_t(list.rowOfElement(lamp))].element;
    EXPECT_FALSE(list.ownerRule(*global));
    EXPECT_FALSE(list.mayChangeDefaultDepartments(*global));
    list.selectElement(global);
    // The title is not taken by another element, so Unchanged here comes from the missing right
    // and not from the duplicate check. The refused toggle likewise returns an empty name, leaving
    // no question to ask.
    EXPECT_EQ(list.changeTitle(QStringLiteral("Anything")), ElementsList::TitleChange::Unchanged);
    EXPECT_EQ(list.toggleDefaultDepartment(camera), "");
}

}  // namespace
}  // namespace tarvo
