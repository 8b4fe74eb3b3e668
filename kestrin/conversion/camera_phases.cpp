// The project's camera data: cameras with their camera lines and parts, camera settings, the
// settings of takes, clips and camera rolls. Old rows name camera types and modes, f/T-stops,
// frame rates, shutter angles, shot looks, select types and film stocks by title; each title
// becomes the production's entry of that title, added after the list's last when missing.

#include "kestrin/continuity/continuity_type_lookups.h"
#include "kestrin/conversion/conversion_phases.h"
#include "kestrin/conversion/mapped_phase.h"
#include "kestrin/records/camera.h"
#include "kestrin/records/camera_roll.h"
#include "kestrin/records/camera_setting.h"
#include "kestrin/records/clip.h"

#include <QHash>

namespace kestrin {

namespace {

// The entries of one pick list by title, found through the list's look-up once per title and
// remembered, so a title many rows name is looked up once.
template <class R>
class ListEntries {
public:
    using Lookup = std::shared_ptr<R> (*)(Production&, const QString&);
    using HighestSortOrder = qint64 (*)(Production&);

    // Starts with nothing remembered; keyFor then tries its memory, the production's look-up and
    // an insert, in that order. The run is held by reference, so it has to outlive this object.
    ListEntries(ConversionRun& run, Lookup lookup, HighestSortOrder highest)
        : m_run(run), m_lookup(lookup), m_highest(highest) {}

