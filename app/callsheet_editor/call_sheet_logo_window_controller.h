// The call-sheet logo window, run modally: an image well that takes a dropped image, the three
// placements, OK and Cancel. The stored image shows on opening; a drop is stored only on OK.

#pragma once

#include "app/callsheet_editor/call_sheet_logo.h"

#include <QDialog>

class QButtonGroup;

namespace brannock {
class DropImageView;
}

namespace tarvo {

class CallSheetLogoWindowController : public QDialog {
    Q_OBJECT

public:
    // Loads the logo (making its records on first use).
    explicit CallSheetLogoWindowController(kestrin::Production& production,
                                           QWidget* parent = nullptr);

    void save();
    void cancel();

    brannock::DropImageView* imgImage() const { return m_imgImage; }
    int selectedSegment() const;
    void selectSegment(int segment);
    const CallSheetLogo::State& state() const { return m_state; }

private:
    kestrin::Production& m_production;
    CallSheetLogo::State m_state;
    brannock::DropImageView* m_imgImage = nullptr;
    QButtonGroup* m_segAlignment = nullptr;
};

}  // namespace tarvo
