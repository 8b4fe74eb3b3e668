// Comparison of application version texts ("1.2.3") for the update check.

#pragma once

#include <QString>

namespace tarvo {

// 1 when `first` is the higher version, -1 when it is the lower, 0 when equal. Parts are
// compared major first as integers; missing parts count as 0 and a part's leading digits are its
// value ("2b" is 2). Never fails: text without digits compares as 0.
int compareVersion(const QString& first, const QString& second);

// True when `version` holds at least one digit, so comparing it means something.
bool isUsableVersion(const QString& version);

}  // namespace tarvo
