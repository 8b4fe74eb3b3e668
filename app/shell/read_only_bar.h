// The bar across the top of a production's window that says why nothing can be saved there while
// the window's document is read-only (a file that can't be written, one open in another process,
// a job writing to it), and goes when the document is writable again. The document puts one on
// every window it owns, so a window's own code needs none.

#pragma once

#include <QLabel>
#include <QPointer>

namespace tarvo {

class Document;

// Main thread only; a child of the window it is on (of its central widget, for a main window),
// laid over the top margin it adds to that widget, so the window's own layout is left as it is.
// On a window whose layout keeps a menu bar above the content the bar sits under the menu bar and
// the margin it adds is the layout's.
class ReadOnlyBar : public QLabel {
    Q_OBJECT

public:
    // Puts a bar following `document` on `window`; a window that has one keeps it.
    static ReadOnlyBar* attach(QWidget* window, const Document& document);
    // The bar of `window`, or null.
    static ReadOnlyBar* of(const QWidget* window);
    // Why nothing can be saved from `control`: the read-only note of the document whose window
    // (or a sheet or dialog over it) holds the control; "" while it is writable or for a control
    // of no document.
    static QString noteFor(const QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ReadOnlyBar(const Document& document, QWidget* host);
    static QWidget* hostOf(const QWidget* window);
    void showState();
    // Lays the bar over the host's top and makes room for it there.
    void place();

    QPointer<const Document> m_document;
    QWidget* m_host;
    int m_hostTopMargin;    // the host's own, without the bar
    int m_layoutTopMargin;  // the host layout's own, without the bar
};

}  // namespace tarvo
