// Folding one character into another: the kept character takes the merged one's name as an
// alias and its links to scenes (in every script version) and strips; rows that would repeat a
// link the kept character has already are deleted; then the merged character is deleted with its
// elements, notes and attachments. All of it is one transaction.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/character.h"

namespace tarvo {

class CharacterMerge {
public:
    // Merges `merged` into `kept` (two different live characters). Gives whether everything was
    // written; when not, nothing is, and the cached records read their stored values again.
    static bool merge(kestrin::Production& production, const kestrin::CharacterPtr& merged,
                      const kestrin::CharacterPtr& kept);
    // The alias of the kept character after the merge: the merged name, after a comma when the
    // kept character has an alias already.
    static QString mergedAlias(const QString& keptAlias, const QString& mergedName);
};

}  // namespace tarvo
