// On a file without the continuity tables (every file this system makes) the drawings, notes,
// photos and deletes of takes and shots answer none, NO or "" (the keeper test of a take, which
// reads no link, YES) and log nothing.

#include "kestrin/continuity/action_note_repository.h"
#include "kestrin/continuity/camera_line_deletion.h"
#include "kestrin/continuity/camera_line_drawing.h"
#include "kestrin/continuity/camera_line_part_repository.h"
#include "kestrin/continuity/camera_line_repository.h"
#include "kestrin/continuity/camera_setting_finders.h"
#include "kestrin/continuity/dialog_change_take_repository.h"
#include "kestrin/continuity/scene_arrow_repository.h"
#include "kestrin/continuity/scene_line_repository.h"
#include "kestrin/continuity/slate_take_list.h"
#include "kestrin/continuity/take_deletion.h"
#include "kestrin/continuity/take_photo_image.h"
#include "kestrin/continuity/take_photo_repository.h"
#include "kestrin/core/stored_text_forms.h"

#include "support/files/production_file.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>

namespace kestrin {
namespace {

TEST(OperationsWithoutContinuityTables, AnswerNoneAndLogNothing) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    Production& p = file.production();
    const QString key = QStringLiteral("key");
    // Each case is a named check that gives true when its calls found nothing. The lambdas capture
    // the production and the key by reference, which holds because they run inside this test,
    // while both still exist.
    const struct {
        const char* name;
        std::function<bool()> answersNone;
    } cases[] = {
        {"camera lines",
         [&] {
             // The cases use plain RecordList, which elsewhere is handed back with releaseRecords.
             // Here the lists must stay empty, so there is nothing to release.
             RecordList<CameraLine> lines;
             retainCameraLinesForCameraUUID(p, lines, key);
             // Both overloads add to the same list, so the one test for empty covers them
             // together.
             retainCameraLinesForCameraUUID(p, lines, key, key);
             return lines.empty() && !retainCameraLineForCameraUUID(p, key, key);
         }},
        {"camera line parts",
         [&] {
             RecordList<CameraLinePart> parts;
             retainCameraLinePartsForCameraLineUUID(p, parts, key);
             return parts.empty() && !cameraLineHasParts(p, key);
         }},
        {"drawing",
         [&] {
             // The line exists in memory only and has just a key. The drawing has to look for its
             // parts under that key, finds none, and so has nothing to undo: undoCameraLine
             // answers false.
             auto line = std::make_shared<CameraLine>();
             line->setCameraLineUUID(key);
             CameraLineDrawing drawing(p, line);
             return drawing.parts().empty() && !drawing.undoCameraLine();
         }},
        {"settings",
         [&] {
             RecordList<CameraSetting> settings;
             retainCameraSettingsForCameraUUID(p, settings, key);
             RecordList<TakeCameraSetting> links;
             retainTakeCameraSettingsForCameraSettingUUID(p, links, key);
             // Links that can't be read count as none: a take without links has a keeper.
             return settings.empty() && links.empty() && anyKeeperClipsForTakeUUID(p, key);
         }},
        {"scene lines and arrows",
         [&] {
             RecordList<SceneLine> lines;
             retainSceneLinesForSceneLineUUID(p, lines, key);
             retainSceneLinesForSceneUUID(p, lines, key);
             RecordList<SceneLineTake> lineLinks;
             retainSceneLineTakesForSceneLineUUID(p, lineLinks, key);
             // The links are asked for from both ends, by line and by take, since each finder runs
             // a query of its own against the absent table.
             retainSceneLineTakesForTakeUUID(p, lineLinks, key);
             RecordList<SceneArrow> arrows;
             retainSceneArrowsForSceneUUID(p, arrows, key);
             RecordList<SceneArrowTake> arrowLinks;
             retainSceneArrowTakesForSceneArrowUUID(p, arrowLinks, key);
             return lines.empty() && lineLinks.empty() && arrows.empty() && arrowLinks.empty();
         }},
        {"notes and changes",
         [&] {
             RecordList<ActionNote> notes;
             retainActionNotesForScriptPartUUID(p, notes, key);
             RecordList<ActionNoteTake> noteLinks;
             retainActionNoteTakesForActionNoteUUID(p, noteLinks, key);
             retainActionNoteTakesForTakeUUID(p, noteLinks, key);
             RecordList<DialogChangeTake> changeLinks;
             retainDialogChangeTakesForDialogChangeUUID(p, changeLinks, key);
             retainDialogChangeTakesForTakeUUID(p, changeLinks, key);
             // A note that was never stored is enough here, as the answer expected for it is an
             // empty text.
             ActionNote note;
             return notes.empty() && noteLinks.empty() && changeLinks.empty() &&
                    slateTakeList(p, {key}, key, key).isEmpty() &&
                    slatesTakesForActionNote(p, note, key).isEmpty();
         }},
        {"photos",
         [&] {
             RecordList<TakePhoto> photos;
             retainTakePhotosForShotUUID(p, photos, key);
             retainTakePhotosForTakeUUID(p, photos, key);
             TakePhoto photo;
             // The key is set so that the photo can be looked up; what makes getPhoto answer false
             // is that no row can be found for it.
             photo.setTakePhotoUUID(key);
             return photos.empty() && !getPhoto(p, photo) && !deleteTakePhotoUUID(p, key);
         }},
        {"take and camera line deletes",
         [&] {
             UnitOfWork unit(p);
             GroupedDeletes deletes(unit, stringWithUUID());
             // Deletes of a take and a camera line that aren't there succeed, and so does the
             // commit of a group with nothing in it. That differs from deleteTakePhotoUUID above,
             // which answers false when it finds no photo. Callers that chain these deletes with
             // && rely on the true.
             return deleteTakeUsingCompleteClip(p, key, key, key, deletes) &&
                    deleteCameraLineUUID(p, key, deletes) && deletes.commit();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture starts just before the case and ends with it, so a logged line is charged to
        // the case that caused it, named by the trace above.
        tarvo::test::LogCapture log;
        EXPECT_TRUE(c.answersNone());
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();
    }
}

}  // namespace
}  // namespace kestrin
