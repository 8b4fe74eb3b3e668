#include "support/files/project_file.h"

#include "kestrin/core/statement.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QStringList>

namespace tarvo::test {

namespace {

// Each table with its columns: ":t" text, ":r" real, ":b" blob, else integer.
const char* const kTables[] = {
    "tblCameraModeType CameraModeTypeID Description:t SortOrder",
    "tblCameraType CameraTypeID Description:t SortOrder LineColorRed LineColorGreen LineColorBlue "
    "LineColorAlpha",
    "tblFilmStockType FilmStockTypeID Description:t SortOrder",
    "tblSelectType SelectTypeID Description:t SortOrder",
    "tblShotLookType ShotLookTypeID Description:t SortOrder Zone",
    "tblShutterAngleType ShutterAngleTypeID Description:t SortOrder",
    "tblProduction MovieTitle:t OskelarVersion ScriptPageLayout:t PaperSize:t drLunchReport "
    "drProgressReport drEditorLogOrderShot drEditorLogCameraRoll drEditorLogRedOrderShot "
    "drEditorLogRedCameraRoll drTimeCodeOrderShot drTimeCodeCameraRoll drTimeCodePhotosOrderShot "
    "drTimeCodePhotosCameraRoll drFacingLinedScript drCoverage drClipBinFile drBackupFile "
    "IncludeRepresentativePhotos IncludePartialsInDailyProgressReport DefaultElementsFlag "
    "LongFormShowTimes ShortFormShowTimes EditorLogCircleOnly EditorLogRedCircleOnly "
    "TimeCodeCircleOnly TimeCodePhotoCircleOnly VideoViewHeight VideoViewWidth LastSoundRoll "
    "unitID ProductionGUID:t ProjectLockedForSync drEditorReport drEditorLogXML "
    "slateNumberingMethod drFacingPages drLinedScript drSIMMetabanq AverageLinesPerPage",
    "tblScriptRevision ScriptRevisionID Description:t RevisionDate:t ImportDate:t Watermark:t",
    "tblIntExt IntExtID Title:t",
    "tblScene SceneID SceneNumber:t CurrentVersionFlag ScriptPageNumber IncludedFlag "
    "ScriptRevisionID HasHeading IntExtID SceneLocationID Extension:t Slug:t SetNotes:t "
    "ScriptDay:t ScriptDayOfWeek ScriptDate:t ScriptTime:t ScriptedEighths EstimatedRunningTime "
    "ActualRunningTime EffectNotes:t TransitionNotes:t TrackingNotes:t EditorNotes:t Questions:t "
    "ExtrasNotes:t OweNotes:t ShootDayStartedID ShootDayCreditedID EighthsCredited OweInserts "
    "Act:t SortOrder",
    "tblScriptPart ScriptPartID SceneID PageNumber:t PageOrder PartType Character:t ScriptText:t "
    "Height:r LeftIndent:r RightIndent:r DialogueNumber:t",
    "tblCharacter CharacterID CharacterNumber CharacterName:t ActorName:t ShortName:t",
    "tblCharacterInScene CharacterInSceneID SceneID CharacterID CharacterInSceneTypeID",
    "tblSceneCredited SceneCreditedID SceneID ShootDayCreditedID EighthsCredited SecondsCredited "
    "ShootDayID FullyCreditedThisDay",
    "tblSceneLocation SceneLocationID Title:t Description:t Comments:t",
    "tblScriptElement ScriptElementID ElementType LeftIndent:r RightIndent:r Alignment:t "
    "LinesBeforeText",
    "tblSceneCharacterNote SceneCharacterNoteID SceneID CharacterID ItemsNotes:t GeneralNotes:t "
    "DepartmentID",
    "tblUnit UnitID Description:t SortOrder MasterUnitFlag RemoteFileOutstandingFlag "
    "RemoteFileGUID:t",
    "tblShootDay ShootDayID Day UnitID ShootDate:t WeatherNotes:t OnSetNotes:t ProductionNotes:t "
    "CrewCallTime:t SecondCallTime:t FirstShotTime:t LunchOutTime:t LunchDuration LunchInTime:t "
    "ALFirstShotTime:t DinnerOutTime:t DinnerDuration DinnerInTime:t ADFirstShotTime:t "
    "CameraWrapTime:t SoundWrapTime:t ScriptWrapTime:t EditorNotes:t OvertimeToday:t "
    "OvertimeWeek:t Title:t",
    "tblShot ShotID ShootDayID ShotNumber Slates:t Description:t ShotType:t",
    "tblSlate SlateID ShotID Slate:t",
    "tblShotScene ShotSceneID ShotID SceneID ShotOrder",
    "tblTake TakeID ShotID TakeNumber TakeTypeID StartDateTime:t EndDateTime:t SynchedWithCODEX "
    "TakeNotes:t",
    "tblCamera CameraID ShotID SlateID CameraTypeID CameraModeID ShotSpecial:t SetupID",
    "tblCameraLine CameraLineID CameraID TakeID",
    "tblCameraLinePart CameraLinePartID CameraLineID SceneID ScriptPartIDStart "
    "ScriptPartPercentage:r LineType ExtendedFromSceneID ExtendsIntoSceneID TakeID "
    "LinkScriptPartID LinkAtX LinkAtY yStart",
    "tblCameraSetting CameraSettingID CameraID ShotLookID EditorDescription:t ShotDescription:t "
    "Lens:t Filter:t FOrTStop:t LensHeight:t FrameRate:t ShutterAngleID CharacterDistance:t "
    "EffectsNotes:t VFXFlag",
    "tblTakeCameraSetting TakeCameraSettingID TakeID CameraSettingID",
    "tblClip ClipID TakeCameraSettingID TimeCodeIn:t TimeCodeOut:t StartDateTime:t EndDateTime:t "
    "CameraRollID SoundRoll:t RecordedTime:r Comments:t SelectTypeID SelectComments:t "
    "ClipNumber:t ClipStatus:t TakeComplete TechnicalComments:t TailSlate",
    "tblDialogChange DialogChangeID ScriptPartID ChangeType CharacterName:t Dialog:t LinkWord:t "
    "LinkWordPosition LinkWordRangeLocation LinkWordRangeLength ScriptPartVersion "
    "IncludeOnLinedScriptFlag",
    "tblDialogChangeTake DialogChangeTakeID DialogChangeID TakeID",
    "tblActionNote ActionNoteID ScriptPartID LinkWord:t LinkWordPosition LinkWordRangeLocation "
    "LinkWordRangeLength Note:t FirstShotFlag ChangeType IncludeOnLinedScriptFlag "
    "ScriptPartVersion",
    "tblActionNoteTake ActionNoteTakeID ActionNoteID TakeID",
    "tblCameraRoll CameraRollID CameraTypeID RollNumber:t FilmStockID ProcessingNotes:t",
    "tblEighthsChanged EighthsChangedID ShootDayID SceneNumber:t ChangeType Method:t Eighths "
    "ChangeDate:t ScriptRevisionID",
    "tblSceneArrow SceneArrowID SceneID End1HorizontalPercentage:r End1VerticalPercentage:r "
    "End2HorizontalPercentage:r End2VerticalPercentage:r Color:t DrawnRatio:r "
    "IncludeOnLinedScriptFlag ScriptRevisionID ShotID DrawnInSection CameraSectionCamera Note:t",
    "tblSceneArrowTake SceneArrowTakeID SceneArrowID TakeID",
    "tblSceneLine SceneLineID SceneID Percentages:t Color:t DrawnRatio:r IncludeOnLinedScriptFlag "
    "ScriptRevisionID ShotID DrawnInSection CameraSectionCamera",
    "tblSceneLineTake SceneLineTakeID SceneLineID TakeID",
    "tblTakePhoto TakePhotoID TakeID FileName:t ExportedForViewer Photo:b",
    "tblScratchPad ScratchPadID Topic:t Notes:t",
    "tblParticipantType ParticipantTypeID Description:t",
    "tblParticipant ParticipantID ParticipantName:t Title:t OfficePhone:t MobilePhone:t Email:t "
    "ParticipantTypeID Email1stShot Email1stShotAfterLunch EmailCameraWrap EmailLunchReport "
    "EmailEditorLog EmailProgressReport EmailCoverageSheet EmailFacingAndLinedScript "
    "EmailOskelarFile EmailClipBinFile EmailTimeCodeLog EmailTimeCodeLogPhotos EmailEditorLogRed "
    "EmailEditorReport EmailEditorLogXML EmailFacingPages EmailLinedScript EmailCameraRolls "
    "EmailSIMMetabanq",
};

QString createTableSql(const char* spec) {
    QStringList words = QString::fromLatin1(spec).split(QLatin1Char(' '));
    const QString table = words.takeFirst();
    QStringList columns;
    for (const QString& word : words) {
        const QStringList parts = word.split(QLatin1Char(':'));
        const QString type = parts.value(1);
        if (type == QLatin1String("t")) {
            columns.append(parts[0] + QStringLiteral(" text DEFAULT ''"));
        } else if (type == QLatin1String("r")) {
            columns.append(parts[0] + QStringLiteral(" real DEFAULT 0"));
        } else if (type == QLatin1String("b")) {
            columns.append(parts[0] + QStringLiteral(" blob"));
        } else {
            columns.append(parts[0] + QStringLiteral(" integer DEFAULT 0"));
        }
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns.join(QStringLiteral(", ")));
}

}  // namespace

ProjectFile::ProjectFile(const QString& path) : m_path(path) {
    EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &m_database), SQLITE_OK);
    begin();
    for (const char* spec : kTables) {
        execute(createTableSql(spec));
    }
    commit();
}

