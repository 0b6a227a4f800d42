#pragma once
// Owning a selection (CLIPBOARD, PRIMARY) with a text and answering the
// programs that ask for it, for as long as a paste takes. The calculator's
// own clipboard cannot answer meanwhile: its window events wait until the
// paste is over.
#include <chrono>
#include <string>
#include <vector>

#include "desktop/x11_connection.h"

namespace orv::desktop::x11 {

class SelectionServer {
public:
    SelectionServer(const Connection& x, std::string utf8Text);
    // Gives up whatever it still owns.
    ~SelectionServer();
    SelectionServer(const SelectionServer&) = delete;
    SelectionServer& operator=(const SelectionServer&) = delete;

    // Becomes the owner of `selection`; false when the server refused.
    bool own(Atom selection);

    // Answers requests until `deadline`; with `stopAtTexts` above 0, also
    // stops once that many texts (not lists of formats) have been handed out.
    void serve(std::chrono::steady_clock::time_point deadline, int stopAtTexts = 0);

    // Answers requests until `deadline`, or until `quiet` has passed since
    // the last counted text with no other: some programs read the text more
    // than once for one paste (LibreOffice twice, about 100 ms apart), and
    // the one that inserts it need not be the first.
    void serveUntilQuiet(std::chrono::steady_clock::time_point deadline,
                         std::chrono::milliseconds quiet);

    // Counts only the texts that the program of `window` reads: the others
    // are answered too, but a clipboard manager or an input method keeping
    // a clipboard history reads every new clipboard at once, often before
    // the program that pastes.
    void countReadsOf(Window window) { reader_ = window; }

    int textsHandedOut() const { return textsHandedOut_; }
    // False once another program has taken every selection it owned.
    bool ownsAny() const { return !owned_.empty(); }

private:
    // Waits for one event until `deadline` and handles it; false when none came.
    bool handleNext(std::chrono::steady_clock::time_point deadline);
    void answer(const XSelectionRequestEvent& request);
    bool convert(Window requestor, Atom target, Atom property);
    Time serverTime();

    const Connection& x_;
    std::string text_;
    Window window_ = 0;
    Time ownedSince_ = CurrentTime;
    std::vector<Atom> owned_;
    int textsHandedOut_ = 0;
    Window reader_ = None;
    std::chrono::steady_clock::time_point lastCountedRead_;
};

}  // namespace orv::desktop::x11
