// The character editor's lists: elements under their departments without the links another
// department owns, and the strip breakdown rows under their elements.

#include "app/characters/character_editor_lists.h"
#include "characters_test_file.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

QStringList texts(const std::vector<CharacterElementRow>& rows) {
    QStringList list;
    for (const auto& row : rows) {
        if (const auto* department = std::get_if<kestrin::DepartmentPtr>(&row)) {
            list << QStringLiteral("D:") + (*department)->title();
        } else {
            list << std::get<kestrin::CharacterElementDepartmentPtr>(row)->notes();
        }
    }
    return list;
}

TEST(CharacterEditorLists, ElementsUnderTheirDepartmentsForTheUsersDepartment) {
    CharactersTestFile test;
    test.addCharacter(QStringLiteral("c"), QStringLiteral("1"), QStringLiteral("ANNA"), QString());
    test.file.execute(
        "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder, DeletedFlag) "
        "VALUES ('wardrobe', 'Wardrobe', 1, 0), ('props', 'Props', 2, 0)");
    test.file.execute(
        "INSERT INTO tblElement (ElementUUID, Title, DeletedFlag) VALUES "
        "('coat', 'Coat', 0), ('hat', 'Hat', 0), ('cane', 'Cane', 0)");
    test.file.execute(
        "INSERT INTO tblCharacterElementDepartment (CharacterElementDepartmentUUID, "
        "CharacterUUID, ElementUUID, DepartmentUUID, Notes, DepartmentOwnerUUID, DeletedFlag) "
        "VALUES ('l1', 'c', 'hat', 'wardrobe', 'hat', '', 0), "
        "('l2', 'c', 'coat', 'wardrobe', 'coat', '', 0), "
        "('l3', 'c', 'cane', 'props', 'cane', 'props', 0)");
    CharacterEditorLists lists(test.production());
    lists.refreshElements(QStringLiteral("c"), QString());
    EXPECT_EQ(
        texts(lists.elements()),
        (QStringList{QStringLiteral("D:Wardrobe"), QStringLiteral("coat"), QStringLiteral("hat")}));
    lists.refreshElements(QStringLiteral("c"), QStringLiteral("props"));
    EXPECT_EQ(
        texts(lists.elements()),
        (QStringList{QStringLiteral("D:Wardrobe"), QStringLiteral("coat"), QStringLiteral("hat"),
                     QStringLiteral("D:Props"), QStringLiteral("cane")}));
}

}  // namespace
}  // namespace tarvo::test
