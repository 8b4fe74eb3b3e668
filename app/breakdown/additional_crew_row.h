// What the additional-crew row shows and asks outside the call sheet: the crew title or the
// special equipment with the number wanted, for a strip's department or a shoot day's extras
// casting, and the question its delete button asks for its kind of line.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/additional_crew.h"
#include "kestrin/records/strip_department_additional_crew.h"
#include "kestrin/records/strip_department_special_equipment.h"

#include <QString>

namespace tarvo {

// Main thread only. One row shows one line of one kind.
class AdditionalCrewRow {
public:
    enum class Kind { StripCrew, StripEquipment, ShootDayCrew };

    struct DeleteQuestion {
        QString name;
        QString title;
        QString message;
    };

    static AdditionalCrewRow forStripDepartmentAdditionalCrew(
        kestrin::Production& production, const kestrin::StripDepartmentAdditionalCrew& crew);
    static AdditionalCrewRow forStripDepartmentSpecialEquipment(
        kestrin::Production& production, const kestrin::StripDepartmentSpecialEquipment& equipment);
    static AdditionalCrewRow forAdditionalCrew(kestrin::Production& production,
                                               const kestrin::AdditionalCrew& crew);

    Kind kind() const { return m_kind; }
    // The title of the crew title or the equipment item ("" when it is gone).
    const QString& title() const { return m_title; }
    QString neededText() const { return QString::number(m_quantity); }
    // The question of the delete button; "Yes" (button 2) sends the delete for the row's record.
    DeleteQuestion deleteQuestion() const;
    // The tool tip of the delete button: a strip's lines name their kind, other rows have none.
    QString deleteToolTip() const;

private:
    Kind m_kind = Kind::StripCrew;
    QString m_title;
    qint64 m_quantity = 0;
};

}  // namespace tarvo
