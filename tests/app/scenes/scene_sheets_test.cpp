// The sheets the scenes window opens, on a real file: the new-strip sheet's proposals (the scene
// number, the production's current phase, the scene's eighths) and a strip without a phase when
// none is chosen; the new-characters sheet writing each series-or-episode choice at once, and
// saying so when one could not be written.

#include "app/actors/new_character_delegate.h"
#include "app/actors/new_characters_sheet.h"
#include "app/notes_views/row_buttons.h"
#include "app/scenes/add_strip_sheet.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/phase.h"
#include "kestrin/records/scene.h"
#include "support/app/change_not_saved_text.h"
#include "support/app/model_checking.h"
#include "support/files/refusing_connection.h"
#include "support/files/scenes_test_file.h"
#include "support/screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Sets two sheets on a real production file and compares what they show with what the file's
// tables hold. The strip test stores a scene, builds the sheet from its record and reads the
// proposals back. The character tests share annAndBen, which inserts the rows and returns their
// records; a choice then goes in through the sheet's model or its row-click signal, and SQL and
// the model's role tell the outcome. Rows have to be inserted before their records are fetched,
// and lists handed to a model have to outlive its use of them.
TEST(AddStripSheet, ProposesTheSceneAndThePhaseAndLeavesAnUnchosenPhaseEmpty) {
    test::ScenesTestFile data;
    test::insertScriptRevision(data.file, QStringLiteral("rev"), data.firstEpisode(), 1);
    data.addScene(QStringLiteral("s"), QStringLiteral("rev"), QStringLiteral("12"), 1);
    data.file.execute("UPDATE tblScene SET ScriptedEighths = 12 WHERE SceneUUID = 's'");
    const auto scene = kestrin::getRecordForUUID<kestrin::Scene>(data.production(), "s");
    scene->setScriptedEighths(12);
    const auto phase = kestrin::getProductionPhase(data.production());
    ASSERT_TRUE(phase);

    AddStripSheet sheet(data.production(), scene, false, QString());
    EXPECT_EQ(sheet.tfTitle()->text(), QStringLiteral("12"));
    EXPECT_EQ(sheet.tfEighths()->text(), QStringLiteral("12"));
    EXPECT_EQ(sheet.tfPages()->text(), QStringLiteral("1 4/8"));
    EXPECT_EQ(sheet.newStripValues().phaseUUID, phase->phaseUUID());
    EXPECT_EQ(sheet.newStripValues().stripEighths, 12);
    const test::Screenshot shot =
        test::saveScreenshot(&sheet, QStringLiteral("scenes/new_strip_sheet"));
    EXPECT_TRUE(shot.shows(QStringLiteral("1 4/8")));

    sheet.cmbPhase()->setCurrentIndex(-1);
    EXPECT_EQ(sheet.newStripValues().phaseUUID, QString());
}

// Keeps the sheet that reported itself done. The pointer stays null until the call, so a call that
// never came differs from one made with another sheet.
class RecordingNewCharacters : public NewCharactersViewDelegate {
public:
    void newCharactersViewIsDone(NewCharactersSheet* sheet) override { done = sheet; }
    NewCharactersSheet* done = nullptr;
};

// ANN of the episode and BEN of the series, as the sheet lists them.
kestrin::RecordList<kestrin::Character> annAndBen(test::ScenesTestFile& data,
                                                  const QString& episode) {
    // Ann gets the episode as her last argument and Ben gets none, which makes him series-wide.
    // The tests count on Ann being row 0 and Ben row 1.
    test::insertCharacter(data.file, QStringLiteral("ann"), QStringLiteral("1"),
                          QStringLiteral("ANN"), episode);
    test::insertCharacter(data.file, QStringLiteral("ben"), QStringLiteral("2"),
                          QStringLiteral("BEN"));
    return {kestrin::getRecordForUUID<kestrin::Character>(data.production(), "ann"),
            kestrin::getRecordForUUID<kestrin::Character>(data.production(), "ben")};
}

