// Texts of a strip's row.

#include "app/common/character_strip_row_text.h"

#include "app/common/tr.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/strip_character_repository.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/strips/strip_schedule_dates.h"

namespace tarvo {

// An empty text stays empty and never reaches the date formatter. The star has to be the last
// character, because chopped(1) removes whatever stands there: "<date>*" is formatted as "<date>"
// and gets its star back afterwards.
QString CharacterStripRowText::dateText(const QString& stored) {
    if (stored.isEmpty()) {
        return QString();
    }
    if (stored.contains(QLatin1Char('*'))) {
        return kestrin::localizedShortDateStringForDays(1, stored.chopped(1)) + QLatin1Char('*');
    }
    return kestrin::localizedShortDateStringForDays(1, stored);
}

QString CharacterStripRowText::scheduledText(const QString& date) {
    const QString caption = common::Tr::tr("Scheduled:");
    return date.isEmpty() ? caption : caption + u' ' + date;
}

// With the title "12" and the heading "INT. HOUSE", a count of 1 gives "12 - INT. HOUSE", a count
// of 3 gives "12 - INT. HOUSE *", and 0 gives "12".
QString CharacterStripRowText::actorStripTitle(const QString& title, qint64 sceneCount,
                                               const QString& sceneHeadingShort) {
    if (sceneCount == 1) {
        return title + QStringLiteral(" - ") + sceneHeadingShort;
    }
    return sceneCount > 1 ? title + QStringLiteral(" - ") + sceneHeadingShort + QStringLiteral(" *")
                          : title;
}

// The caption is there even without a date, so such a row's first line ends in "Scheduled:". The
// line break is added only with notes, which keeps rows without them to one line.
QString CharacterStripRowText::rowText() const {
    QString line = title + QStringLiteral("   ") + scheduledText(scheduledDate);
    if (!notes.isEmpty()) {
        line += QLatin1Char('\n') + notes;
    }
    return line;
}

// Builds its title itself instead of calling stripTitle(), so an episode number never appears
// here, whatever the production's setting.
CharacterStripRowText CharacterStripRowText::forStrip(kestrin::Production& production,
                                                      const kestrin::Strip& strip) {
    CharacterStripRowText text;
    // Both values go into one arg() call, which fills the places in a single pass; a "%2" inside a
    // strip's title is therefore left as text.
    text.title = strip.stripType() == kestrin::kSceneStrip
                     ? QStringLiteral("%1 - %2").arg(
                           strip.title(), kestrin::stripSceneHeadingShort(production, strip))
                     : strip.title();
    text.scheduledDate =
        dateText(kestrin::scheduledDateForStripUUID(production, strip.stripUUID()));
    return text;
}

QString CharacterStripRowText::stripTitle(kestrin::Production& production,
                                          const kestrin::Strip& strip) {
    if (strip.stripType() != kestrin::kSceneStrip) {
        return strip.title();
    }
    kestrin::RetainedRecords<kestrin::StripScene> scenes(production);
    kestrin::retainStripScenesForStripUUID(production, scenes.list(), strip.stripUUID());
    const QString heading = kestrin::stripSceneHeadingShort(production, strip);
    // The order of the tests matters: scenes.front() below is read only when this is true, which
    // the empty() test guarantees, and the setting is looked up only for a series strip that has
    // scenes. Only the exact value "Y" turns the episode on. Title "12", episode "3" and heading
    // "INT. HOUSE" then give "12 (3) - INT. HOUSE"; otherwise the part in brackets is missing.
    const bool withEpisode =
        production.productionType() == 2 && !scenes.empty() &&
        kestrin::settingValueForKey(production,
                                    QString::fromLatin1(kestrin::TRIncludeEpisodeNumberInSeries)) ==
            QLatin1String("Y");
    return withEpisode ? QStringLiteral("%1 (%2) - %3")
                             .arg(strip.title(),
                                  kestrin::episodeNumberForSceneUUID(production,
                                                                     scenes.front()->sceneUUID()),
                                  heading)
                       : QStringLiteral("%1 - %2").arg(strip.title(), heading);
}

CharacterStripRowText CharacterStripRowText::forPlacement(
    kestrin::Production& production, const kestrin::StripBoardDayStrip& placement,
    const QString& stripBoardUUID, const QString& characterUUID) {
    CharacterStripRowText text;
    const auto strip = kestrin::getRecordForUUID<kestrin::Strip>(production, placement.stripUUID());
    // A placement whose strip isn't found yields a row with all texts empty.
    if (!strip) {
        return text;
    }
    text.title = stripTitle(production, *strip);
    // The character decides about the date as well as the notes: with an empty UUID only the title
    // is filled.
    if (!characterUUID.isEmpty()) {
        // Looks at the given board alone, so the date can differ from the one forStrip() shows for
        // the same strip.
        text.scheduledDate = dateText(kestrin::scheduledDateForStripUUIDInStripBoardUUID(
            production, strip->stripUUID(), stripBoardUUID));
        kestrin::RetainedRecords<kestrin::StripCharacter> links(production);
        kestrin::retainStripCharactersForCharacterUUIDForStripUUID(
            production, links.list(), characterUUID, strip->stripUUID());
        // Only the first link's notes are shown if the character is linked to the strip more than
        // once.
        text.notes = links.empty() ? QString() : links.front()->notes();
    }
    return text;
}

}  // namespace tarvo
