// New episodes of a series production: the unit list, the checks and the insert.

#include "app/shell/dialogs/add_episode_form.h"

#include "app/shell/tr.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/participant.h"
#include "kestrin/scenes/episode_repository.h"
#include "kestrin/scenes/episode_writes.h"

#include <QCoreApplication>
#include <algorithm>

namespace tarvo {

namespace {

QString tr(const char* text) {
    return shell::Tr::tr(text);
}

kestrin::RecordList<kestrin::Episode> retainEpisodes(kestrin::Production& production) {
    kestrin::RecordList<kestrin::Episode> episodes;
    kestrin::retainRecordsAll(production, episodes);
    return episodes;
}

}  // namespace

kestrin::RecordList<kestrin::Unit> AddEpisodeForm::retainUnits(kestrin::Production& production) {
    kestrin::RecordList<kestrin::Unit> units;
    kestrin::retainRecordsAll(production, units);
    // A strict order on the integers, so the standard stable sort is safe here.
    std::stable_sort(units.begin(), units.end(),
                     [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
    return units;
}

void AddEpisodeForm::releaseUnits(kestrin::Production& production,
                                  kestrin::RecordList<kestrin::Unit>& units) {
    kestrin::releaseRecords(production, units, false);
    units.clear();
}

int AddEpisodeForm::indexOfUnitWithTitle(const kestrin::RecordList<kestrin::Unit>& units,
                                         const QString& text) {
    const QString wanted = text.toUpper();
    for (size_t index = 0; index < units.size(); ++index) {
        if (units[index]->title().toUpper() == wanted) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

bool AddEpisodeForm::episodeNumberExists(kestrin::Production& production, const QString& number) {
    kestrin::RecordList<kestrin::Episode> episodes = retainEpisodes(production);
    const bool exists = std::any_of(episodes.begin(), episodes.end(), [&](const auto& episode) {
        return episode->episodeNumber().compare(number, Qt::CaseInsensitive) == 0;
    });
    kestrin::releaseRecords(production, episodes, false);
    return exists;
}

AddEpisodeForm::Refusal AddEpisodeForm::check(kestrin::Production& production,
                                              const QString& number, bool hasUnit) {
    if (number.isEmpty()) {
        return Refusal::EmptyNumber;
    }
    if (episodeNumberExists(production, number)) {
        return Refusal::DuplicateNumber;
    }
    if (!hasUnit) {
        return Refusal::NoUnit;
    }
    return Refusal::None;
}

QString AddEpisodeForm::titleForRefusal(Refusal refusal) {
    switch (refusal) {
        case Refusal::None:
            return {};
        case Refusal::EmptyNumber:
        case Refusal::DuplicateNumber:
            return tr("Episode Number");
        case Refusal::NoUnit:
            return tr("Unit");
    }
    return {};
}

QString AddEpisodeForm::messageForRefusal(Refusal refusal) {
    switch (refusal) {
        case Refusal::None:
            return {};
        case Refusal::EmptyNumber:
            return tr("Please enter the episode number.");
        case Refusal::DuplicateNumber:
            return tr("This episode number already exists.");
        case Refusal::NoUnit:
            return tr(
                "Please select the main unit for this episode so that the initial "
                "stripboard can be correctly configured when the first script is imported.");
    }
    return {};
}

kestrin::EpisodePtr AddEpisodeForm::insertEpisode(kestrin::Production& production,
                                                  const QString& number, const QString& unitUUID) {
    // A failed insert is logged by the record; the sheet must not report it as saved.
    kestrin::UnitOfWork work(production);
    const auto episode = kestrin::addEpisode(production, work, number, unitUUID);
    if (!episode || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    kestrin::addInsertedRecord(production, episode);
    return episode;
}

}  // namespace tarvo
