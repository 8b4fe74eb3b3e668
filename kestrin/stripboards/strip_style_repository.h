// Strip styles: named layouts of a drawn strip's face, each a set of fields (a text box showing
// one datum of the strip at a place and width). Kind 1 draws scene strips, kind 2 the others. The
// production's styles (tblStripStyle, tblStripStyleField) are copies of, or saved to, the user's
// master styles (tblMasterStripStyle, tblMasterStripStyleField) under the same keys.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_strip_style.h"
#include "kestrin/records/master_strip_style_field.h"
#include "kestrin/records/strip_style.h"
#include "kestrin/records/strip_style_field.h"

#include <QString>

namespace kestrin {

enum StripStyleType : qint64 { kSceneBasedStripStyle = 1, kNonSceneBasedStripStyle = 2 };

// Live styles of the kind, live fields of the style: one use each, in no order.
void retainStripStylesForStripStyleType(Production& production, RecordList<StripStyle>& list,
                                        qint64 stripStyleType);
void retainStripStyleFieldsForStripStyleUUID(Production& production,
                                             RecordList<StripStyleField>& list,
                                             const QString& stripStyleUUID);
void retainMasterStripStylesForStripStyleType(MasterData& masterData,
                                              RecordList<MasterStripStyle>& list,
                                              qint64 stripStyleType);
// The live master styles of the kind whose title equals the title without regard to case, also
// those the cache holds already (the editor saves a production style to the first of them).
void retainMasterStripStylesForTitleForStripStyleType(MasterData& masterData,
                                                      RecordList<MasterStripStyle>& list,
                                                      const QString& title, qint64 stripStyleType);
void retainMasterStripStyleFieldsForMasterStripStyleUUID(MasterData& masterData,
                                                         RecordList<MasterStripStyleField>& list,
                                                         const QString& masterStripStyleUUID);

// Soft-deletes the master style's live fields (empty delete group, logged for sharing), then
// removes every row of its fields outright, all in one transaction. Gives whether it was done.
bool deleteAllMasterStripStyleFieldsForMasterStripStyleUUID(MasterData& masterData,
                                                            const QString& masterStripStyleUUID);

// Takes the master's key, title, kind, width and sort order; ProductionUUID and DeletedFlag stay.
// The copied columns are marked dirty, so a save writes them like an insert does.
void copyFromMasterStripStyle(StripStyle& target, const MasterStripStyle& master);
// Takes the master field's key, style key (MasterStripStyleUUID), type, place, width, grow flag
// and text alignment, marked dirty as above.
void copyFromMasterStripStyleField(StripStyleField& target, const MasterStripStyleField& master);

// Titles without regard to case; equal titles are the same.
int sortByTitle(const StripStyle& receiver, const StripStyle& other);
int sortByTitle(const MasterStripStyle& receiver, const MasterStripStyle& other);
// By PositionTop, then PositionLeft, smaller first; never "same" (an equal receiver sorts after).
int sortByTopLeft(const StripStyleField& receiver, const StripStyleField& other);
void sortStripStyleFieldListByTopLeft(RecordList<StripStyleField>& list);

}  // namespace kestrin
