// What the add elements sheet decides apart from its widgets: its target (a strip, optionally for
// chosen characters and a passage of script text, a character, or a set), the departments the user
// may add to, the element list with its headings and search, the characters of a strip, the name
// proposed for selected script text, and the save, which books ticked and typed elements on the
// target in one unit of work (kestrin::addElementsToBreakdown).

#pragma once

#include "kestrin/breakdown/department_for_selection.h"
#include "kestrin/breakdown/element_for_selection.h"
#include "kestrin/cast/character_for_selection.h"
#include "kestrin/core/production.h"
#include "kestrin/records/character.h"
#include "kestrin/records/element_script_part.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_department.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tarvo {

// Main thread only; the production outlives the form. Rows keep their own references to records.
class AddElementsForm {
public:
    static constexpr char kSelectedHeading[] = "Selected Department(s) Elements";
    static constexpr char kOtherHeading[] = "Other Elements";

    // Exactly one target is expected; the strip goes before the character, the character before
    // the set.
    struct Target {
        kestrin::StripPtr strip;
        kestrin::StripDepartmentPtr stripDepartment;  // the department row the user started from
        kestrin::ElementScriptPartPtr elementScriptPart;  // unsaved; strip target only
        kestrin::CharacterPtr character;
        kestrin::SceneLocationPtr sceneLocation;
    };

    // A row of the element list: a heading (text) or an element with its tick.
    struct ElementRow {
        QString heading;
        kestrin::ElementForSelection element;
        bool isHeading() const { return !element.element; }
    };

    // A refused save: the message and whether it belongs to the department list (else to the
    // element field).
    struct Refusal {
        QString message;
        bool atDepartments = false;
    };

    AddElementsForm(kestrin::Production& production, Target target);

    const Target& target() const { return m_target; }
    bool isStripTarget() const { return m_target.strip != nullptr; }
    bool isCharacterTarget() const { return !isStripTarget() && m_target.character; }
    bool isSetTarget() const {
        return !isStripTarget() && !m_target.character && m_target.sceneLocation;
    }

    std::vector<kestrin::DepartmentForSelection>& departments() { return m_departments; }
    const std::vector<ElementRow>& elements() const { return m_elements; }
    std::vector<kestrin::CharacterForSelection>& characters() { return m_characters; }
    // The department row to scroll to when the sheet opens; -1 for none.
    int departmentRowToShow() const { return m_departmentRowToShow; }
    // The element row to scroll to for the script selection; -1 for none.
    int elementRowToShow() const { return m_elementRowToShow; }
    // The script text field: enabled only on a strip with scenes; its text is the selection.
    bool scriptTextEnabled() const { return m_scriptTextEnabled; }
    QString scriptText() const { return m_scriptText; }
    // What the sheet's fields start with (a proposed name, an element's description).
    QString proposedElementName() const { return m_proposedName; }
    QString proposedDescription() const { return m_proposedDescription; }

    void setDepartmentTicked(int row, bool ticked);
    void setElementTicked(int row, bool ticked);
    void setCharacterTicked(int row, bool ticked);
    void setSearchText(const QString& text);
    // Rebuilds the element list, keeping the ticks of the rows that stay.
    void refreshElements();
    // The element of the first element row with that title, ignoring case; none for none.
    kestrin::ElementPtr elementForElementTitle(const QString& text) const;
    // The first element row holding the element with that key; -1 for none.
    int rowOfElement(const QString& elementUUID) const;

    // The name proposed for selected script text: each piece between single spaces that is not
    // blank, its first character upper-cased, joined by single spaces.
    static QString proposedNameForSelection(const QString& text);

    // Saves: ticks the listed elements the typed names equal exactly, books the ticked elements
    // and creates the typed ones, all in one unit of work. `elementField` is rewritten to the
    // names that matched no row. A failed write keeps nothing and is refused too.
    std::optional<Refusal> save(QString& elementField, const QString& description,
                                const QString& notes);

private:
    void buildStripDepartments();
    void buildOtherDepartments();
    void buildCharacters();
    void applyScriptSelection();
    QString permissionsDepartment() const;

    kestrin::Production& m_production;
    Target m_target;
    std::vector<kestrin::DepartmentForSelection> m_departments;
    std::vector<ElementRow> m_elements;
    std::vector<kestrin::CharacterForSelection> m_characters;
    QString m_searchText;
    int m_departmentRowToShow = -1;
    int m_elementRowToShow = -1;
    bool m_scriptTextEnabled = true;
    QString m_scriptText;
    QString m_proposedName;
    QString m_proposedDescription;
};

}  // namespace tarvo
