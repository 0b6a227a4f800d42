#pragma once
// The evaluator's surroundings for the formula subcommands: message boxes and
// the formula line's division-by-zero message go to stderr, one line each.
#include <iostream>
#include <string>

#include "engine/calculator.h"
#include "formula/eval_formula.h"

namespace orv::cli {

class StderrEvalHost : public EvalHost {
public:
    explicit StderrEvalHost(bool degreesMode) : degrees_(degreesMode) {}
    bool degrees() const override { return degrees_; }
    void divisionByZero() override {
        std::cerr << kDivisionByZeroMessage << '\n';
        ++divisionsByZero;
    }
    void showErrorBox(const std::string& text, const std::string&) override {
        std::cerr << text << '\n';
        ++boxesShown;
    }
    int boxesShown = 0;
    int divisionsByZero = 0;

private:
    bool degrees_;
};

}  // namespace orv::cli
