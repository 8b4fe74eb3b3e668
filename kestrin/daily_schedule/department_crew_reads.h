// The read of a crew call edit that keeps to one scheduled department of a shoot day: whether a
// call or a line elsewhere on the day may follow its crew's calls.

#pragma once

#include "kestrin/core/production.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kestrin {

// Whether one of these calls (keys) is also listed under another scheduled department of the day,
// or a live line of another of the day's live departments is linked to one of these people. None
// when the file can't be read.
std::optional<bool> dayCrewOutsideDepartmentFollows(Production& production,
                                                    const QString& scheduledDepartmentUUID,
                                                    const QString& stripBoardDayUUID,
                                                    const QStringList& callUUIDs,
                                                    const QStringList& participantUUIDs);

}  // namespace kestrin
