// The extras window of a production: its extra types by title with a search field; the file
// owner adds types and deletes those no shoot day uses (with their extras on every strip); a
// double click or a row's open button opens a type in its editor. A type deleted in its editor
// leaves the list, and one changed there shows its new texts.

#pragma once

#include "app/characters/extra_types_model.h"
#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/routed_window.h"
#include "kestrin/core/change_connections.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QLineEdit;
class QListView;
class QPushButton;

namespace tarvo {

class Document;

// Main thread only. The production outlives the window.
class ExtraTypesWindow : public QWidget, public RoutedWindow {
    Q_OBJECT

public:
    ExtraTypesWindow(kestrin::Production& production, Document* document,
                     QWidget* parent = nullptr);
    ~ExtraTypesWindow() override;

    void setRouteArguments(const QVariantMap& arguments) override { Q_UNUSED(arguments); }
    void refreshView() override;
    void configureForCurrentUser();
    void addExtraType();
    // Opens the delete question for the selected type; the answer deletes that type.
    void deleteExtraType();

    ExtraTypesModel& model() { return *m_model; }
    QListView* listView() const { return m_list; }
    QLineEdit* searchField() const { return m_search; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* deleteButton() const { return m_delete; }

protected:
    // Closing stops the notifications and gives the records back.
    void closeEvent(QCloseEvent* event) override;

private:
    // The answer to the delete question: "Yes" (button 2) deletes the record asked about.
    void deleteExtraTypeAnswered(AlertAnswer button);
    void openExtraType(const QString& extraTypeUUID);
    void showMessage(const QString& title, const QString& message);

    kestrin::Production& m_production;
    QPointer<Document> m_document;
    std::unique_ptr<ExtraTypesModel> m_model;
    QListView* m_list = nullptr;
    QLineEdit* m_search = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QString m_extraTypeToDelete;
    kestrin::ChangeConnections m_changes;
};

}  // namespace tarvo
