// The preview window and its painting: the bundled script font (Courier's advance) at 12 pixels a
// line height of text, so the page on screen is the page the layout measured. Selectable pieces
// (action paragraphs and act headings) are labels whose text the mouse can select; the rest is
// painted.

#include "app/import/import_preview_window.h"

#include "brannock/import/repeated_scene_numbers.h"
#include "kestrin/core/bundled_fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace tarvo {

namespace {

// Turns a laid-out script into a modal dialog that answers 1 or 0. The window runs the layout
// first, then builds a view of the page's size, which goes through the pieces once in its
// constructor to make labels of the selectable ones and again on each repaint to draw the others.
// Both passes share previewFont and alignmentFlags, so labels and painted text line up. The view
// keeps a reference to the window's layout, so the layout must not be run again once the view
// exists.
constexpr int kPreviewWidth = 660;
constexpr int kPreviewHeight = 720;

QFont previewFont() {
    QFont font = kestrin::BundledFonts::scriptFont(12);
    // The pixel size replaces the point size, so one layout unit stays one pixel whatever the
    // screen's resolution: at 96 dpi, 12 points would be 16 pixels and overrun lines measured for
    // 12.
    font.setPixelSize(12);
    return font;
}

// Top in each case, so a text starts at its piece's y even when the piece is taller than the text.
// The result is an int because drawText takes its flags with Qt::TextWordWrap mixed in.
int alignmentFlags(PreviewPiece::Alignment alignment) {
    switch (alignment) {
        case PreviewPiece::Alignment::Center:
            return Qt::AlignHCenter | Qt::AlignTop;
        case PreviewPiece::Alignment::Right:
            return Qt::AlignRight | Qt::AlignTop;
        case PreviewPiece::Alignment::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace

ImportPreviewScriptView::ImportPreviewScriptView(const ImportPreviewLayout& layout, QWidget* parent)
    : QWidget(parent), m_layout(layout) {
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    page.setColor(QPalette::WindowText, Qt::black);
    setPalette(page);
    // The height is rounded up, so a page 1500.25 high gets 1501 pixels and its last line is not
    // cut.
    setFixedSize(static_cast<int>(ImportPreviewLayout::kPageWidth),
                 static_cast<int>(std::ceil(layout.height())));
    for (const PreviewPiece& piece : layout.pieces()) {
        if (!piece.selectable) {
            continue;
        }
        auto* label = new QLabel(piece.text, this);
        label->setFont(previewFont());
        // By default QLabel guesses the format, and a paragraph holding something like a tag would
        // be shown as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(static_cast<Qt::Alignment>(alignmentFlags(piece.alignment)));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setContentsMargins(0, 0, 0, 0);
        label->setGeometry(QRectF(piece.x, piece.y, piece.width, piece.height).toRect());
    }
}

void ImportPreviewScriptView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(previewFont());
    painter.setPen(Qt::black);
    // Painted in list order, so a text that lies on a page bar has to come after the bar in the
    // list; the bar itself draws no text.
    for (const PreviewPiece& piece : m_layout.pieces()) {
        const QRectF rect(piece.x, piece.y, piece.width, piece.height);
        if (piece.kind == PreviewPiece::Kind::PageBar) {
            painter.fillRect(rect, QColor(0xd3, 0xd3, 0xd3));
            continue;
        }
        if (piece.selectable) {
            continue;  // a label of its own
        }
        painter.drawText(rect, alignmentFlags(piece.alignment) | Qt::TextWordWrap, piece.text);
    }
}

// Adds one note for each kind of finding that is present, so the result is empty when there is
// none, and the window hides its label on that.
QString ImportPreviewWindow::summaryText(const QStringList& repeatedNumbers,
                                         const QStringList& unnumberedHeadings,
                                         qint64 unreadableCharacters) {
    QStringList notes;
    if (!repeatedNumbers.isEmpty()) {
        notes.append(tr("Scene numbers used by more than one scene: %1. Each of those scenes is "
                        "imported as a scene of its own.")
                         .arg(repeatedNumbers.join(QStringLiteral(", "))));
    }
    if (!unnumberedHeadings.isEmpty()) {
        // The first few headings name them; the count says how many there are.
        constexpr qsizetype kNamed = 3;
        // Five headings A to E give "5 (A; B; C; …)"; three give all their names without the dots.
        QStringList named = unnumberedHeadings.mid(0, kNamed);
        if (unnumberedHeadings.size() > kNamed) {
            named.append(QStringLiteral("…"));
        }
        // The count is filled in first and the headings last, so a "%1" inside a heading is not
        // taken for the place of the count.
        notes.append(tr("Scene headings without a number: %1 (%2). Each of those scenes is "
                        "imported with an empty scene number.")
                         .arg(unnumberedHeadings.size())
                         .arg(named.join(QStringLiteral("; "))));
    }
    if (unreadableCharacters == 1) {
        notes.append(
            tr("1 character of the script could not be read and is left out of its "
               "text."));
    } else if (unreadableCharacters > 1) {
        notes.append(tr("%1 characters of the script could not be read and are left out of its "
                        "text.")
                         .arg(unreadableCharacters));
    }
    return notes.join(QLatin1Char(' '));
}

ImportPreviewWindow::ImportPreviewWindow(kestrin::Production& production,
                                         const brannock::PDFParsedScript& script, QWidget* parent)
    : QDialog(parent), m_layout(production, script) {
    setObjectName(QStringLiteral("FullScriptWindowController"));
    setWindowTitle(tr("Preview PDF Import"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // Has to come before the view is made, which takes its size and its labels from the layout in
    // its constructor.
    m_layout.layOut();
    m_lblSummary = new QLabel(
        summaryText(brannock::repeatedSceneNumbers(script),
                    brannock::unnumberedSceneHeadings(script), script.unreadableCharacters()),
        this);
    m_lblSummary->setObjectName(QStringLiteral("lblSummary"));
    m_lblSummary->setWordWrap(true);
    m_lblSummary->setVisible(!m_lblSummary->text().isEmpty());
    // Made without a parent, since setWidget hands it to the scroll area, which then owns it. It
    // is deleted after m_layout is gone, so a destructor of the view must not read the layout.
    m_scriptView = new ImportPreviewScriptView(m_layout);
    m_scrScript = new QScrollArea(this);
    m_scrScript->setObjectName(QStringLiteral("scrScript"));
    m_scrScript->setWidget(m_scriptView);
    m_scrScript->setAlignment(Qt::AlignHCenter);

    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdProceed = new QPushButton(tr("Proceed"), this);
    m_cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
    m_cmdProceed->setDefault(true);
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { done(0); });
    connect(m_cmdProceed, &QPushButton::clicked, this, [this] { done(1); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdCancel);
    buttons->addWidget(m_cmdProceed);
    auto* root = new QVBoxLayout(this);
    root->addWidget(m_lblSummary);
    root->addWidget(m_scrScript, 1);
    root->addLayout(buttons);
    // A width of 660 leaves 48 pixels beside the 612 wide page for margins and the scroll bar.
    resize(kPreviewWidth, kPreviewHeight);
}

}  // namespace tarvo
