/*
 * Edits one location, of the production or a saved one, and writes a change to the record when a
 * field is left or a box is clicked; there is no separate save. setLocation and setMasterLocation
 * release the earlier record before retaining the next, so at most one of m_location and
 * m_masterLocation is set, and record() hands it to the shared code. m_fields ties the text fields
 * to column names, read by fill and written by fieldEdited. m_skip mutes handlers while code sets
 * widgets. Closing ends the last edit, requires a name and may copy the location to the saved
 * ones.
 */
#include "app/locations/location_window.h"

#include "app/common/typed_title_box.h"
#include "app/locations/address_lookup.h"
#include "app/locations/location_availability_pane.h"
#include "app/locations/location_maps.h"
#include "app/locations/multi_line_field.h"
#include "app/locations/tr.h"
#include "app/notes_views/entity_notes_editing.h"
#include "app/notes_views/note_row_delegate.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/change_not_saved.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/document.h"
#include "kestrin/breakdown/location_writes.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/repository.h"
#include "kestrin/notes/attachment_repository.h"
#include "kestrin/records/participant.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvo {

namespace {

using locations::Tr;

// Sunday comes first, as in the captions of buildDetailsPage. One index serves this array, the
// captions and m_weekdays, so the three must keep the same order.
constexpr std::array<const char*, 7> kWeekdayColumns{"SundayFlag",    "MondayFlag",   "TuesdayFlag",
                                                     "WednesdayFlag", "ThursdayFlag", "FridayFlag",
                                                     "SaturdayFlag"};

QString objectNameText(const char* name) {
    return QString::fromLatin1(name);
}

// The name is looked up in the record's own table, so the same field code serves a production
// location and a saved one without relying on equal column numbers.
int columnOf(const kestrin::Record& record, const char* column) {
    return static_cast<int>(record.table().columnNumberForColumnName(std::string_view(column)));
}

}  // namespace

LocationWindow::LocationWindow(ApplicationServices& services, Document* document, QWidget* parent)
    : QWidget(parent),
      m_services(services),
      m_document(document),
      m_countries(kestrin::countries()),
      m_openUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("locationWindowController"));
    // Closing deletes the window, so an answer that arrives later, such as that of the address
    // lookup in showOnMap, must not count on it.
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    resize(640, 620);
}

// cleanHouse reaches into the two panes. They are children of the window and still exist here, as
// QWidget's destructor deletes them only after this body.
LocationWindow::~LocationWindow() {
    m_shownAlert.dismiss();
    cleanHouse();
}

void LocationWindow::build() {
    auto* layout = new QVBoxLayout(this);
    m_heading = newBoldLabel(Tr::tr("Location"), this);
    layout->addWidget(m_heading);
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(buildAddressPage(), Tr::tr("Address"));
    m_tabs->addTab(buildDetailsPage(), Tr::tr("Details"));
    m_tabs->addTab(buildMapsPage(), Tr::tr("Directions"));
    m_availabilityPane = new LocationAvailabilityPane(m_tabs);
    // Selecting a row in one of the three lists clears the other two.
    connect(m_availabilityPane->datesList(), &QListWidget::itemSelectionChanged, this, [this] {
        // Only a selection clears the other lists. Clearing one also sends a change signal, and
        // without the test for an empty selection the lists would answer each other's clearing.
        if (m_notesPane && !m_availabilityPane->datesList()->selectedItems().isEmpty()) {
            m_notesPane->clearSelection();
        }
    });
    // Notes and Attachments have no tab yet: their pane needs a record, and showNotesPane puts
    // them in front of this tab.
    m_tabs->addTab(m_availabilityPane, Tr::tr("Availability"));
    layout->addWidget(m_tabs, 1);
    m_addToSaved = new QCheckBox(Tr::tr("Add to saved locations"), this);
    m_addToSaved->setVisible(false);
    layout->addWidget(m_addToSaved);
}

