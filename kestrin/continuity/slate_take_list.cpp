/*
 * Builds the texts that say which slates and takes a note or dialogue change belongs to.
 * takeListOfScene does the shared work: it walks the scene's shots and their takes in order and
 * keeps the takes found among the linked keys. slateTakeList and dialogChangeText frame its
 * result, and linkedNoteText builds on slateTakeList. An empty list means no linked take can be
 * shown, and both framing functions pass it on as an empty text without any frame.
 */
#include "kestrin/continuity/slate_take_list.h"

#include "kestrin/continuity/action_note_all_takes.h"
#include "kestrin/continuity/camera_setting_finders.h"
#include "kestrin/continuity/shot_repository.h"
#include "kestrin/continuity/shot_start_order.h"
#include "kestrin/continuity/take_clip_finders.h"
#include "kestrin/continuity/take_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/platform/localized_strings.h"

namespace kestrin {

namespace {

// The text without punctuation (general category P) at either end.
QString trimmedOfPunctuation(const QString& text) {
    // end is one past the last character kept. "12A:1,3," loses only its last comma, end going
    // from 8 to 7; a text of punctuation alone closes to begin == end and gives "".
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).isPunct()) {
        ++begin;
    }
    while (end > begin && text.at(end - 1).isPunct()) {
        --end;
    }
    return text.mid(begin, end - begin);
}

// The display key of a note's place relative to its word; none for another place or a note not
// placed relative to its word.
const char* placeKey(qint64 changeType, qint64 linkWordPosition) {
    if (changeType != 1) {
        return nullptr;
    }
    switch (linkWordPosition) {
        case 1:
            return "NOTEON";
        case 2:
            return "NOTEAFTER";
        case 3:
            return "NOTEBEFORE";
        default:
            return nullptr;
    }
}

// The list without its framing: "12A:1,3 12B:2" or the text of "ALLTAKES"; "" when no linked take
// has a keeper clip.
QString takeListOfScene(Production& production, const QStringList& linkedTakeUUIDs,
                        const QString& linkedUUID, const QString& sceneUUID) {
    QString text;
    bool anyTake = false;
    RetainedRecords<Shot> shots(production);
    retainShotsForSceneUUID(production, shots.list(), sceneUUID);
    // The text is written in walking order, so this sort and the one by take number fix the order
    // the reader sees.
    sortShotsByStartDateTime(production, shots.list());
    for (const ShotPtr& shot : shots) {
        RetainedRecords<Take> takes(production);
        retainTakesForShotUUID(production, takes.list(), shot->shotUUID());
        sortWithComparison(takes.list(), &sortByTakeNumber);
        // Starts afresh for each shot, so the slate is written with its first listed take and a
        // shot without one leaves no trace.
        bool slateWritten = false;
        for (const TakePtr& take : takes) {
            // Counts the links instead of testing for one: a take linked twice is listed twice, as
            // "12A:1,1". The test for zero comes first and spares unlinked takes the keeper clip
            // lookup.
            const qsizetype links = linkedTakeUUIDs.count(take->takeUUID());
            if (links == 0 || !anyKeeperClipsForTakeUUID(production, take->takeUUID())) {
                continue;
            }
            for (qsizetype link = 0; link < links; ++link) {
                if (!slateWritten) {
                    if (!text.isEmpty()) {
                        // Each number is written with a comma behind it, so the previous shot's
                        // last comma goes before the space: "12A:1,3," becomes "12A:1,3 " and then
                        // "12A:1,3 12B:".
                        text = trimmedOfPunctuation(text) + QLatin1Char(' ');
                    }
                    text += shot->slates() + QLatin1Char(':');
                    slateWritten = true;
                }
                text += QString::number(take->takeNumber()) + QLatin1Char(',');
                anyTake = true;
            }
        }
    }
    // Decided before the all-takes question, so a scene whose takes are all linked but have no
    // keeper clip still gives "".
    if (!anyTake) {
        return QString();
    }
    // Replaces the list already built. linkedUUID serves only this question; the list itself rests
    // on linkedTakeUUIDs.
    if (takeLinksNameAllTakesOfScene(production, linkedUUID, sceneUUID)) {
        text = localizedString("ALLTAKES");
    }
    return trimmedOfPunctuation(text);
}

// The display key of the place of an inserted dialogue note relative to its word; none for a
// place that has no word.
const char* insertedPlaceKey(qint64 linkWordPosition) {
    // Wider than placeKey: positions 0 and 4 also count as after the word here, where placeKey has
    // no key for them.
    switch (linkWordPosition) {
        case 1:
            return "NOTEON";
        case 3:
            return "NOTEBEFORE";
        case 0:
        case 2:
        case 4:
            return "NOTEAFTER";
        default:
            return nullptr;
    }
}

// What introduces a dialogue change's take list, by its ChangeType.
QString dialogChangeIntroduction(qint64 changeType, qint64 linkWordPosition,
                                 const QString& linkWord) {
    const QString noteIn = QLatin1Char(' ') + localizedString("NOTEIN") + QStringLiteral(": ");
    switch (changeType) {
        case -1:
            return localizedString("SCRIPTED") + noteIn;
        case 1:
            return linkWord + noteIn;
        case 2:
            return localizedString("OMITTED") + noteIn;
        case 3:
            if (const char* place = insertedPlaceKey(linkWordPosition)) {
                return localizedString("NOTEINSERTED") + QLatin1Char(' ') + localizedString(place) +
                       QStringLiteral(": ") + linkWord + noteIn;
            }
            // An empty introduction does not empty the result: dialogChangeText then shows the
            // bare take list.
            return QString();
        default:
            return QString();
    }
}

}  // namespace

QString slateTakeList(Production& production, const QStringList& linkedTakeUUIDs,
                      const QString& linkedUUID, const QString& sceneUUID) {
    const QString list = takeListOfScene(production, linkedTakeUUIDs, linkedUUID, sceneUUID);
    // The spaces set the list off from what linkedNoteText appends. An empty list gets none, so
    // callers can test it with isEmpty.
    return list.isEmpty() ? list : list + QStringLiteral("   ");
}

QString dialogChangeText(Production& production, const QStringList& linkedTakeUUIDs,
                         const QString& dialogChangeUUID, const QString& sceneUUID,
                         qint64 changeType, qint64 linkWordPosition, const QString& linkWord) {
    // Takes the list straight from takeListOfScene because it stands at the end here, behind the
    // introduction, and needs no trailing spaces.
    const QString list = takeListOfScene(production, linkedTakeUUIDs, dialogChangeUUID, sceneUUID);
    return list.isEmpty() ? list
                          : dialogChangeIntroduction(changeType, linkWordPosition, linkWord) + list;
}

QString linkedNoteText(Production& production, const QStringList& linkedTakeUUIDs,
                       const QString& linkedUUID, const QString& sceneUUID, bool withTakeList,
                       qint64 changeType, qint64 linkWordPosition, const QString& linkWord) {
    QString text;
    // Without a take list the keeper clip condition does not apply, and the note's text is built
    // in any case.
    if (withTakeList) {
        text = slateTakeList(production, linkedTakeUUIDs, linkedUUID, sceneUUID);
        if (text.isEmpty()) {
            return text;
        }
    }
    // Type 1 at position 2 with the list "12A:1" gives "12A:1", three spaces, the text of
    // "NOTEAFTER", ": " and the word. Without a key the word follows the list directly.
    if (const char* key = placeKey(changeType, linkWordPosition)) {
        text += localizedString(key) + QStringLiteral(": ");
    }
    return text + linkWord;
}

}  // namespace kestrin
