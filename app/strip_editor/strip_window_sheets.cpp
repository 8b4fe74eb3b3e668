// The breakdown sheets of the strip window: element, elements to add, strip extra and additional
// crew or special equipment. The panes ask for them through the host; the window shows them
// window-modal over itself for the strip shown and shows the pane anew when one saves.

#include "app/strip_editor/strip_window.h"

#include "app/common/scene_script_view.h"
#include "app/common/script_paragraph.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/document.h"
#include "kestrin/records/element_script_part.h"

#include <QDialog>

namespace tarvo {

// Every method here that opens a sheet asks this first, as does editCharacter, so the window shows
// one sheet at a time and none without a strip. A caller that gets false drops the request;
// nothing is queued.
bool StripWindow::maySheetOpen() const {
    // A dismissed sheet is deleted later: its closed dialog no longer counts.
    const QDialog* dialog = m_openSheet ? SheetHost::sheetOf(m_openSheet.data()) : nullptr;
    return m_strip && !(dialog && dialog->isVisible());
}

// Shared last step of the openers. Sheet can be any type whose delegate interface this window
// implements. The delegate is set before the sheet appears, so its first answer has a receiver,
// and m_openSheet is what maySheetOpen examines next time.
template <class Sheet>
void StripWindow::showSheet(Sheet* sheet) {
    sheet->setDelegate(this);
    m_openSheet = sheet;
    sheet->presentAsSheet(this);
}

// Common end of a successful save. The window's own records are handled first and the pane redraws
// after. m_breakdownPane is null while another tab is selected, so then only the first step runs.
void StripWindow::sheetSaved() {
    holdStripBreakdownRecords();
    if (m_breakdownPane) {
        m_breakdownPane->refreshDepartmentElements();
    }
}

void StripWindow::editStripDepartmentElement(const kestrin::StripDepartmentElementPtr& element) {
    if (!element || !maySheetOpen()) {
        return;
    }
    auto* sheet = new EditElementSheet(m_production, m_strip, element);
    showSheet(sheet);
}

// Unlike the crew and equipment openers, this one accepts a null department and passes it on in
// the target. The script part may be null too, when no text is selected.
void StripWindow::addElementForStripDepartment(const kestrin::StripDepartmentPtr& department) {
    if (!maySheetOpen()) {
        return;
    }
    AddElementsForm::Target target;
    target.strip = m_strip;
    target.stripDepartment = department;
    target.elementScriptPart = selectedScriptText();
    auto* sheet = new AddElementsSheet(m_production, target, m_document.data());
    showSheet(sheet);
}

// Turns the script selection into a new part holding the script part key, range and text; no
// element is set on it here. Returns null without a script view, while the script is marked stale,
// or when nothing is selected.
kestrin::ElementScriptPartPtr StripWindow::selectedScriptText() const {
    // The first paragraph of the shown script with text selected gives the new element its range.
    if (!m_sceneScriptView || m_scriptStale) {
        return nullptr;
    }
    for (const auto& paragraph : m_sceneScriptView->paragraphs()) {
        const auto [location, length] = paragraph->selectedRange();
        // Length 0 means nothing is selected in that paragraph. With lengths 0, 6 and 9 in three
        // paragraphs, the second supplies the range and the third is ignored, so a selection
        // across paragraphs is cut to its first.
        if (length > 0) {
            auto part = std::make_shared<kestrin::ElementScriptPart>();
            part->setScriptPartUUID(paragraph->scriptPartUUID());
            part->setRangeLocation(location);
            part->setRangeLength(length);
            part->setSelectedText(paragraph->selectedText());
            return part;
        }
    }
    return nullptr;
}

void StripWindow::addAdditionalCrewForStripDepartment(
    const kestrin::StripDepartmentPtr& department) {
    if (!department || !maySheetOpen()) {
        return;
    }
    // The last argument picks the kind of line: false here for additional crew, true in
    // addSpecialEquipmentForStripDepartment. Both use the same sheet class.
    auto* sheet = AddEditAdditionalCrewSheet::forNewStripDepartmentLine(m_production,
                                                                        department->key(), false);
    showSheet(sheet);
}

void StripWindow::editStripDepartmentAdditionalCrew(
    const kestrin::StripDepartmentAdditionalCrewPtr& crew) {
    if (!crew || !maySheetOpen()) {
        return;
    }
    // Records names the record to edit by which pointer is filled. Only the crew pointer is set
    // here; the equipment method sets only the other one.
    AdditionalCrewEditorForm::Records records;
    records.stripDepartmentAdditionalCrew = crew;
    auto* sheet = new AddEditAdditionalCrewSheet(m_production, records);
    showSheet(sheet);
}

void StripWindow::addSpecialEquipmentForStripDepartment(
    const kestrin::StripDepartmentPtr& department) {
    if (!department || !maySheetOpen()) {
        return;
    }
    auto* sheet = AddEditAdditionalCrewSheet::forNewStripDepartmentLine(m_production,
                                                                        department->key(), true);
    showSheet(sheet);
}

void StripWindow::editStripDepartmentSpecialEquipment(
    const kestrin::StripDepartmentSpecialEquipmentPtr& equipment) {
    if (!equipment || !maySheetOpen()) {
        return;
    }
    AdditionalCrewEditorForm::Records records;
    records.stripDepartmentSpecialEquipment = equipment;
    auto* sheet = new AddEditAdditionalCrewSheet(m_production, records);
    showSheet(sheet);
}

void StripWindow::addExtra(const kestrin::RecordList<kestrin::StripExtra>& current) {
    if (!maySheetOpen()) {
        return;
    }
    // The new extra is tied to the shown strip before the sheet opens. It reaches saveStripExtra
    // only through the sheet's save answer; cancelling just dismisses the sheet.
    auto stripExtra = std::make_shared<kestrin::StripExtra>();
    stripExtra->setStripUUID(m_stripUUID);
    auto* sheet = new AddEditExtraSheet(m_production, AddEditExtraSheet::Add, stripExtra, current);
    showSheet(sheet);
}

void StripWindow::editExtra(const kestrin::StripExtraPtr& stripExtra) {
    if (!stripExtra || !maySheetOpen()) {
        return;
    }
    auto* sheet = new AddEditExtraSheet(m_production, AddEditExtraSheet::Edit, stripExtra);
    showSheet(sheet);
}

void StripWindow::editElementViewWantsToCancel(EditElementSheet* sheet) {
    sheet->dismiss();
}

// When the pane takes the save, closing the sheet is left to it as well, so this method returns
// without dismissing. The cast gives null both when no breakdown pane is current and when the pane
// lacks this interface.
void StripWindow::editElementViewWantsToSave(EditElementSheet* sheet) {
    // The pane owns the rows and their writes; without one there is nothing shown to save into.
    if (auto* pane = dynamic_cast<EditElementViewDelegate*>(m_breakdownPane)) {
        pane->editElementViewWantsToSave(sheet);
        return;
    }
    sheet->dismiss();
}

// Called after the sheet has saved, so there is nothing to write or dismiss here. Clearing the
// selection matters: selectedScriptText would otherwise give the same range to the next element
// added.
void StripWindow::addElementViewDidSave(AddElementsSheet* sheet) {
    Q_UNUSED(sheet);
    if (m_sceneScriptView) {
        m_sceneScriptView->clearSelectedText();
        m_sceneScriptView->clearUnderlines();
    }
    sheetSaved();
}

void StripWindow::addElementViewDidCancel(AddElementsSheet* sheet) {
    Q_UNUSED(sheet);
}

void StripWindow::addEditExtraViewWantsToCancel(AddEditExtraSheet* sheet) {
    sheet->dismiss();
}

// The record is taken from the sheet before it is dismissed, and saved before sheetSaved, so that
// the pane's refresh comes after the write.
void StripWindow::addEditExtraViewWantsToSave(AddEditExtraSheet* sheet) {
    const kestrin::StripExtraPtr stripExtra = sheet->stripExtra();
    sheet->dismiss();
    saveStripExtra(stripExtra);
    sheetSaved();
}

void StripWindow::addEditAdditionalCrewViewWantsToCancel(AddEditAdditionalCrewSheet* sheet) {
    sheet->dismiss();
}

// The key is noted first, and scrolling comes last because a newly added line has no row to scroll
// to until sheetSaved has refreshed the pane. A null crew gives an empty key and no scrolling.
void StripWindow::addEditAdditionalCrewViewWantsToSaveStripDepartmentAdditionalCrew(
    AddEditAdditionalCrewSheet* sheet, const kestrin::StripDepartmentAdditionalCrewPtr& crew,
    bool addedNew) {
    Q_UNUSED(addedNew);
    const QString uuid = crew ? crew->key() : QString();
    sheet->dismiss();
    sheetSaved();
    if (m_breakdownPane && !uuid.isEmpty()) {
        m_breakdownPane->scrollToStripDepartmentAdditionalCrewUUID(uuid);
    }
}

// Follows the same order as the crew method above: note the key, dismiss, refresh, then scroll to
// the equipment row.
void StripWindow::addEditAdditionalCrewViewWantsToSaveStripDepartmentSpecialEquipment(
    AddEditAdditionalCrewSheet* sheet, const kestrin::StripDepartmentSpecialEquipmentPtr& equipment,
    bool addedNew) {
    Q_UNUSED(addedNew);
    const QString uuid = equipment ? equipment->key() : QString();
    sheet->dismiss();
    sheetSaved();
    if (m_breakdownPane && !uuid.isEmpty()) {
        m_breakdownPane->scrollToStripDepartmentSpecialEquipmentUUID(uuid);
    }
}

}  // namespace tarvo
