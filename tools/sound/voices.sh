# The voices that effect recipes are made of. Each writes one layer to $layer: its own arguments
# come first, and whatever follows them is handed to sox as further effects.
# LEN is in seconds. PITCH is hertz, or a glide such as 300-900. WAVE is a wave of sox's synth.

# Synthesises CHANNELS with the effects in CHAIN, brings them to a common peak and applies the rest.
synthesise() {
  local channels=$1 chain=$2
  shift 2
  sox -r "$RATE" -c "$channels" -n -c 1 -b 32 "$layer" $chain remix - gain -n -18 "$@"
}

struck() { echo "fade t .002 fade t 0 $1 $1 fade t 0 $1 $1 fade t 0 $1 $1"; }
swelling() { echo "fade h $1 fade t 0 $1 $1 fade t 0 $1 $1"; }
sung() { echo "fade q .02 fade q 0 $1 $1"; }

# tone LEN WAVE PITCH: struck, then dying away.
voice_tone() { synthesise 1 "synth $1 $2 $3 vol .3 lowpass 4500 $(struck "$1")" "${@:4}"; }

# swell LEN WAVE PITCH: rising and falling.
voice_swell() { synthesise 1 "synth $1 $2 $3 vol .3 lowpass 4500 $(swelling "$1")" "${@:4}"; }

# hum LEN WAVE PITCH: steady, for loops.
voice_hum() { synthesise 1 "synth $1 $2 $3 vol .3 lowpass 4500" "${@:4}"; }

# hiss LEN HERTZ: steady noise around a pitch, for loops.
voice_hiss() { synthesise 1 "synth $1 pinknoise vol .3 bandpass $2 .8q" "${@:3}"; }

# puff LEN HERTZ: a burst of noise around a pitch.
voice_puff() { voice_hiss "$1" "$2" $(struck "$1") gain -n -18 "${@:3}"; }

# knock LEN HERTZ: a tap on something hollow.
voice_knock() {
  local modes="sine $2 sine $(($2 * 158 / 100)) sine $(($2 * 237 / 100)) pinknoise"
  synthesise 4 "synth $1 $modes remix 1v.3,2v.15,3v.1,4v.3 lowpass 5000 $(struck "$1")" "${@:3}"
}

# metal LEN HERTZ: a struck bar.
voice_metal() {
  local modes="sine $2 sine $(($2 + 7)) sine $(($2 * 151 / 100)) sine $(($2 * 276 / 100)) sine $(($2 * 407 / 100))"
  synthesise 5 "synth $1 $modes remix 1v.3,2v.15,3v.15,4v.15,5v.07 $(struck "$1")" "${@:3}"
}

# whoosh LEN PITCH: air rushing past.
voice_whoosh() {
  synthesise 1 "synth $1 whitenoise vol .3 lowpass 450 synth $1 sine fmod $2 $(swelling "$1")" "${@:3}"
}

# boom LEN HERTZ: a blast with nothing above a pitch.
voice_boom() { synthesise 1 "synth $1 pinknoise vol .3 lowpass $2 highpass 50 $(struck "$1")" "${@:3}"; }

# crackle LEN HERTZ: steady, irregular grains, for loops.
voice_crackle() {
  local grains="synth exp amod 19 0 0 2 9 synth exp amod 31.5 0 0 3 8 synth sine amod 7.5 40 25"
  synthesise 1 "synth $1 whitenoise vol .3 $grains bandpass $2 1.2q lowpass $(($2 * 2))" "${@:3}"
}

# debris LEN HERTZ: grains that die away.
voice_debris() { voice_crackle "$1" "$2" fade t .002 fade t 0 "$1" "$1" fade t 0 "$1" "$1" "${@:3}"; }

# cry LEN PITCH VOWEL: a creature's voice. A fast tremolo makes it growl.
declare -A FORMANTS=([a]='850 1300' [e]='550 1900' [i]='350 2500' [o]='500 900' [u]='330 750')
voice_cry() {
  local first second
  read -r first second <<<"${FORMANTS[$3]}"
  local throat="equalizer $first 3q 16 equalizer $second 4q 14 lowpass $((second * 3 / 2))"
  synthesise 1 "synth $1 sawtooth $2 vol .02 $throat $(sung "$1")" "${@:4}"
}

# notes INSTRUMENT ABC: a phrase in C major, a plain note lasting a twelfth of a second.
declare -A PROGRAMS=(
  [celesta]=8 [glockenspiel]=9 [musicbox]=10 [vibraphone]=11 [marimba]=12 [xylophone]=13 [bells]=14
  [pizzicato]=45 [harp]=46 [timpani]=47 [strings]=48 [choir]=52 [stab]=55 [trumpet]=56 [trombone]=57
  [muted]=59 [horn]=60 [brass]=61 [bassoon]=70 [flute]=73 [kalimba]=108 [taiko]=116 [applause]=126
)
voice_notes() {
  printf 'X:1\nM:none\nL:1/16\nQ:1/4=180\nK:C\n%%%%MIDI program %s\n%%%%MIDI nobeataccents\n!f!%s\n' \
    "${PROGRAMS[$1]}" "$2" >"$work/phrase.abc"
  perform "$work/phrase.abc" "$work/phrase.wav" -R 0
  sox "$work/phrase.wav" -b 32 "$layer" remix - trim 0 3.5 fade t 0 -0 1 gain -n -18 "${@:3}"
}
