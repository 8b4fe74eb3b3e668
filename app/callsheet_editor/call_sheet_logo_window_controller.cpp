// The logo window: white, modal; closing it any way but OK stores nothing.

#include "app/callsheet_editor/call_sheet_logo_window_controller.h"

#include "brannock/views/drop_image_view.h"
#include "kestrin/notes/attachment_record.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvo {

// The widgets are built first and filled from the loaded state afterwards. Because load() runs
// here, a first opening creates the logo's records even if the window is then cancelled; the
// dropped image and the chosen placement wait for save().
CallSheetLogoWindowController::CallSheetLogoWindowController(kestrin::Production& production,
                                                             QWidget* parent)
    : QDialog(parent), m_production(production) {
    setObjectName(QStringLiteral("callSheetLogoWindowController"));
    setWindowTitle(tr("Call Sheet Logo"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    m_imgImage = new brannock::DropImageView(this);
    m_imgImage->setMinimumSize(320, 160);
    m_imgImage->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_imgImage, 1);
    auto* alignment = new QHBoxLayout;
    m_segAlignment = new QButtonGroup(this);
    const QStringList captions = {tr("Left"), tr("Center"), tr("Right")};
    for (int segment = 0; segment < captions.size(); ++segment) {
        auto* button = new QRadioButton(captions[segment], this);
        // The button's id is the segment number, which lets selectedSegment() pass checkedId()
        // straight on to CallSheetLogo. The captions must therefore stay in the order 0 left, 1
        // centre, 2 right.
        m_segAlignment->addButton(button, segment);
        alignment->addWidget(button);
    }
    layout->addLayout(alignment);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    auto* okButton = new QPushButton(tr("OK"), this);
    okButton->setDefault(true);
    buttons->addWidget(cancelButton);
    buttons->addWidget(okButton);
    layout->addLayout(buttons);
    connect(cancelButton, &QPushButton::clicked, this, &CallSheetLogoWindowController::cancel);
    connect(okButton, &QPushButton::clicked, this, &CallSheetLogoWindowController::save);

    m_state = CallSheetLogo::load(production);
    if (m_state.attachment) {
        if (const std::optional<QByteArray> bytes = kestrin::getObject(*m_state.attachment)) {
            QPixmap image;
            // An attachment without a stored object, or bytes that don't decode as an image, leave
            // the well without a picture, and the window still opens.
            if (image.loadFromData(*bytes)) {
                // The picture is fitted into the 320 by 160 minimum size with its proportions
                // kept, so a 640 by 640 image shows at 160 by 160. Only this shown copy is scaled;
                // the stored bytes are untouched.
                m_imgImage->setPixmap(image.scaled(m_imgImage->minimumSize(), Qt::KeepAspectRatio,
                                                   Qt::SmoothTransformation));
            }
        }
    }
    selectSegment(m_state.alignmentSegment);
}

// With no button checked this is -1, for which CallSheetLogo::save() stores no placement.
int CallSheetLogoWindowController::selectedSegment() const {
    return m_segAlignment->checkedId();
}

void CallSheetLogoWindowController::selectSegment(int segment) {
    // An id outside the group gives no button, so an unknown segment leaves the present choice as
    // it is.
    if (QAbstractButton* button = m_segAlignment->button(segment)) {
        button->setChecked(true);
    }
}

void CallSheetLogoWindowController::save() {
    CallSheetLogo::save(m_production, m_state, m_imgImage->droppedImage(), selectedSegment());
    accept();
}

void CallSheetLogoWindowController::cancel() {
    reject();
}

}  // namespace tarvo
