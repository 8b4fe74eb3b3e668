// Names the sharing of a production posts through the notification centre.

#pragma once

namespace kestrin {

// Posted once the upload of a new copy of the production file has ended, whichever way; its
// user info holds the restored result text of the service's last answer under
// kUploadResultKey (empty when the job ended before an answer came).
inline constexpr char TRFileUploadedToCloudNotification[] = "TRFileUploadedToCloudNotification";
inline constexpr char kUploadResultKey[] = "result";

}  // namespace kestrin
