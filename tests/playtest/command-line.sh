#!/usr/bin/env bash
# A bad option ends the playtest tool at once, with one line that says what was expected, and the exit code 2.
# usage: command-line.sh PATH-OF-ORVALIA-PLAYTEST
set -euo pipefail

playtest=$1
failures=0

# refuses TEXT OPTION...
refuses() {
    local expected=$1 said code=0
    shift
    said=$("$playtest" "$@" </dev/null 2>&1) || code=$?
    if ((code != 2)) || [[ $said != *"$expected"* || $said == *$'\n'* ]]; then
        echo "FAILED: $* gave the exit code $code and: $said"
        failures=$((failures + 1))
    fi
}

refuses 'expected a whole number from 0' --seed -1
refuses 'not "12abc"' --seed 12abc
refuses 'not "18446744073709551616"' --seed 18446744073709551616
refuses 'expected an era from 1 to' --era 0
refuses 'expected an era from 1 to' --era 7
refuses 'expected an era from 1 to' --era 99
refuses '--era' --era two
refuses 'such as 80,40' --safe-insets 80
refuses 'such as 80,40' --safe-insets -1,40
refuses 'expected pixels such as 540x960' --size 0x0
refuses 'expected a time such as' --clock yesterday
refuses 'expected a folder' --data-dir ''
refuses 'nowhere.txt' nowhere.txt
refuses 'not expected: --wings' --wings

# The good forms start the game.
for options in "--seed 0" "--seed 18446744073709551615" "--era 2" "--safe-insets 90,50"; do
    # shellcheck disable=SC2086
    echo quit | "$playtest" $options >/dev/null 2>&1 || {
        echo "FAILED: $options did not play"
        failures=$((failures + 1))
    }
done
exit $((failures > 0))
