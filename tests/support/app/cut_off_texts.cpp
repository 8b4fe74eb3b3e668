// Measures each text as its widget lays it out: in the widget's font, against the rectangle its
// style gives the text (a button's contents less its icon and menu arrow, a check box's contents
// less its indicator, a header section's label rectangle). What item views paint (their delegates'
// rows, a header's sections) is caught as it is drawn: each view's viewport is painted into a
// device that keeps the text runs, the clip they were drawn in and whether they end elided.

#include "support/app/cut_off_texts.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QTextDocument>
#include <QWidget>
#include <QtMath>
#include <climits>

namespace tarvo::test {

namespace {

// The width and height of `text` laid out on lines of its own (tabs expanded) in `font`.
QSize textSize(const QString& text, const QFont& font) {
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, INT_MAX / 2, INT_MAX / 2), Qt::AlignLeft | Qt::TextExpandTabs,
                      text)
        .size();
}

QString describe(const QWidget& widget, const QString& text, int needed, int room) {
    return QStringLiteral("%1 %2 “%3”: needs %4, has %5")
        .arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName(), text)
        .arg(needed)
        .arg(room);
}

// A label's room: its contents less its margin and indent, as QLabel lays its text out.
void checkLabel(const QLabel& label, QStringList& found) {
    if (label.text().isEmpty() || !label.pixmap().isNull()) {
        return;
    }
    if (label.wordWrap()) {
        const int needed = label.heightForWidth(label.width());
        if (needed > label.height()) {
            found.append(describe(label, label.text(), needed, label.height()) +
                         QStringLiteral(" (height)"));
        }
        return;
    }
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    QSize needed;
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setDocumentMargin(0);
        document.setHtml(label.text());
        needed = document.size().toSize();
    } else {
        needed = textSize(label.text(), label.font());
    }
    int indent = label.indent();
    if (indent < 0) {
        indent =
            label.frameWidth() > 0 ? QFontMetrics(label.font()).horizontalAdvance(u'x') / 2 : 0;
    }
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(),
                                                     -label.margin(), -label.margin());
    const int roomWidth = room.width() - ((label.alignment() & Qt::AlignHCenter) ? 0 : indent);
    if (needed.width() > roomWidth) {
        found.append(describe(label, label.text(), needed.width(), roomWidth));
    } else if (needed.height() > room.height()) {
        found.append(describe(label, label.text(), needed.height(), room.height()) +
                     QStringLiteral(" (height)"));
    }
}

// The text of a button without its mnemonic marks.
QString shownButtonText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(u'&');
    shown.replace(u'\x01', u'&');
    return shown;
}

// A push button's or check box's text against the contents rectangle its style gives it, less
// its icon and a push button's menu arrow.
void checkButton(const QAbstractButton& button, QStringList& found) {
    const QString text = shownButtonText(button.text());
    if (text.isEmpty()) {
        return;
    }
    const auto* push = qobject_cast<const QPushButton*>(&button);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    option.features = QStyleOptionButton::None;
    if (push && push->isFlat()) {
        option.features |= QStyleOptionButton::Flat;
    }
    if (push && push->menu()) {
        option.features |= QStyleOptionButton::HasMenu;
    }
    const QStyle* style = button.style();
    int room =
        style
            ->subElementRect(push ? QStyle::SE_PushButtonContents : QStyle::SE_CheckBoxContents,
                             &option, &button)
            .width();
    if (push && push->menu()) {
        room -= style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, &button);
    }
    if (!button.icon().isNull()) {
        room -= button.iconSize().width() + 4;
    }
    const int needed = textSize(text, button.font()).width();
    if (needed > room) {
        found.append(describe(button, text, needed, room));
    }
}

void checkHeader(const QHeaderView& header, QStringList& found) {
    const QAbstractItemModel* model = header.model();
    if (!model) {
        return;
    }
    const int count = header.count();
    for (int section = 0; section < count; ++section) {
        if (header.isSectionHidden(section)) {
            continue;
        }
        const QString text =
            model->headerData(section, header.orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty()) {
            continue;
        }
        QFont font = header.font();
        const QVariant sectionFont = model->headerData(section, header.orientation(), Qt::FontRole);
        if (sectionFont.canConvert<QFont>()) {
            font = sectionFont.value<QFont>().resolve(font);
        }
        QStyleOptionHeader option;
        option.initFrom(&header);
        option.section = section;
        option.text = text;
        option.orientation = header.orientation();
        option.rect = header.orientation() == Qt::Horizontal
                          ? QRect(0, 0, header.sectionSize(section), header.height())
                          : QRect(0, 0, header.width(), header.sectionSize(section));
        if (header.isSortIndicatorShown() && header.sortIndicatorSection() == section) {
            option.sortIndicator = header.sortIndicatorOrder() == Qt::AscendingOrder
                                       ? QStyleOptionHeader::SortDown
                                       : QStyleOptionHeader::SortUp;
        }
        const QRect label =
            header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header);
        const int needed = textSize(text, font).width();
        if (needed > label.width()) {
            found.append(describe(header, text, needed, label.width()) +
                         QStringLiteral(" (section %1)").arg(section));
        }
    }
}

