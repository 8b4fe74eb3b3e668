// Copies between two production files: the items of one entity (availability dates still ahead,
// attachments with their blobs, notes) and the set-up of a new episode file from its series. Every
// copied row keeps its key; the source file and its cached records are never changed.

#include "kestrin/schema/scheduling_database_tables.h"

#include "kestrin/core/production.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/schema/catalogue.h"
#include "kestrin/schema/schema_records.h"

#include <functional>

namespace kestrin {

namespace {

using Adjust = std::function<void(Record&)>;

// The name must be one that the production catalogue knows, because the lookup result is
// dereferenced at once. The callers pass table names written out in this file, so a misspelt name
// shows up here and not as an empty copy.
const TableDef& productionTable(const char* name) {
    return *catalogue::tableNamed(DatabaseKind::Production, QString::fromLatin1(name));
}

// The source row loaded afresh by its key, adjusted and inserted into the target: a record of the
// source's caches is never itself inserted elsewhere.
RecordPtr copyRow(Production& source, Production& target, const TableDef& table, const QString& key,
                  const Adjust& adjust = {}) {
    // The new record belongs to this call alone, so the adjustment below can change it freely
    // while the source's own record stays as it was.
    RecordPtr copy = table.create();
    // When the source has no loadable row for the key, nothing is inserted and the caller gets
    // null. The copy helpers here don't look at the result, so such a row is simply passed over
    // and the rest of the list goes on.
    if (!copy->loadFromPrimaryKey(key, source)) {
        return nullptr;
    }
    // The adjustment has to run between load and insert: the target then receives the changed
    // values in its first write, and no second save is needed.
    if (adjust) {
        adjust(*copy);
    }
    schema::insertKeepingKey(target, *copy);
    return copy;
}

Adjust setProductionUUIDOf(const Production& target) {
    // The UUID is taken out as a value, so the returned function holds no reference to the target
    // and can be passed on and called once for each row of a list.
    const QString productionUUID = target.productionUUID();
    return [productionUUID](Record& record) {
        // The check for the column lets one adjustment serve any table: a table without
        // ProductionUUID has its rows copied as they are.
        if (schema::hasColumn(record.table(), "ProductionUUID")) {
            schema::setColumnValue(record, "ProductionUUID", productionUUID);
        }
    };
}

// A record date text ("MM/dd/yyyy") whose day starts after the present moment.
bool isAfterToday(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    const auto date = dateFromString(text);
    // The comparison is with the current moment, not with midnight. At ten in the morning today's
    // date doesn't count as ahead, since its day has already begun, while tomorrow's does. Text
    // that can't be read as a date counts as not ahead.
    return date && date->isValid() && *date > QDateTime::currentDateTime();
}

// Copies the rows one by one in the order of the list. `after` gets the source's record, not the
// copy, but its key is good for both files because copies keep their keys. It runs directly after
// its own row, so whatever hangs on a row follows that row before the next one is copied.
void copyList(Production& source, Production& target, const schema::RetainedGeneric& rows,
              const Adjust& adjust, const std::function<void(const RecordPtr&)>& after = {}) {
    for (const RecordPtr& row : rows) {
        copyRow(source, target, row->table(), row->key(), adjust);
        if (after) {
            after(row);
        }
    }
}

schema::RetainedGeneric retainAll(Production& production, const char* table) {
    return schema::retainAllGeneric(production, productionTable(table));
}

// Only for tables with a RecurringFlag column. Rows whose flag is anything but 1 are left out.
schema::RetainedGeneric retainRecurring(Production& production, const char* table) {
    return schema::retainWhere(production, productionTable(table), "RecurringFlag", 1);
}

// An element of the source that the target lacks, copied with its source values.
void copyElementIfMissing(Production& source, Production& target, const QString& elementUUID,
                          bool withDepartments) {
    const TableDef& elements = productionTable("tblElement");
    auto found = schema::retainGeneric(source, elements, queryForKey(elements, elementUUID));
    // A recurring element is refused here even when the target lacks it, because
    // copyRecurringElements brings in all of those itself. Characters are copied earlier than
    // elements, so an element taken here through a character's link would otherwise be inserted a
    // second time under the same key. The look at the target does the same for an element that
    // several links name.
    if (!found.empty() && schema::integerOfColumn(*found.front(), "RecurringFlag") != 1 &&
        !schema::liveRowExists(target, elements, elementUUID)) {
        copyRow(source, target, elements, elementUUID);
        if (withDepartments) {
            const auto departments = schema::retainWhere(
                source, productionTable("tblElementDepartment"), "ElementUUID", elementUUID);
            copyList(source, target, departments, {});
        }
    }
}

// Each recurring element brings its department rows, its outgoing links and the elements those
// links name. The step goes one link deep: if recurring A links to B and B, not recurring, links
// to C, then A, its link and B are copied, but the link from B to C is not followed.
void copyRecurringElements(Production& source, Production& target) {
    const auto elements = retainRecurring(source, "tblElement");
    for (const RecordPtr& element : elements) {
        copyRow(source, target, element->table(), element->key(), setProductionUUIDOf(target));
        const auto departments = schema::retainWhere(
            source, productionTable("tblElementDepartment"), "ElementUUID", element->key());
        copyList(source, target, departments, {});
        const auto links = schema::retainWhere(source, productionTable("tblElementLink"),
                                               "LinkedFromElementUUID", element->key());
        for (const RecordPtr& link : links) {
            copyRow(source, target, link->table(), link->key());
            // The linked element may itself be recurring, in which case the call does nothing and
            // this loop brings it in on its own turn.
            copyElementIfMissing(source, target, schema::textOfColumn(*link, "LinkedElementUUID"),
                                 true);
        }
    }
}

void copyRecurringCharacters(Production& source, Production& target) {
    const auto characters = retainRecurring(source, "tblCharacter");
    for (const RecordPtr& character : characters) {
        copyRow(source, target, character->table(), character->key(), setProductionUUIDOf(target));
        // The dates, attachments and notes find their character by its key, which is the same in
        // both files, so they need no change to point to the copied row.
        SchedulingDatabaseTables::copyItemsForEntityUUID(character->key(), source, target);
        const auto links =
            schema::retainWhere(source, productionTable("tblCharacterElementDepartment"),
                                "CharacterUUID", character->key());
        for (const RecordPtr& link : links) {
            copyRow(source, target, link->table(), link->key());
            // Elements reached through a character come without their department rows, unlike
            // those reached through an element link.
            copyElementIfMissing(source, target, schema::textOfColumn(*link, "ElementUUID"), false);
        }
    }
}

void copyFileCreator(Production& source, Production& target) {
    const auto creators =
        schema::retainWhere(source, productionTable("tblParticipant"), "FileCreatorFlag", 1);
    // If several participants carry the flag, only the first one found is copied. If none does,
    // the target gets no creator from this step.
    if (!creators.empty()) {
        const Adjust setProduction = setProductionUUIDOf(target);
        // The lambda captures by reference, which holds because copyRow calls it before returning
        // and doesn't keep it.
        copyRow(source, target, creators.front()->table(), creators.front()->key(),
                [&](Record& record) {
                    setProduction(record);
                    schema::setColumnValue(record, "ScriptManagerFlag", QStringLiteral("1"));
                });
    }
}

void copyRecurringMemberships(Production& source, Production& target) {
    const TableDef& units = productionTable("tblUnit");
    const TableDef& memberships = productionTable("tblUnitParticipant");
    const TableDef& participants = productionTable("tblParticipant");
    const auto rows = retainRecurring(source, "tblUnitParticipant");
    for (const RecordPtr& membership : rows) {
        const QString unitUUID = schema::textOfColumn(*membership, "UnitUUID");
        // Recurring units are already in the target by now, so this fetches a unit that isn't
        // recurring itself but has a recurring membership. The second test keeps out a unit that
        // is no longer live in the source.
        if (!schema::liveRowExists(target, units, unitUUID) &&
            schema::liveRowExists(source, units, unitUUID)) {
            copyRow(source, target, units, unitUUID, setProductionUUIDOf(target));
        }
        // A membership that is already live in the target is passed over whole, together with its
        // participant and roles.
        if (schema::liveRowExists(target, memberships, membership->key())) {
            continue;
        }
        copyRow(source, target, memberships, membership->key());
        const QString participantUUID = schema::textOfColumn(*membership, "ParticipantUUID");
        // The file's creator is normally present already through copyFileCreator and so keeps the
        // ScriptManagerFlag of 1 set there. A participant who has several recurring memberships is
        // inserted at the first of them and found at the others.
        if (!schema::liveRowExists(target, participants, participantUUID) &&
            schema::liveRowExists(source, participants, participantUUID)) {
            copyRow(source, target, participants, participantUUID, [](Record& record) {
                schema::setColumnValue(record, "DataSharingStatus", QStringLiteral("0"));
                for (const char* date : {"HireDate", "TerminationDate", "InvitationSentDate",
                                         "InvitationAcceptedDate"}) {
                    schema::setColumnValue(record, date, QString());
                }
                schema::setColumnValue(record, "ScriptManagerFlag", QStringLiteral("0"));
            });
        }
        const auto roles = schema::retainWhere(source, productionTable("tblUnitParticipantRole"),
                                               "UnitParticipantUUID", membership->key());
        copyList(source, target, roles, {});
    }
}

// Copies a list table, whole or only its recurring rows, and sets the target's ProductionUUID
// where the table has one. With `entityItems` the dates, attachments and notes of each row follow
// it. With `childTable` the rows whose `childOwnerColumn` holds the parent's key follow it; the
// two must be given together.
void copyWithItems(Production& source, Production& target, const char* table, bool recurringOnly,
                   const char* childTable = nullptr, const char* childOwnerColumn = nullptr,
                   bool entityItems = false) {
    const auto rows = recurringOnly ? retainRecurring(source, table) : retainAll(source, table);
    copyList(source, target, rows, setProductionUUIDOf(target), [&](const RecordPtr& row) {
        if (entityItems) {
            SchedulingDatabaseTables::copyItemsForEntityUUID(row->key(), source, target);
        }
        if (childTable) {
            const TableDef& children = productionTable(childTable);
            const auto childRows =
                schema::retainWhere(source, children, childOwnerColumn, row->key());
            for (const RecordPtr& child : childRows) {
                copyRow(source, target, children, child->key());
                // Attachment rows have their blobs moved by a call of their own, under the same
                // key in both files. Comparing as a string_view compares the text of the names,
                // not their addresses.
                if (children.name == std::string_view("tblAttachment")) {
                    schema::copyBlobs(source, children, child->key(), target, children,
                                      child->key());
                }
            }
        }
    });
}

}  // namespace

// The entity's own row is not copied here, only what hangs on it through EntityUUID.
// setupNewEpisode reaches this for recurring actors, characters and locations, each time after the
// entity's row has been copied.
void SchedulingDatabaseTables::copyItemsForEntityUUID(const QString& entityUUID, Production& source,
                                                      Production& target) {
    const auto dates = schema::retainWhere(source, productionTable("tblEntityAvailabilityDate"),
                                           "EntityUUID", entityUUID);
    for (const RecordPtr& date : dates) {
        const QString from = schema::textOfColumn(*date, "FromDate");
        const QString to = schema::textOfColumn(*date, "ToDate");
        // An entry with hours but no days isn't tied to the calendar and so never runs out. With
        // both dates empty and a FromTime of 08:00 it is copied; with all four columns empty it is
        // not.
        const bool timesOnly = from.isEmpty() && to.isEmpty() &&
                               (!schema::textOfColumn(*date, "FromTime").isEmpty() ||
                                !schema::textOfColumn(*date, "ToTime").isEmpty());
        // One date ahead is enough. A range that began last week and ends next week fails on
        // `from` but passes on `to`, and is copied whole with its old start.
        if (isAfterToday(from) || isAfterToday(to) || timesOnly) {
            copyRow(source, target, date->table(), date->key());
        }
    }

    const TableDef& attachments = productionTable("tblAttachment");
    const auto files = schema::retainWhere(source, attachments, "EntityUUID", entityUUID);
    for (const RecordPtr& file : files) {
        copyRow(source, target, attachments, file->key());
        schema::copyBlobs(source, attachments, file->key(), target, attachments, file->key());
    }

    const auto notes =
        schema::retainWhere(source, productionTable("tblNote"), "EntityUUID", entityUUID);
    copyList(source, target, notes, {});
}

// Mind the argument order: the target comes first here, while the helpers take the source first.
// Most steps insert under the source's keys without looking whether the row is there, so a table
// must not be listed twice, and the steps that do look depend on what ran before them.
void SchedulingDatabaseTables::setupNewEpisode(Production& target, Production& source) {
    copyWithItems(source, target, "tblCalendar", false);
    copyWithItems(source, target, "tblCalendarPhase", false);
    copyWithItems(source, target, "tblUnitCalendar", false);
    {
        const auto blocked = retainAll(source, "tblCalendarDateBlocked");
        for (const RecordPtr& row : blocked) {
            // Blocked days that have passed, today among them, stay behind in the source.
            if (isAfterToday(schema::textOfColumn(*row, "BlockedDate"))) {
                copyRow(source, target, row->table(), row->key());
            }
        }
    }
    copyWithItems(source, target, "tblBump", false);
    copyWithItems(source, target, "tblOnSiteItem", false);
    copyWithItems(source, target, "tblReportPickup", false);
    copyWithItems(source, target, "tblActor", true, nullptr, nullptr, true);
    copyRecurringCharacters(source, target);
    copyWithItems(source, target, "tblDepartment", false);
    copyWithItems(source, target, "tblDepartmentGroup", false);
    copyWithItems(source, target, "tblDepartmentGroupDepartment", false);
    copyWithItems(source, target, "tblDepartmentParticipantTitle", false);
    // Recurring units go in before the memberships, which look for their unit in the target and
    // add it only if it is missing. The other way round, such a unit would be inserted twice.
    copyWithItems(source, target, "tblUnit", true);
    // The creator goes in before the memberships for the same reason: the membership step would
    // otherwise add the same participant first, with ScriptManagerFlag 0, and this step would
    // insert the key again.
    copyFileCreator(source, target);
    copyRecurringMemberships(source, target);
    copyWithItems(source, target, "tblBanner", false);
    copyWithItems(source, target, "tblCharacterType", false);
    copyWithItems(source, target, "tblCostType", false);
    // The files of a default attachment are the tblAttachment rows whose EntityUUID is its key;
    // they come over with their blobs. The next call does the same for the notes of default notes.
    copyWithItems(source, target, "tblDefaultAttachment", false, "tblAttachment", "EntityUUID");
    copyWithItems(source, target, "tblDefaultNote", false, "tblNote", "EntityUUID");
    copyWithItems(source, target, "tblDispositionType", false);
    copyWithItems(source, target, "tblNoteColorCode", false);
    copyWithItems(source, target, "tblPhase", false);
    copyWithItems(source, target, "tblSetting", false);
    copyWithItems(source, target, "tblShotLook", false);
    copyWithItems(source, target, "tblStripBorderColor", false);
    copyWithItems(source, target, "tblStripStripColor", false);
    copyWithItems(source, target, "tblStripTextColor", false);
    copyWithItems(source, target, "tblStripStyle", false);
    copyWithItems(source, target, "tblStripStyleField", false);
    copyWithItems(source, target, "tblStripType", false);
    copyWithItems(source, target, "tblDayNight", false);
    copyWithItems(source, target, "tblIntExt", false);
    copyWithItems(source, target, "tblSceneLocation", false);
    {
        const TableDef& elements = productionTable("tblElement");
        const auto rows = retainAll(source, "tblSceneLocationElementDepartment");
        for (const RecordPtr& row : rows) {
            auto element = schema::retainGeneric(
                source, elements, queryForKey(elements, schema::textOfColumn(*row, "ElementUUID")));
            // A row is kept only if its element exists in the source and is recurring, since other
            // elements reach the target only when something links to them. The recurring elements
            // themselves follow a few steps below.
            if (!element.empty() &&
                schema::integerOfColumn(*element.front(), "RecurringFlag") == 1) {
                copyRow(source, target, row->table(), row->key());
            }
        }
    }
    copyWithItems(source, target, "tblScriptElement", false);
    copyRecurringElements(source, target);
    copyWithItems(source, target, "tblExtraType", true);
    copyWithItems(source, target, "tblLocation", true, nullptr, nullptr, true);
}

qint64 SchedulingDatabaseTables::lastReportGroupInShootDays(
    const std::vector<std::shared_ptr<StripBoardDay>>& shootDays) {
    // Starting from 0 makes 0 the answer for an empty list and for days without a positive group.
    // Null days are passed over: groups 2, null, 5, 3 give 5.
    qint64 last = 0;
    for (const auto& day : shootDays) {
        if (day && day->reportGroup() > last) {
            last = day->reportGroup();
        }
    }
    return last;
}

}  // namespace kestrin
