// Texts of an actor's rows.

#include "app/actors/actor_row_texts.h"

#include "app/actors/tr.h"
#include "app/common/availability_window_text.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/episode.h"
#include "kestrin/strips/character_record.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using actors::Tr;

}  // namespace

// Adds the episode number in parentheses, such as "(103)", to the character's number and name. If
// the episode's record is not found, the text falls back to the number and name alone.
QString ActorRowTexts::roleText(kestrin::Production& production,
                                const kestrin::Character& character) {
    const QString numberName = kestrin::characterNumberName(character);
    // The record lookup below happens only for production type 2 and a character that names an
    // episode.
    if (production.productionType() != 2 || character.episodeUUID().isEmpty()) {
        return numberName;
    }
    const auto episode =
        kestrin::getRecordForUUID<kestrin::Episode>(production, character.episodeUUID());
    return episode ? QStringLiteral("%1 (%2)").arg(numberName, episode->episodeNumber())
                   : numberName;
}

// Delegates to the shared window text, so changes made there show here too.
ActorRowTexts::Availability ActorRowTexts::availability(
    const kestrin::EntityAvailabilityDate& window) {
    return availabilityWindowText(window);
}

}  // namespace tarvo
