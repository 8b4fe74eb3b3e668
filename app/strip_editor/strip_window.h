// The strip window: the editor of one strip. Its header (title, type, phase, description, dates,
// location, times, eighths and pages, INT/EXT, set, day/night, continuity day) saves each field as
// its editing ends; the script section shows the strip's scenes with its highlights; the tabs hold
// the breakdown, crew, shots, notes and attachments panes. Previous and next walk the opener's
// list; the questions of the window (copy, boneyard, phase, type, location, new list values,
// characters for the scenes) are answered in one place.

#pragma once

#include "app/locations/locations_view.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/select_time_view_delegate.h"
#include "app/shell/routed_window.h"
#include "app/strip_editor/add_edit_extra_sheet.h"
#include "app/strip_editor/add_elements_sheet.h"
#include "app/strip_editor/additional_crew_editor_sheet.h"
#include "app/strip_editor/edit_element_sheet.h"
#include "app/strip_editor/select_strip_sheet.h"
#include "app/strip_editor/strip_editor_host.h"
#include "app/strip_editor/strip_header_rules.h"
#include "app/strip_editor/strip_pick_list_sheet.h"
#include "brannock/views/select_date_view_delegate.h"
#include "kestrin/core/change_connections.h"
#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/character.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_group.h"
#include "kestrin/records/element.h"
#include "kestrin/records/element_script_part.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip.h"
#include "kestrin/strips/strip_field_edits.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTabBar;

