/*
 * Builds the camera-roll and sound-roll texts of a shoot day's report from the day's clips. Both
 * functions pass a visitor to forEachClip, which finds the shots and walks down to their clips;
 * the visitor collects each roll once and notes clips that lack one. Only then are the rolls
 * sorted and written out, camera rolls shortened to runs and sound rolls one by one. A closing "
 * *" says that a roll is lacking.
 */
#include "kestrin/calendar/strip_board_day_rolls.h"

#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/continuity/roll_order.h"
#include "kestrin/continuity/shot_repository.h"
#include "kestrin/continuity/take_clip_finders.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/records/camera_roll.h"

#include <functional>
#include <vector>

namespace kestrin {

namespace {

// Hands each live clip of the day's shots (or of its report group's) to `visit` with its shot.
void forEachClip(Production& production, const QString& stripBoardDayUUID, bool includeOtherUnits,
                 const std::function<void(const Shot&, const Clip&)>& visit) {
    RetainedRecords<Shot> shots(production);
    const StripBoardDayPtr day = getStripBoardDayForUUID(production, stripBoardDayUUID);
    if (!day) {
        return;
    }
    // Group 0 counts as no group; without this test a day of group 0 would draw in the shots of
    // the other days of group 0. For a day of group 3 the loop also meets the day itself, so its
    // own shots need no separate call.
    if (includeOtherUnits && day->reportGroup() != 0) {
        RetainedRecords<StripBoardDay> days(production);
        days.retainAll();
        for (const auto& other : days) {
            if (other->reportGroup() == day->reportGroup()) {
                retainShotsForStripBoardDayUUID(production, shots.list(),
                                                other->stripBoardDayUUID());
            }
        }
    } else {
        retainShotsForStripBoardDayUUID(production, shots.list(), stripBoardDayUUID);
    }
    for (const auto& shot : shots) {
        RetainedRecords<Take> takes(production);
        retainTakesForShotUUID(production, takes.list(), shot->shotUUID());
        for (const auto& take : takes) {
            RetainedRecords<TakeCameraSetting> settings(production);
            retainTakeCameraSettingsForTakeUUID(production, settings.list(), take->takeUUID());
            for (const auto& setting : settings) {
                RetainedRecords<Clip> clips(production);
                retainClipsForTakeCameraSettingUUID(production, clips.list(),
                                                    setting->takeCameraSettingUUID());
                for (const auto& clip : clips) {
                    visit(*shot, *clip);
                }
            }
        }
    }
}

}  // namespace

// Sorted rolls A001, A002, A003, A005 of one camera type and B001 of another, with values 1, 2, 3,
// 5 and 1, give "A001-A003, A005  B001". A run grows while the type stays the same and the value
// rises by exactly one. Each roll is compared only with the one before it, so the sort must come
// first.
QString cameraRollsForReportForStripBoardDayUUID(Production& production,
                                                 const QString& stripBoardDayUUID,
                                                 bool includeOtherUnits) {
    bool incomplete = false;
    std::vector<CameraRollPtr> rolls;
    forEachClip(
        production, stripBoardDayUUID, includeOtherUnits, [&](const Shot& shot, const Clip& clip) {
            if (clip.cameraRollUUID().isEmpty()) {
                // A wild track is sound without picture, so a missing camera roll is expected
                // there. Once set, the mark stays set.
                incomplete =
                    incomplete || shot.shotType().toUpper() != QStringLiteral("WILD TRACK");
                return;
            }
            for (const auto& roll : rolls) {
                if (roll->cameraRollUUID() == clip.cameraRollUUID()) {
                    return;
                }
            }
            if (auto roll = getRecordForUUID<CameraRoll>(production, clip.cameraRollUUID())) {
                rolls.push_back(roll);
            }
        });
    sortByCameraThenRoll(production, rolls);

    QString text;
    QString previousNumber;
    QString previousType;
    qint64 previousValue = 0;
    QString runOpening;
    // A run of one roll is already written in full and gets no ending. Call this before
    // previousNumber moves on to the next roll.
    const auto closeRun = [&]() {
        if (!previousNumber.isEmpty() && previousNumber != runOpening) {
            text += QLatin1Char('-') + previousNumber;
        }
    };
    for (const auto& roll : rolls) {
        const QString number = roll->rollNumber();
        // Skipped before the previous values change, so a roll without a number does not break a
        // run.
        if (number.isEmpty()) {
            continue;
        }
        const qint64 value = rollNumberValue(number);
        if (runOpening.isEmpty()) {
            text = number;
            runOpening = number;
        } else if (roll->cameraTypeUUID() == previousType) {
            if (value != previousValue + 1) {
                closeRun();
                text += QStringLiteral(", ") + number;
                runOpening = number;
            }
        } else {
            closeRun();
            text += QStringLiteral("  ") + number;
            runOpening = number;
        }
        previousNumber = number;
        previousType = roll->cameraTypeUUID();
        previousValue = value;
    }
    // The last run has no following roll to close it.
    closeRun();
    return incomplete ? text + QStringLiteral(" *") : text;
}

QString soundRollsForReportForStripBoardDayUUID(Production& production,
                                                const QString& stripBoardDayUUID,
                                                bool includeOtherUnits) {
    bool incomplete = false;
    std::vector<SoundRoll> soundRolls;
    forEachClip(production, stripBoardDayUUID, includeOtherUnits,
                [&](const Shot&, const Clip& clip) {
                    // Wild tracks are not excepted here: any clip without a sound roll sets the
                    // mark.
                    if (clip.soundRoll().isEmpty()) {
                        incomplete = true;
                        return;
                    }
                    for (const SoundRoll& known : soundRolls) {
                        if (known.soundRoll() == clip.soundRoll()) {
                            return;
                        }
                    }
                    soundRolls.emplace_back(clip.soundRoll());
                });
    // The strict test leaves rolls that compare equal in the order their clips were met.
    mergeSort(soundRolls, [](const SoundRoll& later, const SoundRoll& earlier) {
        return sortBySoundRoll(later, earlier) < 0;
    });
    QStringList texts;
    for (const SoundRoll& soundRoll : soundRolls) {
        texts.append(soundRoll.soundRoll());
    }
    const QString text = texts.join(QStringLiteral(", "));
    return incomplete ? text + QStringLiteral(" *") : text;
}

}  // namespace kestrin
