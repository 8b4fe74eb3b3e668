// The editor of one location, production or saved, in a window of its own: name, address with
// the country, phone and fax, the navigation text, four directions, description, notes, setting,
// permit, hospital, parking and transport texts, seven weekday boxes, the eight map buttons, and
// the location's notes, attachments and availability dates.
// Every edit is stored the moment it ends, one write each; a write that fails shows the stored
// value again and says so. The window does not close while the name is blank; closing a new
// production location with "Add to saved locations" copies it, with its files, into the user's
// saved locations.

#pragma once

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/dialogs/shown_alert.h"
#include "app/shell/routed_window.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/location.h"
#include "kestrin/records/master_location.h"
#include "kestrin/type_lists/country_table.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tarvo {

class AlertViewController;
class ApplicationServices;
class Document;
class EntityNotesEditing;
class LocationAvailabilityPane;
class MultiLineField;

// Main thread only. Holds one use of the record it shows until it closes; the databases outlive
// it.
class LocationWindow : public QWidget, public RoutedWindow {
    Q_OBJECT

public:
    // The eight map buttons, in the order they stand.
    enum MapButton {
        ShowOnMap,
        ShowHospitalOnMap,
        ShowParkingOnMap,
        ShowSubwayOnMap,
        ShowOnWebMap,
        ShowHospitalOnWebMap,
        ShowParkingOnWebMap,
        ShowSubwayOnWebMap,
        kMapButtons
    };

    LocationWindow(ApplicationServices& services, Document* document, QWidget* parent = nullptr);
    ~LocationWindow() override;

    // "locationUUID" (a production location) or "masterLocationUUID" (a saved one).
    void setRouteArguments(const QVariantMap& arguments) override;
    void refreshView() override {}

    // The record shown; the window takes one use of it, given back when it closes.
    void setLocation(const kestrin::LocationPtr& location);
    void setMasterLocation(const kestrin::MasterLocationPtr& location);
    const kestrin::LocationPtr& location() const { return m_location; }
    const kestrin::MasterLocationPtr& masterLocation() const { return m_masterLocation; }
    // The window shows a record made just before it: a production one offers the saved-list box.
    void setAddingAsNewLocation(bool adding);
    bool addingAsNewLocation() const { return m_adding; }
    bool canManageLocation() const;
    // Ends the edit in progress; false, with the reason shown, while the window may not close.
    bool windowShouldClose();
    // Opens a map page once its place is found; the desktop's browser unless replaced (tests).
    void setUrlOpener(std::function<void(const QUrl&)> opener) { m_openUrl = std::move(opener); }

    // The field of a column ("LocationName", "Address1", ...), a line or a multi-line field.
    QWidget* field(const char* column) const;
    QComboBox* countryBox() const { return m_country; }
    QCheckBox* permitBox() const { return m_permit; }
    QCheckBox* weekdayBox(int day) const { return m_weekdays[static_cast<size_t>(day)]; }
    QCheckBox* addToSavedBox() const { return m_addToSaved; }
    QPushButton* mapButton(MapButton button) const {
        return m_mapButtons[static_cast<size_t>(button)];
    }
    QLabel* heading() const { return m_heading; }
    QTabWidget* tabs() const { return m_tabs; }
    // The notes and attachments of the record shown; null while none is.
    EntityNotesEditing* notesPane() const { return m_notesPane; }
    LocationAvailabilityPane* availabilityPane() const { return m_availabilityPane; }
    AlertViewController* currentAlert() const { return m_shownAlert.alert(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Field {
        const char* column;
        QLineEdit* line = nullptr;
        MultiLineField* multi = nullptr;
    };

    void build();
    QWidget* buildAddressPage();
    QWidget* buildDetailsPage();
    QWidget* buildMapsPage();
    void addField(QFormLayout* form, const char* column, const QString& label, bool multiLine);
    kestrin::RecordPtr record() const;
    void fill();
    // The stored country selected in the box (no entry for none).
    void showStoredCountry(const kestrin::Record& shown);
    // The notes and attachments pane of the record shown, in place of the last one's.
    void showNotesPane();
    // "<file> - Location - <name>", or "... - Saved Location - ..." for a saved location given to
    // a production's window, until its name is edited.
    void setWindowTitleFromName(bool nameEdited);
    void configureForCurrentUser();
    void fieldEdited(const Field& field);
    // The country of the box's entry stored, "" for none (-1: a typed text naming no country).
    void countryChosen(int index);
    void boxClicked(QCheckBox* box, const char* column);
    void showOnMap(MapButton button);
    // Whether the window may close: copied, or a saved name took it; a failure is told.
    bool copyToSavedLocations();
    void cleanHouse();

    ApplicationServices& m_services;
    QPointer<Document> m_document;
    kestrin::LocationPtr m_location;
    kestrin::MasterLocationPtr m_masterLocation;
    bool m_adding = false;
    bool m_skip = false;
    std::vector<kestrin::BuiltInCountry> m_countries;
    std::vector<Field> m_fields;
    ShownAlert m_shownAlert;
    std::function<void(const QUrl&)> m_openUrl;

    QLabel* m_heading = nullptr;
    QTabWidget* m_tabs = nullptr;
    EntityNotesEditing* m_notesPane = nullptr;
    LocationAvailabilityPane* m_availabilityPane = nullptr;
    QComboBox* m_country = nullptr;
    QCheckBox* m_permit = nullptr;
    std::array<QCheckBox*, 7> m_weekdays{};
    QCheckBox* m_addToSaved = nullptr;
    std::array<QPushButton*, kMapButtons> m_mapButtons{};
};

}  // namespace tarvo
