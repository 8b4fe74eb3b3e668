// The shared part of every call-sheet pane: the references the window hands it and the two
// questions every pane asks the window.

#include "app/callsheet_editor/call_sheet_pane.h"

namespace tarvo {

CallSheetPane::CallSheetPane(QWidget* parent) : QWidget(parent) {}

CallSheetPane::~CallSheetPane() = default;

void CallSheetPane::setCallSheetViewController(CallSheetPaneHost* host) {
    m_host = host;
}

void CallSheetPane::setStripBoard(const kestrin::StripBoardPtr& stripBoard) {
    m_stripBoard = stripBoard;
}

void CallSheetPane::setStripBoardDay(const kestrin::StripBoardDayPtr& stripBoardDay) {
    m_stripBoardDay = stripBoardDay;
}

kestrin::Production* CallSheetPane::currentProduction() const {
    return m_host ? m_host->production() : nullptr;
}

bool CallSheetPane::canManageCallSheet() const {
    return m_host && m_host->canManageCallSheet();
}

}  // namespace tarvo
