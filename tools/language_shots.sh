#!/usr/bin/env bash
# Pictures of the test screen in every language and in the pseudo-language, 1280x720,
# headless, into docs/languages/<Language>.png. Uses the release build (make build).
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/tramvale
out=docs/languages
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
mkdir -p "$out"
for language in English Arabic Chinese Danish Dutch Finnish French German Hindi Indonesian \
    Italian Japanese Korean PortugueseBR PortuguesePT Russian Spanish Thai Turkish Vietnamese \
    pseudo; do
    "$game" --headless --size 1280x720 --ui-screen test_screen --lang "$language" \
        --run-seconds 0.5 --data-dir "$data" --screenshot "$out/$language.png"
done
echo "wrote $out/*.png"
