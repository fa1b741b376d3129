#!/usr/bin/env bash
# Prints how many compile jobs the build scripts run at once: JOBS when it is set (a whole number
# from 1), otherwise every core of the machine.
set -euo pipefail
if [ -n "${JOBS:-}" ]; then
  [[ $JOBS =~ ^[1-9][0-9]{0,3}$ ]] || { echo "JOBS must be a whole number from 1 to 9999" >&2; exit 2; }
  echo "$JOBS"
else
  nproc
fi
