#!/usr/bin/env bash
# Regenerates the spoken key prompts in resources/prompts/ and their Qt
# resource file. Developer-time only: the build embeds the committed WAVs, so
# espeak-ng and sox are needed just to rerun this (scripts/deps assets).
#
# Each prompt is Mandarin speech, trimmed of leading and trailing silence,
# sped up where it would overrun the time the read-out allows one character,
# peak-normalised and stored as PCM mono 22050 Hz 8-bit unsigned.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out="$here/prompts"
qrc="$here/prompts.qrc"

# The read-out after equals starts a new prompt every 280 ms (420 ms after
# the equals prompt itself), so a prompt longer than its slot overlaps the
# next one.
readonly slot_ms=280
readonly equals_slot_ms=420
# Faster than this and the two-syllable words stop sounding natural.
readonly max_tempo=1.5
# Very short syllables are padded with trailing silence to this length so a
# cut-off by the next prompt never lands inside the word.
readonly min_ms=250

# resource name, text to speak (the digits are read as plain numerals).
prompts=(
    "S0 零" "S1 一" "S2 二" "S3 三" "S4 四" "S5 五" "S6 六" "S7 七" "S8 八" "S9 九"
    "SP 点" "SF 负" "SADD 加" "SSUB 减" "SSUM 乘" "SDIV 除" "SDY 等于"
    "SC 归零" "SCE 清除" "SE 错误"
)

for tool in espeak-ng sox soxi; do
    command -v "$tool" >/dev/null || { echo "generate_prompts.sh: $tool missing (scripts/deps assets)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

trim_silence=(silence 1 0.01 1% reverse silence 1 0.01 1% reverse)
wav_format=(-r 22050 -c 1 -b 8 -e unsigned-integer)

seconds_of() { soxi -D "$1"; }

# Prints the tempo factor that brings a clip of $1 seconds down to $2 ms,
# never below 1 (no slowing down) nor above max_tempo.
tempo_for() {
    awk -v d="$1" -v slot="$2" -v cap="$max_tempo" \
        'BEGIN { t = d * 1000 / slot; if (t < 1) t = 1; if (t > cap) t = cap; printf "%.3f", t }'
}

# Prints the trailing padding in seconds that lifts a clip of $1 seconds to min_ms.
padding_for() {
    awk -v d="$1" -v min="$min_ms" 'BEGIN { p = min / 1000 - d; if (p < 0) p = 0; printf "%.4f", p }'
}

make_prompt() {
    local name=$1 text=$2 slot=$slot_ms
    [ "$name" = SDY ] && slot=$equals_slot_ms

    espeak-ng -v cmn-latn-pinyin -w "$work/raw.wav" "$text"
    sox -D "$work/raw.wav" "$work/trimmed.wav" "${trim_silence[@]}"

    local tempo
    tempo=$(tempo_for "$(seconds_of "$work/trimmed.wav")" "$slot")
    # tempo's overlap-add leaves a little silence at the ends: trim again.
    sox -D "$work/trimmed.wav" "$work/timed.wav" tempo -s "$tempo" "${trim_silence[@]}"

    local pad
    pad=$(padding_for "$(seconds_of "$work/timed.wav")")
    # Short fades keep the cut ends from clicking; -1 dB head-room keeps the
    # 8-bit conversion off the rails.
    sox -D "$work/timed.wav" "${wav_format[@]}" "$out/$name.wav" \
        fade t 0.004 -0 0.012 gain -n -1 pad 0 "$pad"
    printf '%-5s %-6s tempo %s  %.3f s\n' "$name" "$text" "$tempo" "$(seconds_of "$out/$name.wav")"
}

write_qrc() {
    {
        echo '<!DOCTYPE RCC>'
        echo '<RCC version="1.0">'
        echo '  <qresource prefix="/prompts">'
        local entry
        for entry in "${prompts[@]}"; do
            local name=${entry%% *}
            echo "    <file alias=\"$name\">prompts/$name.wav</file>"
        done
        echo '  </qresource>'
        echo '</RCC>'
    } >"$qrc"
}

mkdir -p "$out"
for entry in "${prompts[@]}"; do
    make_prompt "${entry%% *}" "${entry#* }"
done
write_qrc
