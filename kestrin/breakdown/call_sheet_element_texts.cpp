/*
 * Builds the element texts of many strips from a few bulk reads. The constructor loads sections,
 * then their element rows, then the links from those elements, and finally holds the element
 * records; each stage takes its keys from the one before, so the order is fixed. hasElements() and
 * text() then answer from these maps, keyed by strip and department. Rows and links are as they
 * were at construction, while titles are looked up when text() runs.
 */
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

// The sections of the named strips in table order, so that a later section of a strip's
// department replaces an earlier one; the links of the named elements in table order, as the
// finders of one element give them.
const FinderText kSectionsOfNamedStrips(
    "SELECT StripDepartmentUUID, StripUUID, DepartmentUUID FROM tblStripDepartment WHERE StripUUID "
    "IN (SELECT value FROM json_each(?)) AND DeletedFlag = 0 ORDER BY rowid");
// The keys travel as one JSON array in a single parameter, so the statement stays the same for any
// number of elements.
const FinderText kLinksFromNamedElements(
    "SELECT ElementLinkUUID FROM tblElementLink WHERE LinkedFromElementUUID IN (SELECT value FROM "
    "json_each(?)) AND DeletedFlag = 0 ORDER BY rowid");

}  // namespace

CallSheetElementTexts::CallSheetElementTexts(Production& production, const QStringList& stripUUIDs)
    : m_production(production), m_links(production), m_elements(production) {
    if (stripUUIDs.isEmpty()) {
        return;
    }
    using repository_detail::jsonArrayOfTexts;
    // The rows of every live section count for hasElements; only the last section's for text.
    QStringList sectionUUIDs;
    QHash<QString, StripAndDepartment> ownerOf;
    const bool readSections =
        forEachRowOfQuery(production, kSectionsOfNamedStrips, {jsonArrayOfTexts(stripUUIDs)},
                          [&](const Statement& row) {
                              const QString sectionUUID = row.columnText(0);
                              StripAndDepartment owner{row.columnText(1), row.columnText(2)};
                              // Copied into this map first, because the next insert moves the
                              // owner away. If sections S1 and then S2 share a strip and
                              // department, S2 remains here, while ownerOf keeps both.
                              m_sectionOf.insert(owner, sectionUUID);
                              ownerOf.insert(sectionUUID, std::move(owner));
                              sectionUUIDs << sectionUUID;
                          });
    if (!readSections) {
        logSqliteError(production.database());
        // A read may fail after some rows have arrived; clearing makes both queries answer as for
        // no sections instead of from a partial list.
        m_sectionOf.clear();
        return;
    }
    if (sectionUUIDs.isEmpty()) {
        return;
    }
    QStringList elementUUIDs;
    QSet<QString> seenElements;
    // The rows come section by section: each section is looked up once.
    QString runSection;
    const StripAndDepartment* runOwner = nullptr;
    std::vector<Booking>* runRows = nullptr;
    if (!forEachCallSheetElementRowOfSections(
            production, sectionUUIDs, [&](const CallSheetElementRow& row) {
                if (!runRows || row.stripDepartmentUUID != runSection) {
                    runSection = row.stripDepartmentUUID;
                    const auto owner = ownerOf.constFind(runSection);
                    runOwner = owner == ownerOf.cend() ? nullptr : &owner.value();
                    // Both run pointers lead into hashes. m_rowsOf gains entries only on this
                    // line, where runRows is taken anew, and ownerOf no longer changes, so neither
                    // pointer outlives a rehash.
                    runRows = &m_rowsOf[runSection];
                }
                // An element booked in several sections is asked for once, though each of its rows
                // is kept.
                if (!row.elementUUID.isEmpty() && !seenElements.contains(row.elementUUID)) {
                    seenElements.insert(row.elementUUID);
                    elementUUIDs << row.elementUUID;
                }
                // Only rows with an empty departmentUUID count for hasElements(); the others still
                // go into the text.
                if (row.departmentUUID.isEmpty() && runOwner) {
                    m_withElements.insert(*runOwner);
                }
                runRows->push_back(Booking{row.elementUUID, row.notes});
            })) {
        logSqliteError(production.database());
        // m_sectionOf may stay filled: text() then finds a section without rows and returns an
        // empty text.
        m_rowsOf.clear();
        m_withElements.clear();
        return;
    }
    if (elementUUIDs.isEmpty()) {
        return;
    }
    retainRecordsFromRows(production, m_links.list(), kLinksFromNamedElements,
                          {jsonArrayOfTexts(elementUUIDs)});
    // Grouped by the element they start from, in the order the query gave. Links are followed one
    // level only: those of a linked element are not read on its account.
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
    const auto section = m_sectionOf.constFind({stripUUID, departmentUUID});
    if (section == m_sectionOf.cend()) {
        return {};
    }
    // By element title without regard to case, rows of equal titles in table order.
    std::vector<std::pair<QString, Booking>> rows;
    for (const Booking& booking : m_rowsOf.value(section.value())) {
        const auto element = getRecordForUUID<Element>(m_production, booking.elementUUID);
        rows.emplace_back(element ? element->title() : QString(), booking);
    }
    // The strict comparison is what leaves rows of equal titles in their order.
    mergeSort(rows, [](const auto& later, const auto& earlier) {
        return QString::compare(later.first, earlier.first, Qt::CaseInsensitive) < 0;
    });
    QString text;
    for (const auto& [title, row] : rows) {
        if (!text.isEmpty()) {
            text += QLatin1Char(',');
        }
        text += title;
        // A local list is sorted, leaving the order held in m_linksOf as it was.
        RecordList<ElementLink> links = m_linksOf.value(row.elementUUID);
        mergeSort(links, [this](const auto& later, const auto& earlier) {
            return sortByLinkedElementTitle(m_production, *later, *earlier) < 0;
        });
        for (const auto& link : links) {
            const auto linked = getRecordForUUID<Element>(m_production, link->linkedElementUUID());
            text += QLatin1Char(',') + (linked ? linked->title() : QString());
        }
        // Notes follow the linked titles, not the element's own title. Boots with the note "worn"
        // and a link to Laces, then Hat, gives "Boots,Laces(worn),Hat".
        if (!row.notes.isEmpty()) {
            text += QStringLiteral("(%1)").arg(row.notes);
        }
    }
    return text;
}

QString callSheetElementsTextForStripUUIDForDepartmentUUID(Production& production,
                                                           const QString& stripUUID,
                                                           const QString& departmentUUID) {
    // Each call repeats all the reads for its one strip; for many strips or departments, build one
    // CallSheetElementTexts and ask it repeatedly.
    return CallSheetElementTexts(production, {stripUUID}).text(stripUUID, departmentUUID);
}

}  // namespace kestrin
