// What an import reads out of two kinds of paragraph while it builds a scene: a scene heading
// gives the scene's INT/EXT, the time of day as written (its Extension), its DAY/NIGHT and its set;
// a dialogue's cue gives the character and whether it is seen speaking or only heard. Missing
// INT/EXT and DAY/NIGHT entries, sets and characters are made on the way, so later scenes of the
// same run find them; a paragraph that does not read as a heading becomes action.

#pragma once

#include "kestrin/breakdown/scene_location_repository.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_part.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

namespace brannock {

// The characters trimmed from the ends of heading and cue texts.
enum class TrimSet {
    WhiteSpace,             // Unicode Zs and the tab
    WhiteSpaceAndLineEnds,  // the same, Zl, Zp, U+000A to U+000D and U+0085
    Punctuation             // Unicode P*
};

// Used on the import's thread, with the import's own production.
class SceneHeadingReader {
public:
    // How a cue says the character is present in the scene.
    static constexpr qint64 kSpeaks = 1;
    static constexpr qint64 kHeardOnly = 2;
    // The built-in character type "Scripted Characters" that new characters take.
    static constexpr char kScriptedCharactersTypeUUID[] = "0426f055-4d76-40fc-8810-a4bea2d54fb1";

    SceneHeadingReader(kestrin::Production& production, qint64 productionType, QString episodeUUID);

    static QString trimmed(const QString& text, TrimSet set);

    // Reads the heading into the scene; a paragraph that is no heading becomes action and the
    // scene loses its heading flag. False when a new entry or set could not be written.
    bool parseHeading(kestrin::ScriptPart& heading, kestrin::Scene& scene);

    // The character's name a cue gives ("JOHN" for "JOHN (V.O.)") and how it is present.
    struct Cue {
        QString name;
        qint64 appearance = kSpeaks;
    };
    static Cue readCueText(const QString& cue);

    // Finds or makes the cue's character and adds it to the scene's list unless it is there with
    // the same appearance already. A new character is also appended to `allCharacters` (one use
    // it holds). A cue without a name changes nothing. False when the new character could not be
    // written.
    bool readCue(const kestrin::ScriptPart& dialogue,
                 kestrin::RecordList<kestrin::CharacterInScene>& charactersInScene,
                 kestrin::RecordList<kestrin::Character>& allCharacters);

private:
    // Sets the scene's INT/EXT from a heading's prefix, making a new entry when no title stands for
    // the same name.
    bool takeIntExt(const QString& prefix, kestrin::Scene& scene);
    // Sets the scene's DAY/NIGHT from the extension's time of day, making a new entry when none
    // has its title; an extension without one leaves the DAY/NIGHT as it was.
    bool takeDayNight(const QString& extension, kestrin::Scene& scene);
    // Sets the scene's set from the text, making a new set when none has its name.
    bool takeSet(const QString& text, kestrin::Scene& scene);
    bool headingWithoutKnownIntExt(kestrin::ScriptPart& heading, kestrin::Scene& scene);
    // The character the cue's name stands for, found in the production or made.
    QString characterUUIDForCue(const QString& name,
                                kestrin::RecordList<kestrin::Character>& allCharacters);
    kestrin::CharacterPtr newCharacter(const QString& name);

    kestrin::Production& m_production;
    const qint64 m_productionType;
    const QString m_episodeUUID;
    // What this reader found or made so far, so that the cues of later scenes ask the file
    // nothing: the character of each cue name, and the highest character number. Valid while
    // the import's transaction lasts, in which nothing else adds or renames characters (or
    // DAY/NIGHT entries).
    QHash<QString, QString> m_characterUUIDOfName;
    std::optional<qint64> m_highestCharacterNumber;
    // The sets by title, made at the first heading: a keyed look-up per heading.
    std::unique_ptr<kestrin::SceneLocationTitleIndex> m_sets;
    // Likewise the DAY/NIGHT entry of each title (upper case) and the order the next new one
    // takes, read on the first heading with a time of day.
    QHash<QString, QString> m_dayNightUUIDOfTitle;
    std::optional<qint64> m_nextDayNightOrder;
};

}  // namespace brannock
