// The additional-crew row outside the call sheet over a real production file: its texts and the
// question of its delete button by kind.

#include "app/breakdown/additional_crew_row.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/special_equipment.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Stores one participant title and one equipment item, then builds three rows from records that
// hold just a UUID and a quantity. The expected words "Grip" and "Crane" are set on the stored
// records alone, so each row has to find its title through the production it is given. The
// quantity comes from the record itself, and the factory chosen decides the wording of the delete
// button and its question.
TEST(AdditionalCrewRowTest, ShowsTitleAndNumberAndAsksByKind) {
    test::StripsFixture fixture;
    auto title = std::make_shared<kestrin::DepartmentParticipantTitle>();
    title->setTitle(QStringLiteral("Grip"));
    ASSERT_TRUE(title->insertIntoDatabase(fixture.production(), true));
    auto item = std::make_shared<kestrin::SpecialEquipment>();
    item->setTitle(QStringLiteral("Crane"));
    ASSERT_TRUE(item->insertIntoDatabase(fixture.production(), true));

    // None of these three records is inserted: a row can be made from a line that exists in
    // memory, as long as its UUID leads to a stored title.
    kestrin::StripDepartmentAdditionalCrew crew;
    crew.setDepartmentParticipantTitleUUID(title->key());
    crew.setQuantity(3);
    kestrin::StripDepartmentSpecialEquipment equipment;
    equipment.setSpecialEquipmentUUID(item->key());
    equipment.setQuantity(1);
    kestrin::AdditionalCrew dayCrew;
    // Same title as the strip's crew but 2 instead of 3, so a row made from the wrong record would
    // show up as "Grip 3".
    dayCrew.setDepartmentParticipantTitleUUID(title->key());
    dayCrew.setQuantity(2);

    const auto crewRow =
        AdditionalCrewRow::forStripDepartmentAdditionalCrew(fixture.production(), crew);
    const auto equipmentRow =
        AdditionalCrewRow::forStripDepartmentSpecialEquipment(fixture.production(), equipment);
    const auto dayRow = AdditionalCrewRow::forAdditionalCrew(fixture.production(), dayCrew);
    EXPECT_EQ(crewRow.title() + " " + crewRow.neededText(), "Grip 3");
    EXPECT_EQ(equipmentRow.title() + " " + equipmentRow.neededText(), "Crane 1");
    EXPECT_EQ(dayRow.title() + " " + dayRow.neededText(), "Grip 2");
    EXPECT_EQ(equipmentRow.deleteQuestion().message,
              "Are you sure you want to delete this special equipment?");
    EXPECT_EQ(crewRow.deleteQuestion().message,
              "Are you sure you want to delete this additional crew?");
    EXPECT_EQ(dayRow.deleteQuestion().name, "deleteAdditionalCrew");
    // A strip's lines name their kind on the delete button; the extras casting's row does not.
    EXPECT_EQ(crewRow.deleteToolTip(), "Delete additional crew.");
    EXPECT_EQ(equipmentRow.deleteToolTip(), "Delete Special Equipment");
    EXPECT_EQ(dayRow.deleteToolTip(), QString());
}

}  // namespace
}  // namespace tarvo
