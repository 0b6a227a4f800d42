#pragma once
// Reading another program's selection (PRIMARY, CLIPBOARD) as text, in
// pieces and never further than the caller's limit: a selection of many
// megabytes costs no more time or memory than one just past the limit.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "desktop/x11_connection.h"

namespace orv::desktop::x11 {

// The selection's text as UTF-8 (asked for as UTF8_STRING, else as Latin-1
// STRING), cut after `maxBytes` bytes: a caller that wants to know whether
// a text was longer than its limit asks for one byte more. nullopt when
// the owner gives no text by `deadline`.
std::optional<std::string> readSelectionText(const Connection& x, Atom selection,
                                             std::size_t maxBytes,
                                             std::chrono::steady_clock::time_point deadline);

}  // namespace orv::desktop::x11
