// What the strip character editor decides apart from its widgets: its heading, the preparation
// time read from and shown in an hours and a minutes field, and the write of a save (preparation
// minutes and notes of the strip character).

#pragma once

#include "app/strip_editor/add_strip_form.h"
#include "kestrin/core/production.h"
#include "kestrin/records/strip_character.h"

#include <QString>

namespace tarvo {

// Main thread only; the production outlives the form.
class EditStripCharacterForm {
public:
    EditStripCharacterForm(kestrin::Production& production,
                           kestrin::StripCharacterPtr stripCharacter);

    const kestrin::StripCharacterPtr& stripCharacter() const { return m_stripCharacter; }

    // "Edit Strip Character: <number> - <name>"; a character that cannot be found gives an empty
    // number and name; "" without a strip character.
    QString heading() const;
    // The preparation time as the record holds it: whole hours, and the minutes as two digits.
    TimeFields prepTimeFields() const;
    QString notes() const;

    // Each field read as its leading integer (0 when it has none).
    static qint64 prepMinutes(const QString& hours, const QString& minutes);
    // The fields once editing ends: the total split again, so 0 h 90 min shows 1 and 30.
    static TimeFields normalisedTime(const QString& hours, const QString& minutes);

    // Writes the preparation minutes of the two fields and the notes. False when the write
    // failed: the record then holds what is stored again (the data layer logged the cause).
    // True without a strip character: there is nothing to write.
    bool save(const QString& hours, const QString& minutes, const QString& notes);

private:
    kestrin::Production& m_production;
    kestrin::StripCharacterPtr m_stripCharacter;
};

}  // namespace tarvo
