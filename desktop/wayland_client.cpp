#include "desktop/wayland_client.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "virtual-keyboard-unstable-v1-client.h"
#include "wlr-data-control-unstable-v1-client.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client.h"

namespace orv::desktop::wl {

namespace {

using Clock = std::chrono::steady_clock;

// The versions of the protocols this client knows.
constexpr std::uint32_t kSeatVersion = 1;
constexpr std::uint32_t kToplevelVersion = 2;
constexpr std::uint32_t kDataControlVersion = 2;  // 2: the primary selection

// Text types, best first; programs offer at least one of them.
constexpr std::array<const char*, 5> kTextTypes{"text/plain;charset=utf-8", "UTF8_STRING",
                                                "text/plain", "TEXT", "STRING"};

// More than a grab reads; a selection beyond it is cut.
constexpr std::size_t kSelectionLimit = 1 << 20;

// A seat that had no keyboard gets the calculator's: programs ask for their
// keyboard only when they hear of it, so keys typed at once would reach none.
constexpr milliseconds kNewKeyboardSettle{300};

milliseconds left(Clock::time_point deadline) {
    return std::max(milliseconds{0},
                    std::chrono::duration_cast<milliseconds>(deadline - Clock::now()));
}

std::uint32_t timestamp() {
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<milliseconds>(Clock::now().time_since_epoch()).count());
}

void writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        done += static_cast<std::size_t>(written);
    }
}

// The keymap as the protocol hands it over: a sealed memory file, NUL included.
int keymapFile(const std::string& text) {
    const int fd = memfd_create("orvanta-keymap", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) return -1;
    writeAll(fd, std::string(text.c_str(), text.size() + 1));
    fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
    return fd;
}

}  // namespace

// The protocols' listener tables, holding the client's private callbacks.
struct Listeners {
    static const wl_registry_listener registry;
    static const wl_seat_listener seat;
    static const zwlr_foreign_toplevel_manager_v1_listener manager;
    static const zwlr_foreign_toplevel_handle_v1_listener toplevel;
    static const zwlr_data_control_device_v1_listener device;
    static const zwlr_data_control_offer_v1_listener offer;
    static const zwlr_data_control_source_v1_listener source;
};

std::unique_ptr<WaylandClient> WaylandClient::connect() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return nullptr;
    std::unique_ptr<WaylandClient> client(new WaylandClient(display));
    if (!client->bindGlobals()) return nullptr;
    return client;
}

WaylandClient::WaylandClient(wl_display* display) : display_(display) {}

WaylandClient::~WaylandClient() {
    for (auto& [selection, source] : sources_) zwlr_data_control_source_v1_destroy(source.source);
    for (auto& [pointer, offer] : newOffers_) zwlr_data_control_offer_v1_destroy(offer.offer);
    for (auto& [selection, offer] : offers_) zwlr_data_control_offer_v1_destroy(offer.offer);
    if (dataDevice_) zwlr_data_control_device_v1_destroy(dataDevice_);
    if (dataManager_) zwlr_data_control_manager_v1_destroy(dataManager_);
    if (keyboard_) zwp_virtual_keyboard_v1_destroy(keyboard_);
    if (keyboardManager_) zwp_virtual_keyboard_manager_v1_destroy(keyboardManager_);
    for (auto& [handle, id] : toplevelIds_) zwlr_foreign_toplevel_handle_v1_destroy(handle);
    if (toplevelManager_) zwlr_foreign_toplevel_manager_v1_destroy(toplevelManager_);
    if (seat_) wl_seat_destroy(seat_);
    if (registry_) wl_registry_destroy(registry_);
    wl_display_flush(display_);
    wl_display_disconnect(display_);
}

bool WaylandClient::bindGlobals() {
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &Listeners::registry, this);
    if (wl_display_roundtrip(display_) < 0 || !seat_) return false;
    if (dataManager_) {
        dataDevice_ = zwlr_data_control_manager_v1_get_data_device(dataManager_, seat_);
        zwlr_data_control_device_v1_add_listener(dataDevice_, &Listeners::device, this);
    }
    // The windows, the seat's keyboards and the selections as they are now.
    if (wl_display_roundtrip(display_) < 0) return false;
    if (keyboardManager_) createKeyboard();
    return true;
}

void WaylandClient::createKeyboard() {
    const bool seatHadKeyboard = seatCapabilities_ & WL_SEAT_CAPABILITY_KEYBOARD;
    keyboard_ = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(keyboardManager_, seat_);
    useKeymapFor(U"");
    roundtrip();
    if (!seatHadKeyboard) {
        dispatchUntil([this] { return seatCapabilities_ & WL_SEAT_CAPABILITY_KEYBOARD; },
                      kNewKeyboardSettle);
        dispatchFor(kNewKeyboardSettle);
    }
}

