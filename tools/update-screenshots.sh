#!/usr/bin/env bash
# Makes the reference pictures of the screenshot tests again (tests/screens/reference/*.png),
# after a change of the look that is meant: builds the screenshot test and runs it with
# WG_UPDATE_SCREENSHOTS=1, which writes each screen's picture as its reference. Look at the
# new pictures before committing them.
#   bash tools/update-screenshots.sh            # every main screen
#   bash tools/update-screenshots.sh Shop       # only the screens whose test name starts so
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
preset=${WG_PRESET:-debug}
[ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target screens_tests
WG_UPDATE_SCREENSHOTS=1 WG_REQUIRE_WINDOW=1 ctest --preset "$preset" -j5 --output-on-failure \
  -R "^ScreenshotTest\.${1:-}"
git status --short tests/screens/reference
