/*
 * Holds a person, their membership of a unit and the state of the role boxes while the editor
 * sheet is open. The constructor loads the lists and records and ticks the boxes. From then on the
 * field setters pass their edits on as they are made, through editPerson() and editMembership(),
 * whereas role clicks only change m_roles until save() writes them in one unit of work. cancel()
 * merely gives the held records back and reverts no earlier edit. The records are given back once,
 * by save(), cancel() or the destructor, unless abandon() came first.
 */
#include "app/crew_views/unit_member_editor_form.h"

#include "app/common/shown_record_edit.h"
#include "app/crew_views/crew_rights.h"
#include "app/crew_views/editor_dates.h"
#include "app/crew_views/sharing_box.h"
#include "app/shell/application_defaults.h"
#include "kestrin/calendar/unit_participant_role_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/crew/department_participant_title_record.h"
#include "kestrin/crew/department_participant_title_repository.h"
#include "kestrin/crew/department_repository.h"
#include "kestrin/crew/file_owners.h"
#include "kestrin/crew/master_participant_repository.h"
#include "kestrin/crew/participant_edits.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/unit_member_save.h"

#include <array>
#include <utility>

namespace tarvo {

namespace {

// Save walks the role boxes in this order.
constexpr std::array<std::pair<RoleBox, qint64>, 6> kRoleBoxCodes{{
    {RoleBox::ScheduleOwner, kestrin::kUnitRoleScheduleOwner},
    {RoleBox::StripboardApprover, kestrin::kUnitRoleStripBoardApprover},
    {RoleBox::CallSheetApprover, kestrin::kUnitRoleCallSheetApprover},
    {RoleBox::CallSheetReviewer, kestrin::kUnitRoleCallSheetReviewer},
    {RoleBox::PaperworkPA, kestrin::kUnitRolePaperworkPA},
    {RoleBox::DepartmentHead, kestrin::kUnitRoleDepartmentHead},
}};

// A type that is not in the table comes back as Participant, which the constructor reads as a role
// without a box of its own.
RoleBox boxOfRoleType(qint64 type) {
    for (const auto& [box, code] : kRoleBoxCodes) {
        if (code == type) {
            return box;
        }
    }
    return RoleBox::Participant;
}

}  // namespace

UnitMemberEditorForm::UnitMemberEditorForm(kestrin::Production& production,
                                           kestrin::MasterData* masterData,
                                           kestrin::UnitParticipantPtr member)
    : m_production(production),
      m_masterData(masterData),
      m_member(std::move(member)),
      m_countries(kestrin::countries()) {
    // Only a result below 0 puts the later country first, so countries that compare equal do not
    // ask to change places.
    kestrin::mergeSort(m_countries, [](const kestrin::BuiltInCountry& later,
                                       const kestrin::BuiltInCountry& earlier) {
        return kestrin::sortByCountryName(later, earlier) < 0;
    });
    {
        // The holder lives only for this block, so its list is copied into the member that the
        // department indexes refer to.
        kestrin::RetainedRecords<kestrin::Department> departments(production);
        departments.retainAll();
        m_departments = departments.list();
    }
    // Has to come before any index is taken, since m_departmentIndex counts in this order. The
    // cast picks the overload for departments.
    kestrin::sortWithComparison(
        m_departments, static_cast<int (*)(const kestrin::Department&, const kestrin::Department&)>(
                           kestrin::sortBySortOrder));
    // A membership that is not stored yet skips both lookups: m_heldRoles stays empty and a new
    // person is made below.
    if (isMemberStored()) {
        m_participant = kestrin::retainRecordForUUID<kestrin::Participant>(
            production, m_member->participantUUID());
        kestrin::retainUnitParticipantRolesForUnitParticipantUUID(production, m_heldRoles,
                                                                  m_member->unitParticipantUUID());
    }
    // Also reached when a stored membership's person is not found. The rest of the form uses
    // m_participant without a null test and relies on this.
    if (!m_participant) {
        m_participant = kestrin::newParticipant();
        m_participant->setProductionUUID(production.productionUUID());
    }
    for (int i = 0; i < departmentCount(); ++i) {
        // An empty department key means that none was chosen and must not match; no titles are
        // loaded then.
        if (!m_member->departmentUUID().isEmpty() &&
            m_departments[static_cast<size_t>(i)]->departmentUUID() == m_member->departmentUUID()) {
            m_departmentIndex = i;
            // Loads the department's titles without the below-the-line limit that
            // selectDepartment() sets, so a title outside that limit can still be found and
            // selected for the member who holds it.
            loadTitles(false);
            for (int t = 0; t < titleCount(); ++t) {
                if (m_titles[static_cast<size_t>(t)]->departmentParticipantTitleUUID() ==
                    m_member->departmentParticipantTitleUUID()) {
                    m_titleIndex = t;
                }
            }
            break;
        }
    }
    // For a file owner the held roles are not ticked here; FileOwner is the one box set.
    if (m_participant->fileOwnerFlag() == 1) {
        m_roles.setChecked(RoleBox::FileOwner, true);
    } else {
        bool anyRole = false;
        for (const auto& role : m_heldRoles) {
            const RoleBox box = boxOfRoleType(role->unitRoleType());
            if (box != RoleBox::Participant) {
                m_roles.setChecked(box, true);
            }
            // Counts a role of a type without a box too, so a member holding just such a role is
            // not ticked as a plain Participant.
            anyRole = true;
        }
        if (!anyRole) {
            m_roles.setChecked(RoleBox::Participant, true);
        }
    }
    // Runs after the ticks are set, the same order as in roleClicked(), so the rules meet the
    // boxes as they stand.
    m_roles.configure(roleStandingForCurrentUser(production, m_member->unitUUID()));
    m_editable = CrewRights(production).managesUnitCrew(m_member->unitUUID());
}

UnitMemberEditorForm::~UnitMemberEditorForm() {
    release();
}

void UnitMemberEditorForm::release() {
    // m_held lets this happen once: after save() or cancel() the destructor's call finds nothing
    // left to give back.
    if (m_held) {
        // A person without a stored key was made by newParticipant() rather than retained, so
        // there is nothing to give back. That includes a new person whose save was rolled back.
        if (isPersonStored()) {
            kestrin::releaseRecords(
                m_production, kestrin::RecordList<kestrin::Participant>{m_participant}, false);
        }
        kestrin::releaseRecords(m_production, m_heldRoles, false);
    }
    m_held = false;
}

// Lets go of the roles without releasing them in the production; a later cancel() or the
// destructor then does nothing.
void UnitMemberEditorForm::abandon() {
    m_held = false;
    m_heldRoles.clear();
}

void UnitMemberEditorForm::cancel() {
    release();
}

ParticipantContactFields UnitMemberEditorForm::contactFields() const {
    const kestrin::Participant& p = *m_participant;
    return {p.firstName(),  p.lastName(),     p.companyName(), p.address1(),
            p.address2(),   p.address3(),     p.city(),        p.state(),
            p.postalCode(), p.emailAddress(), p.phone()};
}

QString UnitMemberEditorForm::hireDateText() const {
    return shownDate(m_participant->hireDate());
}

QString UnitMemberEditorForm::terminationDateText() const {
    return shownDate(m_participant->terminationDate());
}

qint64 UnitMemberEditorForm::dataMethod() const {
    const qint64 method = m_participant->dataMethod();
    // Any stored value besides e-mail and the scheduling app reads as paper, so the caller gets
    // one of three known methods.
    return method == kestrin::kDataMethodEmail || method == kestrin::kDataMethodSchedulingApp
               ? method
               : kestrin::kDataMethodPaper;
}

bool UnitMemberEditorForm::shareProjectDataChecked() const {
    const qint64 status = m_participant->dataSharingStatus();
    // The file creator counts as sharing whatever the status says. For others, each status except
    // none and revoked ticks the box.
    return m_participant->fileCreatorFlag() == 1 ||
           (status != kestrin::kDataSharingNone && status != kestrin::kDataSharingRevoked);
}

bool UnitMemberEditorForm::shareProjectDataEnabled() const {
    // The file creator's box is ticked by shareProjectDataChecked() and stays locked.
    if (m_participant->fileCreatorFlag() == 1) {
        return false;
    }
    // A ticked box can be clicked without being the file creator, an unticked one cannot. An
    // enabled box is no promise, as shareProjectDataClicked() still turns away users who are not
    // file owners.
    return shareProjectDataChecked() || CrewRights(m_production).isFileCreator();
}

QString UnitMemberEditorForm::departmentText(int index) const {
    // An index of -1, used for no selection, gives an empty text.
    return index >= 0 && index < departmentCount()
               ? m_departments[static_cast<size_t>(index)]->title()
               : QString();
}

QString UnitMemberEditorForm::titleText(int index) const {
    return index >= 0 && index < titleCount() ? m_titles[static_cast<size_t>(index)]->title()
                                              : QString();
}

int UnitMemberEditorForm::selectedCountry() const {
    for (size_t i = 0; i < m_countries.size(); ++i) {
        // Gives -1 when no listed country has the person's key. Passed on to commitFields(), that
        // -1 stores an empty country key.
        if (m_countries[i].masterCountryUUID == m_participant->masterCountryUUID()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int UnitMemberEditorForm::indexOfDepartment(const QString& text) const {
    for (int i = 0; i < departmentCount(); ++i) {
        // The text has to match exactly, case included; of two departments with the same title the
        // first in sort order is found.
        if (departmentText(i) == text) {
            return i;
        }
    }
    return -1;
}

int UnitMemberEditorForm::indexOfTitle(const QString& text) const {
    for (int i = 0; i < titleCount(); ++i) {
        if (titleText(i) == text) {
            return i;
        }
    }
    return -1;
}

int UnitMemberEditorForm::indexOfCountry(const QString& text) const {
    for (size_t i = 0; i < m_countries.size(); ++i) {
        if (m_countries[i].countryName == text) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void UnitMemberEditorForm::loadTitles(bool belowTheLineOnly) {
    // Cleared first, so that no department means no titles. m_titleIndex is not touched, and an
    // index into the former list means nothing in the new one: callers set it after this call.
    m_titles.clear();
    if (m_departmentIndex < 0 || m_departmentIndex >= departmentCount()) {
        return;
    }
    const QString department =
        m_departments[static_cast<size_t>(m_departmentIndex)]->departmentUUID();
    kestrin::RetainedRecords<kestrin::DepartmentParticipantTitle> titles(m_production);
    if (belowTheLineOnly) {
        kestrin::retainBelowTheLineDepartmentParticipantTitlesForDepartmentUUID(
            m_production, titles.list(), department);
    } else {
        kestrin::retainDepartmentParticipantTitlesForDepartmentUUID(m_production, titles.list(),
                                                                    department);
    }
    m_titles = titles.list();
    // The order matters to selectDepartment(), which takes the first title as the member's new
    // one.
    kestrin::sortWithComparison(
        m_titles,
        static_cast<int (*)(const kestrin::DepartmentParticipantTitle&,
                            const kestrin::DepartmentParticipantTitle&)>(kestrin::sortByTitle));
}

void UnitMemberEditorForm::editPerson(const std::function<void(kestrin::Participant&)>& change) {
    // The setters for the person go through here, so a refused write is reported from one place.
    // The stored flag tells the helper whether the record exists in the production yet.
    if (!editShownRecord<kestrin::Participant>(&m_production, m_participant, isPersonStored(),
                                               kestrin::changeParticipant, change)) {
        writeRefused();
    }
}

void UnitMemberEditorForm::editMembership(
    const std::function<void(kestrin::UnitParticipant&)>& change) {
    if (!editShownRecord<kestrin::UnitParticipant>(&m_production, m_member, isMemberStored(),
                                                   kestrin::changeUnitParticipant, change)) {
        writeRefused();
    }
}

void UnitMemberEditorForm::writeRefused() const {
    // The callback is optional and may not have been set.
    if (m_writeRefused) {
        m_writeRefused();
    }
}

void UnitMemberEditorForm::postChanged(bool nameChanged) const {
    auto& crew = m_production.changes<kestrin::CrewChanges>();
    // Goes out for each commit, while the name signal below needs a reason: a new address alone
    // sends only this one.
    Q_EMIT crew.participantChanged(m_participant->participantUUID(),
                                   m_member->unitParticipantUUID());
    if (nameChanged) {
        Q_EMIT crew.participantNameChanged(m_participant->participantUUID());
    }
}

void UnitMemberEditorForm::commitFields(const ParticipantContactFields& fields, int countryIndex) {
    const kestrin::Participant& shown = *m_participant;
    // Compared before editPerson() overwrites the shown values. E-mail and phone count as part of
    // the name here, so a new phone number alone sends the name signal.
    const bool nameChanged = fields.firstName != shown.firstName() ||
                             fields.lastName != shown.lastName() ||
                             fields.email != shown.emailAddress() || fields.phone != shown.phone();
    // Stays set once it is true. If the first commit changes the name and a second one repeats the
    // same fields, nameChanged is false the second time, yet the online service still has to be
    // told.
    m_nameChanged = m_nameChanged || nameChanged;
    // An index outside the list clears the person's country, whereas selectCountry() ignores such
    // an index.
    const QString country = countryIndex >= 0 && countryIndex < static_cast<int>(m_countries.size())
                                ? m_countries[static_cast<size_t>(countryIndex)].masterCountryUUID
                                : QString();
    editPerson([&](kestrin::Participant& p) {
        p.setFirstName(fields.firstName);
        p.setLastName(fields.lastName);
        p.setCompanyName(fields.companyName);
        p.setAddress1(fields.address1);
        p.setAddress2(fields.address2);
        p.setAddress3(fields.address3);
        p.setCity(fields.city);
        p.setState(fields.region);
        p.setPostalCode(fields.postalCode);
        p.setEmailAddress(fields.email);
        p.setPhone(fields.phone);
        p.setMasterCountryUUID(country);
    });
    postChanged(nameChanged);
}

bool UnitMemberEditorForm::needsNameUpdate() const {
    // An edit alone is not enough: the person's status must also be one under which the service
    // holds an invitation.
    return m_nameChanged && kestrin::serviceHoldsInvitation(m_participant->dataSharingStatus());
}

void UnitMemberEditorForm::selectCountry(int index) {
    if (index < 0 || index >= static_cast<int>(m_countries.size())) {
        return;
    }
    const QString country = m_countries[static_cast<size_t>(index)].masterCountryUUID;
    editPerson(
        [&](kestrin::Participant& participant) { participant.setMasterCountryUUID(country); });
}

void UnitMemberEditorForm::selectDepartment(int index) {
    if (index < 0 || index >= departmentCount()) {
        return;
    }
    // Set before loadTitles(), which reads it to know whose titles to fetch.
    m_departmentIndex = index;
    loadTitles(true);
    // The former title belonged to the former department, so the first one by name takes its
    // place; with no titles, an empty title key is written below.
    m_titleIndex = m_titles.empty() ? -1 : 0;
    // The person's crew rows on this unit's boards follow the department, where the strip has a
    // section for it.
    kestrin::UnitOfWork work(m_production);
    // The membership and the crew rows change in one unit of work. The commit is tried only if the
    // call succeeded, and a failure of either rolls both back and ends before the signal.
    if (!kestrin::setUnitMemberDepartment(
            m_production, work, m_member, m_participant->participantUUID(),
            m_departments[static_cast<size_t>(index)]->departmentUUID(),
            m_titles.empty() ? QString() : m_titles.front()->departmentParticipantTitleUUID()) ||
        !work.commit()) {
        work.rollback();
        writeRefused();
        return;
    }
    Q_EMIT m_production.changes<kestrin::CrewChanges>().participantDepartmentChanged();
}

void UnitMemberEditorForm::selectTitle(int index) {
    if (index < 0 || index >= titleCount()) {
        return;
    }
    m_titleIndex = index;
    const QString title = m_titles[static_cast<size_t>(index)]->departmentParticipantTitleUUID();
    editMembership(
        [&](kestrin::UnitParticipant& member) { member.setDepartmentParticipantTitleUUID(title); });
    // A new job title is announced by the name signal, so its listeners have to read the title
    // again as well as the name.
    Q_EMIT m_production.changes<kestrin::CrewChanges>().participantNameChanged(
        m_participant->participantUUID());
}

void UnitMemberEditorForm::setHireDate(const std::optional<QDate>& date) {
    editPerson(
        [&](kestrin::Participant& participant) { participant.setHireDate(storedDate(date)); });
}

void UnitMemberEditorForm::setTerminationDate(const std::optional<QDate>& date) {
    editPerson([&](kestrin::Participant& participant) {
        participant.setTerminationDate(storedDate(date));
    });
}

EditorClick UnitMemberEditorForm::methodClicked(qint64 method) {
    // Revert tells the sheet that nothing was changed, so the choice shown has to go back to the
    // stored one.
    if (!m_editable) {
        return EditorClick::Revert;
    }
    editPerson([&](kestrin::Participant& participant) { participant.setDataMethod(method); });
    // Passing true sends the name signal as well but leaves m_nameChanged alone, so a new notify
    // method by itself does not make needsNameUpdate() true.
    postChanged(true);
    return EditorClick::Applied;
}

void UnitMemberEditorForm::setEligibleForLeave(bool eligible) {
    editPerson([&](kestrin::Participant& participant) {
        participant.setEligibleForLeaveFlag(eligible ? 1 : 0);
    });
}

void UnitMemberEditorForm::setAddToAllStrips(bool added) {
    editMembership(
        [&](kestrin::UnitParticipant& member) { member.setAddToAllStripsFlag(added ? 1 : 0); });
}

EditorClick UnitMemberEditorForm::roleClicked(RoleBox box, bool checked) {
    if (!m_roles.isEnabled(box)) {
        return EditorClick::Revert;
    }
    // The production must keep a file owner, so the last stored one cannot be unticked. Someone
    // ticked just now and not saved still has a flag of 0 and can be unticked again. The search
    // for other owners comes last, when the tests before it have all held.
    if (box == RoleBox::FileOwner && !checked && m_participant->fileOwnerFlag() == 1 &&
        isPersonStored() &&
        !kestrin::anyOtherFileOwnerForParticipantUUID(m_production,
                                                      m_participant->participantUUID())) {
        return EditorClick::LastFileOwner;
    }
    // Changes the boxes only; the roles are written by save(). configure() works over the whole
    // set again, so the sheet should show every box anew and not just the clicked one.
    m_roles.setChecked(box, checked);
    m_roles.configure(roleStandingForCurrentUser(m_production, m_member->unitUUID()));
    return EditorClick::Applied;
}

EditorClick UnitMemberEditorForm::shareProjectDataClicked() {
    if (!CrewRights(m_production).isFileOwner()) {
        return EditorClick::Revert;
    }
    // An accepted person (99) is left as they are here.
    qint64 status = m_participant->dataSharingStatus();
    // Only an applied click changes the status.
    const EditorClick click = sharingBoxClicked(status, false, m_question);
    // With any other result the person is left alone; a question that was raised waits in
    // m_question for answerShareQuestion().
    if (click == EditorClick::Applied) {
        editPerson(
            [&](kestrin::Participant& participant) { participant.setDataSharingStatus(status); });
    }
    return click;
}

std::optional<QString> UnitMemberEditorForm::answerShareQuestion(AlertAnswer button) {
    // Taken out and cleared before it is acted on, so a second answer meets None instead of the
    // same question.
    const EditorQuestion question = m_question;
    m_question = EditorQuestion::None;
    const qint64 before = m_participant->dataSharingStatus();
    qint64 status = before;
    const std::optional<QString> option = sharingQuestionAnswered(question, button, status);
    // An answer that leaves the status as it was causes no write.
    if (status != before) {
        editPerson(
            [&](kestrin::Participant& participant) { participant.setDataSharingStatus(status); });
    }
    return option;
}

void UnitMemberEditorForm::removalConfirmed() {
    // With the status back at none, the share box reads as unticked, except for the file creator.
    editPerson([](kestrin::Participant& participant) {
        participant.setDataSharingStatus(kestrin::kDataSharingNone);
    });
}

bool UnitMemberEditorForm::save(bool addToMaster) {
    m_saved = m_roles;
    m_stripRowsChanged = 0;
    // Asked before the write, because saving gives a new person its key and the answer would then
    // be false for everyone.
    const bool wasNew = !isPersonStored();
    kestrin::UnitMemberBoxes boxes;
    boxes.fileOwner = m_roles.isChecked(RoleBox::FileOwner);
    boxes.memberOnly = m_roles.isChecked(RoleBox::Participant);
    // Passes all six coded roles, unticked ones included, so the save can tell which held roles
    // have to go. FileOwner and Participant have no code in the table and travel as the two flags
    // above.
    for (const auto& [box, type] : kRoleBoxCodes) {
        boxes.roles.emplace_back(type, m_roles.isChecked(box));
    }
    // A new person takes back its empty key when the unit rolls back.
    kestrin::UnitOfWork work(m_production);
    // All or nothing: commit() is reached only when saveUnitMember() succeeded, and if either
    // fails the whole unit is rolled back.
    const bool written = kestrin::saveUnitMember(m_production, work, m_participant, m_member,
                                                 m_heldRoles, boxes, m_stripRowsChanged) &&
                         work.commit();
    if (!written) {
        work.rollback();
        // Rows may have been counted before the failure, but none of those changes stand now.
        m_stripRowsChanged = 0;
    } else {
        if (wasNew) {
            // Comes after the commit, so that only a person who is really stored is copied to the
            // master data. A copy that fails is logged, and the save still counts as done.
            if (addToMaster && m_masterData) {
                if (!kestrin::addSavedCopyOfParticipant(*m_masterData, *m_participant)) {
                    qCWarning(lcTarvo).noquote() << QStringLiteral(
                        "Error: the saved copy of the crew member was not written");
                }
            }
            Q_EMIT m_production.changes<kestrin::CrewChanges>().participantAdded();
        }
        // One signal for each changed strip row, all with the same unit key: 3 rows send it three
        // times, 0 rows not at all.
        for (int i = 0; i < m_stripRowsChanged; ++i) {
            Q_EMIT m_production.changes<kestrin::CrewChanges>().unitParticipantChanged(
                m_member->unitUUID());
        }
    }
    // Comes after the steps that still read the records, and runs after a failed save too.
    release();
    return written;
}

}  // namespace tarvo
