/*
 * Turns a strip into the texts of a styled strip face and lays the face out around them.
 * StripTextSources reads the texts of many strips at once, for a whole board or for a few changed
 * strips; textForStrip picks one text by its field type, from those sources if given and otherwise
 * straight from the production. fillInStripFace calls it for each style field, sizes the fields to
 * their texts and then moves the rows up or down to fit. The sources are a snapshot, so they have
 * to be read again when strips change.
 */
#include "app/stripboard/custom_strip_utilities.h"

#include "kestrin/breakdown/rows_by_section.h"
#include "kestrin/breakdown/strip_department_finders.h"
#include "kestrin/breakdown/strip_elements.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_group.h"
#include "kestrin/records/element.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/location.h"
#include "kestrin/records/note.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/episode_repository.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_board_strips.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/strips/strip_schedule_dates.h"

#include <cmath>

namespace tarvo {

using kestrin::Production;
using kestrin::RetainedRecords;
using kestrin::Strip;

namespace {

// Gives an empty text both for an empty key and for a key whose record isn't found. The caller
// passes the getter, since not each record type calls its title by the same name.
template <class R, class Title>
QString titleOf(Production& production, const QString& key, Title title) {
    if (key.isEmpty()) {
        return QString();
    }
    const auto record = kestrin::getRecordForUUID<R>(production, key);
    return record ? title(*record) : QString();
}

// The strip's sections as sectionElementTitlesOfStripsOnStripBoardUUID gives them, read for the
// strip alone.
std::vector<kestrin::SectionElementTitles> sectionElementTitlesOfStrip(Production& production,
                                                                       const Strip& strip) {
    // The strip's elements in one read, held while their titles are sorted and listed.
    RetainedRecords<kestrin::Element> held(production);
    kestrin::retainElementsForStripUUID(production, held.list(), strip.stripUUID());
    RetainedRecords<kestrin::StripDepartment> departments(production);
    kestrin::retainStripDepartmentsForStripUUID(production, departments.list(), strip.stripUUID());
    // The sections are put in order here because the result lists them as this loop meets them,
    // and elementsText keeps that order.
    kestrin::sortWithComparison(departments.list(), &kestrin::sortBySortOrder);
    const kestrin::ParticipantPtr user = production.currentUser();
    const QString ownDepartment = user ? user->permissionsDepartmentUUID() : QString();
    // The shared rows and the user's department's rows of every section, one read each.
    RetainedRecords<kestrin::StripDepartmentElement> sharedRows(production);
    kestrin::retainStripDepartmentElementsForStripUUIDBySectionOwnedByDepartmentUUID(
        production, sharedRows.list(), strip.stripUUID(), QString());
    // Without a department of their own the user would get the shared elements twice.
    RetainedRecords<kestrin::StripDepartmentElement> ownedRows(production);
    if (!ownDepartment.isEmpty()) {
        kestrin::retainStripDepartmentElementsForStripUUIDBySectionOwnedByDepartmentUUID(
            production, ownedRows.list(), strip.stripUUID(), ownDepartment);
    }
    // Grouping the rows by section key lets the loop below pick each section's rows without
    // another read per section.
    auto sharedBySection = kestrin::rowsBySection(sharedRows.list());
    auto ownedBySection = kestrin::rowsBySection(ownedRows.list());
    // The rows come in by value, so sorting them touches no other list. A row whose element can't
    // be found adds no title.
    const auto titlesOf = [&](kestrin::RecordList<kestrin::StripDepartmentElement> rows) {
        kestrin::sortByElementTitle(rows);
        QStringList titles;
        for (const auto& row : rows) {
            if (const auto element =
                    kestrin::getRecordForUUID<kestrin::Element>(production, row->elementUUID())) {
                titles.append(element->title());
            }
        }
        return titles;
    };
    std::vector<kestrin::SectionElementTitles> sections;
    for (const auto& section : departments) {
        const QString key = section->stripDepartmentUUID();
        // A section with neither shared nor owned rows gets no entry, which keeps a bare
        // department title out of the text.
        if (!sharedBySection.contains(key) && !ownedBySection.contains(key)) {
            continue;
        }
        // take removes the rows from the hash as it hands them over, and gives an empty list for a
        // section that has rows in just one of the two.
        sections.push_back({section->departmentUUID(), titlesOf(sharedBySection.take(key)),
                            titlesOf(ownedBySection.take(key))});
    }
    return sections;
}

// "Props: Chair,Table - Wardrobe: Hat": the elements of each department of the strip, the shared
// ones before those of the user's permissions department.
QString elementsText(Production& production, const Strip& strip, const StripTextSources* sources) {
    static const std::vector<kestrin::SectionElementTitles> kNone;
    std::vector<kestrin::SectionElementTitles> read;
    const std::vector<kestrin::SectionElementTitles>* sections = &read;
    // Once the sources have read the titles, a strip missing from them counts as having no
    // elements, and nothing is read for it. The static empty list gives the pointer something
    // lasting to refer to in that case.
    if (sources && sources->elementTitlesRead) {
        const auto found = sources->elementTitles.constFind(strip.stripUUID());
        sections = found == sources->elementTitles.constEnd() ? &kNone : &*found;
    } else {
        read = sectionElementTitlesOfStrip(production, strip);
    }
    QString text;
    for (const auto& section : *sections) {
        const auto department =
            kestrin::getRecordForUUID<kestrin::Department>(production, section.departmentUUID);
        text += QStringLiteral("%1: ").arg(department ? department->title() : QString());
        for (const QStringList* titles : {&section.sharedTitles, &section.ownTitles}) {
            for (const QString& title : *titles) {
                text += QStringLiteral("%1,").arg(title);
            }
        }
        // Each title ends in a comma, so the last one goes before the separator is added: "Props:
        // Chair,Table," becomes "Props: Chair,Table" and then "Props: Chair,Table - ".
        text.chop(1);
        text += QStringLiteral(" - ");
    }
    // The separator after the last department, three characters long, is dropped.
    if (!text.isEmpty()) {
        text.chop(3);
    }
    return text;
}

// Without a current user the key is empty. The single-strip read and the reads of many strips both
// take it from here, so they ask for the notes of the same owner.
QString noteOwnerUUID(Production& production) {
    const kestrin::ParticipantPtr user = production.currentUser();
    return user ? user->participantUUID() : QString();
}

QString notesText(Production& production, const Strip& strip, const StripTextSources* sources) {
    // Notes already read are final: a strip without an entry gives an empty text and causes no
    // read.
    if (sources && sources->notesRead) {
        return sources->notes.value(strip.stripUUID());
    }
    RetainedRecords<kestrin::Note> notes(production);
    kestrin::retainNotesForEntityUUIDNoteOwnerUUID(production, notes.list(), strip.stripUUID(),
                                                   noteOwnerUUID(production));
    kestrin::sortWithComparison(notes.list(), &kestrin::sortByCreatedDateNote);
    QString text;
    // Each note brings its own line break and the last one is cut off below, which gives the same
    // form as the join in joinedNotes.
    for (const auto& note : notes) {
        text += note->note() + QLatin1Char('\n');
    }
    if (!text.isEmpty()) {
        text.chop(1);
    }
    return text;
}

// Lists the crew of a strip on one board, used when no crew names were read ahead. Sections come
// in their sort order and people are sorted within their section, so a person working in two
// sections is named twice.
QString crewText(Production& production, const Strip& strip, const kestrin::StripBoard& board) {
    RetainedRecords<kestrin::StripDepartment> departments(production);
    kestrin::retainStripDepartmentsForStripUUID(production, departments.list(), strip.stripUUID());
    kestrin::sortWithComparison(departments.list(), &kestrin::sortBySortOrder);
    // Every section's crew in one read.
    RetainedRecords<kestrin::StripBoardStripDepartmentParticipant> allCrew(production);
    // A strip without sections can have no crew to list, so the read is skipped.
    if (!departments.empty()) {
        kestrin::retainStripBoardStripDepartmentParticipantsForStripUUIDForStripBoardUUIDBySection(
            production, allCrew.list(), strip.stripUUID(), board.stripBoardUUID());
    }
    auto crewOfSections = kestrin::rowsBySection(allCrew.list());
    QString text;
    for (const auto& section : departments) {
        kestrin::RecordList<kestrin::StripBoardStripDepartmentParticipant> crew =
            crewOfSections.take(section->stripDepartmentUUID());
        kestrin::sortStripBoardCrewByTitleParticipantName(production, crew);
        for (const auto& member : crew) {
            // A crew row whose participant can't be found is left out along with its separator.
            if (const auto person = kestrin::getRecordForUUID<kestrin::Participant>(
                    production, member->participantUUID())) {
                text += QStringLiteral("%1, ").arg(kestrin::fullName(*person));
            }
        }
    }
    // Removes the ", " after the last name.
    if (!text.isEmpty()) {
        text.chop(2);
    }
    return text;
}

// The keys of the strip's scenes in the order its own scenes are listed.
QStringList sceneUUIDsOfStrip(Production& production, const QString& stripUUID) {
    RetainedRecords<kestrin::StripScene> scenes(production);
    kestrin::retainStripScenesForStripUUID(production, scenes.list(), stripUUID);
    QStringList keys;
    for (const auto& scene : scenes) {
        keys.append(scene->sceneUUID());
    }
    return keys;
}

}  // namespace

namespace {

// Puts the entries read of the strips in place of those held of them: a strip read without one
// has none.
template <class Entry>
void replaceEntries(QHash<QString, Entry>& held, const QStringList& stripUUIDs,
                    QHash<QString, Entry> read) {
    // The removal must cover all the strips asked for, not just those in the result. With A and B
    // held, reading A again and getting nothing has to leave B alone; otherwise A would keep its
    // old entry.
    for (const QString& stripUUID : stripUUIDs) {
        held.remove(stripUUID);
    }
    for (auto it = read.begin(); it != read.end(); ++it) {
        // read is this function's own copy, so its values can be moved out instead of copied.
        held.insert(it.key(), std::move(it.value()));
    }
}

// Joins the notes of each strip with line breaks in the order they were given, so that a field can
// show them without further work.
QHash<QString, QString> joinedNotes(const QHash<QString, QStringList>& notes) {
    QHash<QString, QString> texts;
    texts.reserve(notes.size());
    for (auto it = notes.begin(); it != notes.end(); ++it) {
        texts.insert(it.key(), it.value().join(QLatin1Char('\n')));
    }
    return texts;
}

}  // namespace

// Refreshes the entries of the given strips and leaves those of other strips as they are. A board
// without an owner or an empty list changes nothing, the flags included.
void StripTextSources::readStrips(const kestrin::StripBoard& board, const QStringList& stripUUIDs) {
    if (!board.owner() || stripUUIDs.isEmpty()) {
        return;
    }
    // The cast is unchecked: the owner of a board passed in here has to be a Production.
    auto& production = static_cast<Production&>(*board.owner());
    const kestrin::ParticipantPtr user = production.currentUser();
    replaceEntries(sceneUUIDs, stripUUIDs, kestrin::sceneUUIDsOfStripUUIDs(production, stripUUIDs));
    replaceEntries(characterNumbers, stripUUIDs,
                   kestrin::characterNumbersOfStripUUIDs(production, stripUUIDs));
    replaceEntries(
        elementTitles, stripUUIDs,
        kestrin::sectionElementTitlesOfStripUUIDs(
            production, stripUUIDs, user ? user->permissionsDepartmentUUID() : QString()));
    replaceEntries(crewNames, stripUUIDs,
                   kestrin::crewNamesOfStripUUIDsOnStripBoardUUID(production, stripUUIDs,
                                                                  board.stripBoardUUID()));
    replaceEntries(extras, stripUUIDs, kestrin::extrasOfStripUUIDs(production, stripUUIDs));
    replaceEntries(notes, stripUUIDs,
                   joinedNotes(kestrin::seenNoteTextsOfStripUUIDs(production, stripUUIDs,
                                                                  noteOwnerUUID(production))));
    // The flags speak for the sources as a whole, not for single strips. From here on a strip
    // without an entry shows as having none, so sources filled only through this method must have
    // read each strip they are asked about.
    elementTitlesRead = crewNamesRead = extrasRead = notesRead = true;
}

// Reads the texts of all the board's strips with one call per kind of text, where asking strip by
// strip would repeat the reads for each row. A board without an owner gives sources with nothing
// read and their flags untouched.
StripTextSources StripTextSources::forStripBoard(const kestrin::StripBoard& board) {
    StripTextSources sources;
    if (board.owner()) {
        auto& production = static_cast<Production&>(*board.owner());
        sources.sceneUUIDs =
            kestrin::sceneUUIDsOfStripsOnStripBoardUUID(production, board.stripBoardUUID());
        sources.characterNumbers =
            kestrin::characterNumbersOfStripsOnStripBoardUUID(production, board.stripBoardUUID());
        const kestrin::ParticipantPtr user = production.currentUser();
        sources.elementTitles = kestrin::sectionElementTitlesOfStripsOnStripBoardUUID(
            production, board.stripBoardUUID(),
            user ? user->permissionsDepartmentUUID() : QString());
        sources.elementTitlesRead = true;
        sources.crewNames =
            kestrin::crewNamesOfStripsOnStripBoardUUID(production, board.stripBoardUUID());
        sources.crewNamesRead = true;
        sources.extras =
            kestrin::extrasOfStripsOnStripBoardUUID(production, board.stripBoardUUID());
        sources.extrasRead = true;
        sources.notes = joinedNotes(kestrin::seenNoteTextsOfStripsOnStripBoardUUID(
            production, board.stripBoardUUID(), noteOwnerUUID(production)));
        sources.notesRead = true;
    }
    return sources;
}

QString CustomStripUtilities::textForStrip(const Strip& strip, qint64 fieldType,
                                           const kestrin::StripBoard& board,
                                           const StripTextSources* sources) {
    // The production is reached through the board, so a board without an owner can give no text at
    // all.
    if (!board.owner()) {
        return QString();
    }
    auto& production = static_cast<Production&>(*board.owner());
    // The keys of the strip's scenes, from the sources or read now.
    const auto sceneUUIDs = [&] {
        // The scene keys have no flag of their own: as soon as sources are passed they are used,
        // and a strip missing from them counts as having no scenes. The character numbers below
        // follow the same rule.
        return sources ? sources->sceneUUIDs.value(strip.stripUUID())
                       : sceneUUIDsOfStrip(production, strip.stripUUID());
    };
    // Most field types come in pairs that share a text, such as 3 and 4; types 1, 2, 31 to 33 and
    // 36 to 39 stand alone. A type not listed gives an empty text.
    switch (fieldType) {
        case 1: {
            const QStringList scenes = sceneUUIDs();
            // The episode appears only from two episodes on, so a series with a single one shows
            // plain titles. The episodes are counted last, after the cheaper tests have passed.
            // The compact row decides this by a setting instead, so the two faces can differ.
            if (production.productionType() == 2 && !scenes.isEmpty() &&
                kestrin::totalEpisodes(production) >= 2) {
                return QStringLiteral("%1 (%2)").arg(
                    strip.title(), kestrin::episodeNumberForSceneUUID(production, scenes.front()));
            }
            return strip.title();
        }
        case 2: {
            // Only the number of scenes is needed here: from two on, the heading gets a star, as
            // in the compact row.
            const qsizetype scenes = sceneUUIDs().size();
            const QString heading = kestrin::stripSceneHeadingShort(production, strip);
            return scenes < 2 ? heading : QStringLiteral("%1 *").arg(heading);
        }
        case 3:
        case 4:
            return strip.description();
        case 5:
        case 6: {
            const QStringList scenes = sceneUUIDs();
            QString text;
            // The commas follow the number of keys, not the records found. Scenes "4" and "6" with
            // a missing record between them give "4,,6", so each scene keeps its place.
            for (qsizetype i = 0; i < scenes.size(); ++i) {
                if (const auto scene =
                        kestrin::getRecordForUUID<kestrin::Scene>(production, scenes[i])) {
                    text += scene->sceneNumber();
                }
                if (i + 1 < scenes.size()) {
                    text += QLatin1Char(',');
                }
            }
            return text;
        }
        case 7:
        case 8:
            return strip.completedDate().isEmpty()
                       ? QString()
                       : kestrin::localizedShortDateStringForDays(1, strip.completedDate());
        case 9:
        case 10:
            return titleOf<kestrin::IntExt>(production, strip.intExtUUID(),
                                            [](const auto& r) { return r.title(); });
        case 11:
        case 12:
            return titleOf<kestrin::SceneLocation>(production, strip.sceneLocationUUID(),
                                                   [](const auto& r) { return r.title(); });
        case 13:
        case 14:
            return titleOf<kestrin::DayNight>(production, strip.dayNightUUID(),
                                              [](const auto& r) { return r.title(); });
        case 15:
        case 16:
            return strip.continuityDay();
        case 17:
        case 18:
            return kestrin::stringWithPages(strip.stripEighths());
        case 19:
        case 20:
            return sources ? sources->characterNumbers.value(strip.stripUUID())
                           : kestrin::characterNumbersInStripUUID(production, strip.stripUUID());
        case 21:
        case 22:
            return kestrin::characterNumbersNamesInStripUUID(production, strip.stripUUID());
        case 23:
        case 24:
            // The flag is tested as well as the pointer, so sources that haven't read the extras
            // lead to a read for this strip rather than to an empty text.
            return sources && sources->extrasRead
                       ? kestrin::extraTypesText(sources->extras.value(strip.stripUUID()))
                       : kestrin::extraTypesInStripUUID(production, strip.stripUUID());
        case 25:
        case 26:
            return titleOf<kestrin::Location>(production, strip.locationUUID(),
                                              [](const auto& r) { return r.locationName(); });
        case 27:
        case 28:
            return kestrin::markersForStripUUID(production, strip.stripUUID());
        case 29:
        case 30:
            return titleOf<kestrin::DepartmentGroup>(production, strip.departmentGroupUUID(),
                                                     [](const auto& r) { return r.title(); });
        case 31:
            return kestrin::stringWithHoursMinutes(strip.estimatedSetupMinutes());
        case 32:
            return kestrin::stringWithHoursMinutes(strip.durationMinutes());
        case 33:
            return kestrin::stringWithHoursMinutes(strip.estimatedBreakdownMinutes());
        case 34:
        case 35:
            return strip.scheduledTime();
        case 36:
            return QString::number(
                kestrin::totalDepartmentsForStripUUID(production, strip.stripUUID()));
        case 37:
            return QString::number(kestrin::totalParticipantsForStripUUIDForStripBoardUUID(
                production, strip.stripUUID(), board.stripBoardUUID()));
        case 38:
            return QString::number(kestrin::totalCastForStripUUID(production, strip.stripUUID()));
        case 39:
            return QString::number(kestrin::totalExtrasForStripUUID(production, strip.stripUUID()));
        case 40:
        case 41:
            return elementsText(production, strip, sources);
        case 42:
        case 43:
            return notesText(production, strip, sources);
        case 44:
        case 45:
            // Names read ahead are joined with the same separator crewText uses, so a field looks
            // alike on both paths.
            return sources && sources->crewNamesRead
                       ? sources->crewNames.value(strip.stripUUID()).join(QStringLiteral(", "))
                       : crewText(production, strip, board);
        default:
            return QString();
    }
}

void CustomStripUtilities::fillInTextFromStrip(const Strip& strip, StripFaceField& field,
                                               qint64 styleFieldType,
                                               const kestrin::StripBoard& board,
                                               const StripTextSources* sources) {
    field.value = textForStrip(strip, styleFieldType, board, sources);
    // The test uses the type of the field on the face, while the text follows the style's type.
    // Black is set explicitly so that a field filled again after its text has gone doesn't keep a
    // red label.
    if (field.fieldType == 28) {
        field.labelColor = field.value.isEmpty() ? QColor(Qt::black) : QColor(Qt::red);
    }
}

void CustomStripUtilities::fillInStripFace(
    StripFace& face, const Strip& strip,
    const kestrin::RecordList<kestrin::StripStyleField>& styleFields,
    const kestrin::StripBoard& board, const StripTextSources* sources) {
    // The face starts from its minimum height on each filling. The re-flow below can only raise
    // it, so a height left from an earlier filling would otherwise remain.
    face.frame.setHeight(kFilledMinimumHeight);
    for (const auto& styleField : styleFields) {
        // A style field with no counterpart on the face is skipped and takes no room.
        StripFaceField* field = face.fieldOfType(styleField->fieldType());
        if (!field) {
            continue;
        }
        fillInTextFromStrip(strip, *field, styleField->fieldType(), board, sources);
        // The height is measured in the value's own font and width, with 4 added as a margin.
        // Sources, when given, do the measuring themselves.
        const auto width = static_cast<float>(field->valueFrame.width());
        const float measured =
            (sources ? sources->heightForWidth(field->value, width, field->valueFont)
                     : kestrin::heightForWidth(field->value, width, field->valueFont)) +
            4.0f;
        // A field with neither text nor label gives up its height, so it can't raise the face's
        // height in the re-flow.
        if (field->value.isEmpty() && field->label.isEmpty()) {
            field->frame.setHeight(0);
            field->valueFrame.setHeight(0);
            field->singleLine = true;
        } else if (measured > 21.0f) {
            // Text 17 high measures 21 and leaves the field as it was; text 34 high measures 38,
            // and both frames grow to that.
            field->frame.setHeight(measured);
            field->valueFrame.setHeight(measured);
            field->singleLine = false;
        }
    }

    // Re-flow row by row: a row's tallest field pushes everything below it down; a row below the
    // first that shows nothing closes up.
    int height = static_cast<int>(face.frame.height());
    double top = kFirstRowTop;
    // top is the row being examined. Tops are compared exactly, so fields are expected at
    // kFirstRowTop plus whole multiples of kRowPitch; the fields below all move by the same whole
    // amount, which keeps their spacing for the next pass.
    while (face.frame.height() > top) {
        int extra = 0;
        bool nextRowShows = false;
        for (const StripFaceField& field : face.fields) {
            // The tallest field decides for its row: with one field 10 and another 17 above
            // kFieldHeight, extra is 17, not 27.
            if (field.frame.top() == top && field.frame.height() > StripFace::kFieldHeight) {
                extra = std::max(extra,
                                 static_cast<int>(field.frame.height() - StripFace::kFieldHeight));
            }
            // A label alone is enough to keep a row open, even when its value is empty.
            if (field.frame.top() == top + kRowPitch &&
                (!field.value.isEmpty() || !field.label.isEmpty())) {
                nextRowShows = true;
            }
        }
        // Taking one pitch back pulls the rest up over the empty row. If the current row has grown
        // by 17, the rows below move by 17 minus the pitch, and the empty row ends up at top plus
        // 17.
        if (!nextRowShows) {
            extra -= static_cast<int>(kRowPitch);
        }
        bool movedAny = false;
        for (StripFaceField& field : face.fields) {
            // The examined row and those above it already have their final place; only what lies
            // below moves.
            if (field.frame.top() <= top) {
                continue;
            }
            field.frame.moveTop(field.frame.top() + extra);
            movedAny = true;
            // The face reaches 4 below the lowest field that has a height. The value only grows,
            // so rows that close up later don't take any of it back.
            if (field.frame.bottom() + 4 > height && field.frame.height() > 0) {
                height = static_cast<int>(field.frame.bottom() + 4);
            }
        }
        face.frame.setHeight(height);
        // This lands on the next row's new place. When an empty row closes up under a row that
        // hasn't grown, the two amounts cancel out, top stays, and the next pass finds the
        // following row one pitch below it.
        top += extra + kRowPitch;
        // With nothing left below, the loop has to end here: no next row shows, so extra takes the
        // pitch back and top might not advance, and the loop's own condition would stay true.
        if (!movedAny) {
            break;
        }
    }
}

}  // namespace tarvo
