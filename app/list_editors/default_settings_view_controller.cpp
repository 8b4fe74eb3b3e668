// The default-settings window's content.

#include "app/list_editors/default_settings_view_controller.h"

#include "app/common/typed_title_box.h"

#include "app/list_editors/default_colors.h"

#include "kestrin/calendar/calendar_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/department_participant_title_repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_group.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/master_department.h"
#include "kestrin/records/master_department_group.h"
#include "kestrin/records/master_department_participant_title.h"
#include "kestrin/settings/master_settings.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/settings/settings_changes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace tarvo {

namespace {

// Shows and stores the default settings of one file, either a production or the master data. The
// constructor builds the controls and connects them but loads no values; refreshView fills them
// from the file. Reads go through value() and writes through write(), which choose the file, and
// each control writes as soon as the user changes it. Refilling must not write back, so boxes are
// filled with their signals blocked and buttons listen to clicks only. Some switches and the
// colours also announce their change, in a production only.
constexpr int kMostAdvanceDays = 10;
constexpr double kMostHoursPerDay = 24.0;

// The records' keys and titles (their uses given back with the list), in the records' order.
template <class R>
std::vector<TitledKey> keysAndTitles(const kestrin::RecordList<R>& records) {
    std::vector<TitledKey> items;
    for (const auto& record : records) {
        items.push_back({record->key(), record->title()});
    }
    return items;
}

// By title ignoring case; equal titles keep their order.
std::vector<TitledKey> sortedByTitle(std::vector<TitledKey> items) {
    // A stable sort is what keeps equal titles in their incoming order; std::sort would not
    // promise that.
    std::stable_sort(items.begin(), items.end(), [](const TitledKey& a, const TitledKey& b) {
        return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
    });
    return items;
}

// The keys and titles are copied out while the records are held, so the result stays usable after
// the holder ends with this function.
template <class R>
std::vector<TitledKey> allByTitle(kestrin::DatabaseObject& owner) {
    kestrin::RetainedRecords<R> all(owner);
    all.retainAll();
    return sortedByTitle(keysAndTitles(all.list()));
}

}  // namespace

