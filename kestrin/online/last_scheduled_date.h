// The production's last scheduled date, which every publish reports to the service: the latest
// day that any visible stripboard's calendar reaches.

#pragma once

#include "kestrin/core/production.h"

#include <QDate>
#include <optional>

namespace kestrin {

// For each active approved board, and each active not-approved board the current user may see,
// that has a calendar and a phase: its own phase's start date plus its last shoot day's phase day
// number less one, and every other phase of its calendar's start date plus its duration less one.
// The latest of them; none when no board gives a date. A published production whose change log
// holds no row of a stripboard, a shoot day or a calendar phase has nothing new to report: none.
std::optional<QDate> lastScheduledDate(Production& production);

}  // namespace kestrin
