#include "kestrin/scenes/script_part_repository.h"

#include "kestrin/breakdown/element_script_part_repository.h"
#include "kestrin/continuity/camera_line_part_repository.h"
#include "kestrin/continuity/dialog_change_repository.h"
#include "kestrin/core/file_write_stamp.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/search_text.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/scene.h"
#include "kestrin/scenes/scene_queries.h"
#include "kestrin/strips/strip_script_part_repository.h"

#include <QHash>
#include <QMultiHash>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace kestrin {

namespace {

const FinderText kScriptPartsForScene(
    "SELECT ScriptPartUUID FROM tblScriptPart WHERE SceneUUID = ? AND DeletedFlag = 0");
// Parts without a cue (most of a script) are grouped only when ?1 is 1: only the empty name counts
// them.
const FinderText kDialogueParagraphsByCue(
    "SELECT Character, COUNT(ScriptPartUUID) FROM tblScriptPart INNER JOIN tblScene on "
    "tblScriptPart.SceneUUID = tblScene.SceneUUID WHERE tblScene.CurrentVersionFlag = 1 AND "
    "tblScene.DeletedFlag = 0 AND tblScriptPart.DeletedFlag = 0 AND (Character <> '' OR ?1) "
    "GROUP BY Character");

// The grouped cues read last (with or without the parts that have none), kept while the write stamp
// of the parts and the scenes stays: the characters list counts every character's paragraphs at
// each refresh (most often after a write to other tables), and the grouped read goes through every
// part of the script.
struct DialogueCuesMemo {
    FileWriteStamp stamp;
    bool withoutCue = false;
    std::vector<std::pair<QString, qint64>> cues;
};

// The paragraphs of each cue of the live current scenes; nothing when the query fails.
std::optional<std::vector<std::pair<QString, qint64>>> dialogueCues(Production& production,
                                                                    bool withoutCue) {
    DialogueCuesMemo& memo = production.memo<DialogueCuesMemo>();
    const FileWriteStamp now =
        fileWriteStamp(production, {ScriptPart::tableDef().name, Scene::tableDef().name});
    if (now == memo.stamp && memo.withoutCue == withoutCue) {
        return memo.cues;
    }
    Statement statement;
    if (!statement.prepare(production.database(), kDialogueParagraphsByCue.sql())) {
        return std::nullopt;
    }
    statement.bindInteger(1, withoutCue ? 1 : 0);
    std::vector<std::pair<QString, qint64>> cues;
    int result;
    while ((result = statement.step()) == SQLITE_ROW) {
        cues.emplace_back(statement.columnText(0), statement.columnInteger(1));
    }
    if (result != SQLITE_DONE) {
        memo = DialogueCuesMemo();
        return std::nullopt;
    }
    memo = DialogueCuesMemo{now, withoutCue, cues};
    return cues;
}

QString asciiLowered(QString text) {
    for (QChar& c : text) {
        if (c >= u'A' && c <= u'Z') {
            c = QChar(c.unicode() + (u'a' - u'A'));
        }
    }
    return text;
}

// A cue with an extension: its head up to a " (" is the name, ASCII letters in either case. Adds
// the cue's paragraphs to each such name, the names keyed by their ASCII-lowered forms; a cue with
// several " (" heads each of them.
void countCueExtensions(const QString& cue, qint64 paragraphs,
                        const QMultiHash<QString, QString>& namesByLowered,
                        QHash<QString, qint64>& counts) {
    static const QString kOpening = QStringLiteral(" (");
    for (qsizetype at = cue.indexOf(kOpening); at >= 0; at = cue.indexOf(kOpening, at + 1)) {
        const QString head = asciiLowered(cue.left(at));
        const auto [first, last] = namesByLowered.equal_range(head);
        for (auto name = first; name != last; ++name) {
            counts[name.value()] += paragraphs;
        }
    }
}

}  // namespace

int sortByPageOrder(const ScriptPart& first, const ScriptPart& second) {
    return first.pageOrder() < second.pageOrder() ? -1 : 1;
}

void sortScriptPartsByPageOrder(RecordList<ScriptPart>& parts) {
    mergeSort(parts, [](const ScriptPartPtr& later, const ScriptPartPtr& earlier) {
        return sortByPageOrder(*later, *earlier) < 0;
    });
}

void copyFromScriptPart(ScriptPart& target, const ScriptPart& source) {
    target.setSceneUUID(source.sceneUUID());
    target.setPageNumber(source.pageNumber());
    target.setPageOrder(source.pageOrder());
    target.setPartType(source.partType());
    target.setCharacter(source.character());
    target.setScriptText(source.scriptText());
    target.setLeftIndent(source.leftIndent());
    target.setRightIndent(source.rightIndent());
    target.setDialogueNumber(source.dialogueNumber());
}

