// The conversion of a large script-supervisor project: 2,000 scenes, 40,000 script parts, 120
// shoot days on two units, 3,000 shots, 10,000 takes, 20,000 clips, 500 photos and 200
// participants, converted into a new production file. Two baselines in the same run, both bare SQL
// copies of the same rows with prepared inserts in one transaction: into the production tables of
// a new file (with their indexes, those its upgrade steps make among them, which the conversion
// must keep too), and into a file of the project's own tables, which have none. Prints both
// ratios (goal: at most 2x against the first).

#include "kestrin/conversion/project_conversion.h"
#include "kestrin/core/statement.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "ratio_reporter.h"
#include "tests/support/files/project_schema.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdlib>

namespace {

using namespace kestrin;

// IDs in the project start at 1, and references are built as 1 + n % count, so they stay within 1
// to count. 20,000 clips over 10,000 takes comes to two each.
constexpr int kScenes = 2000;
constexpr int kPartsPerScene = 20;
constexpr int kMasterDays = 100;
constexpr int kSecondUnitDays = 20;
constexpr int kShots = 3000;
constexpr int kTakes = 10000;
constexpr int kClips = 20000;
constexpr int kPhotos = 500;
constexpr int kParticipants = 200;

// Points at the folder that is a local of main, so it can be used only while main runs, which
// covers the benchmarks.
QTemporaryDir* g_folder = nullptr;
QString g_project;

// Ends the process with code 1 at the first failed step. The benchmarks use it too, so a copy or
// conversion that broke off can't be timed as a quick one.
void require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "The benchmark's project can't be built: %s\n", what);
        std::exit(1);
    }
}

void execute(sqlite3* database, const QString& sql) {
    require(
        sqlite3_exec(database, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK,
        sqlite3_errmsg(database));
}

// One prepared insert of `table` with these columns, run once per row.
class Rows {
public:
    // For tblIntExt the text becomes INSERT INTO tblIntExt (IntExtID,Title) VALUES (?,?). The
    // three-argument arg replaces the marks in one pass, so a percent sign in a name wouldn't be
    // taken for a later mark.
    Rows(sqlite3* database, const char* table, const QStringList& columns) {
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            marks << QStringLiteral("?");
        }
        const QString sql =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(QString::fromLatin1(table), columns.join(u','), marks.join(u','));
        require(m_statement.prepare(database, sql.toUtf8().toStdString()), table);
    }
    // Give one value for each column, in the order of the constructor's list. SQLite keeps
    // bindings across a reset, so a missing value would silently repeat that of the row before.
    void add(const QVariantList& values) {
        // The reset comes first because the previous row left the statement stepped, and SQLite
        // accepts new bindings only after a reset.
        m_statement.reset();
        for (qsizetype i = 0; i < values.size(); ++i) {
            const QVariant& value = values[i];
            // SQLite counts parameters from 1, the list counts from 0.
            const int parameter = int(i) + 1;
            if (value.typeId() == QMetaType::QByteArray) {
                const QByteArray bytes = value.toByteArray();
                // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because the
                // byte array is gone at the end of this branch, before the step below.
                sqlite3_bind_blob(m_statement.handle(), parameter, bytes.constData(),
                                  int(bytes.size()), SQLITE_TRANSIENT);
            } else if (value.typeId() == QMetaType::QString) {
                m_statement.bindText(parameter, value.toString());
            } else {
                // Whatever is neither bytes nor text goes in as a whole number, so a fraction
                // would be lost here.
                m_statement.bindInteger(parameter, value.toLongLong());
            }
        }
        require(m_statement.step() == SQLITE_DONE, "a row");
    }

private:
    Statement m_statement;
};