// Makes the widget for one column, puts it in the form and records the pair in m_fields. Exactly
// one of field.line and field.multi is set, and the other methods tell the two kinds apart by
// testing field.line.
void LocationWindow::addField(QFormLayout* form, const char* column, const QString& label,
                              bool multiLine) {
    Field field{column};
    QWidget* widget = nullptr;
    if (multiLine) {
        field.multi = new MultiLineField(form->parentWidget());
        // Tab moves on to the next field, as it does from a one-line field, instead of being typed
        // into the text.
        field.multi->setTabChangesFocus(true);
        field.multi->setFixedHeight(54);
        widget = field.multi;
    } else {
        field.line = new QLineEdit(form->parentWidget());
        widget = field.line;
    }
    widget->setObjectName(objectNameText(column));
    form->addRow(label, widget);
    m_fields.push_back(field);
    // The handler keeps the position and not a reference, because m_fields still grows while the
    // pages are built and may move its elements.
    const size_t at = m_fields.size() - 1;
    const auto edited = [this, at] { fieldEdited(m_fields[at]); };
    if (field.line) {
        connect(field.line, &QLineEdit::editingFinished, this, edited);
    } else {
        connect(field.multi, &MultiLineField::editingFinished, this, edited);
    }
}

QWidget* LocationWindow::buildAddressPage() {
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    addField(form, "LocationName", Tr::tr("Name"), false);
    addField(form, "Address1", Tr::tr("Address"), false);
    addField(form, "Address2", QString(), false);
    addField(form, "Address3", QString(), false);
    addField(form, "City", Tr::tr("City"), false);
    addField(form, "State", Tr::tr("State"), false);
    addField(form, "PostalCode", Tr::tr("Postal Code"), false);
    m_country = new QComboBox(page);
    m_country->setObjectName(QStringLiteral("cmbCountry"));
    // The entries stand in the order of m_countries, so the box's index is also the index into
    // that list; countryChosen and showStoredCountry both depend on it.
    for (const auto& country : m_countries) {
        m_country->addItem(country.countryName);
    }
    // A country is picked, or typed: the whole name exactly chooses it, another text none.
    takeTypedTitles(m_country, UnknownTitle::ChoosesNothing);
    form->addRow(Tr::tr("Country"), m_country);
    connect(m_country, &QComboBox::activated, this, &LocationWindow::countryChosen);
    // lineEdit() is null for a box that is not editable, so this connection has to come after
    // takeTypedTitles.
    connect(m_country->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { countryChosen(m_country->currentIndex()); });
    addField(form, "Phone", Tr::tr("Phone"), false);
    addField(form, "Fax", Tr::tr("Fax"), false);
    addField(form, "NavigationLocation", Tr::tr("GPS / Navigation"), false);
    return page;
}

QWidget* LocationWindow::buildDetailsPage() {
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    addField(form, "Description", Tr::tr("Description"), true);
    addField(form, "Notes", Tr::tr("Notes"), true);
    addField(form, "Setting", Tr::tr("Setting"), false);
    m_permit = new QCheckBox(Tr::tr("Permit required"), page);
    form->addRow(QString(), m_permit);
    // Connected to clicked and not to toggled: setChecked, as called by fill, does not send
    // clicked, so showing a record writes nothing back.
    connect(m_permit, &QCheckBox::clicked, this,
            [this] { boxClicked(m_permit, "PermitRequiredFlag"); });
    addField(form, "PermitInstructions", Tr::tr("Permit"), true);
    auto* days = new QHBoxLayout;
    const QStringList names{Tr::tr("Sun"), Tr::tr("Mon"), Tr::tr("Tue"), Tr::tr("Wed"),
                            Tr::tr("Thu"), Tr::tr("Fri"), Tr::tr("Sat")};
    for (size_t day = 0; day < m_weekdays.size(); ++day) {
        auto* box = new QCheckBox(names[static_cast<int>(day)], page);
        box->setObjectName(objectNameText(kWeekdayColumns[day]));
        m_weekdays[day] = box;
        days->addWidget(box);
        connect(box, &QCheckBox::clicked, this,
                [this, box, day] { boxClicked(box, kWeekdayColumns[day]); });
    }
    form->addRow(Tr::tr("Available"), days);
    return page;
}

