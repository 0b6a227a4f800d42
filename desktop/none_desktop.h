#pragma once
// The backend for sessions that keep other windows out of reach: nothing is
// ever sent or taken, and it says why.
#include "desktop/desktop.h"

namespace orv::desktop {

class NoneDesktop final : public Desktop {
public:
    explicit NoneDesktop(std::string reason) : reason_(std::move(reason)) {}

    std::string unavailableReason() const override { return reason_; }
    std::optional<NativeWindow> findTargetWindow(const Context&) override { return std::nullopt; }
    void sendToWindowBeneath(const SendRequest&, const Context&, Host&) override {}
    GrabResult grabFromWindowBeneath(const Context&, Host&) override { return {}; }

private:
    std::string reason_;
};

}  // namespace orv::desktop