// Master data wins: when it is given, the production is dropped, so at most one of the two
// pointers is set. Code that tests m_production therefore also tests that this is not the master
// window.
DefaultSettingsViewController::DefaultSettingsViewController(kestrin::Production* production,
                                                             kestrin::MasterData* masterData,
                                                             QWidget* parent)
    : QWidget(parent), m_production(masterData ? nullptr : production), m_masterData(masterData) {
    setObjectName(QStringLiteral("defaultSettingsViewController"));
    m_cmbDepartment = new QComboBox(this);
    m_cmbTitle = new QComboBox(this);
    m_tfHours = new QLineEdit(this);
    auto* form = new QFormLayout;
    form->addRow(tr("New production owner's department"), m_cmbDepartment);
    form->addRow(tr("Owner's job title"), m_cmbTitle);
    form->addRow(tr("Hours per shoot day"), m_tfHours);
    const struct {
        const char* key;
        const char* label;
    } stripTypes[] = {
        {kestrin::TRDefaultDepartmentGroup, QT_TR_NOOP("Strip type of new strips")},
        {kestrin::TRDefaultNonSceneDepartmentGroup, QT_TR_NOOP("Strip type of non-scene strips")},
        {kestrin::TRTravelStripType, QT_TR_NOOP("Travel strip type")},
        {kestrin::TRFittingStripType, QT_TR_NOOP("Fitting strip type")},
    };
    // The setting key is stored beside its box, so that filling, writing and lookup can all run
    // over the same list.
    for (const auto& stripType : stripTypes) {
        auto* box = new QComboBox(this);
        m_stripTypeBoxes.push_back({stripType.key, box});
        form->addRow(tr(stripType.label), box);
    }
    m_cmbAdvanceDays = new QComboBox(this);
    // Items run from 0 upwards, so an item's index is its number of days. Writing and refreshing
    // both rely on this.
    for (int days = 0; days <= kMostAdvanceDays; ++days) {
        m_cmbAdvanceDays->addItem(QLocale().toString(days));
    }
    form->addRow(tr("Advance days on call sheets"), m_cmbAdvanceDays);

    const struct {
        const char* key;
        const char* label;
        // Marks the switches whose change is also announced through CalendarChanges.
        bool announcesAvailability;
    } switches[] = {
        {kestrin::TRIncludeWalkieOnCallSheet, QT_TR_NOOP("Include walkie channels on call sheets"),
         false},
        {kestrin::TRIncludeEndOfDayBanner, QT_TR_NOOP("Include end-of-day banners"), true},
        {kestrin::TRIncludeEpisodeNumberInSeries, QT_TR_NOOP("Include episode numbers in series"),
         true},
        {kestrin::TRIncludeWatermarkOnActorScripts, QT_TR_NOOP("Watermark actors' scripts"), false},
        {kestrin::TRIncludeWatermarkOnCrewSides, QT_TR_NOOP("Watermark crew sides"), false},
        {kestrin::TRCallSheetLocationIncludeDescription, QT_TR_NOOP("Location description"), false},
        {kestrin::TRCallSheetLocationIncludeGPSAddress, QT_TR_NOOP("Location GPS address"), false},
        {kestrin::TRCallSheetLocationIncludeDirections, QT_TR_NOOP("Location directions"), false},
        {kestrin::TRCallSheetLocationIncludeParking, QT_TR_NOOP("Location parking"), false},
        {kestrin::TRCallSheetLocationIncludeTransporation, QT_TR_NOOP("Location transportation"),
         false},
        {kestrin::TRCallSheetLocationIncludeSubwayBus, QT_TR_NOOP("Location subway and bus"),
         false},
        {kestrin::TRCallSheetUseCostumeTimeForActors, QT_TR_NOOP("Costume time in actors' calls"),
         false},
        {kestrin::TRCallSheetUseTravelToSet, QT_TR_NOOP("Travel to set in actors' calls"), false},
    };
    auto* switchColumn = new QVBoxLayout;
    for (const auto& entry : switches) {
        auto* box = new QCheckBox(tr(entry.label), this);
        m_switches.push_back({entry.key, box, entry.announcesAvailability});
        switchColumn->addWidget(box);
        // Puts the Character and Actor choice directly below the switch for actors' scripts. The
        // string_view makes this a comparison of the key's characters, not of pointers.
        if (std::string_view(entry.key) == kestrin::TRIncludeWatermarkOnActorScripts) {
            m_watermarkCharacter = new QRadioButton(tr("Character"), this);
            m_watermarkActor = new QRadioButton(tr("Actor"), this);
            auto* group = new QButtonGroup(this);
            group->addButton(m_watermarkCharacter, 0);
            group->addButton(m_watermarkActor, 1);
            auto* row = new QHBoxLayout;
            row->addSpacing(20);
            row->addWidget(m_watermarkCharacter);
            row->addWidget(m_watermarkActor);
            row->addStretch();
            switchColumn->addLayout(row);
            // idClicked comes from a user's click and not from setChecked, so refreshView can set
            // the buttons without writing the setting. Id 0 is Character and is stored as "C"; id
            // 1 is Actor and is stored as "A".
            connect(group, &QButtonGroup::idClicked, this, [this](int segment) {
                write(kestrin::TRActorWatermarkType,
                      segment == 0 ? QStringLiteral("C") : QStringLiteral("A"));
            });
        }
        const char* key = entry.key;
        const bool announces = entry.announcesAvailability;
        // Listens to clicked rather than toggled, because setChecked in refreshView would send
        // toggled and write the value back. The key and the flag are captured by value, since the
        // switches array ends with the constructor.
        connect(box, &QCheckBox::clicked, this, [this, box, key, announces] {
            const bool stored = write(
                key, box->checkState() == Qt::Checked ? QStringLiteral("Y") : QStringLiteral("N"));
            // Announced only after a successful write, so listeners do not react to a change that
            // was not stored.
            if (stored && announces && m_production) {
                Q_EMIT m_production->changes<kestrin::CalendarChanges>().availabilityChanged();
            }
        });
    }
    switchColumn->addStretch();

    // The colours: a row per row kind, a well per part.
    auto* colors = new QGridLayout;
    const char* const parts[] = {QT_TR_NOOP("Background"), QT_TR_NOOP("Border"),
                                 QT_TR_NOOP("Text")};
    for (int part = 0; part < 3; ++part) {
        colors->addWidget(new QLabel(tr(parts[part]), this), 0, part + 1);
    }
    const char* const kinds[] = {QT_TR_NOOP("Day"),         QT_TR_NOOP("End of day"),
                                 QT_TR_NOOP("Blocked day"), QT_TR_NOOP("End of blocked day"),
                                 QT_TR_NOOP("Banner"),      QT_TR_NOOP("Non-scene strip")};
    for (int kind = 0; kind < 6; ++kind) {
        colors->addWidget(new QLabel(tr(kinds[kind]), this), kind + 1, 0);
        for (int part = 0; part < 3; ++part) {
            // Relies on the table's order of three parts per row kind. Kind 1 (end of day) with
            // part 2 (text) gives index 5, which is tag 15. From here on the well is known by its
            // tag, not by its position.
            const int tag = defaultColors()[static_cast<size_t>(kind * 3 + part)].tag;
            auto* well = new QPushButton(this);
            well->setFixedSize(44, 20);
            m_colorWells.push_back({tag, well});
            // Shifted by one each way, because row 0 and column 0 hold the headings.
            colors->addWidget(well, kind + 1, part + 1);
            // The dialog opens on the colour read from the settings at the click. An invalid
            // result means it was cancelled, and nothing is written.
            connect(well, &QPushButton::clicked, this, [this, tag] {
                const QColor picked = QColorDialog::getColor(storedColor(tag), this, QString(),
                                                             QColorDialog::ShowAlphaChannel);
                if (picked.isValid()) {
                    changeColor(tag, picked);
                }
            });
        }
    }
    form->addRow(new QLabel(tr("Stripboard colours"), this));
    form->addRow(colors);

    auto* columns = new QHBoxLayout;
    columns->addLayout(form, 1);
    columns->addLayout(switchColumn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);

    // A box writes when its choice changes, picked or typed (a title of no item, or typed in
    // another letter case, chooses nothing); the window's own choices when it fills the boxes
    // are not written back.
    takeTypedTitles(m_cmbDepartment, UnknownTitle::ChoosesNothing);
    takeTypedTitles(m_cmbTitle, UnknownTitle::ChoosesNothing);
    // The key is compared with the stored setting rather than with an earlier index. An index of
    // -1 means no item is chosen, and the stored department is then left alone.
    connect(m_cmbDepartment, &QComboBox::currentIndexChanged, this, [this](int index) {
        const QString key = m_cmbDepartment->itemData(index).toString();
        // The stored department chosen again keeps its default title.
        if (index < 0 || key == value(kestrin::TRDefaultNewProductionUserDepartment)) {
            return;
        }
        write(kestrin::TRDefaultNewProductionUserDepartment, key);
        // A job title belongs to its department, so the old one is cleared before fillTitles reads
        // the setting. The title box then comes up with nothing chosen instead of looking for the
        // former department's title.
        write(kestrin::TRDefaultNewProductionUserTitle, QString());
        fillTitles(key);
    });
    connect(m_cmbTitle, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) {
            write(kestrin::TRDefaultNewProductionUserTitle, m_cmbTitle->itemData(index).toString());
        }
    });
    for (const StripTypeBox& stripType : m_stripTypeBoxes) {
        // The box and key are copied for the lambda, because stripType is a reference that lasts
        // only for this pass of the loop.
        QComboBox* box = stripType.box;
        const char* key = stripType.settingKey;
        takeTypedTitles(box, UnknownTitle::ChoosesNothing);
        connect(box, &QComboBox::currentIndexChanged, this, [this, box, key](int index) {
            if (index >= 0) {
                write(key, box->itemData(index).toString());
            }
        });
    }
    connect(m_cmbAdvanceDays, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) {
            // The index can be stored as the day count because the items start at 0.
            write(kestrin::TRNumberOfAdvanceDays, QString::number(index));
        }
    });
    // Runs when editing ends and not at each key, so a half-typed number is not judged or
    // replaced.
    connect(m_tfHours, &QLineEdit::editingFinished, this,
            &DefaultSettingsViewController::hoursEdited);
}