QWidget* LocationWindow::buildMapsPage() {
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    auto* directions = new QTabWidget(page);
    const char* const columns[] = {"Directions1", "Directions2", "Directions3", "Directions4"};
    for (int tab = 0; tab < 4; ++tab) {
        auto* holder = new QWidget(directions);
        auto* inner = new QFormLayout(holder);
        inner->setContentsMargins(2, 2, 2, 2);
        // addField takes the new widget's parent from the form, so `inner` has to be laid on its
        // holder before this call.
        addField(inner, columns[tab], QString(), true);
        directions->addTab(holder, Tr::tr("Directions %1").arg(tab + 1));
    }
    form->addRow(directions);
    addField(form, "NearestHospitalName", Tr::tr("Hospital"), false);
    addField(form, "NearestHospital", Tr::tr("Hospital Address"), true);
    addField(form, "ParkingInstructions", Tr::tr("Parking"), true);
    addField(form, "ParkingAddress", Tr::tr("Parking Address"), true);
    addField(form, "NearestSubwayBusStop", Tr::tr("Subway/Bus"), true);
    addField(form, "TransportationInstructions", Tr::tr("Transportation"), true);
    auto* grid = new QGridLayout;
    // The captions, the MapButton values and the places in showOnMap go by the same index. The
    // grid has four to a row: button 5, "Hospital Web Map", lands in row 1, column 1, right below
    // "Hospital Map" at index 1.
    const QString captions[] = {Tr::tr("Map"),
                                Tr::tr("Hospital Map"),
                                Tr::tr("Parking Map"),
                                Tr::tr("Subway Map"),
                                Tr::tr("Web Map"),
                                Tr::tr("Hospital Web Map"),
                                Tr::tr("Parking Web Map"),
                                Tr::tr("Subway Web Map")};
    for (int button = 0; button < kMapButtons; ++button) {
        auto* push = new QPushButton(captions[button], page);
        push->setToolTip(button < ShowOnWebMap
                             ? Tr::tr("Directions to the place the address lookup finds")
                             : Tr::tr("Directions to the address as written"));
        m_mapButtons[static_cast<size_t>(button)] = push;
        grid->addWidget(push, button / 4, button % 4);
        connect(push, &QPushButton::clicked, this,
                [this, button] { showOnMap(static_cast<MapButton>(button)); });
    }
    form->addRow(grid);
    return page;
}

// A production location goes before a saved one. Without its key or without an open production the
// saved key is tried, and when that can't be used either the window stays as it is.
void LocationWindow::setRouteArguments(const QVariantMap& arguments) {
    const QString key = arguments.value(QStringLiteral("locationUUID")).toString();
    kestrin::Production* production = m_document ? m_document->currentProduction() : nullptr;
    if (!key.isEmpty() && production) {
        setLocation(kestrin::getRecordForUUID<kestrin::Location>(*production, key));
        return;
    }
    const QString saved = arguments.value(QStringLiteral("masterLocationUUID")).toString();
    if (!saved.isEmpty() && m_services.masterData()) {
        setMasterLocation(
            kestrin::getRecordForUUID<kestrin::MasterLocation>(*m_services.masterData(), saved));
    }
}

void LocationWindow::cleanHouse() {
    // The notes pane is null until a record has been shown, while the availability pane exists
    // from build() on.
    if (m_notesPane) {
        m_notesPane->cleanHouse();
    }
    m_availabilityPane->cleanHouse();
    // The record is released to the owner it was retained in, which is why the pointers are reset
    // only at the end.
    if (m_location && m_location->owner()) {
        kestrin::releaseRecords(*m_location->owner(),
                                kestrin::RecordList<kestrin::Location>{m_location}, false);
    }
    if (m_masterLocation && m_masterLocation->owner()) {
        kestrin::releaseRecords(*m_masterLocation->owner(),
                                kestrin::RecordList<kestrin::MasterLocation>{m_masterLocation},
                                false);
    }
    m_location.reset();
    m_masterLocation.reset();
}

void LocationWindow::setLocation(const kestrin::LocationPtr& location) {
    // Releases what the window held, also when `location` is null; the window then has no record,
    // and the null tests in the methods below turn edits away.
    cleanHouse();
    // The window's own use, by key: the cache's object of the record.
    if (location && location->owner()) {
        m_location =
            kestrin::retainRecordForUUID<kestrin::Location>(*location->owner(), location->key());
    }
    m_heading->setText(Tr::tr("Location"));
    fill();
    configureForCurrentUser();
    showNotesPane();
    // The pane keeps the callback and asks it when needed, so the rights are those of the moment.
    // The cast holds because the owner of a production location is its production.
    m_availabilityPane->setLocation(
        m_location ? static_cast<kestrin::Production*>(m_location->owner()) : nullptr,
        m_location ? m_location->key() : QString(), [this] { return canManageLocation(); });
}