    // The key of the title's entry; "" for an empty title.
    QString keyFor(const QString& title, const ProjectRow& row) {
        // An old row without a title, or one whose joined type row is missing and comes as '',
        // gets an empty key and adds no entry.
        if (title.isEmpty()) {
            return QString();
        }
        // Only the memory is case-folded here, while the look-up below gets the title as written.
        // With "Wide" in one row and "WIDE" in a later one, the second finds the first's key under
        // "wide" and no look-up is made.
        const QString folded = title.toCaseFolded();
        const auto known = m_keys.constFind(folded);
        if (known != m_keys.constEnd()) {
            return *known;
        }
        QString key;
        // An entry that the look-up finds is used as it is; its title, order and other fields
        // aren't touched here.
        if (const auto found = m_lookup(m_run.production(), title)) {
            key = found->key();
        } else {
            auto entry = std::make_shared<R>();
            entry->setProductionUUID(m_run.production().productionUUID());
            entry->setTitle(title);
            // The highest order is asked for again at each insert, so two new titles in a list
            // ending at 7 get 8 and then 9.
            entry->setSortOrder(m_highest(m_run.production()) + 1);
            // The test is made at compile time, so the entry types other than CameraType need no
            // setLineColor.
            if constexpr (std::is_same_v<R, CameraType>) {
                entry->setLineColor(QStringLiteral("0|0|0|255"));
            }
            // After a failed insert the title isn't remembered and the answer is an empty key, so
            // the key of an unwritten entry gets into neither a row nor the memory.
            if (!m_run.insert(entry, true, row)) {
                return QString();
            }
            // No key is set above, so it is read only once the insert is done.
            key = entry->key();
        }
        // Found and added keys are both kept, so later rows skip the look-up as well as the
        // insert.
        m_keys.insert(folded, key);
        return key;
    }

private:
    ConversionRun& m_run;
    Lookup m_lookup;
    HighestSortOrder m_highest;
    // Case-folded title to entry key; each list object has its own, which lasts as long as the
    // object.
    QHash<QString, QString> m_keys;
};

// Takes R from the look-up's return type, so callers needn't name it. The sort-order function
// carries no such type: one of another list would compile too and number new entries by that list,
// so the two must be chosen together.
template <class R>
ListEntries<R> listEntries(ConversionRun& run,
                           std::shared_ptr<R> (*lookup)(Production&, const QString&),
                           qint64 (*highest)(Production&)) {
    return ListEntries<R>(run, lookup, highest);
}

// The numbers in the column map are positions in the SELECT, counted from 0: ShotSpecial is 7 and
// SetupUUID 8. Positions 4 and 6, the type and mode titles, are not mapped but read in the row
// callback. Whoever adds or moves a selected column has to keep both places in step.
void convertCameras(ConversionRun& run) {
    // The lists stand outside the row callback, so what they remember lasts from row to row.
    auto types = listEntries(run, cameraTypeForTitle, maxCameraTypeSortOrder);
    auto modes = listEntries(run, cameraModeTypeForTitle, maxCameraModeTypeSortOrder);
    runMappedPhase(
        run,
        {tables::tblCamera,
         "tblCamera",
         "SELECT CameraID,ShotID,SlateID,OldDB.tblCamera.CameraTypeID,ifnull(OldDB.tblCameraType."
         "Description,'') AS CameraBody,OldDB.tblCamera.CameraModeID,ifnull(OldDB."
         "tblCameraModeType.Description,'') AS CameraModeTitle,ShotSpecial,SetupID FROM "
         "OldDB.tblCamera LEFT JOIN OldDB.tblCameraType ON OldDB.tblCameraType.CameraTypeID = "
         "OldDB.tblCamera.CameraTypeID LEFT JOIN OldDB.tblCameraModeType ON "
         "OldDB.tblCameraModeType.CameraModeTypeID = OldDB.tblCamera.CameraModeID ",
         {{"CameraUUID", From::Id, 0},
          {"ShotUUID", From::Id, 1},
          {"SlateUUID", From::Id, 2},
          {"ShotSpecial", From::Text, 7},
          {"SetupUUID", From::Id, 8}}},
        {"tblCamera", "tblCameraType", "tblCameraModeType"},
        [&](Record& camera, const ProjectRow& row) {
            const QString body = row.text(4);
            const QString mode = row.text(6);
            // The titles are read before this test, so a failure the run knows of by then keeps
            // new list entries from being added.
            if (!run.failed()) {
                setField(camera, "CameraTypeUUID", types.keyFor(body, row));
                setField(camera, "CameraModeTypeUUID", modes.keyFor(mode, row));
            }
        });
}

// Two of the four titles, stop and rate, are texts of the setting row itself (positions 8 and 10);
// look and angle come from joined tables (3 and 12). These are left joins, so a setting whose look
// or angle has no type row is still selected, with '' as the title.
void convertCameraSettings(ConversionRun& run) {
    auto stops = listEntries(run, fOrTStopTypeForTitle, maxFOrTStopTypeSortOrder);
    auto rates = listEntries(run, frameRateTypeForTitle, maxFrameRateTypeSortOrder);
    auto angles = listEntries(run, shutterAngleTypeForTitle, maxShutterAngleTypeSortOrder);
    auto looks = listEntries(run, shotLookTypeForTitle, maxShotLookTypeSortOrder);
    runMappedPhase(
        run,
        {tables::tblCameraSetting,
         "tblCameraSetting",
         "SELECT CameraSettingID,CameraID,ShotLookID,ifnull(OldDB.tblShotLookType.Description,'') "
         "as ShotLookDescription,EditorDescription,ShotDescription,Lens,Filter,FOrTStop,"
         "LensHeight,FrameRate,ShutterAngleID,ifnull(OldDB.tblShutterAngleType.Description,'') as "
         "ShutterAngleDescription,CharacterDistance,EffectsNotes,VFXFlag FROM "
         "OldDB.tblCameraSetting LEFT JOIN OldDB.tblShotLookType ON OldDB.tblCameraSetting."
         "ShotLookID = OldDB.tblShotLookType.ShotLookTypeID LEFT JOIN OldDB.tblShutterAngleType "
         "ON OldDB.tblCameraSetting.ShutterAngleID = OldDB.tblShutterAngleType.ShutterAngleTypeID ",
         {{"CameraSettingUUID", From::Id, 0},
          {"CameraUUID", From::Id, 1},
          {"EditorDescription", From::Text, 4},
          {"ShotDescription", From::Text, 5},
          {"Lens", From::Trimmed, 6},
          {"Filter", From::Trimmed, 7},
          {"LensHeight", From::Trimmed, 9},
          {"CharacterDistance", From::Trimmed, 13},
          {"EffectsNotes", From::Trimmed, 14},
          {"VFXFlag", From::Integer, 15}}},
        {"tblCameraSetting", "tblShotLookType", "tblShutterAngleType"},
        [&](Record& setting, const ProjectRow& row) {
            // Trimming makes " 24 " and "24" one title, and turns a blank one into the empty title
            // that adds no entry.
            const QString look = row.trimmed(3);
            const QString stop = row.trimmed(8);
            const QString rate = row.trimmed(10);
            const QString angle = row.trimmed(12);
            if (run.failed()) {
                return;
            }
            setField(setting, "FOrTStopTypeUUID", stops.keyFor(stop, row));
            setField(setting, "FrameRateTypeUUID", rates.keyFor(rate, row));
            setField(setting, "ShutterAngleTypeUUID", angles.keyFor(angle, row));
            setField(setting, "ShotLookTypeUUID", looks.keyFor(look, row));
        });
}

// A missing start or end is selected as the text 0001-01-01 00:00:00, so the DateTime columns
// aren't handed NULL. The select title at position 11 is read in the callback, while the
// SelectTypeID before it isn't used.
void convertClips(ConversionRun& run) {
    auto selects = listEntries(run, selectTypeForTitle, maxSelectTypeSortOrder);
    runMappedPhase(
        run,
        {tables::tblClip,
         "tblClip",
         "SELECT "
         "ClipID,TakeCameraSettingID,TimeCodeIn,TimeCodeOut,ifnull(StartDateTime,'0001-01-01 "
         "00:00:00'),ifnull(EndDateTime,'0001-01-01 00:00:00'),CameraRollID,SoundRoll,"
         "RecordedTime,Comments,tblClip.SelectTypeID,ifnull(OldDB.tblSelectType.Description,'') AS "
         "SelectTypeTitle, SelectComments,ClipNumber,ClipStatus,TakeComplete,TechnicalComments,"
         "TailSlate FROM OldDB.tblClip LEFT JOIN OldDB.tblSelectType ON OldDB.tblClip.SelectTypeID "
         "= OldDB.tblSelectType.SelectTypeID ",
         {{"ClipUUID", From::Id, 0},
          {"TakeCameraSettingUUID", From::Id, 1},
          {"TimecodeIn", From::Text, 2},
          {"TimecodeOut", From::Text, 3},
          {"StartDateTime", From::DateTime, 4},
          {"EndDateTime", From::DateTime, 5},
          {"CameraRollUUID", From::Id, 6},
          {"SoundRoll", From::Text, 7},
          {"RecordedTime", From::Real, 8},
          {"Comments", From::Trimmed, 9},
          {"SelectComments", From::Trimmed, 12},
          {"ClipNumber", From::Trimmed, 13},
          {"ClipStatus", From::Trimmed, 14},
          {"TakeComplete", From::Integer, 15},
          {"TechnicalComments", From::Trimmed, 16},
          {"TailSlate", From::Integer, 17}}},
        {"tblClip", "tblSelectType"}, [&](Record& clip, const ProjectRow& row) {
            const QString select = row.trimmed(11);
            if (!run.failed()) {
                setField(clip, "SelectTypeUUID", selects.keyFor(select, row));
            }
        });
}

}  // namespace

// The order follows the keys: cameras before the lines and settings that name them, lines before
// their parts, settings before the take links, and those links before the clips. Clips also name
// camera rolls, which convertCameraRolls handles apart from this chain.
void convertCamerasAndClips(ConversionRun& run) {
    convertCameras(run);
    runMappedPhase(run, {tables::tblCameraLine,
                         "tblCameraLine",
                         "SELECT CameraLineID,CameraID,TakeID FROM OldDB.tblCameraLine",
                         {{"CameraLineUUID", From::Id, 0},
                          {"CameraUUID", From::Id, 1},
                          {"TakeUUID", From::IdOrEmpty, 2}}});
    // The map is not in the order of the SELECT: YStart takes position 12 and TakeUUID position 8,
    // so the positions, not the order of the entries, decide what goes where.
    runMappedPhase(run, {tables::tblCameraLinePart,
                         "tblCameraLinePart",
                         "SELECT CameraLinePartID,CameraLineID,SceneID,ScriptPartIDStart,"
                         "ScriptPartPercentage,LineType,ExtendedFromSceneID,ExtendsIntoSceneID,"
                         "TakeID,LinkScriptPartID,LinkAtX,LinkAtY,yStart FROM "
                         "OldDB.tblCameraLinePart",
                         {{"CameraLinePartUUID", From::Id, 0},
                          {"CameraLineUUID", From::Id, 1},
                          {"SceneUUID", From::Id, 2},
                          {"YStart", From::Integer, 12},
                          {"ScriptPartUUIDStart", From::Id, 3},
                          {"ScriptPartPercentage", From::Real, 4},
                          {"LineType", From::Integer, 5},
                          {"ExtendedFromSceneUUID", From::Id, 6},
                          {"ExtendedIntoSceneUUID", From::Id, 7},
                          {"LinkScriptPartUUID", From::IdOrEmpty, 9},
                          {"LinkAtX", From::Integer, 10},
                          {"LinkAtY", From::Integer, 11},
                          {"TakeUUID", From::Id, 8}}});
    convertCameraSettings(run);
    runMappedPhase(run, {tables::tblTakeCameraSetting,
                         "tblTakeCameraSetting",
                         "SELECT TakeCameraSettingID,TakeID,CameraSettingID FROM "
                         "OldDB.tblTakeCameraSetting",
                         {{"TakeCameraSettingUUID", From::Id, 0},
                          {"TakeUUID", From::Id, 1},
                          {"CameraSettingUUID", From::Id, 2}}});
    convertClips(run);
}

// Rolls have lists of their own that start empty, so a camera type title already met among the
// cameras goes through the production's look-up again instead of the memory.
void convertCameraRolls(ConversionRun& run) {
    auto types = listEntries(run, cameraTypeForTitle, maxCameraTypeSortOrder);
    auto stocks = listEntries(run, filmStockTypeForTitle, maxFilmStockTypeSortOrder);
    runMappedPhase(
        run,
        {tables::tblCameraRoll,
         "tblCameraRoll",
         "SELECT CameraRollID,OldDB.tblCameraRoll.CameraTypeID,ifnull(OldDB.tblCameraType."
         "Description,'') AS CameraTypeTitle,RollNumber,OldDB.tblCameraRoll.FilmStockID,ifnull("
         "OldDB.tblFilmStockType.Description,'') AS FilmStockTitle,ProcessingNotes FROM "
         "OldDB.tblCameraRoll LEFT JOIN OldDB.tblCameraType ON OldDB.tblCameraRoll.CameraTypeID = "
         "OldDB.tblCameraType.CameraTypeID LEFT JOIN OldDB.tblFilmStockType ON "
         "OldDB.tblCameraRoll.FilmStockID = OldDB.tblFilmStockType.FilmStockTypeID",
         {{"CameraRollUUID", From::Id, 0},
          {"RollNumber", From::Trimmed, 3},
          {"ProcessingNotes", From::Trimmed, 6}}},
        {"tblCameraRoll", "tblCameraType", "tblFilmStockType"},
        [&](Record& roll, const ProjectRow& row) {
            const QString type = row.trimmed(2);
            const QString stock = row.trimmed(5);
            if (!run.failed()) {
                setField(roll, "CameraTypeUUID", types.keyFor(type, row));
                setField(roll, "FilmStockTypeUUID", stocks.keyFor(stock, row));
            }
        });
}

}  // namespace kestrin
