// Bringing the open document's production up to date after another connection (the import's) has
// committed changes to its file: every cached record is dropped, so the next look-up reads the
// row as it is now, and the kept lists (INT/EXT, DAY/NIGHT, sets, episodes, paragraph formats,
// phases) are read again. The current user and its roles stay.

#pragma once

#include "kestrin/core/production.h"

namespace brannock {

// Main thread, with the document's production. Records that views hold stay valid but leave the
// caches: views reload their lists afterwards.
void reloadProductionFromFile(kestrin::Production& production);
// Main thread, after an import committed on its own connection: reloads the production from the
// file, then announces the changed characters (CastChanges::charactersChanged), once, and that
// every board's schedule, the boards, the boneyards' strips and every strip shown
// (StripChanges::stripsReadAgain) are to be read again.
void takeInCommittedImport(kestrin::Production& production);

}  // namespace brannock
