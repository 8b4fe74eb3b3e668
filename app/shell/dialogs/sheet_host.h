// Shows a view as a sheet: a window-modal dialog over the caller's window that holds the view,
// opened with QDialog::open() so the caller's code goes on at once.

#pragma once

class QDialog;
class QWidget;

namespace tarvo {

// Who may close a sheet: the user as well (the frame's close button, Escape) or its owner alone
// (a sheet without a cancel, which stays until its entries are complete).
enum class SheetClosing { ByUserOrOwner, ByOwnerOnly };

// Main thread only.
class SheetHost {
public:
    // Puts `content` into a new window-modal dialog over `window`'s top-level window and opens
    // it. The dialog takes the content over and deletes both (later) once closed.
    static QDialog* presentAsSheet(QWidget* content, QWidget* window,
                                   SheetClosing closing = SheetClosing::ByUserOrOwner);
    // Closes the sheet that holds `content`, whoever may close it; no effect when it is in none.
    static void dismissSheet(QWidget* content);
    // The sheet that holds `content`, or null.
    static QDialog* sheetOf(const QWidget* content);
    // Makes a dialog wide enough for its window title beside the frame's buttons, as every sheet
    // is; a dialog that builds its own contents calls it once they are laid out.
    static void fitWindowTitle(QDialog* dialog);
};

}  // namespace tarvo
