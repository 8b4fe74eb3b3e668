/*
 * Lets either a reply or the user's Cancel answer a waiting request. sendCancellable offers the
 * cancel function before it sends, and both paths share one callback: Cancel deletes the object
 * the reply is addressed to and queues an empty answer, while a reply withdraws the offer and then
 * passes itself on. noticingCancel wraps such an offer to add a notification.
 */
#include "app/service_client/cancellable_request.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <memory>

namespace tarvo {

CancelOffer noticingCancel(CancelOffer offer, std::function<void()> noted) {
    if (!offer) {
        return {};
    }
    return [offer = std::move(offer), noted = std::move(noted)](std::function<void()> cancel) {
        // An empty cancel is a withdrawal and must stay empty: wrapped, it would look like a real
        // one.
        if (!cancel) {
            offer({});
            return;
        }
        offer([noted, cancel = std::move(cancel)] {
            noted();
            cancel();
        });
    };
}

void sendCancellable(ServiceTransport& transport, const kestrin::TarvSOAPRequest& request,
                     QObject* owner, const CancelOffer& offerCancel,
                     std::function<void(const std::optional<ServiceReply>& reply)> answered) {
    // The reply goes to a context of its own, which Cancel deletes, so that it is dropped.
    QPointer<QObject> pending(new QObject(owner));
    const auto then = std::make_shared<std::function<void(const std::optional<ServiceReply>&)>>(
        std::move(answered));
    if (offerCancel) {
        offerCancel([owner, pending, then, offerCancel] {
            delete pending.data();
            QMetaObject::invokeMethod(
                owner, [then] { (*then)(std::nullopt); }, Qt::QueuedConnection);
            // Withdrawing the offer destroys this function: through a copy of its own.
            const CancelOffer withdraw = offerCancel;
            withdraw({});
        });
    }
    transport.sendAsync(request, pending.data(),
                        [pending, then, offerCancel](const ServiceReply& reply) {
                            // Withdrawn before the callback runs, since the callback may send
                            // another request through the same offer, and a later withdrawal would
                            // remove that request's Cancel.
                            if (offerCancel) {
                                offerCancel({});
                            }
                            pending->deleteLater();
                            (*then)(reply);
                        });
}

}  // namespace tarvo
