// The match of parsed scenes to current scenes. The unnumbered pairing is a longest common
// subsequence of the two lists of compared first paragraphs, O(parsed x current) in time and
// space, then of the set parts within each gap between two pairs, then the order within each
// gap left.

#include "brannock/import/current_scene_match.h"

namespace brannock {

// Settles the pairing of unnumbered scenes up front, but claims nothing: claims are made later by
// claimFor and claim. m_claimed takes its size from m_current, since the parameter has been moved
// from by then, so m_current must stay declared before it.
CurrentSceneMatch::CurrentSceneMatch(kestrin::RecordList<kestrin::Scene> currentScenes,
                                     const std::vector<Key>& currentKeys,
                                     const std::vector<Key>& parsedKeys)
    : m_current(std::move(currentScenes)),
      m_currentKeys(currentKeys),
      m_claimed(m_current.size(), false) {
    // A shorter key list is padded with empty keys, so every index of m_current is also valid in
    // m_currentKeys.
    m_currentKeys.resize(m_current.size());
    for (std::size_t index = 0; index < m_current.size(); ++index) {
        m_indexOfScene.insert(m_current[index].get(), index);
        if (!m_current[index]->sceneNumber().isEmpty()) {
            // Indexes are appended in ascending order, which is what lets claimFor give repeated
            // numbers out in sort order.
            m_byNumber[m_current[index]->sceneNumber().toUpper()].push_back(index);
        }
    }
    for (std::size_t index = 0; index < parsedKeys.size(); ++index) {
        if (!parsedKeys[index].number.isEmpty()) {
            m_parsedNumber.insert(index, parsedKeys[index].number.toUpper());
        }
    }
    pairUnnumbered(m_currentKeys, parsedKeys);
}

QString CurrentSceneMatch::comparedText(const QString& firstText) {
    return firstText.simplified().toUpper();
}

// "INT. HOUSE - KITCHEN - DAY" gives "INT. HOUSE - KITCHEN": only the last dash cuts. The blanks
// around it are part of the search, so a hyphen inside a word does not count.
QString CurrentSceneMatch::setPart(const QString& comparedHeading) {
    const qsizetype dash = comparedHeading.lastIndexOf(QLatin1String(" - "));
    return dash < 0 ? comparedHeading : comparedHeading.left(dash);
}

void CurrentSceneMatch::pairUnnumbered(const std::vector<Key>& currentKeys,
                                       const std::vector<Key>& parsedKeys) {
    // Each side keeps the scene's index in the full list beside its text, because positions shift
    // once numbered scenes are left out.
    Side parsed;
    for (std::size_t index = 0; index < parsedKeys.size(); ++index) {
        if (parsedKeys[index].number.isEmpty()) {
            parsed.indexes.push_back(index);
            parsed.texts.push_back(comparedText(parsedKeys[index].firstText));
        }
    }
    Side current;
    for (std::size_t index = 0; index < m_current.size(); ++index) {
        if (m_current[index]->sceneNumber().isEmpty()) {
            current.indexes.push_back(index);
            current.texts.push_back(comparedText(currentKeys[index].firstText));
        }
    }
    pairRuns(parsed, current, Level::WholeHeading);
}

// Pairs what it can on one level and calls itself with each gap on the next, so it goes three
// levels deep at most. "INT. HOUSE - NIGHT" against "INT. HOUSE - DAY" finds no pair as a whole
// heading, then pairs by "INT. HOUSE".
void CurrentSceneMatch::pairRuns(const Side& parsed, const Side& current, Level level) {
    if (parsed.indexes.empty() || current.indexes.empty()) {
        return;
    }
    if (level == Level::Order) {
        // With unequal counts nothing tells which scene is the extra one, so two against three
        // leaves all five unpaired.
        if (parsed.indexes.size() == current.indexes.size()) {
            for (std::size_t index = 0; index < parsed.indexes.size(); ++index) {
                m_pairedUnnumbered.insert(parsed.indexes[index], current.indexes[index]);
            }
        }
        return;
    }
    const auto keyOf = [level](const QString& text) {
        return level == Level::WholeHeading ? text : setPart(text);
    };
    std::vector<QString> parsedKeys;
    for (const QString& text : parsed.texts) {
        parsedKeys.push_back(keyOf(text));
    }
    std::vector<QString> currentKeys;
    for (const QString& text : current.texts) {
        currentKeys.push_back(keyOf(text));
    }
    // common[p][c]: the longest common run of parsed[p..] and current[c..].
    const std::size_t columns = currentKeys.size() + 1;
    // One row and one column more than the keys, left at zero, so that the reads at p + 1 and c +
    // 1 need no bounds check. Filling from the end lets the walk below run forward.
    std::vector<quint32> common((parsedKeys.size() + 1) * columns, 0);
    for (std::size_t p = parsedKeys.size(); p-- > 0;) {
        for (std::size_t c = currentKeys.size(); c-- > 0;) {
            common[p * columns + c] =
                parsedKeys[p] == currentKeys[c]
                    ? common[(p + 1) * columns + c + 1] + 1
                    : std::max(common[(p + 1) * columns + c], common[p * columns + c + 1]);
        }
    }
    // The scenes between two pairs are matched on the next level.
    const Level next = level == Level::WholeHeading ? Level::SetPart : Level::Order;
    Side gapParsed;
    Side gapCurrent;
    const auto closeGap = [&] {
        pairRuns(gapParsed, gapCurrent, next);
        gapParsed = Side();
        gapCurrent = Side();
    };
    std::size_t p = 0;
    std::size_t c = 0;
    while (p < parsedKeys.size() || c < currentKeys.size()) {
        // Taking equal heads at once never shortens the run. For parsed A, B, C against current B,
        // C, skipping A keeps a run of 2 and skipping B only 1, so A goes to the gap, then B and C
        // pair.
        if (p < parsedKeys.size() && c < currentKeys.size() && parsedKeys[p] == currentKeys[c]) {
            closeGap();
            // The gap is closed before each pair, so scenes on either side of a pair never meet on
            // a later level and the order holds.
            m_pairedUnnumbered.insert(parsed.indexes[p++], current.indexes[c++]);
        } else if (c == currentKeys.size() ||
                   (p < parsedKeys.size() &&
                    common[(p + 1) * columns + c] >= common[p * columns + c + 1])) {
            gapParsed.indexes.push_back(parsed.indexes[p]);
            gapParsed.texts.push_back(parsed.texts[p++]);
        } else {
            gapCurrent.indexes.push_back(current.indexes[c]);
            gapCurrent.texts.push_back(current.texts[c++]);
        }
    }
    // The scenes after the last pair form a gap too; without any pair, that is the whole of both
    // sides.
    closeGap();
}

// Each call uses up a claim, so the order of calls matters. If current scenes 3 and 7 share a
// number, the first parsed scene with it gets 3, the second 7 and a third none.
kestrin::ScenePtr CurrentSceneMatch::claimFor(std::size_t parsedIndex) {
    const auto number = m_parsedNumber.constFind(parsedIndex);
    if (number != m_parsedNumber.constEnd()) {
        for (const std::size_t index : m_byNumber.value(*number)) {
            if (!m_claimed[index]) {
                m_claimed[index] = true;
                return m_current[index];
            }
        }
        // A numbered scene without a free namesake counts as new; its heading is not tried.
        return nullptr;
    }
    const auto paired = m_pairedUnnumbered.constFind(parsedIndex);
    // The paired scene may already be taken through claim, in which case the parsed scene gets
    // none.
    if (paired == m_pairedUnnumbered.constEnd() || m_claimed[*paired]) {
        return nullptr;
    }
    m_claimed[*paired] = true;
    return m_current[*paired];
}

// Looks up by the address of the object, not its contents, so a copy of a scene is not found. The
// size of the list stands for "not found", and callers must test for it before indexing m_claimed.
std::size_t CurrentSceneMatch::indexOf(const kestrin::Scene& scene) const {
    return m_indexOfScene.value(&scene, m_current.size());
}

bool CurrentSceneMatch::claim(const kestrin::Scene& scene) {
    const std::size_t index = indexOf(scene);
    // A scene outside the list gives false as well, just like one already claimed.
    if (index == m_current.size() || m_claimed[index]) {
        return false;
    }
    m_claimed[index] = true;
    return true;
}

bool CurrentSceneMatch::isClaimed(const kestrin::Scene& scene) const {
    const std::size_t index = indexOf(scene);
    return index < m_current.size() && m_claimed[index];
}

kestrin::RecordList<kestrin::Scene> CurrentSceneMatch::unclaimed() const {
    kestrin::RecordList<kestrin::Scene> scenes;
    for (std::size_t index = 0; index < m_current.size(); ++index) {
        if (!m_claimed[index]) {
            scenes.push_back(m_current[index]);
        }
    }
    return scenes;
}

QStringList CurrentSceneMatch::unclaimedNames() const {
    QStringList names;
    for (std::size_t index = 0; index < m_current.size(); ++index) {
        if (!m_claimed[index]) {
            const QString& number = m_current[index]->sceneNumber();
            // The number is shown as stored, and the paragraph keeps its letter case, unlike the
            // upper-cased forms used for matching.
            names.append(number.isEmpty() ? m_currentKeys[index].firstText.simplified() : number);
        }
    }
    return names;
}

}  // namespace brannock
