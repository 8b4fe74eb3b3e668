// Links between breakdown elements (tblElementLink): one element (the linking one) brings another
// (the linked one) along wherever it is booked. The finders of an element's links, their order by
// the linked element's title, an element named with the elements it links to, and the removal of a
// link with the bookings it brought.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/element.h"
#include "kestrin/records/element_link.h"

#include <QString>

namespace kestrin {

// The element's own live links (LinkedFromElementUUID is the element), one use each, unordered.
void retainElementLinksForLinkedFromElementUUID(Production& production,
                                                RecordList<ElementLink>& list,
                                                const QString& elementUUID);
// The live links of other elements that point to the element (LinkedElementUUID).
void retainElementLinksForLinkedElementUUID(Production& production, RecordList<ElementLink>& list,
                                            const QString& elementUUID);

// By the linked elements' titles ignoring case; a link whose linked element is gone sorts first.
int sortByLinkedElementTitle(Production& production, const ElementLink& receiver,
                             const ElementLink& other);

// An element as the call sheet's elements pane and an actor's elements list show it: its title
// followed by the titles of the live elements it links to, by title, in brackets
// ("Gun (Blanks,Holster)"); its description followed by "<title>:<description>" of each linked
// element that has a description, each on a line of its own.
struct ElementWithLinks {
    QString title;
    QString description;
};
ElementWithLinks elementWithLinks(Production& production, const Element& element);

// Soft-deletes the live link and the live bookings of its linked element on the strips that carry
// a live booking of the linking element (those the link brought); bookings of the linked element
// on other strips stay. Empty delete group, one transaction: a failed write undoes it all (logged).
// Gives whether everything was written; true when no live link has the UUID.
bool deleteElementLinkForElementLinkUUID(Production& production, const QString& elementLinkUUID);

}  // namespace kestrin
