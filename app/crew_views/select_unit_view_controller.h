// The unit picker: the production's units in their order except the one the opener leaves out;
// Save hands the selected unit to the delegate and is usable only while a row is selected. It
// writes nothing.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/unit.h"

#include <QWidget>

class QListView;
class QStringListModel;
class QPushButton;

namespace kestrin {
class Production;
}

namespace tarvo {

class SelectUnitViewDelegate;

// The units the picker lists: every live unit by SortOrder but `ignoreUnitUUID`; none for an
// empty key (every opener names the unit on screen).
kestrin::RecordList<kestrin::Unit> unitsToPick(kestrin::Production& production,
                                               const QString& ignoreUnitUUID);

// Main thread only; the production outlives the sheet.
class SelectUnitViewController : public QWidget {
    Q_OBJECT

public:
    SelectUnitViewController(kestrin::Production& production, const QString& ignoreUnitUUID,
                             QWidget* parent = nullptr);

    void setDelegate(SelectUnitViewDelegate* delegate) { m_delegate = delegate; }
    const kestrin::RecordList<kestrin::Unit>& units() const { return m_units; }
    QListView* tvUnits() const { return m_tvUnits; }
    QPushButton* cmdSave() const { return m_cmdSave; }

    void save();
    void cancel();

private:
    kestrin::RecordList<kestrin::Unit> m_units;
    SelectUnitViewDelegate* m_delegate = nullptr;
    QListView* m_tvUnits = nullptr;
    QPushButton* m_cmdSave = nullptr;
};

}  // namespace tarvo
