// Texts of an actor's rows.

#include "app/actors/actor_row_texts.h"

#include "app/actors/tr.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/episode.h"
#include "kestrin/strips/character_record.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using actors::Tr;

}  // namespace

QString ActorRowTexts::stripTitle(const QString& title, qint64 sceneCount,
                                  const QString& sceneHeadingShort) {
    if (sceneCount == 1) {
        return title + QStringLiteral(" - ") + sceneHeadingShort;
    }
    return sceneCount > 1 ? title + QStringLiteral(" - ") + sceneHeadingShort + QStringLiteral(" *")
                          : title;
}

QString ActorRowTexts::roleText(kestrin::Production& production,
                                const kestrin::Character& character) {
    const QString numberName = kestrin::characterNumberName(character);
    if (production.productionType() != 2 || character.episodeUUID().isEmpty()) {
        return numberName;
    }
    const auto episode =
        kestrin::getRecordForUUID<kestrin::Episode>(production, character.episodeUUID());
    return episode ? QStringLiteral("%1 (%2)").arg(numberName, episode->episodeNumber())
                   : numberName;
}

ActorRowTexts::Availability ActorRowTexts::availability(
    const kestrin::EntityAvailabilityDate& window) {
    Availability text;
    if (window.availabilityType() == 2) {
        text.type = Tr::tr("Unavailable:");
        text.unavailable = true;
    } else if (window.availabilityType() == 1) {
        text.type = Tr::tr("Available:");
    }
    const auto shortDate = [](const QString& date) {
        return date.isEmpty() ? QString() : kestrin::localizedShortDateStringForDays(1, date);
    };
    const QString from = window.fromDate();
    const QString to = window.toDate();
    if (!from.isEmpty() && !to.isEmpty()) {
        text.dates = from == to ? shortDate(from)
                                : QStringLiteral("%1 - %2").arg(shortDate(from), shortDate(to));
    } else if (!from.isEmpty()) {
        text.dates = Tr::tr("From %1").arg(shortDate(from));
    } else {
        text.dates = Tr::tr("Through %1").arg(shortDate(to));
    }
    const QString fromTime = window.fromTime();
    const QString toTime = window.toTime();
    QString times;
    if (!fromTime.isEmpty() && !toTime.isEmpty()) {
        times = Tr::tr("%1 to %2")
                    .arg(kestrin::localizedTimeFromDate(fromTime),
                         kestrin::localizedTimeFromDate(toTime));
    } else if (!fromTime.isEmpty()) {
        times = Tr::tr("After %1").arg(kestrin::localizedTimeFromDate(fromTime));
    } else if (!toTime.isEmpty()) {
        times = Tr::tr("Before %1").arg(kestrin::localizedTimeFromDate(toTime));
    }
    if (!times.isEmpty()) {
        text.dates += QLatin1Char(' ') + times;
    }
    return text;
}

}  // namespace tarvo
