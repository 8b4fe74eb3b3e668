// The breakdown pane's rules: rows, rights and writes.

#include "app/breakdown/strip_breakdown.h"

#include "app/common/drag_reorder.h"
#include "kestrin/breakdown/rows_by_section.h"
#include "kestrin/breakdown/special_equipment_repository.h"
#include "kestrin/breakdown/strip_breakdown_row_edits.h"
#include "kestrin/breakdown/strip_breakdown_writes.h"
#include "kestrin/breakdown/strip_department_finders.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/sort_orders.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/department.h"
#include "kestrin/records/element.h"
#include "kestrin/records/participant.h"
#include "kestrin/strips/strip_character_repository.h"
#include "kestrin/strips/strip_department_additional_crew_repository.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_extra_repository.h"

#include <algorithm>

namespace tarvo {

namespace {

using Kind = StripBreakdownRow::Kind;

using kestrin::RowsBySection;

// Gives back the uses of rows whose section no row took.
template <class R>
void releaseUntaken(kestrin::Production& production, const RowsBySection<R>& sections) {
    // take() removes a section's rows from the map as its department claims them, so what is still
    // here has no department row. No pane row holds these records, so cleanHouse() would not reach
    // them and their uses have to end here.
    for (const auto& rows : sections) {
        // The last argument is false for a record that merely goes out of use; the removal methods
        // below pass true once a deletion has been committed.
        kestrin::releaseRecords(production, rows, false);
    }
}

// A null user counts as not the owner, so the result of currentUser() can be passed unchecked.
bool isFileOwner(const kestrin::Participant* user) {
    return user && user->fileOwnerFlag() == 1;
}

}  // namespace

bool StripBreakdownRow::isGroupRow() const {
    return kind == Kind::CastHeader || kind == Kind::ExtrasHeader || kind == Kind::Department;
}

int StripBreakdownRow::fixedHeight() const {
    // Except for elements, these are lower bounds: the delegate takes the larger of this and what
    // the font and the buttons need. A new kind gets 24 through the default branch.
    switch (kind) {
        case Kind::Character:
        case Kind::Extra:
            return 25;
        case Kind::Element:
            return 0;
        default:
            return 24;
    }
}

QString StripBreakdownRow::key() const {
    // The kind picks the pointer that is dereferenced, so a row needs its record set before key()
    // is called. Headers and labels hold no record and answer an empty string. An element, crew or
    // equipment row answers its own record's key, not that of the department it also points to.
    switch (kind) {
        case Kind::Character:
            return stripCharacter->key();
        case Kind::Extra:
            return stripExtra->key();
        case Kind::Department:
            return stripDepartment->key();
        case Kind::Element:
            return element->key();
        case Kind::Crew:
            return crew->key();
        case Kind::Equipment:
            return equipment->key();
        default:
            return QString();
    }
}

StripBreakdown::StripBreakdown(kestrin::Production& production) : m_production(production) {}

StripBreakdown::~StripBreakdown() {
    // Dropping the vector would not hand the records back: their uses end through
    // releaseRecords(), which needs the production.
    cleanHouse();
}

void StripBreakdown::setStrip(const kestrin::StripPtr& strip) {
    m_strip = strip;
    // A null strip leaves the earlier rows and their records in place until the next cleanHouse()
    // or refreshDepartmentElements().
    if (m_strip) {
        refreshDepartmentElements();
    }
}

void StripBreakdown::refreshDepartmentElements() {
    // The old rows are given back before new ones are retained. This comes ahead of the strip
    // test, so a refresh without a strip ends with no rows. Row numbers and references into rows()
    // from before this call no longer hold.
    cleanHouse();
    if (!m_strip) {
        return;
    }
    const QString stripUUID = m_strip->stripUUID();
    // A default row already has the kind CastHeader. It becomes row 0 even when the strip has no
    // characters.
    m_rows.push_back({});  // the cast header

    kestrin::RecordList<kestrin::StripCharacter> characters;
    // The use taken for a listed record passes to the row made from it below, and cleanHouse()
    // ends it. A record skipped in the loop would have to be released there.
    kestrin::retainStripCharactersForStripUUID(m_production, characters, stripUUID);
    kestrin::mergeSort(characters, [this](const auto& first, const auto& second) {
        return kestrin::sortByCharacterNumber(m_production, *first, *second) < 0;
    });
    for (const auto& character : characters) {
        StripBreakdownRow row;
        row.kind = Kind::Character;
        row.stripCharacter = character;
        m_rows.push_back(row);
    }

    // The strip's extras, one row per extra type. The actors booked as a type on a shoot day get
    // no rows here (no list of the strip's fills booking rows), so there is no booking row with
    // its edit, notify and delete buttons: the editor would answer its edit with nothing.
    StripBreakdownRow extrasHeader;
    extrasHeader.kind = Kind::ExtrasHeader;
    m_rows.push_back(extrasHeader);
    kestrin::RecordList<kestrin::StripExtra> extras;
    kestrin::retainStripExtrasForStripUUID(m_production, extras, stripUUID);
    kestrin::mergeSort(extras, [this](const auto& first, const auto& second) {
        return kestrin::sortByExtraTypeTitle(m_production, *first, *second) < 0;
    });
    for (const auto& extra : extras) {
        StripBreakdownRow row;
        row.kind = Kind::Extra;
        row.stripExtra = extra;
        m_rows.push_back(row);
    }

    kestrin::RecordList<kestrin::StripDepartment> departments;
    kestrin::retainStripDepartmentsForStripUUID(m_production, departments, stripUUID);
    // This is the number that addDepartments() continues and dropDepartments() rewrites.
    kestrin::mergeSort(departments, [](const auto& first, const auto& second) {
        return first->sortOrder() < second->sortOrder();
    });
    kestrin::RecordList<kestrin::StripDepartmentElement> visibleRows;
    kestrin::retainVisibleStripDepartmentElementsOfStrip(m_production, visibleRows, *m_strip,
                                                         m_production.currentUser().get());
    auto elementsBySection = kestrin::rowsBySection(std::move(visibleRows));
    RowsBySection<kestrin::StripDepartmentAdditionalCrew> crewsBySection;
    RowsBySection<kestrin::StripDepartmentSpecialEquipment> equipmentBySection;
    // With no departments neither list is read; both maps stay empty and the releases at the end
    // find nothing in them.
    if (!departments.empty()) {
        kestrin::RecordList<kestrin::StripDepartmentAdditionalCrew> crews;
        kestrin::retainStripDepartmentAdditionalCrewsForStripUUIDBySection(m_production, crews,
                                                                           stripUUID);
        crewsBySection = kestrin::rowsBySection(std::move(crews));
        kestrin::RecordList<kestrin::StripDepartmentSpecialEquipment> equipment;
        kestrin::retainStripDepartmentSpecialEquipmentForStripUUIDBySection(m_production, equipment,
                                                                            stripUUID);
        equipmentBySection = kestrin::rowsBySection(std::move(equipment));
    }
    int departmentIndex = 0;
    for (const auto& stripDepartment : departments) {
        // The strip's department names its department by UUID. When no such record is found the
        // type is 0, and both labels can appear.
        const auto department = kestrin::getRecordForUUID<kestrin::Department>(
            m_production, stripDepartment->departmentUUID());
        StripBreakdownRow heading;
        heading.kind = Kind::Department;
        heading.stripDepartment = stripDepartment;
        // Incremented first, so the headings count 1, 2, 3 from the top; the delegate picks the
        // band color by this number. The rows under a heading keep 0.
        heading.departmentIndex = ++departmentIndex;
        heading.specialDepartmentType = department ? department->specialDepartmentType() : 0;
        m_rows.push_back(heading);
        // A pattern for the rows below the heading. It carries the department so that
        // removeCrewOrEquipment() can ask what is left in it, but takes no further use of that
        // record: the heading's use is the one cleanHouse() ends.
        StripBreakdownRow under;
        under.stripDepartment = stripDepartment;
        under.specialDepartmentType = heading.specialDepartmentType;

        auto elements = elementsBySection.take(stripDepartment->key());
        kestrin::sortByElementTitle(elements);
        for (const auto& element : elements) {
            StripBreakdownRow row = under;
            row.kind = Kind::Element;
            row.element = element;
            m_rows.push_back(row);
        }

        auto crews = crewsBySection.take(stripDepartment->key());
        kestrin::mergeSort(crews, [this](const auto& first, const auto& second) {
            return kestrin::sortStripDepartmentAdditionalCrewByDepartmentParticipantSortOrder(
                       m_production, *first, *second) < 0;
        });
        // The label is left out for type 1, whose crew rows then follow without one, and for a
        // department without crew. Type 2 does the same for equipment below. A department of type
        // 0 with one element, two crew and one piece of equipment gives seven rows: heading,
        // element, label, two crew, label, equipment.
        if (!crews.empty() && heading.specialDepartmentType != 1) {
            StripBreakdownRow label = under;
            label.kind = Kind::CrewLabel;
            label.label = QStringLiteral("Additional Crew");
            m_rows.push_back(label);
        }
        for (const auto& crew : crews) {
            StripBreakdownRow row = under;
            row.kind = Kind::Crew;
            row.crew = crew;
            m_rows.push_back(row);
        }

        auto equipment = equipmentBySection.take(stripDepartment->key());
        kestrin::mergeSort(equipment, [this](const auto& first, const auto& second) {
            return kestrin::sortStripDepartmentSpecialEquipmentByTitle(m_production, *first,
                                                                       *second) < 0;
        });
        if (!equipment.empty() && heading.specialDepartmentType != 2) {
            StripBreakdownRow label = under;
            label.kind = Kind::EquipmentLabel;
            label.label = QStringLiteral("Special Equipment");
            m_rows.push_back(label);
        }
        for (const auto& item : equipment) {
            StripBreakdownRow row = under;
            row.kind = Kind::Equipment;
            row.equipment = item;
            m_rows.push_back(row);
        }
    }
    // The lists were read for the whole strip, so they can hold rows of a section that is not
    // among the departments above.
    releaseUntaken(m_production, elementsBySection);
    releaseUntaken(m_production, crewsBySection);
    releaseUntaken(m_production, equipmentBySection);
}

void StripBreakdown::cleanHouse() {
    // The kind decides which record is released. Rows under a department also point to it, but
    // their kind leads to their own record, so the department is released once, by its heading.
    // Headers and labels hold nothing.
    for (const StripBreakdownRow& row : m_rows) {
        switch (row.kind) {
            case Kind::Character:
                kestrin::releaseRecords(
                    m_production, kestrin::RecordList<kestrin::StripCharacter>{row.stripCharacter},
                    false);
                break;
            case Kind::Extra:
                kestrin::releaseRecords(
                    m_production, kestrin::RecordList<kestrin::StripExtra>{row.stripExtra}, false);
                break;
            case Kind::Department:
                kestrin::releaseRecords(
                    m_production,
                    kestrin::RecordList<kestrin::StripDepartment>{row.stripDepartment}, false);
                break;
            case Kind::Element:
                kestrin::releaseRecords(
                    m_production, kestrin::RecordList<kestrin::StripDepartmentElement>{row.element},
                    false);
                break;
            case Kind::Crew:
                kestrin::releaseRecords(
                    m_production,
                    kestrin::RecordList<kestrin::StripDepartmentAdditionalCrew>{row.crew}, false);
                break;
            case Kind::Equipment:
                kestrin::releaseRecords(
                    m_production,
                    kestrin::RecordList<kestrin::StripDepartmentSpecialEquipment>{row.equipment},
                    false);
                break;
            default:
                break;
        }
    }
    // Emptying the list keeps a second call, such as the destructor's after an explicit
    // cleanHouse(), from releasing the same records again.
    m_rows.clear();
}

int StripBreakdown::rowOf(Kind kind, const QString& key) const {
    for (size_t index = 0; index < m_rows.size(); ++index) {
        // Headers and labels have an empty key, so one of those kinds is found with an empty key,
        // and the first such row is answered.
        if (m_rows[index].kind == kind && m_rows[index].key() == key) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

bool StripBreakdown::mayEditElementRow(int row) const {
    // The bounds come first because the test of the kind indexes m_rows, and a negative row cast
    // to size_t would be a huge index.
    if (row < 0 || row >= static_cast<int>(m_rows.size()) ||
        m_rows[static_cast<size_t>(row)].kind != Kind::Element) {
        return false;
    }
    const auto user = m_production.currentUser();
    const auto& element = *m_rows[static_cast<size_t>(row)].element;
    // Being file owner is not enough on a row that has a department: then the user's participant
    // must be the row's owner. Without a user the answer is false.
    return user && ((isFileOwner(user.get()) && element.departmentUUID().isEmpty()) ||
                    element.stripDepartmentElementOwnerUUID() == user->participantUUID());
}

bool StripBreakdown::hasCrewRight() const {
    const auto user = m_production.currentUser();
    // The file owner passes at once, so the role query runs just for other users.
    return user && (isFileOwner(user.get()) ||
                    kestrin::participantUUIDHasRoleForUnitRoleType(
                        m_production, user->participantUUID(), kestrin::kUnitRoleScheduleOwner));
}

bool StripBreakdown::mayCopyFromStrip() const {
    const auto user = m_production.currentUser();
    // A true answer also means that there is a strip and a user; copyFromStrip() relies on this
    // when it dereferences both.
    return m_strip && user &&
           ((isFileOwner(user.get()) && m_strip->departmentUUID().isEmpty()) ||
            m_strip->stripOwnerUUID() == user->participantUUID());
}

bool StripBreakdown::addDepartments(const QStringList& departmentUUIDs) {
    if (!m_strip || departmentUUIDs.isEmpty()) {
        return false;
    }
    // The highest order among the department rows, or 0 for a strip without departments. Orders of
    // 1, 4 and 2 give 4, so gaps in the numbering are not filled.
    qint64 order = 0;
    for (const StripBreakdownRow& row : m_rows) {
        if (row.kind == Kind::Department) {
            order = std::max(order, row.stripDepartment->sortOrder());
        }
    }
    kestrin::UnitOfWork work(m_production);
    // commit() runs only when the departments were added to the unit of work; a failure of either
    // ends in the same rollback. The rows are then left as they were.
    if (!kestrin::addStripDepartments(m_production, m_strip, departmentUUIDs, order, work) ||
        !work.commit()) {
        work.rollback();
        return false;
    }
    refreshDepartmentElements();
    return true;
}

bool StripBreakdown::copyFromStrip(const QString& sourceStripUUID) {
    const auto source = kestrin::getRecordForUUID<kestrin::Strip>(m_production, sourceStripUUID);
    const auto user = m_production.currentUser();
    // The order of the tests matters: mayCopyFromStrip() has to hold before m_strip is
    // dereferenced. A strip is not copied onto itself. A refusal rebuilds the rows as well.
    if (!source || !mayCopyFromStrip() || sourceStripUUID == m_strip->stripUUID()) {
        refreshDepartmentElements();
        return false;
    }
    kestrin::UnitOfWork work(m_production);
    const bool ok =
        kestrin::copyStripBreakdown(m_production, *m_strip, *source, *user, work) && work.commit();
    // The rollback comes before the refresh, so the rows are not read while the failed changes are
    // still pending.
    if (!ok) {
        work.rollback();
    }
    refreshDepartmentElements();
    return ok;
}

bool StripBreakdown::removeDepartment(int row) {
    if (row < 0 || row >= static_cast<int>(m_rows.size()) ||
        m_rows[static_cast<size_t>(row)].kind != Kind::Department) {
        return false;
    }
    kestrin::UnitOfWork work(m_production);
    const bool done =
        kestrin::removeStripDepartment(m_production, m_strip,
                                       m_rows[static_cast<size_t>(row)].stripDepartment, work) &&
        work.commit();
    if (!done) {
        work.rollback();
    }
    // Erasing one row would not do: the rows under the heading go too, and the headings after it
    // move up a number. With three departments, removing the second makes the third number 2.
    refreshDepartmentElements();
    return done;
}

bool StripBreakdown::removeElement(int row) {
    if (row < 0 || row >= static_cast<int>(m_rows.size()) ||
        m_rows[static_cast<size_t>(row)].kind != Kind::Element) {
        return false;
    }
    // A copy of the pointer, so that the record is still at hand for the release whatever happens
    // to the row.
    const auto element = m_rows[static_cast<size_t>(row)].element;
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::removeStripElementRow(work, element) || !work.commit()) {
        work.rollback();
        return false;
    }
    // The row's use ends here, so the row has to be erased as well; if it stayed, cleanHouse()
    // would release the record a second time. On a failure above, the row keeps both its place and
    // its use.
    kestrin::releaseRecords(m_production,
                            kestrin::RecordList<kestrin::StripDepartmentElement>{element}, true);
    m_rows.erase(m_rows.begin() + row);
    return true;
}

bool StripBreakdown::removeCrewOrEquipment(int row) {
    // The crew right is tested last because it can cost a role query.
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || !hasCrewRight()) {
        return false;
    }
    // A copy of the whole row: its kind is needed after the row has been erased.
    const StripBreakdownRow removed = m_rows[static_cast<size_t>(row)];
    bool left = false;
    kestrin::UnitOfWork work(m_production);
    if (removed.kind == Kind::Crew) {
        if (!kestrin::removeStripAdditionalCrew(work, removed.crew) || !work.commit()) {
            work.rollback();
            return false;
        }
        kestrin::releaseRecords(
            m_production, kestrin::RecordList<kestrin::StripDepartmentAdditionalCrew>{removed.crew},
            true);
        // What is left is asked of the store after the commit, for this department alone, so the
        // row just removed no longer counts.
        kestrin::RetainedRecords<kestrin::StripDepartmentAdditionalCrew> rest(m_production);
        kestrin::retainStripDepartmentAdditionalCrewsForStripDepartmentUUID(
            m_production, rest.list(), removed.stripDepartment->key());
        left = !rest.list().empty();
    } else if (removed.kind == Kind::Equipment) {
        if (!kestrin::removeStripSpecialEquipment(work, removed.equipment) || !work.commit()) {
            work.rollback();
            return false;
        }
        kestrin::releaseRecords(
            m_production,
            kestrin::RecordList<kestrin::StripDepartmentSpecialEquipment>{removed.equipment}, true);
        kestrin::RetainedRecords<kestrin::StripDepartmentSpecialEquipment> rest(m_production);
        kestrin::retainStripDepartmentSpecialEquipmentForStripDepartmentUUID(
            m_production, rest.list(), removed.stripDepartment->key());
        left = !rest.list().empty();
    } else {
        return false;
    }
    // The row goes first and its label second: erasing a later row does not shift an earlier one.
    // With a label at 5 and its one crew row at 6, row 6 is erased and then row 5.
    m_rows.erase(m_rows.begin() + row);
    const Kind label = removed.kind == Kind::Crew ? Kind::CrewLabel : Kind::EquipmentLabel;
    // The kind is tested because a department of type 1 has no crew label and one of type 2 no
    // equipment label; the row above may then be the heading or an element, which has to stay.
    if (!left && row > 0 && m_rows[static_cast<size_t>(row - 1)].kind == label) {
        m_rows.erase(m_rows.begin() + row - 1);
    }
    return true;
}

bool StripBreakdown::removeCharacter(int row, bool canManageStrip) {
    // Whether the user may manage the strip is for the caller to decide; this class has no test
    // for it.
    if (!canManageStrip || row < 0 || row >= static_cast<int>(m_rows.size()) ||
        m_rows[static_cast<size_t>(row)].kind != Kind::Character) {
        return false;
    }
    const auto stripCharacter = m_rows[static_cast<size_t>(row)].stripCharacter;
    kestrin::UnitOfWork work(m_production);
    const bool done =
        kestrin::removeCharacterFromStrip(m_production, m_strip, stripCharacter, work) &&
        work.commit();
    if (!done) {
        work.rollback();
    }
    // The element rows of the character go with it, so the rows are built again.
    refreshDepartmentElements();
    return done;
}

bool StripBreakdown::removeExtra(int row, bool canManageStrip) {
    if (!canManageStrip || row < 0 || row >= static_cast<int>(m_rows.size()) ||
        m_rows[static_cast<size_t>(row)].kind != Kind::Extra) {
        return false;
    }
    // A copy, not a reference into m_rows: the rows may be rebuilt during the removal, and the
    // pointer is needed afterwards for the release and the search.
    const auto extra = m_rows[static_cast<size_t>(row)].stripExtra;
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::removeStripExtra(m_production, m_strip, extra, work) || !work.commit()) {
        work.rollback();
        return false;
    }
    kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::StripExtra>{extra}, true);
    // The announcement may have built the rows again already (an open strip window reads its
    // breakdown whenever the extras of strips change): the row goes by its extra, not its place.
    const auto shown = std::find_if(m_rows.begin(), m_rows.end(), [&](const StripBreakdownRow& r) {
        return r.kind == Kind::Extra && r.stripExtra == extra;
    });
    // If the rows were rebuilt in the meantime, the removed extra is not among them and there is
    // nothing to erase.
    if (shown != m_rows.end()) {
        m_rows.erase(shown);
    }
    return true;
}

