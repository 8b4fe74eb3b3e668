// Where a blob transfer goes and what authorises it: the access query of a service reply (every
// parameter it carries) and the address of a blob in a container of the storage endpoint.

#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace tarvo::blob {

// The access query of a reply's text holding an address: everything after its first "?", whose
// parameters the reply separates by the escaped ampersand "&amp;", joined by "&", every one kept:
// a signature has six (sv, sr, sp, st, se, sig), and one cut to its first four would lose its
// expiry and signature, so that storage refused every transfer. Nothing for a text without a
// query.
std::optional<QString> accessQueryFromReply(const QString& addressText);

// The storage endpoint of a reply's address of `container` ("<endpoint>/<container>?<query>"):
// the address before the container, so that a client needs no storage setting of its own; nothing
// when the text is no such address of that container, or the endpoint is not allowed.
std::optional<QUrl> endpointFromReply(const QString& addressText, const QString& container);

// Whether blob storage may be reached at `endpoint` with an access query: https, or plain http to
// this machine only (an emulator).
bool endpointAllowed(const QUrl& endpoint);

// "<endpoint>/<container>/<blob>?<query>", the endpoint being "https://<host>" or, for an
// emulator on this machine, "http://127.0.0.1:<port>/<account>". An empty address for an endpoint
// that is not allowed.
QUrl blobUrl(const QUrl& endpoint, const QString& container, const QString& blob,
             const QString& query);

}  // namespace tarvo::blob
