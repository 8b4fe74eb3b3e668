// A cheap pass over an XML document's bytes, before QXmlStreamReader sees them, that finds a start
// tag with too many attributes. Qt reads all of a start tag's attributes at once, and its time
// grows with the square of their number (200,000 take minutes), so such a tag must be refused
// before Qt is given it: neither cancellation nor a count made afterwards can stop Qt inside it.

#pragma once

#include <QByteArray>

namespace brannock {

// False when a start tag of `data` holds more than `maxAttributes` attributes, when its
// attribute-list declarations give more than `maxAttributes` default values, or when it refers to
// parameter entities more than a few times (their text can declare attributes unseen, each one up
// to the XML reader's expansion limit). The document is
// read in the code units its first bytes show (UTF-8 and the other ASCII-based encodings, UTF-16
// or UTF-32 in either byte order); comments, CDATA sections and processing instructions are
// skipped. Malformed markup is left for the XML reader to refuse: the scan only counts the `=`
// signs outside quoted values of each tag, which a well-formed tag has one per attribute.
bool startTagsWithinAttributeCap(const QByteArray& data, int maxAttributes);

}  // namespace brannock
