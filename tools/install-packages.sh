#!/bin/bash
# install-packages.sh GROUP...: installs what is missing from those groups of packages.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v apt-get >/dev/null; then
  echo "This is not a Debian system: install what packages.txt lists by hand." >&2
  exit 0
fi

missing=()
for group in "$@"; do
  for package in $(sed -n "/^\[$group\]/,/^$/{/^[[#]/!p}" packages.txt); do
    dpkg-query --show --showformat '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
