#!/usr/bin/env bash
# Lighthouse's scores for the built page in Debian's Chromium, on a mobile and
# on a desktop profile: installs the pinned Lighthouse (tools/web/lighthouse/,
# npm ci), serves the site with tools/web/serve.py on the loopback address and
# prints each category's score and the paint timings. Not a test: it reports.
#
#   tools/web/lighthouse.sh [SITE_DIR]      (default build-web/site)
set -euo pipefail
cd "$(dirname "$0")/../.."
site=${1:-build-web/site}
(cd tools/web/lighthouse && npm ci --no-audit --no-fund --silent)
work=$(mktemp -d)
python3 tools/web/serve.py --port 0 "$site" >"$work/server.log" 2>&1 &
server=$!
trap 'kill "$server"; rm -rf "$work"' EXIT
for _ in $(seq 50); do
  port=$(grep -o 'port [0-9]*' "$work/server.log" | cut -d' ' -f2 || true)
  [ -n "$port" ] && break
  sleep 0.1
done
flags="--headless --disable-gpu --no-first-run"
[ "$(id -u)" -eq 0 ] && flags="$flags --no-sandbox"
for profile in mobile desktop; do
  preset=()
  [ "$profile" = desktop ] && preset=(--preset=desktop)
  CHROME_PATH=${HM_CHROMIUM:-/usr/bin/chromium} node tools/web/lighthouse/node_modules/lighthouse/cli/index.js \
    "http://127.0.0.1:$port/" "${preset[@]}" --quiet --chrome-flags="$flags" \
    --output=json --output-path="$work/$profile.json"
  node -e '
    const report = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
    const scores = Object.values(report.categories).map(c => `${c.title} ${Math.round(c.score * 100)}`).join(", ");
    const audit = name => report.audits[name].displayValue;
    console.log(`${process.argv[2]}: ${scores}; first contentful paint ${audit("first-contentful-paint")}, largest ${audit("largest-contentful-paint")}, total blocking ${audit("total-blocking-time")} (Lighthouse ${report.lighthouseVersion})`);
  ' "$work/$profile.json" "$profile"
done
