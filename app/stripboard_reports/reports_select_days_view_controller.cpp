/*
 * Fills two combo boxes with the titles of a board's days and hands the chosen pair, with the
 * slider's value, to a callback. The ReportDayRange built in the constructor supplies the titles,
 * the starting indexes and later the days, so a box index doubles as an index into days().
 * Pressing Proceed runs proceed(), which itself neither accepts nor closes the dialog; Cancel
 * rejects it.
 */
#include "app/stripboard_reports/reports_select_days_view_controller.h"

#include "app/common/typed_title_box.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/dialogs/sheet_host.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace tarvo {

using namespace kestrin;

ReportsSelectDaysViewController::ReportsSelectDaysViewController(Production& production,
                                                                 const StripBoardPtr& board,
                                                                 qint64 sliderPercentage,
                                                                 const QDate& today,
                                                                 QWidget* parent)
    : QDialog(parent), m_range(std::make_unique<ReportDayRange>(production, board, today)) {
    setWindowTitle(tr("Select Days"));
    m_cmbFrom = new QComboBox(this);
    m_cmbTo = new QComboBox(this);
    const QStringList titles = m_range->titles();
    for (QComboBox* box : {m_cmbFrom, m_cmbTo}) {
        // A title typed that names no day leaves the box without one.
        takeTypedTitles(box, UnknownTitle::ChoosesNothing);
        box->addItems(titles);
    }
    // The indexes are set after the titles are added, since an empty combo box has no entry to
    // make current.
    m_cmbFrom->setCurrentIndex(m_range->fromIndex());
    m_cmbTo->setCurrentIndex(m_range->toIndex());

    m_vPercentage = new QWidget(this);
    m_sliPercentage = new QSlider(Qt::Horizontal, m_vPercentage);
    // Raising the minimum to 10 also moves the slider off its initial 0, so with the zoom controls
    // hidden proceed() hands over 10.
    m_sliPercentage->setRange(10, 200);
    m_lblPercentage = new QLabel(m_vPercentage);
    auto* zoom = new QHBoxLayout(m_vPercentage);
    zoom->setContentsMargins(0, 0, 0, 0);
    zoom->addWidget(new QLabel(tr("Zoom:"), m_vPercentage));
    zoom->addWidget(m_sliPercentage, 1);
    zoom->addWidget(m_lblPercentage);
    if (sliderPercentage != 0) {
        m_sliPercentage->setValue(static_cast<int>(sliderPercentage));
        // The label is written by hand because valueChanged is connected further down, so this
        // first setValue does not reach sliderChanged.
        m_lblPercentage->setText(QStringLiteral("%1%").arg(sliderPercentage));
    } else {
        m_vPercentage->hide();
    }

    const auto buttonRow = SheetButtonRow::make(this, tr("Proceed"), SheetButtonRow::SaveIsDefault);
    auto* form = new QFormLayout;
    form->addRow(tr("From:"), m_cmbFrom);
    form->addRow(tr("To:"), m_cmbTo);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_vPercentage);
    layout->addLayout(buttonRow.layout);
    SheetHost::fitWindowTitle(this);

    connect(m_sliPercentage, &QSlider::valueChanged, this,
            &ReportsSelectDaysViewController::sliderChanged);
    connect(buttonRow.save, &QPushButton::clicked, this, [this] { proceed(); });
    connect(buttonRow.cancel, &QPushButton::clicked, this, &QDialog::reject);
}

ReportsSelectDaysViewController::~ReportsSelectDaysViewController() = default;

void ReportsSelectDaysViewController::sliderChanged(int value) {
    m_lblPercentage->setText(QStringLiteral("%1%").arg(value));
    // Draws the new figure at once instead of waiting for the event loop, so the label keeps up
    // with a drag.
    m_lblPercentage->repaint();
}

bool ReportsSelectDaysViewController::proceed() {
    const int from = m_cmbFrom->currentIndex();
    const int to = m_cmbTo->currentIndex();
    const auto& days = m_range->days();
    // A box without a current entry reports -1, which must not reach the list as an index. With 5
    // days the indexes 0 to 4 pass.
    if (from < 0 || to < 0 || from >= static_cast<int>(days.size()) ||
        to >= static_cast<int>(days.size())) {
        return false;
    }
    // Without a handler the result is still true: it tells that both boxes named a day.
    if (m_proceed) {
        m_proceed(*this, days[static_cast<size_t>(from)], days[static_cast<size_t>(to)],
                  m_sliPercentage->value());
    }
    return true;
}

}  // namespace tarvo
