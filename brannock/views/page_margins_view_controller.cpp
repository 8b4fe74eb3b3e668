// The report margins pane: a titled group of four spin boxes laid out around a page outline, in
// the unit of the panel it is shown with, and the check that the margins leave room to print on
// the chosen paper.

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

constexpr double kMaximumMargin = 5.0;  // inches
constexpr double kPointsPerInch = 72.0;
// Papers measured in points are not whole hundredths of an inch.
constexpr double kTolerance = 1e-6;

// How a unit is shown: its points, its symbol, the decimals and the stepper's step in it.
struct UnitForm {
    double points;
    const char* symbol;
    int decimals;
    double step;
};

UnitForm formOf(QPageLayout::Unit unit) {
    switch (unit) {
        case QPageLayout::Millimeter:
            return {72.0 / 25.4, "mm", 2, 1.0};
        case QPageLayout::Point:
            return {1.0, "pt", 1, 1.0};
        case QPageLayout::Pica:
            return {12.0, "P̸", 2, 0.1};
        case QPageLayout::Didot:
            return {1.065826771, "DD", 1, 1.0};
        case QPageLayout::Cicero:
            return {12.789921252, "CC", 2, 0.1};
        case QPageLayout::Inch:
        default:
            return {kPointsPerInch, "in", 2, 0.05};
    }
}

double inchesPerUnit(QPageLayout::Unit unit) {
    return formOf(unit).points / kPointsPerInch;
}

QDoubleSpinBox* makeField(QWidget* parent, const QString& name) {
    auto* field = new QDoubleSpinBox(parent);
    field->setObjectName(name);
    field->setKeyboardTracking(true);
    field->setAlignment(Qt::AlignRight);
    field->setMinimumWidth(90);
    return field;
}

}  // namespace

PageMarginsViewController::PageMarginsViewController(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PageMarginsViewController"));
    auto* box = new QGroupBox(tr("Report Margins"), this);
    m_tfTop = makeField(box, QStringLiteral("tfTop"));
    m_tfBottom = makeField(box, QStringLiteral("tfBottom"));
    m_tfLeft = makeField(box, QStringLiteral("tfLeft"));
    m_tfRight = makeField(box, QStringLiteral("tfRight"));
    setUnit(localeUnit());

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
    grid->addWidget(page, 2, 1, 2, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(tr("Right"), box), 2, 2, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(m_tfRight, 3, 2);
    grid->addWidget(m_tfBottom, 4, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(tr("Bottom"), box), 5, 1, Qt::AlignHCenter | Qt::AlignTop);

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

QPageLayout::Unit PageMarginsViewController::localeUnit() {
    return QLocale().measurementSystem() == QLocale::MetricSystem ? QPageLayout::Millimeter
                                                                  : QPageLayout::Inch;
}

void PageMarginsViewController::setUnit(QPageLayout::Unit unit) {
    const double top = topMargin();
    const double bottom = bottomMargin();
    const double left = leftMargin();
    const double right = rightMargin();
    m_unit = unit;
    const UnitForm form = formOf(unit);
    for (QDoubleSpinBox* field : {m_tfTop, m_tfBottom, m_tfLeft, m_tfRight}) {
        field->setDecimals(form.decimals);
        field->setRange(0.0, kMaximumMargin / inchesPerUnit(unit));
        field->setSingleStep(form.step);
        field->setSuffix(QLatin1Char(' ') + QString::fromUtf8(form.symbol));
    }
    setMargins(top, bottom, left, right);
}

void PageMarginsViewController::setMargins(double top, double bottom, double left, double right) {
    // Inches stay exact: their factor is 1.
    const double perInch = 1.0 / inchesPerUnit(m_unit);
    m_tfTop->setValue(top * perInch);
    m_tfBottom->setValue(bottom * perInch);
    m_tfLeft->setValue(left * perInch);
    m_tfRight->setValue(right * perInch);
}

double PageMarginsViewController::valueOfText(const QDoubleSpinBox* field) const {
    // The text counts, also while it is being typed and not yet committed to the value.
    QString text = field->cleanText();
    bool ok = false;
    const double value = field->locale().toDouble(text, &ok);
    return ok ? value * inchesPerUnit(m_unit) : 0.0;
}

QString PageMarginsViewController::measureText(double inches) const {
    return QLocale().toString(inches / inchesPerUnit(m_unit), 'g', 4);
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

QString PageMarginsViewController::refusalOnPaper(const QSizeF& paperPoints) const {
    if (paperPoints.isEmpty()) {
        return {};
    }
    const double width = paperPoints.width() / kPointsPerInch;
    const double height = paperPoints.height() / kPointsPerInch;
    const double least = kMinimumPrintableInches - kTolerance;
    const QString symbol = QString::fromUtf8(formOf(m_unit).symbol);
    const QString leastText = measureText(kMinimumPrintableInches) + QLatin1Char(' ') + symbol;
    QStringList reasons;
    if (width - leftMargin() - rightMargin() < least) {
        reasons << tr("The left and right margins leave less than %1 of printable width.")
                       .arg(leastText);
    }
    if (height - topMargin() - bottomMargin() < least) {
        reasons << tr("The top and bottom margins leave less than %1 of printable height.")
                       .arg(leastText);
    }
    if (reasons.isEmpty()) {
        return {};
    }
    reasons << tr("Make them smaller for this paper (%1 × %2 %3).")
                   .arg(measureText(width), measureText(height), symbol);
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
