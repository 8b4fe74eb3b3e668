// The batch of a first publish whose parse request went out without an answer, kept in the user's
// defaults by production: the service may have stored it, so the next publish of that production
// sends its file again under the same batch UUID, which the service answers as it did the first
// time without storing it again. Kept from the moment the parse request may reach the service
// until the production holds the batch number; a first publish of an unpublished production
// always starts a batch of its own.

#pragma once

#include <QString>

namespace tarvo {

// The batch UUID of the production's unanswered first publish; empty when there is none.
QString firstPublishInFlight(const QString& productionUUID);
// Written to disk at once, so that a process that ends meanwhile keeps it.
void keepFirstPublishInFlight(const QString& productionUUID, const QString& batchUUID);
void forgetFirstPublishInFlight(const QString& productionUUID);

}  // namespace tarvo
