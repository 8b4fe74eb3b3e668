// Dialogue changes: the text a change shows in its scene, introduced by its type; the version
// record of a paragraph's dialogue and the stamping of a version in one unit of work; the changes
// the lined script shows; and the two orders.

#include "kestrin/continuity/dialog_change_repository.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/settings/production_setting_keys.h"

#include "continuity_rows.h"
#include "support/files/refused_writes.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

class DialogChanges : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        setLocalizedStrings({});
        // 12A (takes 1, 2, 3) starts before 12B (takes 1, 2); 12B's take 1 has no keeper clip.
        file.shot({"a", "12A"});
        file.shot({"b", "12B"});
        file.shotScene("la", "a", "scene", 1);
        file.shotScene("lb", "b", "scene", 2);
        file.take("a1", "a", 1, "2020-01-09 08:00:00");
        file.take("a2", "a", 2, "2020-01-09 08:10:00");
        file.take("a3", "a", 3, "2020-01-09 08:20:00");
        file.take("b1", "b", 1, "2020-01-09 09:00:00");
        file.take("b2", "b", 2, "2020-01-09 09:10:00");
        file.takeCameraSetting("sb1", "b1", "setting");
        file.clip("cb1", "sb1", "", "NG");
        file.execute(
            "INSERT INTO tblScriptPart (ScriptPartUUID, SceneUUID, PageOrder) VALUES "
            "('sp', 'scene', 2), ('sp-early', 'scene', 1)");
    }

    void addChange(const char* key, qint64 changeType, qint64 position, const QStringList& takes,
                   qint64 version = 0, const char* scriptPart = "sp", qint64 location = 0,
                   qint64 onLinedScript = 1) {
        file.execute(
            "INSERT INTO tblDialogChange (DialogChangeUUID, ScriptPartUUID, LinkWord, ChangeType, "
            "LinkWordPosition, ScriptPartVersion, LinkWordRangeLocation, "
            "IncludeOnLinedScriptFlag) VALUES (?, ?, 'line', ?, ?, ?, ?, ?)",
            {QString::fromLatin1(key), QString::fromLatin1(scriptPart), QString::number(changeType),
             QString::number(position), QString::number(version), QString::number(location),
             QString::number(onLinedScript)});
        for (const QString& take : takes) {
            file.execute(
                "INSERT INTO tblDialogChangeTake (DialogChangeTakeUUID, DialogChangeUUID, "
                "TakeUUID) VALUES (?, ?, ?)",
                {QString::fromLatin1(key) + take, QString::fromLatin1(key), take});
        }
    }
    QString textOf(const char* key) {
        const auto change = getRecordForUUID<DialogChange>(production(), QString::fromLatin1(key));
        return slatesTakesForDialogChange(production(), *change, QStringLiteral("scene"));
    }
    qint64 versionOf(const char* key) {
        return file.queryInteger(
            "SELECT ScriptPartVersion FROM tblDialogChange WHERE DialogChangeUUID = ?",
            {QString::fromLatin1(key)});
    }
    Production& production() { return file.production(); }

    tarvo::test::ContinuityFile file;
};

TEST_F(DialogChanges, AChangesTakeListIsIntroducedByItsType) {
    const QStringList takes{QStringLiteral("a3"), QStringLiteral("b2"), QStringLiteral("a1")};
    const struct {
        const char* key;
        qint64 changeType;
        qint64 position;
        const char* text;
    } cases[] = {
        {"omitted", 2, 0, "OMITTED NOTEIN: 12A:1,3 12B:2"},
        {"scripted", -1, 0, "SCRIPTED NOTEIN: 12A:1,3 12B:2"},
        {"worded", 1, 3, "line NOTEIN: 12A:1,3 12B:2"},
        {"inserted-on", 3, 1, "NOTEINSERTED NOTEON: line NOTEIN: 12A:1,3 12B:2"},
        {"inserted-before", 3, 3, "NOTEINSERTED NOTEBEFORE: line NOTEIN: 12A:1,3 12B:2"},
        {"inserted-after", 3, 4, "NOTEINSERTED NOTEAFTER: line NOTEIN: 12A:1,3 12B:2"},
        {"inserted-nowhere", 3, 5, "12A:1,3 12B:2"},
        {"plain", 0, 1, "12A:1,3 12B:2"},
        {"version", 4, 1, "12A:1,3 12B:2"},
    };
    for (const auto& c : cases) {
        addChange(c.key, c.changeType, c.position, takes);
        EXPECT_EQ(textOf(c.key), QString::fromLatin1(c.text)) << c.key;
    }
    addChange("no-keepers", 2, 0, {QStringLiteral("b1")});
    EXPECT_EQ(textOf("no-keepers"), QString());
    addChange("unlinked", 2, 0, {});
    EXPECT_EQ(textOf("unlinked"), QString());
    addChange("every-take", 2, 0,
              {QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3"),
               QStringLiteral("b1"), QStringLiteral("b2")});
    EXPECT_EQ(textOf("every-take"), QStringLiteral("OMITTED NOTEIN: ALLTAKES"));
}