// Both characters start on the opposite of the choice made for them, so each write has to change
// the stored column to pass.
TEST(NewCharactersSheet, EachChoiceIsWrittenAtOnce) {
    test::ScenesTestFile data(2);
    const QString episode = data.firstEpisode();
    const kestrin::RecordList<kestrin::Character> characters = annAndBen(data, episode);
    const auto episodeRecord =
        kestrin::getRecordForUUID<kestrin::Episode>(data.production(), episode);

    NewCharactersSheet sheet(episodeRecord, characters);
    RecordingNewCharacters delegate;
    sheet.setDelegate(&delegate);
    // The screenshot's size is compared with these numbers further down, and the list needs a
    // shown, laid-out sheet to give a valid row rectangle.
    sheet.resize(480, 200);
    sheet.show();
    QListView* list = sheet.tvCharacters();
    const QRect annRow = list->visualRect(sheet.model().index(0));
    ASSERT_TRUE(annRow.isValid());
    // The centre of the rectangle for the series choice must be answered as the series button,
    // which ties the place of the choice to the place that takes its click.
    EXPECT_EQ(NewCharacterDelegate::buttonAt(
                  annRow, NewCharacterDelegate::choiceRect(annRow, true).center()),
              QLatin1String(NewCharacterDelegate::kSeriesButton));

    // Ann becomes series-wide, Ben belongs to the episode: each stored at once.
    struct Case {
        QModelIndex index;
        bool series;
        const char* key;
        QString stored;
    };
    // Row 0 goes from the episode to series-wide, so its EpisodeUUID reads back empty; row 1 goes
    // from series-wide to the episode's key.
    for (const Case& c : {Case{sheet.model().index(0), true, "ann", QString()},
                          Case{sheet.model().index(1), false, "ben", episode}}) {
        sheet.model().setData(c.index, c.series, NewCharactersModel::SeriesWideRole);
        // Read straight after setData, with no call to done() in between: the choice alone must
        // have reached the file.
        EXPECT_EQ(data.text("SELECT EpisodeUUID FROM tblCharacter WHERE CharacterUUID = ?",
                            {QString::fromLatin1(c.key)}),
                  c.stored);
        EXPECT_EQ(c.index.data(NewCharactersModel::SeriesWideRole).toBool(), c.series);
    }
    const test::Screenshot shot =
        test::saveScreenshot(&sheet, QStringLiteral("scenes/new_characters_sheet"));
    EXPECT_EQ(shot.size, QSize(480, 200));
    EXPECT_TRUE(shot.shows(sheet.model().index(0).data().toString()));
    sheet.done();
    EXPECT_EQ(delegate.done, &sheet);
}

// A click on a choice while another connection holds the file locked, or after it removed the
// character's row: the sheet says the change was not saved, and the row shows what is stored.
TEST(NewCharactersSheet, AChoiceThatCouldNotBeWrittenSaysSo) {
    test::ScenesTestFile data(2);
    const QString episode = data.firstEpisode();
    NewCharactersSheet sheet(
        kestrin::getRecordForUUID<kestrin::Episode>(data.production(), episode),
        annAndBen(data, episode));
    sheet.resize(480, 200);
    sheet.show();
    const QModelIndex ann = sheet.model().index(0);
    // Each refusal hands its cause to the first callback, so the alert is compared with the text
    // for that very cause.
    test::forEachRefusingConnection(
        data.production().database(), data.file.path(),
        "DELETE FROM tblCharacter WHERE CharacterUUID = 'ann'",
        [&](const QString& cause) {
            // Emitting the signal with the row and the button's name makes the choice without
            // needing a mouse position.
            Q_EMIT sheet.rowClicks()->clicked(
                ann, QString::fromLatin1(NewCharacterDelegate::kSeriesButton));
            // A failed ASSERT leaves only this lambda, which is enough to keep the lines below
            // from using a null alert.
            ASSERT_NE(sheet.currentAlert(), nullptr);
            EXPECT_EQ(sheet.currentAlert()->title(), QStringLiteral("New Characters"));
            EXPECT_EQ(sheet.currentAlert()->message(), test::changeNotSavedText(cause));
            // Ann began with the episode and the click asked for series-wide, so false means the
            // row did not keep the refused choice.
            EXPECT_FALSE(ann.data(NewCharactersModel::SeriesWideRole).toBool());
            // Answers the alert and lets pending events run, so that the next refusal does not
            // meet an alert left over from this one.
            sheet.currentAlert()->alertPanelButtonClicked(1);
            QApplication::processEvents();
        },
        [&] {
            EXPECT_EQ(data.text("SELECT EpisodeUUID FROM tblCharacter WHERE CharacterUUID = ?",
                                {QStringLiteral("ann")}),
                      episode);
        });
}

TEST(NewCharactersSheet, ItsModelHoldsThroughChoicesAndAnotherList) {
    test::ScenesTestFile data(2);
    const QString episode = data.firstEpisode();
    const kestrin::RecordList<kestrin::Character> characters = annAndBen(data, episode);
    NewCharactersSheet sheet(
        kestrin::getRecordForUUID<kestrin::Episode>(data.production(), episode), characters);
    NewCharactersModel& model = sheet.model();
    ASSERT_EQ(model.rowCount(), 2);
    // Declared outside the lambda because the model is given its address. It is destroyed before
    // the sheet, so the model has to let go of it first, which setRecords(nullptr) does.
    kestrin::RecordList<kestrin::Character> one{characters.front()};
    // The row count goes from 2 through 1 to 0 while the model is being checked: two choices, a
    // shorter list, then no list.
    test::checkModelThrough(&model, [&] {
        model.setData(model.index(0), true, NewCharactersModel::SeriesWideRole);
        model.setData(model.index(1), false, NewCharactersModel::SeriesWideRole);
        model.setRecords(&one);
        EXPECT_EQ(model.rowCount(), 1);
        model.setRecords(nullptr);
    });
    EXPECT_EQ(model.rowCount(), 0);
}

}  // namespace
}  // namespace tarvo
