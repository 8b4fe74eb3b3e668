// The orders of complete clip rows by a pick-list entry, a camera-setting text, the visual-effects
// flag, the clip's number, status and sound roll, and the camera roll; each ends in the start-time
// rule where its keys do not decide. The slate orders are the slate numbering's, on the rows.
//
// Every comparison answers -1 when the receiver sorts first, 1 when the other row does, 0 when it
// does not order the two. The sorts read each row's keys once, pick-list entries in one statement.

#pragma once

#include "kestrin/continuity/complete_clip.h"

namespace kestrin {

// The pick lists rows are ordered by, and where a row names its entry.
enum class ClipRowPickList {
    ShotLook,      // the camera setting's shot look type
    Select,        // the clip's select type
    FOrTStop,      // the camera setting's f/T-stop type
    FrameRate,     // the camera setting's frame rate type
    ShutterAngle,  // the camera setting's shutter angle type
    CameraMode,    // the camera's camera mode type
};
// Rows whose entry is found first, the smaller sort order first; neither found, or equal orders:
// the start-time rule.
int sortByPickList(ClipRowPickList list, const CompleteClip& receiver, const CompleteClip& other);
void sortRowsByPickList(Production& production, CompleteClips& rows, ClipRowPickList list);

// The camera-setting texts rows are ordered by, case-insensitively.
enum class ClipRowSettingText { Lens, LensHeight, CharacterDistance, Filter };
// Rows without a camera setting last (both without: the start-time rule); equal texts: the
// start-time rule.
int sortBySettingText(ClipRowSettingText text, const CompleteClip& receiver,
                      const CompleteClip& other);

// Flagged rows first (no camera setting counts as 0); equal flags: the start-time rule.
int sortByVFXStartDateTime(const CompleteClip& receiver, const CompleteClip& other);
// Clip numbers exactly equal: the start-time rule; else their case-insensitive comparison, which
// may be 0 (a row without a clip has the empty number).
int sortByClipNumberStartDateTime(const CompleteClip& receiver, const CompleteClip& other);
// The case-insensitive comparison of the statuses alone (a row without a clip has the empty one).
int sortByClipStatusStartDateTime(const CompleteClip& receiver, const CompleteClip& other);
// Rows without a roll last; the roll number's letters (digits cut from both ends)
// case-insensitively, then its number (letters cut from both ends), then the start-time rule:
// A002 before B001, A2 before A10.
int sortByCameraRoll(const CompleteClip& receiver, const CompleteClip& other);
// Empty sound rolls last; the smaller integer value first; equal values: the start-time rule.
int sortBySoundRoll(const CompleteClip& receiver, const CompleteClip& other);

// The slate orders of the slate numbering on the rows' shots' slate texts (a row without a shot
// has the empty text): the slate alone, or the slate then the take number.
int sortBySlate(const CompleteClip& receiver, const CompleteClip& other);
int sortBySlateTake(const CompleteClip& receiver, const CompleteClip& other);
// sortBySlate; then the camera types' sort orders (0 without a camera or type), the smaller
// first; then the take numbers; then the start-time rule.
int sortBySlateCameraTakeStart(const CompleteClip& receiver, const CompleteClip& other);

// Sorts rows by one of the comparisons above that read no pick list, each row once.
void sortRowsBy(CompleteClips& rows, int (*compare)(const CompleteClip&, const CompleteClip&));

}  // namespace kestrin
