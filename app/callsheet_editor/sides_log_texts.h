// The texts of one row of the sides log: who received the sides, how they went out, who made them
// and when. A person is named with their title in the stripboard's unit when they are a member of
// it.

#pragma once

#include "kestrin/records/sides_log.h"
#include "kestrin/records/strip_board.h"

#include <QString>

namespace kestrin {
class Production;
}

namespace tarvo {

struct SidesLogTexts {
    QString recipient;
    QString via;
    QString generatedBy;
    QString generatedDateTime;

    static SidesLogTexts forSidesLog(kestrin::Production& production,
                                     const kestrin::StripBoard* stripBoard,
                                     const kestrin::SidesLog& sidesLog);
};

}  // namespace tarvo
