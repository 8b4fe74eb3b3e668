// The scenes of the project: each old scene row, whatever its version, becomes a scene under its
// old key, with its notes as scene notes, its INT/EXT and DAY/NIGHT values found by title (added
// when missing) and the breakdown departments every scene starts with.

#include "kestrin/conversion/conversion_phases.h"
#include "kestrin/conversion/mapped_phase.h"
#include "kestrin/conversion/title_index.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/crew/department_repository.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/department.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/note.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/scene_note.h"
#include "kestrin/records/strip_department.h"

#include <QDateTime>
#include <algorithm>

namespace kestrin {

namespace {

// The old notes columns of a scene, by their place in the SELECT, and the scene-note type each
// gives.
struct NotesColumn {
    // Position in the SELECT of convertScenes, counted from 0.
    int column;
    qint64 sceneNoteType;
};
// Column 19 is EffectNotes and 25 is OweNotes. Inserting a column before them in the SELECT shifts
// these numbers, and nothing would report the mismatch: the notes would just be read from the
// wrong columns.
constexpr NotesColumn kNotesColumns[] = {{19, 2}, {20, 3}, {21, 4}, {22, 5},
                                         {23, 6}, {24, 7}, {25, 8}};

// The departments every scene's breakdown starts with: the master departments marked for it, in
// sort order, each matched by title (ignoring case) against the production's departments.
class BreakdownDepartments {
public:
    // Loads both sides once, so that a scene costs only title lookups. Without master data
    // m_masters stays empty and addTo adds nothing. The sorts are stable, so departments of equal
    // sort order keep the order they were fetched in.
    explicit BreakdownDepartments(ConversionRun& run) : m_run(run) {
        if (run.masterData()) {
            retainMasterDepartmentsToIncludeInScenes(*run.masterData(), m_masters);
            std::stable_sort(m_masters.begin(), m_masters.end(), [](const auto& a, const auto& b) {
                return a->sortOrder() < b->sortOrder();
            });
        }
        RecordList<Department> departments;
        retainRecordsAll(run.production(), departments);
        std::stable_sort(departments.begin(), departments.end(), [](const auto& a, const auto& b) {
            return a->sortOrder() < b->sortOrder();
        });
        for (const auto& department : departments) {
            // Deleted departments are neither offered for matching nor counted, so a master with
            // the title of a deleted one gets a new department.
            if (department->deletedFlag() == 0) {
                m_departments.add(department->title(), department->departmentUUID(),
                                  department->sortOrder());
                ++m_count;
            }
        }
        releaseRecords(run.production(), departments, false);
    }

    // Gives one scene a section for each master department, making the production's department
    // first where its title is missing. It returns nothing: a failed insert stops the loop and the
    // failure stays on the run.
    void addTo(const QString& sceneUUID, const QString& where) {
        // Departments made for one scene all take the count of the departments before it, plus 1.
        const qint64 newSortOrder = m_count + 1;
        for (const auto& master : m_masters) {
            std::optional<TitleIndex::Entry> found = m_departments.find(master->title());
            if (!found) {
                auto department = std::make_shared<Department>();
                copyFromMasterDepartment(*department, *master);
                department->setProductionUUID(m_run.production().productionUUID());
                department->setSortOrder(newSortOrder);
                // The insert comes before departmentUUID() is read below, as a record made here
                // has no key set by this code.
                if (!m_run.insert(department, true, where)) {
                    return;
                }
                // Stands in for a lookup result, so the section below is built the same way for
                // found and new departments.
                found = TitleIndex::Entry{department->departmentUUID(), newSortOrder};
                // Indexed at once, so the next scene finds this department and does not make a
                // second one.
                m_departments.add(department->title(), found->uuid, newSortOrder);
                // With 5 departments and two titles missing, both new ones take sort order 6 and
                // the count ends at 7.
                ++m_count;
            }
            auto stripDepartment = std::make_shared<StripDepartment>();
            stripDepartment->setStripUUID(sceneUUID);
            stripDepartment->setDepartmentUUID(found->uuid);
            // The section takes over the sort order of its department, so sections follow the
            // order of the production's departments.
            stripDepartment->setSortOrder(found->sortOrder);
            stripDepartment->setStripDepartmentOwnerDepartmentUUID(m_run.ownerDepartmentUUID());
            if (!m_run.insert(stripDepartment, true, where)) {
                return;
            }
        }
    }

private:
    ConversionRun& m_run;
    RecordList<MasterDepartment> m_masters;
    TitleIndex m_departments;
    qint64 m_count = 0;
};

// A title list of the production (INT/EXT, DAY/NIGHT) that adds a missing title.
template <class R>
class TitledList {
public:
    // R needs title(), key(), sortOrder(), deletedFlag() and the matching setters used below. The
    // list is read once; titles added later are kept in step by uuidForTitle.
    explicit TitledList(ConversionRun& run) : m_run(run) {
        RecordList<R> values;
        retainRecordsAll(run.production(), values);
        std::stable_sort(values.begin(), values.end(), [](const auto& a, const auto& b) {
            return a->sortOrder() < b->sortOrder();
        });
        for (const auto& value : values) {
            if (value->deletedFlag() == 0) {
                m_titles.add(value->title(), value->key(), value->sortOrder());
            }
        }
        releaseRecords(run.production(), values, false);
    }