void WaylandClient::onGlobal(void* data, wl_registry* registry, std::uint32_t name,
                             const char* interface, std::uint32_t version) {
    auto* self = static_cast<WaylandClient*>(data);
    const std::string_view which = interface;
    auto bind = [&](const wl_interface* type, std::uint32_t known) {
        return wl_registry_bind(registry, name, type, std::min(version, known));
    };
    if (which == wl_seat_interface.name && !self->seat_) {
        self->seat_ = static_cast<wl_seat*>(bind(&wl_seat_interface, kSeatVersion));
        wl_seat_add_listener(self->seat_, &Listeners::seat, self);
    } else if (which == zwlr_foreign_toplevel_manager_v1_interface.name) {
        self->toplevelManager_ = static_cast<zwlr_foreign_toplevel_manager_v1*>(
            bind(&zwlr_foreign_toplevel_manager_v1_interface, kToplevelVersion));
        zwlr_foreign_toplevel_manager_v1_add_listener(self->toplevelManager_, &Listeners::manager,
                                                      self);
    } else if (which == zwp_virtual_keyboard_manager_v1_interface.name) {
        self->keyboardManager_ = static_cast<zwp_virtual_keyboard_manager_v1*>(
            bind(&zwp_virtual_keyboard_manager_v1_interface, 1));
    } else if (which == zwlr_data_control_manager_v1_interface.name) {
        self->dataManagerVersion_ = std::min(version, kDataControlVersion);
        self->dataManager_ = static_cast<zwlr_data_control_manager_v1*>(
            bind(&zwlr_data_control_manager_v1_interface, kDataControlVersion));
    }
}

void WaylandClient::onSeatCapabilities(void* data, wl_seat*, std::uint32_t capabilities) {
    static_cast<WaylandClient*>(data)->seatCapabilities_ = capabilities;
}

int WaylandClient::fd() const {
    return wl_display_get_fd(display_);
}

bool WaylandClient::dispatch(milliseconds limit) {
    while (wl_display_prepare_read(display_) != 0)
        if (wl_display_dispatch_pending(display_) < 0) return false;
    if (wl_display_flush(display_) < 0 && errno != EAGAIN) {
        wl_display_cancel_read(display_);
        return false;
    }
    pollfd wanted{fd(), POLLIN, 0};
    const int ready = ::poll(&wanted, 1, static_cast<int>(limit.count()));
    if (ready > 0) {
        if (wl_display_read_events(display_) < 0) return false;
    } else {
        wl_display_cancel_read(display_);
    }
    return wl_display_dispatch_pending(display_) >= 0;
}

bool WaylandClient::dispatchUntil(const std::function<bool()>& done, milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() >= deadline || !dispatch(left(deadline))) return done();
    }
    return true;
}

void WaylandClient::dispatchFor(milliseconds time) {
    dispatchUntil([] { return false; }, time);
}

void WaylandClient::roundtrip() {
    wl_display_roundtrip(display_);
}

// ---- windows

void WaylandClient::onToplevel(void* data, zwlr_foreign_toplevel_manager_v1*,
                               zwlr_foreign_toplevel_handle_v1* handle) {
    auto* self = static_cast<WaylandClient*>(data);
    const std::uint64_t id = self->nextToplevelId_++;
    self->toplevelIds_[handle] = id;
    self->history_.opened(id);
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &Listeners::toplevel, self);
}

void WaylandClient::onToplevelTitle(void* data, zwlr_foreign_toplevel_handle_v1* handle,
                                    const char* title) {
    auto* self = static_cast<WaylandClient*>(data);
    self->history_.titled(self->toplevelIds_[handle], title);
}

void WaylandClient::onToplevelAppId(void* data, zwlr_foreign_toplevel_handle_v1* handle,
                                    const char* appId) {
    auto* self = static_cast<WaylandClient*>(data);
    self->history_.named(self->toplevelIds_[handle], appId);
}

