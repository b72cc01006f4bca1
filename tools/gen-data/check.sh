#!/usr/bin/env bash
# Fails when the committed data under data/Program differs from what the generator makes.
set -euo pipefail
cd "$(dirname "$0")"
if [ ! -d node_modules ] || [ package-lock.json -nt node_modules ]; then
  npm ci --no-audit --no-fund --silent
fi
node gen.mjs --check
