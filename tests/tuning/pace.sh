#!/usr/bin/env bash
# The pace script says where a player that runs out of time stands, and puts its minutes in the table.
# usage: pace.sh PATH-OF-ORVALIA-PLAYTEST
set -euo pipefail

table=$("$(dirname "$0")/../../tools/tuning/pace" "$1" --eras 1 --seeds "1 2" --limit 0.5)
failures=0

# expect PATTERN: some line of the table matches the extended regular expression.
expect() {
    grep -Eq -- "$1" <<<"$table" || {
        echo "FAILED: no line matches $1"
        failures=$((failures + 1))
    }
}

expect '^1 +1 +0\.[0-9] +0/31 +0/0 +not met .*PACE 20-45, MISSIONS LEFT, STUCK: era 2 was not reached in 0.5 minutes, levels'
expect '^1 +2 +0\.[0-9] '
expect '^1 +0\.[0-9] +0\.[0-9] *$'
((failures == 0)) || {
    echo "$table"
    exit 1
}
