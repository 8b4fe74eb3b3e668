// The additional-crew editor's rules: lists, offers, override question and save.

#include "app/strip_editor/additional_crew_editor_form.h"

#include "app/common/pick_list_model.h"
#include "app/common/production_lists.h"
#include "app/strip_editor/tr.h"
#include "kestrin/breakdown/pick_list_additions.h"
#include "kestrin/breakdown/special_equipment_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/callsheet/additional_crew_line_writes.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/crew/department_lookups.h"
#include "kestrin/crew/department_participant_title_repository.h"
#include "kestrin/crew/department_title_addition.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/strip_department.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using strip_editor::Tr;

}  // namespace

// The kind is settled once here, and the other methods branch on it. Each case fills a list before
// selecting in it, because the select methods check the index against the list as it stands:
// before the fill, even index 0 would turn into -1.
AdditionalCrewEditorForm::AdditionalCrewEditorForm(kestrin::Production& production, Records records)
    : m_production(production), m_records(std::move(records)) {
    if (m_records.additionalCrew) {
        m_kind = Kind::ShootDayCrew;
    } else if (m_records.stripDepartmentAdditionalCrew) {
        m_kind = Kind::StripCrew;
    } else if (m_records.stripDepartmentSpecialEquipment) {
        m_kind = Kind::StripEquipment;
    } else {
        m_kind = Kind::CallSheetCrew;
    }
    switch (m_kind) {
        case Kind::ShootDayCrew: {
            loadDepartments();
            const auto& crew = *m_records.additionalCrew;
            // The record names only a title, so its department has to be found through the title
            // record. If that record is not found, nothing is selected and the user has to choose
            // again before a save is accepted.
            if (isExisting()) {
                const auto title = kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
                    m_production, crew.departmentParticipantTitleUUID());
                if (title) {
                    // The department goes first: selecting it loads m_titles and resets the title
                    // selection, so a title selected earlier would be lost.
                    selectDepartment(indexOfKey(m_departments, title->departmentUUID()));
                    selectTitle(indexOfKey(m_titles, crew.departmentParticipantTitleUUID()));
                }
                m_initialNeeded = crew.quantity();
            }
            break;
        }
        case Kind::StripCrew: {
            loadDepartments();
            const auto& crew = *m_records.stripDepartmentAdditionalCrew;
            // The line belongs to a strip department, which names the department whose titles are
            // offered. This runs for a new line too, so its strip department must be set before
            // the form is built.
            if (const auto stripDepartment = kestrin::getRecordForUUID<kestrin::StripDepartment>(
                    m_production, crew.stripDepartmentUUID())) {
                selectDepartment(indexOfKey(m_departments, stripDepartment->departmentUUID()));
            }
            // The department is fixed by the strip department, and save() passes only a title and
            // a number to the store, so another choice here could not be written.
            m_departmentListEnabled = false;
            if (isExisting()) {
                selectTitle(indexOfKey(m_titles, crew.departmentParticipantTitleUUID()));
                m_initialNeeded = crew.quantity();
            }
            break;
        }
        case Kind::StripEquipment: {
            loadEquipment();
            const auto& equipment = *m_records.stripDepartmentSpecialEquipment;
            selectEquipment(indexOfKey(m_specialEquipment, equipment.specialEquipmentUUID()));
            // Taken from the record whether it is new or stored, while the two crew kinds above
            // keep 0 for a new record.
            m_initialNeeded = equipment.quantity();
            break;
        }
        case Kind::CallSheetCrew: {
            // The one department listed here comes from a lookup and not from loadDepartments(),
            // so close() must not give back a use of it.
            m_departmentsCounted = false;
            // This is also the kind chosen when no record was handed in. An empty line is made
            // then, because isExisting(), storedQuantity(), asksOverride() and save() dereference
            // it without a check.
            if (!m_records.scheduledDepartmentAdditionalCrew) {
                m_records.scheduledDepartmentAdditionalCrew =
                    std::make_shared<kestrin::ScheduledDepartmentAdditionalCrew>();
            }
            const auto& line = *m_records.scheduledDepartmentAdditionalCrew;
            const auto scheduled = kestrin::getRecordForUUID<kestrin::ScheduledDepartment>(
                m_production, line.scheduledDepartmentUUID());
            // Two lookups lead from the line to its department, and either may find nothing. The
            // department and title lists then stay empty, the selectTitle() below ends at -1, and
            // save() refuses for want of a title.
            if (const auto department = scheduled ? kestrin::getRecordForUUID<kestrin::Department>(
                                                        m_production, scheduled->departmentUUID())
                                                  : nullptr) {
                m_departments.push_back(department);
                selectDepartment(0);
            }
            m_departmentListEnabled = false;
            selectTitle(indexOfKey(m_titles, line.departmentParticipantTitleUUID()));
            m_initialNeeded = line.quantity();
            break;
        }
    }
    // Without a current user the title list stays closed to typing. Otherwise either the file
    // owner flag or the schedule owner role is enough.
    if (const auto user = m_production.currentUser()) {
        m_titleListEditable =
            user->fileOwnerFlag() == 1 ||
            kestrin::participantUUIDHasRoleForUnitRoleType(m_production, user->participantUUID(),
                                                           kestrin::kUnitRoleScheduleOwner);
    }
}

