// How a typed text names a pick list's entry.

#include "app/common/pick_list_model.h"

namespace tarvo {

bool pickListTitleMatches(PickListMatch match, const QString& title, const QString& text) {
    switch (match) {
        case PickListMatch::UpperCased:
            return title.toUpper() == text.toUpper();
        case PickListMatch::IgnoringCase:
            return title.compare(text, Qt::CaseInsensitive) == 0;
        case PickListMatch::Exact:
            return title == text;
    }
    return false;
}

}  // namespace tarvo
