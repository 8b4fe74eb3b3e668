// The crew colour code row on its own: its swatches drawn from the codes' colour texts (white with
// a black border for an empty one), its title, and the edit button its list is told of.

#include "app/callsheet_panels/crew_color_code_row_delegate.h"
#include "app/notes_views/row_buttons.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>

namespace tarvo {
namespace {

// The two colour texts have the form "red|green|blue|alpha" and go under the delegate's own roles,
// so the delegate finds them as it paints. An empty text stands for a code with no colour. The
// item is returned unowned; appendRow hands it to the model, which deletes it.
QStandardItem* codeItem(const QString& title, const QString& fill, const QString& text) {
    auto* item = new QStandardItem(title);
    item->setData(fill, CrewColorCodeRowDelegate::FillColorRole);
    item->setData(text, CrewColorCodeRowDelegate::TextColorRole);
    return item;
}

// The row painted alone; the colour in the middle of each swatch and on its border.
struct PaintedRow {
    QColor fill, text, border;
};

// Paints one row straight into an image with no view around it, so the option must carry the
// rectangle and the enabled state that a view would otherwise fill in.
PaintedRow paintRow(const QModelIndex& index) {
    const QRect row(0, 0, 320, CrewColorCodeRowDelegate::kRowHeight);
    QImage image(row.size(), QImage::Format_ARGB32);
    // Grey is none of the expected colours, so a swatch or border that was not painted cannot pass
    // for a white or black one.
    image.fill(Qt::gray);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = row;
    option.state = QStyle::State_Enabled;
    CrewColorCodeRowDelegate().paint(&painter, option, index);
    // The painter ends before any pixel is read, so its drawing is complete in the image.
    painter.end();
    const QRect fill = CrewColorCodeRowDelegate::swatchRect(row, 0);
    const QRect text = CrewColorCodeRowDelegate::swatchRect(row, 1);
    // Swatch 0 shows the fill and swatch 1 the text colour. The corner pixel of swatch 0 serves as
    // the border sample, since the border is drawn inside the swatch's rectangle.
    return {image.pixelColor(fill.center()), image.pixelColor(text.center()),
            image.pixelColor(fill.topLeft())};
}

TEST(CrewColorCodeRow, SwatchesShowTheCodesColoursAndWhiteForAnEmptyOne) {
    QStandardItemModel model;
    model.appendRow(codeItem("Blue", "60|110|230|255", "255|255|0|255"));
    model.appendRow(codeItem("Unset", "", ""));
    // This fill is an explicit white, which has to look the same as the empty fill of the row
    // before it.
    model.appendRow(codeItem("New Master", "255|255|255|255", "0|0|0|255"));
    const struct {
        int row;
        QColor fill, text;
    } cases[] = {{0, QColor(60, 110, 230), QColor(255, 255, 0)},
                 {1, Qt::white, Qt::white},
                 {2, Qt::white, Qt::black}};
    for (const auto& code : cases) {
        SCOPED_TRACE(code.row);
        const PaintedRow painted = paintRow(model.index(code.row, 0));
        // Comparing rgb() values leaves alpha out of the comparison.
        EXPECT_EQ(painted.fill.rgb(), code.fill.rgb());
        EXPECT_EQ(painted.text.rgb(), code.text.rgb());
        EXPECT_EQ(painted.border.rgb(), QColor(Qt::black).rgb());
    }
}

TEST(CrewColorCodeRow, ItsEditButtonIsReportedToTheListAndAPictureShowsTheRows) {
    QStandardItemModel model;
    model.appendRow(codeItem("Blue", "60|110|230|255", "255|255|255|255"));
    model.appendRow(codeItem("Unset", "", ""));
    QListView list;
    list.setModel(&model);
    // setItemDelegate does not take ownership, so the list is made the delegate's parent and
    // deletes it.
    list.setItemDelegate(new CrewColorCodeRowDelegate(&list));
    list.resize(360, 120);
    RowButtonClicks clicks(&list, &CrewColorCodeRowDelegate::buttonAt);
    list.show();
    const QRect second = list.visualRect(model.index(1, 0));
    QModelIndex index;
    EXPECT_EQ(clicks.buttonAtPoint(rowButtonRect(second, 0).center(), &index),
              CrewColorCodeRowDelegate::kEditButton);
    EXPECT_EQ(index.row(), 1);
    // A point on a swatch belongs to no button, which is answered with an empty name.
    EXPECT_EQ(clicks.buttonAtPoint(CrewColorCodeRowDelegate::swatchRect(second, 0).center()), "");
    test::saveScreenshot(&list, QStringLiteral("callsheet_panels/crew_color_code_rows.png"));
}

}  // namespace
}  // namespace tarvo
