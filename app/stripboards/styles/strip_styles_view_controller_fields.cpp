// The strip styles window's fields: the palette of fields a style may use, their places on the
// template, dragging them onto, about and off the template, and the window's layout as it is
// resized.

#include "app/stripboard/strip_field.h"
#include "app/stripboard/strip_layout_view_responder.h"
#include "app/stripboards/styles/strip_style_layout.h"
#include "app/stripboards/styles/strip_styles_view_controller.h"
#include "app/stripboards/styles/white_background.h"
#include "kestrin/stripboards/strip_style_repository.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace tarvo {

using kestrin::MasterStripStyle;
using kestrin::RecordList;
using kestrin::StripStyle;

namespace {

// Pixels the template is narrower than the window; resizeEvent takes them off the width.
constexpr int kTemplateSideMargin = 40;
// Height kept for everything in the window other than the template.
constexpr int kTemplateTopMargin = 588;
// Fields loaded from records get this one height, since only left, top and width are read from a
// record here.
constexpr int kFieldHeight = 17;

}  // namespace

// Moves the palette view of each recorded type from m_available to m_used, in the order of the
// records. It changes the lists only: the views stay where they are until placeUsedFields gives
// them a parent and a frame. A record whose type the palette lacks is passed over, and so is a
// second record of the same type, because the first has already taken the view.
template <class Field>
void StripStylesViewController::placeFromRecords(const RecordList<Field>& records) {
    for (const auto& record : records) {
        for (int i = 0; i < m_available.size(); ++i) {
            StripField* field = m_available[i];
            if (field && field->stripFieldType() == record->fieldType()) {
                // Only in master mode is the view's alignment set from the record at this step.
                if (managingMasterStripStyles()) {
                    field->setTextAlignment(
                        StripStyleLayout::alignmentForCode(record->textAlignment()));
                }
                // takeAt shortens the list being walked, so the break has to follow it.
                m_used.append(m_available.takeAt(i));
                break;
            }
        }
    }
}

// At most one of the two records is expected to matter: where both are given, the production style
// wins throughout. With neither, the open style is closed and nothing is loaded.
void StripStylesViewController::openRecord(const kestrin::StripStylePtr& style,
                                           const kestrin::MasterStripStylePtr& master) {
    closeOpenStyle();
    m_selected = style;
    m_selectedMaster = master;
    if (style || master) {
        const qint64 type = style ? style->stripStyleType() : master->stripStyleType();
        // The palette has to be full before placeFromRecords runs, since that takes its views from
        // it.
        buildPalette(type);
        m_title->setText(style ? style->title() : master->title());
        if (style && !style->stripStyleUUID().isEmpty()) {
            kestrin::retainStripStyleFieldsForStripStyleUUID(*m_production, m_fields,
                                                             style->stripStyleUUID());
        } else if (master && !master->masterStripStyleUUID().isEmpty()) {
            kestrin::retainMasterStripStyleFieldsForMasterStripStyleUUID(
                *m_masterData, m_masterFields, master->masterStripStyleUUID());
        }
        if (style) {
            placeFromRecords(m_fields);
        } else {
            placeFromRecords(m_masterFields);
        }
        // The reset to the standard window size comes first, so that a larger or smaller size
        // wanted by placeUsedFields is the one that lasts.
        layOutPalette(true);
        placeUsedFields();
    }
    m_styleOpen = style || master;
    // Delete acts on the open style: with none it would do nothing.
    m_delete->setEnabled(m_styleOpen);
    // Comes after the filling in, so that nothing done while opening counts as an unsaved change.
    setChanged(false);
    m_title->setEnabled(true);
    m_cover->hide();
}

StripField* StripStylesViewController::makePaletteField(qint64 type, const QSize& size) {
    auto* field = new StripField(m_palette);
    // The default QSize() is invalid (-1 by -1), so a view made without a size keeps the one it
    // was constructed with. Only a field coming back from the template passes a size.
    if (size.isValid() && size.width() > 0) {
        field->resize(size);
    }
    field->setAllowDrag(true);
    field->setStripFieldType(type);
    // Placed on the template and let go outside it, the field goes back to the palette.
    connect(field, &StripField::stripFieldReleased, this,
            &StripStylesViewController::fieldLetGoOutside);
    return field;
}

// Replaces the views still in the palette with one new view for each type offered to this kind of
// style. Views in m_used are not touched.
void StripStylesViewController::buildPalette(qint64 stripStyleType) {
    for (const auto& field : m_available) {
        delete field.data();
    }
    m_available.clear();
    for (qint64 type : StripStyleLayout::offeredTypes(stripStyleType)) {
        m_available.append(makePaletteField(type));
    }
}

