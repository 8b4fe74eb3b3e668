// The default-settings window's content: the settings of the open production, or the master
// settings a new production starts with. The owner's default department and job title, the hours
// of a shoot day, the four strip types, the call-sheet and watermark switches and the advance
// days, and the default colours of stripboard rows; each control writes its setting the moment it
// changes.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarvo {

// A record a box lists: its key and its title.
struct TitledKey {
    QString key;
    QString title;
};

// Main thread only. Exactly one of the production (production mode) and the master data (master
// mode) is given.
class DefaultSettingsViewController : public QWidget {
    Q_OBJECT

public:
    DefaultSettingsViewController(kestrin::Production* production, kestrin::MasterData* masterData,
                                  QWidget* parent = nullptr);

    // Shows every setting as stored.
    void refreshView();
    void cleanHouse() {}
    bool windowShouldClose() const { return true; }

    // The hours field's end of editing: a number of hours above 0 and at most 24, read in the
    // user's locale, is stored "%f"; anything else is refused and the stored hours shown again.
    void hoursEdited();

    QComboBox* cmbNewProjectUserDepartment() const { return m_cmbDepartment; }
    QComboBox* cmbNewProjectUserTitle() const { return m_cmbTitle; }
    QLineEdit* tfDefaultWorkDayHours() const { return m_tfHours; }
    // The strip-type boxes, by the setting they show.
    QComboBox* stripTypeBox(const char* settingKey) const;
    // The check box of a switch setting.
    QCheckBox* switchBox(const char* settingKey) const;
    QRadioButton* segActorWatermarkCharacter() const { return m_watermarkCharacter; }
    QRadioButton* segActorWatermarkActor() const { return m_watermarkActor; }
    QComboBox* cmbAdvanceDays() const { return m_cmbAdvanceDays; }

    // The colour well of a default colour's tag (1 to 18), and its stored colour.
    QPushButton* colorWell(int tag) const;
    QColor storedColor(int tag) const;
    // A colour picked for the tag's well: its four components stored, the row kind's change
    // announced in production mode, every well shown as stored. Another tag only shows them.
    void changeColor(int tag, const QColor& color);

private:
    struct StripTypeBox {
        const char* settingKey;
        QComboBox* box;
    };
    struct Switch {
        const char* settingKey;
        QCheckBox* box;
        bool announcesAvailability;
    };

    QString value(const char* key) const;
    // Whether the file took the value.
    bool write(const char* key, const QString& value);
    std::vector<TitledKey> departments() const;
    std::vector<TitledKey> stripTypes() const;
    std::vector<TitledKey> titlesOf(const QString& departmentKey) const;
    void fillTitles(const QString& departmentKey);
    void showHours();
    void configureColors();
    static void fillBox(QComboBox* box, const std::vector<TitledKey>& items,
                        const QString& selected);

    kestrin::Production* m_production;
    kestrin::MasterData* m_masterData;
    QComboBox* m_cmbDepartment = nullptr;
    QComboBox* m_cmbTitle = nullptr;
    QLineEdit* m_tfHours = nullptr;
    std::vector<StripTypeBox> m_stripTypeBoxes;
    std::vector<Switch> m_switches;
    QRadioButton* m_watermarkCharacter = nullptr;
    QRadioButton* m_watermarkActor = nullptr;
    QComboBox* m_cmbAdvanceDays = nullptr;
    std::vector<std::pair<int, QPushButton*>> m_colorWells;
};

}  // namespace tarvo
