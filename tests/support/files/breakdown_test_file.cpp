// The breakdown tests' rows, written through the record classes.

#include "support/files/breakdown_test_file.h"

#include "kestrin/records/character.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/element_department.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/special_equipment.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_additional_crew.h"
#include "kestrin/records/strip_department_special_equipment.h"
#include "kestrin/records/strip_shot.h"

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

// Inserts the record through the production and gives its key. None of the callers here sets a
// key, so it is read only after the insert. EXPECT_TRUE doesn't stop the test: a refused insert
// marks it as failed, and the caller still gets whatever key the record has.
template <class R>
QString inserted(kestrin::Production& production, const std::shared_ptr<R>& record) {
    EXPECT_TRUE(record->insertIntoDatabase(production, true));
    return record->key();
}

}  // namespace

// Both owner arguments are optional and work apart. addElement("Lamp") makes an element with an
// empty department and the file owner as its owner; naming a department alone makes it that
// department's, still with the file owner.
QString BreakdownTestFile::addElement(const QString& title, const QString& ownerDepartment,
                                      const QString& ownerParticipant) {
    auto element = std::make_shared<kestrin::Element>();
    element->setProductionUUID(production().productionUUID());
    element->setTitle(title);
    element->setDepartmentUUID(ownerDepartment);
    // The fixture's `owner` is read only when no participant is given, so it has to be set before
    // such a call.
    element->setElementOwnerUUID(ownerParticipant.isEmpty() ? owner->participantUUID()
                                                            : ownerParticipant);
    return inserted(production(), element);
}

// Both keys go into the link as they are given. Nothing here checks that the element or the
// department exists, so a test adds those first.
QString BreakdownTestFile::addElementDepartment(const QString& elementUUID,
                                                const QString& departmentUUID) {
    auto link = std::make_shared<kestrin::ElementDepartment>();
    link->setElementUUID(elementUUID);
    link->setDepartmentUUID(departmentUUID);
    return inserted(production(), link);
}

// Two departments meet in this row. `stripDepartmentUUID` is the strip's section that lists the
// element, while `ownerDepartment` goes into the row's own department field and may be another one
// or empty. Without a character the field is written empty.
QString BreakdownTestFile::addElementRow(const QString& stripDepartmentUUID,
                                         const QString& elementUUID, const QString& characterUUID,
                                         const QString& ownerDepartment,
                                         const QString& ownerParticipant) {
    auto row = std::make_shared<kestrin::StripDepartmentElement>();
    row->setStripDepartmentUUID(stripDepartmentUUID);
    row->setElementUUID(elementUUID);
    row->setCharacterUUID(characterUUID);
    row->setDepartmentUUID(ownerDepartment);
    row->setStripDepartmentElementOwnerUUID(ownerParticipant.isEmpty() ? owner->participantUUID()
                                                                       : ownerParticipant);
    return inserted(production(), row);
}

// The number is text, so "12A" is as good as "12". The character belongs to the production alone;
// addStripCharacter puts it on a strip.
QString BreakdownTestFile::addCharacter(const QString& number, const QString& name) {
    auto character = std::make_shared<kestrin::Character>();
    character->setProductionUUID(production().productionUUID());
    character->setCharacterNumber(number);
    character->setCharacterName(name);
    return inserted(production(), character);
}

QString BreakdownTestFile::addStripCharacter(const QString& stripUUID,
                                             const QString& characterUUID) {
    auto link = std::make_shared<kestrin::StripCharacter>();
    link->setStripUUID(stripUUID);
    link->setCharacterUUID(characterUUID);
    return inserted(production(), link);
}

// The order is written as given, so a test can leave gaps or give two sections of a strip the same
// one.
QString BreakdownTestFile::addStripDepartmentWithOrder(const QString& stripUUID,
                                                       const QString& departmentUUID,
                                                       qint64 sortOrder) {
    auto section = std::make_shared<kestrin::StripDepartment>();
    section->setStripUUID(stripUUID);
    section->setDepartmentUUID(departmentUUID);
    section->setSortOrder(sortOrder);
    return inserted(production(), section);
}

// Makes two rows, a title and the crew line that points to it, and gives the key of the crew line.
// The title is new at each call: two calls with "Driver" make two title rows with different keys.
QString BreakdownTestFile::addCrew(const QString& stripDepartmentUUID, const QString& title,
                                   qint64 quantity) {
    auto crewTitle = std::make_shared<kestrin::DepartmentParticipantTitle>();
    crewTitle->setTitle(title);
    auto crew = std::make_shared<kestrin::StripDepartmentAdditionalCrew>();
    crew->setStripDepartmentUUID(stripDepartmentUUID);
    // The title is inserted here, before the crew line, because the line needs its key.
    crew->setDepartmentParticipantTitleUUID(inserted(production(), crewTitle));
    crew->setQuantity(quantity);
    return inserted(production(), crew);
}

// Works as addCrew does: a new equipment item first, then the strip department's line with its
// quantity. The key given back is the line's; the item's own key has to be read from that line.
QString BreakdownTestFile::addEquipment(const QString& stripDepartmentUUID, const QString& title,
                                        qint64 quantity) {
    auto item = std::make_shared<kestrin::SpecialEquipment>();
    item->setTitle(title);
    auto equipment = std::make_shared<kestrin::StripDepartmentSpecialEquipment>();
    equipment->setStripDepartmentUUID(stripDepartmentUUID);
    equipment->setSpecialEquipmentUUID(inserted(production(), item));
    equipment->setQuantity(quantity);
    return inserted(production(), equipment);
}

QString BreakdownTestFile::addShot(const QString& stripUUID, const QString& description,
                                   qint64 sortOrder) {
    auto shot = std::make_shared<kestrin::StripShot>();
    shot->setStripUUID(stripUUID);
    shot->setDescription(description);
    shot->setSortOrder(sortOrder);
    return inserted(production(), shot);
}

// Writes the column with SQL, with no record object involved. The number is turned into text
// because the bound values are a list of strings. A key that matches no department changes nothing
// and raises no error in SQLite.
void BreakdownTestFile::setSpecialType(const QString& departmentUUID, qint64 type) {
    file().execute("UPDATE tblDepartment SET SpecialDepartmentType = ? WHERE DepartmentUUID = ?",
                   {QString::number(type), departmentUUID});
}

// Adds the participant, signs them in, then sets the department their permissions come from. The
// last two steps can't change places: currentUser() has to be asked after the sign-in, or the
// department would go to the user who was signed in before.
QString BreakdownTestFile::signInAsMemberOf(const QString& departmentUUID) {
    const QString member =
        addParticipant(QStringLiteral("Mia"), QStringLiteral("Member"), departmentUUID);
    signInAs(member);
    production().currentUser()->setPermissionsDepartmentUUID(departmentUUID);
    return member;
}

}  // namespace tarvo::test