void StripStylesViewController::layOutPalette(bool resetWindow) {
    // Views deleted elsewhere leave null pointers. Removing them first keeps sizes, frames and
    // m_available matched index by index, and lets the loops below use each pointer unchecked.
    m_available.removeIf([](const QPointer<StripField>& field) { return field.isNull(); });
    // The viewport without scroll bars, whether or not they show now.
    const QSize visible = m_paletteScroll->maximumViewportSize();
    std::vector<QSizeF> sizes;
    for (const auto& field : m_available) {
        sizes.emplace_back(field->size());
    }
    auto palette = StripStyleLayout::paletteFrames(sizes, visible.width(), visible.height());
    int height = visible.height();
    // For example, with 200 pixels visible and a scroll bar 15 high, columns too wide for the view
    // are laid out a second time in 185.
    if (palette.documentWidth > visible.width()) {
        // The horizontal scroll bar takes its height off the columns, which are laid out again
        // so that their last field is not hidden under it.
        height = std::max(0, height - m_paletteScroll->horizontalScrollBar()->sizeHint().height());
        palette = StripStyleLayout::paletteFrames(sizes, visible.width(), height);
    }
    m_palette->resize(static_cast<int>(palette.documentWidth), height);
    for (int i = 0; i < m_available.size(); ++i) {
        StripField* field = m_available[i];
        // A field coming from another parent is hidden by setParent, hence the show() below.
        field->setParent(m_palette);
        field->setGeometry(palette.frames[static_cast<size_t>(i)].toRect());
        field->show();
    }
    if (resetWindow) {
        resize(StripStyleLayout::kResetWidth, StripStyleLayout::kResetHeight);
    }
}

void StripStylesViewController::placeUsedFields() {
    qint64 styleWidth = StripStyleLayout::kDefaultStyleWidth;
    if (m_selected) {
        // A width of 0 counts as not set. The default is written into the record itself, so later
        // readers of the open style see the same width.
        if (m_selected->width() == 0) {
            m_selected->setWidth(StripStyleLayout::kDefaultStyleWidth);
        }
        styleWidth = m_selected->width();
    } else if (m_selectedMaster) {
        if (m_selectedMaster->width() == 0) {
            m_selectedMaster->setWidth(StripStyleLayout::kDefaultStyleWidth);
        }
        styleWidth = m_selectedMaster->width();
    }
    std::vector<StripStyleLayout::Placed> placed;
    // Places one view by the first record of its type; a view without a record stays as it is.
    auto place = [&](StripField* field, const auto& records) {
        for (const auto& record : records) {
            if (record->fieldType() != field->stripFieldType()) {
                continue;
            }
            // Reparenting moves a widget to the new parent's origin and hides it, so the frame is
            // set afterwards and the field shown at the end.
            field->setParent(m_template);
            field->setGeometry(static_cast<int>(record->positionLeft()),
                               static_cast<int>(record->positionTop()),
                               static_cast<int>(record->width()), kFieldHeight);
            field->setAllowDrag(false);
            field->setStripFieldType(field->stripFieldType());
            // Lets eventFilter see the drags and releases of this field while it is on the
            // template.
            field->installEventFilter(this);
            field->show();
            placed.push_back(StripStyleLayout::Placed{static_cast<double>(record->positionLeft()),
                                                      static_cast<double>(record->positionTop()),
                                                      static_cast<double>(record->width())});
            return;
        }
    };
    for (const auto& field : m_used) {
        if (m_selected) {
            place(field, m_fields);
        } else {
            place(field, m_masterFields);
        }
    }
    const QSize wanted =
        StripStyleLayout::wantedWindowSize(styleWidth, placed, QSizeF(m_template->size()));
    // An invalid size means the window stays as it is.
    if (wanted.isValid()) {
        resize(wanted);
    }
}

// A window of 1000 by 700 gives a template of 960 by 112. At a height of 600 the subtraction
// leaves 12, so the minimum of 36 applies.
void StripStylesViewController::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The template follows the window.
    m_template->setFixedSize(std::max(0, width() - kTemplateSideMargin),
                             std::max(36, height() - kTemplateTopMargin));
}

