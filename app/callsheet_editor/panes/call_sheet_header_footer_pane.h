// The "Header/Footer" tab of the call-sheet window: the day's call-sheet header text, weather
// notes, high and low temperatures, sunrise and sunset, and the four ordered note lists of the
// printed pages (page one and two header notes, page one and two footnotes).

#pragma once

#include "app/callsheet_panels/call_sheet_pane.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/select_time_view_delegate.h"

#include <QPointer>
#include <array>

class QLineEdit;
class QPushButton;

namespace tarvo {

class CallSheetNoteListView;

// Main thread only. Every change is written at once; only a user who may manage the call sheet
// changes anything.
class CallSheetHeaderFooterPane : public CallSheetPane, public SelectTimeViewDelegate {
    Q_OBJECT

public:
    // The four lists, in the order of their note types 1 to 4.
    enum List { HeaderFront, HeaderBack, Footnotes, FootnotesBack };

    explicit CallSheetHeaderFooterPane(QWidget* parent = nullptr);
    ~CallSheetHeaderFooterPane() override;

    void setStripBoardDay(const kestrin::StripBoardDayPtr& stripBoardDay) override;
    void cleanHouse() override;

    // A field's editing ended: stores it on the day and saves the day.
    void fieldEditingFinished(QLineEdit* field);
    // Opens the time picker for tfSunrise or tfSunset.
    void selectTime(QLineEdit* field);

    void selectTimeViewWantsToCancel(SelectTimeViewController* picker) override;
    void selectTimeViewSelectedTimeForTextField(SelectTimeViewController* picker,
                                                QLineEdit* textField) override;

    CallSheetNoteListView* list(List list) const { return m_lists[static_cast<size_t>(list)]; }
    QLineEdit* tfHeaderNote() const { return m_tfHeaderNote; }
    QLineEdit* tfWeatherNote() const { return m_tfWeatherNote; }
    QLineEdit* tfHighTemperature() const { return m_tfHighTemperature; }
    QLineEdit* tfLowTemperature() const { return m_tfLowTemperature; }
    QLineEdit* tfSunrise() const { return m_tfSunrise; }
    QLineEdit* tfSunset() const { return m_tfSunset; }
    QPushButton* cmdSelectSunrise() const { return m_cmdSelectSunrise; }
    QPushButton* cmdSelectSunset() const { return m_cmdSelectSunset; }
    Popover* popover() const { return m_popover; }

private:
    void buildView();
    void makeLists();
    void storeTime(QLineEdit* field, const QString& stored);

    std::array<CallSheetNoteListView*, 4> m_lists{};
    QLineEdit* m_tfHeaderNote = nullptr;
    QLineEdit* m_tfWeatherNote = nullptr;
    QLineEdit* m_tfHighTemperature = nullptr;
    QLineEdit* m_tfLowTemperature = nullptr;
    QLineEdit* m_tfSunrise = nullptr;
    QLineEdit* m_tfSunset = nullptr;
    QPushButton* m_cmdSelectSunrise = nullptr;
    QPushButton* m_cmdSelectSunset = nullptr;
    QWidget* m_listsArea = nullptr;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