// The counterpart of setLocation, with the master data as the record's owner. canManageLocation
// lets everyone edit a saved location, so the fields come out writable.
void LocationWindow::setMasterLocation(const kestrin::MasterLocationPtr& location) {
    cleanHouse();
    if (location && location->owner()) {
        m_masterLocation = kestrin::retainRecordForUUID<kestrin::MasterLocation>(*location->owner(),
                                                                                 location->key());
    }
    m_heading->setText(Tr::tr("Saved Location"));
    fill();
    configureForCurrentUser();
    showNotesPane();
    // A saved location has no availability dates.
    m_availabilityPane->setLocation(nullptr, QString(), {});
}

// Builds the notes pane anew for each record, since its constructor is given either a production
// or the master data. Without a record the old tabs go and none take their place.
void LocationWindow::showNotesPane() {
    if (m_notesPane) {
        // removeTab only takes a page out of the tabs and does not delete it, so both pages are
        // deleted below along with the pane.
        m_tabs->removeTab(m_tabs->indexOf(m_notesPane->notesPage()));
        m_tabs->removeTab(m_tabs->indexOf(m_notesPane->attachmentsPage()));
        m_notesPane->cleanHouse();
        m_notesPane->notesPage()->deleteLater();
        m_notesPane->attachmentsPage()->deleteLater();
        m_notesPane->deleteLater();
        // deleteLater acts only once the event loop runs again. Until then the old pane still
        // exists, and the null pointer keeps cleanHouse and the selection handlers away from it.
        m_notesPane = nullptr;
    }
    const auto shown = record();
    if (!shown || !shown->owner()) {
        return;
    }
    if (m_location) {
        m_notesPane =
            new EntityNotesEditing(static_cast<kestrin::Production&>(*shown->owner()), this);
    } else {
        m_notesPane =
            new EntityNotesEditing(static_cast<kestrin::MasterData&>(*shown->owner()), this);
    }
    m_notesPane->setNoteRowDelegate(new NoteRowDelegate(nullptr, &NoteRowDelegate::labelRowHeight));
    NotesPaneRules rules;
    // Only a user who may change the location adds or deletes its notes and attachments.
    rules.mayAdd = [this] { return canManageLocation(); };
    // For a saved location everyone may delete. In a production the user must be allowed to change
    // the location and, in addition, be the file owner or the owner of the note or attachment: a
    // manager who is not the file owner deletes only their own.
    rules.mayDelete = [this](const QString& ownerUUID) {
        if (!canManageLocation()) {
            return false;
        }
        const auto user =
            m_location ? static_cast<kestrin::Production&>(*m_location->owner()).currentUser()
                       : nullptr;
        return !m_location ||
               (user && (user->fileOwnerFlag() == 1 || ownerUUID == user->participantUUID()));
    };
    m_notesPane->setRules(std::move(rules));
    m_notesPane->setEntityUUID(shown->key());
    connect(m_notesPane, &EntityNotesEditing::selectionChanged, this, [this] {
        // Reacts to a selection only, as the handler in build() does, so that clearing on one side
        // is not answered by the other.
        if (m_notesPane->tvNotes()->selectionModel()->hasSelection() ||
            m_notesPane->tvAttachments()->selectionModel()->hasSelection()) {
            m_availabilityPane->datesList()->clearSelection();
        }
    });
    // Looked up after the old tabs have gone. Address, Details and Directions are 0 to 2 and
    // Availability is 3, so Notes goes in at 3, Attachments at 4, and Availability moves to 5.
    const int at = m_tabs->indexOf(m_availabilityPane);
    m_tabs->insertTab(at, m_notesPane->notesPage(), Tr::tr("Notes"));
    m_tabs->insertTab(at + 1, m_notesPane->attachmentsPage(), Tr::tr("Attachments"));
}

// Call it after setLocation: whether the check box shows is worked out here alone, and without a
// production location it stays hidden.
void LocationWindow::setAddingAsNewLocation(bool adding) {
    m_adding = adding;
    m_addToSaved->setVisible(adding && m_location);
}

// The production location or the saved one, as their common base, or null when neither is set.
// Callers that need the record's own type test m_location.
kestrin::RecordPtr LocationWindow::record() const {
    if (m_location) {
        return m_location;
    }
    return m_masterLocation;
}