AdditionalCrewEditorForm::~AdditionalCrewEditorForm() {
    close();
}

// Sorting has to be done before any selection, since a selection is a plain index into this list.
void AdditionalCrewEditorForm::loadDepartments() {
    kestrin::retainRecordsAll(m_production, m_departments);
    kestrin::mergeSort(m_departments, [](const auto& first, const auto& second) {
        return kestrin::sortByTitle(*first, *second) < 0;
    });
}

// The list is narrowed by the current user's permissions department; with no user an empty
// identifier is passed.
void AdditionalCrewEditorForm::loadEquipment() {
    kestrin::retainSpecialEquipmentForDepartmentUUID(m_production, m_specialEquipment,
                                                     currentUserPermissionsDepartment());
    kestrin::mergeSort(m_specialEquipment, [](const auto& first, const auto& second) {
        return kestrin::sortSpecialEquipmentByTitle(*first, *second) < 0;
    });
}

QString AdditionalCrewEditorForm::currentUserPermissionsDepartment() const {
    const auto user = m_production.currentUser();
    return user ? user->permissionsDepartmentUUID() : QString();
}

// Each case dereferences the record of its own kind, which the constructor has made sure is there.
bool AdditionalCrewEditorForm::isExisting() const {
    switch (m_kind) {
        case Kind::ShootDayCrew:
            return !m_records.additionalCrew->key().isEmpty();
        case Kind::StripCrew:
            return !m_records.stripDepartmentAdditionalCrew->key().isEmpty();
        case Kind::StripEquipment:
            return !m_records.stripDepartmentSpecialEquipment->key().isEmpty();
        case Kind::CallSheetCrew:
            return !m_records.scheduledDepartmentAdditionalCrew->key().isEmpty();
    }
    return false;
}

QStringList AdditionalCrewEditorForm::firstListTitles() const {
    return isEquipment() ? recordTitles(m_specialEquipment) : recordTitles(m_departments);
}

QStringList AdditionalCrewEditorForm::titleListTitles() const {
    return recordTitles(m_titles);
}

// Titles belong to one department, so the old ones are given back before the list is emptied and
// the new ones are loaded. The title selection is dropped even when the same department is chosen
// again. An index out of range, such as 3 in a list of three, counts as none and leaves the titles
// empty.
void AdditionalCrewEditorForm::selectDepartment(int index) {
    if (m_closed || isEquipment()) {
        return;
    }
    kestrin::releaseRecords(m_production, m_titles, false);
    m_titles.clear();
    m_selectedTitle = -1;
    m_selectedDepartment =
        index >= 0 && index < static_cast<int>(m_departments.size()) ? index : -1;
    if (m_selectedDepartment >= 0) {
        kestrin::retainDepartmentParticipantTitlesForDepartmentUUID(
            m_production, m_titles, m_departments[static_cast<size_t>(index)]->departmentUUID());
    }
}

// An index that does not fit the current titles clears the selection, so the -1 of a failed search
// can be passed straight in.
void AdditionalCrewEditorForm::selectTitle(int index) {
    if (!m_closed) {
        m_selectedTitle = index >= 0 && index < static_cast<int>(m_titles.size()) ? index : -1;
    }
}

