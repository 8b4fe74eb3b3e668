/*
 * Builds new strips from existing ones and keeps a scene's part titles in step with its main
 * strips. newStripFrom does the copying in one transaction: the strip row goes in first, because
 * the child rows carry its key, then a scene strip's links, which also yield the title, then the
 * remaining children. One `written` flag runs through these steps, and a single failed insert
 * makes the whole copy roll back. The other functions change titles, departments or the script day
 * of strips already stored.
 */
#include "kestrin/strips/strip_duplication.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/transaction.h"
#include "kestrin/crew/department_group_repository.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/notes/attachment_repository.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_character_repository.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/strips/strip_script_part_repository.h"

namespace kestrin {

namespace {

// The columns copyStrip takes, in the order it sets them.
constexpr Strip::Column kCopiedColumns[] = {
    Strip::kProductionUUID,
    Strip::kStripOwnerUUID,
    Strip::kDepartmentUUID,
    Strip::kTitle,
    Strip::kPhaseUUID,
    Strip::kDepartmentGroupUUID,
    Strip::kStripType,
    Strip::kIntExtUUID,
    Strip::kSceneLocationUUID,
    Strip::kDayNightUUID,
    Strip::kFullPartialType,
    Strip::kLocationUUID,
    Strip::kDescription,
    Strip::kNotes,
    Strip::kEstimatedSetupMinutes,
    Strip::kDurationMinutes,
    Strip::kEstimatedBreakdownMinutes,
    Strip::kScheduledTime,
    Strip::kCompletedDate,
    Strip::kStripEighths,
    Strip::kStripColorRed,
    Strip::kStripColorGreen,
    Strip::kStripColorBlue,
    Strip::kStripColorAlpha,
    Strip::kBorderColorRed,
    Strip::kBorderColorGreen,
    Strip::kBorderColorBlue,
    Strip::kBorderColorAlpha,
    Strip::kTextColorRed,
    Strip::kTextColorGreen,
    Strip::kTextColorBlue,
    Strip::kTextColorAlpha,
    Strip::kContinuityDay,
    Strip::kUsingDefaultColorsFlag,
    Strip::kStripTypeUUID,
    Strip::kScheduledEndTime,
    Strip::kPersonnelNeeded,
    Strip::kBannerUUID,
};

// Inserts a new record made by `fill` (which points it at its new parent) with a new key.
template <class R>
std::shared_ptr<R> insertCopy(Production& production, const std::function<void(R&)>& fill,
                              bool& written) {
    auto copy = std::make_shared<R>();
    fill(*copy);
    // The insert stands left of && so that it runs even after an earlier failure, while `written`,
    // once false, stays false. One flag can therefore serve a whole run of inserts.
    written = copy->insertIntoDatabase(production, true) && written;
    return copy;
}

// The copy's title and strip scenes for a scene strip.
QString copySceneLinks(Production& production, const Strip& source, const Strip& copy,
                       bool renumberFirstStrip, bool& written) {
    RetainedRecords<StripScene> links(production);
    retainStripScenesForStripUUID(production, links.list(), source.stripUUID());
    QString title;
    // A strip of several scenes is named after all of them and not counted as a part: scenes 12
    // and 14A give "12, 14A". A link whose scene is not found adds nothing to the title, yet the
    // link itself is still copied.
    if (links.size() >= 2) {
        for (const auto& link : links) {
            const auto scene = getRecordForUUID<Scene>(production, link->sceneUUID());
            if (scene) {
                // The separator depends on the title so far, not on the position, so a first scene
                // that was not found leaves no leading comma.
                title +=
                    (title.isEmpty() ? QString() : QStringLiteral(", ")) + scene->sceneNumber();
            }
            // Asked afresh for each link, as the order runs per scene: with a highest order of 3
            // in this scene the copy gets 4 and lands last.
            const qint64 next = maxStripSortOrderForSceneUUID(production, link->sceneUUID()) + 1;
            insertCopy<StripScene>(
                production,
                [&](StripScene& row) {
                    copyFromStripScene(row, *link);
                    row.setStripUUID(copy.stripUUID());
                    row.setSceneSortOrder(next);
                },
                written);
        }
    } else if (links.size() == 1) {
        const auto& link = links.front();
        const auto scene = getRecordForUUID<Scene>(production, link->sceneUUID());
        const QString number = scene ? scene->sceneNumber() : QString();
        // Every user's copy is the scene's next part; only the file owner's copy also renames
        // the sole first main strip, which other users may not change.
        const qint64 mainStrips = totalStripsForSceneUUID(production, link->sceneUUID());
        // The new link is not inserted yet, so the count leaves the copy out and the + 1 stands
        // for it. One main strip of scene 12 gives "12 pt2", two give "12 pt3"; with none there
        // are no parts to number and the title is plain "12".
        title = mainStrips < 1 ? number : QStringLiteral("%1 pt%2").arg(number).arg(mainStrips + 1);
        const auto user = production.currentUser();
        // Has to come before the insert below: the rename acts only while the scene has exactly
        // one main strip, and the link of a second one would stop it. The call gives no result, so
        // its outcome does not reach `written`.
        if (renumberFirstStrip && user && user->fileOwnerFlag() == 1) {
            resetTitleForFirstStripForSceneUUIDAsPart(production, link->sceneUUID(), true);
        }
        insertCopy<StripScene>(
            production,
            [&](StripScene& row) {
                copyFromStripScene(row, *link);
                row.setStripUUID(copy.stripUUID());
                row.setSceneSortOrder(1);
            },
            written);
    }
    // Still empty when the source has no scene links; the caller sets it all the same, so the
    // title taken over by copyStrip is then cleared.
    return title;
}

// Children are looked up by the source's keys and written with the copy's, so the source's rows
// are only read. A failed insert does not end the walk; the caller reads `written` afterwards.
void copyChildren(Production& production, const Strip& source, const Strip& copy,
                  const QString& stripBoardUUID, bool& written) {
    const QString stripUUID = copy.stripUUID();
    {
        RetainedRecords<StripCharacter> characters(production);
        retainStripCharactersForStripUUID(production, characters.list(), source.stripUUID());
        for (const auto& character : characters) {
            insertCopy<StripCharacter>(
                production,
                [&](StripCharacter& row) {
                    copyFromStripCharacter(row, *character);
                    row.setStripUUID(stripUUID);
                },
                written);
        }
    }
    {
        RetainedRecords<StripScriptPart> parts(production);
        retainStripScriptPartsForStripUUID(production, parts.list(), source.stripUUID());
        for (const auto& part : parts) {
            // Kept because the selections hang on the part, not on the strip: they are found by
            // the old part's key and stored under the new one, which newPart holds.
            const auto newPart = insertCopy<StripScriptPart>(
                production,
                [&](StripScriptPart& row) {
                    copyFromStripScriptPart(row, *part);
                    row.setStripUUID(stripUUID);
                },
                written);
            RetainedRecords<StripScriptPartSelection> selections(production);
            retainStripScriptPartSelectionsForStripScriptPartUUID(production, selections.list(),
                                                                  part->key());
            for (const auto& selection : selections) {
                insertCopy<StripScriptPartSelection>(
                    production,
                    [&](StripScriptPartSelection& row) {
                        copyFromStripScriptPartSelection(row, *selection);
                        row.setStripScriptPartUUID(newPart->key());
                    },
                    written);
            }
        }
    }
    {
        RetainedRecords<StripDepartment> sections(production);
        retainStripDepartmentsForStripUUID(production, sections.list(), source.stripUUID());
        for (const auto& section : sections) {
            const auto newSection = insertCopy<StripDepartment>(
                production,
                [&](StripDepartment& row) {
                    copyFromStripDepartment(row, *section);
                    row.setStripUUID(stripUUID);
                },
                written);
            RetainedRecords<StripDepartmentElement> elements(production);
            retainStripDepartmentElementsForStripDepartmentUUID(production, elements.list(),
                                                                section->key());
            for (const auto& element : elements) {
                auto row = std::make_shared<StripDepartmentElement>();
                copyFromStripDepartmentElement(*row, *element);
                row->setStripDepartmentUUID(newSection->key());
                written = row->insertIntoDatabase(production, true) && written;
            }
            if (stripBoardUUID.isEmpty()) {
                // Only the crew is skipped; the section and its elements have already been copied
                // by now.
                continue;
            }
            RetainedRecords<StripBoardStripDepartmentParticipant> crew(production);
            retainStripBoardStripDepartmentParticipantsForStripDepartmentUUIDForStripBoardUUID(
                production, crew.list(), section->key(), stripBoardUUID);
            for (const auto& member : crew) {
                insertCopy<StripBoardStripDepartmentParticipant>(
                    production,
                    [&](StripBoardStripDepartmentParticipant& row) {
                        row.setStripBoardUUID(stripBoardUUID);
                        row.setStripDepartmentUUID(newSection->key());
                        row.setParticipantUUID(member->participantUUID());
                    },
                    written);
            }
        }
    }
    {
        RetainedRecords<Attachment> attachments(production);
        retainAttachmentsForEntityUUID(production, attachments.list(), source.stripUUID());
        for (const auto& attachment : attachments) {
            const auto newAttachment = insertCopy<Attachment>(
                production,
                [&](Attachment& row) {
                    copyFromAttachment(row, *attachment);
                    row.setEntityUUID(stripUUID);
                },
                written);
            // Here `written` stands first, the reverse of the inserts: the files are stored only
            // if everything so far went well, and the thumbnail only after the object. The record
            // is inserted before, since both are saved against newAttachment.
            written = written && saveObjectFromData(*newAttachment, getObject(*attachment)) &&
                      saveThumbnail(*newAttachment, getThumbnail(*attachment));
        }
    }
    {
        RetainedRecords<Note> notes(production);
        retainNotesForEntityUUID(production, notes.list(), source.stripUUID());
        for (const auto& note : notes) {
            insertCopy<Note>(
                production,
                [&](Note& row) {
                    copyFromNote(row, *note);
                    row.setEntityUUID(stripUUID);
                },
                written);
        }
    }
}

StripPtr newStripFrom(Production& production, const QString& stripUUID,
                      const QString& stripBoardUUID, bool renumberFirstStrip) {
    const auto source = getRecordForUUID<Strip>(production, stripUUID);
    if (!source) {
        return nullptr;
    }
    Transaction transaction(production.database());
    auto copy = std::make_shared<Strip>();
    copyStrip(*copy, *source);
    // The strip is written twice, here and with its title below: the scene links need the new key,
    // and only copying them finds out the title. If the transaction did not open, nothing is
    // inserted and the rollback branch follows.
    bool written = transaction.isOpen() && copy->insertIntoDatabase(production, true);
    // A banner skips the whole block, so it keeps the title copyStrip gave it and gets no " Copy"
    // ending.
    if (written && source->stripType() != kBannerStrip) {
        const QString title =
            source->stripType() == kSceneStrip
                ? copySceneLinks(production, *source, *copy, renumberFirstStrip, written)
                : QStringLiteral("%1 Copy").arg(source->title());
        copy->setTitle(title);
        written = copy->save() && written;
        if (written) {
            copyChildren(production, *source, *copy, stripBoardUUID, written);
        }
    }
    if (!written) {
        transaction.rollback();
        return nullptr;
    }
    return transaction.commit() ? copy : nullptr;
}

}  // namespace

// Goes by the list of columns above: a column not named there keeps the receiver's own value, so a
// new strip column must be added to the list to be carried over.
void copyStrip(Strip& receiver, const Strip& source) {
    for (const Strip::Column column : kCopiedColumns) {
        if (Strip::tableDef().classColumns[column].type == ColumnType::Integer) {
            receiver.setIntegerAt(column, source.integerAt(column));
        } else {
            receiver.setTextAt(column, source.textAt(column));
        }
    }
}

StripPtr newStripFromStripUUIDInStripBoardUUID(Production& production, const QString& stripUUID,
                                               const QString& stripBoardUUID) {
    return newStripFrom(production, stripUUID, stripBoardUUID, true);
}

StripPtr newStripPartedForSceneFromStripUUIDInStripBoardUUID(Production& production,
                                                             const QString& stripUUID,
                                                             const QString& stripBoardUUID) {
    return newStripFrom(production, stripUUID, stripBoardUUID, false);
}

void resetTitleForFirstStripForSceneUUIDAsPart(Production& production, const QString& sceneUUID,
                                               bool asPart) {
    UnitOfWork work(production);
    if (!resetTitleForFirstStripForSceneUUIDAsPart(production, sceneUUID, asPart, work) ||
        !work.commit()) {
        work.rollback();
    }
}

bool resetTitleForFirstStripForSceneUUIDAsPart(Production& production, const QString& sceneUUID,
                                               bool asPart, UnitOfWork& work) {
    const auto scene = getRecordForUUID<Scene>(production, sceneUUID);
    const QString number = scene ? scene->sceneNumber() : QString();
    RetainedRecords<StripScene> links(production);
    retainStripScenesForSceneUUIDForDepartmentUUID(production, links.list(), sceneUUID, QString());
    // With no main strip, or with two or more, no title is touched. That is not an error, so the
    // answer is the unit's state so far.
    if (links.size() != 1) {
        return work.ok();
    }
    const auto strip = retainRecordForUUID<Strip>(production, links.front()->stripUUID());
    if (!strip) {
        return work.ok();
    }
    RetainedRecords<Strip> held(production, RecordList<Strip>{strip});
    // Must come before setTitle: the unit has to know the strip in its old state to be able to put
    // it back.
    work.touch(strip);
    // Only an exact match becomes part 1: "12" turns into "12 pt1", while "12 pt1" or a title with
    // other wording stays, so a second call adds nothing.
    if (asPart) {
        if (strip->title() == number) {
            strip->setTitle(QStringLiteral("%1 pt1").arg(number));
        }
    } else if (!number.isEmpty() && strip->title().startsWith(number)) {
        // Here the start is enough, so "12 pt1" goes back to "12". The check for an empty number
        // matters because every title starts with an empty string; without it a scene that was not
        // found would blank the title.
        strip->setTitle(number);
    }
    if (!work.save(strip)) {
        return false;
    }
    // Queued in the unit, so listeners hear of the strip only after the commit and not of a title
    // that was rolled back.
    work.emitAfterCommit(&StripChanges::stripChanged, strip->stripUUID());
    return true;
}

// A group without departments gives an empty list and so true. No transaction is opened here:
// after a failed insert the others are still tried, and they stay unless the caller rolls back.
bool addStripDepartmentsForStrip(Production& production, const Strip& strip) {
    RetainedRecords<DepartmentGroupDepartment> groupDepartments(production);
    retainDepartmentGroupDepartmentsForDepartmentGroupUUID(production, groupDepartments.list(),
                                                           strip.departmentGroupUUID());
    bool written = true;
    for (const auto& groupDepartment : groupDepartments) {
        StripDepartment section;
        section.setStripUUID(strip.stripUUID());
        section.setDepartmentUUID(groupDepartment->departmentUUID());
        section.setSortOrder(groupDepartment->sortOrder());
        written = section.insertIntoDatabase(production, true) && written;
    }
    return written;
}

// A strip that is not found is passed over without turning the result false; only a failed save
// does that, and the remaining strips are still tried. No transaction is opened here either.
bool updateScriptDayInStripsWithBlankScriptDayForSceneUUID(Production& production,
                                                           const QString& scriptDay,
                                                           const QString& sceneUUID) {
    bool written = true;
    RetainedRecords<StripScene> links(production);
    retainStripScenesForSceneUUID(production, links.list(), sceneUUID);
    for (const auto& link : links) {
        const auto strip = getRecordForUUID<Strip>(production, link->stripUUID());
        if (strip && strip->continuityDay().isEmpty()) {
            strip->setContinuityDay(scriptDay);
            written = strip->save() && written;
        }
    }
    return written;
}

}  // namespace kestrin
