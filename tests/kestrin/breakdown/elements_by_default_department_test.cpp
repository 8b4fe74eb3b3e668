// The elements the user may see sorted out by default department in two queries: an element in
// two departments is in both, one whose only link is deleted has none, and deleted elements and
// another department's own elements are left out; each listed element is retained once.

#include "kestrin/breakdown/element_repository.h"

#include "breakdown_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

TEST(ElementsByDefaultDepartmentTest, DepartmentsAndNoDepartmentFromTwoQueries) {
    BreakdownFixture f;
    Production& production = f.production();
    const QString lamp = f.addElement(QStringLiteral("Lamp"));
    const QString sword = f.addElement(QStringLiteral("Sword"));
    const QString coat = f.addElement(QStringLiteral("Coat"));
    const QString gone = f.addElement(QStringLiteral("Gone"));
    const QString theirs = f.addElement(QStringLiteral("Theirs"));
    const QString loose = f.addElement(QStringLiteral("Loose"));
    f.addElementDepartment(lamp, f.props);
    f.addElementDepartment(lamp, f.wardrobe);
    f.addElementDepartment(sword, f.props);
    const QString unlinked = f.addElementDepartment(coat, f.wardrobe);
    f.addElementDepartment(gone, f.props);
    f.addElementDepartment(theirs, f.props);
    f.file().execute(
        "UPDATE tblElementDepartment SET DeletedFlag = 1 WHERE ElementDepartmentUUID = ?",
        {unlinked});
    f.file().execute("UPDATE tblElement SET DeletedFlag = 1 WHERE ElementUUID = ?", {gone});
    f.file().execute("UPDATE tblElement SET DepartmentUUID = ? WHERE ElementUUID = ?",
                     {f.wardrobe, theirs});

    RecordList<Element> list;
    const auto sorted =
        retainElementsByDefaultDepartmentGlobalOrOwnedByDepartmentUUID(production, list, f.props);
    EXPECT_EQ(list.size(), 4u);
    for (const auto& element : list) {
        EXPECT_EQ(element->userCount(), 1) << element->title().toStdString();
    }
    auto sortedKeys = [](const RecordList<Element>& elements) {
        QStringList keys = keysOf(elements);
        keys.sort();
        return keys;
    };
    QStringList props{lamp, sword};
    props.sort();
    EXPECT_EQ(sortedKeys(sorted.departments.value(f.props)), props);
    EXPECT_EQ(keysOf(sorted.departments.value(f.wardrobe)), QStringList{lamp});
    QStringList none{coat, loose};
    none.sort();
    EXPECT_EQ(sortedKeys(sorted.inNoDepartment), none);
    releaseRecords(production, list, false);
}

}  // namespace
}  // namespace tarvo::test
