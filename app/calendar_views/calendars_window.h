// The production's Calendars window: the list of calendars in an "Active" and an "Inactive"
// section, the add, copy and delete buttons the user is given, the add-calendar sheet, and
// opening a calendar in its editor (which closes this window).

#pragma once

#include "app/calendar_views/calendars_list.h"
#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/routed_window.h"
#include "kestrin/core/change_connections.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListView;
class QPushButton;

namespace tarvo {

class CalendarsListModel;
class Document;
class ListWindowChrome;
class Popover;

// Main thread only. The production outlives the window.
class CalendarsWindow : public QWidget, public RoutedWindow {
    Q_OBJECT

public:
    CalendarsWindow(kestrin::Production& production, Document* document, QWidget* parent = nullptr);
    ~CalendarsWindow() override;

    void setRouteArguments(const QVariantMap& arguments) override;
    void refreshView() override;
    void cleanHouse();
    void configureButtons();

    CalendarsList& list() { return m_list; }
    QListView* tvCalendars() const { return m_tvCalendars; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdCopy() const { return m_cmdCopy; }
    QPushButton* cmdDelete() const { return m_cmdDelete; }
    int selectedRow() const;
    void selectRow(int row);

    // The add-calendar sheet's Save: a blank title is refused with an alert; answers whether the
    // calendar was made (it is then opened in its editor).
    bool saveCalendar(const QString& title, const QString& description, bool active);
    void openCalendarAtRow(int row);
    void copyCalendar();
    // Asks first; "Yes" deletes (confirmDelete does it without asking).
    void deleteCalendar();
    bool confirmDelete();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void openAddSheet();
    void showFailure();
    void answerDelete(AlertAnswer button);

    kestrin::Production& m_production;
    QPointer<Document> m_document;
    CalendarsList m_list;
    CalendarsListModel* m_model = nullptr;
    ListWindowChrome* m_chrome = nullptr;
    kestrin::ChangeConnections m_changes;
    QListView* m_tvCalendars = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdCopy = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
