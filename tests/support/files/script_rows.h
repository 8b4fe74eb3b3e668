// Rows of the script side of a production file for tests, written with plain SQL: episodes,
// script revisions, scene versions, paragraphs, characters and their links to scenes, and the
// strips that carry scenes. Values a test doesn't name keep the table's defaults.

#pragma once

#include "support/files/production_file.h"

#include <QString>
#include <utility>

namespace tarvo::test {

struct SceneRow {
    SceneRow(QString key, QString revisionKey, QString sceneNumber, qint64 order = 0)
        : uuid(std::move(key)),
          revision(std::move(revisionKey)),
          number(std::move(sceneNumber)),
          sortOrder(order) {}

    QString uuid;
    QString revision;
    QString number;
    qint64 sortOrder = 0;
    qint64 current = 1;
    qint64 included = 1;
    qint64 hasHeading = 1;
    qint64 eighths = 0;
    QString intExt;
    QString set;
    QString dayNight;
    QString scriptDay;
    QString pageNumber;
    QString act;
};

void insertEpisode(ProductionFile& file, const QString& uuid, const QString& number,
                   qint64 sortOrder);
// An imported revision has an import date; `importOrder` counts within its episode.
void insertScriptRevision(ProductionFile& file, const QString& uuid, const QString& episode,
                          qint64 importOrder, bool imported = true);
void insertScene(ProductionFile& file, const SceneRow& scene);
void insertScriptPart(ProductionFile& file, const QString& uuid, const QString& scene,
                      qint64 pageOrder, qint64 partType, const QString& text,
                      const QString& character = QString(),
                      const QString& page = QStringLiteral("1"));
void insertCharacter(ProductionFile& file, const QString& uuid, const QString& number,
                     const QString& name, const QString& episode = QString());
void linkCharacter(ProductionFile& file, const QString& uuid, const QString& scene,
                   const QString& character, qint64 kind);
// A strip with one strip scene per scene, in order.
void insertStripWithScenes(ProductionFile& file, const QString& strip, const QStringList& scenes);

}  // namespace tarvo::test
