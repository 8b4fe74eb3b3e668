// The production's plain main window: a header with the title, a row of count tiles and a status
// line with the file's place.

#include "app/shell/production_main_window.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document.h"
#include "app/shell/production_close_question.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/core/production.h"
#include "kestrin/records/participant.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/strips/strip_repository.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

namespace tarvo {

// Each count is queried separately, so one that is unknown leaves the others usable.
ProductionCounts ProductionCounts::of(kestrin::Production& production) {
    ProductionCounts counts;
    counts.scenes = kestrin::numberOfLiveScenes(production);
    counts.strips = kestrin::numberOfLiveStrips(production);
    counts.stripBoards = kestrin::numberOfLiveStripBoards(production);
    return counts;
}

// "Harbour" gives "Harbour - Script", or "Harbour - Script (Read-Only)". Each pattern is
// translated whole, so a translation can reorder it.
QString ProductionMainWindow::titleForBaseFileName(const QString& baseFileName, bool readOnly) {
    return readOnly ? tr("%1 - Script (Read-Only)").arg(baseFileName)
                    : tr("%1 - Script").arg(baseFileName);
}

ProductionMainWindow::ProductionMainWindow(Document* document, QWidget* parent)
    : QMainWindow(parent), m_document(document) {
    setObjectName(QStringLiteral("scenesWindow"));
    resize(880, 560);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("productionView"));
    // Without this the central widget wouldn't paint the white set in its palette below.
    central->setAutoFillBackground(true);
    QPalette background = central->palette();
    background.setColor(QPalette::Window, Qt::white);
    central->setPalette(background);
    // The outer layout has no margins; the inner one insets the content and takes all the height.
    auto* page = new QVBoxLayout(central);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(32, 28, 32, 24);
    layout->setSpacing(10);
    page->addLayout(layout, 1);

    m_lblTitle = new QLabel(central);
    QFont titleFont = m_lblTitle->font();
    // Scaled from the platform's font rather than fixed: a 10 point default gives a 19 point
    // title.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.9);
    titleFont.setBold(true);
    m_lblTitle->setFont(titleFont);
    m_lblSubtitle = new QLabel(central);
    QFont subtitleFont = m_lblSubtitle->font();
    subtitleFont.setPointSizeF(subtitleFont.pointSizeF() * 1.15);
    m_lblSubtitle->setFont(subtitleFont);
    m_lblSubtitle->setStyleSheet(QStringLiteral("color: #555;"));
    layout->addWidget(m_lblTitle);
    layout->addWidget(m_lblSubtitle);

    auto* details = new QGridLayout;
    details->setHorizontalSpacing(14);
    details->setVerticalSpacing(6);
    m_lblKind = new QLabel(central);
    m_lblUser = new QLabel(central);
    m_lblSharing = new QLabel(central);
    const QList<QPair<QString, QLabel*>> rows{{tr("Kind:"), m_lblKind},
                                              {tr("Working as:"), m_lblUser},
                                              {tr("Data sharing:"), m_lblSharing}};
    for (int row = 0; row < rows.size(); ++row) {
        auto* caption = new QLabel(rows.at(row).first, central);
        caption->setStyleSheet(QStringLiteral("color: #666;"));
        details->addWidget(caption, row, 0, Qt::AlignRight);
        details->addWidget(rows.at(row).second, row, 1);
    }
    // The value column takes the spare width, so the captions stay next to their values.
    details->setColumnStretch(1, 1);
    layout->addSpacing(8);
    layout->addLayout(details);

    auto* rule = new QFrame(central);
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet(QStringLiteral("color: #ddd;"));
    layout->addSpacing(10);
    layout->addWidget(rule);
    layout->addSpacing(10);

    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(16);
    // Each call also stores the tile's number label in the member passed by address, which
    // refreshView() later writes to.
    tiles->addWidget(makeCountTile(tr("Scenes"), &m_lblScenes));
    tiles->addWidget(makeCountTile(tr("Strips"), &m_lblStrips));
    tiles->addWidget(makeCountTile(tr("Stripboards"), &m_lblStripBoards));
    layout->addLayout(tiles);
    // Takes up the height left over, so the content stays at the top when the window grows.
    layout->addStretch(1);
    setCentralWidget(central);

    m_lblPath = new QLabel(this);
    statusBar()->addWidget(m_lblPath, 1);
    // Has to come after the last label is made: refreshView() writes to the labels without
    // checking them for null.
    setProduction(nullptr);
    if (m_document) {
        // Read-only shows in the window title. With `this` as context the connection ends with the
        // window.
        connect(m_document, &Document::documentReadOnlyChanged, this, [this] { refreshView(); });
    }
}

ProductionMainWindow::~ProductionMainWindow() = default;

