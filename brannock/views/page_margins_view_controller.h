// The margins pane shown with the page-layout panel of a report: the four page margins, each a
// text field with a stepper (one spin box), the text being the value that counts, and the reason
// shown when the panel refused margins that leave the paper too little room. The margins are
// stored, shown and typed in inches, whatever unit the panel beside them shows its own measures
// in.

#pragma once

#include <QWidget>

class QDoubleSpinBox;
class QLabel;
class QSizeF;

namespace brannock {

// Main thread only.
class PageMarginsViewController : public QWidget {
    Q_OBJECT

public:
    explicit PageMarginsViewController(QWidget* parent = nullptr);

    // Puts the four margins (inches) into the fields.
    void setMargins(double top, double bottom, double left, double right);

    // The margins as the fields' texts read (inches); a text that doesn't read gives 0.
    double topMargin() const;
    double bottomMargin() const;
    double leftMargin() const;
    double rightMargin() const;

    // The least width and height (inches) the margins must leave to print on.
    static constexpr double kMinimumPrintableInches = 1.0;

    // Why the margins as typed can't be used on paper of `paperPoints` (width and height in
    // points, as laid out), in inches; empty when they leave enough room or the paper is unknown
    // (empty).
    QString refusalOnPaper(const QSizeF& paperPoints) const;

    // The reason shown under the fields; an empty text hides it.
    void setRefusal(const QString& message);
    QString refusal() const;
    QLabel* refusalLabel() const { return m_refusal; }

    QDoubleSpinBox* tfTop() const { return m_tfTop; }
    QDoubleSpinBox* tfBottom() const { return m_tfBottom; }
    QDoubleSpinBox* tfLeft() const { return m_tfLeft; }
    QDoubleSpinBox* tfRight() const { return m_tfRight; }

private:
    // A field's text read as inches.
    static double valueOfText(const QDoubleSpinBox* field);

    QDoubleSpinBox* m_tfTop = nullptr;
    QDoubleSpinBox* m_tfBottom = nullptr;
    QDoubleSpinBox* m_tfLeft = nullptr;
    QDoubleSpinBox* m_tfRight = nullptr;
    QLabel* m_refusal = nullptr;
};

}  // namespace brannock