TEST_F(DialogChanges, StampingSkipsVersionRecordsOfTypeMinusOneAndVersionedChanges) {
    addChange("new", 1, 0, {});
    addChange("version-record", 4, 0, {});
    addChange("scripted", -1, 0, {});
    addChange("stamped", 2, 0, {}, 3);
    addChange("elsewhere", 2, 0, {}, 0, "sp-early");
    EXPECT_TRUE(setDialogChangeVersion(production(), 7, QStringLiteral("sp")));
    EXPECT_EQ(versionOf("new"), 7);
    EXPECT_EQ(versionOf("version-record"), 7);
    EXPECT_EQ(versionOf("scripted"), 0);
    EXPECT_EQ(versionOf("stamped"), 3);
    EXPECT_EQ(versionOf("elsewhere"), 0);

    const DialogChangePtr original =
        originalDialogChangeVersion(production(), 0, QStringLiteral("sp"));
    ASSERT_TRUE(original);
    EXPECT_EQ(original->key(), QStringLiteral("scripted"));
    EXPECT_EQ(originalDialogChangeVersion(production(), 7, QStringLiteral("sp"))->key(),
              QStringLiteral("version-record"));
    EXPECT_EQ(originalDialogChangeVersion(production(), 3, QStringLiteral("sp")), nullptr);
}

TEST_F(DialogChanges, AStampRefusedOnTheSecondSaveLeavesEveryChangeAtItsOldVersion) {
    addChange("first", 1, 0, {});
    addChange("second", 1, 0, {});
    RetainedRecords<DialogChange> held(production());
    retainDialogChangesForScriptPartUUID(production(), held.list(), QStringLiteral("sp"));
    tarvo::test::forEachRefusedWrite(
        file,
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblDialogChange WHEN OLD.DialogChangeUUID = "
        "'second' BEGIN SELECT RAISE(ABORT, 'refused'); END",
        [&] {
            EXPECT_FALSE(setDialogChangeVersion(production(), 5, QStringLiteral("sp")));
            EXPECT_EQ(versionOf("first"), 0);
            EXPECT_EQ(versionOf("second"), 0);
            for (const auto& change : held) {
                EXPECT_EQ(change->scriptPartVersion(), 0) << change->key().toStdString();
                EXPECT_FALSE(change->isDirty());
            }
        });
}

TEST_F(DialogChanges, TheLinedScriptShowsIncludedChangesPartByPartByVersionThenPlace) {
    ScriptPartPtr early = loadRecord<ScriptPart>(production(), QStringLiteral("sp-early"));
    ScriptPartPtr late = loadRecord<ScriptPart>(production(), QStringLiteral("sp"));
    addChange("late-v2", 1, 0, {}, 2, "sp", 1);
    addChange("late-v0", 1, 0, {}, 0, "sp", 9);
    addChange("late-v2-first", 1, 0, {}, 2, "sp", 0);
    addChange("late-hidden", 1, 0, {}, 0, "sp", 0, 0);
    addChange("early", 1, 0, {}, 5, "sp-early");
    const RecordList<ScriptPart> parts{late, early};
    RecordList<DialogChange> shown;
    dialogChangesForScriptParts(production(), shown, parts);
    EXPECT_TRUE(shown.empty());
    file.setting(OSKELARShowDialogueChangesOnLinedScriptFlag, QStringLiteral("1"));
    dialogChangesForScriptParts(production(), shown, parts);
    EXPECT_EQ(tarvo::test::keysOf(shown),
              (QStringList{QStringLiteral("late-v0"), QStringLiteral("late-v2-first"),
                           QStringLiteral("late-v2"), QStringLiteral("early")}));

    // A whole script's paragraphs are read another way, to the same list.
    RecordList<ScriptPart> many;
    for (int at = 0; at < 300; ++at) {
        many.push_back(std::make_shared<ScriptPart>());
        many.back()->setScriptPartUUID(QStringLiteral("absent-%1").arg(at));
        if (at == 100) {
            many.push_back(late);
        } else if (at == 200) {
            many.push_back(early);
        }
    }
    RecordList<DialogChange> ofMany;
    dialogChangesForScriptParts(production(), ofMany, many);
    EXPECT_EQ(tarvo::test::keysOf(ofMany), tarvo::test::keysOf(shown));

    // Across paragraphs the page order counts first.
    RecordList<DialogChange> changes = shown;
    sortWithComparison(changes, &sortByScriptPartScriptPartVersionChangeType);
    EXPECT_EQ(changes.front()->key(), QStringLiteral("early"));
    EXPECT_EQ(sortByScriptPartVersionLinkLocation(*shown[1], *shown[1]), 1);
}

}  // namespace
}  // namespace kestrin
