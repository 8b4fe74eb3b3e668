// The new-characters sheet.

#include "app/actors/new_characters_sheet.h"

#include "app/actors/new_character_delegate.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/change_not_saved.h"
#include "app/shell/dialogs/sheet_host.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// Builds the list and connects clicks on its rows to the model. RowButtonClicks asks the delegate
// which choice was hit, and the answer goes to the model's setData, which saves it at once; a
// refused write raises the alert. Done therefore has nothing left to save and only tells the
// delegate, which is expected to dismiss the sheet.
NewCharactersSheet::NewCharactersSheet(const kestrin::EpisodePtr& episode,
                                       kestrin::RecordList<kestrin::Character> characters,
                                       QWidget* parent)
    : QWidget(parent), m_episode(episode), m_characters(std::move(characters)) {
    setObjectName(QStringLiteral("newCharactersSheet"));
    setWindowTitle(tr("New Characters"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(
        tr("The script brought these new characters. Choose for each whether it belongs to the "
           "whole series or only to episode %1.")
            .arg(episode ? episode->episodeNumber() : QString()),
        this);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    m_model.setEpisodeUUID(episode ? episode->episodeUUID() : QString());
    // The model gets the address of the member list, since the constructor's argument has been
    // moved from by now. The member is declared before the model and so is destroyed after it.
    m_model.setRecords(&m_characters);
    m_tvCharacters = new QListView(this);
    m_tvCharacters->setModel(&m_model);
    m_tvCharacters->setItemDelegate(new NewCharacterDelegate(m_tvCharacters));
    // A row has no selected state; the choices are made through the row clicks below.
    m_tvCharacters->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(m_tvCharacters, 1);
    m_clicks = new RowButtonClicks(m_tvCharacters,
                                   [](const QModelIndex&, const QRect& row, const QPoint& point) {
                                       return NewCharacterDelegate::buttonAt(row, point);
                                   });
    connect(m_clicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString& button) {
                // The button's name becomes the model's bool: "series" gives true, "episode" gives
                // false.
                if (!m_model.setData(index,
                                     button == QLatin1String(NewCharacterDelegate::kSeriesButton),
                                     NewCharactersModel::SeriesWideRole)) {
                    tellChangeNotSaved(m_shownAlert, tr("New Characters"), m_tvCharacters);
                }
            });
    auto* cmdDone = new QPushButton(tr("Done"), this);
    cmdDone->setDefault(true);
    connect(cmdDone, &QPushButton::clicked, this, &NewCharactersSheet::done);
    layout->addWidget(cmdDone, 0, Qt::AlignRight);
    resize(480, 360);
}

QDialog* NewCharactersSheet::presentAsSheet(QWidget* window) {
    return SheetHost::presentAsSheet(this, window);
}

void NewCharactersSheet::dismiss() {
    SheetHost::dismissSheet(this);
}

// The sheet stays open by itself, and without a delegate the button does nothing.
void NewCharactersSheet::done() {
    if (m_delegate) {
        m_delegate->newCharactersViewIsDone(this);
    }
}

}  // namespace tarvo
