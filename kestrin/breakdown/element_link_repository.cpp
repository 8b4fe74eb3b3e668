/*
 * Reads element links from either end and uses them in two ways. elementWithLinks follows an
 * element's outgoing links, one level deep, to build display text in title order;
 * deleteElementLinkForElementLinkUUID goes from a link to the bookings it accounts for and deletes
 * both in one cascade. The finders give live links only, but a live link can still name an element
 * that is deleted or absent, so the linked record is tested before it is used.
 */
#include "kestrin/breakdown/element_link_repository.h"

#include "kestrin/breakdown/element_record.h"
#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/records/element.h"
#include "kestrin/records/strip_department_element.h"

#include <QStringList>

namespace kestrin {

namespace {

const FinderText kLinksFromElement(
    "SELECT ElementLinkUUID FROM tblElementLink WHERE LinkedFromElementUUID = ? AND DeletedFlag = "
    "0");
const FinderText kLinksToElement(
    "SELECT ElementLinkUUID FROM tblElementLink WHERE LinkedElementUUID = ? AND DeletedFlag = 0");
// The linked element's live bookings on strips where the linking element has a live booking.
const FinderText kBookingsBroughtByLink(
    "SELECT tblStripDepartmentElement.StripDepartmentElementUUID FROM tblStripDepartmentElement "
    "INNER JOIN tblStripDepartment ON tblStripDepartment.StripDepartmentUUID = "
    "tblStripDepartmentElement.StripDepartmentUUID WHERE tblStripDepartmentElement.ElementUUID = ? "
    "AND tblStripDepartmentElement.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0 AND "
    "tblStripDepartment.StripUUID IN (SELECT Linking.StripUUID FROM tblStripDepartment AS Linking "
    "INNER JOIN tblStripDepartmentElement AS LinkingRow ON LinkingRow.StripDepartmentUUID = "
    "Linking.StripDepartmentUUID WHERE LinkingRow.ElementUUID = ? AND LinkingRow.DeletedFlag = 0 "
    "AND Linking.DeletedFlag = 0)");

}  // namespace

void retainElementLinksForLinkedFromElementUUID(Production& production,
                                                RecordList<ElementLink>& list,
                                                const QString& elementUUID) {
    retainRecords(production, list, Query(kLinksFromElement, {elementUUID}));
}

void retainElementLinksForLinkedElementUUID(Production& production, RecordList<ElementLink>& list,
                                            const QString& elementUUID) {
    retainRecords(production, list, Query(kLinksToElement, {elementUUID}));
}

int sortByLinkedElementTitle(Production& production, const ElementLink& receiver,
                             const ElementLink& other) {
    const auto first = getRecordForUUID<Element>(production, receiver.linkedElementUUID());
    const auto second = getRecordForUUID<Element>(production, other.linkedElementUUID());
    // sortByTitle needs both records, so the missing ones are settled first: only the first found
    // gives 1, only the second gives -1, and neither gives 0, a tie.
    if (!first || !second) {
        return first ? 1 : (second ? -1 : 0);
    }
    return sortByTitle(*first, *second);
}

bool deleteElementLinkForElementLinkUUID(Production& production, const QString& elementLinkUUID) {
    const auto link = retainRecordForUUID<ElementLink>(production, elementLinkUUID);
    if (!link) {
        return true;
    }
    RetainedRecords<ElementLink> held(production, RecordList<ElementLink>{link});
    CascadeTransaction cascade(production, QString(), "the removal of an element link");
    // The first value is the linked element, whose bookings go; the second is the linking element,
    // whose strips limit them. If Gun links to Holster, Gun is booked on strips 1 and 2 and
    // Holster on 2 and 3, only Holster's booking on strip 2 is found. The strip is compared, not
    // the department, so the two may be booked for different departments of it.
    RetainedRecords<StripDepartmentElement> bookings(
        production,
        Query(kBookingsBroughtByLink, {link->linkedElementUUID(), link->linkedFromElementUUID()}));
    cascade.deleteAll(bookings);
    cascade.deleteAll(held);
    return cascade.commit();
}

ElementWithLinks elementWithLinks(Production& production, const Element& element) {
    ElementWithLinks text{element.title(), element.description()};
    RetainedRecords<ElementLink> links(production);
    retainElementLinksForLinkedFromElementUUID(production, links.list(), element.elementUUID());
    // The comparison is strict, so links with equal titles are not reported as out of order.
    mergeSort(links.list(), [&production](const auto& later, const auto& earlier) {
        return sortByLinkedElementTitle(production, *later, *earlier) < 0;
    });
    QStringList titles;
    for (const auto& link : links) {
        const auto linked = getRecordForUUID<Element>(production, link->linkedElementUUID());
        if (!linked || linked->deletedFlag() != 0) {
            continue;
        }
        titles << linked->title();
        if (!linked->description().isEmpty()) {
            // The line break is added only after existing text, so an element without a
            // description of its own does not start with an empty line.
            if (!text.description.isEmpty()) {
                text.description += QLatin1Char('\n');
            }
            text.description += linked->title() + QLatin1Char(':') + linked->description();
        }
    }
    // Without a live linked element the title stays bare, with no empty brackets.
    if (!titles.isEmpty()) {
        text.title += QStringLiteral(" (") + titles.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return text;
}

}  // namespace kestrin
