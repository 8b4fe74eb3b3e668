// The call-sheet window's Elements tab: the elements the shoot day books for the call sheet, by
// department, each with the day's strips that use it. A strip row's button or a double-click on
// it opens the strip window on that strip, stepping through the strips of its kind under the same
// element.

#pragma once

#include "app/callsheet_panels/call_sheet_element_rows.h"
#include "app/callsheet_panels/call_sheet_elements_model.h"
#include "app/callsheet_panels/call_sheet_pane.h"

#include <memory>

class QListView;

namespace tarvo {

class RowButtonClicks;

// Main thread only.
class CallSheetElementsViewController : public CallSheetPane {
    Q_OBJECT

public:
    explicit CallSheetElementsViewController(QWidget* parent = nullptr);
    ~CallSheetElementsViewController() override;

    void setStripBoardDay(const kestrin::StripBoardDayPtr& stripBoardDay) override;
    void cleanHouse() override;

    // Reads the day's rows again.
    void refreshElements();
    // Opens the strip of a strip row; false on other rows or without a document.
    bool openElementStrip(int row);

    QListView* tvElements() const { return m_tvElements; }
    CallSheetElementRows* rows() const { return m_rows.get(); }
    CallSheetElementsModel* model() const { return m_model.get(); }
    RowButtonClicks* rowClicks() const { return m_clicks; }

private:
    QListView* m_tvElements = nullptr;
    RowButtonClicks* m_clicks = nullptr;
    std::unique_ptr<CallSheetElementRows> m_rows;
    std::unique_ptr<CallSheetElementsModel> m_model;
};

}  // namespace tarvo
