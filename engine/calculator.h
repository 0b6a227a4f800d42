#pragma once
// The whole calculator: its state, every key, and the display pipeline.
// It reaches the world only through the Port.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/port.h"
#include "formula/capture_mode.h"
#include "formula/eval_formula.h"
#include "history/history_list.h"
#include "number/radix.h"
#include "number/real.h"
#include "settings/setup_keys.h"
#include "tools/income_tax.h"
#include "tools/unit_table.h"
#include "words/output_form.h"

namespace orv {

enum class MouseButton { Left, Right, Middle };

// The operation waiting for its second operand. The numbers are the ones the
// key files and the headless face's "pending" member have always used.
enum class PendingOp {
    None = 0,
    Add = 1,
    Subtract = 2,
    Multiply = 3,
    Divide = 4,
    Power = 5,
    Root = 6,
    Modulo = 7,
    Or = 8,
    And = 9,
    Xor = 10,
    ShiftLeft = 11,
    ShiftRight = 12,
};

constexpr int pendingCode(PendingOp op) {
    return static_cast<int>(op);
}

// + - * / work out the formula line; the others compute from the two operands.
constexpr bool worksOutFormulaLine(PendingOp op) {
    return op >= PendingOp::Add && op <= PendingOp::Divide;
}

inline constexpr const char* kFormulaPrefix = "输入:";
inline constexpr const char* kDivisionByZeroMessage = "错误!除数不能为零.";
inline constexpr const char* kErrorText = "......";
inline constexpr const char* kDefaultBanner = "欢迎使用Orvanta V2.1版";
// Said once on the formula line when the kept history cannot be read or written.
inline constexpr const char* kHistoryMemoryOnlyText = "历史记录无法存入文件，只保留到程序退出";

// How a result goes to the window beneath; the numbers are the settings file's.
enum class OutputType { ByCharacters = 1, Whole = 2 };

// Settings the keys and the pipeline read from the settings controls.
struct CalcSettings {
    std::string precision = "-1";                      // Edit1
    bool separators = false;                           // CheckBox1
    bool copyShown = false;                            // CheckBox7
    bool withFormula = false;                          // CheckBox3
    bool copyOutput = false;                           // CheckBox6
    bool endWithSpace = false;                         // CheckBox4: a space after the output
    bool pressEnter = false;                           // CheckBox5: then Enter
    OutputType outputType = OutputType::ByCharacters;  // RadioButton5, Whole: RadioButton7
    bool ignoreTopmost = true;  // CheckBox8: the search passes over stay-on-top windows
    OutputForm outputForm = OutputForm::ArabicDigits;
    CaptureMode captureMode = CaptureMode::Sum;
    std::string taxBase = "1600";  // LabeledEdit2
    std::string taxDeductions;     // LabeledEdit5
    bool warnOnSaveFailure = true;
};

struct CalcState {
    std::string entryText = "0";
    std::string operandText;
    PendingOp pendingOp = PendingOp::None;
    Real displayValue = 0;
    Real memoryValue = 0;
    bool afterEquals = false;
    bool pointEntered = false;
    bool shownNegative = false;
    bool nothingEvaluated = false;
    bool equalsInProgress = false;
    // The equals key's evaluation failed (a division by zero, the error path,
    // a formula that does not work out): the display goes on with its
    // stand-in value, but nothing of it may reach another program.
    bool evaluationFailed = false;
    bool keepFormulaLine = false;
    bool voiceOn = true;
    bool autoOutputOn = false;
    Radix radixMode = Radix::Dec;
    Radix entryRadix = Radix::Dec;
    bool angleDegrees = true;  // angleMode
    std::string formulaText;
    std::string formulaTerm;
    std::string bannerText = kDefaultBanner;
    std::string shownText;
    std::string conversionText;
    std::string panelFormula;
    std::string panelInput;      // input_gs
    std::string panelOutput;     // out_gs
    bool panelStepMode = false;  // setp_gs
    // What the port was last told, kept so the core can read it back.
    std::string formulaLine;  // show_gs
    std::string tooltip;
    std::string displayCells;
    std::array<bool, static_cast<size_t>(Lamp::Count)> lamps{};
    bool constantsTableVisible = false;
};

// The switches a run starts with, set before start(): the settings file's
// or the command line's. Setting them stores nothing.
struct StartConditions {
    bool voiceOn = true;
    bool angleDegrees = true;
    bool autoOutputOn = false;
};

class Calculator;
struct CalculatorTestAccess;
// Plain function pointers, so table entries can bind a key's own parameter
// with a captureless lambda: [](Calculator& c, MouseButton b) { c.digitKey('7', b); }.
using KeyHandler = void (*)(Calculator&, MouseButton);

// One pictured key: its control name and what a press of it does.
struct KeyEntry {
    std::string_view control;
    KeyHandler press;
};

class Calculator : private EvalHost {
public:
    explicit Calculator(Port& port);

