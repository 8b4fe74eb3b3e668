// The character numbers that two or more live characters of one type and episode share, read in
// one grouped query: what the renumbering compares before and after a drop.

#pragma once

#include "kestrin/core/production.h"

#include <QSet>
#include <QString>
#include <optional>

namespace kestrin {

// Each shared number as "<type key>\n<episode key>\n<number>"; nothing when the query fails.
std::optional<QSet<QString>> sharedCharacterNumbers(Production& production);

}  // namespace kestrin
