// The strip header's texts and the walk through the strips list.

#include "app/strip_editor/strip_header_rules.h"

#include "app/strip_editor/tr.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/strip_repository.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using strip_editor::Tr;

// The setting is read only for a series, and no value but exactly "Y" turns the episode number on.
bool includesEpisode(kestrin::Production& production) {
    return production.productionType() == kestrin::kSeriesProductionType &&
           kestrin::settingValueForKey(
               production, QString::fromLatin1(kestrin::TRIncludeEpisodeNumberInSeries)) ==
               QLatin1String("Y");
}

// A strip without an episode number keeps the parentheses: "<title> ()".
QString withEpisode(const QString& title, const QString& episodeNumber) {
    // Both values go into one arg() call, so a title that itself holds "%2" is shown as typed
    // instead of being filled in.
    return QStringLiteral("%1 (%2)").arg(title, episodeNumber);
}

}  // namespace

// The text is split at each blank and empty pieces count, so two blanks in a row already make
// three pieces and no entry. split() gives at least one piece even for "", so pieces[0] can be
// read below.
std::optional<qint64> eighthsOfPageText(const QString& text) {
    const QStringList pieces = text.split(u' ');
    const auto beforeSlash = [](const QString& piece) {
        return kestrin::longLongValue(piece.section(u'/', 0, 0));
    };
    if (pieces.size() > 2) {
        return std::nullopt;
    }
    if (pieces.size() == 2) {
        // With a blank the first piece is whole pages: "2 5/8" is 8 * 2 + 5 = 21 eighths.
        return 8 * kestrin::longLongValue(pieces[0]) + beforeSlash(pieces[1]);
    }
    return beforeSlash(pieces[0]);
}

QString stripDisplayTitle(kestrin::Production& production, const kestrin::Strip& strip,
                          const QString& episodeNumber) {
    return includesEpisode(production) ? withEpisode(strip.title(), episodeNumber) : strip.title();
}

QString stripWindowTitle(const QString& baseFileName, const QString& displayTitle,
                         const QString& stripsFrom) {
    if (stripsFrom.isEmpty()) {
        return Tr::tr("%1 - Strip - %2").arg(baseFileName, displayTitle);
    }
    return Tr::tr("%1 - Strip - %2 From %3").arg(baseFileName, displayTitle, stripsFrom);
}

// Unlike stripDisplayTitle(), this does not ask the episode setting: a scene strip in a series
// shows its episode either way, and a to-do never does.
QString stripHeaderLabel(kestrin::Production& production, const kestrin::Strip& strip,
                         const QString& episodeNumber) {
    if (strip.stripType() == kestrin::kSceneStrip) {
        return production.productionType() == kestrin::kSeriesProductionType
                   ? withEpisode(strip.title(), episodeNumber)
                   : strip.title();
    }
    return Tr::tr("%1 To Do").arg(strip.title());
}

QString scheduledDateDisplayText(const QString& dateText) {
    if (dateText.isEmpty()) {
        return QString();
    }
    // The last character is cut off as the star, so the star must stand at the end: "01/05/2024*"
    // is formatted as "01/05/2024" and gets its star back afterwards.
    if (dateText.contains(u'*')) {
        return kestrin::localizedShortDateStringForDays(1, dateText.left(dateText.size() - 1)) +
               u'*';
    }
    return kestrin::localizedShortDateStringForDays(1, dateText);
}

// The exact pass runs over the whole list first, so an earlier title that differs only in case
// does not win: in ["day", "Day"] the text "Day" gives 1, while "DAY" gives 0.
int indexOfListTitle(const QStringList& titles, const QString& text) {
    const int exact = static_cast<int>(titles.indexOf(text));
    if (exact >= 0 || text.isEmpty()) {
        return exact;
    }
    for (int index = 0; index < titles.size(); ++index) {
        if (titles[index].compare(text, Qt::CaseInsensitive) == 0) {
            return index;
        }
    }
    return -1;
}

// The step is the direction, -1 or 1; with 0 the walk would stay on one strip and might not end.
QString StripsList::neighbour(kestrin::Production& production, const QString& shown,
                              int step) const {
    const int at = static_cast<int>(m_uuids.indexOf(shown));
    if (at < 0) {
        return QString();
    }
    for (int index = at + step; index >= 0 && index < m_uuids.size(); index += step) {
        const auto strip = kestrin::getRecordForUUID<kestrin::Strip>(production, m_uuids[index]);
        // A strip whose record is not found is passed over like a deleted one; both stay in
        // m_uuids.
        if (strip && strip->deletedFlag() == 0) {
            return m_uuids[index];
        }
    }
    return QString();
}

QString StripsList::previousStripUUID(kestrin::Production& production, const QString& shown) const {
    return neighbour(production, shown, -1);
}

QString StripsList::nextStripUUID(kestrin::Production& production, const QString& shown) const {
    return neighbour(production, shown, 1);
}

bool StripsList::insertAfter(const QString& shown, const QString& newUUID) {
    const int at = static_cast<int>(m_uuids.indexOf(shown));
    if (at < 0 || newUUID.isEmpty()) {
        return false;
    }
    // The position is at most the list's size, so a copy of the last strip is appended.
    m_uuids.insert(at + 1, newUUID);
    return true;
}

QString StripsList::remove(const QString& shown) {
    const int at = static_cast<int>(m_uuids.indexOf(shown));
    if (at < 0) {
        return QString();
    }
    m_uuids.removeAt(at);
    if (m_uuids.isEmpty()) {
        return QString();
    }
    // After removal the next strip has moved into place at. Taking out index 2 of three strips
    // leaves size 2, and min(2, 1) gives the new last one.
    return m_uuids[std::min(at, static_cast<int>(m_uuids.size()) - 1)];
}

}  // namespace tarvo
