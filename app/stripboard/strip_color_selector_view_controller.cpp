/*
 * A picker of three colour wells, for a strip's fill, border and text, that all share one colour
 * dialog. A click on a well points the dialog at that well's tag; each colour then picked is kept,
 * painted on the well and announced by the signal of that part, which can be passed on to a store
 * callback. Shown as a popover, the picker watches the whole application's mouse presses to know
 * when to close.
 */
#include "app/stripboard/strip_color_selector_view_controller.h"

#include <QApplication>
#include <QColorDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace tarvo {

StripColorSelectorViewController::StripColorSelectorViewController(QWidget* parent)
    : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    m_heading = new QLabel(this);
    grid->addWidget(m_heading, 0, 0, 1, 2);
    const std::array<QString, 3> captions{tr("Strip"), tr("Border"), tr("Text")};
    // A tag serves twice: less one it indexes the arrays, and as it stands it is the grid row,
    // since the heading takes row 0. Tag 3 is thus index 2 in row 3.
    for (int tag = kStripColorTag; tag <= kTextColorTag; ++tag) {
        auto* well = new QPushButton(this);
        well->setFixedSize(44, 22);
        m_wells[static_cast<size_t>(tag - 1)] = well;
        grid->addWidget(new QLabel(captions[static_cast<size_t>(tag - 1)], this), tag, 0);
        grid->addWidget(well, tag, 1);
        connect(well, &QPushButton::clicked, this, [this, tag] { openColorDialog(tag); });
    }
}

// The dialog is created without a parent, so nothing else deletes it with the picker.
StripColorSelectorViewController::~StripColorSelectorViewController() {
    qApp->removeEventFilter(this);
    delete m_dialog;
}

void StripColorSelectorViewController::setHeading(const QString& heading) {
    m_heading->setText(heading);
}

// Fills the wells without emitting a change signal, so loading colours stores nothing.
void StripColorSelectorViewController::setColors(const QColor& strip, const QColor& border,
                                                 const QColor& text) {
    m_colors = {strip, border, text};
    for (int tag = kStripColorTag; tag <= kTextColorTag; ++tag) {
        paintWell(tag);
    }
}

QColor StripColorSelectorViewController::wellColor(int tag) const {
    return tag >= kStripColorTag && tag <= kTextColorTag ? m_colors[static_cast<size_t>(tag - 1)]
                                                         : QColor();
}

QPushButton* StripColorSelectorViewController::well(int tag) const {
    return tag >= kStripColorTag && tag <= kTextColorTag ? m_wells[static_cast<size_t>(tag - 1)]
                                                         : nullptr;
}

// The dialog object outlives its closing and is reused, so a hidden one counts as none here.
QColorDialog* StripColorSelectorViewController::colorDialog() const {
    return m_dialog && m_dialog->isVisible() ? m_dialog.data() : nullptr;
}

// The name includes alpha, so a half-transparent red becomes #80ff0000 and the well shows its
// transparency. The tag must be in range, as the array is indexed unchecked.
void StripColorSelectorViewController::paintWell(int tag) {
    m_wells[static_cast<size_t>(tag - 1)]->setStyleSheet(
        QStringLiteral("background-color: %1").arg(wellColor(tag).name(QColor::HexArgb)));
}

void StripColorSelectorViewController::openColorDialog(int tag) {
    // One dialog, not modal, beside the picker: the picker stays, and another well clicked
    // meanwhile takes the dialog over.
    if (!m_dialog) {
        m_dialog = new QColorDialog;
        m_dialog->setOption(QColorDialog::ShowAlphaChannel);
        m_dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        // The well reports each colour as the user changes it, as a colour well does; the
        // dialog's own start colour (the well's) reports nothing.
        connect(m_dialog, &QColorDialog::currentColorChanged, this, [this](const QColor& picked) {
            if (picked.isValid() && picked != wellColor(m_dialogTag)) {
                changeColor(m_dialogTag, picked);
            }
        });
    }
    // The tag must change before the colour, because setCurrentColor emits currentColorChanged at
    // once. Moving from a red strip well to a blue text well in the other order would compare blue
    // with the strip's red and store it as the strip colour.
    m_dialogTag = tag;
    m_dialog->setCurrentColor(wellColor(tag));
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

// Setting the window flags makes the picker a top-level window, so the point is in screen
// coordinates; it also hides the widget, so show() has to follow. Once closed, the picker deletes
// itself, and callers must not keep a plain pointer to it.
void StripColorSelectorViewController::showAsPopover(const QPoint& topLeft) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    move(topLeft);
    show();
    raise();
    activateWindow();
    // A click anywhere but in the picker or its colour dialog closes it, as a popup's would; a
    // popup itself would close as soon as the dialog took the input.
    qApp->installEventFilter(this);
}

bool StripColorSelectorViewController::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees events of every object in the application, windows that are not widgets
    // included, so the type is checked before the cast. A press on a child, such as a well,
    // resolves to the picker's own window and leaves it open.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && isVisible()) {
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        if (window != this && window != m_dialog.data()) {
            close();
        }
    }
    // The press is not swallowed, so the click that closes the picker still reaches what was
    // clicked. Deletion on close is deferred, which keeps this object valid here.
    return QWidget::eventFilter(watched, event);
}

void StripColorSelectorViewController::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Each connection holds its own copy of the callback and ends when the context object is
// destroyed. A second call adds to the first, so each pick would then be stored twice.
void StripColorSelectorViewController::storePicksWith(QObject* context, const Store& store) {
    connect(this, &StripColorSelectorViewController::didChangeStripColor, context,
            [store](const QColor& color) { store(ScheduleColors::Part::Strip, color); });
    connect(this, &StripColorSelectorViewController::didChangeBorderColor, context,
            [store](const QColor& color) { store(ScheduleColors::Part::Border, color); });
    connect(this, &StripColorSelectorViewController::didChangeTextColor, context,
            [store](const QColor& color) { store(ScheduleColors::Part::Text, color); });
}

void StripColorSelectorViewController::changeColor(int tag, const QColor& color) {
    if (tag < kStripColorTag || tag > kTextColorTag) {
        return;
    }
    // The colour is kept and painted before the signal goes out, so a slot that reads wellColor
    // gets the new value.
    m_colors[static_cast<size_t>(tag - 1)] = color;
    paintWell(tag);
    if (tag == kStripColorTag) {
        Q_EMIT didChangeStripColor(color);
    } else if (tag == kBorderColorTag) {
        Q_EMIT didChangeBorderColor(color);
    } else {
        Q_EMIT didChangeTextColor(color);
    }
}

}  // namespace tarvo