void AdditionalCrewEditorForm::selectEquipment(int index) {
    if (!m_closed) {
        m_selectedEquipment =
            index >= 0 && index < static_cast<int>(m_specialEquipment.size()) ? index : -1;
    }
}

int AdditionalCrewEditorForm::indexOfFirstListTitle(const QString& text) const {
    return isEquipment()
               ? indexOfPickListTitle(m_specialEquipment, text, PickListMatch::IgnoringCase)
               : indexOfPickListTitle(m_departments, text, PickListMatch::IgnoringCase);
}

int AdditionalCrewEditorForm::indexOfTitle(const QString& text) const {
    return indexOfPickListTitle(m_titles, text, PickListMatch::IgnoringCase);
}

// Reads the record and not the typed number, so the sheet can put the old quantity back when an
// override is declined.
qint64 AdditionalCrewEditorForm::storedQuantity() const {
    switch (m_kind) {
        case Kind::ShootDayCrew:
            return m_records.additionalCrew->quantity();
        case Kind::StripCrew:
            return m_records.stripDepartmentAdditionalCrew->quantity();
        case Kind::StripEquipment:
            return m_records.stripDepartmentSpecialEquipment->quantity();
        case Kind::CallSheetCrew:
            return m_records.scheduledDepartmentAdditionalCrew->quantity();
    }
    return 0;
}

// With source 1, flag 0 and quantity 4, typing 4 asks nothing and typing 6 asks. Once the user has
// agreed, m_overridden stops further questions for this form, although the line's own flag is
// still 0.
bool AdditionalCrewEditorForm::asksOverride(qint64 needed) const {
    if (m_kind != Kind::CallSheetCrew || m_overridden) {
        return false;
    }
    const auto& line = *m_records.scheduledDepartmentAdditionalCrew;
    return line.source() == 1 && line.callSheetOverrideFlag() == 0 && needed != line.quantity();
}

// The shared line keeps its flag until the save writes it: a Cancel leaves it as it was.
void AdditionalCrewEditorForm::acceptOverride() {
    if (m_kind == Kind::CallSheetCrew) {
        m_overridden = true;
    }
}

// The search ignores case, so typing "dolly" when "Dolly" is listed makes no offer and no
// near-duplicate is added.
bool AdditionalCrewEditorForm::offersNewEquipment(const QString& text) const {
    return isEquipment() && !text.isEmpty() && indexOfFirstListTitle(text) < 0;
}

// A department must be selected, because a new title is stored under it and addTitle() refuses
// without one.
bool AdditionalCrewEditorForm::offersNewTitle(const QString& text) const {
    return !isEquipment() && m_selectedDepartment >= 0 && !text.isEmpty() && indexOfTitle(text) < 0;
}

bool AdditionalCrewEditorForm::addSpecialEquipment(const QString& title) {
    if (!isEquipment() || m_closed) {
        return false;
    }
    // The new item is tied to the department of the line's strip department. If there is no such
    // record, the item is added with an empty department identifier.
    const QString stripDepartmentUUID =
        m_records.stripDepartmentSpecialEquipment->stripDepartmentUUID();
    const auto stripDepartment = stripDepartmentUUID.isEmpty()
                                     ? nullptr
                                     : kestrin::getRecordForUUID<kestrin::StripDepartment>(
                                           m_production, stripDepartmentUUID);
    const auto item = kestrin::addSpecialEquipment(
        m_production, title, stripDepartment ? stripDepartment->departmentUUID() : QString());
    if (!item) {
        return false;
    }
    // The item joins the list only after a successful insert. From then on close() gives back a
    // use of it like any other entry.
    m_specialEquipment.push_back(item);
    kestrin::mergeSort(m_specialEquipment, [](const auto& first, const auto& second) {
        return kestrin::sortSpecialEquipmentByTitle(*first, *second) < 0;
    });
    // Sorting may move the new item and shift the others, so the old index no longer counts and
    // the item is found again by key. Appended at index 3 and sorted to second place, it is
    // selected as index 1.
    selectEquipment(indexOfKey(m_specialEquipment, item->key()));
    return true;
}

