// The sheet that asks, before a PDF script is read, on which page the script starts and for the
// PDF's password. Proceed checks the page number (1 or more, shown as it was read); Cancel ends
// the sheet with 0.

#pragma once

#include <QDialog>
#include <QString>
#include <optional>

class QLineEdit;
class QPushButton;

namespace tarvo {

// The sheet's check, apart from its widgets.
struct PDFStartingPage {
    QString shownText;           // the number as read, written back into the field
    std::optional<qint64> page;  // set when the number is 1 or more
    static PDFStartingPage fromText(const QString& text);
};

// Main thread only; a window-modal sheet of the revisions window, deleting itself once closed.
class PDFImportSheet : public QDialog {
    Q_OBJECT

public:
    explicit PDFImportSheet(QWidget* parent = nullptr);

    QLineEdit* pageField() const { return m_tfPage; }
    QLineEdit* passwordField() const { return m_tfPassword; }
    QString password() const;

    // The Proceed button: ends the sheet with the page, or shows why it can't.
    void proceed();

Q_SIGNALS:
    // The sheet ended with a starting page (Proceed), never on Cancel.
    void startingPageChosen(qint64 page, const QString& password);

private:
    QLineEdit* m_tfPage = nullptr;
    QLineEdit* m_tfPassword = nullptr;
    QPushButton* m_cmdProceed = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};

}  // namespace tarvo
