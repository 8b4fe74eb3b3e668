// The latest shot of the current user's unit, from the complete clip rows of its last shoot day.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// The shot of the last row, in facing-pages order, of the regular and retake shots of the last
// day (by board title and phase day number) of the user's unit that has a live shot; without
// such a day, of the regular and retake shots without a day. "" without rows. Building the rows
// gives their shots without takes a first take.
QString lastShotUUIDForCurrentUser(Production& production);

}  // namespace kestrin
