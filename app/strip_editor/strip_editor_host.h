// How the strip editor and the panes it hosts reach each other. The breakdown and shots panes are
// built in their own folder: they see the editor only as a StripEditorHost, the editor sees them
// only as a StripBreakdownPane or StripShotsPane, and a pane's folder registers how its pane is
// made (registerStripBreakdownPaneFactory, registerStripShotsPaneFactory, usually from its
// TARVO_SUBSYSTEM). Without a registered factory the editor shows a placeholder in that tab.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_additional_crew.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_department_special_equipment.h"
#include "kestrin/records/strip_extra.h"

#include <QString>
#include <functional>

class QWidget;

namespace tarvo {

// What the strip editor offers its panes. Every call runs on the main thread while the editor
// shows a strip; the editor presents every sheet of the strip window, the panes never do.
class StripEditorHost {
public:
    virtual ~StripEditorHost() = default;

    virtual kestrin::Production& production() = 0;
    // The strip shown (null while the editor shows none).
    virtual kestrin::StripPtr strip() const = 0;
    // Whether the current user may change the strip shown (asked before editing a character or
    // an extra of the strip).
    virtual bool canManageStrip() = 0;
    // The widget sheets of the strip window are shown over.
    virtual QWidget* sheetParent() = 0;

    // Department rows.
    virtual void editStripDepartmentElement(const kestrin::StripDepartmentElementPtr& element) = 0;
    virtual void addElementForStripDepartment(const kestrin::StripDepartmentPtr& department) = 0;
    virtual void addAdditionalCrewForStripDepartment(
        const kestrin::StripDepartmentPtr& department) = 0;
    virtual void editStripDepartmentAdditionalCrew(
        const kestrin::StripDepartmentAdditionalCrewPtr& crew) = 0;
    virtual void addSpecialEquipmentForStripDepartment(
        const kestrin::StripDepartmentPtr& department) = 0;
    virtual void editStripDepartmentSpecialEquipment(
        const kestrin::StripDepartmentSpecialEquipmentPtr& equipment) = 0;
    // The departments pick list (the pane gets the chosen departments through `departmentsChosen`)
    // and the pick list of the strip to copy department elements from.
    virtual void selectDepartmentsForDepartmentElements() = 0;
    virtual void selectStripToCopyDepartmentElementsFrom() = 0;
    // Underlines the element's script text in the script section (a department element row was
    // selected).
    virtual void selectScriptTextForStripDepartmentElement(
        const kestrin::StripDepartmentElementPtr& element) = 0;
    // Takes the underlines of an element's script text away (the pane deleted an element).
    virtual void clearScriptElementUnderlines() {}

    // Characters and extras rows: the pane hands the strip's current rows.
    virtual void selectCharacters(const kestrin::RecordList<kestrin::StripCharacter>& current) = 0;
    virtual void editCharacter(const kestrin::StripCharacterPtr& stripCharacter) = 0;
    virtual void addExtra(const kestrin::RecordList<kestrin::StripExtra>& current) = 0;
    virtual void editExtra(const kestrin::StripExtraPtr& stripExtra) = 0;
    // The extra sheet's Save, its fields checked (and an existing extra saved): the editor
    // inserts a new extra, tells the views, and offers the extra to the other strips of the set.
    virtual void saveStripExtra(const kestrin::StripExtraPtr& stripExtra) = 0;
};

// The breakdown tab (index 0): the strip's characters, extras and departments.
class StripBreakdownPane {
public:
    virtual ~StripBreakdownPane() = default;
    // The pane's widget, which owns the pane (usually the pane is the widget itself): the editor
    // puts it into the tab once and keeps it, giving it each strip the tab shows.
    virtual QWidget* widget() = 0;
    virtual void setStrip(const kestrin::StripPtr& strip) = 0;
    // Rebuilds the rows: characters, extras, department elements, additional crew, equipment.
    virtual void refreshDepartmentElements() = 0;
    // Gives back the pane's records (the tab is left or the strip changes); a later setStrip
    // fills the pane again.
    virtual void cleanHouse() = 0;
    virtual void setCanAddDepartment(bool allowed) = 0;
    virtual void scrollToStripDepartmentAdditionalCrewUUID(const QString& uuid) = 0;
    virtual void scrollToStripDepartmentSpecialEquipmentUUID(const QString& uuid) = 0;
    // The answer of the departments pick list the pane asked for (Save only).
    virtual void departmentsChosen(const QStringList& departmentUUIDs) = 0;
    // The answer of the strip-to-copy pick list the pane asked for (Save only).
    virtual void stripToCopyChosen(const QString& stripUUID) = 0;
};

// The shots tab (index 2).
class StripShotsPane {
public:
    virtual ~StripShotsPane() = default;
    // As the breakdown pane's: owns the pane, kept by the editor for the tab's next showing.
    virtual QWidget* widget() = 0;
    virtual void setStrip(const kestrin::StripPtr& strip) = 0;
    // Gives back the strip's shots; a later setStrip fills the pane again.
    virtual void cleanShots() = 0;
};

// The factories return a new pane (whose widget has no parent yet) for the host.
using StripBreakdownPaneFactory = std::function<StripBreakdownPane*(StripEditorHost& host)>;
using StripShotsPaneFactory = std::function<StripShotsPane*(StripEditorHost& host)>;

// Main thread only; a later registration replaces an earlier one, an empty function removes it.
void registerStripBreakdownPaneFactory(StripBreakdownPaneFactory factory);
void registerStripShotsPaneFactory(StripShotsPaneFactory factory);
// A new pane, or null when nothing is registered.
StripBreakdownPane* makeStripBreakdownPane(StripEditorHost& host);
StripShotsPane* makeStripShotsPane(StripEditorHost& host);

}  // namespace tarvo
