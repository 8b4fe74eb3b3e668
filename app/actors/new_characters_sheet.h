// The new-characters sheet: after a script import into a series, the characters the import made,
// each with the choice of the whole series or the imported episode, written as it is made (a choice
// that could not be written says so, and the row keeps what is stored); Done hands the list back
// to the opener, which numbers the characters.

#pragma once

#include "app/actors/new_characters_model.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/dialogs/shown_alert.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/episode.h"

#include <QWidget>

class QDialog;
class QLabel;
class QListView;
class QPushButton;

namespace tarvo {

class NewCharactersSheet;
class RowButtonClicks;

class NewCharactersViewDelegate {
public:
    virtual ~NewCharactersViewDelegate() = default;
    // Done: the opener reads episode() and characters() and dismisses the sheet.
    virtual void newCharactersViewIsDone(NewCharactersSheet* sheet) = 0;
};

// Main thread only. The characters stay the opener's; the sheet holds them in its list.
class NewCharactersSheet : public QWidget {
    Q_OBJECT

public:
    NewCharactersSheet(const kestrin::EpisodePtr& episode,
                       kestrin::RecordList<kestrin::Character> characters,
                       QWidget* parent = nullptr);

    void setDelegate(NewCharactersViewDelegate* delegate) { m_delegate = delegate; }
    QDialog* presentAsSheet(QWidget* window);
    void dismiss();
    void done();

    const kestrin::EpisodePtr& episode() const { return m_episode; }
    const kestrin::RecordList<kestrin::Character>& characters() const { return m_characters; }
    QListView* tvCharacters() const { return m_tvCharacters; }
    NewCharactersModel& model() { return m_model; }
    RowButtonClicks* rowClicks() const { return m_clicks; }
    AlertViewController* currentAlert() const { return m_shownAlert.alert(); }

private:
    kestrin::EpisodePtr m_episode;
    kestrin::RecordList<kestrin::Character> m_characters;
    NewCharactersModel m_model;
    QListView* m_tvCharacters = nullptr;
    RowButtonClicks* m_clicks = nullptr;
    NewCharactersViewDelegate* m_delegate = nullptr;
    ShownAlert m_shownAlert;
};

}  // namespace tarvo
