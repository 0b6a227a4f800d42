#include "cli/json_line.h"

namespace orv::cli {

std::string JsonLine::finish() const {
    // Compact, UTF-8 kept as it is (not \u escapes), invalid bytes replaced.
    return object_.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace orv::cli
