// The sheet in which the crew colour codes list adds a code or changes one, for the production's
// list or the user's master list: the title and the fill and text colours, a save refused for a
// blank title or one another code has, and the record stored before the list is told.

#pragma once

#include "app/shell/dialogs/popover.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/call_sheet_crew_color_code.h"
#include "kestrin/records/master_call_sheet_crew_color_code.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

class AddEditCallSheetCrewColorCodesViewDelegate;

// Main thread only. Works on the master code when one is set, else on the production code.
class AddEditCallSheetCrewColorCodesViewController : public QWidget {
    Q_OBJECT

public:
    // The fill and text wells.
    enum Well { FillWell, TextWell };

    explicit AddEditCallSheetCrewColorCodesViewController(QWidget* parent = nullptr);
    ~AddEditCallSheetCrewColorCodesViewController() override;

    void setDelegate(AddEditCallSheetCrewColorCodesViewDelegate* delegate) {
        m_delegate = delegate;
    }
    void setProduction(kestrin::Production* production) { m_production = production; }
    // The master database and the logged-in user a new master code belongs to.
    void setMasterData(kestrin::MasterData* masterData, const QString& tarvoSystemUserUUID);
    void setCallSheetCrewColorCode(const kestrin::CallSheetCrewColorCodePtr& code) {
        m_code = code;
    }
    void setMasterCallSheetCrewColorCode(const kestrin::MasterCallSheetCrewColorCodePtr& code) {
        m_masterCode = code;
    }
    bool addingNewColorCode() const { return m_addingNewColorCode; }
    void setAddingNewColorCode(bool adding) { m_addingNewColorCode = adding; }
    const kestrin::CallSheetCrewColorCodePtr& callSheetCrewColorCode() const { return m_code; }
    const kestrin::MasterCallSheetCrewColorCodePtr& masterCallSheetCrewColorCode() const {
        return m_masterCode;
    }

    // Fills the heading, the title and the wells from the record.
    void load();
    // A colour chosen in a well.
    void changeColor(Well well, const QColor& color);
    // Checks the title, stores the record and tells the list; a failed write says so and keeps
    // the sheet open.
    void save();
    void cancel();

    QLabel* lblTitle() const { return m_lblTitle; }
    QLineEdit* tfTitle() const { return m_tfTitle; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    QColor wellColor(Well well) const { return well == FillWell ? m_fill : m_text; }
    Popover* popover() const { return m_popover; }

private:
    void showWell(Well well);
    // A one-button alert of Save beside the title; its click closes it and puts the focus in
    // `focusOnAnswer`, if given.
    void showAlert(const QString& name, const QString& message, QWidget* focusOnAnswer = nullptr);
    bool store(const QString& title);

    AddEditCallSheetCrewColorCodesViewDelegate* m_delegate = nullptr;
    kestrin::Production* m_production = nullptr;
    kestrin::MasterData* m_masterData = nullptr;
    QString m_tarvoSystemUserUUID;
    kestrin::CallSheetCrewColorCodePtr m_code;
    kestrin::MasterCallSheetCrewColorCodePtr m_masterCode;
    bool m_addingNewColorCode = false;
    QColor m_fill;
    QColor m_text;
    QLabel* m_lblTitle = nullptr;
    QLineEdit* m_tfTitle = nullptr;
    QPushButton* m_clrFill = nullptr;
    QPushButton* m_clrText = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
