#include "tools/respack/art/Menus.hpp"
namespace respack::art {
void paintMenus(Studio&, const std::vector<Image>&) {}
}
