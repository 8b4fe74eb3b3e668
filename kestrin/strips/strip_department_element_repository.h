// Element rows of strip departments (tblStripDepartmentElement): one breakdown element in one
// department's section of a strip or scene, optionally for one character. The finders by section,
// by element and by the section's strip, department, scene or shoot day, and the copy of a row.
// A new row starts printed on call sheets (IncludeOnCallSheetFlag 1, the catalogue's init value).
//
// Every finder returns live rows of live sections (and live placements, strip scenes and days
// where it joins them), one use each, unordered unless it says otherwise; callers sort.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_department_element.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace kestrin {

// By section.
void retainStripDepartmentElementsForStripDepartmentUUID(Production& production,
                                                         RecordList<StripDepartmentElement>& list,
                                                         const QString& stripDepartmentUUID);
void retainStripDepartmentElementsForStripDepartmentUUIDForElementUUID(
    Production& production, RecordList<StripDepartmentElement>& list,
    const QString& stripDepartmentUUID, const QString& elementUUID);
void retainStripDepartmentElementsForStripDepartmentUUIDForElementUUIDCharacterUUID(
    Production& production, RecordList<StripDepartmentElement>& list,
    const QString& stripDepartmentUUID, const QString& elementUUID, const QString& characterUUID);
// The section's rows owned by the department (the empty text: the rows every department sees).
void retainStripDepartmentElementsForStripDepartmentUUIDOwnedByDepartmentUUID(
    Production& production, RecordList<StripDepartmentElement>& list,
    const QString& stripDepartmentUUID, const QString& ownerDepartmentUUID);
// The section's rows printed on call sheets (IncludeOnCallSheetFlag 1).
void retainStripDepartmentElementsForCallSheetForStripDepartmentUUID(
    Production& production, RecordList<StripDepartmentElement>& list,
    const QString& stripDepartmentUUID);
// The same rows of any number of sections, section by section, each section's in table order,
// read without records: each row's columns a call sheet prints (a NULL as the empty text). False
// when the file can't answer (the rows handed on before stand).
struct CallSheetElementRow {
    QString stripDepartmentUUID;
    QString elementUUID;
    QString notes;
    QString departmentUUID;
};
bool forEachCallSheetElementRowOfSections(
    Production& production, const QStringList& stripDepartmentUUIDs,
    const std::function<void(const CallSheetElementRow& row)>& each);
// The section's soft-deleted rows as fresh records outside the cache, one use each.
void retainDeletedStripDepartmentElementsForStripDepartmentUUID(
    Production& production, RecordList<StripDepartmentElement>& list,
    const QString& stripDepartmentUUID);
// The section's last live row of the element (for the character), not held for the caller; none
// when there is none or the query can't run.
StripDepartmentElementPtr getStripDepartmentElementForStripDepartmentUUIDForElementUUID(
    Production& production, const QString& stripDepartmentUUID, const QString& elementUUID);
StripDepartmentElementPtr
getStripDepartmentElementForStripDepartmentUUIDForElementUUIDCharacterUUID(
    Production& production, const QString& stripDepartmentUUID, const QString& elementUUID,
    const QString& characterUUID);
// Whether the section has a live row; no when the count can't be read.
bool anyElementsForStripDepartmentUUID(Production& production, const QString& stripDepartmentUUID);

// Over all sections.
void retainStripDepartmentElementsForElementUUID(Production& production,
                                                 RecordList<StripDepartmentElement>& list,
                                                 const QString& elementUUID);

// Joined with the sections, and further with placements or strip scenes.
void retainStripDepartmentElementsForStripUUID(Production& production,
                                               RecordList<StripDepartmentElement>& list,
                                               const QString& stripUUID);
void retainStripDepartmentElementsForDepartmentUUID(Production& production,
                                                    RecordList<StripDepartmentElement>& list,
                                                    const QString& departmentUUID);
void retainStripDepartmentElementsForDepartmentUUIDForElementUUID(
    Production& production, RecordList<StripDepartmentElement>& list, const QString& departmentUUID,
    const QString& elementUUID);
void retainStripDepartmentElementsForStripUUIDForDepartmentUUIDForElementUUID(
    Production& production, RecordList<StripDepartmentElement>& list, const QString& stripUUID,
    const QString& departmentUUID, const QString& elementUUID);
// The element's rows on the strips that hold the scene (never the scene's own breakdown).
void retainStripDepartmentElementsForElementUUIDForSceneUUID(
    Production& production, RecordList<StripDepartmentElement>& list, const QString& elementUUID,
    const QString& sceneUUID);
// The element's rows on the strips placed on the shoot day.
void retainStripDepartmentElementsForElementUUIDForStripBoardDayUUID(
    Production& production, RecordList<StripDepartmentElement>& list, const QString& elementUUID,
    const QString& stripBoardDayUUID);
void retainStripDepartmentElementsForDepartmentUUIDForElementUUIDForStripBoardDayUUID(
    Production& production, RecordList<StripDepartmentElement>& list, const QString& departmentUUID,
    const QString& elementUUID, const QString& stripBoardDayUUID);

// Copies StripDepartmentUUID, ElementUUID, Notes, CharacterUUID, DepartmentUUID and
// StripDepartmentElementOwnerUUID through the setters; IncludeOnCallSheetFlag and the key stay.
bool copyFromStripDepartmentElement(StripDepartmentElement& receiver,
                                    const StripDepartmentElement& source);

// The live rows of the strip's live sections in one query, grouped by section, each section's
// rows in the order its section finder gives them; the owned form as the section's owned finder
// (the empty text: the rows every department sees).
void retainStripDepartmentElementsForStripUUIDBySection(Production& production,
                                                        RecordList<StripDepartmentElement>& list,
                                                        const QString& stripUUID);
void retainStripDepartmentElementsForStripUUIDBySectionOwnedByDepartmentUUID(
    Production& production, RecordList<StripDepartmentElement>& list, const QString& stripUUID,
    const QString& ownerDepartmentUUID);

}  // namespace kestrin