    // Start-up: show "0." and put the banner on the formula line.
    void start();

    // Presses a key of the face by control name; false when there is no such key.
    bool press(std::string_view control, MouseButton button);
    static const KeyEntry* findKey(std::string_view control);

    // Everything outside the engine reads the state; it changes only
    // through the operations below.
    const CalcState& state() const { return s_; }
    const CalcSettings& settings() const { return settings_; }
    const UnitTable& units() const { return units_; }

    // Before start(): the run's switches, the banner line, and settings that
    // hold for this run without being stored (the command line's options).
    void setStartConditions(const StartConditions& conditions);
    void setBannerText(const std::string& text);
    void useSettings(const CalcSettings& settings);
    // The window's creation leaves the display's value at 0 whatever the
    // settings' loading did to it.
    void zeroDisplayValue();

    // The display pipeline: the one way to change the display.
    void showOnDisplay(const std::string& text);
    void setFormulaLine(const std::string& text);
    void setLamp(Lamp lamp, bool visible);
    bool lampVisible(Lamp lamp) const { return s_.lamps[static_cast<size_t>(lamp)]; }

    // Number entry.
    void digitKey(char digit, MouseButton button);
    void hexDigitKey(char letter, MouseButton button);
    void pointKey(MouseButton button);
    void negateKey(MouseButton button);
    void backspaceKey(MouseButton button);
    void clearEntryKey(MouseButton button);
    void clearKey(MouseButton button);

    // Binary operations and the equals key.
    void enter();
    void arithmeticKey(PendingOp op, MouseButton button);
    void logicKey(PendingOp op, MouseButton button);
    void powerOrRootKey(MouseButton button);
    void shiftKey(PendingOp op, MouseButton button);
    void equalsKey(MouseButton button);

    // Memory.
    void memoryKey(char operation, MouseButton button);
    void memoryClearKey(MouseButton button);
    void memoryRecallKey(MouseButton button);

    // Scientific keys, radix dial, constants, menus (function_keys.cpp and friends).
    void functionKey(std::string_view control, MouseButton button);
    void integerPartKey(MouseButton button);
    void piKey(MouseButton button);
    void angleModeKey(MouseButton button);
    void complementKey(MouseButton button);
    void voiceKey(MouseButton button);
    void dialClick(MouseButton button, int x, int y);
    void chooseConstantCell(int column, int row);
    // The unit table window's click on cell (column, row): a unit row of a
    // column 0-9 becomes its main unit (a blank cell or column 10 leaves it),
    // then the column is read again from the shown number, in decimal only.
    void chooseMainUnit(int column, int row);
    void chooseMenuItem(std::string_view item);

    // The grab, from the clipboard text on (the shell does the window work).
    void grabSelection(const std::string& selection);
    // While the grab's own Ctrl+C is sent, the display keeps the formula line.
    void holdFormulaLine(bool on);

    // The formula panel: its fields' changes and its compute button. The
    // input field, the step box and the result field each decide which text
    // the next computation starts from.
    void setFormulaPanelInput(const std::string& text);
    void setFormulaPanelStepMode(bool on);
    void setFormulaPanelResult(const std::string& text);
    void computeFormulaPanel();

    // The income-tax panel's compute button: the pay after tax and the tax
    // as its fields show them; the error text in both when the amounts are
    // beyond the arithmetic.
    IncomeTaxTexts computeIncomeTax(const std::string& salary, const std::string& base,
                                    const std::string& deductions) const;

    // The constants table hid itself when the mouse left it.
    void constantsTableHidden();

    // The error path of a failed computation.
    void errorPath();
    void speak(const std::string& code);

    // The value of the entry read in radixMode; nothing when it does not read
    // (an exponent-form text with digits appended).
    std::optional<Real> readEntry() const;
    // readEntry for an entry that must read: throws CalcFailure when it does not.
    Real entryValue() const;