// Copies the record into the widgets. Without a record they keep what they show.
void LocationWindow::fill() {
    const auto shown = record();
    if (!shown) {
        return;
    }
    // While this is set, fieldEdited and countryChosen return at once, so a text put in here is
    // not taken for one the user typed.
    m_skip = true;
    for (const Field& field : m_fields) {
        const QString value = shown->textAt(columnOf(*shown, field.column));
        if (field.line) {
            field.line->setText(value);
        } else {
            field.multi->setPlainText(value);
        }
    }
    // Leaves m_skip false when it returns. The check boxes below need no muting, as they listen to
    // clicked.
    showStoredCountry(*shown);
    const auto flag = [&shown](const char* column) {
        return shown->integerAt(columnOf(*shown, column));
    };
    m_permit->setChecked(flag("PermitRequiredFlag") == 1);
    for (size_t day = 0; day < m_weekdays.size(); ++day) {
        // A flag other than 0 or 1 leaves the box as it stands.
        const qint64 value = flag(kWeekdayColumns[day]);
        if (value == 0 || value == 1) {
            m_weekdays[day]->setChecked(value == 1);
        }
    }
    m_skip = false;
    setWindowTitleFromName(false);
}

void LocationWindow::showStoredCountry(const kestrin::Record& shown) {
    const auto* found = kestrin::masterCountryForUUID(
        shown.textAt(columnOf(shown, "MasterCountryUUID")), m_countries);
    m_skip = true;
    // `found` points into m_countries, so the distance from its start is the row: the third
    // country gives 2. An unknown or empty key gives -1, which leaves the box without a choice.
    m_country->setCurrentIndex(found ? static_cast<int>(found - m_countries.data()) : -1);
    m_skip = false;
}

void LocationWindow::setWindowTitleFromName(bool nameEdited) {
    if (!record()) {
        return;
    }
    const QString name = m_location ? m_location->locationName() : m_masterLocation->locationName();
    // Without a document the words for the saved locations stand in for the file name, and a
    // location called Old Mill is titled "Saved Locations - Location - Old Mill".
    const QString file = m_document ? m_document->baseFileName() : Tr::tr("Saved Locations");
    // A saved location opened in a production's window is titled as a saved one until its name
    // is edited; the edited name is titled as a location's, as the editor's own title is.
    if (m_masterLocation && m_document && !nameEdited) {
        setWindowTitle(Tr::tr("%1 - Saved Location - %2").arg(file, name));
        return;
    }
    // Both texts go in with one arg call, so a "%2" that happens to be in the file name is not
    // replaced by the location's name.
    setWindowTitle(Tr::tr("%1 - Location - %2").arg(file, name));
}

// Everyone may change a saved location. In a production a file owner or manager may change a
// location that has no department; one with a department is left to the participant who owns it,
// so a manager who does not own it is refused. Without a current user the answer is no.
bool LocationWindow::canManageLocation() const {
    if (m_masterLocation) {
        return true;
    }
    if (!m_location || !m_location->owner()) {
        return false;
    }
    auto& production = static_cast<kestrin::Production&>(*m_location->owner());
    const auto user = production.currentUser();
    if (!user) {
        return false;
    }
    const bool manager = kestrin::currentUserIsFileOwnerOrManager(production);
    if (manager && m_location->departmentUUID().isEmpty()) {
        return true;
    }
    return m_location->locationOwnerUUID() == user->participantUUID();
}

// The text fields are made read-only and not disabled, so their text can still be selected and
// copied. The check boxes are not locked here: boxClicked sets a refused click back.
void LocationWindow::configureForCurrentUser() {
    const bool may = canManageLocation();
    for (const Field& field : m_fields) {
        if (field.line) {
            field.line->setReadOnly(!may);
        } else {
            field.multi->setReadOnly(!may);
        }
    }
    m_country->setEnabled(may);
}

