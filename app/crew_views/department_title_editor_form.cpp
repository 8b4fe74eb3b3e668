/*
 * Carries the values of the department title sheet to and from one record, either a production
 * title or a master one. openingValues reads the record into plain sheet values, and save checks
 * the edited values before it writes them back through editShownRecord. Two templates do the
 * copying in both directions, so the two record types follow the same rules. The record pointers
 * are the shared state: a set m_title wins over m_masterTitle throughout, and an empty key marks a
 * record that is still new.
 */
#include "app/crew_views/department_title_editor_form.h"

#include "app/common/shown_record_edit.h"
#include "app/crew_views/department_editor_form.h"
#include "app/crew_views/tr.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/crew/department_edits.h"
#include "kestrin/crew/department_participant_title_repository.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using crew_views::Tr;

// Only 0 and 1 become a box state. A stored 2 gives none, and applyTitleValues then skips that
// flag, so the 2 survives a save in which the box was not touched.
std::optional<bool> flagBox(qint64 flag) {
    if (flag == 0 || flag == 1) {
        return flag == 1;
    }
    return std::nullopt;
}

// Works for both record types because they offer the same getters; a getter added here must exist
// on both.
template <class R>
DepartmentTitleSheetValues titleValuesOf(const R& record) {
    DepartmentTitleSheetValues values;
    values.title = record.title();
    values.aboveTheLine = flagBox(record.aboveTheLineFlag());
    values.callSheetHeader = flagBox(record.includeInCallSheetHeaderFlag());
    values.callSheetFooter = flagBox(record.includeInCallSheetFooterFlag());
    values.printSides = flagBox(record.printSidesFlag());
    const qint64 code = record.callSheetTimeType();
    // Codes outside the known set open with no radio button ticked: a stored 7 becomes 0. Saving
    // that 0 unchanged writes kCallTimeFollowDepartment, so an unknown code does not outlive a
    // save.
    values.callTimeCode = code == kCallTimeFollowDepartment ||
                                  (code >= kCallTimeOwnCall && code <= kCallTimeUniqueTime)
                              ? code
                              : 0;
    // Under the other codes the text stays empty even when the record holds an offset. The raw
    // code is tested here, not the cleaned one above.
    if (callTimeShowsMinutes(code)) {
        values.minutes = QString::number(record.callSheetTimePlusMinus());
    }
    return values;
}

// Counterpart of titleValuesOf. The title, time type and offset are written on each call, while a
// flag is written only when its box has a definite state.
template <class R>
void applyTitleValues(R& record, const DepartmentTitleSheetValues& values) {
    record.setTitle(values.title);
    if (values.aboveTheLine) {
        record.setAboveTheLineFlag(*values.aboveTheLine ? 1 : 0);
    }
    if (values.callSheetHeader) {
        record.setIncludeInCallSheetHeaderFlag(*values.callSheetHeader ? 1 : 0);
    }
    if (values.callSheetFooter) {
        record.setIncludeInCallSheetFooterFlag(*values.callSheetFooter ? 1 : 0);
    }
    if (values.printSides) {
        record.setPrintSidesFlag(*values.printSides ? 1 : 0);
    }
    const qint64 code = values.callTimeCode;
    // The range test lets just the own-call to unique-time codes through; 0 and the
    // follow-department code itself both end as kCallTimeFollowDepartment.
    record.setCallSheetTimeType(
        code >= kCallTimeOwnCall && code <= kCallTimeUniqueTime ? code : kCallTimeFollowDepartment);
    record.setCallSheetTimePlusMinus(minutesOfText(values.minutes));
}

}  // namespace

DepartmentTitleEditorForm::DepartmentTitleEditorForm(
    kestrin::Production* production, kestrin::DepartmentParticipantTitlePtr title,
    kestrin::MasterData* masterData, kestrin::MasterDepartmentParticipantTitlePtr masterTitle)
    : m_production(production),
      m_title(std::move(title)),
      m_masterData(masterData),
      m_masterTitle(std::move(masterTitle)) {}

