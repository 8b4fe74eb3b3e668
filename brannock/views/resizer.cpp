// The resizer's scan and layout. Children are sorted into kinds by class, a subclass counting as
// its base:
//
//   kind            recorded  font recorded  resize                              font scaling
//   combo box       yes       yes            font, fit to contents, frame         font, fit
//   text field      yes       yes            font, fit (disabled labels), frame   font, fit
//   button          yes       yes            font, frame                          font
//   slider          yes       yes            frame                                -
//   image view      yes       no             frame                                -
//   line at bottom  yes       no             frame                                -
//   other control   no        -              -                                    -
//   any other view  yes       no             frame                                -
//
// Qt's item views are their own scroll areas, so they count as views and are laid out like the
// scroll area that holds a table. Every action needs the child's record, found by object name.

#include "brannock/views/resizer.h"

#include "brannock/views/drop_image_view.h"
#include "brannock/views/view_with_line_at_bottom.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <cmath>
#include <optional>

namespace brannock {

namespace {

enum class ChildKind {
    ComboBox,
    TextField,
    Button,
    Slider,
    ImageView,
    LineAtBottom,
    OtherControl,
    PlainView
};

ChildKind kindOf(const QWidget* child) {
    if (qobject_cast<const ViewWithLineAtBottom*>(child)) {
        return ChildKind::LineAtBottom;
    }
    if (qobject_cast<const QComboBox*>(child)) {
        return ChildKind::ComboBox;
    }
    if (qobject_cast<const DropImageView*>(child)) {
        return ChildKind::ImageView;
    }
    if (const auto* label = qobject_cast<const QLabel*>(child)) {
        return label->pixmap().isNull() ? ChildKind::TextField : ChildKind::ImageView;
    }
    if (qobject_cast<const QLineEdit*>(child)) {
        return ChildKind::TextField;
    }
    if (qobject_cast<const QAbstractButton*>(child)) {
        return ChildKind::Button;
    }
    if (qobject_cast<const QSlider*>(child)) {
        return ChildKind::Slider;
    }
    if (qobject_cast<const QAbstractSpinBox*>(child) ||
        qobject_cast<const QAbstractSlider*>(child) ||
        qobject_cast<const QCalendarWidget*>(child)) {
        return ChildKind::OtherControl;
    }
    return ChildKind::PlainView;
}

bool recordsFont(ChildKind kind) {
    return kind == ChildKind::ComboBox || kind == ChildKind::TextField ||
           kind == ChildKind::Button || kind == ChildKind::Slider;
}

struct TextTraits {
    bool drawsBackground = false;
    bool selectable = false;
    bool editable = false;
};

TextTraits textTraits(const QWidget* field) {
    if (const auto* label = qobject_cast<const QLabel*>(field)) {
        const Qt::TextInteractionFlags flags = label->textInteractionFlags();
        return {label->autoFillBackground(),
                flags.testAnyFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard),
                flags.testFlag(Qt::TextEditable)};
    }
    if (const auto* line = qobject_cast<const QLineEdit*>(field)) {
        return {line->hasFrame() || line->autoFillBackground(), true, !line->isReadOnly()};
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(field)) {
        return {true, combo->isEditable(), combo->isEditable()};
    }
    return {field->autoFillBackground(), false, false};
}

// The child's font at the recorded size times `factor`; none for a size Qt can't take (a factor
// of 0 or less, or a font recorded in pixels), which leaves the font as it is.
std::optional<QFont> scaledFont(const QWidget* child, float originalSize, float factor) {
    const float size = originalSize * factor;
    if (!std::isfinite(size) || size <= 0.0f) {
        return std::nullopt;
    }
    QFont font = child->font();
    font.setPointSizeF(size);
    return font;
}

void applyScaledFont(QWidget* child, const ControlInfo& info, float factor) {
    if (const std::optional<QFont> font = scaledFont(child, info.originalFontSize, factor)) {
        child->setFont(*font);
    }
}

QList<QWidget*> childrenOf(QWidget* view) {
    return view ? view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly) : QList<QWidget*>();
}

}  // namespace

Resizer::Resizer(QWidget* view) : m_view(view) {
    findAllControlsInView(view, false);
}

void Resizer::findAllControlsInView(QWidget* view, bool recursive) {
    if (!recursive) {
        m_ctrlDict.clear();
    }
    if (!view) {
        return;
    }
    const QSizeF container(view->size());
    for (QWidget* child : childrenOf(view)) {
        const ChildKind kind = kindOf(child);
        if (kind == ChildKind::OtherControl) {
            continue;
        }
        ControlInfo info = ControlInfo::fromFrame(QRectF(child->geometry()), container);
        info.controlName = child->objectName();
        if (recordsFont(kind)) {
            info.originalFontSize = float(child->font().pointSizeF());
        }
        m_ctrlDict.push_back(info);
    }
}

void Resizer::resizeAllControlsInView(QWidget* view, float widthPercentageChange,
                                      float heightPercentageChange) {
    if (!view) {
        return;
    }
    const QSizeF container(view->size());
    const float fontFactor = (widthPercentageChange + heightPercentageChange) * 0.5f;
    for (QWidget* child : childrenOf(view)) {
        const ChildKind kind = kindOf(child);
        const ControlInfo* info = controlInfoForName(child->objectName());
        if (!info || kind == ChildKind::OtherControl) {
            continue;
        }
        switch (kind) {
            case ChildKind::ComboBox:
                applyScaledFont(child, *info, fontFactor);
                child->adjustSize();
                break;
            case ChildKind::TextField: {
                applyScaledFont(child, *info, fontFactor);
                const TextTraits traits = textTraits(child);
                if (!child->isEnabled() && !traits.editable && !traits.drawsBackground) {
                    child->adjustSize();
                }
                break;
            }
            case ChildKind::Button:
                applyScaledFont(child, *info, fontFactor);
                break;
            default:
                break;
        }
        // Set last, so the frame decides the final size even after fitting to contents.
        child->setGeometry(info->frameIn(container).toRect());
    }
}

void Resizer::setFontSizeForControlsInView(QWidget* view, float percentage) {
    for (QWidget* child : childrenOf(view)) {
        const ChildKind kind = kindOf(child);
        const ControlInfo* info = controlInfoForName(child->objectName());
        if (!info) {
            continue;
        }
        if (kind == ChildKind::ComboBox || kind == ChildKind::TextField) {
            applyScaledFont(child, *info, percentage);
            child->adjustSize();
        } else if (kind == ChildKind::Button) {
            applyScaledFont(child, *info, percentage);
        }
    }
}

bool Resizer::textFieldIsLabel(const QWidget* textField) {
    const TextTraits traits = textTraits(textField);
    return !traits.drawsBackground && !traits.selectable && !traits.editable;
}

ControlInfo* Resizer::controlInfoForTag(qint64 tag) {
    for (ControlInfo& info : m_ctrlDict) {
        if (info.viewTag == tag) {
            return &info;
        }
    }
    return nullptr;
}

ControlInfo* Resizer::controlInfoForName(const QString& name) {
    if (name.isEmpty()) {
        return nullptr;
    }
    for (ControlInfo& info : m_ctrlDict) {
        if (info.controlName == name) {
            return &info;
        }
    }
    return nullptr;
}

}  // namespace brannock
