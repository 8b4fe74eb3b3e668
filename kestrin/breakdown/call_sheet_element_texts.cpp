#include "kestrin/breakdown/call_sheet_element_texts.h"

#include "kestrin/breakdown/element_link_repository.h"
#include "kestrin/breakdown/strip_department_finders.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/row_retain.h"

namespace kestrin {

namespace {

// Each in table order, as the finders of one strip, section or element give them.
const FinderText kSectionsOfNamedStrips(
    "SELECT StripDepartmentUUID FROM tblStripDepartment WHERE StripUUID IN (SELECT value FROM "
    "json_each(?)) AND DeletedFlag = 0 ORDER BY rowid");
const FinderText kCallSheetRowsOfNamedSections(
    "SELECT StripDepartmentElementUUID FROM tblStripDepartmentElement WHERE StripDepartmentUUID IN "
    "(SELECT value FROM json_each(?)) AND IncludeOnCallSheetFlag = 1 AND DeletedFlag = 0 ORDER BY "
    "rowid");
const FinderText kLinksFromNamedElements(
    "SELECT ElementLinkUUID FROM tblElementLink WHERE LinkedFromElementUUID IN (SELECT value FROM "
    "json_each(?)) AND DeletedFlag = 0 ORDER BY rowid");

}  // namespace

CallSheetElementTexts::CallSheetElementTexts(Production& production, const QStringList& stripUUIDs)
    : m_production(production),
      m_sections(production),
      m_rows(production),
      m_links(production),
      m_elements(production) {
    if (stripUUIDs.isEmpty()) {
        return;
    }
    using repository_detail::jsonArrayOfTexts;
    retainRecordsFromRows(production, m_sections.list(), kSectionsOfNamedStrips,
                          {jsonArrayOfTexts(stripUUIDs)});
    QStringList sectionUUIDs;
    for (const auto& section : m_sections) {
        m_sectionOf[section->stripUUID()][section->departmentUUID()] = section;
    }
    for (const auto& byDepartment : std::as_const(m_sectionOf)) {
        for (const auto& section : byDepartment) {
            sectionUUIDs << section->stripDepartmentUUID();
        }
    }
    if (sectionUUIDs.isEmpty()) {
        return;
    }
    retainRecordsFromRows(production, m_rows.list(), kCallSheetRowsOfNamedSections,
                          {jsonArrayOfTexts(sectionUUIDs)});
    for (const auto& row : m_rows) {
        m_rowsOf[row->stripDepartmentUUID()].push_back(row);
    }
    const QStringList elementUUIDs =
        distinctKeysOf(m_rows.list(), &StripDepartmentElement::elementUUID);
    if (elementUUIDs.isEmpty()) {
        return;
    }
    retainRecordsFromRows(production, m_links.list(), kLinksFromNamedElements,
                          {jsonArrayOfTexts(elementUUIDs)});
    for (const auto& link : m_links) {
        m_linksOf[link->linkedFromElementUUID()].push_back(link);
    }
    // Held, so that the titles below are looked up in the cache.
    retainRecordsForKeys(production, m_elements.list(), elementUUIDs);
    retainRecordsForKeys(production, m_elements.list(),
                         distinctKeysOf(m_links.list(), &ElementLink::linkedElementUUID));
}

QString CallSheetElementTexts::text(const QString& stripUUID, const QString& departmentUUID) const {
    const auto section = m_sectionOf.value(stripUUID).value(departmentUUID);
    if (!section) {
        return {};
    }
    RecordList<StripDepartmentElement> rows = m_rowsOf.value(section->stripDepartmentUUID());
    sortByElementTitle(rows);
    QString text;
    for (const auto& row : rows) {
        const auto element = getRecordForUUID<Element>(m_production, row->elementUUID());
        if (!text.isEmpty()) {
            text += QLatin1Char(',');
        }
        text += element ? element->title() : QString();
        RecordList<ElementLink> links = m_linksOf.value(row->elementUUID());
        mergeSort(links, [this](const auto& later, const auto& earlier) {
            return sortByLinkedElementTitle(m_production, *later, *earlier) < 0;
        });
        for (const auto& link : links) {
            const auto linked = getRecordForUUID<Element>(m_production, link->linkedElementUUID());
            text += QLatin1Char(',') + (linked ? linked->title() : QString());
        }
        if (!row->notes().isEmpty()) {
            text += QStringLiteral("(%1)").arg(row->notes());
        }
    }
    return text;
}

QString callSheetElementsTextForStripUUIDForDepartmentUUID(Production& production,
                                                           const QString& stripUUID,
                                                           const QString& departmentUUID) {
    return CallSheetElementTexts(production, {stripUUID}).text(stripUUID, departmentUUID);
}

}  // namespace kestrin
