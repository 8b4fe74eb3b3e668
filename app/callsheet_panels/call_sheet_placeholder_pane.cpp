// The placeholder pane: a centred line naming the tab.

#include "app/callsheet_panels/call_sheet_placeholder_pane.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tarvo {

// Builds one centred line from the tab's title, so "Crew" reads "Crew: Not Available Yet";
// message() reads the text back from that label, which is the only place it is kept.
CallSheetPlaceholderPane::CallSheetPlaceholderPane(const QString& title, QWidget* parent)
    : CallSheetPane(parent) {
    setObjectName(QStringLiteral("callSheetPlaceholderPane"));
    auto* layout = new QVBoxLayout(this);
    m_lblMessage = new QLabel(tr("%1: Not Available Yet").arg(title), this);
    m_lblMessage->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_lblMessage);
}

QString CallSheetPlaceholderPane::message() const {
    return m_lblMessage->text();
}

}  // namespace tarvo
