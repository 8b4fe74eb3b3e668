// The breakdown tab of the strip window: the strip's cast, extras and departments in one list,
// with the buttons each row's rights allow, confirmations before anything is removed, the
// departments dragged into a new order, and the add-department and copy-from-strip buttons. The
// strip editor hosts it and presents every sheet it asks for.

#pragma once

#include "app/breakdown/strip_breakdown.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/dialogs/shown_alert.h"
#include "app/strip_editor/edit_element_sheet.h"
#include "app/strip_editor/edit_strip_character_view_controller.h"
#include "app/strip_editor/strip_editor_host.h"
#include "kestrin/core/change_connections.h"

#include <QListView>
#include <QPointer>
#include <QWidget>
#include <functional>

class QPushButton;

namespace tarvo {

class StripBreakdownDelegate;
class StripBreakdownModel;

// The pane's list: it takes a drop only where the breakdown's rule allows it.
class StripBreakdownListView : public QListView {
    Q_OBJECT

public:
    StripBreakdownListView(StripBreakdown& breakdown, QWidget* parent = nullptr);
    // The drop row and whether the point is onto a row rather than between rows.
    std::pair<int, bool> dropPlace(const QPoint& point) const;

Q_SIGNALS:
    void departmentsDropped(const QStringList& texts, int row);

protected:
    // Rows wrap their texts: a new width lays them out again.
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    StripBreakdown& m_breakdown;
};

// Main thread only; the host outlives the pane.
class StripBreakdownPaneWidget : public QWidget,
                                 public StripBreakdownPane,
                                 public EditElementViewDelegate,
                                 public EditStripCharacterViewDelegate {
    Q_OBJECT

public:
    explicit StripBreakdownPaneWidget(StripEditorHost& host, QWidget* parent = nullptr);
    ~StripBreakdownPaneWidget() override;

    // --- StripBreakdownPane ---------------------------------------------------------------------
    QWidget* widget() override { return this; }
    void setStrip(const kestrin::StripPtr& strip) override;
    void refreshDepartmentElements() override;
    void cleanHouse() override;
    void setCanAddDepartment(bool allowed) override;
    void scrollToStripDepartmentAdditionalCrewUUID(const QString& uuid) override;
    void scrollToStripDepartmentSpecialEquipmentUUID(const QString& uuid) override;
    void departmentsChosen(const QStringList& departmentUUIDs) override;
    void stripToCopyChosen(const QString& stripUUID) override;

    // The edit element sheet's answers: a save writes the element and the row, then the row is
    // drawn and measured again.
    void editElementViewWantsToCancel(EditElementSheet* sheet) override;
    void editElementViewWantsToSave(EditElementSheet* sheet) override;
    // The strip character editor's answers: a save (written already) draws the row again.
    void editStripCharacterViewWantsToCancel(EditStripCharacterViewController* editor) override;
    void editStripCharacterViewWantsToSave(EditStripCharacterViewController* editor) override;

    // The add buttons of the cast and extras headings: the strip's characters or extras go to
    // the host, whose picker or extra sheet leaves them out.
    void stripCharactersExtrasDividerWantsToAddCharacter();
    void stripCharactersExtrasDividerWantsToAddExtra();

    // The buttons a row shows, rightmost first; a click on one of them (also for tests).
    QStringList buttonsForRow(int row) const;
    void rowButtonClicked(int row, const QString& button);
    // The tool tip of a row's delete button: a line's kind, "" for other rows.
    QString deleteToolTip(int row) const;
    // The double-click on a row.
    void editRow(int row);

    StripBreakdown& breakdown() { return m_breakdown; }
    StripBreakdownListView* tvDepartmentElements() const { return m_view; }
    StripBreakdownDelegate* delegate() const { return m_delegate; }
    QPushButton* cmdAddDepartment() const { return m_cmdAddDepartment; }
    AlertViewController* currentAlert() const { return m_shownAlert.alert(); }

private:
    void reload();
    // Tells that a change to the strip's breakdown could not be saved.
    void tellChangeNotSaved();
    // Rows of a retitled extra type or department are drawn again.
    void observeTitles();
    void redrawRows(const std::function<bool(const StripBreakdownRow&)>& matches);
    // Asks before the row goes; a "Yes" removes it by its kind and key.
    void confirmRemoval(int row, const QString& name, const QString& title, const QString& message);
    void removeRow(StripBreakdownRow::Kind kind, const QString& key);
    void scrollToRow(int row);

    StripEditorHost& m_host;
    StripBreakdown m_breakdown;
    StripBreakdownModel* m_model = nullptr;
    StripBreakdownDelegate* m_delegate = nullptr;
    StripBreakdownListView* m_view = nullptr;
    QPushButton* m_cmdAddDepartment = nullptr;
    QPushButton* m_cmdCopyFromStrip = nullptr;
    ShownAlert m_shownAlert;
    QString m_addingElementForStripDepartment;
    kestrin::ChangeConnections m_changes;
};

}  // namespace tarvo