void LocationWindow::fieldEdited(const Field& field) {
    const auto shown = record();
    if (!shown || m_skip) {
        return;
    }
    const int at = columnOf(*shown, field.column);
    const QString typed = field.line ? field.line->text() : field.multi->toPlainText();
    // A field also reports the end of editing when it is left unchanged; the comparison keeps that
    // from causing a write.
    if (typed == shown->textAt(at)) {
        return;
    }
    const bool written = kestrin::changeLocationColumn(shown, field.column, typed);
    // Only the name appears in the title. Passing true also ends the "Saved Location" form of the
    // title.
    if (written && QLatin1String(field.column) == QLatin1String("LocationName")) {
        setWindowTitleFromName(true);
    }
    if (!written) {
        // Read from the record after the failed write, so the field goes back to the stored text
        // and not to what was typed.
        const QString stored = shown->textAt(at);
        if (field.line) {
            tellChangeNotSaved(m_shownAlert, Tr::tr("Location"), field.line, stored);
        } else {
            // The one-line field gets its stored text through tellChangeNotSaved, while the
            // multi-line field is set back here, muted so that the change is not written again.
            m_skip = true;
            field.multi->setPlainText(stored);
            m_skip = false;
            tellChangeNotSaved(m_shownAlert, Tr::tr("Location"), field.multi);
        }
    }
}

void LocationWindow::countryChosen(int index) {
    const auto shown = record();
    if (!shown || m_skip || !canManageLocation()) {
        return;
    }
    // Any index outside the list, such as -1 for a typed text that names no country, gives an
    // empty key, and storing that clears the location's country.
    const QString uuid = index >= 0 && index < static_cast<int>(m_countries.size())
                             ? m_countries[static_cast<size_t>(index)].masterCountryUUID
                             : QString();
    if (!kestrin::changeLocationColumn(shown, "MasterCountryUUID", uuid)) {
        // The box is set back before the message appears, so the user reads it beside the country
        // that is really stored.
        showStoredCountry(*shown);
        tellChangeNotSaved(m_shownAlert, Tr::tr("Location"), m_country);
    }
}

void LocationWindow::boxClicked(QCheckBox* box, const char* column) {
    const auto shown = record();
    if (!shown) {
        return;
    }
    // The edit in progress is stored first.
    setFocus();
    // Read before the write and kept for setting the box back: by the time clicked arrives, the
    // box already shows its new state.
    const bool stored = shown->integerAt(columnOf(*shown, column)) == 1;
    if (!canManageLocation()) {
        showStoredValue(box, stored);
        return;
    }
    if (!kestrin::changeLocationColumn(shown, column, box->isChecked() ? 1 : 0)) {
        tellChangeNotSaved(m_shownAlert, Tr::tr("Location"), box, stored);
    }
}

void LocationWindow::showOnMap(MapButton button) {
    // The edit in progress is stored before its text is read.
    setFocus();
    // Indexed by the button. The first and fifth entries differ: "Map" prefers the navigation
    // text, "Web Map" takes the postal address alone. The other three places are the same in both
    // halves.
    static constexpr MapPlace kPlaces[] = {
        MapPlace::Location,       MapPlace::Hospital, MapPlace::Parking, MapPlace::Subway,
        MapPlace::LocationPostal, MapPlace::Hospital, MapPlace::Parking, MapPlace::Subway};
    QString text;
    if (m_location) {
        text = mapAddressText(*m_location, kPlaces[button]);
    } else if (m_masterLocation) {
        text = mapAddressText(*m_masterLocation, kPlaces[button]);
    } else {
        return;
    }
    QPushButton* anchor = mapButton(button);
    // Every map that cannot be shown is said beside its button: a click that opens nothing and
    // says nothing would look as if the map were on its way.
    const auto tell = [this, anchor](const QString& message) {
        m_shownAlert.showMessage(AlertViewController::kMessageOnly, Tr::tr("Map"), message, {},
                                 anchor);
    };
    if (text.trimmed().isEmpty()) {
        tell(Tr::tr("There is no address to show on the map."));
        return;
    }
    const QString mapAddress = webMapAddressSetting();
    // Tried out before the lookup is sent, so an unusable setting is reported at once and not
    // after waiting for an answer.
    if (!webMapAddress(mapAddress, text).isValid()) {
        tell(Tr::tr("The web map address “%1” of the default settings is no web address.")
                 .arg(mapAddress));
        return;
    }
    const QUrl request = addressLookupRequest(addressLookupSetting(), text);
    if (!request.isValid()) {
        tell(Tr::tr("The address lookup “%1” of the default settings is no web address.")
                 .arg(addressLookupSetting()));
        return;
    }
    // The directions buttons go to the place found, the web map buttons to the address as typed.
    const bool toPlaceFound = button < ShowOnWebMap;
    // The answer may come after the window was closed and deleted. The opener and the texts are
    // therefore copied into the handler, and `tell`, which holds a plain pointer to the window, is
    // called only while this guarded pointer is set.
    const QPointer<LocationWindow> window(this);
    lookUpAddress(request, [window, opener = m_openUrl, text, mapAddress, toPlaceFound,
                            tell](const AddressLookupResult& result) {
        switch (result.outcome) {
            case AddressLookupResult::Outcome::Found:
                // Opened also when the window has closed meanwhile.
                if (opener) {
                    // Both kinds of button open the browser only once the lookup has found the
                    // address; they differ just in the destination, the coordinates found or the
                    // text itself.
                    opener(
                        webMapAddress(mapAddress, toPlaceFound ? result.coordinateText() : text));
                }
                return;
            case AddressLookupResult::Outcome::NotFound:
                if (window) {
                    tell(Tr::tr("The address “%1” was not found.").arg(text));
                }
                return;
            case AddressLookupResult::Outcome::Failed:
                if (window) {
                    tell(Tr::tr("The address “%1” could not be looked up: %2")
                             .arg(text, result.failure));
                }
                return;
        }
    });
}

