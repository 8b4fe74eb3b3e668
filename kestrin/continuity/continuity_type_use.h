// Whether rows still name a continuity pick-list entry, which a client asks before it deletes the
// entry: each test counts the rows of one table that name the entry by key. A count that can't be
// taken answers "in use" (logged), so a failed query never lets an entry go that rows still name.
// The entry's own DeletedFlag is not looked at.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Live camera settings that name the entry in its column.
bool isoTypeInUseforUUID(Production& production, const QString& isoTypeUUID);
bool fOrTStopTypeInUseforUUID(Production& production, const QString& fOrTStopTypeUUID);
bool shotLookTypeInUseforUUID(Production& production, const QString& shotLookTypeUUID);
bool frameRateTypeInUseforUUID(Production& production, const QString& frameRateTypeUUID);
bool shutterAngleTypeInUseforUUID(Production& production, const QString& shutterAngleTypeUUID);
bool colorTemperatureTypeInUseforUUID(Production& production,
                                      const QString& colorTemperatureTypeUUID);
// Every camera of the type, deleted ones included: a deleted camera still draws its lines by it.
bool cameraTypeInUseForUUID(Production& production, const QString& cameraTypeUUID);
// Live cameras of the mode.
bool cameraModeTypeInUseforUUID(Production& production, const QString& cameraModeTypeUUID);
// Live camera rolls of the stock.
bool filmStockTypeInUseforUUID(Production& production, const QString& filmStockTypeUUID);
// Live clips marked with the select type.
bool selectTypeInUseforUUID(Production& production, const QString& selectTypeUUID);

}  // namespace kestrin
