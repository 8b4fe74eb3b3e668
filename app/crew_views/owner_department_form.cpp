/*
 * Turns the production's departments and their titles into two sorted lists and tracks the choice
 * in each as an index, with -1 for no choice. The constructor loads the departments, looks up the
 * default one in the production settings and only then its titles, because the title list belongs
 * to the chosen department. Each later change of department goes through loadTitles, which drops
 * the title choice before it refills the list. The final check reads the two indexes along with
 * the names it is given.
 */
#include "app/crew_views/owner_department_form.h"

#include "app/crew_views/tr.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/crew/department_lookups.h"
#include "kestrin/crew/department_participant_title_record.h"
#include "kestrin/crew/department_participant_title_repository.h"
#include "kestrin/records/participant.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using crew_views::Tr;

template <class R>
int indexOfTitleText(const kestrin::RecordList<R>& list, const QString& text) {
    // The first of several equal titles wins, so a second record with the same text can't be
    // reached this way.
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->title() == text) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

template <class R>
int indexOfKey(const kestrin::RecordList<R>& list, const QString& key) {
    // An empty key matches nothing, not even a record whose own key is empty, so an empty setting
    // leaves the choice at -1.
    for (size_t i = 0; !key.isEmpty() && i < list.size(); ++i) {
        if (list[i]->key() == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

OwnerDepartmentForm::OwnerDepartmentForm(kestrin::Production& production)
    : m_production(production) {
    {
        kestrin::RetainedRecords<kestrin::Department> departments(production);
        departments.retainAll();
        m_departments = departments.list();
    }
    kestrin::sortWithComparison(
        m_departments, static_cast<int (*)(const kestrin::Department&, const kestrin::Department&)>(
                           kestrin::sortByTitle));
    // Looked up after the sort, since the index must point into the list in its final order.
    m_department = indexOfKey(
        m_departments,
        kestrin::settingValueForKey(
            production, QString::fromLatin1(kestrin::TRDefaultNewProductionUserDepartment)));
    // Without a default department the title setting is not read. loadTitles resets m_title, so
    // the default title has to be set after it.
    if (m_department >= 0) {
        loadTitles();
        m_title = indexOfKey(
            m_titles,
            kestrin::settingValueForKey(
                production, QString::fromLatin1(kestrin::TRDefaultNewProductionUserTitle)));
    }
}

QString OwnerDepartmentForm::firstName() const {
    const auto user = m_production.currentUser();
    // Without a current user the sheet's name field simply starts empty.
    return user ? user->firstName() : QString();
}

QString OwnerDepartmentForm::lastName() const {
    const auto user = m_production.currentUser();
    return user ? user->lastName() : QString();
}

int OwnerDepartmentForm::indexOfDepartment(const QString& text) const {
    return indexOfTitleText(m_departments, text);
}

int OwnerDepartmentForm::indexOfTitle(const QString& text) const {
    return indexOfTitleText(m_titles, text);
}

void OwnerDepartmentForm::loadTitles() {
    // Cleared before the test, so that choosing no department leaves neither old titles nor an
    // index into them.
    m_titles.clear();
    m_title = -1;
    if (m_department < 0) {
        return;
    }
    kestrin::RetainedRecords<kestrin::DepartmentParticipantTitle> titles(m_production);
    kestrin::retainDepartmentParticipantTitlesForDepartmentUUID(
        m_production, titles.list(),
        m_departments[static_cast<size_t>(m_department)]->departmentUUID());
    m_titles = titles.list();
    kestrin::sortWithComparison(
        m_titles,
        static_cast<int (*)(const kestrin::DepartmentParticipantTitle&,
                            const kestrin::DepartmentParticipantTitle&)>(kestrin::sortByTitle));
}

void OwnerDepartmentForm::selectDepartment(int index) {
    // An index out of range counts as no choice: with 4 departments 3 is kept, while 4 and -1 both
    // give -1.
    m_department = index >= 0 && index < static_cast<int>(m_departments.size()) ? index : -1;
    loadTitles();
}

void OwnerDepartmentForm::selectTitle(int index) {
    m_title = index >= 0 && index < static_cast<int>(m_titles.size()) ? index : -1;
}

QString OwnerDepartmentForm::selectedDepartmentUUID() const {
    return m_department >= 0 ? m_departments[static_cast<size_t>(m_department)]->departmentUUID()
                             : QString();
}

QString OwnerDepartmentForm::selectedTitleUUID() const {
    return m_title >= 0 ? m_titles[static_cast<size_t>(m_title)]->departmentParticipantTitleUUID()
                        : QString();
}

std::optional<OwnerDepartmentForm::Problem> OwnerDepartmentForm::check(
    const QString& firstName, const QString& lastName) const {
    const QString names = Tr::tr("Please enter your first and last name.");
    // The tests follow the order of the sheet's fields and stop at the first that fails, so a
    // missing title is reported only when both names and the department are there.
    if (firstName.isEmpty()) {
        return Problem{QStringLiteral("selectFirstName"), names, false};
    }
    if (lastName.isEmpty()) {
        return Problem{QStringLiteral("selectLastName"), names, false};
    }
    if (m_department < 0) {
        return Problem{QStringLiteral("messageOnly"), Tr::tr("Please select your department."),
                       false};
    }
    if (m_title < 0) {
        return Problem{QStringLiteral("messageOnly"),
                       Tr::tr("Please select your department title."), true};
    }
    return std::nullopt;
}

}  // namespace tarvo
