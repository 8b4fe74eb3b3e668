#include "app/crew_views/unit_member_editor_form.h"

#include "app/crew_views/crew_rights.h"
#include "app/crew_views/editor_dates.h"
#include "app/crew_views/sharing_box.h"
#include "app/shell/application_defaults.h"
#include "kestrin/calendar/calendar_notifications.h"
#include "kestrin/calendar/unit_participant_role_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/core/single_save.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/crew_notifications.h"
#include "kestrin/crew/department_participant_title_record.h"
#include "kestrin/crew/department_participant_title_repository.h"
#include "kestrin/crew/department_repository.h"
#include "kestrin/crew/file_owners.h"
#include "kestrin/crew/master_participant_repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/platform/notification_center.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_crew_department_move.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/unit_strip_crew.h"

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

RoleBox boxOfRoleType(qint64 type) {
    for (const auto& [box, code] : kRoleBoxCodes) {
        if (code == type) {
            return box;
        }
    }
    return RoleBox::Participant;
}

void post(const char* name, const QVariantMap& info = {}) {
    kestrin::NotificationCenter::defaultCenter().post(QString::fromLatin1(name), nullptr, info);
}

}  // namespace

UnitMemberEditorForm::UnitMemberEditorForm(kestrin::Production& production,
                                           kestrin::MasterData* masterData,
                                           kestrin::UnitParticipantPtr member)
    : m_production(production),
      m_masterData(masterData),
      m_member(std::move(member)),
      m_countries(kestrin::countries()) {
    kestrin::mergeSort(m_countries, [](const kestrin::BuiltInCountry& later,
                                       const kestrin::BuiltInCountry& earlier) {
        return kestrin::sortByCountryName(later, earlier) < 0;
    });
    {
        kestrin::RetainedRecords<kestrin::Department> departments(production);
        departments.retainAll();
        m_departments = departments.list();
    }
    kestrin::sortWithComparison(
        m_departments, static_cast<int (*)(const kestrin::Department&, const kestrin::Department&)>(
                           kestrin::sortBySortOrder));
    if (isMemberStored()) {
        m_participant = kestrin::retainRecordForUUID<kestrin::Participant>(
            production, m_member->participantUUID());
        kestrin::retainUnitParticipantRolesForUnitParticipantUUID(production, m_heldRoles,
                                                                  m_member->unitParticipantUUID());
    }
    if (!m_participant) {
        m_participant = kestrin::newParticipant();
        m_participant->setProductionUUID(production.productionUUID());
    }
    for (int i = 0; i < departmentCount(); ++i) {
        if (!m_member->departmentUUID().isEmpty() &&
            m_departments[static_cast<size_t>(i)]->departmentUUID() == m_member->departmentUUID()) {
            m_departmentIndex = i;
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
    if (m_participant->fileOwnerFlag() == 1) {
        m_roles.setChecked(RoleBox::FileOwner, true);
    } else {
        bool anyRole = false;
        for (const auto& role : m_heldRoles) {
            const RoleBox box = boxOfRoleType(role->unitRoleType());
            if (box != RoleBox::Participant) {
                m_roles.setChecked(box, true);
            }
            anyRole = true;
        }
        if (!anyRole) {
            m_roles.setChecked(RoleBox::Participant, true);
        }
    }
    m_roles.configure(roleStandingForCurrentUser(production, m_member->unitUUID()));
    m_editable = CrewRights(production).managesUnitCrew(m_member->unitUUID());
}

UnitMemberEditorForm::~UnitMemberEditorForm() {
    release();
}

void UnitMemberEditorForm::release() {
    if (m_held) {
        if (isPersonStored()) {
            kestrin::releaseRecords(
                m_production, kestrin::RecordList<kestrin::Participant>{m_participant}, false);
        }
        kestrin::releaseRecords(m_production, m_heldRoles, false);
    }
    m_held = false;
}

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
    return method == kestrin::kDataMethodEmail || method == kestrin::kDataMethodSchedulingApp
               ? method
               : kestrin::kDataMethodPaper;
}

bool UnitMemberEditorForm::shareProjectDataChecked() const {
    const qint64 status = m_participant->dataSharingStatus();
    return m_participant->fileCreatorFlag() == 1 ||
           (status != kestrin::kDataSharingNone && status != kestrin::kDataSharingRevoked);
}

bool UnitMemberEditorForm::shareProjectDataEnabled() const {
    if (m_participant->fileCreatorFlag() == 1) {
        return false;
    }
    return shareProjectDataChecked() || CrewRights(m_production).isFileCreator();
}

QString UnitMemberEditorForm::departmentText(int index) const {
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
        if (m_countries[i].masterCountryUUID == m_participant->masterCountryUUID()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int UnitMemberEditorForm::indexOfDepartment(const QString& text) const {
    for (int i = 0; i < departmentCount(); ++i) {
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
    kestrin::sortWithComparison(
        m_titles,
        static_cast<int (*)(const kestrin::DepartmentParticipantTitle&,
                            const kestrin::DepartmentParticipantTitle&)>(kestrin::sortByTitle));
}

void UnitMemberEditorForm::saveStored() {
    if (isMemberStored() && !kestrin::saveAlone(m_production, m_member)) {
        if (m_writeRefused) {
            m_writeRefused();
        }
        return;
    }
    saveParticipantIfStored();
}

void UnitMemberEditorForm::saveParticipantIfStored() {
    if (isPersonStored() && !kestrin::saveAlone(m_production, m_participant) && m_writeRefused) {
        m_writeRefused();
    }
}

void UnitMemberEditorForm::postChanged(bool nameChanged) const {
    post(
        kestrin::TRParticipantChangedNotification,
        {{QString::fromLatin1(kestrin::kParticipantUUIDKey), m_participant->participantUUID()},
         {QString::fromLatin1(kestrin::kUnitParticipantUUIDKey), m_member->unitParticipantUUID()}});
    if (nameChanged) {
        post(kestrin::TRParticipantNameChangedNotification,
             {{QString::fromLatin1(kestrin::kParticipantUUIDKey),
               m_participant->participantUUID()}});
    }
}

void UnitMemberEditorForm::commitFields(const ParticipantContactFields& fields, int countryIndex) {
    kestrin::Participant& p = *m_participant;
    const bool nameChanged = fields.firstName != p.firstName() || fields.lastName != p.lastName() ||
                             fields.email != p.emailAddress() || fields.phone != p.phone();
    m_nameChanged = m_nameChanged || nameChanged;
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
    p.setMasterCountryUUID(countryIndex >= 0 && countryIndex < static_cast<int>(m_countries.size())
                               ? m_countries[static_cast<size_t>(countryIndex)].masterCountryUUID
                               : QString());
    saveParticipantIfStored();
    postChanged(nameChanged);
}

bool UnitMemberEditorForm::needsNameUpdate() const {
    return m_nameChanged && m_participant->dataSharingStatus() > kestrin::kDataSharingNone;
}

void UnitMemberEditorForm::selectCountry(int index) {
    if (index < 0 || index >= static_cast<int>(m_countries.size())) {
        return;
    }
    m_participant->setMasterCountryUUID(m_countries[static_cast<size_t>(index)].masterCountryUUID);
    saveStored();
}

void UnitMemberEditorForm::selectDepartment(int index) {
    if (index < 0 || index >= departmentCount()) {
        return;
    }
    m_departmentIndex = index;
    loadTitles(true);
    m_titleIndex = m_titles.empty() ? -1 : 0;
    m_member->setDepartmentUUID(m_departments[static_cast<size_t>(index)]->departmentUUID());
    m_member->setDepartmentParticipantTitleUUID(
        m_titles.empty() ? QString() : m_titles.front()->departmentParticipantTitleUUID());
    if (isPersonStored()) {
        // The person's crew rows on this unit's boards follow the department, where the strip has
        // a section for it.
        kestrin::UnitOfWork work(m_production);
        if (kestrin::moveStripCrewRowsToDepartment(m_production, m_participant->participantUUID(),
                                                   m_member->unitUUID(), m_member->departmentUUID(),
                                                   work)) {
            work.commit();
        }
    }
    saveStored();
    post(kestrin::TRParticipantDepartmentChangedNotification);
}

void UnitMemberEditorForm::selectTitle(int index) {
    if (index < 0 || index >= titleCount()) {
        return;
    }
    m_titleIndex = index;
    m_member->setDepartmentParticipantTitleUUID(
        m_titles[static_cast<size_t>(index)]->departmentParticipantTitleUUID());
    saveStored();
    post(kestrin::TRParticipantNameChangedNotification,
         {{QString::fromLatin1(kestrin::kParticipantUUIDKey), m_participant->participantUUID()}});
}

void UnitMemberEditorForm::setHireDate(const std::optional<QDate>& date) {
    m_participant->setHireDate(storedDate(date));
    saveParticipantIfStored();
}

void UnitMemberEditorForm::setTerminationDate(const std::optional<QDate>& date) {
    m_participant->setTerminationDate(storedDate(date));
    saveParticipantIfStored();
}

EditorClick UnitMemberEditorForm::methodClicked(qint64 method) {
    if (!m_editable) {
        return EditorClick::Revert;
    }
    m_participant->setDataMethod(method);
    saveParticipantIfStored();
    postChanged(true);
    return EditorClick::Applied;
}

void UnitMemberEditorForm::setEligibleForLeave(bool eligible) {
    m_participant->setEligibleForLeaveFlag(eligible ? 1 : 0);
    saveParticipantIfStored();
}

EditorClick UnitMemberEditorForm::roleClicked(RoleBox box, bool checked) {
    if (!m_roles.isEnabled(box)) {
        return EditorClick::Revert;
    }
    if (box == RoleBox::FileOwner && !checked && m_participant->fileOwnerFlag() == 1 &&
        isPersonStored() &&
        !kestrin::anyOtherFileOwnerForParticipantUUID(m_production,
                                                      m_participant->participantUUID())) {
        return EditorClick::LastFileOwner;
    }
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
    const EditorClick click = sharingBoxClicked(status, false, m_question);
    if (status != m_participant->dataSharingStatus()) {
        m_participant->setDataSharingStatus(status);
    }
    if (click == EditorClick::Applied) {
        saveParticipantIfStored();
    }
    return click;
}

std::optional<QString> UnitMemberEditorForm::answerShareQuestion(qint64 button) {
    const EditorQuestion question = m_question;
    m_question = EditorQuestion::None;
    const qint64 before = m_participant->dataSharingStatus();
    qint64 status = before;
    const std::optional<QString> option = sharingQuestionAnswered(question, button, status);
    if (status != before) {
        m_participant->setDataSharingStatus(status);
        saveParticipantIfStored();
    }
    return option;
}

void UnitMemberEditorForm::removalConfirmed() {
    m_participant->setDataSharingStatus(kestrin::kDataSharingNone);
    saveParticipantIfStored();
}

bool UnitMemberEditorForm::save(bool addToMaster) {
    m_saved = m_roles;
    m_stripRowsChanged = 0;
    const bool wasNew = !isPersonStored();
    kestrin::UnitOfWork work(m_production);
    const bool written = work.check(saveWrites(addToMaster)) && work.commit();
    if (!written) {
        work.rollback();
        if (wasNew) {
            m_participant->setParticipantUUID(QString());
        }
        m_stripRowsChanged = 0;
    } else {
        if (wasNew) {
            if (addToMaster && m_masterData) {
                auto master = kestrin::newMasterParticipant();
                kestrin::copyFromParticipant(*master, *m_participant);
                if (!master->insertIntoDatabase(*m_masterData, false)) {
                    qCWarning(lcTarvo).noquote() << QStringLiteral(
                        "Error: the saved copy of the crew member was not written");
                }
            }
            post(kestrin::TRParticipantAddedNotification);
        }
        for (int i = 0; i < m_stripRowsChanged; ++i) {
            post(kestrin::TRUnitParticipantChangedNotification,
                 {{QString::fromLatin1(kestrin::kUnitUUIDKey), m_member->unitUUID()}});
        }
    }
    release();
    return written;
}

bool UnitMemberEditorForm::saveWrites(bool) {
    const bool existed = isPersonStored();
    if (!existed) {
        if (m_roles.isChecked(RoleBox::FileOwner)) {
            m_participant->setFileOwnerFlag(1);
        }
        if (!m_participant->insertIntoDatabase(m_production, true)) {
            return false;
        }
        m_member->setParticipantUUID(m_participant->participantUUID());
    }
    const bool memberStored = isMemberStored();
    bool changed = false;
    if (existed) {
        if (m_participant->fileOwnerFlag() == 0 && m_roles.isChecked(RoleBox::FileOwner)) {
            m_participant->setFileOwnerFlag(1);
            if (!m_participant->save()) {
                return false;
            }
            if (memberStored && !kestrin::deleteAllUnitParticipantRolesForUnitParticipantUUID(
                                    m_production, m_member->unitParticipantUUID())) {
                return false;
            }
            changed = true;
        } else if (m_participant->fileOwnerFlag() == 1 && !m_roles.isChecked(RoleBox::FileOwner) &&
                   kestrin::anyOtherFileOwnerForParticipantUUID(m_production,
                                                                m_participant->participantUUID())) {
            m_participant->setFileOwnerFlag(0);
            if (!m_participant->save()) {
                return false;
            }
            changed = true;
        }
    }
    if (m_roles.isChecked(RoleBox::Participant) && memberStored) {
        for (const auto& role : m_heldRoles) {
            changed = changed || role->deletedFlag() == 0;
        }
        if (!kestrin::deleteAllUnitParticipantRolesForUnitParticipantUUID(
                m_production, m_member->unitParticipantUUID())) {
            return false;
        }
    }
    for (const auto& [box, type] : kRoleBoxCodes) {
        kestrin::UnitParticipantRolePtr row;
        for (const auto& role : m_heldRoles) {
            if (role->unitRoleType() == type && role->deletedFlag() == 0) {
                row = role;
                break;
            }
        }
        const bool on = m_roles.isChecked(box);
        if (row && !on) {
            if (!row->deleteFromDatabaseWithGroupUUID(QString())) {
                return false;
            }
            changed = true;
        } else if (!row && on && memberStored) {
            // A membership that is not stored yet gets its roles from the crew selection, which
            // makes the membership.
            auto role = std::make_shared<kestrin::UnitParticipantRole>();
            role->setUnitParticipantUUID(m_member->unitParticipantUUID());
            role->setUnitRoleType(type);
            if (!role->insertIntoDatabase(m_production, true)) {
                return false;
            }
            changed = true;
        }
    }
    if (changed && existed && memberStored) {
        // Every live role of the membership counts, kept ones and new ones alike.
        const QSet<qint64> roles =
            unitRoleTypesOfMembership(m_production, m_member->unitParticipantUUID());
        const auto user = m_production.currentUser();
        const bool ownerSelf = user && user->fileOwnerFlag() == 1 &&
                               user->participantUUID() == m_participant->participantUUID();
        const kestrin::UnitStripCrew strips(m_production, m_member->unitUUID());
        const kestrin::UnitStripCrew::Writes writes =
            strips.resyncMember(*m_member, roles, ownerSelf, kestrin::stringWithUUID());
        if (!writes.written) {
            return false;
        }
        m_stripRowsChanged = writes.inserted + writes.deleted;
    }
    return true;
}

}  // namespace tarvo