// Finds the widget by the column's name, comparing the characters and not the pointers. A column
// that has no field gives null.
QWidget* LocationWindow::field(const char* column) const {
    for (const Field& field : m_fields) {
        if (qstrcmp(field.column, column) == 0) {
            return field.line ? static_cast<QWidget*>(field.line) : field.multi;
        }
    }
    return nullptr;
}

// Decides whether the window may close, and does the work that has to come first. False keeps it
// open, and in both such cases a message has been shown.
bool LocationWindow::windowShouldClose() {
    // Ends the edit in progress, which stores it.
    setFocus();
    // If a child still holds the focus, it is taken away here, so that the field reports the end
    // of its editing before the name is checked.
    if (QWidget* focused = focusWidget(); focused && focused != this) {
        focused->clearFocus();
    }
    auto* name = qobject_cast<QLineEdit*>(field("LocationName"));
    // The name is demanded only while a record is shown; an empty window closes without the
    // question.
    if (record() && name->text().isEmpty()) {
        m_shownAlert.showMessage(
            QStringLiteral("selectName"), Tr::tr("Location"),
            Tr::tr("The location name cannot be blank."), [name](AlertAnswer) { name->setFocus(); },
            name);
        return false;
    }
    // The copy is made only for a location being added, with a production record and the box
    // ticked; otherwise the window may close at once. When it is made, its result is the answer.
    return !(m_adding && m_location && m_addToSaved->isChecked()) || copyToSavedLocations();
}

bool LocationWindow::copyToSavedLocations() {
    kestrin::MasterData* master = m_services.masterData();
    // Relies on the caller having checked m_location, as windowShouldClose does.
    auto& production = static_cast<kestrin::Production&>(*m_location->owner());
    const auto user = production.currentUser();
    // Starts as Failed, so missing master data or a missing current user ends in the same message
    // as a copy that could not be written.
    kestrin::SavedCopy copied = kestrin::SavedCopy::Failed;
    if (master && user) {
        kestrin::RetainedRecords<kestrin::Attachment> attachments(production);
        kestrin::retainAttachmentsForEntityUUID(production, attachments.list(), m_location->key(),
                                                user->participantUUID());
        copied = kestrin::copyLocationToSavedLocations(*master, *m_location, attachments.list(),
                                                       user->tarvoSystemUserUUID());
    }
    // Tests only for Failed: any other outcome of the copy lets the window close.
    if (copied != kestrin::SavedCopy::Failed) {
        return true;
    }
    // Told once, the window kept open to tell it; closing again copies nothing.
    m_adding = false;
    m_shownAlert.showMessage(
        AlertViewController::kMessageOnly, Tr::tr("Location"),
        Tr::tr("The location could not be added to the saved locations. Nothing was added."), {},
        m_addToSaved);
    return false;
}

void LocationWindow::closeEvent(QCloseEvent* event) {
    if (!windowShouldClose()) {
        event->ignore();
        return;
    }
    // Comes after the check, because a refused close has just put up a message that must stay on
    // screen.
    m_shownAlert.dismiss();
    QWidget::closeEvent(event);
}

}  // namespace tarvo