ProjectFile::~ProjectFile() {
    close();
}

void ProjectFile::close() {
    if (m_database) {
        EXPECT_EQ(sqlite3_close(m_database), SQLITE_OK);
        m_database = nullptr;
    }
}

void ProjectFile::execute(const QString& sql) {
    ASSERT_TRUE(m_database);
    char* message = nullptr;
    const int result =
        sqlite3_exec(m_database, sql.toUtf8().constData(), nullptr, nullptr, &message);
    EXPECT_EQ(result, SQLITE_OK) << sql.toStdString() << ": " << (message ? message : "");
    sqlite3_free(message);
}

void ProjectFile::insert(const char* table, const QVariantMap& values) {
    ASSERT_TRUE(m_database);
    const QStringList columns = values.keys();
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        marks.append(QStringLiteral("?"));
    }
    const QString sql =
        columns.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QString::fromLatin1(table))
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(QString::fromLatin1(table), columns.join(QLatin1Char(',')),
                       marks.join(QLatin1Char(',')));
    kestrin::Statement statement(m_database, sql.toUtf8().toStdString());
    ASSERT_TRUE(statement.isPrepared())
        << sql.toStdString() << ": " << kestrin::sqliteMessage(m_database).toStdString();
    int parameter = 1;
    for (const QString& column : columns) {
        const QVariant& value = values.value(column);
        if (value.isNull()) {
            statement.bindNull(parameter);
        } else if (value.typeId() == QMetaType::QByteArray) {
            const QByteArray bytes = value.toByteArray();
            sqlite3_bind_blob(statement.handle(), parameter, bytes.constData(),
                              static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        } else if (value.typeId() == QMetaType::Double) {
            statement.bindDouble(parameter, value.toDouble());
        } else if (value.typeId() == QMetaType::QString) {
            statement.bindText(parameter, value.toString());
        } else {
            statement.bindInteger(parameter, value.toLongLong());
        }
        ++parameter;
    }
    ASSERT_EQ(statement.step(), SQLITE_DONE) << sql.toStdString();
}