// The one place that chooses the file for reading. With neither file the answer is an empty
// string, which callers see as a setting with no text.
QString DefaultSettingsViewController::value(const char* key) const {
    const QString name = QLatin1String(key);
    if (m_masterData) {
        return kestrin::settingValueForKey(*m_masterData, name);
    }
    return m_production ? kestrin::settingValueForKey(*m_production, name) : QString();
}

// The counterpart of value(): it picks the file in the same order. It returns false when there is
// no file or when the store reports failure, and callers announce a change only on true.
bool DefaultSettingsViewController::write(const char* key, const QString& value) {
    const QString name = QLatin1String(key);
    if (m_masterData) {
        return kestrin::setSettingValueForKey(*m_masterData, value, name);
    }
    return m_production && kestrin::setSettingValueForKey(*m_production, value, name);
}

// One of the two files must be set, because the production is dereferenced without a test.
// refreshView returns early when both are missing.
std::vector<TitledKey> DefaultSettingsViewController::departments() const {
    return m_masterData ? allByTitle<kestrin::MasterDepartment>(*m_masterData)
                        : allByTitle<kestrin::Department>(*m_production);
}

// Has the same precondition as departments(). Its result fills all the strip type boxes, which
// differ only in the setting they show.
std::vector<TitledKey> DefaultSettingsViewController::stripTypes() const {
    return m_masterData ? allByTitle<kestrin::MasterDepartmentGroup>(*m_masterData)
                        : allByTitle<kestrin::DepartmentGroup>(*m_production);
}

