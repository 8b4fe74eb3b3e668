// What the participant editor decides, kept apart from its widgets: a production participant or a
// saved participant, new or stored, edited field by field (a stored record is written as each
// edit ends), with the above-the-line department and title, the dates, the file-owner,
// script-manager and data-sharing boxes, the notify method and sides size, the photo, and what
// Save writes.

#pragma once

#include "app/shell/dialogs/alert_answer.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/master_attachment.h"
#include "kestrin/records/master_participant.h"
#include "kestrin/records/participant.h"
#include "kestrin/type_lists/country_table.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace kestrin {
class MasterData;
class Production;
}  // namespace kestrin

namespace tarvo {

// The eleven text fields of the sheet.
struct ParticipantContactFields {
    QString firstName;
    QString lastName;
    QString companyName;
    QString address1;
    QString address2;
    QString address3;
    QString city;
    QString region;  // State
    QString postalCode;
    QString email;
    QString phone;
};

// A box or radio group's answer to a click.
enum class EditorClick {
    Revert,   // not allowed: the control shows the stored value again, nothing is written
    Applied,  // written (a stored record is saved)
    Ask,      // a question must be answered first (see the question)
    Ignored,  // nothing to do
    // The flag would leave the production without a file owner: refused, the box stays on.
    LastFileOwner,
};

// The questions of the flag boxes and the photo.
enum class EditorQuestion {
    None,
    ChangeFileOwner,      // "File Owner": No (1), Yes (2)
    ChangeScriptManager,  // "Change Script Manager": No (1), Yes (2)
    ClearPhoto,           // "Clear Participant Photo": No (1), Yes (2)
    CancelInvitation,     // status 2: Yes (1) removes with option "0", No (2)
    RemoveSharing,        // status 3, 99: Remove (1) "6", Remove and Delete File (2) "7", No (3)
    IncludeAgain,         // status 4: Yes (1) makes 5, No (2)
};

// Main thread only. The records belong to the opener; the form holds the department and title
// lists it shows, with one use each, until it is destroyed.
class ParticipantEditorForm {
public:
    // A production participant (`production` set) or, when `participant` is null, a saved
    // participant of `masterData`.
    ParticipantEditorForm(kestrin::Production* production, kestrin::MasterData* masterData,
                          kestrin::ParticipantPtr participant,
                          kestrin::MasterParticipantPtr masterParticipant,
                          bool addingForAdditionalCrew = false);
    ~ParticipantEditorForm();
    ParticipantEditorForm(const ParticipantEditorForm&) = delete;
    ParticipantEditorForm& operator=(const ParticipantEditorForm&) = delete;

    bool editsParticipant() const { return m_participant != nullptr; }
    bool isStored() const;
    bool addingForAdditionalCrew() const { return m_addingForAdditionalCrew; }
    const kestrin::ParticipantPtr& participant() const { return m_participant; }
    const kestrin::MasterParticipantPtr& masterParticipant() const { return m_master; }

    // --- what the sheet shows -----------------------------------------------------------------
    ParticipantContactFields contactFields() const;
    // The current user may change contact data, country, dates and notify method.
    bool contactEditable() const;
    bool departmentControlsShown() const;
    bool fileOwnerAndScriptManagerShown() const;
    bool datesAndSharingShown() const { return editsParticipant(); }
    bool addToMasterShown() const { return editsParticipant() && !isStored(); }
    // Stored records are saved field by field: no cancel, and Save reads "Done".
    bool cancelShown() const { return !isStored(); }
    // The thumbnail of the photo; none shows the generic image. A reference to a missing
    // attachment is kept: the attachment may still be arriving from a peer.
    std::optional<QByteArray> photoThumbnail() const;
    QString hireDateText() const;
    QString terminationDateText() const;
    bool fileOwnerChecked() const;
    bool scriptManagerChecked() const;
    bool scriptManagerEnabled() const;
    bool shareProjectDataChecked() const;
    bool shareProjectDataEnabled() const;
    qint64 dataMethod() const;  // 1, 2 or 3 (other stored values show as 1)
    qint64 sidesSize() const;   // as stored; 1 and 2 tick a button