// A paint engine that draws nothing and keeps each run of text drawn through it, and apart each
// that is cut: one ending in an ellipsis, or one wider than the clip the painter drew it in.
class CutTextRecorder : public QPaintEngine {
public:
    CutTextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& point, const QTextItem& item) override {
        const QString text = item.text();
        if (text.trimmed().isEmpty()) {
            return;
        }
        m_painted.append(text);
        if (text.endsWith(QChar(0x2026))) {
            m_cut.append(QStringLiteral("“%1”: elided").arg(text));
            return;
        }
        const QPainter* drawing = painter();
        if (!drawing || !drawing->hasClipping()) {
            return;
        }
        // The painter's own clip: a text drawn in a rectangle, a cell. A row the view shows in
        // part is cut by the viewport, which is no clip of the painter's: it is scrolled to. A
        // table with spans clips its cells to the viewport all the same, so a clip edge on the
        // viewport's edge cuts nothing either.
        const QRectF run(point.x(), point.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
        const QRectF painted = drawing->clipBoundingRect();
        QRectF clip = painted;
        const QRectF area(QPointF(0, 0), m_area);
        if (clip.left() <= area.left() + 0.5) {
            clip.setLeft(-INT_MAX);
        }
        if (clip.top() <= area.top() + 0.5) {
            clip.setTop(-INT_MAX);
        }
        if (clip.right() >= area.right() - 0.5) {
            clip.setRight(INT_MAX);
        }
        if (clip.bottom() >= area.bottom() - 0.5) {
            clip.setBottom(INT_MAX);
        }
        if (run.left() < clip.left() - 0.5 || run.right() > clip.right() + 0.5) {
            m_cut.append(QStringLiteral("“%1”: needs %2, has %3")
                             .arg(text)
                             .arg(qCeil(run.width()))
                             .arg(qFloor(painted.width())));
        } else if (run.top() < clip.top() - 0.5 || run.bottom() > clip.bottom() + 0.5) {
            m_cut.append(QStringLiteral("“%1”: needs %2 high, has %3")
                             .arg(text)
                             .arg(qCeil(run.height()))
                             .arg(qFloor(painted.height())));
        }
    }
    Type type() const override { return QPaintEngine::User; }
    const QStringList& cut() const { return m_cut; }
    const QStringList& painted() const { return m_painted; }
    // The painted widget's size.
    void setArea(const QSizeF& area) { m_area = area; }

private:
    QStringList m_cut;
    QStringList m_painted;
    QSizeF m_area;
};

// A device of the widget's size and resolution whose painting goes to the recorder.
class CutTextDevice : public QPaintDevice {
public:
    explicit CutTextDevice(const QWidget& widget)
        : m_metrics(widget.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32) {
        m_metrics.setDevicePixelRatio(1.0);
        m_recorder.setArea(widget.size());
    }
    QPaintEngine* paintEngine() const override { return &m_recorder; }
    const QStringList& cut() const { return m_recorder.cut(); }
    const QStringList& painted() const { return m_recorder.painted(); }

protected:
    int metric(PaintDeviceMetric metric) const override { return m_metrics.metric(metric); }

private:
    // QImage::metric is protected; a subclass answers it on the image's behalf.
    struct Metrics : QImage {
        using QImage::QImage;
        int metric(PaintDeviceMetric which) const { return QImage::metric(which); }
    } m_metrics;
    mutable CutTextRecorder m_recorder;
};

void checkPaintedView(const QAbstractItemView& view, QStringList& found) {
    QWidget* viewport = view.viewport();
    if (!viewport || viewport->width() <= 0 || viewport->height() <= 0) {
        return;
    }
    CutTextDevice device(*viewport);
    viewport->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    for (const QString& cut : device.cut()) {
        found.append(
            QStringLiteral("%1 %2 painted %3")
                .arg(QString::fromLatin1(view.metaObject()->className()), view.objectName(), cut));
    }
}

// A menu bar that can't show every menu puts the rest behind its extension arrow.
void checkMenuBar(const QMenuBar& bar, QStringList& found) {
    const int needed = bar.sizeHint().width();
    if (needed > bar.width()) {
        found.append(describe(bar, QStringLiteral("menus"), needed, bar.width()));
    }
}

}  // namespace

QStringList cutOffTexts(const QWidget& window) {
    QStringList found;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->width() <= 0) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            checkLabel(*label, found);
        } else if (qobject_cast<const QPushButton*>(widget) ||
                   qobject_cast<const QCheckBox*>(widget)) {
            checkButton(*static_cast<const QAbstractButton*>(widget), found);
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            checkMenuBar(*bar, found);
        }
        if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
            checkHeader(*header, found);
        }
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            checkPaintedView(*view, found);
        }
    }
    return found;
}

QStringList paintedTexts(QWidget& widget) {
    CutTextDevice device(widget);
    widget.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    return device.painted();
}

bool frameWithinScreen(const QWidget& window, QString* why) {
    const QScreen* screen = window.screen();
    if (!screen) {
        if (why) {
            *why = QStringLiteral("no screen");
        }
        return false;
    }
    const QRect room = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (room.contains(frame)) {
        return true;
    }
    if (why) {
        *why = QStringLiteral("frame %1,%2 %3×%4 outside %5,%6 %7×%8")
                   .arg(frame.x())
                   .arg(frame.y())
                   .arg(frame.width())
                   .arg(frame.height())
                   .arg(room.x())
                   .arg(room.y())
                   .arg(room.width())
                   .arg(room.height());
    }
    return false;
}

}  // namespace tarvo::test
