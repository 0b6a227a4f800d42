#include "cli/json_line.h"

#include <cstdio>

namespace orv::cli {

std::string jsonQuoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

void JsonLine::member(const char* name) {
    if (out_.size() > 1) out_ += ",";
    out_ += jsonQuoted(name) + ":";
}

void JsonLine::text(const char* name, const std::string& value) {
    member(name);
    out_ += jsonQuoted(value);
}

void JsonLine::number(const char* name, long value) {
    member(name);
    out_ += std::to_string(value);
}

void JsonLine::list(const char* name, const std::vector<std::string>& values) {
    member(name);
    out_ += "[";
    for (size_t i = 0; i < values.size(); ++i) out_ += (i ? "," : "") + jsonQuoted(values[i]);
    out_ += "]";
}

}  // namespace orv::cli
