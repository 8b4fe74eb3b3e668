// The report margins pane: a titled group of four spin boxes in inches laid out around a page
// outline, and the check that the margins leave room to print on the chosen paper.

#include "brannock/views/page_margins_view_controller.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QSizeF>
#include <QStringList>
#include <QVBoxLayout>

namespace brannock {

namespace {

// The top of each field's range, whose bottom is 0. A spin box clamps what it is given, so
// setMargins() with 6.0 shows 5.00.
constexpr double kMaximumMargin = 5.0;  // inches
constexpr double kPointsPerInch = 72.0;
// Papers measured in points are not whole hundredths of an inch.
constexpr double kTolerance = 1e-6;

QDoubleSpinBox* makeField(QWidget* parent, const QString& name) {
    auto* field = new QDoubleSpinBox(parent);
    field->setObjectName(name);
    field->setKeyboardTracking(true);
    field->setAlignment(Qt::AlignRight);
    field->setMinimumWidth(90);
    // Values are rounded to these two decimals when they are set, so a margin of 0.333 in is
    // shown, and later read back, as 0.33.
    field->setDecimals(2);
    field->setRange(0.0, kMaximumMargin);
    field->setSingleStep(0.05);
    // The suffix is part of the field's text; valueOfText() reads cleanText(), which leaves it
    // out, since a number followed by a unit would not parse.
    field->setSuffix(QStringLiteral(" in"));
    return field;
}

QString inchesText(double inches) {
    return QLocale().toString(inches, 'g', 4);
}

}  // namespace

PageMarginsViewController::PageMarginsViewController(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PageMarginsViewController"));
    auto* box = new QGroupBox(tr("Report Margins"), this);
    m_tfTop = makeField(box, QStringLiteral("tfTop"));
    m_tfBottom = makeField(box, QStringLiteral("tfBottom"));
    m_tfLeft = makeField(box, QStringLiteral("tfLeft"));
    m_tfRight = makeField(box, QStringLiteral("tfRight"));

    auto* page = new QLabel(box);
    page->setFixedSize(56, 72);
    page->setFrameShape(QFrame::Box);
    page->setStyleSheet(QStringLiteral("background: white;"));

    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(10);
    grid->addWidget(new QLabel(tr("Top"), box), 0, 1, Qt::AlignHCenter | Qt::AlignBottom);
    grid->addWidget(m_tfTop, 1, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(tr("Left"), box), 2, 0, Qt::AlignRight | Qt::AlignBottom);
    grid->addWidget(m_tfLeft, 3, 0);
    // The outline spans rows 2 and 3 of the middle column, so each side's label (row 2) and field
    // (row 3) stand beside it.
    grid->addWidget(page, 2, 1, 2, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(tr("Right"), box), 2, 2, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(m_tfRight, 3, 2);
    grid->addWidget(m_tfBottom, 4, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(tr("Bottom"), box), 5, 1, Qt::AlignHCenter | Qt::AlignTop);

    // A child of the pane and not of the group box, so it appears below the box; it stays hidden
    // until setRefusal() gets a text.
    m_refusal = new QLabel(this);
    m_refusal->setObjectName(QStringLiteral("refusal"));
    m_refusal->setWordWrap(true);
    m_refusal->setStyleSheet(QStringLiteral("color: #b00020;"));
    m_refusal->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    layout->addWidget(m_refusal);
}

// The fields change one after another, each signalling its own change, so a listener may briefly
// see new margins mixed with old ones.
void PageMarginsViewController::setMargins(double top, double bottom, double left, double right) {
    m_tfTop->setValue(top);
    m_tfBottom->setValue(bottom);
    m_tfLeft->setValue(left);
    m_tfRight->setValue(right);
}

double PageMarginsViewController::valueOfText(const QDoubleSpinBox* field) {
    // The text counts, also while it is being typed and not yet committed to the value.
    bool ok = false;
    // The field's own locale must do the reading, because it also wrote the text: with a decimal
    // comma, "0,75" gives 0.75. An emptied field doesn't parse and counts as 0, just like a typed
    // zero.
    const double value = field->locale().toDouble(field->cleanText(), &ok);
    return ok ? value : 0.0;
}

double PageMarginsViewController::topMargin() const {
    return valueOfText(m_tfTop);
}

double PageMarginsViewController::bottomMargin() const {
    return valueOfText(m_tfBottom);
}

double PageMarginsViewController::leftMargin() const {
    return valueOfText(m_tfLeft);
}

double PageMarginsViewController::rightMargin() const {
    return valueOfText(m_tfRight);
}

// Only works out the text and shows nothing; a caller passes the result to setRefusal(), where an
// empty one clears the message.
QString PageMarginsViewController::refusalOnPaper(const QSizeF& paperPoints) const {
    if (paperPoints.isEmpty()) {
        return {};
    }
    const double width = paperPoints.width() / kPointsPerInch;
    const double height = paperPoints.height() / kPointsPerInch;
    // Rounding in the subtractions can leave a hair under one inch, which the tolerance lets pass.
    // On paper 612 points wide (8.5 in), side margins of 3.75 and 3.75 leave 1.0 and pass; 3.75
    // and 3.80 leave 0.95 and are refused.
    const double least = kMinimumPrintableInches - kTolerance;
    const QString leastText = inchesText(kMinimumPrintableInches) + QStringLiteral(" in");
    QStringList reasons;
    if (width - leftMargin() - rightMargin() < least) {
        reasons << tr("The left and right margins leave less than %1 of printable width.")
                       .arg(leastText);
    }
    // Checked apart from the width, so both reasons can appear in one message.
    if (height - topMargin() - bottomMargin() < least) {
        reasons << tr("The top and bottom margins leave less than %1 of printable height.")
                       .arg(leastText);
    }
    if (reasons.isEmpty()) {
        return {};
    }
    // Added only after a real reason, since the list must stay empty for margins that fit. Paper
    // of 612 × 792 points reads as 8.5 × 11 in.
    reasons << tr("Make them smaller for this paper (%1 × %2 in).")
                   .arg(inchesText(width), inchesText(height));
    return reasons.join(u' ');
}

void PageMarginsViewController::setRefusal(const QString& message) {
    m_refusal->setText(message);
    m_refusal->setVisible(!message.isEmpty());
}

QString PageMarginsViewController::refusal() const {
    return m_refusal->text();
}

}  // namespace brannock
