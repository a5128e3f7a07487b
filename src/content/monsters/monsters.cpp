#include "content/monsters/monsters.h"

namespace content {

std::vector<engine::Template> monsterTemplates() {
    return {};
}

} // namespace content