std::vector<TitledKey> DefaultSettingsViewController::titlesOf(const QString& departmentKey) const {
    if (m_masterData) {
        // The master titles in their sort order.
        kestrin::RetainedRecords<kestrin::MasterDepartmentParticipantTitle> titles(*m_masterData);
        kestrin::retainMasterDepartmentParticipantTitlesForMasterDepartmentUUID(
            *m_masterData, titles.list(), departmentKey);
        // Sorts a copy and leaves the retained list as it was loaded. Titles with the same sort
        // order keep their loaded order.
        kestrin::RecordList<kestrin::MasterDepartmentParticipantTitle> ordered = titles.list();
        std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
            return a->sortOrder() < b->sortOrder();
        });
        return keysAndTitles(ordered);
    }
    kestrin::RetainedRecords<kestrin::DepartmentParticipantTitle> titles(*m_production);
    kestrin::retainDepartmentParticipantTitlesForDepartmentUUID(*m_production, titles.list(),
                                                                departmentKey);
    // A production's titles go by name, unlike the master's, which follow their sort order.
    return sortedByTitle(keysAndTitles(titles.list()));
}

void DefaultSettingsViewController::fillBox(QComboBox* box, const std::vector<TitledKey>& items,
                                            const QString& selected) {
    // Without the blocker, clearing and filling would send currentIndexChanged and the handlers
    // would store the result. Adding the first item to an empty box already makes that item
    // current, so a mere refresh could overwrite the setting.
    const QSignalBlocker quiet(box);
    box->clear();
    for (const TitledKey& item : items) {
        box->addItem(item.title, item.key);
    }
    // A key that is no longer listed makes findData return -1, so the box shows no choice while
    // the stored setting stays untouched. An empty key goes straight to -1 instead of being
    // searched for.
    box->setCurrentIndex(selected.isEmpty() ? -1 : box->findData(selected));
}

// An empty department key empties the box without a query. The selection comes from the stored
// title, so a caller changing the department has to clear that setting first.
void DefaultSettingsViewController::fillTitles(const QString& departmentKey) {
    fillBox(m_cmbTitle,
            departmentKey.isEmpty() ? std::vector<TitledKey>() : titlesOf(departmentKey),
            value(kestrin::TRDefaultNewProductionUserTitle));
}

// The stored text uses a decimal point, the field uses the user's locale: "12.500000" shows as
// 12.5, or as 12,5 where the comma is the decimal sign. An empty or unreadable setting shows 0.
void DefaultSettingsViewController::showHours() {
    const double hours = value(kestrin::TRDefaultStripBoardHoursPerDay).toDouble();
    m_tfHours->setText(QLocale().toString(hours, 'g', QLocale::FloatingPointShortest));
}

// Reloads all controls from the file without storing anything. It can be called again at any time,
// since each control is set from its setting and not from what it showed before.
void DefaultSettingsViewController::refreshView() {
    if (!m_production && !m_masterData) {
        return;
    }
    const std::vector<TitledKey> listed = departments();
    const QString department = value(kestrin::TRDefaultNewProductionUserDepartment);
    fillBox(m_cmbDepartment, listed, department);
    // A stored department that is missing from the list leaves the box at -1. The titles are then
    // emptied too, rather than listing those of a department the user cannot see.
    const bool departmentListed = m_cmbDepartment->currentIndex() >= 0;
    fillTitles(departmentListed ? department : QString());
    showHours();
    const std::vector<TitledKey> types = stripTypes();
    for (const StripTypeBox& stripType : m_stripTypeBoxes) {
        fillBox(stripType.box, types, value(stripType.settingKey));
    }
    for (const Switch& entry : m_switches) {
        // Only "Y" checks the box; an empty or other text leaves it unchecked.
        entry.box->setChecked(value(entry.settingKey) == QLatin1String("Y"));
    }
    // Any value other than "C", an empty one included, shows as Actor.
    const bool character = value(kestrin::TRActorWatermarkType) == QLatin1String("C");
    // An exclusive group does not let its checked button be unchecked. When Character was checked
    // and Actor is due, this call has no effect and the next one makes the switch.
    m_watermarkCharacter->setChecked(character);
    m_watermarkActor->setChecked(!character);
    {
        // Stored text is forced into the box's range: "15" selects 10, while "-2" or an empty text
        // selects 0. The blocker keeps that corrected number from being written to the file.
        const QSignalBlocker quiet(m_cmbAdvanceDays);
        m_cmbAdvanceDays->setCurrentIndex(
            std::clamp(value(kestrin::TRNumberOfAdvanceDays).toInt(), 0, kMostAdvanceDays));
    }
    configureColors();
}

