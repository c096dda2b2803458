#!/bin/bash
# effect.sh RECIPE OUTPUT: bakes a sound effect. docs/audio.md describes recipes.
set -euo pipefail
recipe=$1 output=$2

layers=()
mix=()
while read -r kind effects; do
  case $kind in
    layer) layers+=("|sox -R -V1 -r 44100 -c 1 -n -p $effects") ;;
    mix) read -ra mix <<<"$effects" ;;
    '' | '#'*) ;;
    *) echo "$recipe: a line starts with \"layer\" or \"mix\", not \"$kind\"" >&2 && exit 1 ;;
  esac
done <"$recipe"

sox -R -V1 --no-dither --combine mix "${layers[@]}" -b 16 "$output" "${mix[@]}"
