#pragma once
// One JSON object on one line, members in the order they are added.
#include <string>
#include <vector>

namespace orv::cli {

class JsonLine {
public:
    void text(const char* name, const std::string& value);
    void number(const char* name, long value);
    void list(const char* name, const std::vector<std::string>& values);
    std::string finish() { return out_ + "}"; }

private:
    void member(const char* name);
    std::string out_ = "{";
};

std::string jsonQuoted(const std::string& text);

}  // namespace orv::cli
