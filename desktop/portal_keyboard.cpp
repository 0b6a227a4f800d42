#include "desktop/portal_keyboard.h"

#include <systemd/sd-bus.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

namespace orv::desktop {

namespace {

constexpr const char* kPortalName = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kRemoteDesktop = "org.freedesktop.portal.RemoteDesktop";
constexpr const char* kRequest = "org.freedesktop.portal.Request";
constexpr std::uint32_t kKeyboardDevice = 1;
// Kept until the user revokes it, across runs.
constexpr std::uint32_t kPersistUntilRevoked = 2;
constexpr std::uint32_t kResponseSuccess = 0;
constexpr std::uint32_t kResponseCancelled = 1;
// The user answers a dialog: long enough to read it, not forever.
constexpr auto kAnswerLimit = std::chrono::seconds(120);
constexpr std::uint64_t kBusWaitUsec = 20'000;

using Option = std::pair<std::string, std::variant<std::string, std::uint32_t>>;

struct MessageUnref {
    void operator()(sd_bus_message* m) const { sd_bus_message_unref(m); }
};
using Message = std::unique_ptr<sd_bus_message, MessageUnref>;

int appendOptions(sd_bus_message* m, const std::vector<Option>& options) {
    int r = sd_bus_message_open_container(m, 'a', "{sv}");
    for (const auto& [key, value] : options) {
        if (r < 0) return r;
        r = sd_bus_message_open_container(m, 'e', "sv");
        if (r >= 0) r = sd_bus_message_append(m, "s", key.c_str());
        if (r < 0) return r;
        if (const auto* text = std::get_if<std::string>(&value))
            r = sd_bus_message_append(m, "v", "s", text->c_str());
        else
            r = sd_bus_message_append(m, "v", "u", std::get<std::uint32_t>(value));
        if (r >= 0) r = sd_bus_message_close_container(m);
    }
    return r < 0 ? r : sd_bus_message_close_container(m);
}

// A string or number entry of a portal's results (a{sv}), read from the
// message's current position.
struct Results {
    std::optional<std::string> text(std::string_view key) const {
        for (const auto& [k, v] : entries)
            if (k == key)
                if (const auto* s = std::get_if<std::string>(&v)) return *s;
        return std::nullopt;
    }
    std::optional<std::uint32_t> number(std::string_view key) const {
        for (const auto& [k, v] : entries)
            if (k == key)
                if (const auto* n = std::get_if<std::uint32_t>(&v)) return *n;
        return std::nullopt;
    }
    std::vector<Option> entries;
};

int readResults(sd_bus_message* m, Results& results) {
    int r = sd_bus_message_enter_container(m, 'a', "{sv}");
    if (r < 0) return r;
    while ((r = sd_bus_message_enter_container(m, 'e', "sv")) > 0) {
        const char* key = nullptr;
        const char* signature = nullptr;
        if ((r = sd_bus_message_read(m, "s", &key)) < 0) return r;
        if ((r = sd_bus_message_peek_type(m, nullptr, &signature)) < 0) return r;
        const std::string_view type = signature ? signature : "";
        if (type == "s" || type == "o") {
            const char* value = nullptr;
            if ((r = sd_bus_message_read(m, "v", type.data(), &value)) < 0) return r;
            results.entries.emplace_back(key, std::string(value));
        } else if (type == "u") {
            std::uint32_t value = 0;
            if ((r = sd_bus_message_read(m, "v", "u", &value)) < 0) return r;
            results.entries.emplace_back(key, value);
        } else if ((r = sd_bus_message_skip(m, "v")) < 0) {
            return r;
        }
        if ((r = sd_bus_message_exit_container(m)) < 0) return r;
    }
    return r < 0 ? r : sd_bus_message_exit_container(m);
}

// The object a portal answers a request on: it follows from our name on
// the bus and the token we chose, so we listen there before asking.
std::string requestPath(std::string_view uniqueName, std::string_view token) {
    std::string sender(uniqueName.substr(uniqueName.starts_with(':') ? 1 : 0));
    for (char& c : sender)
        if (c == '.') c = '_';
    return std::string(kPortalPath) + "/request/" + sender + "/" + std::string(token);
}

}  // namespace

struct PortalKeyboard::Bus {
    ~Bus() {
        sd_bus_slot_unref(slot);
        sd_bus_flush_close_unref(bus);
    }

    std::string nextToken(std::string_view kind) {
        return "orvanta_" + std::string(kind) + std::to_string(getpid()) + "_" +
               std::to_string(++tokens);
    }

    // Sends the call; on its reply, waits for the Response on the request
    // it names. The code is nullopt when the call or the wait failed.
    struct Answer {
        std::optional<std::uint32_t> code;
        Results results;
    };
    Answer request(sd_bus_message* call, const std::string& handleToken, const Idle& idle) {
        Answer answer;
        const char* unique = nullptr;
        if (sd_bus_get_unique_name(bus, &unique) < 0) return answer;
        awaited = requestPath(unique, handleToken);
        response.reset();
        sd_bus_slot_unref(slot);
        slot = nullptr;
        // All Responses are heard; the one awaited is picked by its path,
        // which older portals choose themselves and name in the reply.
        if (sd_bus_match_signal(bus, &slot, nullptr, nullptr, kRequest, "Response", onResponse,
                                this) < 0)
            return answer;
        sd_bus_error error = SD_BUS_ERROR_NULL;
        sd_bus_message* reply = nullptr;
        const int r = sd_bus_call(bus, call, 0, &error, &reply);
        sd_bus_error_free(&error);
        if (r < 0) return answer;
        Message owned(reply);
        const char* handle = nullptr;
        if (sd_bus_message_read(reply, "o", &handle) < 0) return answer;
        awaited = handle;
        if (!waitForResponse(idle)) return answer;
        std::uint32_t code = 0;
        if (sd_bus_message_read(response.get(), "u", &code) < 0) return answer;
        if (readResults(response.get(), answer.results) < 0) return answer;
        answer.code = code;
        return answer;
    }