    // --- lists of the combo boxes (index 0 of departments and titles is the empty choice) -----
    const std::vector<kestrin::BuiltInCountry>& countries() const { return m_countries; }
    int departmentCount() const { return static_cast<int>(m_departments.size()); }
    QString departmentText(int index) const;
    int titleCount() const { return static_cast<int>(m_titles.size()); }
    QString titleText(int index) const;
    int selectedCountry() const;
    int selectedDepartment() const { return m_departmentIndex; }
    int selectedTitle() const { return m_titleIndex; }
    // Typed text to an item: exact, case-sensitive; the empty text is the empty choice; -1 for no
    // match.
    int indexOfCountry(const QString& text) const;
    int indexOfDepartment(const QString& text) const;
    int indexOfTitle(const QString& text) const;

    // --- edits --------------------------------------------------------------------------------
    // The end of editing of a text field: every text copied, the country taken from its index
    // (-1 for none); a stored record is saved.
    void commitFields(const ParticipantContactFields& fields, int countryIndex);
    void selectCountry(int index);
    // A department (0: none) empties the title and loads the department's above-the-line titles.
    void selectDepartment(int index);
    void selectTitle(int index);
    void setHireDate(const std::optional<QDate>& date);
    void setTerminationDate(const std::optional<QDate>& date);
    EditorClick fileOwnerClicked();
    void answerFileOwner(bool yes);
    EditorClick scriptManagerClicked();
    void answerScriptManager(bool yes);
    // The data-sharing box; a question is named by pendingQuestion().
    EditorClick shareProjectDataClicked();
    // The answer to a data-sharing question: the removal option to send ("0", "6" or "7"), or
    // none when nothing is to be sent (the box state then follows shareProjectDataChecked()).
    std::optional<QString> answerShareQuestion(AlertAnswer button);
    EditorQuestion pendingQuestion() const { return m_question; }
    // A confirmed removal: status 0, saved.
    void removalConfirmed();
    EditorClick methodClicked(qint64 method);
    void sidesSizeClicked(qint64 sidesSize);
    // A dropped image becomes the photo: an attachment of the record scaled to the production's
    // largest side (512 for a saved participant) and the record's reference; false when the data
    // holds no image.
    bool dropPhoto(const QByteArray& imageData);
    // Clears the reference; the attachment stays.
    void clearPhoto();

    // --- save ---------------------------------------------------------------------------------
    enum class SaveResult { Saved, TitleMissing, WriteFailed };
    // Inserts a new record (with a master copy when asked and no saved participant has the typed
    // e-mail address), and tells whether the online service must hear of the new name.
    SaveResult save(bool addToMaster, const QString& typedEmail);
    bool nameChanged() const { return m_nameChanged; }
    // Whether the service must be told of a changed name (a name, e-mail or phone changed and the
    // service holds the participant's invitation).
    bool needsNameUpdate() const;
    // Runs when the file refuses an edit of a stored record; the record is read back first.
    void setWriteRefused(std::function<void()> refused) { m_writeRefused = std::move(refused); }

private:
    bool managesContacts() const;
    // A change of the shown record (participant or saved participant, `change` taking either):
    // written at once when the record is stored, else kept in memory for its insert; a refused
    // write is told through the write-refused callback.
    template <class Change>
    void edit(const Change& change);
    // The same for a change only a production participant has.
    void editParticipant(const std::function<void(kestrin::Participant&)>& change);
    void loadTitles();
    void postPhotoChanged() const;
    void postNameChanged() const;

    kestrin::Production* m_production;
    kestrin::MasterData* m_masterData;
    kestrin::ParticipantPtr m_participant;
    kestrin::MasterParticipantPtr m_master;
    bool m_addingForAdditionalCrew;
    std::vector<kestrin::BuiltInCountry> m_countries;
    std::vector<kestrin::DepartmentPtr> m_departments;
    std::vector<kestrin::DepartmentParticipantTitlePtr> m_titles;
    int m_departmentIndex = -1;
    int m_titleIndex = -1;
    bool m_nameChanged = false;
    std::function<void()> m_writeRefused;
    EditorQuestion m_question = EditorQuestion::None;
    // The photo dropped on a record that is not stored yet: linked to it once it is inserted.
    kestrin::AttachmentPtr m_droppedAttachment;
    kestrin::MasterAttachmentPtr m_droppedMasterAttachment;
};

}  // namespace tarvo
