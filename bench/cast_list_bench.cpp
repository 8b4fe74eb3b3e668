// The cast list with scene counts: 2,000 scenes (500 of them with an old version too), 200
// characters of the six character types and 16,000 links. The list retains every character, sorts
// them by number, groups them by type with their scene counts (one grouped query, as
// tblCharacterInScene has no index by character) and sorts them by prominence; the baseline is
// bare SQL (the grouped count and the characters) with plain sorts, in the same run. Prints the
// ratio (goal: at most 2x).

#include "bench_production.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/cast/character_type_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/character_type.h"
#include "kestrin/records/scene.h"
#include "kestrin/scenes/character_scene_order.h"
#include "kestrin/schema/new_production_file.h"
#include "kestrin/strips/character_record.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

namespace {

using namespace kestrin;

// One link in ten goes to an old version, which leaves 14,400 of the 16,000 on current scenes.
// Those 1,600 use only 50 of the 500 old scenes, since index % 500 is then a multiple of 10.
constexpr int kScenes = 2000;
constexpr int kOldVersions = 500;
constexpr int kCharacters = 200;
constexpr int kLinks = 16000;

// Global because the benchmark functions take nothing but a State. main fills it before the run
// and releases it afterwards.
std::unique_ptr<Production> g_production;

void buildProduction(const QString& path) {
    NewProductionOptions options;
    options.title = QStringLiteral("bench");
    options.creator.firstName = QStringLiteral("Bench");
    options.replaceExistingFile = true;
    g_production = createNewProductionFile(path, options);
    Production& production = *g_production;
    Transaction transaction(production.database());

    // The type keys come from the newly created file itself. The list must not be empty, as its
    // size is the divisor when types are dealt out to the characters.
    QStringList types;
    RetainedRecords<CharacterType> characterTypes(production);
    characterTypes.retainAll();
    for (const auto& type : characterTypes) {
        types << type->key();
    }
    QStringList scenes;
    QStringList oldScenes;
    for (int index = 0; index < kScenes; ++index) {
        Scene scene;
        scene.setSceneNumber(QString::number(index + 1));
        scene.setSortOrder(index + 1);
        scene.setCurrentVersionFlag(1);
        requireWritten(scene.insertIntoDatabase(production, true));
        scenes << scene.key();
        if (index < kOldVersions) {
            // Shares its number and sort order with the current scene but is not given the
            // current-version flag, on which the baseline's count query filters.
            Scene old;
            old.setSceneNumber(QString::number(index + 1));
            old.setSortOrder(index + 1);
            requireWritten(old.insertIntoDatabase(production, true));
            oldScenes << old.key();
        }
    }
    QStringList characters;
    for (int index = 0; index < kCharacters; ++index) {
        Character character;
        const QString& type = types[index % types.size()];
        character.setCharacterTypeUUID(type);
        // Scatters the numbers so that the sort has work to do: index 0 gives 1A, index 1 gives 8
        // and index 43 gives 2. As 7 and 300 share no factor, the 200 numeric parts all differ.
        character.setCharacterNumber(QString::number(index * 7 % 300 + 1) +
                                     (index % 5 == 0 ? QStringLiteral("A") : QString()));
        character.setCharacterName(QStringLiteral("CHARACTER %1").arg(index));
        requireWritten(character.insertIntoDatabase(production, true));
        characters << character.key();
    }
    // Leading characters play in many scenes; every tenth link goes to an old version.
    for (int index = 0; index < kLinks; ++index) {
        // The square stays within int for 16,000 links, peaking near 256 million, but would
        // overflow at a little over 46,000.
        const int character = (index * index + index / 3) % kCharacters;
        CharacterInScene link;
        link.setCharacterUUID(characters[character]);
        // Links 6,000 apart repeat the same character and scene: indexes 11 and 6011 both join
        // character 124 to scene position 531. A count of scenes therefore has to be distinct, as
        // it is in the baseline's query.
        link.setSceneUUID(index % 10 == 0 ? oldScenes[index % kOldVersions]
                                          : scenes[(index * 37 + character) % kScenes]);
        link.setCharacterInSceneType(1 + index % 3);
        requireWritten(link.insertIntoDatabase(production, true));
    }
    transaction.commit();
    production.removeAllObjects();
}

// What the characters list does: every character in number order, grouped under its type with
// its scene count, then the whole cast by prominence.
void CastList(benchmark::State& state) {
    Production& production = *g_production;
    for (auto _ : state) {
        RetainedRecords<Character> characters(production);
        characters.retainAll();
        // Sorting comes before grouping because the groups are filled in list order; that is what
        // leaves each type's members in number order.
        sortWithComparison(characters.list(), sortByCharacterNumber);
        const auto scenes = totalScenesForCharacters(production);
        std::map<QString, std::vector<std::pair<CharacterPtr, qint64>>> byType;
        for (const auto& character : characters) {
            // A character missing from the counts gets 0 from value(), and so does everyone when
            // no counts came back at all.
            byType[character->characterTypeUUID()].emplace_back(
                character, scenes ? scenes->value(character->characterUUID()) : 0);
        }
        qint64 sum = static_cast<qint64>(byType.size());
        for (const auto& [type, members] : byType) {
            sum += titleForCharacterTypeUUID(production, type).size() +
                   static_cast<qint64>(members.size());
        }
        // Reuses the counts fetched above, so they are not queried again for this sort. The list
        // is reordered in place, and the number read next belongs to whoever now stands first.
        sortCharactersByScenesDialogue(production, characters.list(),
                                       scenes.value_or(QHash<QString, qint64>()));
        sum += characters.front()->characterNumber().size();
        benchmark::DoNotOptimize(sum);
    }
}

// The same list from bare SQL: the characters and type titles, the scene counts in one grouped
// query, and plain sorts on the values read.
void BareGroupedQuery(benchmark::State& state) {
    sqlite3* database = g_production->database();
    // The left join keeps characters whose type has no matching row. It also delivers the titles
    // along with the characters, where CastList asks for one title per group.
    Statement characters(database,
                         "SELECT c.CharacterUUID, c.CharacterNumber, c.CharacterTypeUUID, t.Title "
                         "FROM tblCharacter c LEFT JOIN tblCharacterType t ON "
                         "t.CharacterTypeUUID = c.CharacterTypeUUID WHERE c.DeletedFlag = 0");
    // Joining the scenes drops links to old or deleted versions, and DISTINCT counts a scene once
    // however many links repeat it. Characters with no such link have no row here.
    Statement counts(database,
                     "SELECT cis.CharacterUUID, COUNT(DISTINCT cis.SceneUUID) FROM "
                     "tblCharacterInScene cis JOIN tblScene s ON s.SceneUUID = cis.SceneUUID "
                     "WHERE cis.DeletedFlag = 0 AND s.CurrentVersionFlag = 1 AND "
                     "s.DeletedFlag = 0 GROUP BY cis.CharacterUUID");
    // Plain values of one character. The numeric form of its number is worked out once on reading,
    // so the sorts need not convert the text at every comparison.
    struct Row {
        QString key;
        QString number;
        qint64 leading = 0;
        QString type;
        QString title;
        qint64 scenes = 0;
    };
    for (auto _ : state) {
        std::vector<Row> rows;
        while (characters.step() == SQLITE_ROW) {
            Row row{characters.columnText(0), characters.columnText(1), 0,
                    characters.columnText(2), characters.columnText(3), 0};
            row.leading = longLongValue(row.number);
            rows.push_back(std::move(row));
        }
        // Sends the statement back to its first row; the next iteration steps the same prepared
        // statement again.
        characters.reset();
        QHash<QString, qint64> scenes;
        while (counts.step() == SQLITE_ROW) {
            scenes.insert(counts.columnText(0), counts.columnInteger(1));
        }
        counts.reset();
        for (Row& row : rows) {
            // A missing key yields 0, which covers the characters the grouped query returns no row
            // for.
            row.scenes = scenes.value(row.key);
        }
        // Compares the numeric value first and the text, ignoring case, only on a tie: 8 comes
        // before 36A, and 36A before 36B. The prominence sort uses it again for equal scene
        // counts.
        const auto byNumber = [](const Row& a, const Row& b) {
            if (a.leading != b.leading) {
                return a.leading < b.leading;
            }
            return QString::compare(a.number, b.number, Qt::CaseInsensitive) < 0;
        };
        std::stable_sort(rows.begin(), rows.end(), byNumber);
        // Holds pointers into rows, so rows must not grow from here on, and the groups have to be
        // read before the next sort, which moves other characters into the places pointed at.
        std::map<QString, std::vector<const Row*>> byType;
        for (const Row& row : rows) {
            byType[row.type].push_back(&row);
        }
        qint64 sum = static_cast<qint64>(byType.size());
        for (const auto& [type, members] : byType) {
            // Any member can supply the title, since all members of a group share the type. A
            // group exists only once a row was added, so front() has an element.
            sum += members.front()->title.size() + static_cast<qint64>(members.size());
        }
        // Most scenes first, then number order: 80 scenes come before 72, and two characters with
        // 72 each fall back to byNumber.
        std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
            return a.scenes != b.scenes ? a.scenes > b.scenes : byNumber(a, b);
        });
        sum += rows.front().number.size();
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

// Registered under the function names, which main repeats as strings with the ratio goal of 2.0;
// the two must stay in step.
BENCHMARK(CastList)->Unit(benchmark::kMillisecond);
BENCHMARK(BareGroupedQuery)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    buildProduction(folder.filePath(QStringLiteral("cast.tarvo")));
    tarvo::bench::runAndPrintRatios(
        argc, argv, {{"cast list with scene counts", "CastList", "BareGroupedQuery", 2.0}});
    g_production->closeDatabase();
    // Released here because a global would otherwise outlive the application object and the
    // temporary folder, both of which end with main.
    g_production.reset();
    return 0;
}
