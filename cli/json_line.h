#pragma once
// One JSON object on one line, members in the order they are added. Every
// string comes out as valid UTF-8: bytes that are not (a clipboard text, a
// banner file) are written as U+FFFD, so a reader never meets a line it
// cannot parse.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace orv::cli {

class JsonLine {
public:
    void text(const char* name, const std::string& value) { object_[name] = value; }
    void number(const char* name, long value) { object_[name] = value; }
    void list(const char* name, const std::vector<std::string>& values) { object_[name] = values; }
    std::string finish() const;

private:
    nlohmann::ordered_json object_ = nlohmann::ordered_json::object();
};

}  // namespace orv::cli
