// The import preview: the number of scenes found (and the scene numbers the script repeats, and
// the characters it could not read), the
// parsed script laid out as screenplay pages in a scrolling view, with Cancel and Proceed. Run
// application-modally by the import driver's host; Proceed answers 1, Cancel and the window's close
// button 0.

#pragma once

#include "app/import/import_preview_layout.h"

#include <QDialog>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;

namespace tarvo {

// Paints the laid-out pieces and holds a selectable label for each selectable one; it decides
// nothing itself.
class ImportPreviewScriptView : public QWidget {
    Q_OBJECT

public:
    ImportPreviewScriptView(const ImportPreviewLayout& layout, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ImportPreviewLayout& m_layout;
};

// Main thread only; made and run by the revisions window for one parsed script.
class ImportPreviewWindow : public QDialog {
    Q_OBJECT

public:
    ImportPreviewWindow(kestrin::Production& production, const brannock::PDFParsedScript& script,
                        QWidget* parent = nullptr);

    const ImportPreviewLayout& layout() const { return m_layout; }
    QPushButton* proceedButton() const { return m_cmdProceed; }
    QPushButton* cancelButton() const { return m_cmdCancel; }
    ImportPreviewScriptView* scriptView() const { return m_scriptView; }
    // The notes above the script, hidden when there is none: the numbers it repeats, the headings
    // it leaves without a number and how many of its characters could not be read, each of which
    // the import takes in its own way (a scene of its own, an empty number, a character left out).
    QLabel* summaryLabel() const { return m_lblSummary; }

    static QString summaryText(const QStringList& repeatedNumbers,
                               const QStringList& unnumberedHeadings = {},
                               qint64 unreadableCharacters = 0);

private:
    ImportPreviewLayout m_layout;
    QLabel* m_lblSummary = nullptr;
    QScrollArea* m_scrScript = nullptr;
    ImportPreviewScriptView* m_scriptView = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPushButton* m_cmdProceed = nullptr;
};

}  // namespace tarvo
