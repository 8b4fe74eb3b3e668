// The editor of one set in a window of its own: its title in capitals (refused while another live
// set has it), its scenes, the strips holding them and its elements under their departments, with
// the delete of an element, its notes and attachments, and previous and next through the list it
// was opened from.

#pragma once

#include "app/locations/set_lists.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/dialogs/shown_alert.h"
#include "app/shell/routed_window.h"
#include "kestrin/core/change_connections.h"
#include "kestrin/records/scene_location.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace tarvo {

class Document;
class EntityNotesEditing;

// Main thread only. The production outlives the window.
class SetWindow : public QWidget, public RoutedWindow {
    Q_OBJECT

public:
    SetWindow(kestrin::Production& production, Document* document, QWidget* parent = nullptr);
    ~SetWindow() override;

    // "sceneLocationUUID", "sceneLocations" (the list's keys) and "from" (the list's name).
    void setRouteArguments(const QVariantMap& arguments) override;
    void refreshView() override {}
    // Loads a set, giving back the one shown before.
    void setSceneLocationUUID(const QString& sceneLocationUUID);
    void setSetsList(const QStringList& keys, const QString& from);
    const kestrin::SceneLocationPtr& sceneLocation() const { return m_sceneLocation; }
    void cleanHouse();
    // The title field's editing ended.
    void titleEdited();
    void previousSet();
    void nextSet();
    // Opens the row's strip in the strip window, stepping through the set's strips.
    void openStrip(int row);
    // Opens the add-element sheet on the set; a save shows the new rows.
    void addSetElement();
    // Asks whether to delete the selected element row; "Yes" deletes that row.
    void askToDeleteElement();

    QLabel* heading() const { return m_heading; }
    QLineEdit* titleField() const { return m_title; }
    QListWidget* scenesList() const { return m_scenes; }
    QListWidget* stripsList() const { return m_strips; }
    QListWidget* elementsList() const { return m_elements; }
    QPushButton* previousButton() const { return m_previous; }
    QPushButton* nextButton() const { return m_next; }
    QPushButton* addElementButton() const { return m_addElement; }
    QPushButton* deleteElementButton() const { return m_deleteElement; }
    QTabWidget* tabs() const { return m_tabs; }
    EntityNotesEditing* notesPane() const { return m_notesPane; }
    AlertViewController* currentAlert() const { return m_shownAlert.alert(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fill();
    void refreshElements();
    void configureForCurrentUser();
    void configureSetButtons();
    void setTitle();
    void stepBy(int step);
    void deleteElementAnswered(const QString& rowUUID, AlertAnswer button);

    kestrin::Production& m_production;
    QPointer<Document> m_document;
    SetLists m_lists{m_production};
    kestrin::SceneLocationPtr m_sceneLocation;
    QStringList m_setsList;
    QString m_setsFrom;
    ShownAlert m_shownAlert;
    kestrin::ChangeConnections m_changes;

    QLabel* m_heading = nullptr;
    QLineEdit* m_title = nullptr;
    QTabWidget* m_tabs = nullptr;
    QListWidget* m_scenes = nullptr;
    QListWidget* m_elements = nullptr;
    QListWidget* m_strips = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_addElement = nullptr;
    QPushButton* m_deleteElement = nullptr;
    EntityNotesEditing* m_notesPane = nullptr;
};

}  // namespace tarvo
