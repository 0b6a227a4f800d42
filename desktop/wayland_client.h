#pragma once
// The calculator's own connection to a wlroots-style Wayland compositor
// (sway, Hyprland, river, labwc, Wayfire): the list of top-level windows and
// which one is active (foreign toplevel management), a keyboard of its own
// (virtual keyboard) and the clipboard and primary selection (data control).
//
// Not thread-safe: one thread owns the client and makes every call.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/toplevel_history.h"
#include "desktop/typing_keymap.h"

struct wl_array;
struct wl_display;
struct wl_registry;
struct wl_seat;
struct zwlr_foreign_toplevel_manager_v1;
struct zwlr_foreign_toplevel_handle_v1;
struct zwp_virtual_keyboard_manager_v1;
struct zwp_virtual_keyboard_v1;
struct zwlr_data_control_manager_v1;
struct zwlr_data_control_device_v1;
struct zwlr_data_control_source_v1;
struct zwlr_data_control_offer_v1;

namespace orv::desktop::wl {

struct Listeners;

using std::chrono::milliseconds;

enum class Selection { Clipboard, Primary };

class WaylandClient {
public:
    // Connects to the compositor of $WAYLAND_DISPLAY; nullptr when there is none.
    static std::unique_ptr<WaylandClient> connect();
    ~WaylandClient();
    WaylandClient(const WaylandClient&) = delete;
    WaylandClient& operator=(const WaylandClient&) = delete;

    // Whether the compositor lets the calculator see and activate windows,
    // type, and reach the selections.
    bool followsWindows() const { return toplevelManager_ != nullptr; }
    bool types() const { return keyboard_ != nullptr; }
    bool reachesSelections() const { return dataDevice_ != nullptr; }

    int fd() const;
    // Handles what the compositor has sent, waiting up to `limit` for it.
    // False when the connection is broken.
    bool dispatch(milliseconds limit);
    // Handles events until `done` holds or `limit` has passed; whether it holds.
    bool dispatchUntil(const std::function<bool()>& done, milliseconds limit);
    // Handles events for `time`, however many come.
    void dispatchFor(milliseconds time);
    // Waits until the compositor has handled every request sent so far.
    void roundtrip();

    const ToplevelHistory& windows() const { return history_; }
    // Asks for the window to be activated and waits until it is.
    bool activate(std::uint64_t window, milliseconds limit);

    // Types the text's characters with the calculator's keyboard.
    void type(const std::u32string& text);
    // Presses and releases a key, with the modifiers (kControlMask, ...)
    // held around it for `hold`, answering the compositor meanwhile.
    void tap(NamedKey key, std::uint32_t modifiers = 0, milliseconds hold = milliseconds{0});

    // Owns the selection with `text` until someone else takes it.
    void offer(Selection selection, const std::string& text);
    // The selection's text; nullopt when it holds none or it cannot be read
    // within `limit`.
    std::optional<std::string> read(Selection selection, milliseconds limit);
    // Counts the selection's changes, to see a copy arrive.
    std::uint64_t changes(Selection selection) const;
    // Counts the times a program was handed a text the calculator owns, to
    // see a paste take it.
    std::uint64_t handedOver() const { return handedOver_; }

private:
    friend struct Listeners;

    struct Offer {
        zwlr_data_control_offer_v1* offer = nullptr;
        std::vector<std::string> types;
    };
    struct Source {
        zwlr_data_control_source_v1* source = nullptr;
        std::string text;
    };

    explicit WaylandClient(wl_display* display);
    bool bindGlobals();
    void createKeyboard();
    void useKeymapFor(const std::u32string& characters);
    void sendKey(std::uint32_t key, bool down);
    void sendModifiers(std::uint32_t modifiers);
    void replaceOffer(Selection selection, zwlr_data_control_offer_v1* offer);

    // Listeners (the protocol's C callbacks reach these through `data`).
    static void onGlobal(void* data, wl_registry*, std::uint32_t name, const char* interface,
                         std::uint32_t version);
    static void onSeatCapabilities(void* data, wl_seat*, std::uint32_t capabilities);
    static void onToplevel(void* data, zwlr_foreign_toplevel_manager_v1*,
                           zwlr_foreign_toplevel_handle_v1* handle);
    static void onToplevelTitle(void* data, zwlr_foreign_toplevel_handle_v1*, const char* title);
    static void onToplevelAppId(void* data, zwlr_foreign_toplevel_handle_v1*, const char* appId);
    static void onToplevelState(void* data, zwlr_foreign_toplevel_handle_v1*, wl_array*);
    static void onToplevelClosed(void* data, zwlr_foreign_toplevel_handle_v1*);
    static void onDataOffer(void* data, zwlr_data_control_device_v1*,
                            zwlr_data_control_offer_v1* offer);
    static void onOfferType(void* data, zwlr_data_control_offer_v1*, const char* type);
    static void onSelection(void* data, zwlr_data_control_device_v1*,
                            zwlr_data_control_offer_v1* offer);
    static void onPrimarySelection(void* data, zwlr_data_control_device_v1*,
                                   zwlr_data_control_offer_v1* offer);
    static void onDeviceFinished(void* data, zwlr_data_control_device_v1*);
    static void onSourceSend(void* data, zwlr_data_control_source_v1* source, const char* type,
                             std::int32_t fd);
    static void onSourceCancelled(void* data, zwlr_data_control_source_v1* source);

    wl_display* display_;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    std::uint32_t seatCapabilities_ = 0;
    zwlr_foreign_toplevel_manager_v1* toplevelManager_ = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboardManager_ = nullptr;
    zwp_virtual_keyboard_v1* keyboard_ = nullptr;
    zwlr_data_control_manager_v1* dataManager_ = nullptr;
    zwlr_data_control_device_v1* dataDevice_ = nullptr;
    std::uint32_t dataManagerVersion_ = 0;

    ToplevelHistory history_;
    std::map<zwlr_foreign_toplevel_handle_v1*, std::uint64_t> toplevelIds_;
    std::uint64_t nextToplevelId_ = 1;

    std::optional<TypingKeymap> keymap_;

    std::map<zwlr_data_control_offer_v1*, Offer> newOffers_;
    std::map<Selection, Offer> offers_;
    std::map<Selection, std::uint64_t> changes_;
    std::map<Selection, Source> sources_;
    std::uint64_t handedOver_ = 0;
};

}  // namespace orv::desktop::wl
