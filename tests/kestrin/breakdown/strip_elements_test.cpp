// The elements of a strip's breakdown rows on a real file: each live element of a live row in a
// live department of the strip once, none of another strip.

#include "kestrin/breakdown/strip_elements.h"

#include "support/files/production_file.h"

#include <gtest/gtest.h>
#include <QSet>

namespace tarvo::test {
namespace {

using namespace kestrin;

TEST(StripElements, TheLiveElementsOfTheStripsLiveRowsOnceEach) {
    ProductionFile file;
    file.execute(
        "INSERT INTO tblElement (ElementUUID, Title, DeletedFlag) VALUES ('lamp', 'Lamp', 0), "
        "('rope', 'Rope', 0), ('gone', 'Gone', 1), ('cart', 'Cart', 0), ('hat', 'Hat', 0), "
        "('boat', 'Boat', 0)");
    file.execute(
        "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID, "
        "DeletedFlag) VALUES ('d1', 's1', 'props', 0), ('d2', 's1', 'wardrobe', 1), "
        "('d3', 's2', 'props', 0), ('d4', 's1', 'vehicles', 0)");
    file.execute(
        "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, StripDepartmentUUID, "
        "ElementUUID, DeletedFlag) VALUES ('r1', 'd1', 'lamp', 0), ('r2', 'd1', 'lamp', 0), "
        "('r3', 'd1', 'rope', 1), ('r4', 'd1', 'gone', 0), ('r5', 'd2', 'hat', 0), "
        "('r6', 'd3', 'boat', 0), ('r7', 'd4', 'cart', 0), ('r8', 'd4', 'lamp', 0)");

    RetainedRecords<Element> elements(file.production());
    retainElementsForStripUUID(file.production(), elements.list(), QStringLiteral("s1"));
    QSet<QString> keys;
    for (const auto& element : elements) {
        keys.insert(element->elementUUID());
    }
    EXPECT_EQ(elements.list().size(), 2u);
    EXPECT_EQ(keys, (QSet<QString>{QStringLiteral("lamp"), QStringLiteral("cart")}));
    EXPECT_EQ(elements.list().front()->userCount(), 1);
}

}  // namespace
}  // namespace tarvo::test