// Builds a framed number over its caption and hands the number's label back through `valueLabel`.
// The window is only the tile's first parent; the layout it is added to moves it into the central
// widget.
QWidget* ProductionMainWindow::makeCountTile(const QString& caption, QLabel** valueLabel) {
    auto* tile = new QFrame(this);
    tile->setObjectName(QStringLiteral("countTile"));
    // The object name keeps the box to the tile itself. QLabel derives from QFrame, so a plain
    // QFrame rule would draw a box round both labels as well.
    tile->setStyleSheet(QStringLiteral(
        "QFrame#countTile { background: #f4f6f9; border: 1px solid #d9dee5; border-radius: 8px; }"
        "QLabel { background: transparent; border: none; }"));
    auto* layout = new QVBoxLayout(tile);
    layout->setContentsMargins(18, 14, 18, 14);
    auto* value = new QLabel(QStringLiteral("0"), tile);
    QFont valueFont = value->font();
    valueFont.setPointSizeF(valueFont.pointSizeF() * 2.2);
    valueFont.setBold(true);
    value->setFont(valueFont);
    value->setStyleSheet(QStringLiteral("color: #1f4e8c;"));
    auto* label = new QLabel(caption, tile);
    label->setStyleSheet(QStringLiteral("color: #555;"));
    layout->addWidget(value);
    layout->addWidget(label);
    *valueLabel = value;
    return tile;
}

// The production is only pointed to, never deleted here. Pass null before it is destroyed, since
// refreshView() reads through the pointer whenever it runs.
void ProductionMainWindow::setProduction(kestrin::Production* production) {
    m_production = production;
    refreshView();
}

// Rewrites the whole window from the document and the production, so it can be called at any time
// after either has changed. Both may be null.
void ProductionMainWindow::refreshView() {
    const QString base = m_document ? m_document->baseFileName() : QString();
    if (!m_production) {
        // Keeps counts() from reporting the numbers of a production that is no longer set.
        m_counts = {};
        m_lblTitle->setText(base.isEmpty() ? tr("New Production") : base);
        m_lblSubtitle->setText(tr("Choose where to keep the new production file."));
        m_lblKind->clear();
        m_lblUser->clear();
        m_lblSharing->clear();
        m_lblScenes->setText(QStringLiteral("–"));
        m_lblStrips->setText(QStringLiteral("–"));
        m_lblStripBoards->setText(QStringLiteral("–"));
        m_lblPath->clear();
        // Without a file name the window title stays as it was.
        if (!base.isEmpty()) {
            setWindowTitle(titleForBaseFileName(base));
        }
        return;
    }
    const bool readOnly = m_document && m_document->isReadOnly();
    setWindowTitle(titleForBaseFileName(base, readOnly));
    // Queried anew on each refresh, so the tiles follow changes in the production, at the cost of
    // three counts every time.
    m_counts = ProductionCounts::of(*m_production);
    m_lblTitle->setText(m_production->title().isEmpty() ? base : m_production->title());
    m_lblSubtitle->setText(m_production->subtitle().isEmpty() ? tr("No subtitle")
                                                              : m_production->subtitle());
    // Only type 2 is a series; any other value reads as stand-alone.
    m_lblKind->setText(m_production->productionType() == 2 ? tr("Series with episodes")
                                                           : tr("Stand-alone production"));
    if (const auto user = m_production->currentUser()) {
        // Trimming covers missing names: "Ana" with no last name gives "Ana" without a trailing
        // space, and two empty names give an empty string, so the role is shown alone.
        const QString name = (user->firstName() + QLatin1Char(' ') + user->lastName()).trimmed();
        QString role = user->fileOwnerFlag() == 1 ? tr("file owner") : tr("participant");
        m_lblUser->setText(name.isEmpty() ? role : QStringLiteral("%1 (%2)").arg(name, role));
    } else {
        m_lblUser->setText(tr("not a participant"));
    }
    // An empty date means not published; any other text is shown just as the production holds it.
    m_lblSharing->setText(m_production->publishedDate().isEmpty()
                              ? tr("Not published")
                              : tr("Published %1").arg(m_production->publishedDate()));
    showCount(m_lblScenes, m_counts.scenes);
    showCount(m_lblStrips, m_counts.strips);
    showCount(m_lblStripBoards, m_counts.stripBoards);
    m_lblPath->setText(m_document ? m_document->filePath() : QString());
}

// A count of 0 shows as "0" and an unknown one as "?", so a failed query can't pass for an empty
// production. The dash set in refreshView() stands for no production at all.
void ProductionMainWindow::showCount(QLabel* label, const std::optional<qint64>& count) {
    label->setText(count ? QString::number(*count) : tr("?"));
    // The empty text removes the tooltip left by an earlier unknown count.
    label->setToolTip(count ? QString() : tr("Unknown: this count can't be read from the file."));
}

// Changes only the label; the next refreshView() sets it again from the production's published
// date.
void ProductionMainWindow::clearDataSharingIndicators() {
    m_lblSharing->setText(tr("Not published"));
}

// The flag is passed by reference both here and to the answer, so a Yes makes the next close event
// go through. With no production set, or after setWindowShouldClose(true), the window closes
// without a question.
void ProductionMainWindow::closeEvent(QCloseEvent* event) {
    closeProductionWindow(*this, event, m_document, m_production != nullptr, m_windowShouldClose,
                          answerWhileAlive(this, [this](AlertAnswer button) {
                              // Runs when a button of the sheet is clicked, after this closeEvent
                              // has returned, so it works on members and not on `event`.
                              closeProductionWindowAnswered(*this, button, m_document,
                                                            m_windowShouldClose);
                          }));
}

}  // namespace tarvo
