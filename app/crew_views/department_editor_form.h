// What the department sheet decides, kept apart from its widgets: the values it opens with (a
// production department or a master one), which fields a call-time choice shows, and Save's checks
// and writes. A new record (empty key) is filled but never stored here: the departments list
// stores it.

#pragma once

#include "kestrin/records/department.h"
#include "kestrin/records/master_department.h"

#include <QString>

namespace kestrin {
class MasterData;
class Production;
}  // namespace kestrin

namespace tarvo {

// Call-sheet time codes of departments and titles.
inline constexpr qint64 kCallTimeOwnCall = 1;
inline constexpr qint64 kCallTimeCrewCall = 2;
inline constexpr qint64 kCallTimeShootingCall = 3;
inline constexpr qint64 kCallTimeUniqueTime = 4;
inline constexpr qint64 kCallTimeSubstitutePhrase = 5;
inline constexpr qint64 kCallTimeFollowDepartment = 10;

// The minutes field shows for crew call and shooting call only.
bool callTimeShowsMinutes(qint64 code);
// The minutes field's integer value (leading digits with a sign; 0 for none).
qint64 minutesOfText(const QString& text);

// What the sheet's controls hold. A code or column of 0 / -1 means no radio button is ticked.
struct DepartmentSheetValues {
    QString title;
    QString marker;
    QString walkieChannel;
    qint64 callTimeCode = 0;  // 1-5, 0: none ticked
    QString minutes;
    QString phrase;
    qint64 column = -1;  // 0, 2 or 3; -1: none ticked
};

// Main thread only; the production or master data outlive the form.
class DepartmentEditorForm {
public:
    // `department` is edited when set, else `masterDepartment` (with `masterData`).
    DepartmentEditorForm(kestrin::Production* production, kestrin::DepartmentPtr department,
                         kestrin::MasterData* masterData,
                         kestrin::MasterDepartmentPtr masterDepartment);

    bool editsMaster() const { return m_department == nullptr; }
    bool isNew() const;
    // The record the sheet fills.
    const kestrin::DepartmentPtr& department() const { return m_department; }
    const kestrin::MasterDepartmentPtr& masterDepartment() const { return m_masterDepartment; }
    QString heading() const;
    // The controls as the sheet opens: a code outside 1-5 ticks nothing, the minutes only for
    // codes 2 and 3, a column other than 0, 2 and 3 ticks nothing.
    DepartmentSheetValues openingValues() const;
    static bool phraseShown(qint64 code) { return code == kCallTimeSubstitutePhrase; }
    static bool saveEnabled(const QString& title) { return !title.isEmpty(); }

    struct SaveResult {
        bool saved = false;
        // A refusal: its message, the field it concerns ("selectTitle" or "enterPhrase") and,
        // after a duplicate, the stored title the field goes back to.
        QString message;
        QString alertName;
        QString restoredTitle;
        bool titleChanged = false;
        bool markerChanged = false;
    };
    // Checks the values, sets them on the record and saves a stored record.
    SaveResult save(const DepartmentSheetValues& values);

private:
    SaveResult writeFailed(const QString& storedTitle) const;
    kestrin::Production* m_production;
    kestrin::DepartmentPtr m_department;
    kestrin::MasterData* m_masterData;
    kestrin::MasterDepartmentPtr m_masterDepartment;
};

}  // namespace tarvo
