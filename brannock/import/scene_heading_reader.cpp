// Scene headings and character cues of an import. A heading either starts with an INT/EXT prefix
// (the production's titles and the usual spellings, the longest that fits: "INT./EXT. CAR - DAY"),
// or is all upper case and starts with one of the usual spellings, which then becomes a new
// INT/EXT entry ("I/E. CAR"); any other paragraph is action, so no entry comes from a shot or a
// transition ("A RIVER."). The DAY/NIGHT is the time of day without its bracketed remarks, and
// none when no letter is left. Every name made here (set, character, INT/EXT, DAY/NIGHT) takes one
// spelling (straight apostrophes, single blanks), so that the same script read from any format
// gives the same records; a set keeps the letter case it was written in, the others are
// upper-cased. A character's name is upper-cased because characters are found by their name as
// stored in upper case: one stored as "McCOY" would be found by no later import, strip or scene
// edit, and every re-import would add another McCOY. Nothing nameless is made: an empty cue, time
// of day, set name or INT/EXT title makes no record.

#include "brannock/import/scene_heading_reader.h"

#include "brannock/parsers/parser_text.h"

#include "kestrin/breakdown/scene_location_repository.h"
#include "kestrin/cast/character_numbering.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/type_lists/pick_list_repository.h"

namespace brannock {

namespace {

// The first position of a last "-" that marks a time of day in a heading of a new INT/EXT.
constexpr qsizetype kFirstTimeOfDayDashPosition = 11;

const QString kTimeOfDaySeparator = QStringLiteral(" - ");

bool isTrimmed(QChar c, TrimSet set) {
    switch (set) {
        case TrimSet::WhiteSpace:
            return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
        case TrimSet::WhiteSpaceAndLineEnds: {
            const char16_t code = c.unicode();
            return c == QLatin1Char('\t') || (code >= 0x0a && code <= 0x0d) || code == 0x85 ||
                   c.category() == QChar::Separator_Space ||
                   c.category() == QChar::Separator_Line ||
                   c.category() == QChar::Separator_Paragraph;
        }
        case TrimSet::Punctuation:
            return c.isPunct();
    }
    return false;
}

// Marks that separate a set name from what follows; a closing bracket or quotation mark is none.
bool isSeparator(QChar c) {
    static const QString kSeparators = QStringLiteral(".,:;!?-/|\u2013\u2014");
    return isTrimmed(c, TrimSet::WhiteSpaceAndLineEnds) || kSeparators.contains(c);
}

// Words whose full stop marks an abbreviation though they are longer than one letter.
bool isAbbreviationWord(QStringView word) {
    static const QStringList kWords = {
        QStringLiteral("MR"),  QStringLiteral("MRS"), QStringLiteral("MS"),   QStringLiteral("DR"),
        QStringLiteral("ST"),  QStringLiteral("JR"),  QStringLiteral("SR"),   QStringLiteral("MT"),
        QStringLiteral("FT"),  QStringLiteral("NO"),  QStringLiteral("APT"),  QStringLiteral("CO"),
        QStringLiteral("INC"), QStringLiteral("LTD"), QStringLiteral("BROS"), QStringLiteral("VS")};
    for (const QString& abbreviation : kWords) {
        if (word.compare(abbreviation, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

// Whether the full stop at `stop` ends an abbreviation: the letters right before it are one
// letter ("R.V.", "A.P.", "JOHN Q.") or a common abbreviation ("ST.").
bool isAbbreviationStop(QStringView text, qsizetype stop) {
    qsizetype start = stop;
    while (start > 0 && text.at(start - 1).isLetter()) {
        --start;
    }
    const qsizetype letters = stop - start;
    return letters == 1 || (letters > 1 && isAbbreviationWord(text.mid(start, letters)));
}

// A set name: leading separators and blanks go, then trailing ones, but a closing bracket or
// quotation mark stays and so does the full stop of an abbreviation ("R.V.").
QString setName(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isSeparator(text.at(start))) {
        ++start;
    }
    while (end > start && isSeparator(text.at(end - 1))) {
        if (text.at(end - 1) == QLatin1Char('.') && isAbbreviationStop(text, end - 1)) {
            break;
        }
        --end;
    }
    return text.mid(start, end - start);
}

// The position of the full stop that parts a set from its time of day ("PARK. NIGHT"): the last
// one with text after it that ends no abbreviation; -1 when none.
qsizetype timeOfDayStop(const QString& rest) {
    for (qsizetype stop = rest.lastIndexOf(QLatin1Char('.')); stop > 0;
         stop = rest.lastIndexOf(QLatin1Char('.'), stop - 1)) {
        if (!isBlank(QStringView(rest).mid(stop + 1)) && !isAbbreviationStop(rest, stop) &&
            !isBlank(QStringView(rest).left(stop))) {
            return stop;
        }
    }
    return -1;
}

QString trimmedLines(const QString& text) {
    return SceneHeadingReader::trimmed(text, TrimSet::WhiteSpaceAndLineEnds);
}

}  // namespace

SceneHeadingReader::SceneHeadingReader(kestrin::Production& production, qint64 productionType,
                                       QString episodeUUID)
    : m_production(production),
      m_productionType(productionType),
      m_episodeUUID(std::move(episodeUUID)) {}

QString SceneHeadingReader::trimmed(const QString& text, TrimSet set) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isTrimmed(text.at(start), set)) {
        ++start;
    }
    while (end > start && isTrimmed(text.at(end - 1), set)) {
        --end;
    }
    return text.mid(start, end - start);
}

bool SceneHeadingReader::parseHeading(kestrin::ScriptPart& heading, kestrin::Scene& scene) {
    const QString text = heading.scriptText();
    QStringList titles;
    for (const auto& record : m_production.cache(kestrin::IntExt::tableDef()).records()) {
        titles.append(static_cast<const kestrin::IntExt&>(*record).title());
    }
    const qsizetype prefix = intExtPrefixLength(text, titles);
    if (prefix == 0) {
        return headingWithoutKnownIntExt(heading, scene);
    }
    if (!takeIntExt(text.left(prefix), scene)) {
        return false;
    }
    const QString rest = trimmedLines(text.mid(prefix));
    const qsizetype separator = rest.lastIndexOf(kTimeOfDaySeparator);
    if (separator >= 0) {
        const QString extension = trimmedLines(rest.mid(separator + kTimeOfDaySeparator.size()));
        scene.setExtension(extension);
        if (!takeDayNight(extension, scene)) {
            return false;
        }
        return takeSet(setName(rest.left(separator)), scene);
    }
    const QString set = setName(rest);
    const qsizetype stop = timeOfDayStop(set);
    if (stop < 0) {
        scene.setExtension(QString());
        return takeSet(set, scene);
    }
    const QString extension = trimmedLines(set.mid(stop + 1));
    scene.setExtension(extension);
    if (!takeDayNight(extension, scene)) {
        return false;
    }
    return takeSet(setName(set.left(stop)), scene);
}

bool SceneHeadingReader::takeIntExt(const QString& prefix, kestrin::Scene& scene) {
    const QString name = intExtName(prefix);
    for (const auto& record : m_production.cache(kestrin::IntExt::tableDef()).records()) {
        const auto& candidate = static_cast<const kestrin::IntExt&>(*record);
        if (intExtName(candidate.title()) == name) {
            scene.setIntExtUUID(candidate.intExtUUID());
            return true;
        }
    }
    const kestrin::IntExtPtr intExt = kestrin::addIntExt(m_production, name);
    if (!intExt) {
        return false;
    }
    scene.setIntExtUUID(intExt->intExtUUID());
    return true;
}

bool SceneHeadingReader::headingWithoutKnownIntExt(kestrin::ScriptPart& heading,
                                                   kestrin::Scene& scene) {
    // Only a usual spelling makes a new INT/EXT entry, never the capitals before any full stop in
    // the first eleven characters: shots and transitions typed as headings ("A RIVER.", "FADE
    // OUT.", "OVER BLACK. LATER") would become INT/EXT entries that every INT/EXT list, strip and
    // report then offers.
    const QString text = heading.scriptText();
    const qsizetype prefix = intExtPrefixLength(text, {});
    if (text.toUpper() != text || prefix == 0) {
        heading.setPartType(kestrin::kPartAction);
        scene.setHasHeadingFlag(0);
        return true;
    }
    const QString title = trimmed(text.left(prefix), TrimSet::Punctuation);
    if (!title.isEmpty() && !takeIntExt(title, scene)) {
        return false;
    }
    const auto afterStop = [&] { return setName(text.mid(prefix)); };
    if (text.contains(kTimeOfDaySeparator) &&
        text.lastIndexOf(QLatin1Char('-')) >= kFirstTimeOfDayDashPosition) {
        const QString rest = afterStop();
        const qsizetype separator = rest.lastIndexOf(kTimeOfDaySeparator);
        if (separator >= 0) {
            scene.setExtension(trimmedLines(rest.mid(separator + kTimeOfDaySeparator.size())));
            return takeSet(setName(rest.left(separator)), scene);
        }
        return takeSet(rest, scene);
    }
    return takeSet(afterStop(), scene);
}

bool SceneHeadingReader::takeDayNight(const QString& extension, kestrin::Scene& scene) {
    // The time of day is what the extension says outside its brackets ("NIGHT (1973)",
    // "(PRESENT) DAY"); a year or a number alone ("1868") is no time of day. Taken as written, a
    // night scene of 1973 would be no NIGHT scene on the boards and reports, and every year would
    // be a DAY/NIGHT entry of its own.
    const QString time = withoutBracketedRemarks(extension);
    const QString name = containsLetter(time) ? normalizedName(time) : QString();
    if (name.isEmpty()) {
        return true;
    }
    if (!m_nextDayNightOrder) {
        m_dayNightUUIDOfTitle = kestrin::dayNightUUIDsByTitle(m_production);
        m_nextDayNightOrder = kestrin::maxDayNightSortOrder(m_production) + 1;
    }
    const QString upper = name.toUpper();
    const QString found = m_dayNightUUIDOfTitle.value(upper);
    if (!found.isEmpty()) {
        scene.setDayNightUUID(found);
        return true;
    }
    const kestrin::DayNightPtr dayNight =
        kestrin::addDayNight(m_production, name, *m_nextDayNightOrder);
    if (!dayNight) {
        return false;
    }
    ++*m_nextDayNightOrder;
    m_dayNightUUIDOfTitle.insert(upper, dayNight->dayNightUUID());
    scene.setDayNightUUID(dayNight->dayNightUUID());
    return true;
}

bool SceneHeadingReader::takeSet(const QString& text, kestrin::Scene& scene) {
    // A set keeps the letter case of its heading: sets are found by title in any case.
    const QString name = normalizedSpelling(text);
    if (name.isEmpty()) {
        scene.setSceneLocationUUID(QString());
        return true;
    }
    if (!m_sets) {
        m_sets = std::make_unique<kestrin::SceneLocationTitleIndex>(m_production);
    }
    const QString set = m_sets->sceneLocationUUIDForNewSceneLocationWithTitle(name);
    scene.setSceneLocationUUID(set);
    return !set.isEmpty();
}

SceneHeadingReader::Cue SceneHeadingReader::readCueText(const QString& cue) {
    Cue result;
    QString name = trimmedLines(cue);
    const qsizetype parenthesis = name.indexOf(QLatin1Char('('));
    if (parenthesis >= 0) {
        const QString upper = name.toUpper();
        // "(CONT'D)" and its like keep a speaker on screen, whatever else the cue says.
        const QString continued =
            QLatin1Char('(') +
            kestrin::localizedString(QStringLiteral("CONTINUE")).toUpper().left(3);
        if (!upper.contains(continued) &&
            (upper.contains(QStringLiteral("(O.S.")) || upper.contains(QStringLiteral("(V.O.")))) {
            result.appearance = kHeardOnly;
        }
        name = name.left(parenthesis);
    }
    result.name = trimmedLines(name);
    return result;
}

bool SceneHeadingReader::readCue(const kestrin::ScriptPart& dialogue,
                                 kestrin::RecordList<kestrin::CharacterInScene>& charactersInScene,
                                 kestrin::RecordList<kestrin::Character>& allCharacters) {
    Cue cue = readCueText(dialogue.character());
    cue.name = normalizedName(cue.name);
    if (cue.name.isEmpty()) {
        return true;
    }
    const QString characterUUID = characterUUIDForCue(cue.name, allCharacters);
    if (characterUUID.isEmpty()) {
        return false;
    }
    for (const auto& entry : charactersInScene) {
        if (entry->characterUUID() == characterUUID &&
            entry->characterInSceneType() == cue.appearance) {
            return true;
        }
    }
    auto entry = std::make_shared<kestrin::CharacterInScene>();
    entry->setCharacterUUID(characterUUID);
    entry->setCharacterInSceneType(cue.appearance);
    charactersInScene.push_back(std::move(entry));
    return true;
}

QString SceneHeadingReader::characterUUIDForCue(
    const QString& name, kestrin::RecordList<kestrin::Character>& allCharacters) {
    if (const auto known = m_characterUUIDOfName.constFind(name);
        known != m_characterUUIDOfName.constEnd()) {
        return *known;
    }
    QString characterUUID;
    {
        kestrin::RetainedRecords<kestrin::Character> found(m_production);
        kestrin::retainCharacterForNameOrAliasForEpisodeUUID(
            m_production, found.list(), name, m_productionType == 2 ? m_episodeUUID : QString());
        if (!found.empty()) {
            characterUUID = found.front()->characterUUID();
        }
    }
    if (characterUUID.isEmpty()) {
        const kestrin::CharacterPtr character = newCharacter(name);
        if (!character) {
            return QString();
        }
        allCharacters.push_back(character);
        characterUUID = character->characterUUID();
    }
    m_characterUUIDOfName.insert(name, characterUUID);
    return characterUUID;
}

kestrin::CharacterPtr SceneHeadingReader::newCharacter(const QString& name) {
    auto character = std::make_shared<kestrin::Character>();
    character->setProductionUUID(m_production.productionUUID());
    if (m_productionType == 1) {
        if (!m_highestCharacterNumber) {
            m_highestCharacterNumber = kestrin::maxCharacterNumber(m_production);
        }
        character->setCharacterNumber(QString::number(*m_highestCharacterNumber + 1));
    }
    character->setCharacterName(name);
    character->setCharacterTypeUUID(QString::fromLatin1(kScriptedCharactersTypeUUID));
    if (!character->insertIntoDatabase(m_production, true)) {
        return nullptr;
    }
    if (m_productionType == 1) {
        ++*m_highestCharacterNumber;
    }
    // The cache holds it (one use, given back with the import's list of all characters), so the
    // cues of later scenes find this object.
    kestrin::addInsertedRecord(m_production, character);
    return character;
}

}  // namespace brannock
