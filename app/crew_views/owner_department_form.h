// What the new production's owner sheet decides, kept apart from its widgets: the departments by
// title with the production's default department and title chosen, a department's titles, and
// the checks of Done. It writes nothing: updateUserDepartmentAndTitle does.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"

#include <QString>
#include <optional>

namespace kestrin {
class Production;
}

namespace tarvo {

// Main thread only; the production outlives the form.
class OwnerDepartmentForm {
public:
    explicit OwnerDepartmentForm(kestrin::Production& production);

    QString firstName() const;
    QString lastName() const;
    const kestrin::RecordList<kestrin::Department>& departments() const { return m_departments; }
    const kestrin::RecordList<kestrin::DepartmentParticipantTitle>& titles() const {
        return m_titles;
    }
    int selectedDepartment() const { return m_department; }
    int selectedTitle() const { return m_title; }
    // Exact, case-sensitive; -1 for no match.
    int indexOfDepartment(const QString& text) const;
    int indexOfTitle(const QString& text) const;

    // Another department (-1: none) empties the title choice and lists its titles.
    void selectDepartment(int index);
    void selectTitle(int index);
    QString selectedDepartmentUUID() const;
    QString selectedTitleUUID() const;

    struct Problem {
        QString alertName;  // "selectFirstName", "selectLastName" or "messageOnly"
        QString message;
        bool atTitle = false;  // shown at the title box, else at the department box
    };
    // The first missing entry; none when Done may hand the entries over.
    std::optional<Problem> check(const QString& firstName, const QString& lastName) const;

private:
    void loadTitles();

    kestrin::Production& m_production;
    kestrin::RecordList<kestrin::Department> m_departments;
    kestrin::RecordList<kestrin::DepartmentParticipantTitle> m_titles;
    int m_department = -1;
    int m_title = -1;
};

}  // namespace tarvo
