// The voice key: switches the spoken prompts on and off.
#include "engine/calculator.h"
#include "settings/setup_keys.h"

namespace orv {

void Calculator::voiceKey(MouseButton button) {
    if (button != MouseButton::Left) return;
    // The lamp, not the flag, decides the direction: the two always agree
    // after start-up, and the lamp is what the user sees.
    const bool turnOn = !lampVisible(Lamp::SoundOn);
    setLamp(Lamp::SoundOn, turnOn);
    s_.voiceOn = turnOn;
    saveSetting(setup::kVoice, setup::boolText(turnOn));
}

}  // namespace orv