void WaylandClient::onToplevelState(void* data, zwlr_foreign_toplevel_handle_v1* handle,
                                    wl_array* states) {
    auto* self = static_cast<WaylandClient*>(data);
    bool active = false;
    const auto* state = static_cast<const std::uint32_t*>(states->data);
    for (std::size_t i = 0; i < states->size / sizeof(std::uint32_t); ++i)
        active = active || state[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED;
    self->history_.activated(self->toplevelIds_[handle], active);
}

void WaylandClient::onToplevelClosed(void* data, zwlr_foreign_toplevel_handle_v1* handle) {
    auto* self = static_cast<WaylandClient*>(data);
    self->history_.closed(self->toplevelIds_[handle]);
    self->toplevelIds_.erase(handle);
    zwlr_foreign_toplevel_handle_v1_destroy(handle);
}

bool WaylandClient::activate(std::uint64_t window, milliseconds limit) {
    zwlr_foreign_toplevel_handle_v1* handle = nullptr;
    for (const auto& [candidate, id] : toplevelIds_)
        if (id == window) handle = candidate;
    if (!handle || !seat_) return false;
    zwlr_foreign_toplevel_handle_v1_activate(handle, seat_);
    return dispatchUntil(
        [&] {
            const Toplevel* found = history_.find(window);
            return found && found->active;
        },
        limit);
}

// ---- typing

void WaylandClient::useKeymapFor(const std::u32string& characters) {
    if (keymap_ && std::all_of(characters.begin(), characters.end(),
                               [&](char32_t c) { return keymap_->keyFor(c).has_value(); }))
        return;
    keymap_ = buildTypingKeymap(characters);
    const int fd = keymapFile(keymap_->text);
    if (fd < 0) return;
    zwp_virtual_keyboard_v1_keymap(keyboard_, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                   static_cast<std::uint32_t>(keymap_->text.size() + 1));
    ::close(fd);
}

void WaylandClient::sendKey(std::uint32_t key, bool down) {
    zwp_virtual_keyboard_v1_key(
        keyboard_, timestamp(), key,
        down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
}

void WaylandClient::sendModifiers(std::uint32_t modifiers) {
    zwp_virtual_keyboard_v1_modifiers(keyboard_, modifiers, 0, 0, 0);
}

void WaylandClient::type(const std::u32string& text) {
    if (!keyboard_) return;
    for (const std::u32string& piece : splitForKeymaps(text)) {
        useKeymapFor(piece);
        for (char32_t character : piece) {
            const auto key = keymap_->keyFor(character);
            if (!key) continue;
            sendKey(*key, true);
            sendKey(*key, false);
        }
        wl_display_flush(display_);
    }
}

void WaylandClient::tap(NamedKey key, std::uint32_t modifiers, milliseconds hold) {
    if (!keyboard_) return;
    useKeymapFor(U"");
    struct Modifier {
        std::uint32_t mask;
        NamedKey key;
    };
    constexpr std::array kModifiers{Modifier{kControlMask, NamedKey::Control},
                                    Modifier{kShiftMask, NamedKey::Shift},
                                    Modifier{kAltMask, NamedKey::Alt}};
    std::uint32_t held = 0;
    for (const Modifier& modifier : kModifiers) {
        if (!(modifiers & modifier.mask)) continue;
        sendKey(keymap_->keyFor(modifier.key), true);
        sendModifiers(held |= modifier.mask);
    }
    sendKey(keymap_->keyFor(key), true);
    if (hold.count() > 0) dispatchFor(hold);
    sendKey(keymap_->keyFor(key), false);
    for (const Modifier& modifier : kModifiers) {
        if (!(modifiers & modifier.mask)) continue;
        sendKey(keymap_->keyFor(modifier.key), false);
        sendModifiers(held &= ~modifier.mask);
    }
    wl_display_flush(display_);
}

// ---- selections

void WaylandClient::onDataOffer(void* data, zwlr_data_control_device_v1*,
                                zwlr_data_control_offer_v1* offer) {
    auto* self = static_cast<WaylandClient*>(data);
    self->newOffers_[offer] = Offer{offer, {}};
    zwlr_data_control_offer_v1_add_listener(offer, &Listeners::offer, self);
}

void WaylandClient::onOfferType(void* data, zwlr_data_control_offer_v1* offer, const char* type) {
    auto* self = static_cast<WaylandClient*>(data);
    const auto found = self->newOffers_.find(offer);
    if (found != self->newOffers_.end()) found->second.types.emplace_back(type);
}

void WaylandClient::replaceOffer(Selection selection, zwlr_data_control_offer_v1* offer) {
    const auto old = offers_.find(selection);
    if (old != offers_.end()) {
        zwlr_data_control_offer_v1_destroy(old->second.offer);
        offers_.erase(old);
    }
    ++changes_[selection];
    if (!offer) return;
    const auto found = newOffers_.find(offer);
    if (found == newOffers_.end()) return;
    offers_[selection] = std::move(found->second);
    newOffers_.erase(found);
}

void WaylandClient::onSelection(void* data, zwlr_data_control_device_v1*,
                                zwlr_data_control_offer_v1* offer) {
    static_cast<WaylandClient*>(data)->replaceOffer(Selection::Clipboard, offer);
}

void WaylandClient::onPrimarySelection(void* data, zwlr_data_control_device_v1*,
                                       zwlr_data_control_offer_v1* offer) {
    static_cast<WaylandClient*>(data)->replaceOffer(Selection::Primary, offer);
}

void WaylandClient::onDeviceFinished(void* data, zwlr_data_control_device_v1* device) {
    auto* self = static_cast<WaylandClient*>(data);
    zwlr_data_control_device_v1_destroy(device);
    self->dataDevice_ = nullptr;
}

void WaylandClient::onSourceSend(void* data, zwlr_data_control_source_v1* source, const char*,
                                 std::int32_t fd) {
    auto* self = static_cast<WaylandClient*>(data);
    for (const auto& [selection, owned] : self->sources_)
        if (owned.source == source) writeAll(fd, owned.text);
    ::close(fd);
    ++self->handedOver_;
}

void WaylandClient::onSourceCancelled(void* data, zwlr_data_control_source_v1* source) {
    auto* self = static_cast<WaylandClient*>(data);
    std::erase_if(self->sources_,
                  [source](const auto& entry) { return entry.second.source == source; });
    zwlr_data_control_source_v1_destroy(source);
}

void WaylandClient::offer(Selection selection, const std::string& text) {
    if (!dataDevice_) return;
    if (selection == Selection::Primary && dataManagerVersion_ < 2) return;
    zwlr_data_control_source_v1* source =
        zwlr_data_control_manager_v1_create_data_source(dataManager_);
    zwlr_data_control_source_v1_add_listener(source, &Listeners::source, this);
    for (const char* type : kTextTypes) zwlr_data_control_source_v1_offer(source, type);
    const auto old = sources_.find(selection);
    if (old != sources_.end()) zwlr_data_control_source_v1_destroy(old->second.source);
    sources_[selection] = Source{source, text};
    if (selection == Selection::Clipboard)
        zwlr_data_control_device_v1_set_selection(dataDevice_, source);
    else
        zwlr_data_control_device_v1_set_primary_selection(dataDevice_, source);
    wl_display_flush(display_);
}

std::uint64_t WaylandClient::changes(Selection selection) const {
    const auto found = changes_.find(selection);
    return found == changes_.end() ? 0 : found->second;
}

std::optional<std::string> WaylandClient::read(Selection selection, milliseconds limit) {
    const auto found = offers_.find(selection);
    if (found == offers_.end()) return std::nullopt;
    const std::vector<std::string>& types = found->second.types;
    const char* type = nullptr;
    for (const char* candidate : kTextTypes)
        if (!type && std::find(types.begin(), types.end(), candidate) != types.end())
            type = candidate;
    if (!type) return std::nullopt;
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
    zwlr_data_control_offer_v1_receive(found->second.offer, type, pipeEnds[1]);
    wl_display_flush(display_);
    ::close(pipeEnds[1]);
    // The owner may be this client itself: its events are handled meanwhile.
    std::string text;
    bool ended = false;
    const auto deadline = Clock::now() + limit;
    while (!ended && Clock::now() < deadline) {
        pollfd wanted{pipeEnds[0], POLLIN, 0};
        if (::poll(&wanted, 1, 0) <= 0) {
            dispatch(std::min(left(deadline), milliseconds{5}));
            continue;
        }
        char buffer[4096];
        const ssize_t count = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            ended = true;
        } else {
            text.append(buffer, static_cast<std::size_t>(count));
            ended = text.size() >= kSelectionLimit;
        }
    }
    ::close(pipeEnds[0]);
    if (!ended) return std::nullopt;
    return text;
}

const wl_registry_listener Listeners::registry{
    &WaylandClient::onGlobal,
    [](void*, wl_registry*, std::uint32_t) {},
};
const wl_seat_listener Listeners::seat{
    &WaylandClient::onSeatCapabilities,
    [](void*, wl_seat*, const char*) {},
};
const zwlr_foreign_toplevel_manager_v1_listener Listeners::manager{
    &WaylandClient::onToplevel,
    [](void*, zwlr_foreign_toplevel_manager_v1*) {},
};
const zwlr_foreign_toplevel_handle_v1_listener Listeners::toplevel{
    &WaylandClient::onToplevelTitle,
    &WaylandClient::onToplevelAppId,
    [](void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {},
    [](void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {},
    &WaylandClient::onToplevelState,
    [](void*, zwlr_foreign_toplevel_handle_v1*) {},
    &WaylandClient::onToplevelClosed,
    [](void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {},
};
const zwlr_data_control_device_v1_listener Listeners::device{
    &WaylandClient::onDataOffer,
    &WaylandClient::onSelection,
    &WaylandClient::onDeviceFinished,
    &WaylandClient::onPrimarySelection,
};
const zwlr_data_control_offer_v1_listener Listeners::offer{
    &WaylandClient::onOfferType,
};
const zwlr_data_control_source_v1_listener Listeners::source{
    &WaylandClient::onSourceSend,
    &WaylandClient::onSourceCancelled,
};

}  // namespace orv::desktop::wl
