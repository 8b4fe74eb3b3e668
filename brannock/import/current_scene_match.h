// Which current scene each parsed scene of an import stands for. A numbered scene stands for the
// current scene of its number (letter case ignored); the second scene of a number repeated in the
// script stands for the second current scene of that number in sort order, and so on, so a number
// the script repeats never makes one of its scenes a version of another. Unnumbered scenes are
// matched to the unnumbered current scenes by their first paragraph (the heading) and their order:
// the longest run of equal headings in order pairs up; between two pairs, the longest run of equal
// set parts (the heading before its last " - ", so a changed time of day still pairs); and between
// two of those, as many scenes on each side pair up in order (a scene whose heading changed). A
// current scene stands for one parsed scene at most; one nobody claims is not in the script.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/scene.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace brannock {

class CurrentSceneMatch {
public:
    // A scene by its number and the text of its first paragraph.
    struct Key {
        QString number;
        QString firstText;
    };

    CurrentSceneMatch() = default;
    // `currentScenes` in sort order with their keys; the parsed scenes' keys in script order.
    CurrentSceneMatch(kestrin::RecordList<kestrin::Scene> currentScenes,
                      const std::vector<Key>& currentKeys, const std::vector<Key>& parsedKeys);

    // The current scene the parsed scene at `parsedIndex` stands for, now claimed; none for a new
    // scene. Asked once for each parsed scene, in script order.
    kestrin::ScenePtr claimFor(std::size_t parsedIndex);
    // Claims a current scene for an omitted range; false when it was claimed already.
    bool claim(const kestrin::Scene& scene);
    bool isClaimed(const kestrin::Scene& scene) const;

    // The current scenes nobody claimed, in sort order, and their names for the user: the number,
    // else the first paragraph.
    kestrin::RecordList<kestrin::Scene> unclaimed() const;
    QStringList unclaimedNames() const;

    // The text two first paragraphs compare by: blanks simplified, upper case.
    static QString comparedText(const QString& firstText);
    // The set part of a compared heading: before its last " - ", else all of it.
    static QString setPart(const QString& comparedHeading);

private:
    // Unnumbered scenes of one side, by index, with their compared texts.
    struct Side {
        std::vector<std::size_t> indexes;
        std::vector<QString> texts;
    };
    enum class Level { WholeHeading, SetPart, Order };
    void pairUnnumbered(const std::vector<Key>& currentKeys, const std::vector<Key>& parsedKeys);
    void pairRuns(const Side& parsed, const Side& current, Level level);
    std::size_t indexOf(const kestrin::Scene& scene) const;

    kestrin::RecordList<kestrin::Scene> m_current;
    std::vector<Key> m_currentKeys;
    std::vector<bool> m_claimed;
    // Current scenes by upper-cased number, in sort order.
    QHash<QString, std::vector<std::size_t>> m_byNumber;
    // The numbered parsed scenes' upper-cased numbers, and the unnumbered ones' paired current
    // scene, by parsed index.
    QHash<std::size_t, QString> m_parsedNumber;
    QHash<std::size_t, std::size_t> m_pairedUnnumbered;
    QHash<const kestrin::Scene*, std::size_t> m_indexOfScene;
};

}  // namespace brannock