bool StripBreakdown::setElementOnCallSheet(int row, bool onCallSheet) {
    if (row < 0 || row >= static_cast<int>(m_rows.size()) ||
        m_rows[static_cast<size_t>(row)].kind != Kind::Element) {
        return false;
    }
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::setStripElementOnCallSheet(work, m_rows[static_cast<size_t>(row)].element,
                                             onCallSheet) ||
        !work.commit()) {
        work.rollback();
        return false;
    }
    // No rebuild follows: the row shares the record that was changed, and the flag has no part in
    // the order of the rows.
    return true;
}

bool StripBreakdown::saveElementEdit(int row, bool mayEditElement, const QString& title,
                                     const QString& description, const QString& notes,
                                     const QString& characterUUID) {
    if (row < 0 || row >= static_cast<int>(m_rows.size()) ||
        m_rows[static_cast<size_t>(row)].kind != Kind::Element) {
        return false;
    }
    kestrin::StripElementEdit edit;
    // Without the right, the title and description passed in are ignored and the edit keeps its
    // initial values for both; notes and character are still saved.
    if (mayEditElement) {
        edit.title = title;
        edit.description = description;
    }
    edit.notes = notes;
    edit.characterUUID = characterUUID;
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::editStripElement(m_production, m_rows[static_cast<size_t>(row)].element, edit,
                                   work) ||
        !work.commit()) {
        work.rollback();
        return false;
    }
    // The rows are not sorted again here. Elements stand in title order, so a renamed one keeps
    // its place until the next refresh.
    return true;
}

