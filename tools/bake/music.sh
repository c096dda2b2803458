#!/bin/bash
# music.sh SOUND_FONT TUNE OUTPUT: bakes a tune. docs/audio.md describes its "%loop" and "%mix" lines.
set -euo pipefail
sound_font=$1 tune=$2 output=$3

work=$(mktemp -d)
trap 'rm -r "$work"' EXIT
loop=$(sed -n 's/^%loop //p' "$tune")
read -ra mix < <(sed -n 's/^%mix //p' "$tune")

# abc2midi carries on after a mistake, and says so only in its report.
if abc2midi "$tune" -o "$work/tune.mid" | grep -E 'Error|Warning' >&2; then
  echo "$tune: the tune has mistakes" >&2 && exit 1
fi
fluidsynth -niq -r 32000 -g 0.3 -O float -F "$work/played.wav" "$sound_font" "$work/tune.mid" >/dev/null

if [[ $loop ]]; then
  # What still rings after the last bar is folded over the first, so the seam cannot be heard.
  sox -V1 "$work/played.wav" "$work/bars.wav" trim 0 "$loop"
  sox -V1 "$work/played.wav" "$work/tail.wav" trim "$loop"
  sox -V1 --combine mix "$work/bars.wav" "$work/tail.wav" "$work/played.wav" trim 0 "$loop"
fi
sox -R -V1 --no-dither "$work/played.wav" -b 16 "$output" "${mix[@]}"
