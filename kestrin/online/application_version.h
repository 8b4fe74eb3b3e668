// The version of this build of Tarvo: the application's, as its update check compares it, and the
// Tarvo System's, whose update check names it unless its settings name another.

#pragma once

namespace kestrin {

inline constexpr char kTarvoVersion[] = "1.0.0";

}  // namespace kestrin