    bool waitForResponse(const Idle& idle) {
        const auto deadline = std::chrono::steady_clock::now() + kAnswerLimit;
        while (!response) {
            const int r = sd_bus_process(bus, nullptr);
            if (r < 0) return false;
            if (r > 0) continue;
            if (std::chrono::steady_clock::now() > deadline) return false;
            if (idle) idle();
            if (sd_bus_wait(bus, kBusWaitUsec) < 0) return false;
        }
        return true;
    }

    static int onResponse(sd_bus_message* m, void* userdata, sd_bus_error*) {
        auto* self = static_cast<Bus*>(userdata);
        const char* path = sd_bus_message_get_path(m);
        if (path && self->awaited == path) self->response.reset(sd_bus_message_ref(m));
        return 0;
    }

    Message newCall(const char* member) {
        sd_bus_message* m = nullptr;
        if (sd_bus_message_new_method_call(bus, &m, kPortalName, kPortalPath, kRemoteDesktop,
                                           member) < 0)
            return nullptr;
        return Message(m);
    }

    sd_bus* bus = nullptr;
    sd_bus_slot* slot = nullptr;
    std::string awaited;
    Message response;
    unsigned tokens = 0;
};

std::unique_ptr<PortalKeyboard> PortalKeyboard::connect() {
    auto bus = std::make_unique<Bus>();
    if (sd_bus_open_user(&bus->bus) < 0) return nullptr;
    return std::unique_ptr<PortalKeyboard>(new PortalKeyboard(std::move(bus)));
}

PortalKeyboard::PortalKeyboard(std::unique_ptr<Bus> bus) : bus_(std::move(bus)) {}

PortalKeyboard::~PortalKeyboard() {
    close();
}

// The portal ends the session, and with it the borrowed keyboard, when
// the calculator quits; saying so lets it end at once.
void PortalKeyboard::close() {
    if (session_.empty()) return;
    sd_bus_call_method(bus_->bus, kPortalName, session_.c_str(), "org.freedesktop.portal.Session",
                       "Close", nullptr, nullptr, "");
    session_.clear();
}

PortalAnswer PortalKeyboard::start(const std::optional<std::string>& restoreToken,
                                   std::optional<std::string>& newToken, const Idle& idle) {
    close();
    const auto failed = [](const Bus::Answer& answer) {
        return answer.code == kResponseCancelled ? PortalAnswer::Refused : PortalAnswer::Missing;
    };

    std::string token = bus_->nextToken("create");
    Message call = bus_->newCall("CreateSession");
    if (!call ||
        appendOptions(call.get(), {{"handle_token", token},
                                   {"session_handle_token", bus_->nextToken("session")}}) < 0)
        return PortalAnswer::Missing;
    Bus::Answer created = bus_->request(call.get(), token, idle);
    const auto session = created.results.text("session_handle");
    if (created.code != kResponseSuccess || !session) return failed(created);

    token = bus_->nextToken("select");
    call = bus_->newCall("SelectDevices");
    std::vector<Option> options{{"handle_token", token},
                                {"types", kKeyboardDevice},
                                {"persist_mode", kPersistUntilRevoked}};
    if (restoreToken && !restoreToken->empty())
        options.emplace_back("restore_token", *restoreToken);
    if (!call || sd_bus_message_append(call.get(), "o", session->c_str()) < 0 ||
        appendOptions(call.get(), options) < 0)
        return PortalAnswer::Missing;
    session_ = *session;
    Bus::Answer selected = bus_->request(call.get(), token, idle);
    if (selected.code != kResponseSuccess) {
        close();
        return failed(selected);
    }

    token = bus_->nextToken("start");
    call = bus_->newCall("Start");
    if (!call || sd_bus_message_append(call.get(), "os", session->c_str(), "") < 0 ||
        appendOptions(call.get(), {{"handle_token", token}}) < 0) {
        close();
        return PortalAnswer::Missing;
    }
    Bus::Answer started = bus_->request(call.get(), token, idle);
    const auto devices = started.results.number("devices");
    if (started.code != kResponseSuccess || !devices || !(*devices & kKeyboardDevice)) {
        close();
        // A grant without the keyboard is a refusal of what was asked.
        return started.code == kResponseSuccess ? PortalAnswer::Refused : failed(started);
    }
    newToken = started.results.text("restore_token");
    return PortalAnswer::Granted;
}

bool PortalKeyboard::key(std::uint32_t keysym, bool pressed) {
    if (session_.empty()) return false;
    sd_bus_error error = SD_BUS_ERROR_NULL;
    const int r = sd_bus_call_method(bus_->bus, kPortalName, kPortalPath, kRemoteDesktop,
                                     "NotifyKeyboardKeysym", &error, nullptr, "oa{sv}iu",
                                     session_.c_str(), 0, static_cast<std::int32_t>(keysym),
                                     static_cast<std::uint32_t>(pressed ? 1 : 0));
    sd_bus_error_free(&error);
    if (r < 0) session_.clear();
    // Signals that arrived meanwhile are handled, not left to pile up.
    while (sd_bus_process(bus_->bus, nullptr) > 0) {
    }
    return r >= 0;
}

}  // namespace orv::desktop
