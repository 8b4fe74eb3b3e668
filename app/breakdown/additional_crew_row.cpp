// The additional-crew row's texts and delete question.

#include "app/breakdown/additional_crew_row.h"

#include "app/breakdown/tr.h"
#include "app/common/record_lookup.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/special_equipment.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using breakdown::Tr;

}  // namespace

// Turns a record of one of three types into a row holding its kind, a title looked up by UUID and
// a quantity, then picks the delete button's wording from that kind alone. Each factory starts
// from a default row and fills the private fields with what it needs, so the row holds no link to
// the record or the production and doesn't follow later changes to either.
AdditionalCrewRow AdditionalCrewRow::forStripDepartmentAdditionalCrew(
    kestrin::Production& production, const kestrin::StripDepartmentAdditionalCrew& crew) {
    AdditionalCrewRow row;
    row.m_kind = Kind::StripCrew;
    row.m_title = titleForKey<kestrin::DepartmentParticipantTitle>(
        production, crew.departmentParticipantTitleUUID());
    row.m_quantity = crew.quantity();
    return row;
}

AdditionalCrewRow AdditionalCrewRow::forStripDepartmentSpecialEquipment(
    kestrin::Production& production, const kestrin::StripDepartmentSpecialEquipment& equipment) {
    AdditionalCrewRow row;
    row.m_kind = Kind::StripEquipment;
    const auto item = kestrin::getRecordForUUID<kestrin::SpecialEquipment>(
        production, equipment.specialEquipmentUUID());
    // The equipment record may no longer be found; the title is then empty, and the row still
    // carries its quantity.
    row.m_title = item ? item->title() : QString();
    row.m_quantity = equipment.quantity();
    return row;
}

AdditionalCrewRow AdditionalCrewRow::forAdditionalCrew(kestrin::Production& production,
                                                       const kestrin::AdditionalCrew& crew) {
    AdditionalCrewRow row;
    row.m_kind = Kind::ShootDayCrew;
    row.m_title = titleForKey<kestrin::DepartmentParticipantTitle>(
        production, crew.departmentParticipantTitleUUID());
    row.m_quantity = crew.quantity();
    return row;
}

// The name is a fixed key left untranslated, while title and message go through Tr. Both crew
// kinds share the second answer, so only equipment is tested for.
AdditionalCrewRow::DeleteQuestion AdditionalCrewRow::deleteQuestion() const {
    if (m_kind == Kind::StripEquipment) {
        return {QStringLiteral("deleteSpecialEquipment"), Tr::tr("Delete Special Equipment"),
                Tr::tr("Are you sure you want to delete this special equipment?")};
    }
    return {QStringLiteral("deleteAdditionalCrew"), Tr::tr("Delete Additional Crew"),
            Tr::tr("Are you sure you want to delete this additional crew?")};
}

QString AdditionalCrewRow::deleteToolTip() const {
    switch (m_kind) {
        case Kind::StripCrew:
            return Tr::tr("Delete additional crew.");
        case Kind::StripEquipment:
            return Tr::tr("Delete Special Equipment");
        // Shoot-day rows leave the switch for the empty string at the end. With no default label,
        // a compiler can warn when a new kind is not handled.
        case Kind::ShootDayCrew:
            break;
    }
    return {};
}

}  // namespace tarvo
