// What the elements window decides apart from its widgets: the elements the user may see grouped
// under their default departments, the selected element's tabs (its strips by department, its
// strips, its characters, the elements linked from it, its default departments), who may change
// what, a title refused when another listed element has it, new and deleted elements, links, and
// default departments switched with the offer to carry the change into every strip.

#pragma once

#include "kestrin/breakdown/element_strip_departments.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_element_department.h"
#include "kestrin/records/department.h"
#include "kestrin/records/element.h"
#include "kestrin/records/element_department.h"
#include "kestrin/records/element_link.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace tarvo {

// Main thread only; holds one use of every record it lists until cleanHouse() or its end.
class ElementsList {
public:
    static constexpr char kNotInAnyDepartment[] = "Not In Any Department";

    // A row of the list: a group (a department, or the unstored "Not In Any Department") or an
    // element under it.
    struct Row {
        kestrin::DepartmentPtr group;
        kestrin::ElementPtr element;
        bool isGroup() const { return !element; }
    };
    // A row of the departments tab (a department and the strip departments under it, each with
    // its strip's values) or of the characters tab (a character and its character element
    // departments).
    struct DepartmentTabRow {
        kestrin::DepartmentPtr department;
        std::optional<kestrin::ElementStripDepartment> stripDepartment;  // none on a group row
    };
    struct CharacterTabRow {
        kestrin::CharacterPtr character;
        kestrin::CharacterElementDepartmentPtr characterElementDepartment;
    };
    // Failed: the write failed and the element holds the stored title again.
    enum class TitleChange { Unchanged, Duplicate, Changed, Failed };

    explicit ElementsList(kestrin::Production& production);
    ~ElementsList();
    ElementsList(const ElementsList&) = delete;
    ElementsList& operator=(const ElementsList&) = delete;

    void refreshView();
    void cleanHouse();
    const std::vector<Row>& rows() const { return m_rows; }
    const kestrin::RecordList<kestrin::Department>& departments() const { return m_departments; }
    // The first row showing the element; -1 when it is not listed.
    int rowOfElement(const QString& elementUUID) const;

    // Selecting an element fills every tab.
    void selectElement(const kestrin::ElementPtr& element);
    // Reads the selected element's tabs again (after a strip changed).
    void refreshTabs();
    const kestrin::ElementPtr& editingElement() const { return m_editing; }
    const std::vector<DepartmentTabRow>& departmentTab() const { return m_departmentTab; }
    // The live strips of the element's strip departments, once each, by phase, scheduled date
    // and title, each with its scheduled date text.
    const std::vector<kestrin::ScheduledElementStripPtr>& stripsTab() const { return m_strips; }
    const std::vector<CharacterTabRow>& charactersTab() const { return m_characterTab; }
    const kestrin::RecordList<kestrin::ElementLink>& linkedTab() const { return m_links; }
    // Whether the element holds the department as a default.
    bool isDefaultDepartment(const QString& departmentUUID) const;

    // --- rights -------------------------------------------------------------------------------
    // The file owner on a global element, or the element's creator.
    bool ownerRule(const kestrin::Element& element) const;
    bool mayAddLink(const kestrin::Element& element) const;
    bool mayChangeDefaultDepartments(const kestrin::Element& element) const;

    // --- writes -------------------------------------------------------------------------------
    // A title equal, with case, to another listed element's is refused; otherwise saved and
    // announced.
    TitleChange changeTitle(const QString& title);
    bool changeDescription(const QString& description);
    // A new element of the user, appended to the list and selected.
    kestrin::ElementPtr addElement();
    bool deleteEditingElement();
    // The candidates of the link sheet (global elements for the file owner, else those of the
    // user's permissions department), retained for the caller.
    kestrin::RecordList<kestrin::Element> linkCandidates();
    bool linkElements(const kestrin::RecordList<kestrin::Element>& elements);
    bool deleteLink(int row);
    // Switches a default department of the selected element, rebuilds the list and selects it
    // again. Answers the name of the question to ask ("addDepartment" or "removeDepartment"),
    // "" when nothing changed.
    QString toggleDefaultDepartment(const QString& departmentUUID);
    // "Yes" to the question: the change carried into every strip, one transaction each.
    bool carryDefaultDepartmentChange(const QString& question);

private:
    void clearTabs();
    QString userDepartment() const;

    kestrin::Production& m_production;
    std::vector<Row> m_rows;
    kestrin::RecordList<kestrin::Department> m_departments;
    kestrin::RecordList<kestrin::Element> m_elements;  // one use per element the user may see
    kestrin::ElementPtr m_editing;
    std::vector<DepartmentTabRow> m_departmentTab;
    std::vector<kestrin::ScheduledElementStripPtr> m_strips;
    std::vector<CharacterTabRow> m_characterTab;
    kestrin::RecordList<kestrin::Character> m_characters;
    kestrin::RecordList<kestrin::CharacterElementDepartment> m_characterElementDepartments;
    kestrin::RecordList<kestrin::ElementLink> m_links;
    kestrin::RecordList<kestrin::ElementDepartment> m_elementDepartments;
    QString m_changingDepartment;
};

}  // namespace tarvo