namespace {

QStringList queryFileRows(const QString& path, const char* sql, const QStringList& values,
                          bool firstOnly) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &database, SQLITE_OPEN_READONLY, nullptr);
    QStringList rows;
    {
        kestrin::Statement statement(database, sql);
        EXPECT_TRUE(statement.isPrepared())
            << sql << ": " << kestrin::sqliteMessage(database).toStdString();
        for (qsizetype i = 0; i < values.size(); ++i) {
            statement.bindText(int(i) + 1, values[i]);
        }
        while (statement.step() == SQLITE_ROW) {
            rows.append(statement.columnText(0));
            if (firstOnly) {
                break;
            }
        }
    }
    sqlite3_close(database);
    return rows;
}

}  // namespace

QString queryFileText(const QString& path, const char* sql, const QStringList& values) {
    const QStringList rows = queryFileRows(path, sql, values, true);
    return rows.isEmpty() ? QStringLiteral("<none>") : rows.front();
}

QString queryFileColumn(const QString& path, const char* sql, const QStringList& values) {
    return queryFileRows(path, sql, values, false).join(QLatin1Char(','));
}

bool damageTableRootPage(const QString& path, const char* table) {
    sqlite3* database = nullptr;
    qint64 rootPage = 0;
    qint64 pageSize = 0;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &database, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
        kestrin::Statement root(database, "SELECT rootpage FROM sqlite_master WHERE name=?");
        root.bindText(1, QString::fromLatin1(table));
        rootPage = root.step() == SQLITE_ROW ? root.columnInteger(0) : 0;
        root.finalize();
        kestrin::Statement size(database, "PRAGMA page_size");
        pageSize = size.step() == SQLITE_ROW ? size.columnInteger(0) : 0;
    }
    sqlite3_close(database);
    if (rootPage < 2 || pageSize <= 0) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek((rootPage - 1) * pageSize)) {
        return false;
    }
    // 0x2a is no b-tree page type.
    return file.write("\x2a", 1) == 1;
}

}  // namespace tarvo::test