    // --- added for the scientific keys (save_setting.cpp) ---
    // Stores one setting; a refused write shows the warning while
    // warnOnSaveFailure is set, and the user may silence it for the run.
    void saveSetting(std::string_view key, const std::string& value);
    // --- end of additions ---

    // The settings controls' writers (settings_controls.cpp): each changes
    // its setting at once and stores it; a failed store keeps the new value
    // for the run. False for a control that has no stored setting.
    bool setOptionBox(int box, bool checked);  // CheckBox1, CheckBox3 … CheckBox8
    bool chooseOption(int button);             // RadioButton1 … 4 (grab), 5 and 7 (output)
    void setPrecisionText(const std::string& text);
    void setTaxBase(const std::string& text);
    void setTaxDeductions(const std::string& text);
    // Start-up: sets every settings control from the file's values in load
    // order. As a user change would, a value that differs from the control's
    // state at creation runs its writer, which stores it again.
    // A refused store warns once for the whole reading; later changes warn
    // for each refused store again.
    void loadSetup(const setup::SetupValues& values);

    // Copy and paste (clipboard_keys.cpp).
    // The shown text, whole (not only the cells that fit), goes to the clipboard.
    void copyShownText();
    // A clipboard text that is one number of the current base becomes the
    // entry as if it had been typed (a number longer than typing allows is
    // refused with the grab's error text); any other text is computed as the
    // grab computes a selection.
    void pasteClipboard();

    // The history of results (history_keys.cpp): every result of the equals
    // key, the formula panel and the grab, newest first.
    const HistoryList& history() const { return history_; }
    // Start-up: the results kept by earlier runs, oldest first.
    void restoreHistory(std::span<const HistoryEntry> oldestFirst);
    // The kept history cannot be read or written: said once on the formula line.
    void historyInMemoryOnly();
    // A result of the history (0 the newest) becomes the entry, in the current base.
    void reuseHistoryResult(size_t newestIndex);
    void clearHistory();
    // Recording on (the default) or off.
    void setHistoryRecording(bool on) { recordHistory_ = on; }
    // Where the times of new results come from (seconds since 1970 UTC).
    using Clock = std::int64_t (*)();
    void setClock(Clock clock) { clock_ = clock; }

private:
    void storeLoadedSetup(const setup::SetupValues& values);
    void afterEqualsStep();
    void takeEntryAsOperand();
    void resetFormulaLineToBanner();
    void resetToZero(const std::string& operand, const std::string& formulaLine);
    void radixIn();
    void radixOut(bool entryToo);
    Real computeArithmetic(bool& stopped);
    Real computeDirect();
    void readOut();
    void outputStep(const std::string& shown, const std::string& original);
    void draw(const std::string& text, size_t cells);
    // The formula of the operation the equals key is about to work out.
    std::optional<std::string> pendingFormula() const;
    void recordResult(const std::string& formula, const std::string& result);
    void sayHistoryTrouble();
    // A number text of the current base becomes the entry, as typed digits would.
    void takeNumberAsEntry(const std::string& text);

    // EvalHost
    bool degrees() const override { return s_.angleDegrees; }
    void divisionByZero() override;
    void showErrorBox(const std::string& text, const std::string& caption) override;
    void processEvents() override { port_.processEvents(); }

    friend struct CalculatorTestAccess;

    Port& port_;
    CalcState s_;
    CalcSettings settings_;
    UnitTable units_;
    // Counts the operations enter worked out, so the equals key knows it had a result.
    unsigned evaluations_ = 0;
    HistoryList history_;
    bool recordHistory_ = true;
    bool historyTroublePending_ = false;
    bool historyTroubleSaid_ = false;
    Clock clock_ = nullptr;  // nullptr: the system clock
    // While the start-up reading stores its values: one refused write warns,
    // the others of the same reading are refused for the same reason.
    bool loadingSetup_ = false;
    bool warnedWhileLoading_ = false;
};

// The keys by control name (number entry, operators, memory, and the
// scientific keys of function_keys.cpp).
std::span<const KeyEntry> entryAndOperatorKeys();
std::span<const KeyEntry> scientificKeys();

// The warning of a failed settings write: what failed, then why.
std::string saveFailedText(WriteFailure why);

}  // namespace orv
