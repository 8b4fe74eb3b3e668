// What the department title sheet decides, kept apart from its widgets: the values it opens with
// (a production title or a master one), and Save's checks and writes. A new record (empty key) is
// filled but never stored here: the departments list stores it.

#pragma once

#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/master_department_participant_title.h"

#include <QString>
#include <optional>

namespace kestrin {
class MasterData;
class Production;
}  // namespace kestrin

namespace tarvo {

// What the sheet's controls hold. A flag box that is neither ticked nor unticked (a value other
// than 0 and 1) is none; a code of 0 means no radio button is ticked.
struct DepartmentTitleSheetValues {
    QString title;
    std::optional<bool> aboveTheLine;
    std::optional<bool> callSheetHeader;
    std::optional<bool> callSheetFooter;
    std::optional<bool> printSides;
    qint64 callTimeCode = 0;  // 10, 1-4; 0: none ticked
    QString minutes;
};

// Main thread only; the production or master data outlive the form.
class DepartmentTitleEditorForm {
public:
    // `title` is edited when set, else `masterTitle` (with `masterData`).
    DepartmentTitleEditorForm(kestrin::Production* production,
                              kestrin::DepartmentParticipantTitlePtr title,
                              kestrin::MasterData* masterData,
                              kestrin::MasterDepartmentParticipantTitlePtr masterTitle);

    bool editsMaster() const { return m_title == nullptr; }
    bool isNew() const;
    // The record the sheet fills.
    const kestrin::DepartmentParticipantTitlePtr& title() const { return m_title; }
    const kestrin::MasterDepartmentParticipantTitlePtr& masterTitle() const {
        return m_masterTitle;
    }
    QString heading() const;
    DepartmentTitleSheetValues openingValues() const;

    struct SaveResult {
        bool saved = false;
        QString title;  // the message's title
        QString message;
        QString restoredTitle;  // after a duplicate: the stored title the field goes back to
    };
    SaveResult save(const DepartmentTitleSheetValues& values);

private:
    SaveResult writeFailed(const QString& storedTitle) const;
    kestrin::Production* m_production;
    kestrin::DepartmentParticipantTitlePtr m_title;
    kestrin::MasterData* m_masterData;
    kestrin::MasterDepartmentParticipantTitlePtr m_masterTitle;
};

}  // namespace tarvo
