// The paragraph editor's work on one scene: its heading entries (INT/EXT, set, DAY/NIGHT) with the
// heading paragraph that follows them, and its paragraphs added, changed, deleted and moved. Every
// change is written at once; the session only remembers whether the script changed. The scene's
// paragraphs and all the production's characters stay held from loading until the session goes.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/character.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_part.h"

#include <QString>

namespace tarvo {

// What the paragraph panel holds when the user saves it.
struct ParagraphInput {
    QString pageNumber;
    QString text;
    int segment = -1;       // 0 Action, 1 Dialogue, 2 dual Dialogue, 3 Transition; -1 none
    QString characterName;  // the character box's text; "" when no item is selected
    QString modifier;       // the cue's extension, such as "(V.O.)"
};

// Why a paragraph was not stored: a field the user must fill, or the file refused the write (the
// paragraph then holds what the file holds).
enum class ParagraphRefusal { None, PageNumber, Character, Text, WriteFailed };

enum class HeadingEntry { IntExt, Set, DayNight };

// Main thread only. The production outlives the session.
class ScriptEditingSession {
public:
    explicit ScriptEditingSession(kestrin::Production& production);
    ~ScriptEditingSession();
    ScriptEditingSession(const ScriptEditingSession&) = delete;
    ScriptEditingSession& operator=(const ScriptEditingSession&) = delete;

    // The paragraph type of a segment of the type control, and back (-1 for none).
    static qint64 partTypeForSegment(int segment);
    static int segmentForPartType(qint64 partType);

    // Loads the scene of `scenes` with the key; false (no scene) when none has it.
    bool loadScene(const kestrin::RecordList<kestrin::Scene>& scenes, const QString& sceneUUID);
    void setScene(const kestrin::ScenePtr& scene);
    const kestrin::ScenePtr& scene() const { return m_scene; }
    const kestrin::RecordList<kestrin::ScriptPart>& parts() const { return m_parts; }
    const kestrin::RecordList<kestrin::Character>& characters() const { return m_characters; }
    bool changesToScript() const { return m_changesToScript; }
    kestrin::ScriptPartPtr partForUUID(const QString& scriptPartUUID) const;
    // The position of the first character whose name is the paragraph's cue without its
    // extension; -1 for none.
    int characterIndexForPart(const kestrin::ScriptPart& part) const;

    // Checks the panel (page number, then a character for a speech, then the text) and writes the
    // paragraph. A segment of -1 keeps the paragraph's type; Action and Transition keep its cue.
    ParagraphRefusal saveParagraph(const kestrin::ScriptPartPtr& part, const ParagraphInput& input);
    // A new Action paragraph after the last one (its page number, an empty text), inserted and
    // held; none when the insert failed.
    kestrin::ScriptPartPtr addParagraph();
    // Deletes the paragraph with what points at it (strip and element selections).
    bool deleteParagraph(const kestrin::ScriptPartPtr& part);
    // Exchanges the paragraph with its neighbour above or below, in the list and in their stored
    // page orders, in one unit of work; answers its new position, -1 when it has no such
    // neighbour, or kMoveFailed when a write failed (both keep their stored orders).
    static constexpr int kMoveFailed = -2;
    int moveParagraph(const kestrin::ScriptPartPtr& part, bool up);

    // The heading entry at the position in the production's kept list goes into the scene, and
    // the heading paragraph follows, in one unit of work; false when a write failed (the scene
    // and the paragraph hold what the file holds).
    bool chooseHeadingEntry(HeadingEntry entry, int index);
    // An emptied INT/EXT or DAY/NIGHT box clears the scene's entry (the heading paragraph stays);
    // false when the write failed (the scene holds what the file holds).
    bool clearHeadingEntry(HeadingEntry entry);
    // Whether a typed title names an entry already (ignoring case).
    bool headingEntryExists(HeadingEntry entry, const QString& title);
    // Adds the typed title upper-cased as a new entry and puts it into the scene; false when a
    // write failed (the scene holds what the file holds; an entry added stays listed).
    bool addHeadingEntry(HeadingEntry entry, const QString& title);

private:
    // The scene's INT/EXT, set or DAY/NIGHT key, in a unit of work of its own.
    bool setHeadingEntryKey(HeadingEntry entry, const QString& key);
    void releaseParts();

    kestrin::Production& m_production;
    kestrin::ScenePtr m_scene;
    kestrin::RecordList<kestrin::ScriptPart> m_parts;
    kestrin::RecordList<kestrin::Character> m_characters;
    bool m_changesToScript = false;
};

}  // namespace tarvo
