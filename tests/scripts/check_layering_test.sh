#!/usr/bin/env bash
# The layering check passes a tree that keeps to the table and names each include that runs up.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/docs" "$tree/engine/core" "$tree/game/board" "$tree/game/play"
cp "$repo/docs/architecture.md" "$tree/docs/"
printf '#include "engine/log/log.h"\n' >"$tree/engine/core/clock.h"
printf '#include "game/levels/level_text.h"\n#include "game/core/g.h"\n' >"$tree/game/board/bubble.cpp"
printf '#include "game/rules/chain_search.h"\n#include <vector>\n' >"$tree/game/play/shot.cpp"
"$repo/scripts/check-layering" "$tree"

# Planted: the engine reaching into the game, and the board into the levels beyond the one header.
printf '#include "game/play/bubble_manager.h"\n' >>"$tree/engine/core/clock.h"
printf '#include "game/levels/levels.h"\n' >>"$tree/game/board/bubble.cpp"
if "$repo/scripts/check-layering" "$tree" 2>"$tree/out"; then
  echo "planted includes were not caught" >&2
  exit 1
fi
grep -q 'engine/core/clock.h:2: engine/core may not include "game/play/bubble_manager.h"' "$tree/out"
grep -q 'game/board/bubble.cpp:3: game/board may not include "game/levels/levels.h"' "$tree/out"
