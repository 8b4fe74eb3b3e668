// The order of camera rolls (by their camera type's SortOrder, then by the value of the roll
// number) and of sound rolls (texts without a number first, then by number), and the value of a
// roll number.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/camera_roll.h"

#include <QString>
#include <vector>

namespace kestrin {

// The leading signed integer of the text, read as the platform reads one (white space skipped,
// an optional sign, digits up to the first other character), clamped to 32 bits; 0 when the text
// doesn't begin with a number. With lettersAtEnds, letters and marks at both ends go first:
// "A007" is 7, "1A2" is 1.
qint64 rollNumberValue(const QString& text, bool lettersAtEnds = true);

// Sorts the rolls by their camera type's SortOrder (a type that is not found counts as 0), then
// by roll number value; rolls equal in both keep no fixed order. Each camera type is read once.
void sortByCameraThenRoll(Production& production, std::vector<CameraRollPtr>& rolls);

// A sound roll as a clip names it.
class SoundRoll {
public:
    SoundRoll() = default;
    explicit SoundRoll(QString soundRoll) : m_soundRoll(std::move(soundRoll)) {}
    const QString& soundRoll() const { return m_soundRoll; }

private:
    QString m_soundRoll;
};

// -1, 0 or +1: two texts without a number by text; a text without a number first; else by number,
// equal numbers +1.
int sortBySoundRoll(const SoundRoll& receiver, const SoundRoll& other);

}  // namespace kestrin
