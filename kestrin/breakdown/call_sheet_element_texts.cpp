#include "kestrin/breakdown/call_sheet_element_texts.h"

#include "kestrin/breakdown/element_link_repository.h"
#include "kestrin/breakdown/strip_department_finders.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/strips/strip_department_element_repository.h"

namespace kestrin {

namespace {

// Each in table order, as the finders of one strip, section or element give them.
const FinderText kSectionsOfNamedStrips(
    "SELECT StripDepartmentUUID FROM tblStripDepartment WHERE StripUUID IN (SELECT value FROM "
    "json_each(?)) AND DeletedFlag = 0 ORDER BY rowid");
const FinderText kLinksFromNamedElements(
    "SELECT ElementLinkUUID FROM tblElementLink WHERE LinkedFromElementUUID IN (SELECT value FROM "
    "json_each(?)) AND DeletedFlag = 0 ORDER BY rowid");

}  // namespace

CallSheetElementTexts::CallSheetElementTexts(Production& production, const QStringList& stripUUIDs)
    : m_production(production),
      m_sections(production),
      m_links(production),
      m_elements(production) {
    if (stripUUIDs.isEmpty()) {
        return;
    }
    using repository_detail::jsonArrayOfTexts;
    retainRecordsFromRows(production, m_sections.list(), kSectionsOfNamedStrips,
                          {jsonArrayOfTexts(stripUUIDs)});
    // The rows of every live section count for hasElements; only the last section's for text.
    QStringList sectionUUIDs;
    QHash<QString, StripDepartmentPtr> sections;
    for (const auto& section : m_sections) {
        m_sectionOf[section->stripUUID()][section->departmentUUID()] = section;
        sectionUUIDs << section->stripDepartmentUUID();
        sections.insert(section->stripDepartmentUUID(), section);
    }
    if (sectionUUIDs.isEmpty()) {
        return;
    }
    QStringList elementUUIDs;
    QSet<QString> seenElements;
    if (!forEachCallSheetElementRowOfSections(
            production, sectionUUIDs, [&](const CallSheetElementRow& row) {
                Booking booking{row.elementUUID, row.notes};
                if (!booking.elementUUID.isEmpty() && !seenElements.contains(booking.elementUUID)) {
                    seenElements.insert(booking.elementUUID);
                    elementUUIDs << booking.elementUUID;
                }
                if (row.departmentUUID.isEmpty()) {
                    if (const auto section = sections.value(row.stripDepartmentUUID)) {
                        m_withElements.insert({section->stripUUID(), section->departmentUUID()});
                    }
                }
                m_rowsOf[row.stripDepartmentUUID].push_back(std::move(booking));
            })) {
        logSqliteError(production.database());
        m_rowsOf.clear();
        m_withElements.clear();
        return;
    }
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

bool CallSheetElementTexts::hasElements(const QString& stripUUID,
                                        const QString& departmentUUID) const {
    return m_withElements.contains({stripUUID, departmentUUID});
}

QString CallSheetElementTexts::text(const QString& stripUUID, const QString& departmentUUID) const {
    const auto section = m_sectionOf.value(stripUUID).value(departmentUUID);
    if (!section) {
        return {};
    }
    // By element title without regard to case, rows of equal titles in table order.
    std::vector<std::pair<QString, Booking>> rows;
    for (const Booking& booking : m_rowsOf.value(section->stripDepartmentUUID())) {
        const auto element = getRecordForUUID<Element>(m_production, booking.elementUUID);
        rows.emplace_back(element ? element->title() : QString(), booking);
    }
    mergeSort(rows, [](const auto& later, const auto& earlier) {
        return QString::compare(later.first, earlier.first, Qt::CaseInsensitive) < 0;
    });
    QString text;
    for (const auto& [title, row] : rows) {
        if (!text.isEmpty()) {
            text += QLatin1Char(',');
        }
        text += title;
        RecordList<ElementLink> links = m_linksOf.value(row.elementUUID);
        mergeSort(links, [this](const auto& later, const auto& earlier) {
            return sortByLinkedElementTitle(m_production, *later, *earlier) < 0;
        });
        for (const auto& link : links) {
            const auto linked = getRecordForUUID<Element>(m_production, link->linkedElementUUID());
            text += QLatin1Char(',') + (linked ? linked->title() : QString());
        }
        if (!row.notes.isEmpty()) {
            text += QStringLiteral("(%1)").arg(row.notes);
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
