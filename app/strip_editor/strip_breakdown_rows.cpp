// The breakdown rows' texts, heights and colours.

#include "app/strip_editor/strip_breakdown_rows.h"

#include "app/notes_views/text_row_height.h"
#include "app/strip_editor/strip_header_rules.h"
#include "app/strip_editor/tr.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/department.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/strips/strip_repository.h"

#include <QCoreApplication>
#include <cmath>

namespace tarvo {

// A type whose record is not found leaves the title empty rather than dropping the row. With the
// title "Nurse", a quantity of 0 or 1 gives "Nurse" and a quantity of 4 gives "Nurse (4)".
QString stripExtraRowText(kestrin::Production& production, const kestrin::StripExtra& extra) {
    const auto type =
        kestrin::getRecordForUUID<kestrin::ExtraType>(production, extra.extraTypeUUID());
    const QString title = type ? type->title() : QString();
    return extra.quantityRequired() < 2
               ? title
               : QStringLiteral("%1 (%2)").arg(title).arg(extra.quantityRequired());
}

// Title and description come from the element's own record, the notes from its booking in the
// strip department. A missing element record therefore leaves the first two empty while the notes
// are still shown.
ElementRowTexts elementRowTexts(kestrin::Production& production,
                                const kestrin::StripDepartmentElement& element) {
    ElementRowTexts texts;
    if (const auto record =
            kestrin::getRecordForUUID<kestrin::Element>(production, element.elementUUID())) {
        texts.title = record->title();
        texts.description = record->description();
    }
    texts.notes = element.notes();
    // The character is optional, and an unknown one is treated like none: the name stays empty,
    // and elementRowHeight then adds no line for it.
    if (!element.characterUUID().isEmpty()) {
        if (const auto character = kestrin::getRecordForUUID<kestrin::Character>(
                production, element.characterUUID())) {
            texts.characterName = character->characterName();
        }
    }
    return texts;
}

// The 4 is added before the fraction is cut off, so a painted height of 30.6 gives 34.
int elementRowTextHeight(const QString& text, int width, const QFont& font) {
    // Measured on the screen as the row paints it, wrapped at its words.
    return text.isEmpty() ? 0
                          : static_cast<int>(std::floor(
                                paintedTextHeight(text, static_cast<float>(width), font) + 4.0F));
}

// The 24 is replaced by the notes' height, not added to it, while description and character line
// are added on top. With notes of 34 and a description of 20 the row is 34 + 26 = 60, then 60 + 22
// = 82, and 101 with a character line.
int elementRowHeight(const ElementRowTexts& texts, int width, const QFont& font,
                     bool hasCharacterCaption) {
    const int notes = elementRowTextHeight(texts.notes, width, font);
    const int description = elementRowTextHeight(texts.description, width, font);
    int height = texts.notes.isEmpty() ? 24 : notes + 26;
    if (!texts.description.isEmpty()) {
        height += description + 2;
    }
    if (!hasCharacterCaption && !texts.characterName.isEmpty()) {
        height += 19;
    }
    return height;
}

// The element knows only its strip department, so the strip and the department are both found
// through that record. If it is missing both titles are empty and the text is just " - "; if only
// one of the two is missing, the other is still shown.
StripElementOfCharacterTexts stripElementOfCharacterTexts(
    kestrin::Production& production, const kestrin::StripDepartmentElement& element) {
    const auto section = kestrin::getRecordForUUID<kestrin::StripDepartment>(
        production, element.stripDepartmentUUID());
    const auto strip =
        section ? kestrin::getRecordForUUID<kestrin::Strip>(production, section->stripUUID())
                : nullptr;
    const auto department = section ? kestrin::getRecordForUUID<kestrin::Department>(
                                          production, section->departmentUUID())
                                    : nullptr;
    // Both titles go into one arg call, so a strip title that happens to contain "%2" is not taken
    // for the place of the department title.
    return {QStringLiteral("%1 - %2").arg(strip ? strip->title() : QString(),
                                          department ? department->title() : QString()),
            element.notes()};
}

// Only the red part changes while green and blue stay full: index 1 gives 190 of 255, index 2
// gives 225, index 3 gives 190 again.
QColor departmentBandColor(int stripDepartmentIndex) {
    const float red = (stripDepartmentIndex % 2 != 0 ? 190.0F : 225.0F) / 255.0F;
    return QColor::fromRgbF(red, 1.0F, 1.0F, 1.0F);
}

DividerTexts dividerTexts(int useFor) {
    const auto tr = [](const char* text) { return strip_editor::Tr::tr(text); };
    if (useFor == 1) {
        return {tr("Cast"), tr("Add a cast member to the strip.")};
    }
    if (useFor == 2) {
        return {tr("Extras"), tr("Add an extra to the strip.")};
    }
    return {};
}

// The colour reader made here lives for this one call, so nothing is remembered between calls.
// Code that fills many rows should hold one ElementStripRowColors instead.
StripRowColors elementStripRowColors(kestrin::Production& production, const kestrin::Strip& strip) {
    return ElementStripRowColors(production).of(strip);
}

StripRowColors ElementStripRowColors::of(const kestrin::Strip& strip) {
    return of(kestrin::elementStripValues(strip));
}

// The scene type is tested first, so a scene strip's default-colours flag and own colours have no
// effect. Colours once read are kept for the life of the object; a later change to them needs a
// new object.
StripRowColors ElementStripRowColors::of(const kestrin::ElementStripValues& strip) {
    if (strip.stripType == kestrin::kSceneStrip) {
        // The line break keeps the two keys apart: without it "ab" with "c" and "a" with "bc"
        // would share an entry.
        const QString pair = strip.intExtUUID + QLatin1Char('\n') + strip.dayNightUUID;
        auto found = m_pairs.constFind(pair);
        if (found == m_pairs.cend()) {
            // The iterator returned by insert points at the new entry, so a found and a freshly
            // read pair leave by the same return.
            found = m_pairs.insert(pair, ScheduleColors::sceneStripScheme(
                                             m_production, strip.intExtUUID, strip.dayNightUUID));
        }
        return *found;
    }
    if (strip.usingDefaultColorsFlag == 1) {
        // Read from the settings; the shared strip keeps its own columns untouched: defaults
        // copied into it would be stored as its own colours by its next save.
        if (!m_defaults) {
            // Read at the first strip that needs it, so a list without such strips never reads
            // these settings.
            m_defaults = ScheduleColors::settingScheme(m_production, ScheduleColors::Set::NonScene);
        }
        return *m_defaults;
    }
    return ScheduleColors::componentsScheme(strip.stripColor, strip.borderColor, strip.textColor);
}

QString elementStripRowTitle(const kestrin::Strip& strip, bool byStripDepartment) {
    return elementStripRowTitle(kestrin::elementStripValues(strip), byStripDepartment);
}

// An empty description falls back to the bare title, so no row ends in a dangling " - ".
QString elementStripRowTitle(const kestrin::ElementStripValues& strip, bool byStripDepartment) {
    if (byStripDepartment && !strip.description.isEmpty()) {
        return QStringLiteral("%1 - %2").arg(strip.title, strip.description);
    }
    return strip.title;
}

QString elementStripRowDate(const QString& scheduledDate, bool byStripDepartment) {
    return byStripDepartment ? scheduledDateDisplayText(scheduledDate) : scheduledDate;
}

}  // namespace tarvo
