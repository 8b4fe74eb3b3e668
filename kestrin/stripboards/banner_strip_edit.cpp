/*
 * Accepts the strip only if it is a banner of this same Production object, then writes its title,
 * description and duration through the caller's unit of work; the change event is queued only once
 * the save has succeeded.
 */
#include "kestrin/stripboards/banner_strip_edit.h"

#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_repository.h"

namespace kestrin {

bool editBannerStrip(Production& production, const StripPtr& banner,
                     const BannerStripValues& values, UnitOfWork& unitOfWork) {
    if (!banner || banner->production() != &production || banner->stripType() != kBannerStrip) {
        return unitOfWork.check(false);
    }
    unitOfWork.touch(banner);
    banner->setTitle(values.title);
    banner->setDescription(values.description);
    banner->setDurationMinutes(values.durationMinutes);
    if (!unitOfWork.save(banner)) {
        return false;
    }
    unitOfWork.emitAfterCommit(&StripChanges::stripChanged, banner->stripUUID());
    return true;
}

}  // namespace kestrin