// Reads the four component settings afresh on each call, so wells and dialogs show what is stored.
// An unknown tag gives an invalid colour.
QColor DefaultSettingsViewController::storedColor(int tag) const {
    const DefaultColor* color = defaultColorForTag(tag);
    if (!color) {
        return QColor();
    }
    std::array<QString, 4> texts;
    for (size_t i = 0; i < texts.size(); ++i) {
        const QByteArray key = defaultColorKey(*color, kColorComponents[i]).toLatin1();
        texts[i] = value(key.constData());
    }
    return defaultColorOfTexts(texts);
}

// Stores a colour as four separate settings, then announces it and repaints the wells. An unknown
// tag writes nothing.
void DefaultSettingsViewController::changeColor(int tag, const QColor& picked) {
    if (const DefaultColor* color = defaultColorForTag(tag)) {
        const std::array<QString, 4> texts = defaultColorTexts(picked);
        bool stored = true;
        for (size_t i = 0; i < texts.size(); ++i) {
            const QByteArray key = defaultColorKey(*color, kColorComponents[i]).toLatin1();
            // write() stands before the &&, so the remaining components are still written after
            // one has failed. The other order would stop at the first failure.
            stored = write(key.constData(), texts[i]) && stored;
        }
        if (stored && m_production) {
            // The table holds a pointer to a member signal, which std::invoke calls on the
            // production's SettingsChanges. This happens once per colour, after its four
            // components, so a listener does not read a half-written colour.
            Q_EMIT std::invoke(color->changed, m_production->changes<kestrin::SettingsChanges>());
        }
    }
    // Repaints from the settings and not from the picked colour, so after a failed write the well
    // shows what the file really holds.
    configureColors();
}

void DefaultSettingsViewController::configureColors() {
    for (const auto& [tag, well] : m_colorWells) {
        // The name includes the alpha, so a partly transparent colour is also painted that way.
        well->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }")
                                .arg(storedColor(tag).name(QColor::HexArgb)));
    }
}

// Gives null for a tag that has no well. The button belongs to this widget.
QPushButton* DefaultSettingsViewController::colorWell(int tag) const {
    for (const auto& [wellTag, well] : m_colorWells) {
        if (wellTag == tag) {
            return well;
        }
    }
    return nullptr;
}

void DefaultSettingsViewController::hoursEdited() {
    bool read = false;
    const double hours = QLocale().toDouble(m_tfHours->text().trimmed(), &read);
    // Zero is refused and 24 is accepted. "abc", "0" and "25" all fail here, nothing is written,
    // and the field returns to the stored hours below.
    if (read && hours > 0.0 && hours <= kMostHoursPerDay) {
        // Written with a decimal point whatever the locale, as showHours reads it: 12.5 hours
        // become "12.500000".
        write(kestrin::TRDefaultStripBoardHoursPerDay, QString::asprintf("%f", hours));
    }
    // Runs after a refusal as well as a write, so the field always ends on the stored value in its
    // tidy form.
    showHours();
}

// Compares the key's text, so a caller may pass an equal string from elsewhere. A key outside the
// strip types gives null.
QComboBox* DefaultSettingsViewController::stripTypeBox(const char* settingKey) const {
    for (const StripTypeBox& stripType : m_stripTypeBoxes) {
        if (std::string_view(stripType.settingKey) == settingKey) {
            return stripType.box;
        }
    }
    return nullptr;
}

// Finds a switch by its key's text in the same way, and gives null for a setting that has no
// switch, such as the watermark type.
QCheckBox* DefaultSettingsViewController::switchBox(const char* settingKey) const {
    for (const Switch& entry : m_switches) {
        if (std::string_view(entry.settingKey) == settingKey) {
            return entry.box;
        }
    }
    return nullptr;
}

}  // namespace tarvo
