// The elements window of a production: the elements the user may see grouped by default
// department, and the selected element's title, description and tabs (strips by department,
// strips, characters, linked elements, default departments), with the questions that guard
// deletes, duplicate titles and default departments carried into strips.

#pragma once

#include "app/breakdown/elements_list.h"
#include "app/breakdown/link_elements_sheet.h"
#include "app/common/elements_window_route.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/dialogs/shown_alert.h"
#include "app/shell/routed_window.h"

#include <QPointer>
#include <QSet>
#include <QWidget>
#include <functional>

class QAbstractItemView;
class QHBoxLayout;
class QLineEdit;
class QListView;
class QPushButton;
class QStandardItemModel;
class QTabWidget;

namespace tarvo {

class Document;
class ElementStripRowsModel;
class ElementsListModel;

// Main thread only; the production outlives the window.
class ElementsWindow : public QWidget, public RoutedWindow, public LinkElementsViewDelegate {
    Q_OBJECT

public:
    ElementsWindow(kestrin::Production& production, Document* document, QWidget* parent = nullptr);
    ~ElementsWindow() override;

    void setRouteArguments(const QVariantMap& arguments) override;
    void refreshView() override;
    void routeRepeated(const QVariantMap& arguments) override;

    // Selects the first row showing the element; nothing when it is not listed.
    void selectElement(const QString& elementUUID);
    void addElement();
    void deleteElement();
    void titleEditingEnded();
    void descriptionEditingEnded();
    void defaultDepartmentToggled(const QString& departmentUUID);
    // The link sheet over the selected element; null without one.
    LinkElementsSheet* addLinkedElement();
    // Asks before the selected linked row's link goes.
    void deleteLinkedElement();
    void linkElementsViewWantsToCancel(LinkElementsSheet* sheet) override;
    void linkElementsViewWantsToLinkSelectedElements(
        LinkElementsSheet* sheet, const kestrin::RecordList<kestrin::Element>& elements) override;

    ElementsList& list() { return m_list; }
    QListView* tvElements() const { return m_tvElements; }
    // The selected element's box and its widgets, built when first asked for.
    QWidget* bxElement() { return elementBox(); }
    QLineEdit* tfTitle() { return elementBox(), m_tfTitle; }
    QLineEdit* tfDescription() { return elementBox(), m_tfDescription; }
    QTabWidget* tabs() { return elementBox(), m_tabs; }
    QListView* tvLinkedElements() { return elementBox(), m_tvLinkedElements; }
    QPushButton* cmdAddLinkedElement() { return elementBox(), m_cmdAddLinkedElement; }
    AlertViewController* currentAlert() const { return m_shownAlert.alert(); }

protected:
    // Activation reads the in-use marks again once the file was written since they were read: the
    // marks held follow this window's notifications, and what other windows changed meanwhile
    // shows as the user comes back.
    void changeEvent(QEvent* event) override;

private:
    // The box is hidden until an element is selected: it is built then, so that opening the window
    // makes only what it shows.
    QWidget* elementBox();
    void hideElementBox();
    void elementSelected(int row);
    void fillDetails();
    void configureButtons();
    void linkedSelectionChanged();
    // A new alert, the one the window shows; a click dismisses it, and a click of button 2
    // ("Yes") then calls `onYes`.
    AlertViewController* newAlert(const QString& name, const QString& title, const QString& message,
                                  const QString& button1, const QString& button2,
                                  std::function<void()> onYes);
    // Shows such an alert beside `anchor`.
    void showAlert(const QString& name, const QString& title, const QString& message,
                   const QString& button1, const QString& button2, QWidget* anchor,
                   std::function<void()> onYes = {});
    // Asks "No"/"Yes" beside the row of the view (beside the view when the row is not shown).
    void askAtRow(const QString& name, const QString& title, const QString& message,
                  QAbstractItemView* view, int row, std::function<void()> onYes);
    // A double click opens the strip among the tab's strips of its type; the row's open button
    // among all the tab's strips.
    void openStripAt(int row, bool departmentsTab, bool sameTypeOnly = true);
    void openCharacterAt(int row);

    kestrin::Production& m_production;
    QPointer<Document> m_document;
    ElementsList m_list;
    ElementsListModel* m_model = nullptr;
    QHBoxLayout* m_columns = nullptr;  // the list, then the element's box
    QListView* m_tvElements = nullptr;
    QPushButton* m_cmdAddElement = nullptr;
    QPushButton* m_cmdDeleteElement = nullptr;
    QWidget* m_bxElement = nullptr;
    QLineEdit* m_tfTitle = nullptr;
    QLineEdit* m_tfDescription = nullptr;
    QTabWidget* m_tabs = nullptr;
    ElementStripRowsModel* m_departmentsTab = nullptr;
    ElementStripRowsModel* m_stripsTab = nullptr;
    QStandardItemModel* m_charactersTab = nullptr;
    QStandardItemModel* m_linkedTab = nullptr;
    QListView* m_tvLinkedElements = nullptr;
    QPushButton* m_cmdAddLinkedElement = nullptr;
    QPushButton* m_cmdDeleteLinkedElement = nullptr;
    QStandardItemModel* m_defaultsTab = nullptr;
    QListView* m_tvDefaultDepartments = nullptr;
    ShownAlert m_shownAlert;
    QString m_pendingElement;
    // The strips changed since the element was picked: their departments-tab rows show the strip
    // as the strips tab does (its title, its description, its date as stored) until the element
    // is picked again.
    QSet<QString> m_changedStrips;
    bool m_filling = false;
};

}  // namespace tarvo
