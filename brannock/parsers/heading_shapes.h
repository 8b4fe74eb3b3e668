// The shapes of a row in capitals that a PDF script without scene numbers may set as a scene
// heading without an INT/EXT prefix, and of the sentence it stands in:
//
//   capitals row     at least one upper-case letter, no lower-case one, not ending as a lead-in
//                    or a cry (FADE IN:, TITLE OVER:, BANG!, WHO?)
//   place and time   a capitals row holding a place, a dash between blanks and a time of day,
//                    with nothing after it but bracketed remarks: "CAFETERIA - SAME",
//                    "KITCHEN - NIGHT (1977)"
//   runs on          a paragraph whose sentence goes on past its end: its last mark is a
//                    letter, a digit or one that ends a clause ("...grabbing hold of")
//   ends in clause   a row whose last mark is a comma, a semicolon or a dash ("HIS CAR,")
//
// Where each row stands on its page is the caller's to test.

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace brannock {

bool readsAsCapitalsRow(const QString& row);

// A capitals row that ordinary action, a row holding a lower-case letter, follows.
bool readsAsCapitalsHeading(const QString& row, QStringView following);

// The time of day of a heading, bracketed remarks aside: one of `dayNights` (the production's
// DAY/NIGHT titles, compared as names), or at most three words ending in a usual time of day
// (DAY, NIGHT, MORNING, DUSK, LATER, SAME, CONTINUOUS and their like: "MOMENTS LATER",
// "PRE-DAWN").
bool readsAsTimeOfDay(QStringView text, const QStringList& dayNights);

bool readsAsPlaceAndTime(const QString& row, const QStringList& dayNights);

bool runsOn(QStringView text);
bool endsInClause(QStringView text);

}  // namespace brannock
