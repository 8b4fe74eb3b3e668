/*
 * Translates between a department record and the values of its sheet, and checks and stores those
 * values. One pair of templates serves production and master departments, and the form works on
 * the production department whenever it has one. openingValues() reads the record; save() runs its
 * checks first and touches the record only when all of them pass. A stored record is written
 * through to its file, while a new one is only filled in memory.
 */
#include "app/crew_views/department_editor_form.h"

#include "app/common/shown_record_edit.h"
#include "app/crew_views/tr.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/crew/department_edits.h"
#include "kestrin/crew/department_lookups.h"
#include "kestrin/crew/master_department_repository.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using crew_views::Tr;

// Production and master departments carry the same fields.
template <class R>
DepartmentSheetValues departmentValuesOf(const R& record) {
    // Narrows what the record holds to what the sheet can show. A code of 10, for example, falls
    // outside 1 to 5 and becomes 0, so no button is ticked; a column of 1 becomes -1 for the same
    // reason.
    DepartmentSheetValues values;
    values.title = record.title();
    values.marker = record.flag();
    values.walkieChannel = record.walkieChannel();
    const qint64 code = record.callSheetTimeType();
    values.callTimeCode = code >= kCallTimeOwnCall && code <= kCallTimeSubstitutePhrase ? code : 0;
    // Tests the record's own code, so minutes stored under another code, say 4, stay out of the
    // sheet and the field opens empty.
    if (callTimeShowsMinutes(code)) {
        values.minutes = QString::number(record.callSheetTimePlusMinus());
    }
    values.phrase = record.callSheetSubstitutePhrase();
    const qint64 column = record.backOfCallSheetColumn();
    values.column = column == 0 || column == 2 || column == 3 ? column : -1;
    return values;
}

template <class R>
void applyDepartmentValues(R& record, const DepartmentSheetValues& values) {
    // The way back has no "nothing ticked": a call-time code of 0 is stored as own call (1) and a
    // column of -1 as 0. Empty minutes are stored as 0.
    record.setTitle(values.title);
    record.setFlag(values.marker);
    record.setWalkieChannel(values.walkieChannel);
    record.setCallSheetTimeType(values.callTimeCode > 0 ? values.callTimeCode : kCallTimeOwnCall);
    record.setCallSheetTimePlusMinus(minutesOfText(values.minutes));
    record.setCallSheetSubstitutePhrase(values.phrase);
    record.setBackOfCallSheetColumn(values.column < 0 ? 0 : values.column);
}

}  // namespace

bool callTimeShowsMinutes(qint64 code) {
    return code == kCallTimeCrewCall || code == kCallTimeShootingCall;
}

qint64 minutesOfText(const QString& text) {
    return kestrin::longLongValue(text);
}

DepartmentEditorForm::DepartmentEditorForm(kestrin::Production* production,
                                           kestrin::DepartmentPtr department,
                                           kestrin::MasterData* masterData,
                                           kestrin::MasterDepartmentPtr masterDepartment)
    : m_production(production),
      m_department(std::move(department)),
      m_masterData(masterData),
      m_masterDepartment(std::move(masterDepartment)) {}

// A record counts as new while its key is empty. With neither record set the form also reports
// new.
bool DepartmentEditorForm::isNew() const {
    if (m_department) {
        return m_department->departmentUUID().isEmpty();
    }
    return !m_masterDepartment || m_masterDepartment->masterDepartmentUUID().isEmpty();
}

QString DepartmentEditorForm::heading() const {
    if (editsMaster()) {
        return isNew() ? Tr::tr("Add Master Department") : Tr::tr("Edit Master Department");
    }
    return isNew() ? Tr::tr("Add Department") : Tr::tr("Edit Department");
}

DepartmentSheetValues DepartmentEditorForm::openingValues() const {
    if (m_department) {
        return departmentValuesOf(*m_department);
    }
    // Without any record the sheet opens with the defaults: empty texts, and no call time or
    // column ticked.
    return m_masterDepartment ? departmentValuesOf(*m_masterDepartment) : DepartmentSheetValues{};
}

// A refused write: the record is as the file holds it, and the title field shows its title.
DepartmentEditorForm::SaveResult DepartmentEditorForm::writeFailed(
    const QString& storedTitle) const {
    // Starts from a fresh result, so change flags already set by save() do not leak into a
    // refusal.
    SaveResult result;
    result.message = Tr::tr("The department could not be saved.");
    result.alertName = QStringLiteral("selectTitle");
    result.restoredTitle = storedTitle;
    return result;
}

DepartmentEditorForm::SaveResult DepartmentEditorForm::save(const DepartmentSheetValues& values) {
    SaveResult result;
    // The checks go from title to phrase to duplicate and stop at the first refusal, so the user
    // sees one message at a time and the lookup is not made for a blank title.
    if (values.title.isEmpty()) {
        result.message = Tr::tr("The title cannot be blank.");
        result.alertName = QStringLiteral("selectTitle");
        return result;
    }
    if (values.callTimeCode == kCallTimeSubstitutePhrase && values.phrase.isEmpty()) {
        result.message = Tr::tr("Please enter the substitute phrase.");
        result.alertName = QStringLiteral("enterPhrase");
        return result;
    }
    // The record's own key is left out of the search, so saving under an unchanged title is not a
    // duplicate of itself. The production or master data is tested first because the lookup
    // dereferences it.
    const bool taken =
        m_department
            ? m_production && kestrin::departmentExistsWithTitleExceptForDepartmentUUID(
                                  *m_production, values.title, m_department->departmentUUID())
            : m_masterData && m_masterDepartment &&
                  kestrin::masterDepartmentExistsWithTitleExceptForMasterDepartmentUUID(
                      *m_masterData, values.title, m_masterDepartment->masterDepartmentUUID());
    if (taken) {
        result.message = Tr::tr("%1 already exists.").arg(values.title);
        result.alertName = QStringLiteral("selectTitle");
        // Nothing has been written at this point, so the record still holds the title it had
        // before the edit.
        result.restoredTitle = openingValues().title;
        return result;
    }
    if (m_department) {
        // Compared before the edit, which overwrites the old title and marker; afterwards both
        // comparisons would come out equal. Only production departments report these flags; for a
        // master department they stay false.
        result.titleChanged = m_department->title() != values.title;
        result.markerChanged = m_department->flag() != values.marker;
        // A new department takes the values in memory: the departments list inserts it.
        if (!editShownRecord<kestrin::Department>(
                m_production, m_department, !isNew(), kestrin::changeDepartment,
                [&](kestrin::Department& record) { applyDepartmentValues(record, values); })) {
            // Read after the failed edit, so the title handed back is the one the record holds now
            // and not the one typed.
            return writeFailed(m_department->title());
        }
    } else if (m_masterDepartment) {
        // Same pattern as above, with the master data as the store and the master department's own
        // change function.
        if (!editShownRecord<kestrin::MasterDepartment>(m_masterData, m_masterDepartment, !isNew(),
                                                        kestrin::changeMasterDepartment,
                                                        [&](kestrin::MasterDepartment& record) {
                                                            applyDepartmentValues(record, values);
                                                        })) {
            return writeFailed(m_masterDepartment->title());
        }
    }
    result.saved = true;
    return result;
}

}  // namespace tarvo