// The project stores a date as text with a midnight time, such as "2012-03-05 00:00:00".
QString oldDate(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

void buildProject(const QString& path) {
    sqlite3* database = nullptr;
    require(sqlite3_open(QFile::encodeName(path).constData(), &database) == SQLITE_OK, "open");
    // One transaction around the tables and all rows, so the file is committed once and not after
    // each insert.
    execute(database, QStringLiteral("BEGIN"));
    for (const QString& statement : tarvo::test::projectSchemaStatements()) {
        execute(database, statement);
    }
    {
        // The inserts live in a block of their own so that their statements are finalized before
        // the commit and the close; sqlite3_close refuses a connection that still has statements.
        Rows(database, "tblProduction", {"MovieTitle", "slateNumberingMethod"})
            .add({QStringLiteral("Night Shift"), 2});
        Rows intExts(database, "tblIntExt", {"IntExtID", "Title"});
        intExts.add({1, QStringLiteral("INT.")});
        intExts.add({2, QStringLiteral("EXT.")});
        Rows selects(database, "tblSelectType", {"SelectTypeID", "Description", "SortOrder"});
        selects.add({1, QStringLiteral("Circle"), 1});
        selects.add({2, QStringLiteral("NG"), 2});
        Rows scenes(database, "tblScene",
                    {"SceneID", "SceneNumber", "IntExtID", "Extension", "Slug", "ScriptDate",
                     "EffectNotes", "SortOrder"});
        Rows parts(database, "tblScriptPart",
                   {"ScriptPartID", "SceneID", "PageNumber", "PartType", "ScriptText"});
        for (int scene = 1; scene <= kScenes; ++scene) {
            // The remainders spread the cases: INT. and EXT. take turns, every third scene is at
            // night, 40 room names recur, and every tenth scene has effect notes of two lines.
            scenes.add({scene, QString::number(scene), 1 + scene % 2,
                        scene % 3 == 0 ? QStringLiteral("NIGHT") : QStringLiteral("DAY"),
                        QStringLiteral("A ROOM %1").arg(scene % 40), QStringLiteral(""),
                        scene % 10 == 0 ? QStringLiteral("Rain\nSmoke") : QStringLiteral(""),
                        scene});
            for (int part = 0; part < kPartsPerScene; ++part) {
                // IDs run on without a gap across scenes: scene 2 starts at 1 * 20 + 0 + 1 = 21
                // and scene 2000 ends at 40000. Part types go round 2, 3 and 4.
                parts.add({(scene - 1) * kPartsPerScene + part + 1, scene,
                           QString::number(scene / 2 + 1), 2 + part % 3,
                           QStringLiteral("A line of the scene's action, as the script has it.")});
            }
        }
        Rows units(database, "tblUnit", {"UnitID", "Description", "SortOrder", "MasterUnitFlag"});
        units.add({1, QStringLiteral("Main"), 1, 1});
        units.add({2, QStringLiteral("Second Unit"), 2, 0});
        Rows days(database, "tblShootDay",
                  {"ShootDayID", "UnitID", "ShootDate", "Title", "CrewCallTime", "OnSetNotes"});
        // Five days a week: the weekends become days off.
        QDate date(2012, 3, 5);
        for (int day = 1; day <= kMasterDays + kSecondUnitDays; ++day) {
            const bool second = day > kMasterDays;
            // The second unit starts again from the first date, so its 20 days fall on the same
            // dates as the main unit's first 20, and its titles start again at "Day 1".
            if (day == kMasterDays + 1) {
                date = QDate(2012, 3, 5);
            }
            // Qt numbers Monday 1 to Sunday 7, so this steps over Saturday and Sunday. Day 5 is
            // Friday 9 March, and day 6 moves on to Monday 12 March.
            while (date.dayOfWeek() > 5) {
                date = date.addDays(1);
            }
            days.add({day, second ? 2 : 1, oldDate(date),
                      QStringLiteral("Day %1").arg(second ? day - kMasterDays : day),
                      QStringLiteral("07:00:00"), QStringLiteral("Rigging\nLights")});
            date = date.addDays(1);
        }
        Rows shots(database, "tblShot", {"ShotID", "ShootDayID", "ShotNumber", "Slates"});
        Rows shotScenes(database, "tblShotScene", {"ShotSceneID", "ShotID", "SceneID"});
        for (int shot = 1; shot <= kShots; ++shot) {
            // Shots go round all 120 days, 25 to each, the second unit's included: shot 1 is on
            // day 2 and shot 120 on day 1.
            shots.add(
                {shot, 1 + shot % (kMasterDays + kSecondUnitDays), shot, QString::number(shot)});
            // Shots 1 and 2001 both get scene 2, so scenes 2 to 1001 have two shots and the others
            // one.
            shotScenes.add({shot, shot, 1 + shot % kScenes});
        }
        Rows takes(database, "tblTake",
                   {"TakeID", "ShotID", "TakeNumber", "TakeTypeID", "StartDateTime"});
        Rows takeSettings(database, "tblTakeCameraSetting",
                          {"TakeCameraSettingID", "TakeID", "CameraSettingID"});
        for (int take = 1; take <= kTakes; ++take) {
            // Take 1 and take 3001 are both on shot 2. The take number comes from the take's own
            // ID, so it doesn't count up within a shot.
            takes.add({take, 1 + take % kShots, 1 + take % 4, 1 + take % 2,
                       QStringLiteral("2012-03-05 10:11:12")});
            takeSettings.add({take, take, 1 + take % 50});
        }
        Rows clips(database, "tblClip",
                   {"ClipID", "TakeCameraSettingID", "TimeCodeIn", "StartDateTime", "SelectTypeID",
                    "ClipStatus"});
        for (int clip = 1; clip <= kClips; ++clip) {
            // Clips 1 and 10001 both land on take setting 2, and likewise each setting gets two
            // clips, 10,000 apart.
            clips.add({clip, 1 + clip % kTakes, QStringLiteral("01:00:00:00"),
                       QStringLiteral("2012-03-05 10:11:12"), 1 + clip % 3,
                       QStringLiteral("ACTIVE")});
        }
        Rows photos(database, "tblTakePhoto", {"TakePhotoID", "TakeID", "FileName", "Photo"});
        // 4,096 bytes of filler a photo, about 2 MB in all for the 500, so the blob path carries
        // real volume.
        const QByteArray image(4096, 'p');
        for (int photo = 1; photo <= kPhotos; ++photo) {
            photos.add({photo, 1 + photo % kTakes, QStringLiteral("photo.jpg"), image});
        }
        Rows people(database, "tblParticipant",
                    {"ParticipantID", "ParticipantName", "Title", "Email", "Email1stShot",
                     "EmailEditorLog", "EmailProgressReport"});
        for (int person = 1; person <= kParticipants; ++person) {
            // The three mail flags repeat every 2, 3 and 5 people, so combinations of them occur:
            // person 1 has only the first, person 15 has all three and person 30 the last two.
            people.add({person, QStringLiteral("Person %1").arg(person),
                        QStringLiteral("Title %1").arg(person % 10),
                        QStringLiteral("person%1@example.com").arg(person), person % 2,
                        person % 3 == 0 ? 1 : 0, person % 5 == 0 ? 1 : 0});
        }
    }
    execute(database, QStringLiteral("COMMIT"));
    sqlite3_close(database);
}

// Every row of the select into the insert, value for value.
void copyRows(Statement& select, Statement& insert) {
    // The select's columns fill the insert's parameters by position, so the insert must have a
    // parameter for each of them.
    const int columns = select.columnCount();
    while (select.step() == SQLITE_ROW) {
        insert.reset();
        for (int i = 0; i < columns; ++i) {
            // Copies the value with its SQLite type, so integers, text, blobs and NULL arrive as
            // they were. Columns count from 0 and parameters from 1. The column's value lasts only
            // until the select's next step, but the bind makes a copy.
            sqlite3_bind_value(insert.handle(), i + 1, sqlite3_column_value(select.handle(), i));
        }
        require(insert.step() == SQLITE_DONE, "a copied row");
    }
}

// The path is bound and not written into the SQL, so characters such as quotes in it need no
// escaping. The queries below reach the project through the name OldDB, so the two belong
// together.
void attachProject(sqlite3* database) {
    Statement attach(database, "ATTACH DATABASE ? AS OldDB");
    attach.bindText(1, g_project);
    require(attach.step() == SQLITE_DONE, "the attach");
}

void ConvertProject(benchmark::State& state) {
    // The conversion chooses its own output path, so it is asked for here in order to delete the
    // previous iteration's file.
    const QString target = conversionOutputPath(g_project);
    for (auto _ : state) {
        // The conversion never replaces a file.
        QFile::remove(target);
        const ConversionOutcome outcome = convertProjectFile(g_project, 1, nullptr);
        // Any other outcome stops the run, so a refused or failed conversion never enters the
        // time.
        require(outcome.result == ConversionResult::Converted, "the conversion");
    }
}

// Copies every row of every table of the project into a new file of the same tables, in one
// transaction.
void BareSqlCopy(benchmark::State& state) {
    const QString target = g_folder->filePath(QStringLiteral("copy.db"));
    for (auto _ : state) {
        // Starts each iteration from an empty file; on the first there is nothing to remove, and
        // the result isn't looked at.
        QFile::remove(target);
        sqlite3* database = nullptr;
        require(sqlite3_open(QFile::encodeName(target).constData(), &database) == SQLITE_OK,
                "the copy");
        attachProject(database);
        execute(database, QStringLiteral("BEGIN"));
        QStringList tables;
        {
            // Only entries of type table are taken, so separate indexes are left behind. The
            // CREATE text names no database, so it runs against the new file. The block ends the
            // query over the project's schema before the rows are copied.
            Statement names(database,
                            "SELECT name, sql FROM OldDB.sqlite_master WHERE type='table'");
            while (names.step() == SQLITE_ROW) {
                tables << names.columnText(0);
                execute(database, names.columnText(1));
            }
        }
        for (const QString& table : tables) {
            // The OldDB prefix is needed: both databases now have a table of this name, and
            // without it SQLite would take the new, empty one.
            Statement select(database,
                             QStringLiteral("SELECT * FROM OldDB.%1").arg(table).toStdString());
            // As many marks as the table has columns. The new table was made from the same CREATE
            // text, so the order of its columns agrees too.
            QStringList marks;
            for (int i = 0; i < select.columnCount(); ++i) {
                marks << QStringLiteral("?");
            }
            Statement insert(database, QStringLiteral("INSERT INTO main.%1 VALUES (%2)")
                                           .arg(table, marks.join(u','))
                                           .toStdString());
            copyRows(select, insert);
        }
        execute(database, QStringLiteral("COMMIT"));
        // Follows the commit, because SQLite won't detach a database that a transaction is still
        // using. The statements on it ended with the loop body above.
        execute(database, QStringLiteral("DETACH DATABASE OldDB"));
        sqlite3_close(database);
    }
}

// The project's rows as the production tables take them, column for column: the old SELECT and
// the new table's columns.
struct TableCopy {
    // The two texts belong together by position: the first column selected goes into the first one
    // inserted, whatever the names say.
    const char* select;
    const char* insert;
};
// Old integer IDs go straight into the UUID columns, so references between the tables still agree.
// A photo is split in two: its row goes to tblTakePhoto and its bytes to tblAttachment, where
// TakePhotoID is selected twice, as the attachment's key and as the entity it belongs to. Photo 7
// becomes attachment 7 of entity 7.
const TableCopy kProductionCopies[] = {
    {"SELECT SceneID,SceneNumber,Extension,Slug,ScriptDate,SortOrder FROM OldDB.tblScene",
     "INSERT INTO tblScene (SceneUUID,SceneNumber,Extension,Slug,ScriptDate,SortOrder) VALUES "
     "(?,?,?,?,?,?)"},
    {"SELECT ScriptPartID,SceneID,PageNumber,PartType,ScriptText FROM OldDB.tblScriptPart",
     "INSERT INTO tblScriptPart (ScriptPartUUID,SceneUUID,PageNumber,PartType,ScriptText) VALUES "
     "(?,?,?,?,?)"},
    {"SELECT ShootDayID,UnitID,Title,CrewCallTime FROM OldDB.tblShootDay",
     "INSERT INTO tblStripBoardDay (StripBoardDayUUID,StripBoardUUID,Title,CrewCallTime) VALUES "
     "(?,?,?,?)"},
    {"SELECT ShotID,ShootDayID,ShotNumber,Slates FROM OldDB.tblShot",
     "INSERT INTO tblShot (ShotUUID,StripBoardDayUUID,ShotNumber,Slates) VALUES (?,?,?,?)"},
    {"SELECT ShotSceneID,ShotID,SceneID FROM OldDB.tblShotScene",
     "INSERT INTO tblShotScene (ShotSceneUUID,ShotUUID,SceneUUID) VALUES (?,?,?)"},
    {"SELECT TakeID,ShotID,TakeNumber,TakeTypeID,StartDateTime FROM OldDB.tblTake",
     "INSERT INTO tblTake (TakeUUID,ShotUUID,TakeNumber,TakeTypeUUID,StartDateTime) VALUES "
     "(?,?,?,?,?)"},
    {"SELECT TakeCameraSettingID,TakeID,CameraSettingID FROM OldDB.tblTakeCameraSetting",
     "INSERT INTO tblTakeCameraSetting (TakeCameraSettingUUID,TakeUUID,CameraSettingUUID) VALUES "
     "(?,?,?)"},
    {"SELECT ClipID,TakeCameraSettingID,TimeCodeIn,StartDateTime,SelectTypeID,ClipStatus FROM "
     "OldDB.tblClip",
     "INSERT INTO tblClip (ClipUUID,TakeCameraSettingUUID,TimecodeIn,StartDateTime,"
     "SelectTypeUUID,ClipStatus) VALUES (?,?,?,?,?,?)"},
    {"SELECT TakePhotoID,TakeID,FileName FROM OldDB.tblTakePhoto",
     "INSERT INTO tblTakePhoto (TakePhotoUUID,TakeUUID,FileName) VALUES (?,?,?)"},
    {"SELECT TakePhotoID,TakePhotoID,Photo FROM OldDB.tblTakePhoto",
     "INSERT INTO tblAttachment (AttachmentUUID,EntityUUID,FileObject) VALUES (?,?,?)"},
    {"SELECT ParticipantID,ParticipantName,Email FROM OldDB.tblParticipant",
     "INSERT INTO tblParticipant (ParticipantUUID,FirstName,EmailAddress) VALUES (?,?,?)"},
};

// Copies the rows into the production tables of a new file, in one transaction.
void BareSqlCopyIntoProductionTables(benchmark::State& state) {
    const QString target = g_folder->filePath(QStringLiteral("tables.db"));
    for (auto _ : state) {
        QFile::remove(target);
        sqlite3* database = nullptr;
        require(sqlite3_open(QFile::encodeName(target).constData(), &database) == SQLITE_OK,
                "the copy");
        // The tables are made and committed before the project is attached, so the schema calls
        // see the new file alone. Making them is inside the time, since a conversion has to make
        // its tables as well.
        execute(database, QStringLiteral("BEGIN"));
        // The tables of a new production file: with the indexes its upgrade steps make too.
        SchedulingDatabaseTables::verifyTablesInDatabase(database);
        // Both results count as success: the tables either needed steps or were already up to
        // date.
        const SchemaUpdateResult upgraded =
            SchedulingDatabaseTables::updateDatabaseForCurrentVersion(database);
        require(upgraded == SchemaUpdateResult::Updated || upgraded == SchemaUpdateResult::Current,
                "the production tables");
        SchedulingDatabaseTables::createInitialOskelarTables(database);
        execute(database, QStringLiteral("COMMIT"));
        attachProject(database);
        execute(database, QStringLiteral("BEGIN"));
        for (const TableCopy& copy : kProductionCopies) {
            Statement select(database, copy.select);
            Statement insert(database, copy.insert);
            // Catches a table or column that doesn't exist under the name given above, and prints
            // the insert it belongs to, before a row is copied.
            require(select.isPrepared() && insert.isPrepared(), copy.insert);
            copyRows(select, insert);
        }
        execute(database, QStringLiteral("COMMIT"));
        execute(database, QStringLiteral("DETACH DATABASE OldDB"));
        sqlite3_close(database);
    }
}

// Registered under the bare function name, without the namespace; the table in main has to use
// exactly this text.
BENCHMARK(ConvertProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSqlCopyIntoProductionTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSqlCopy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    // The two globals are set before the project is built and the benchmarks run, since both
    // depend on them.
    g_folder = &folder;
    g_project = folder.filePath(QStringLiteral("Night.db"));
    // The converting user of the defaults, in a file of the run's own.
    UserDefaults::setPathOverride(folder.filePath(QStringLiteral("Tarvo.ini")));
    // Written after the path is overridden; the other way round the entry would go into the
    // defaults of whoever runs the benchmark.
    UserDefaults::standard().setString(QStringLiteral("tarvoSystemUserUUID"),
                                       QStringLiteral("bench-user"));
    buildProject(g_project);
    // The conversion is timed once and set against both copies. Only the first pairing has a
    // limit, 2.0; the second just reports its ratio.
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"project conversion, against a copy into the production tables", "ConvertProject",
          "BareSqlCopyIntoProductionTables", 2.0},
         {"project conversion, against a copy into the project's own tables", "ConvertProject",
          "BareSqlCopy"}});
    // The defaults stop pointing into the folder while it still exists; it is deleted when main
    // returns.
    UserDefaults::setPathOverride(QString());
    return 0;
}
