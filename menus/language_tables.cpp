#include "menus/language_tables.h"

#include <vector>

namespace languages {
namespace {
std::vector<TableHolder>& holders()
{
    static std::vector<TableHolder> list;
    return list;
}
} // namespace

void setTableHolders(std::span<const TableHolder> list) { holders().assign(list.begin(), list.end()); }

void applyTable(int language)
{
    // Every row stands on its own: none depends on another, and none can
    // stop the others (a picture that cannot be loaded shows text instead).
    for (TableHolder apply : holders())
        apply(language);
}

} // namespace languages