QString StripBreakdown::dragText(int row) const {
    if (row < 0 || row >= static_cast<int>(m_rows.size()) ||
        m_rows[static_cast<size_t>(row)].kind != Kind::Department) {
        return QString();
    }
    return dragTextForRecord(QString::fromLatin1(kDragKind),
                             m_rows[static_cast<size_t>(row)].stripDepartment->key());
}

bool StripBreakdown::acceptsDrop(int row, bool fromThisTable, bool ontoRow) const {
    if (!fromThisTable || ontoRow || row < 0 || row > static_cast<int>(m_rows.size())) {
        return false;
    }
    // The end is tested first, because a row number equal to the size has no entry to look at. Row
    // 0 is the cast header once rows are built, so a drop at the very top is refused, as is one
    // among a department's own rows.
    return row == static_cast<int>(m_rows.size()) ||
           m_rows[static_cast<size_t>(row)].kind == Kind::Department;
}

int StripBreakdown::dropDepartments(const QStringList& texts, int row) {
    // The moves are made on a copy, so m_rows is unchanged if no text names a department.
    std::vector<StripBreakdownRow> moved = m_rows;
    QString lastKey;
    landDraggedRows(
        static_cast<int>(moved.size()), texts, row,
        [&](const QString& text) {
            // The colon is part of the test, so a longer kind that merely begins with the same
            // letters does not match.
            if (!text.startsWith(QString::fromLatin1(kDragKind) + QLatin1Char(':'))) {
                return -1;
            }
            const QString key = keyOfDragText(text);
            // The row is searched by key in the list as it stands now, because an earlier move may
            // have shifted it.
            for (size_t index = 0; index < moved.size(); ++index) {
                if (moved[index].kind == Kind::Department && moved[index].key() == key) {
                    // Set when a department is found, not when it moves, so one dropped on its old
                    // place still counts. With several texts the last one found is the row
                    // answered.
                    lastKey = key;
                    return static_cast<int>(index);
                }
            }
            return -1;
        },
        [&moved](int from, int to) { moveListItem(moved, from, to); });
    if (lastKey.isEmpty()) {
        return -1;
    }
    kestrin::RecordList<kestrin::StripDepartment> order;
    // The headings have moved without the rows under them. That does not matter, as just the
    // sequence of headings is read here and the refresh groups the rows again. With A, B and C in
    // that order, dropping C above A gives C, A, B, renumbered 1, 2, 3.
    for (const StripBreakdownRow& entry : moved) {
        if (entry.kind == Kind::Department) {
            order.push_back(entry.stripDepartment);
        }
    }
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::renumberSortOrders(order, work) || !work.commit()) {
        // The departments read their orders back from the file.
        work.rollback();
        refreshDepartmentElements();
        return kDropFailed;
    }
    refreshDepartmentElements();
    // Looked up after the refresh, because the department's own rows have now followed it and its
    // index in the moved copy no longer applies.
    return rowOf(Kind::Department, lastKey);
}

}  // namespace tarvo
