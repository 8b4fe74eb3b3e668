// The add elements sheet: the departments the user may add to, the element list with its
// headings, search and ticks, the characters of a strip, the selected script text, and fields for
// new element names, their description and notes. Save books them through the form; a refusal
// is shown beside its field and the sheet stays open. The sheet keeps its last frame.

#pragma once

#include "app/common/set_element_sheet.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/strip_editor/add_elements_form.h"
#include "kestrin/core/change_connections.h"

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QListView;
class QStandardItemModel;

namespace tarvo {

class AddElementsSheet;
class Document;

class AddElementViewDelegate {
public:
    virtual ~AddElementViewDelegate() = default;
    // After a successful save, before the sheet closes its window.
    virtual void addElementViewDidSave(AddElementsSheet* sheet) = 0;
    virtual void addElementViewDidCancel(AddElementsSheet* sheet) = 0;
};

// Main thread only; the production outlives the sheet. A set's window reaches it as a
// SetElementSheet, through the window registry.
class AddElementsSheet : public QWidget, public SetElementSheet {
    Q_OBJECT

public:
    static constexpr char kFrameKey[] = "AddElementViewFrame";

    AddElementsSheet(kestrin::Production& production, AddElementsForm::Target target,
                     Document* document = nullptr, QWidget* parent = nullptr);
    ~AddElementsSheet() override;

    // The frame a stored text gives: the stored one when at least 1000 by 400, else the
    // origin with 1000 by 400.
    static QRect frameFromStoredText(const QString& text, const QPoint& origin);
    static QString storedTextForFrame(const QRect& frame);

    void setDelegate(AddElementViewDelegate* delegate) { m_delegate = delegate; }
    // Starts over on the set.
    void setSceneLocation(const kestrin::SceneLocationPtr& sceneLocation,
                          std::function<void()> saved) override;
    QDialog* presentAsSheet(QWidget* window);
    void save();
    void cancel();

    AddElementsForm& form() { return *m_form; }
    QLineEdit* tfElement() const { return m_tfElement; }
    QLineEdit* tfSearchElement() const { return m_tfSearchElement; }
    QListView* tvElements() const { return m_tvElements; }
    QListView* tvDepartments() const { return m_tvDepartments; }
    AlertViewController* currentAlert() const { return m_alert.data(); }
    // Reloads the element list from the form (also after a tick or search).
    void refreshElements();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each element row as high as its title wrapped in the list's width.
    void measureElementRows();
    // Builds the form for the target and fills the widgets from it.
    void loadForm(AddElementsForm::Target target);
    void reloadDepartments();
    void reloadCharacters();
    void storeFrame();
    void closeWindow();

    kestrin::Production& m_production;
    std::unique_ptr<AddElementsForm> m_form;
    QPointer<Document> m_document;
    AddElementViewDelegate* m_delegate = nullptr;
    std::function<void()> m_saved;
    QLabel* m_lblHeading = nullptr;
    QLabel* m_lblNotesLabel = nullptr;
    QLabel* m_lblSelectedScriptText = nullptr;
    QLineEdit* m_tfSearchElement = nullptr;
    QLineEdit* m_tfScriptText = nullptr;
    QListView* m_tvDepartments = nullptr;
    QListView* m_tvElements = nullptr;
    QListView* m_tvCharacters = nullptr;
    QStandardItemModel* m_departments = nullptr;
    QStandardItemModel* m_elements = nullptr;
    QStandardItemModel* m_characters = nullptr;
    QLineEdit* m_tfElement = nullptr;
    QLineEdit* m_tfElementDescription = nullptr;
    QLineEdit* m_tfNotes = nullptr;
    QPointer<AlertViewController> m_alert;
    bool m_filling = false;
    kestrin::ChangeConnections m_changes;
};

}  // namespace tarvo
