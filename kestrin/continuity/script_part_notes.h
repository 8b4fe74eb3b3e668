// What action notes and dialogue changes share as notes of a script paragraph: the stamping of a
// version onto those that have none yet, in one unit of work, and the notes the lined script shows
// for a list of paragraphs.

#pragma once

#include "kestrin/core/finder_text.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/platform/logging.h"
#include "kestrin/records/script_part.h"
#include "kestrin/settings/production_settings.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace kestrin {

// Gives the notes that have no version yet (ScriptPartVersion 0) and a ChangeType other than -1
// the version, saved in one unit of work. Answers whether every save happened; a failure changes
// nothing, in the file or the records (logged, naming `what`).
template <class R>
bool stampScriptPartVersion(Production& production, const RecordList<R>& notes, qint64 version,
                            const char* what) {
    UnitOfWork unit(production);
    for (const auto& note : notes) {
        if (note->changeType() == -1 || note->scriptPartVersion() != 0) {
            continue;
        }
        unit.touch(note);
        note->setScriptPartVersion(version);
        if (!unit.save(note)) {
            break;
        }
    }
    if (!unit.commit()) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: the %1' version was not stamped").arg(QLatin1String(what));
        return false;
    }
    return true;
}

// Up to this many paragraphs their notes are read by key; beyond, the whole table is read.
inline constexpr size_t kScriptPartsReadByKey = 256;

// The notes the lined script shows for the paragraphs: paragraph by paragraph in the given order,
// each paragraph's live notes in the order `sort` gives them, leaving out those whose
// IncludeOnLinedScriptFlag is not 1; none unless the setting `flagKey` is 1. Every paragraph's
// notes are read in one query: `ofScriptParts` (the keys of the notes whose ScriptPartUUID is in
// the JSON array of its one parameter) for a few paragraphs, every row of the table for many
// (a whole script), which reads faster than a long list of keys. No use is counted for the caller.
template <class R, class Sort>
RecordList<R> notesShownOnLinedScript(Production& production,
                                      const RecordList<ScriptPart>& scriptParts,
                                      const char* flagKey, const FinderText& ofScriptParts,
                                      Sort sort) {
    RecordList<R> shown;
    if (scriptParts.empty() ||
        intValue(settingValueForKey(production, QString::fromLatin1(flagKey))) != 1) {
        return shown;
    }
    RetainedRecords<R> notes(production);
    if (scriptParts.size() > kScriptPartsReadByKey) {
        retainRecordsFromRows(production, notes.list(),
                              Query::catalogueText(R::tableDef().selectAllSql));
    } else {
        QStringList keys;
        for (const auto& part : scriptParts) {
            keys.append(part->scriptPartUUID());
        }
        retainRecordsFromRows(production, notes.list(), ofScriptParts,
                              {repository_detail::jsonArrayOfTexts(keys)});
    }
    QHash<QString, RecordList<R>> notesOfPart;
    for (const auto& note : notes) {
        notesOfPart[note->scriptPartUUID()].push_back(note);
    }
    for (const auto& part : scriptParts) {
        RecordList<R> ofPart = notesOfPart.value(part->scriptPartUUID());
        sort(ofPart);
        for (const auto& note : ofPart) {
            if (note->includeOnLinedScriptFlag() == 1) {
                shown.push_back(note);
            }
        }
    }
    return shown;
}

}  // namespace kestrin