QString characterOnly(const ScriptPart& part) {
    const QString& cue = part.character();
    const qsizetype parenthesis = cue.indexOf(QLatin1Char('('));
    if (cue.isEmpty() || parenthesis < 0) {
        return cue;
    }
    if (parenthesis == 0) {
        return QString();
    }
    return trimBlanksAndTabs(cue.left(parenthesis - 1));
}

QString modifier(const ScriptPart& part) {
    const QString& cue = part.character();
    const qsizetype parenthesis = cue.indexOf(QLatin1Char('('));
    return parenthesis < 0 ? QString() : cue.mid(parenthesis);
}

void retainScriptPartsForSceneUUID(Production& production, RecordList<ScriptPart>& list,
                                   const QString& sceneUUID) {
    retainRecords(production, list, Query(kScriptPartsForScene, {sceneUUID}));
}

qint64 totalDialogueParagraphsForCharacter(Production& production, const QString& name) {
    const std::optional<QHash<QString, qint64>> counts =
        totalDialogueParagraphsForCharacters(production, {name});
    return counts ? counts->value(name) : 0;
}

std::optional<QHash<QString, qint64>> totalDialogueParagraphsForCharacters(
    Production& production, const QStringList& names) {
    const std::optional<std::vector<std::pair<QString, qint64>>> cues =
        dialogueCues(production, names.contains(QString()));
    if (!cues) {
        return std::nullopt;
    }
    // One pass over the cues: a cue is the name itself, or the name with an extension. Quotation
    // marks are compared straightened on both sides: the import names a character from the cue
    // "YXOW’U" as YXOW'U, and the script keeps the cue as it was written.
    QHash<QString, qint64> counts;
    QMultiHash<QString, QString> namesByStraightened;
    QMultiHash<QString, QString> namesByLowered;
    for (const QString& name : names) {
        if (!counts.contains(name)) {
            counts.insert(name, 0);
            const QString straightened = straightenedQuotes(name);
            namesByStraightened.insert(straightened, name);
            namesByLowered.insert(asciiLowered(straightened), name);
        }
    }
    for (const auto& [cue, paragraphs] : *cues) {
        const QString straightened = straightenedQuotes(cue);
        const auto [first, last] = namesByStraightened.equal_range(straightened);
        for (auto name = first; name != last; ++name) {
            counts[name.value()] += paragraphs;
        }
        countCueExtensions(straightened, paragraphs, namesByLowered, counts);
    }
    return counts;
}

bool deleteScriptPartUUID(Production& production, const QString& scriptPartUUID) {
    Transaction transaction(production.database());
    const QString deleteGroup = stringWithUUID();
    RetainedRecords<ElementScriptPart> elementSelections(production);
    retainElementScriptPartsForScriptPartUUID(production, elementSelections.list(), scriptPartUUID);
    if (!deleteRecordsWithGroupUUID(elementSelections, deleteGroup)) {
        return false;
    }
    RetainedRecords<StripScriptPart> stripLinks(production);
    retainStripScriptPartsForScriptPartUUID(production, stripLinks.list(), scriptPartUUID);
    for (const auto& link : stripLinks) {
        if (!deleteStripScriptPartUUID(production, link->stripScriptPartUUID(), deleteGroup)) {
            stripLinks.release(true);
            return false;
        }
    }
    stripLinks.release(true);
    RetainedRecords<CameraLinePart> lineParts(production);
    retainCameraLinePartsForScriptPartUUID(production, lineParts.list(), scriptPartUUID);
    RetainedRecords<ScriptPart> part(production,
                                     queryForKey(ScriptPart::tableDef(), scriptPartUUID));
    return deleteRecordsWithGroupUUID(lineParts, deleteGroup) &&
           deleteRecordsWithGroupUUID(part, deleteGroup) && transaction.commit();
}

qint64 maxVersionForScriptPart(Production& production, const QString& scriptPartUUID) {
    RetainedRecords<DialogChange> changes(production);
    retainDialogChangesForScriptPartUUID(production, changes.list(), scriptPartUUID);
    qint64 largest = 0;
    for (const auto& change : changes) {
        if (change->changeType() == -1 || change->changeType() == 4) {
            largest = std::max(largest, change->scriptPartVersion());
        }
    }
    return largest;
}

}  // namespace kestrin