// Keeps the cover over the whole style panel, and watches template fields for changes. It only
// observes: the event goes on to its target through the base class.
bool StripStylesViewController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_stylePanel && event->type() == QEvent::Resize) {
        m_cover->setGeometry(m_stylePanel->rect());
        m_cover->raise();
    }
    auto* field = qobject_cast<StripField*>(watched);
    // A field keeps this filter after leaving the template, so its parent is checked on each
    // event.
    if (field && field->parentWidget() == m_template) {
        // Any movement with the left button held marks the style as changed, whether or not the
        // field ends up in a new place.
        if (event->type() == QEvent::MouseMove &&
            (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
            setChanged(true);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // After the field's own release, which may take it off the template.
            const QPointer<StripField> released(field);
            // The zero timer runs once control is back in the event loop. By then the field may
            // have been deleted, which the QPointer shows.
            QTimer::singleShot(0, this, [this, released] {
                if (released) {
                    fieldReleased(released);
                }
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Only the top is snapped; the left edge stays where the user let go. The parent is checked again
// because the field may have left the template before this deferred call.
void StripStylesViewController::fieldReleased(StripField* field) {
    if (field && field->parentWidget() == m_template) {
        field->move(field->x(), static_cast<int>(StripStyleLayout::snapTop(field->y())));
    }
}

void StripStylesViewController::fieldDraggedOut() {
    // The template made a field where the palette field was dropped; the palette's own view of
    // that type takes its place.
    for (StripField* dropped : m_template->findChildren<StripField*>(Qt::FindDirectChildrenOnly)) {
        // Fields already in m_used belong to the style; any other direct child is a newly dropped
        // one.
        if (m_used.contains(dropped)) {
            continue;
        }
        const QRect frame = dropped->geometry();
        const qint64 type = dropped->stripFieldType();
        dropped->hide();
        dropped->deleteLater();
        for (int i = 0; i < m_available.size(); ++i) {
            StripField* field = m_available[i];
            // If the palette has no view of this type left, the dropped field is simply removed,
            // so a type is not placed twice.
            if (!field || field->stripFieldType() != type) {
                continue;
            }
            field->setParent(m_template);
            field->setGeometry(frame.x(), static_cast<int>(StripStyleLayout::snapTop(frame.y())),
                               frame.width(), frame.height());
            field->setAllowDrag(false);
            field->setStripFieldType(type);
            field->installEventFilter(this);
            field->show();
            m_used.append(m_available.takeAt(i));
            break;
        }
    }
    // Closes the gap left in the palette without resizing the window.
    layOutPalette(false);
    setChanged(true);
}

// Takes the first used field of the type off the style and puts a new palette view in its place,
// so the type can be placed again.
void StripStylesViewController::fieldLetGoOutside(qint64 type) {
    for (int i = 0; i < m_used.size(); ++i) {
        StripField* field = m_used[i];
        if (!field || field->stripFieldType() != type) {
            continue;
        }
        // The released view goes away by itself; a palette view of its width replaces it.
        const QSize size = field->size();
        m_used.removeAt(i);
        m_available.append(makePaletteField(type, size));
        break;
    }
    // The new view was appended last; sorting by type puts it in its place. With types 2 and 5 in
    // the palette, a returning 3 turns 2, 5, 3 into 2, 3, 5.
    std::stable_sort(m_available.begin(), m_available.end(), [](const auto& a, const auto& b) {
        return a && b && a->stripFieldType() < b->stripFieldType();
    });
    // The layout waits for the event loop, so it does not run inside the field's signal.
    const QPointer<StripStylesViewController> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self) {
            self->layOutPalette(false);
        }
    });
    setChanged(true);
}

// Builds the text the template takes for a drop: type 7 gives "StripField:7:0:0", the two zeros
// being the grab point.
void StripStylesViewController::dropField(qint64 type, const QPointF& point) {
    m_template->dropField(QStringLiteral("StripField:%1:0:0").arg(type), point);
}

// Recorded fields come first, in record order, followed by those dropped since; deleted views are
// left out.
QList<qint64> StripStylesViewController::usedTypes() const {
    QList<qint64> types;
    for (const auto& field : m_used) {
        if (field) {
            types.append(field->stripFieldType());
        }
    }
    return types;
}

QList<qint64> StripStylesViewController::availableTypes() const {
    QList<qint64> types;
    for (const auto& field : m_available) {
        if (field) {
            types.append(field->stripFieldType());
        }
    }
    return types;
}

// Returns null when no field of the type is on the template.
StripField* StripStylesViewController::usedField(qint64 type) const {
    for (const auto& field : m_used) {
        if (field && field->stripFieldType() == type) {
            return field;
        }
    }
    return nullptr;
}

}  // namespace tarvo
