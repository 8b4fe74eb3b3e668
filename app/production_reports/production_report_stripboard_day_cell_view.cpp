/*
 * Builds one list row of three labels and three buttons in a horizontal layout and passes the
 * buttons' clicks on to a delegate. The constructor creates and connects the widgets, with the
 * labels empty and the buttons hidden; setLabels then fills in the texts and setDelegate shows the
 * buttons. A click hands the delegate the cell itself, whose row() tells which list row was meant.
 * Each click reads m_delegate afresh, so a delegate can be set, replaced or cleared without
 * connecting again.
 */
#include "app/production_reports/production_report_stripboard_day_cell_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tarvo {

ProductionReportStripboardDayCellView::ProductionReportStripboardDayCellView(int row,
                                                                             QWidget* parent)
    : QWidget(parent), m_row(row) {
    const auto label = [this](const char* name, int width) {
        auto* made = new QLabel(this);
        made->setObjectName(QString::fromLatin1(name));
        // A width of 0 leaves the label free to grow, as the title does with its stretch of 1 in
        // the layout.
        if (width > 0) {
            made->setFixedWidth(width);
        }
        return made;
    };
    const auto button = [this](const char* name, const QString& caption) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setVisible(false);
        return made;
    };
    m_lblUnit = label("lblUnit", 110);
    m_lblTitle = label("lblTitle", 0);
    m_lblTitle->setMinimumWidth(150);
    m_lblDate = label("lblDate", 130);
    m_cmdGenerate = button("cmdGenerateProductionReport", tr("Print"));
    m_cmdOpenCallSheet = button("cmdOpenCallSheet", tr("Call Sheet"));
    m_cmdDeleteDay = button("cmdDeleteProductionReportDay", tr("Remove"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 0, 4, 0);
    layout->addWidget(m_lblUnit);
    layout->addWidget(m_lblTitle, 1);
    layout->addWidget(m_lblDate);
    for (QPushButton* made : {m_cmdGenerate, m_cmdOpenCallSheet, m_cmdDeleteDay}) {
        layout->addWidget(made);
    }
    connect(m_cmdOpenCallSheet, &QPushButton::clicked, this, [this] {
        if (m_delegate) {
            m_delegate->productionReportStripboardDayWantsToOpenCallSheet(*this);
        }
    });
    connect(m_cmdGenerate, &QPushButton::clicked, this, [this] {
        if (m_delegate) {
            m_delegate->productionReportStripboardDayWantsToGenerateProductionReport(*this);
        }
    });
    connect(m_cmdDeleteDay, &QPushButton::clicked, this, [this] {
        if (m_delegate) {
            m_delegate->productionReportStripBoardDayWantsToDeleteProductionReportDay(*this);
        }
    });
}

void ProductionReportStripboardDayCellView::setLabels(const ProductionReportDayLabels& labels) {
    m_lblUnit->setText(labels.unit);
    m_lblTitle->setText(labels.title);
    m_lblDate->setText(labels.date);
    // Sets black explicitly, so a cell given new labels loses an earlier red.
    m_lblDate->setStyleSheet(QStringLiteral("color: %1;").arg(labels.dateInRed ? "red" : "black"));
}

void ProductionReportStripboardDayCellView::setDelegate(
    ProductionReportStripboardDayDelegate* delegate) {
    // The bare pointer must stay valid until it is replaced or cleared with null.
    m_delegate = delegate;
    for (QPushButton* made : {m_cmdGenerate, m_cmdOpenCallSheet, m_cmdDeleteDay}) {
        made->setVisible(delegate != nullptr);
    }
}

}  // namespace tarvo
