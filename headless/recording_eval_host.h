#pragma once
// The evaluator's surroundings with no calculator around it: every request
// of a step is recorded, nothing is reset. The formula subcommands, the
// benchmarks and the tests run formulas on it.
#include <string>
#include <vector>

#include "formula/eval_formula.h"

namespace orv {

class RecordingEvalHost : public EvalHost {
public:
    explicit RecordingEvalHost(bool degreesMode = true) : degrees_(degreesMode) {}

    bool degrees() const override { return degrees_; }
    void divisionByZero() override { ++divisionsByZero; }
    void showErrorBox(const std::string& text, const std::string& caption) override {
        boxes.push_back(text);
        captions.push_back(caption);
    }
    void processEvents() override { ++eventsProcessed; }

    int divisionsByZero = 0;
    int eventsProcessed = 0;
    std::vector<std::string> boxes;     // each error box's text, in order
    std::vector<std::string> captions;  // and its caption

private:
    bool degrees_;
};

}  // namespace orv
