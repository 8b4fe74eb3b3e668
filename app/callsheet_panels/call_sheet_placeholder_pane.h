// The pane a call-sheet tab shows while its own pane is not part of the program: it says so and
// holds no records.

#pragma once

#include "app/callsheet_panels/call_sheet_pane.h"

class QLabel;

namespace tarvo {

class CallSheetPlaceholderPane : public CallSheetPane {
    Q_OBJECT

public:
    explicit CallSheetPlaceholderPane(const QString& title, QWidget* parent = nullptr);

    void cleanHouse() override {}
    QString message() const;

private:
    QLabel* m_lblMessage = nullptr;
};

}  // namespace tarvo