bool DepartmentTitleEditorForm::isNew() const {
    if (m_title) {
        return m_title->departmentParticipantTitleUUID().isEmpty();
    }
    // With no record at all the form counts as new, which also keeps the key from being read
    // through a null pointer.
    return !m_masterTitle || m_masterTitle->masterDepartmentParticipantTitleUUID().isEmpty();
}

QString DepartmentTitleEditorForm::heading() const {
    if (editsMaster()) {
        return isNew() ? Tr::tr("Add Master Department Title")
                       : Tr::tr("Edit Master Department Title");
    }
    return isNew() ? Tr::tr("Add Department Title") : Tr::tr("Edit Department Title");
}

// Reads the record at the time of the call and keeps no copy. save relies on this to learn the
// title from before its own edit.
DepartmentTitleSheetValues DepartmentTitleEditorForm::openingValues() const {
    if (m_title) {
        return titleValuesOf(*m_title);
    }
    return m_masterTitle ? titleValuesOf(*m_masterTitle) : DepartmentTitleSheetValues{};
}

// A refused write: the record is as the file holds it, and the title field shows its title.
DepartmentTitleEditorForm::SaveResult DepartmentTitleEditorForm::writeFailed(
    const QString& storedTitle) const {
    SaveResult result;
    result.title =
        editsMaster() ? Tr::tr("Save Master Department Title") : Tr::tr("Save Department Title");
    result.message = Tr::tr("The title could not be saved.");
    result.restoredTitle = storedTitle;
    return result;
}

// Checks run before any write: first a blank title, then a duplicate. Each early return leaves
// saved false and the record unchanged.
DepartmentTitleEditorForm::SaveResult DepartmentTitleEditorForm::save(
    const DepartmentTitleSheetValues& values) {
    SaveResult result;
    if (values.title.isEmpty()) {
        result.title = Tr::tr("Save Department Title");
        result.message = Tr::tr("The title cannot be blank.");
        return result;
    }
    // Must be read before the edit below, which overwrites the record's title. With "Grip" stored,
    // "GRIP" skips the lookup and "Key Grip" goes through it.
    const QString stored = openingValues().title;
    // A change of case alone is no new name.
    if (values.title.compare(stored, Qt::CaseInsensitive) != 0) {
        // The lookup covers one department and leaves out the record's own key, so the same title
        // may stand in two departments. Without a production or master data to search, the title
        // counts as free.
        const bool taken =
            m_title
                ? m_production &&
                      kestrin::
                          departmentParticipantTitleExistsWithTitleInDepartmentUUIDExceptForDepartmentParticipantTitleUUID(
                              *m_production, values.title, m_title->departmentUUID(),
                              m_title->departmentParticipantTitleUUID())
                : m_masterData && m_masterTitle &&
                      kestrin::
                          masterDepartmentParticipantTitleExistsWithTitleInMasterDepartmentUUIDExceptForMasterDepartmentParticipantTitleUUID(
                              *m_masterData, values.title, m_masterTitle->masterDepartmentUUID(),
                              m_masterTitle->masterDepartmentParticipantTitleUUID());
        if (taken) {
            result.title = editsMaster() ? Tr::tr("Save Master Department Title")
                                         : Tr::tr("Save Department Title");
            result.message = Tr::tr("%1 already exists.").arg(values.title);
            result.restoredTitle = stored;
            return result;
        }
    }
    if (m_title) {
        // A new title takes the values in memory: the departments list inserts it.
        if (!editShownRecord<kestrin::DepartmentParticipantTitle>(
                m_production, m_title, !isNew(), kestrin::changeDepartmentTitle,
                [&](kestrin::DepartmentParticipantTitle& record) {
                    applyTitleValues(record, values);
                })) {
            // The title is read again from the record after the refused write, not taken from the
            // values the user typed.
            return writeFailed(m_title->title());
        }
    } else if (m_masterTitle) {
        if (!editShownRecord<kestrin::MasterDepartmentParticipantTitle>(
                m_masterData, m_masterTitle, !isNew(), kestrin::changeMasterDepartmentTitle,
                [&](kestrin::MasterDepartmentParticipantTitle& record) {
                    applyTitleValues(record, values);
                })) {
            return writeFailed(m_masterTitle->title());
        }
    }
    result.saved = true;
    return result;
}

}  // namespace tarvo
