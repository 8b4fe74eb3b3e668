/*
 * Backs an editor that shows either a participant of the open production or a saved participant of
 * the master database, never both. Edits pass through edit or editParticipant, which tell
 * editShownRecord whether the record is already stored; a new record is inserted by save. Clicks
 * on the file owner, script manager and sharing boxes can leave a question in m_question, which
 * the matching answer method clears and acts on. Department and title are indexes into lists whose
 * entry 0 is an empty placeholder, and the title list follows the department.
 */
#include "app/crew_views/participant_editor_form.h"

#include "app/crew_views/editor_dates.h"
#include "app/crew_views/participant_row_texts.h"

#include "app/common/shown_record_edit.h"
#include "app/crew_views/crew_rights.h"
#include "app/crew_views/sharing_box.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/crew/department_lookups.h"
#include "kestrin/crew/department_participant_title_record.h"
#include "kestrin/crew/department_participant_title_repository.h"
#include "kestrin/crew/department_repository.h"
#include "kestrin/crew/file_owners.h"
#include "kestrin/crew/master_participant_repository.h"
#include "kestrin/crew/participant_edits.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/participant_repository.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

namespace tarvo {

namespace {

// The largest side of a saved participant's photo: the production setting's default, as no
// production is open to read it from.
constexpr int kDefaultPhotoDimension = 512;

// Serves both record types, whose getters bear the same names. The values are matched by position,
// so their order must follow the members of ParticipantContactFields; two swapped texts would
// still compile.
template <class R>
ParticipantContactFields fieldsOf(const R& record) {
    return {record.firstName(),  record.lastName(),     record.companyName(), record.address1(),
            record.address2(),   record.address3(),     record.city(),        record.state(),
            record.postalCode(), record.emailAddress(), record.phone()};
}

// Writes all eleven texts, changed or not, so an empty one replaces what the record held. The
// country is not among them and is set apart, by its UUID.
template <class R>
void copyFields(R& record, const ParticipantContactFields& fields) {
    record.setFirstName(fields.firstName);
    record.setLastName(fields.lastName);
    record.setCompanyName(fields.companyName);
    record.setAddress1(fields.address1);
    record.setAddress2(fields.address2);
    record.setAddress3(fields.address3);
    record.setCity(fields.city);
    record.setState(fields.region);
    record.setPostalCode(fields.postalCode);
    record.setEmailAddress(fields.email);
    record.setPhone(fields.phone);
}

}  // namespace

// A participant wins when both records are given, and m_master is then null. The choice reads the
// member m_participant, since the parameter has been moved from by then, so m_participant has to
// be declared before m_master.
ParticipantEditorForm::ParticipantEditorForm(kestrin::Production* production,
                                             kestrin::MasterData* masterData,
                                             kestrin::ParticipantPtr participant,
                                             kestrin::MasterParticipantPtr masterParticipant,
                                             bool addingForAdditionalCrew)
    : m_production(production),
      m_masterData(masterData),
      m_participant(std::move(participant)),
      m_master(m_participant ? nullptr : std::move(masterParticipant)),
      m_addingForAdditionalCrew(addingForAdditionalCrew),
      m_countries(kestrin::countries()) {
    // The comparison is true only when its first country sorts strictly before its second; equal
    // names give false.
    kestrin::mergeSort(m_countries, [](const kestrin::BuiltInCountry& later,
                                       const kestrin::BuiltInCountry& earlier) {
        return kestrin::sortByCountryName(later, earlier) < 0;
    });
    // The department and title lists are filled for a production participant only; for a saved one
    // both stay empty.
    if (!m_participant || !m_production) {
        return;
    }
    // The lists keep the objects; the repositories' hold is given back at once.
    kestrin::RetainedRecords<kestrin::Department> departments(*m_production);
    kestrin::retainAboveTheLineDepartments(*m_production, departments.list());
    m_departments = departments.list();
    kestrin::sortWithComparison(
        m_departments, static_cast<int (*)(const kestrin::Department&, const kestrin::Department&)>(
                           kestrin::sortBySortOrder));
    // Entry 0 is a null record that stands for no department. It is added after the sort, because
    // the comparison takes references and can't be given a null, and the loop below starts at 1
    // for the same reason.
    m_departments.insert(m_departments.begin(), nullptr);
    const QString departmentUUID = m_participant->departmentUUID();
    if (departmentUUID.isEmpty()) {
        return;
    }
    // The stored title is looked for only among the titles of the stored department. With that
    // department at 2 and the titles placeholder, A and B, a stored B gives title index 2. A
    // department that is not in the list loads no titles.
    for (int i = 1; i < departmentCount(); ++i) {
        if (m_departments[static_cast<size_t>(i)]->departmentUUID() == departmentUUID) {
            m_departmentIndex = i;
            loadTitles();
            for (int t = 1; t < titleCount(); ++t) {
                if (m_titles[static_cast<size_t>(t)]->departmentParticipantTitleUUID() ==
                    m_participant->departmentParticipantTitleUUID()) {
                    m_titleIndex = t;
                    break;
                }
            }
            break;
        }
    }
}

ParticipantEditorForm::~ParticipantEditorForm() = default;

// A record without a UUID counts as new. The answer decides how an edit is handled, whether
// selectCountry acts and whether save inserts the record.
bool ParticipantEditorForm::isStored() const {
    return m_participant ? !m_participant->participantUUID().isEmpty()
                         : (m_master && !m_master->masterParticipantUUID().isEmpty());
}

// The change is compiled for both record types, so it has to be a generic lambda that uses only
// setters both of them have. With neither record there is nothing to write, and that counts as
// written.
template <class Change>
void ParticipantEditorForm::edit(const Change& change) {
    const bool written =
        m_participant
            ? editShownRecord<kestrin::Participant>(m_production, m_participant, isStored(),
                                                    kestrin::changeParticipant, change)
        : m_master
            ? editShownRecord<kestrin::MasterParticipant>(m_masterData, m_master, isStored(),
                                                          kestrin::changeMasterParticipant, change)
            : true;
    if (!written && m_writeRefused) {
        m_writeRefused();
    }
}

// For changes that concern a production participant alone. For a saved participant it does nothing
// and reports no refusal, where edit would change the saved record.
void ParticipantEditorForm::editParticipant(
    const std::function<void(kestrin::Participant&)>& change) {
    if (m_participant &&
        !editShownRecord<kestrin::Participant>(m_production, m_participant, isStored(),
                                               kestrin::changeParticipant, change) &&
        m_writeRefused) {
        m_writeRefused();
    }
}

bool ParticipantEditorForm::managesContacts() const {
    // A saved participant can be edited without any right. For a production participant the right
    // is asked of the open production, and without one the answer is no.
    return !m_participant || (m_production && CrewRights(*m_production).managesParticipants());
}

ParticipantContactFields ParticipantEditorForm::contactFields() const {
    if (m_participant) {
        return fieldsOf(*m_participant);
    }
    return m_master ? fieldsOf(*m_master) : ParticipantContactFields{};
}

bool ParticipantEditorForm::contactEditable() const {
    return managesContacts();
}

bool ParticipantEditorForm::departmentControlsShown() const {
    return m_participant && !m_addingForAdditionalCrew;
}

bool ParticipantEditorForm::fileOwnerAndScriptManagerShown() const {
    return m_participant && !m_addingForAdditionalCrew;
}

std::optional<QByteArray> ParticipantEditorForm::photoThumbnail() const {
    return ParticipantRowTexts::photoThumbnail(m_production, m_participant.get(), m_masterData,
                                               m_master.get());
}

QString ParticipantEditorForm::hireDateText() const {
    return m_participant ? shownDate(m_participant->hireDate()) : QString();
}

QString ParticipantEditorForm::terminationDateText() const {
    return m_participant ? shownDate(m_participant->terminationDate()) : QString();
}

bool ParticipantEditorForm::fileOwnerChecked() const {
    return m_participant && m_participant->fileOwnerFlag() == 1;
}

bool ParticipantEditorForm::scriptManagerChecked() const {
    return m_participant && m_participant->scriptManagerFlag() == 1;
}

bool ParticipantEditorForm::scriptManagerEnabled() const {
    // A script manager can be made only while the production has none.
    return scriptManagerChecked() || !m_production || !kestrin::hasScriptManager(*m_production);
}

bool ParticipantEditorForm::shareProjectDataChecked() const {
    if (!m_participant) {
        return false;
    }
    const qint64 status = m_participant->dataSharingStatus();
    // The file creator's box is ticked whatever the status says. For others every status except
    // none and revoked ticks it.
    return m_participant->fileCreatorFlag() == 1 ||
           (status != kestrin::kDataSharingNone && status != kestrin::kDataSharingRevoked);
}

bool ParticipantEditorForm::shareProjectDataEnabled() const {
    // The file creator's box is ticked and locked. For others a ticked box stays enabled, so that
    // sharing can be ended, while an unticked one depends on the rights in the production.
    if (!m_participant || m_participant->fileCreatorFlag() == 1) {
        return false;
    }
    return shareProjectDataChecked() || (m_production && CrewRights(*m_production).isFileCreator());
}

qint64 ParticipantEditorForm::dataMethod() const {
    const qint64 method =
        m_participant ? m_participant->dataMethod() : (m_master ? m_master->dataMethod() : 1);
    // A value other than e-mail or the scheduling app reads as paper, so that one of the three is
    // always shown. Only the answer is adjusted; the record keeps its value.
    return method == kestrin::kDataMethodEmail || method == kestrin::kDataMethodSchedulingApp
               ? method
               : kestrin::kDataMethodPaper;
}

qint64 ParticipantEditorForm::sidesSize() const {
    return m_participant ? m_participant->sidesSize() : (m_master ? m_master->sidesSize() : 0);
}

QString ParticipantEditorForm::departmentText(int index) const {
    // Entry 0 is null, so it has to be caught here, before the record is used below.
    if (index <= 0 || index >= departmentCount()) {
        // The placeholder's text is empty, not null, so that an emptied box finds it.
        return QStringLiteral("");
    }
    return m_departments[static_cast<size_t>(index)]->title();
}

QString ParticipantEditorForm::titleText(int index) const {
    if (index <= 0 || index >= titleCount()) {
        // The placeholder's text is empty, not null, so that an emptied box finds it.
        return QStringLiteral("");
    }
    return m_titles[static_cast<size_t>(index)]->title();
}

int ParticipantEditorForm::selectedCountry() const {
    const QString key = m_participant ? m_participant->masterCountryUUID()
                                      : (m_master ? m_master->masterCountryUUID() : QString());
    // The answer is -1 when no built-in country has the record's UUID.
    for (size_t i = 0; i < m_countries.size(); ++i) {
        if (m_countries[i].masterCountryUUID == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int ParticipantEditorForm::indexOfCountry(const QString& text) const {
    for (size_t i = 0; i < m_countries.size(); ++i) {
        if (m_countries[i].countryName == text) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int ParticipantEditorForm::indexOfDepartment(const QString& text) const {
    // An empty text means the placeholder and gives 0, but -1 while the list has no entries at
    // all. Other texts are compared exactly, and the first match wins.
    if (text.isEmpty()) {
        return departmentCount() > 0 ? 0 : -1;
    }
    for (int i = 1; i < departmentCount(); ++i) {
        if (departmentText(i) == text) {
            return i;
        }
    }
    return -1;
}

int ParticipantEditorForm::indexOfTitle(const QString& text) const {
    // As for departments; with no department chosen there is no placeholder either, so an empty
    // text then gives -1 and not 0.
    if (text.isEmpty()) {
        return titleCount() > 0 ? 0 : -1;
    }
    for (int i = 1; i < titleCount(); ++i) {
        if (titleText(i) == text) {
            return i;
        }
    }
    return -1;
}

void ParticipantEditorForm::loadTitles() {
    m_titles.clear();
    // With the placeholder or no department chosen the list stays wholly empty, without an entry
    // 0, so selectTitle turns down every index.
    if (!m_production || m_departmentIndex < 1 || m_departmentIndex >= departmentCount()) {
        return;
    }
    kestrin::RetainedRecords<kestrin::DepartmentParticipantTitle> titles(*m_production);
    kestrin::retainAboveTheLineDepartmentParticipantTitlesForDepartmentUUID(
        *m_production, titles.list(),
        m_departments[static_cast<size_t>(m_departmentIndex)]->departmentUUID());
    m_titles = titles.list();
    kestrin::sortDepartmentParticipantTitlesBySortOrder(m_titles);
    // Added after the sort, which then meets no null. A department without titles still gets this
    // one entry.
    m_titles.insert(m_titles.begin(), nullptr);
}

void ParticipantEditorForm::commitFields(const ParticipantContactFields& fields, int countryIndex) {
    // An index out of range gives an empty UUID, which takes away the country the record had.
    const QString country = countryIndex >= 0 && countryIndex < static_cast<int>(m_countries.size())
                                ? m_countries[static_cast<size_t>(countryIndex)].masterCountryUUID
                                : QString();
    if (m_participant) {
        // Compared before the edit below, while the record still holds the old values. Only names,
        // e-mail address and phone count, not the company or the address. Once true the flag stays
        // true: changing Ann to Anna and back again still counts as a change.
        m_nameChanged = m_nameChanged || fields.firstName != m_participant->firstName() ||
                        fields.lastName != m_participant->lastName() ||
                        fields.email != m_participant->emailAddress() ||
                        fields.phone != m_participant->phone();
    }
    edit([&](auto& record) {
        copyFields(record, fields);
        record.setMasterCountryUUID(country);
    });
}

void ParticipantEditorForm::selectCountry(int index) {
    // An index of -1, a box with nothing chosen, is ignored here, whereas commitFields would clear
    // the country.
    if (index < 0 || index >= static_cast<int>(m_countries.size()) || !isStored()) {
        return;  // a new record takes the country at the next field commit
    }
    const QString key = m_countries[static_cast<size_t>(index)].masterCountryUUID;
    edit([&](auto& record) { record.setMasterCountryUUID(key); });
}

void ParticipantEditorForm::selectDepartment(int index) {
    if (!m_participant || index < 0 || index >= departmentCount()) {
        return;
    }
    m_departmentIndex = index;
    const QString department =
        index == 0 ? QString() : m_departments[static_cast<size_t>(index)]->departmentUUID();
    // A title belongs to its department, so the old one is emptied in the same change and the
    // record is not left with a title of another department.
    editParticipant([&](kestrin::Participant& participant) {
        participant.setDepartmentUUID(department);
        participant.setDepartmentParticipantTitleUUID(QString());
    });
    m_titleIndex = -1;
    // loadTitles reads m_departmentIndex, so that has to be set by now. With the title index at
    // -1, save answers TitleMissing until a title is chosen, unless the department is the
    // placeholder.
    loadTitles();
}

void ParticipantEditorForm::selectTitle(int index) {
    if (!m_participant || index < 0 || index >= titleCount()) {
        return;
    }
    m_titleIndex = index;
    // The placeholder stores an empty title. It can be chosen, but save refuses it as long as a
    // department is set.
    const QString title =
        index == 0 ? QString()
                   : m_titles[static_cast<size_t>(index)]->departmentParticipantTitleUUID();
    editParticipant([&](kestrin::Participant& participant) {
        participant.setDepartmentParticipantTitleUUID(title);
    });
}

void ParticipantEditorForm::setHireDate(const std::optional<QDate>& date) {
    editParticipant(
        [&](kestrin::Participant& participant) { participant.setHireDate(storedDate(date)); });
}

void ParticipantEditorForm::setTerminationDate(const std::optional<QDate>& date) {
    editParticipant([&](kestrin::Participant& participant) {
        participant.setTerminationDate(storedDate(date));
    });
}

EditorClick ParticipantEditorForm::fileOwnerClicked() {
    if (!m_participant || !m_production || !CrewRights(*m_production).isFileOwner()) {
        return EditorClick::Revert;
    }
    if (m_participant->fileOwnerFlag() != 0) {
        // The last file owner can't be unticked: a stored participant gives the role up only when
        // someone else has it too. A participant not yet stored has no UUID to tell it from the
        // others, so the test is left out.
        if (isStored() && !kestrin::anyOtherFileOwnerForParticipantUUID(
                              *m_production, m_participant->participantUUID())) {
            return EditorClick::LastFileOwner;
        }
        editParticipant([](kestrin::Participant& participant) { participant.setFileOwnerFlag(0); });
        return EditorClick::Applied;
    }
    // Giving the role away asks first, while taking it back is applied at once. Nothing is written
    // until answerFileOwner gets a yes.
    m_question = EditorQuestion::ChangeFileOwner;
    return EditorClick::Ask;
}

void ParticipantEditorForm::answerFileOwner(bool yes) {
    // The question is over with either answer; a no leaves the record as it was.
    m_question = EditorQuestion::None;
    if (yes) {
        editParticipant([](kestrin::Participant& participant) { participant.setFileOwnerFlag(1); });
    }
}

EditorClick ParticipantEditorForm::scriptManagerClicked() {
    if (!m_participant || !m_production || !CrewRights(*m_production).isFileOwner()) {
        return EditorClick::Revert;
    }
    // The other way round from the file owner's box: ticking is applied at once, and unticking
    // asks first and is written by answerScriptManager.
    if (m_participant->scriptManagerFlag() != 1) {
        editParticipant(
            [](kestrin::Participant& participant) { participant.setScriptManagerFlag(1); });
        return EditorClick::Applied;
    }
    m_question = EditorQuestion::ChangeScriptManager;
    return EditorClick::Ask;
}

void ParticipantEditorForm::answerScriptManager(bool yes) {
    m_question = EditorQuestion::None;
    if (yes) {
        editParticipant(
            [](kestrin::Participant& participant) { participant.setScriptManagerFlag(0); });
    }
}

EditorClick ParticipantEditorForm::shareProjectDataClicked() {
    if (!m_participant || !m_production || !CrewRights(*m_production).isFileOwner()) {
        return EditorClick::Revert;
    }
    // A local copy that sharingBoxClicked may change, so the record stays untouched unless the
    // click is applied. If a question is needed it is left in m_question for answerShareQuestion.
    qint64 status = m_participant->dataSharingStatus();
    // Only an applied click changes the status.
    const EditorClick click = sharingBoxClicked(status, true, m_question);
    if (click == EditorClick::Applied) {
        editParticipant(
            [&](kestrin::Participant& participant) { participant.setDataSharingStatus(status); });
    }
    return click;
}

std::optional<QString> ParticipantEditorForm::answerShareQuestion(AlertAnswer button) {
    // Taken into a local and cleared before anything else, so that no question stays open, even
    // when the method returns early without a participant.
    const EditorQuestion question = m_question;
    m_question = EditorQuestion::None;
    if (!m_participant) {
        return std::nullopt;
    }
    const qint64 before = m_participant->dataSharingStatus();
    qint64 status = before;
    const std::optional<QString> option = sharingQuestionAnswered(question, button, status);
    // An answer that keeps the status causes no write. The option goes back to the caller either
    // way.
    if (status != before) {
        editParticipant(
            [&](kestrin::Participant& participant) { participant.setDataSharingStatus(status); });
    }
    return option;
}

// Sets the status to none without looking at m_question or at any right, so it may be called only
// once the removal has been confirmed.
void ParticipantEditorForm::removalConfirmed() {
    editParticipant([](kestrin::Participant& participant) {
        participant.setDataSharingStatus(kestrin::kDataSharingNone);
    });
}

void ParticipantEditorForm::postNameChanged() const {
    // A saved participant's change is told on the production when one is open, as its rows are.
    kestrin::DatabaseObject* owner = m_production
                                         ? static_cast<kestrin::DatabaseObject*>(m_production)
                                         : static_cast<kestrin::DatabaseObject*>(m_masterData);
    if (owner) {
        // A saved participant's change carries an empty UUID, so a receiver learns that something
        // changed but not for whom.
        Q_EMIT owner->changes<kestrin::CrewChanges>().participantNameChanged(
            m_participant ? m_participant->participantUUID() : QString());
    }
}

EditorClick ParticipantEditorForm::methodClicked(qint64 method) {
    if (!managesContacts()) {
        return EditorClick::Revert;
    }
    edit([&](auto& record) { record.setDataMethod(method); });
    // Told at once, unlike a change of name, which waits for save.
    postNameChanged();
    return EditorClick::Applied;
}

void ParticipantEditorForm::sidesSizeClicked(qint64 sidesSize) {
    edit([&](auto& record) { record.setSidesSize(sidesSize); });
}

// For a saved participant the master database is preferred even while a production is open, the
// reverse of the choice in postNameChanged.
void ParticipantEditorForm::postPhotoChanged() const {
    // A production participant's photo is told on the production, a saved one's on the master
    // database.
    kestrin::DatabaseObject* owner = m_participant || !m_masterData
                                         ? static_cast<kestrin::DatabaseObject*>(m_production)
                                         : static_cast<kestrin::DatabaseObject*>(m_masterData);
    if (owner) {
        // At most one of the two UUIDs is filled: the first for a participant, the second for a
        // saved one. A record that is not stored yet leaves both empty.
        Q_EMIT owner->changes<kestrin::CrewChanges>().participantPhotoChanged(
            m_participant ? m_participant->participantUUID() : QString(),
            m_participant || !m_master ? QString() : m_master->masterParticipantUUID());
    }
}

bool ParticipantEditorForm::dropPhoto(const QByteArray& imageData) {
    // Read once before the drop, as it governs both how the photo is made and whether it has to be
    // kept for save.
    const bool stored = isStored();
    // A photo that was made but whose person could not take it is not kept either.
    auto kept = [this](kestrin::UnitOfWork& work, bool made) {
        if (made && work.commit()) {
            return true;
        }
        // Read before the rollback, so that it speaks of the work that failed. If no photo was
        // made but the work is still in order, the drop returns false without reporting a refused
        // write.
        const bool refused = !work.ok();
        work.rollback();
        if (refused && m_writeRefused) {
            m_writeRefused();
        }
        return false;
    };
    if (m_participant && m_production) {
        kestrin::UnitOfWork work(*m_production);
        const auto photo =
            kestrin::dropParticipantPhoto(*m_production, work, m_participant, stored, imageData);
        if (!kept(work, photo != nullptr)) {
            return false;
        }
        // Done only after the commit, so a photo that was rolled back does not get among the
        // production's records.
        kestrin::addInsertedRecord(*m_production, photo);
        // A new participant has no UUID to attach the photo to, so the photo is held until save
        // has inserted the person. For a stored one nothing is left to do, and an earlier held
        // photo is let go.
        m_droppedAttachment = stored ? nullptr : photo;
    } else if (m_master && m_masterData) {
        kestrin::UnitOfWork work(*m_masterData);
        const auto photo = kestrin::dropMasterParticipantPhoto(
            *m_masterData, work, m_master, stored, imageData, kDefaultPhotoDimension);
        if (!kept(work, photo != nullptr)) {
            return false;
        }
        m_droppedMasterAttachment = stored ? nullptr : photo;
    } else {
        return false;
    }
    // Reached only after a commit; each failure has returned before it.
    postPhotoChanged();
    return true;
}

void ParticipantEditorForm::clearPhoto() {
    edit([](auto& record) { record.setHeadShotAttachmentUUID(QString()); });
    postPhotoChanged();
}

// Inserts a new record and what depends on it. For a stored participant it only checks the title
// and tells a changed name.
ParticipantEditorForm::SaveResult ParticipantEditorForm::save(bool addToMaster,
                                                              const QString& typedEmail) {
    if (m_participant) {
        // Department 2 with title 0 or -1 is refused, while the placeholder or no department
        // passes without a title. The test stands before any write, so nothing has to be undone.
        if (m_departmentIndex >= 1 && m_titleIndex < 1) {
            return SaveResult::TitleMissing;
        }
        if (!isStored() && m_production) {
            // The participant is inserted first and in a write of its own, because attaching the
            // photo needs its UUID.
            if (!writeAlone(m_production, [&](kestrin::UnitOfWork& work) {
                    return kestrin::insertParticipant(work, m_participant);
                })) {
                return SaveResult::WriteFailed;
            }
            // The photo and the saved copy follow the participant; the participant stands
            // without them when they fail, and the user is told.
            bool followersWritten = true;
            if (m_droppedAttachment) {
                followersWritten = writeAlone(m_production, [&](kestrin::UnitOfWork& work) {
                    return kestrin::attachPhotoToPerson(work, m_droppedAttachment,
                                                        m_participant->participantUUID());
                });
                // Let go whether or not the attaching worked, so a later save does not try it
                // again.
                m_droppedAttachment.reset();
            }
            // The typed address decides whether a saved copy is there already. If one has it no
            // copy is made, and that is not a failure.
            if (addToMaster && m_masterData &&
                !kestrin::masterParticipantExistsWithEmailAddress(*m_masterData, typedEmail)) {
                // The call stands to the left of the &&, so the copy is tried even when the photo
                // has failed; the result still stays false after either failure.
                followersWritten =
                    kestrin::addSavedCopyOfParticipant(*m_masterData, *m_participant) &&
                    followersWritten;
            }
            if (!followersWritten) {
                // The participant is in the production by now, so its name is told although the
                // result is a failure.
                if (m_nameChanged) {
                    postNameChanged();
                }
                return SaveResult::WriteFailed;
            }
        }
        if (m_nameChanged) {
            postNameChanged();
        }
        return SaveResult::Saved;
    }
    if (m_master && !isStored() && m_masterData) {
        // The same order as for a participant: the person first, then the photo, which needs the
        // new UUID. A failed photo leaves the person inserted.
        if (!writeAlone(m_masterData, [&](kestrin::UnitOfWork& work) {
                return kestrin::insertMasterParticipant(work, m_master, true);
            })) {
            return SaveResult::WriteFailed;
        }
        if (m_droppedMasterAttachment) {
            const bool attached = writeAlone(m_masterData, [&](kestrin::UnitOfWork& work) {
                return kestrin::attachMasterPhotoToPerson(work, m_droppedMasterAttachment,
                                                          m_master->masterParticipantUUID());
            });
            m_droppedMasterAttachment.reset();
            if (!attached) {
                return SaveResult::WriteFailed;
            }
        }
    }
    // Also reached when the saved participant is already stored or there is no record at all: with
    // nothing to insert, the answer is Saved.
    return SaveResult::Saved;
}

bool ParticipantEditorForm::needsNameUpdate() const {
    // True only for a production participant whose sharing status is above none. save does not
    // reset m_nameChanged, so this can still be asked after saving.
    return m_nameChanged && m_participant &&
           m_participant->dataSharingStatus() > kestrin::kDataSharingNone;
}

}  // namespace tarvo
