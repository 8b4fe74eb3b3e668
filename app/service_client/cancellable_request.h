// A request to the Tarvo System that its user may cancel while it waits: the service waits on
// blob storage for it, and a storage service that stops answering would hold the user for the
// request's whole time-out. Cancel ends the wait at once; an answer that comes after it is
// dropped.

#pragma once

#include <functional>
#include <optional>

#include "app/service_client/service_transport.h"

class QObject;

namespace tarvo {

// What a job's progress sheet offers: Cancel runs the function given; an empty one withdraws it.
using CancelOffer = std::function<void(std::function<void()> cancel)>;

// `offer` with `noted` run first whenever one of its cancels runs (a job notes that its user
// ended it); empty for an empty offer.
CancelOffer noticingCancel(CancelOffer offer, std::function<void()> noted);

// Sends `request` through `transport` without waiting. `answered` runs later on `owner`'s thread
// with the reply, or with none once the user cancelled (never both, never inside this call).
// While the request waits, `offerCancel` (when not empty) is given the function that cancels it,
// and an empty one once the request ended either way.
void sendCancellable(ServiceTransport& transport, const kestrin::TarvSOAPRequest& request,
                     QObject* owner, const CancelOffer& offerCancel,
                     std::function<void(const std::optional<ServiceReply>& reply)> answered);

}  // namespace tarvo