namespace tarvo {

class StripCrewPane;
class StripHeaderRow;
class Document;
class EntityNotesEditing;
class SceneScriptView;

// Main thread only. Holds one use of the shown strip until another is shown or the window closes.
class StripWindow : public QWidget,
                    public RoutedWindow,
                    public StripEditorHost,
                    public LocationsViewSelectDelegate,
                    public StripPickListDelegate,
                    public SelectStripViewDelegate,
                    public SelectTimeViewDelegate,
                    public brannock::SelectDateViewDelegate,
                    public EditElementViewDelegate,
                    public AddElementViewDelegate,
                    public AddEditExtraViewDelegate,
                    public AddEditAdditionalCrewViewDelegate {
    Q_OBJECT

public:
    // The tabs, in order.
    enum Tab { Breakdown = 0, Crew, Shots, Notes, Attachments };

    StripWindow(kestrin::Production& production, Document* document, QWidget* parent = nullptr);
    ~StripWindow() override;

    // The route's "stripUUID", "stripUUIDs", "title", "sourceStripBoardUUID" and
    // "stripExtraUUID".
    void setRouteArguments(const QVariantMap& arguments) override;
    void refreshView() override {}

    // Set by the opener before the strip.
    void setStripsFrom(const QString& stripsFrom) { m_stripsFrom = stripsFrom; }
    void setStripsList(const QStringList& uuids) { m_stripsList.setUuids(uuids); }
    void setSourceStripBoardUUID(const QString& uuid) { m_sourceStripBoardUUID = uuid; }
    // The extra the window is opened for: the strip then opens on the Notes tab.
    void setStripExtraUUID(const QString& uuid) { m_stripExtraUUID = uuid; }
    const QString& stripExtraUUID() const { return m_stripExtraUUID; }
    // Where saved locations come from (the document's master database when not set).
    void setMasterData(kestrin::MasterData* master) { m_master = master; }
    // Loads and shows the strip (giving back the one shown before). A strip that is gone shows
    // an empty window that changes nothing.
    void setStripUUID(const QString& stripUUID);
    const QString& stripUUID() const { return m_stripUUID; }
    const StripsList& stripsList() const { return m_stripsList; }

    void previousStrip();
    void nextStrip();
    // Shows previous and next only where the list goes on.
    void configureStripButtons();
    // The window's menu items: previous/next follow their buttons, the stripboard items need the
    // board the window was opened from.
    bool validateMenuItem(const QString& name) const;
    // Locks or unlocks the header for the current user.
    void configureForCurrentUser();

    // Field saves, as each field's editing ends.
    void titleEdited();
    void descriptionEdited();
    void timeEdited(QLineEdit* field);
    void continuityDayEdited();
    void eighthsEdited();
    void pagesEdited();
    void listValueEdited(QComboBox* combo);
    // A pick in a header box (not while the window fills its boxes itself).
    void comboSelectionChanged(QComboBox* combo);
    // The end of typing in the phase or strip-type box.
    void phaseOrTypeTyped(QComboBox* combo);

    // Buttons that ask first. A copy ("Yes") lands right after the strip on the open window of
    // the board the window was opened from, joining the list after the strip while the window
    // keeps showing its strip; with that window closed (or opened from no board, or when that
    // window made none) it is made on no board, joins the list after the strip and is shown. The
    // boneyard ("Yes") takes the strip off the board the window was opened from, through that
    // board's open window when there is one; the strip leaves the list.
    void copyStrip();
    void sendToBoneyard();
    // A new scene strip or to-do right after this strip on the open window of the board the
    // window was opened from; nothing when that window is not open.
    void stripboardInsertSceneStrip();
    void stripboardInsertToDo();
    // What the window asks of the open window of its board for its strip.
    enum class StripBoardRequest { InsertSceneStrip, InsertToDo, Copy, MoveToBoneyard };
    // What came of it: no window of the board is open, or the open one did it or could not.
    enum class StripBoardAnswer { NoWindow, Done, Failed };
    // How the stripboard views do a request on the open window of a board. Registered by the
    // stripboard views; none by default.
    using StripBoardInserter =
        std::function<StripBoardAnswer(Document* document, const QString& stripBoardUUID,
                                       const QString& stripUUID, StripBoardRequest request)>;
    static void setStripBoardInserter(StripBoardInserter inserter);
    void removeLocation();
    void selectLocation();
    // The last question asked (null once answered).
    AlertViewController* openQuestion() const { return m_question; }

    // The scheduled time and the completed date, picked in popovers.
    void selectScheduledTime();
    void selectCompletedDate();
    void selectTimeViewWantsToCancel(SelectTimeViewController* picker) override;
    void selectTimeViewSelectedTimeForTextField(SelectTimeViewController* picker,
                                                QLineEdit* textField) override;
    void selectDateViewWantsToSelectDate(brannock::SelectDateViewController* picker,
                                         const std::optional<QDateTime>& date) override;
    void selectDateViewWantsToCancel(brannock::SelectDateViewController* picker) override;

    // Scenes: the pick list of scenes to add, of scenes to take off.
    void selectScenes();
    void selectScenesToRemove();
    void addScenes(const kestrin::RecordList<kestrin::Scene>& scenes);
    void removeScenes(const QStringList& sceneUUIDs);
    // The pick list the window opened (null when none is open).
    StripPickListSheet* openPickList() const { return m_pickList; }
    void stripPickListWantsToCancel(StripPickListSheet* sheet) override;
    void stripPickListWantsToSave(StripPickListSheet* sheet,
                                  const kestrin::RecordList<kestrin::Record>& chosen) override;
    void stripPickListWantsToAddCharacter(StripPickListSheet* sheet) override;
    // Characters chosen for the strip (asks whether to add them to scenes that lack them).
    void addCharacters(const kestrin::RecordList<kestrin::Character>& characters);

    // Locations picker.
    void locationsViewDidCancelSelection(LocationsView* view) override;
    void locationsViewDidSelectProjectLocation(LocationsView* view,
                                               const kestrin::LocationPtr& location) override;
    void locationsViewDidSelectMasterLocation(LocationsView* view,
                                              const kestrin::MasterLocationPtr& location) override;

    // Modify mode of the highlights: entering lets the user's script selections make ranges,
    // leaving stores them; remove takes every highlight off.
    void modifySelectedScriptParts();
    bool modifyingSelectedScriptParts() const { return m_modifyingSelectedScriptParts; }
    void removeHighlights();
    SceneScriptView* sceneScriptView() const { return m_sceneScriptView; }

    // The script section beside the tabs, shown or hidden as the user last chose.
    void showHideStripScriptSection();
    bool scriptSectionShown() const;

    // Tabs: each pane is built once; only the selected one's holds the strip's records.
    void selectTab(int tab);
    int selectedTab() const;

    // StripEditorHost
    kestrin::Production& production() override { return m_production; }
    kestrin::StripPtr strip() const override { return m_strip; }
    bool canManageStrip() override;
    QWidget* sheetParent() override { return this; }
    void editStripDepartmentElement(const kestrin::StripDepartmentElementPtr& element) override;
    void addElementForStripDepartment(const kestrin::StripDepartmentPtr& department) override;
    void addAdditionalCrewForStripDepartment(
        const kestrin::StripDepartmentPtr& department) override;
    void editStripDepartmentAdditionalCrew(
        const kestrin::StripDepartmentAdditionalCrewPtr& crew) override;
    void addSpecialEquipmentForStripDepartment(
        const kestrin::StripDepartmentPtr& department) override;
    void editStripDepartmentSpecialEquipment(
        const kestrin::StripDepartmentSpecialEquipmentPtr& equipment) override;
    void selectDepartmentsForDepartmentElements() override;
    void selectStripToCopyDepartmentElementsFrom() override;
    void selectScriptTextForStripDepartmentElement(
        const kestrin::StripDepartmentElementPtr& element) override;
    void clearScriptElementUnderlines() override;
    void selectCharacters(const kestrin::RecordList<kestrin::StripCharacter>& current) override;
    void editCharacter(const kestrin::StripCharacterPtr& stripCharacter) override;
    void addExtra(const kestrin::RecordList<kestrin::StripExtra>& current) override;
    void editExtra(const kestrin::StripExtraPtr& stripExtra) override;
    void saveStripExtra(const kestrin::StripExtraPtr& stripExtra) override;
    // Offers the extra just saved to the other strips of the set that lack its type.
    void checkForOtherStripsWithSameExtraTypeUUID(const QString& extraTypeUUID);
    SelectStripSheet* openStripPicker() const { return m_stripPicker; }
    void selectStripViewWantsToCancel(SelectStripSheet* sheet) override;
    void selectStripViewWantsToSaveStrips(
        SelectStripSheet* sheet, const kestrin::RecordList<kestrin::Strip>& strips) override;

    // The breakdown sheets the window presents over itself for its panes.
    void editElementViewWantsToCancel(EditElementSheet* sheet) override;
    void editElementViewWantsToSave(EditElementSheet* sheet) override;
    void addElementViewDidSave(AddElementsSheet* sheet) override;
    void addElementViewDidCancel(AddElementsSheet* sheet) override;
    void addEditExtraViewWantsToCancel(AddEditExtraSheet* sheet) override;
    void addEditExtraViewWantsToSave(AddEditExtraSheet* sheet) override;
    void addEditAdditionalCrewViewWantsToCancel(AddEditAdditionalCrewSheet* sheet) override;
    void addEditAdditionalCrewViewWantsToSaveStripDepartmentAdditionalCrew(
        AddEditAdditionalCrewSheet* sheet, const kestrin::StripDepartmentAdditionalCrewPtr& crew,
        bool addedNew) override;
    void addEditAdditionalCrewViewWantsToSaveStripDepartmentSpecialEquipment(
        AddEditAdditionalCrewSheet* sheet,
        const kestrin::StripDepartmentSpecialEquipmentPtr& equipment, bool addedNew) override;
    // The breakdown sheet on show, or null.
    QWidget* openSheet() const { return m_openSheet.data(); }

    // Gives back what the window holds; runs when it closes.
    void cleanHouse();

    // For tests.
    QLabel* lblTitle() const { return m_lblTitle; }
    QLineEdit* tfTitle() const { return m_tfTitle; }
    QLineEdit* tfDescription() const { return m_tfDescription; }
    QLineEdit* tfSetupHours() const { return m_tfSetupHours; }
    QLineEdit* tfSetupMinutes() const { return m_tfSetupMinutes; }
    QLineEdit* tfDurationHours() const { return m_tfDurationHours; }
    QLineEdit* tfDurationMinutes() const { return m_tfDurationMinutes; }
    QLineEdit* tfEighths() const { return m_tfEighths; }
    QLineEdit* tfPages() const { return m_tfPages; }
    QLineEdit* tfContinuityDay() const { return m_tfContinuityDay; }
    QLineEdit* tfLocation() const { return m_tfLocation; }
    QLineEdit* tfScheduled() const { return m_tfScheduled; }
    QLineEdit* tfTime() const { return m_tfTime; }
    QLineEdit* tfCompletedDate() const { return m_tfCompletedDate; }
    QPushButton* cmdSelectTime() const { return m_cmdSelectTime; }
    QPushButton* cmdSelectCompletedDate() const { return m_cmdSelectCompletedDate; }
    QComboBox* cmbPhase() const { return m_cmbPhase; }
    QComboBox* cmbDepartmentGroup() const { return m_cmbDepartmentGroup; }
    QComboBox* cmbIntExt() const { return m_cmbIntExt; }
    QComboBox* cmbSet() const { return m_cmbSet; }
    QComboBox* cmbDayNight() const { return m_cmbDayNight; }
    QPushButton* cmdPrevStrip() const { return m_cmdPrevStrip; }
    QPushButton* cmdNextStrip() const { return m_cmdNextStrip; }
    QPushButton* cmdCopyStrip() const { return m_cmdCopyStrip; }
    QPushButton* cmdSendToBoneyard() const { return m_cmdSendToBoneyard; }
    QPushButton* cmdInsertSceneStrip() const { return m_cmdInsertSceneStrip; }
    QPushButton* cmdInsertNonSceneStrip() const { return m_cmdInsertNonSceneStrip; }
    QPushButton* cmdAddScene() const { return m_cmdAddScene; }
    QPushButton* cmdRemoveScene() const { return m_cmdRemoveScene; }
    bool copyButtonBeforeTitle() const;
    QWidget* currentPane() const;
    // The notes or attachments tab's pane while that tab shows, else null.
    EntityNotesEditing* notesPane() const { return m_notesPane; }
    StripCrewPane* crewPane() const { return m_crewPane; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildViews();
    void observe();
    void fillCombos();
    void selectStripValues();
    // The production's strip types, by title, into m_departmentGroups.
    void loadStripTypes();
    // The strip-type box shows the strip's type; refreshStripTypes first lists the types anew.
    void selectStripType();
    void refreshStripTypes();
    void showLocation();
    // The copy button's place in the header row: before the title label or right after it.
    void showScript();
    // A changed script of one of the strip's scenes shows the script again.
    void scriptOfSceneChanged(const QString& sceneUUID);
    // The breakdown pane reads its rows again while its tab shows.
    void refreshBreakdown();
    bool stripHasCharacter(const QString& characterUUID) const;
    // Fills the window from the shown strip as it is in memory.
    void showStrip();
    // Holds the elements, characters and departments of the shown strip's breakdown rows in the
    // cache (one query each), so that the breakdown pane's titles and orders read none of them
    // one by one.
    void holdStripBreakdownRecords();
    // Asks a question beside the control; a click dismisses it, then `answer` (if set) is called
    // with the clicked button while a strip is shown.
    void showQuestion(const QString& name, const QString& title, const QString& message,
                      const QString& button1, const QString& button2, QWidget* control,
                      AlertViewController::Answer answer = {});
    // The answers of the window's questions.
    void phaseOrTypeAnswered(QComboBox* combo, AlertAnswer button);
    void removeLocationAnswered(AlertAnswer button);
    void copyStripAnswered(AlertAnswer button);
    // Does the request on the open window of the board the window was opened from; NoWindow
    // when there is no such board or window.
    StripBoardAnswer askStripBoard(StripBoardRequest request);
    void moveToBoneyardAnswered(AlertAnswer button);
    void addCharactersToSceneAnswered(AlertAnswer button);
    void addListValueAnswered(QComboBox* combo, AlertAnswer button);
    void openPickList(int mode, const QStringList& alreadyThere = {});
    void showMessage(const QString& title, const QString& message, QWidget* control);
    // A write failed: say so and show the strip as it is stored.
    void writeFailed(QWidget* control);
    void postStripChanged();
    // Runs one write of the strip in a unit of work of its own; false when it was not kept (the
    // unit put the strip back).
    bool writeStrip(const std::function<bool(kestrin::UnitOfWork&)>& write);
    // One column of the strip written; a failure is told beside `control`.
    void setStripText(kestrin::StripTextColumn column, const QString& value, QWidget* control);
    void dropPane();
    // Whether a breakdown sheet may open: the window shows a strip and no other such sheet.
    bool maySheetOpen() const;
    // Shows a breakdown sheet over the window with the window as its delegate.
    template <class Sheet>
    void showSheet(Sheet* sheet);
    // A new element's script range: the text selected in the first paragraph of the shown script
    // that has a selection; none without one (not stored).
    kestrin::ElementScriptPartPtr selectedScriptText() const;
    // A breakdown sheet saved: the pane shows the strip anew.
    void sheetSaved();
    void setLocation(const kestrin::Location& location);
    void addTypedListValue(QComboBox* combo);
    void comboSetBack(QComboBox* combo);
    kestrin::MasterData* masterData() const;
    // The strip's scenes in scene order.
    kestrin::RecordList<kestrin::Scene> scenesForStrip() const;

    kestrin::Production& m_production;
    QPointer<Document> m_document;
    kestrin::MasterData* m_master = nullptr;
    kestrin::StripPtr m_strip;
    QString m_stripUUID;
    QString m_stripsFrom;
    QString m_sourceStripBoardUUID;
    QString m_stripExtraUUID;
    StripsList m_stripsList;
    kestrin::RecordList<kestrin::DepartmentGroup> m_departmentGroups;
    kestrin::RecordList<kestrin::Element> m_heldElements;
    kestrin::RecordList<kestrin::Character> m_heldCharacters;
    kestrin::RecordList<kestrin::Department> m_heldDepartments;
    kestrin::RecordList<kestrin::Character> m_addingCharacters;
    // The values the offered copies take: those of the extra saved last.
    std::optional<kestrin::StripExtra> m_stripExtraToCopy;
    QPointer<SelectStripSheet> m_stripPicker;
    QPointer<QWidget> m_openSheet;
    bool m_skipIt = false;
    // While the board's window copies the strip for this window: the copy joins the list but is
    // not shown.
    bool m_copyingOnBoard = false;
    bool m_loaded = false;
    bool m_scriptStale = true;
    bool m_modifyingSelectedScriptParts =
        false;  // the script view waits for the section to be shown
    QPointer<AlertViewController> m_question;
    kestrin::ChangeConnections m_changes;

    // The shown tab's pane (only it holds records), or null.
    StripBreakdownPane* m_breakdownPane = nullptr;
    StripShotsPane* m_shotsPane = nullptr;
    StripCrewPane* m_crewPane = nullptr;
    EntityNotesEditing* m_notesPane = nullptr;
    QWidget* m_paneWidget = nullptr;
    // Each tab's pane, built the first time the tab shows and kept in the tab stack; the blank
    // page shows while there is no strip.
    StripBreakdownPane* m_builtBreakdownPane = nullptr;
    StripShotsPane* m_builtShotsPane = nullptr;
    StripCrewPane* m_builtCrewPane = nullptr;
    // The notes tab and the attachments tab, each a pane of its own for its delete rule.
    EntityNotesEditing* m_builtNotesPane = nullptr;
    EntityNotesEditing* m_builtAttachmentsPane = nullptr;
    QHash<int, QWidget*> m_placeholderPanes;
    QWidget* m_blankPane = nullptr;

    StripHeaderRow* m_headerRow = nullptr;
    QLabel* m_lblTitle = nullptr;
    QPushButton* m_cmdPrevStrip = nullptr;
    QPushButton* m_cmdNextStrip = nullptr;
    QPushButton* m_cmdCopyStrip = nullptr;
    QPushButton* m_cmdInsertSceneStrip = nullptr;
    QPushButton* m_cmdInsertNonSceneStrip = nullptr;
    QPushButton* m_cmdSendToBoneyard = nullptr;
    QLineEdit* m_tfTitle = nullptr;
    QLineEdit* m_tfDescription = nullptr;
    QComboBox* m_cmbPhase = nullptr;
    QComboBox* m_cmbDepartmentGroup = nullptr;
    QLineEdit* m_tfScheduled = nullptr;
    QLineEdit* m_tfLocation = nullptr;
    QPushButton* m_cmdAddLocation = nullptr;
    QPushButton* m_cmdRemoveLocation = nullptr;
    QPushButton* m_cmdOpenLocation = nullptr;
    QLabel* m_lblTime = nullptr;
    QLineEdit* m_tfTime = nullptr;
    QLineEdit* m_tfCompletedDate = nullptr;
    QPushButton* m_cmdSelectTime = nullptr;
    QPushButton* m_cmdSelectCompletedDate = nullptr;
    QPointer<class Popover> m_pickerPopover;
    QLineEdit* m_tfSetupHours = nullptr;
    QLineEdit* m_tfSetupMinutes = nullptr;
    QLineEdit* m_tfDurationHours = nullptr;
    QLineEdit* m_tfDurationMinutes = nullptr;
    QLineEdit* m_tfBreakdownHours = nullptr;
    QLineEdit* m_tfBreakdownMinutes = nullptr;
    QLineEdit* m_tfEighths = nullptr;
    QLineEdit* m_tfPages = nullptr;
    QComboBox* m_cmbIntExt = nullptr;
    QComboBox* m_cmbSet = nullptr;
    QComboBox* m_cmbDayNight = nullptr;
    QLineEdit* m_tfContinuityDay = nullptr;
    QPushButton* m_cmdAddScene = nullptr;
    QPushButton* m_cmdRemoveScene = nullptr;
    QPushButton* m_cmdModifySelectedScriptParts = nullptr;
    QPushButton* m_cmdRemoveHighlights = nullptr;
    QPointer<StripPickListSheet> m_pickList;
    QScrollArea* m_scrScript = nullptr;
    SceneScriptView* m_sceneScriptView = nullptr;
    QTabBar* m_segTab = nullptr;
    QStackedWidget* m_tbTab = nullptr;
};

}  // namespace tarvo