bool AdditionalCrewEditorForm::addTitle(const QString& title) {
    if (isEquipment() || m_closed || m_selectedDepartment < 0) {
        return false;
    }
    // The count plus one goes along with the title: with four titles listed the new one gets 5.
    const auto record = kestrin::addDepartmentParticipantTitle(
        m_production, m_departments[static_cast<size_t>(m_selectedDepartment)]->departmentUUID(),
        title, static_cast<qint64>(m_titles.size()) + 1);
    if (!record) {
        return false;
    }
    m_titles.push_back(record);
    // The list is not sorted again, so the new title is still last: the fifth title has index 4.
    m_selectedTitle = static_cast<int>(m_titles.size()) - 1;
    return true;
}

// The choice is checked before the number, so a form with neither reports the missing choice. Both
// checks come before any write, and a refusal from them leaves the record untouched.
std::optional<AdditionalCrewEditorForm::Refusal> AdditionalCrewEditorForm::save(qint64 needed,
                                                                                bool* addedNew) {
    const QString title =
        isEquipment() ? Tr::tr("Save Special Equipment") : Tr::tr("Save Additional Crew");
    if (isEquipment() ? m_selectedEquipment < 0 : m_selectedTitle < 0) {
        return Refusal{title, isEquipment() ? Tr::tr("Please select the Special Equipment.")
                                            : Tr::tr("Please select the Department and Title.")};
    }
    // Zero is refused as well as negative numbers, so a line cannot be cleared by saving it with
    // 0.
    if (needed <= 0) {
        return Refusal{title, isEquipment() ? Tr::tr("Please enter the quantity needed.")
                                            : Tr::tr("Please enter the number needed.")};
    }
    const QString titleUUID =
        isEquipment() ? QString() : m_titles[static_cast<size_t>(m_selectedTitle)]->key();
    // Asked before the write, because a stored record has a key and isExisting() would then call
    // every successful save an update.
    const bool inserting = !isExisting();
    bool written = false;
    switch (m_kind) {
        case Kind::ShootDayCrew:
            written = kestrin::storeAdditionalCrew(m_production, m_records.additionalCrew,
                                                   titleUUID, needed);
            break;
        case Kind::StripCrew:
            written = kestrin::storeStripDepartmentAdditionalCrew(
                m_production, m_records.stripDepartmentAdditionalCrew, titleUUID, needed);
            break;
        case Kind::StripEquipment:
            written = kestrin::storeStripDepartmentSpecialEquipment(
                m_production, m_records.stripDepartmentSpecialEquipment,
                m_specialEquipment[static_cast<size_t>(m_selectedEquipment)]->key(), needed);
            break;
        case Kind::CallSheetCrew:
            // Only this kind passes the override answer on; until this call the agreement is held
            // in the form alone.
            written = kestrin::storeScheduledDepartmentAdditionalCrew(
                m_production, m_records.scheduledDepartmentAdditionalCrew, titleUUID, needed,
                m_overridden);
            break;
    }
    if (!written) {
        // The record logged the database's message and holds what the file holds; the user is
        // told and the sheet stays open over the record as it was.
        return Refusal{title, Tr::tr("The changes could not be saved.")};
    }
    // Set only after a successful write, so on a refusal the caller's variable keeps its value. A
    // null pointer is accepted.
    if (addedNew) {
        *addedNew = inserting;
    }
    return std::nullopt;
}

// Runs once: the destructor calls it again after an explicit close, and a second pass must not
// give the same uses back twice. The lists are released before they are cleared, since the release
// works from their entries.
void AdditionalCrewEditorForm::close() {
    if (m_closed) {
        return;
    }
    m_closed = true;
    kestrin::releaseRecords(m_production, m_titles, false);
    kestrin::releaseRecords(m_production, m_specialEquipment, false);
    // False for the call-sheet kind, whose department was looked up without being retained by
    // loadDepartments().
    if (m_departmentsCounted) {
        kestrin::releaseRecords(m_production, m_departments, false);
    }
    m_titles.clear();
    m_specialEquipment.clear();
    m_departments.clear();
}

}  // namespace tarvo
