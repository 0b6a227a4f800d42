#pragma once
// The evaluator's surroundings for the formula subcommands: message boxes and
// the formula line's division-by-zero message go to stderr, one line each,
// and are recorded as on any host without a calculator.
#include <iostream>
#include <string>

#include "engine/calculator.h"
#include "headless/recording_eval_host.h"

namespace orv::cli {

class StderrEvalHost : public RecordingEvalHost {
public:
    using RecordingEvalHost::RecordingEvalHost;
    void divisionByZero() override {
        std::cerr << kDivisionByZeroMessage << '\n';
        RecordingEvalHost::divisionByZero();
    }
    void showErrorBox(const std::string& text, const std::string& caption) override {
        std::cerr << text << '\n';
        RecordingEvalHost::showErrorBox(text, caption);
    }
};

}  // namespace orv::cli
