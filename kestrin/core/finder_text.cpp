#include "kestrin/core/finder_text.h"

#include <algorithm>

namespace kestrin {

namespace {

std::vector<const FinderText*>& registry() {
    static std::vector<const FinderText*> texts;
    return texts;
}

}  // namespace

FinderText::FinderText(const char* sql, DatabaseKind database) : m_sql(sql), m_database(database) {
    registry().push_back(this);
}

FinderText::~FinderText() {
    auto& texts = registry();
    texts.erase(std::remove(texts.begin(), texts.end(), this), texts.end());
}

const std::vector<const FinderText*>& FinderText::all() {
    return registry();
}

}  // namespace kestrin