    // Looks a title up and creates it on the first miss, so it can write to the new file. Call it
    // only once the row is known to be readable.
    QString uuidForTitle(const QString& title, const QString& where) {
        // A scene without a value gets an empty reference, and no blank entry is added to the
        // list.
        if (title.isEmpty()) {
            return QString();
        }
        if (const auto found = m_titles.find(title)) {
            return found->uuid;
        }
        auto value = std::make_shared<R>();
        value->setProductionUUID(m_run.production().productionUUID());
        value->setTitle(title);
        // A new title goes after the existing ones: with a highest sort order of 4 it gets 5.
        value->setSortOrder(m_titles.maxSortOrder() + 1);
        if (!m_run.insert(value, true, where)) {
            return QString();
        }
        // Added with the key the insert has settled, so later scenes with this title share the one
        // record.
        m_titles.add(title, value->key(), value->sortOrder());
        return value->key();
    }

private:
    ConversionRun& m_run;
    TitleIndex m_titles;
};

// Turns one notes column into one note per line. Sort orders start again at 1 for each column, and
// blank lines keep their place: "a", an empty line and "b" are passed on as 1, 2 and 3.
void addSceneNotes(ConversionRun& run, const QString& sceneUUID, const QString& text,
                   qint64 sceneNoteType, const QString& where) {
    qint64 sortOrder = 0;
    for (const QString& piece : text.split(QLatin1Char('\n'))) {
        // The first failure drops the remaining lines; the caller learns of it from run.failed().
        if (!insertSceneNote(run, sceneUUID, piece, sceneNoteType, ++sortOrder, where)) {
            return;
        }
    }
}

}  // namespace

// Writes two linked records: the note with the text, then the scene note that ties it to the scene
// with a type. The note comes first because the link stores its key. The character notes of the
// script phases use this as well.
bool insertSceneNote(ConversionRun& run, const QString& sceneUUID, const QString& text,
                     qint64 sceneNoteType, qint64 sortOrder, const QString& where) {
    const auto note = insertConversionNote(run, sceneUUID, text, sortOrder, where);
    if (!note) {
        return false;
    }
    auto sceneNote = std::make_shared<SceneNote>();
    sceneNote->setSceneUUID(sceneUUID);
    sceneNote->setSceneNoteType(sceneNoteType);
    sceneNote->setNoteUUID(note->noteUUID());
    sceneNote->setSortOrder(sortOrder);
    return run.insert(sceneNote, true, where);
}

// Each row is handled in a fixed order: read everything, resolve the titles, insert the scene,
// then add its notes and departments. The three helpers are built once and shared by the rows, so
// a title added for one scene is found by the next.
void convertScenes(ConversionRun& run) {
    // Needed here because the helpers below read the production before runPhase is reached.
    if (run.failed()) {
        return;
    }
    TitledList<IntExt> intExts(run);
    TitledList<DayNight> dayNights(run);
    BreakdownDepartments departments(run);
    // Both tables are asked for because of the join. It is a LEFT JOIN so that a scene without an
    // INT/EXT value still gives a row, with ifnull turning its title into an empty text.
    runPhase(
        run, QStringLiteral("tblScene"), {"tblScene", "tblIntExt"},
        "SELECT SceneID,SceneNumber,CurrentVersionFlag,ScriptPageNumber,IncludedFlag,"
        "ScriptRevisionID,HasHeading,OldDB.tblScene.IntExtID,SceneLocationID,Extension,Slug,"
        "SetNotes,ScriptDay,ScriptDayOfWeek,ScriptDate,ScriptTime,ScriptedEighths,"
        "EstimatedRunningTime,ActualRunningTime,EffectNotes,TransitionNotes,TrackingNotes,"
        "EditorNotes,Questions,ExtrasNotes,OweNotes,ShootDayStartedID,ShootDayCreditedID,"
        "EighthsCredited,OweInserts,Act,SortOrder,ifnull(OldDB.tblIntExt.Title,'') as "
        "IntExtDescription FROM OldDB.tblScene LEFT JOIN OldDB.tblIntExt ON "
        "OldDB.tblScene.IntExtID = OldDB.tblIntExt.IntExtID ",
        [&](const ProjectRow& row) {
            const QString where = row.where();
            auto scene = std::make_shared<Scene>();
            const QString sceneUUID = row.idText(0);
            scene->setProductionUUID(run.production().productionUUID());
            scene->setSceneUUID(sceneUUID);
            scene->setSceneNumber(row.text(1));
            scene->setCurrentVersionFlag(row.integer32(2));
            scene->setSortOrder(row.integer32(31));
            scene->setAct(row.text(30));
            scene->setScriptPageNumber(QString::number(row.integer32(3)));
            scene->setIncludedFlag(row.integer32(4));
            scene->setScriptRevisionUUID(row.idText(5));
            // An id of 0 or less stands for no location and becomes an empty reference.
            scene->setSceneLocationUUID(row.integer(8) > 0 ? row.idText(8) : QString());
            // Used twice: stored as the scene's extension and, further down, looked up as its
            // DAY/NIGHT title.
            const QString extension = row.text(9);
            scene->setExtension(extension);
            scene->setHasHeadingFlag(row.integer32(6));
            scene->setSlug(row.text(10));
            scene->setScriptDay(row.text(12));
            scene->setScriptedEighths(row.integer32(16));
            scene->setScriptDayOfWeek(row.integer32(13));
            scene->setScriptDate(convertedProjectDate(row.text(14), QStringLiteral("MM/dd/yyyy"))
                                     .value_or(QString()));
            scene->setScriptTime(row.text(15));
            scene->setEstimatedRunningTime(row.integer(17));
            scene->setShootDayStartedUUID(row.idText(26));
            scene->setOweInsertsFlag(row.integer32(29));
            // The notes are read with the rest of the row, before the failure check, although they
            // are written last.
            QString notes[std::size(kNotesColumns)];
            for (std::size_t i = 0; i < std::size(kNotesColumns); ++i) {
                notes[i] = row.text(kNotesColumns[i].column);
            }
            const QString intExtTitle = row.text(32);
            if (run.failed()) {
                return;
            }
            // The two title lookups may insert records, so they wait until the row has been read
            // without a failure.
            scene->setIntExtUUID(intExts.uuidForTitle(intExtTitle, where));
            scene->setDayNightUUID(dayNights.uuidForTitle(extension, where));
            // The scene goes in before its notes and departments, which refer to it by key.
            if (!run.insert(scene, false, where)) {
                return;
            }
            for (std::size_t i = 0; i < std::size(kNotesColumns) && !run.failed(); ++i) {
                // An empty text would still split into one empty piece, and so into a blank note.
                if (!notes[i].isEmpty()) {
                    addSceneNotes(run, sceneUUID, notes[i], kNotesColumns[i].sceneNoteType, where);
                }
            }
            departments.addTo(sceneUUID, where);
        });
}

}  // namespace kestrin
