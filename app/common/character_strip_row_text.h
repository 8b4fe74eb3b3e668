// Texts of a strip's row in the character editor's strips list, the set editor's strips list and
// the extras casting list: the title (with the short scene heading, and for a placement in a
// series the episode when the production asks for it), the date the strip is scheduled on ("*"
// when on more than one day) and the character's notes for the strip.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <QString>

namespace tarvo {

struct CharacterStripRowText {
    QString title;
    QString scheduledDate;
    QString notes;

    // A placement of a strip on a board's shoot day; the character's notes when one is given.
    static CharacterStripRowText forPlacement(kestrin::Production& production,
                                              const kestrin::StripBoardDayStrip& placement,
                                              const QString& stripBoardUUID,
                                              const QString& characterUUID);
    // The title of a strip's row: a scene strip's with its short scene heading (and, in a series
    // that asks for it, the episode of its first scene).
    static QString stripTitle(kestrin::Production& production, const kestrin::Strip& strip);
    // A strip by itself: its title, and its date over the approved boards; no notes.
    static CharacterStripRowText forStrip(kestrin::Production& production,
                                          const kestrin::Strip& strip);
    // The row as one text: the title and the date after its caption, the notes under them.
    QString rowText() const;
    // The date after its caption: "Scheduled: <date>", the caption alone for no date.
    static QString scheduledText(const QString& date);
    // The title of an actor's strip row and of the strip picker's: " - <heading>" after the
    // title for one scene, " - <heading> *" for more, nothing for none.
    static QString actorStripTitle(const QString& title, qint64 sceneCount,
                                   const QString& sceneHeadingShort);
    // A stored date text as shown: the short date, followed by "*" when the text ends with one.
    static QString dateText(const QString& stored);
};

}  // namespace tarvo
