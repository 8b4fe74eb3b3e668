// The actors list as a picker on a real production and master file: the production's actors of
// the picked type whose last name begins with the search text, and with the lock open the saved
// actors whose full name holds it, a saved actor already in the production listed once; the
// new-characters list's choice saved, or left as stored when the save fails.

#include "app/actors/actors_picker_list.h"
#include "app/actors/new_characters_model.h"
#include "kestrin/core/repository.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

QStringList texts(const ActorsPickerList& list) {
    QStringList shown;
    for (size_t row = 0; row < list.rows().size(); ++row) {
        shown << list.rowText(row);
    }
    return shown;
}

TEST(ActorsPickerList, SearchAndTheSavedActors) {
    test::ProductionFile file;
    test::MasterFile master;
    file.execute(
        "INSERT INTO tblActor (ActorUUID, FirstName, LastName, ActorType, DeletedFlag) VALUES "
        "('m1', 'Eeva', 'Saari', 1, 0), ('a2', 'Olli', 'ahola', 1, 0), "
        "('a3', 'Anna', 'Ahola', 1, 0), ('a4', 'Ulla', 'Ahonen', 2, 0)");
    master.execute(
        "INSERT INTO tblMasterActor (MasterActorUUID, FirstName, LastName, DeletedFlag) VALUES "
        "('m1', 'Eeva', 'Saari', 0), ('m2', 'Maija', 'Kahonen', 0), ('m3', 'Pia', 'Virta', 0)");
    ActorsPickerList list(&file.production(), &master.masterData(), 1);
    list.refresh(QString());
    EXPECT_EQ(texts(list),
              (QStringList{QStringLiteral("Ahola, Anna"), QStringLiteral("ahola, Olli"),
                           QStringLiteral("Saari, Eeva")}));
    list.refresh(QStringLiteral("ah"));
    EXPECT_EQ(texts(list).size(), 2);
    list.setIncludeMasterActors(true);
    list.refresh(QStringLiteral("ah"));
    // "Kahonen" holds the text inside the last name: listed as a saved actor.
    EXPECT_EQ(texts(list),
              (QStringList{QStringLiteral("Ahola, Anna"), QStringLiteral("ahola, Olli"),
                           QStringLiteral("Kahonen, Maija (saved)")}));
    list.refresh(QString());
    EXPECT_EQ(texts(list).count(QStringLiteral("Saari, Eeva")), 1);
    EXPECT_FALSE(texts(list).contains(QStringLiteral("Saari, Eeva (saved)")));
    EXPECT_TRUE(texts(list).contains(QStringLiteral("Virta, Pia (saved)")));
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

TEST(NewCharactersModel, AChoiceIsSavedOrLeftAsStored) {
    test::ProductionFile file;
    file.execute(
        "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, CharacterName, EpisodeUUID, "
        "DeletedFlag) VALUES ('c', '1', 'ANNA', '', 0)");
    kestrin::RecordList<kestrin::Character> characters{
        kestrin::getRecordForUUID<kestrin::Character>(file.production(), "c"),
        std::make_shared<kestrin::Character>()};  // never stored: its save fails
    ASSERT_TRUE(characters.front());
    NewCharactersModel model;
    model.setEpisodeUUID(QStringLiteral("ep"));
    model.setRecords(&characters);
    EXPECT_TRUE(model.setData(model.index(0, 0), false, NewCharactersModel::SeriesWideRole));
    EXPECT_EQ(file.queryText("SELECT EpisodeUUID FROM tblCharacter WHERE CharacterUUID = 'c'"),
              QStringLiteral("ep"));
    EXPECT_FALSE(model.setData(model.index(1, 0), false, NewCharactersModel::SeriesWideRole));
    EXPECT_TRUE(model.data(model.index(1, 0), NewCharactersModel::SeriesWideRole).toBool());
}

}  // namespace
}  // namespace tarvo
