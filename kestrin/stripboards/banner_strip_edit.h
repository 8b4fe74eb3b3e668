// A banner strip's own texts and duration changed, in data terms: written through the caller's
// unit of work and announced with StripChanges::stripChanged (the banner's key) once the unit
// commits, so the rows that show the banner and the totals of its day follow.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip.h"

#include <QString>

namespace kestrin {

struct BannerStripValues {
    QString title;
    QString description;
    qint64 durationMinutes = 0;
};

// Stores the values on the banner; false (the unit doomed) for a strip that is no banner of the
// production.
bool editBannerStrip(Production& production, const StripPtr& banner,
                     const BannerStripValues& values, UnitOfWork& unitOfWork);

}  // namespace kestrin
