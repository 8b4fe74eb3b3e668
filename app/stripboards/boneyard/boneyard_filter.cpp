/*
 * Turns search text into a form and an upper-cased value, then tests strips against the two.
 * passes picks one test by the form. The character, scene and extras tests read the strip's links,
 * look up the record behind a link and stop at the first match. The text test starts with the
 * strip's title, goes on to the records it names and ends with the sets of its scenes.
 */
#include "app/stripboards/boneyard/boneyard_filter.h"

#include "app/common/record_lookup.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/search_text.h"
#include "kestrin/records/character.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/department_group.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/location.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/strips/strip_character_repository.h"
#include "kestrin/strips/strip_extra_repository.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <array>
#include <utility>

namespace tarvo {

BoneyardFilter BoneyardFilter::parse(const QString& text) {
    BoneyardFilter filter;
    const QString upper = kestrin::searchText(text).toUpper();
    // An empty text keeps the default form All, which passes every strip.
    if (upper.isEmpty()) {
        return filter;
    }
    static const std::array<std::pair<QLatin1String, Form>, 3> kKeywords{{
        {QLatin1String("CHARACTER="), Form::Character},
        {QLatin1String("SCENE="), Form::Scene},
        {QLatin1String("EXTRAS="), Form::Extras},
    }};
    // The order of the array decides, not the order in the text: "SCENE=5 CHARACTER=BOB" becomes
    // Character with "BOB".
    for (const auto& [keyword, form] : kKeywords) {
        const qsizetype at = upper.indexOf(keyword);
        if (at >= 0) {
            filter.m_form = form;
            // The value runs to the end of the text, so "SCENE=12 EXTRAS=A" is Scene with "12
            // EXTRAS=A". A keyword with nothing after it gives an empty value.
            filter.m_value = upper.mid(at + keyword.size());
            return filter;
        }
    }
    filter.m_form = Form::Text;
    filter.m_value = upper;
    return filter;
}

// The empty value is turned away here, so extrasPasses and textPasses need no check of their own.
bool BoneyardFilter::contains(const QString& text) const {
    return !m_value.isEmpty() && kestrin::searchTextFound(text, m_value);
}

bool BoneyardFilter::passes(kestrin::Production& production, const kestrin::Strip& strip) const {
    switch (m_form) {
        case Form::All:
            return true;
        case Form::Character:
            return characterPasses(production, strip);
        case Form::Scene:
            return scenePasses(production, strip);
        case Form::Extras:
            return extrasPasses(production, strip);
        case Form::Text:
            return textPasses(production, strip);
    }
    // Reached only for a value outside the enumeration, since each form returns above.
    return false;
}

bool BoneyardFilter::characterPasses(kestrin::Production& production,
                                     const kestrin::Strip& strip) const {
    // contains would refuse an empty value, but the comparison of numbers below would not: a
    // character without a number would equal it.
    if (m_value.isEmpty()) {
        return false;
    }
    kestrin::RetainedRecords<kestrin::StripCharacter> links(production);
    kestrin::retainStripCharactersForStripUUID(production, links.list(), strip.stripUUID());
    for (const auto& link : links.list()) {
        const auto character =
            kestrin::getRecordForUUID<kestrin::Character>(production, link->characterUUID());
        // A name may match in part, a number only as a whole: "1" finds number "1" but not number
        // "12". The number is upper-cased because the value is. A link whose character is not
        // found is passed over.
        if (character && (contains(character->characterName()) ||
                          character->characterNumber().toUpper() == m_value)) {
            return true;
        }
    }
    return false;
}

bool BoneyardFilter::scenePasses(kestrin::Production& production,
                                 const kestrin::Strip& strip) const {
    // Without this, an empty value would match a scene that has no number.
    if (m_value.isEmpty()) {
        return false;
    }
    kestrin::RetainedRecords<kestrin::StripScene> links(production);
    kestrin::retainStripScenesForStripUUID(production, links.list(), strip.stripUUID());
    for (const auto& link : links.list()) {
        const auto scene = kestrin::getRecordForUUID<kestrin::Scene>(production, link->sceneUUID());
        // The whole number must match: "12" does not find "12A", while "12a" does, as both sides
        // are upper-cased.
        if (scene && scene->sceneNumber().toUpper() == m_value) {
            return true;
        }
    }
    return false;
}

bool BoneyardFilter::extrasPasses(kestrin::Production& production,
                                  const kestrin::Strip& strip) const {
    kestrin::RetainedRecords<kestrin::StripExtra> links(production);
    kestrin::retainStripExtrasForStripUUID(production, links.list(), strip.stripUUID());
    for (const auto& link : links.list()) {
        const auto extraType =
            kestrin::getRecordForUUID<kestrin::ExtraType>(production, link->extraTypeUUID());
        if (extraType && contains(extraType->title())) {
            return true;
        }
    }
    return false;
}

bool BoneyardFilter::textPasses(kestrin::Production& production,
                                const kestrin::Strip& strip) const {
    // The strip's own title comes first because it needs no record lookup; each later lookup runs
    // only when the texts before it did not match.
    if (contains(strip.title())) {
        return true;
    }
    // A key that leads to no record gives null, and the search goes on with the next text.
    if (const auto group = kestrin::getRecordForUUID<kestrin::DepartmentGroup>(
            production, strip.departmentGroupUUID())) {
        if (contains(group->title())) {
            return true;
        }
    }
    if (const auto intExt =
            kestrin::getRecordForUUID<kestrin::IntExt>(production, strip.intExtUUID())) {
        if (contains(intExt->title())) {
            return true;
        }
    }
    if (const auto dayNight =
            kestrin::getRecordForUUID<kestrin::DayNight>(production, strip.dayNightUUID())) {
        if (contains(dayNight->title())) {
            return true;
        }
    }
    if (const auto location =
            kestrin::getRecordForUUID<kestrin::Location>(production, strip.locationUUID())) {
        if (contains(location->locationName())) {
            return true;
        }
    }
    if (contains(strip.description()) || contains(strip.notes()) ||
        contains(strip.continuityDay())) {
        return true;
    }
    kestrin::RetainedRecords<kestrin::StripScene> links(production);
    kestrin::retainStripScenesForStripUUID(production, links.list(), strip.stripUUID());
    for (const auto& link : links.list()) {
        const auto scene = kestrin::getRecordForUUID<kestrin::Scene>(production, link->sceneUUID());
        if (!scene) {
            continue;
        }
        // Only the title of the scene's set is searched here; a scene's number is reached through
        // the "SCENE=" form.
        const auto set = kestrin::getRecordForUUID<kestrin::SceneLocation>(
            production, scene->sceneLocationUUID());
        if (set && contains(set->title())) {
            return true;
        }
    }
    return false;
}

}  // namespace tarvo
