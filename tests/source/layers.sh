#!/usr/bin/env bash
# Includes point one way: src/app and tools/playtest -> src/game -> src/engine -> src/platform (docs/architecture.md).
# A folder names only the layers below it and never climbs out with "..", and an outside library is seen only by the
# code that wraps it. Prints each include that breaks a rule, and fails if there is one.
# usage: layers.sh [ROOT]
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"

# the files it binds; what they may not include (matched right after "#include "); the folders let off
rules=(
    'src/platform ; "(engine|game|app|playtest|support)/ ;'
    'src/engine ; "(game|app|playtest|support)/ ;'
    'src/game ; "(app|playtest|support)/ ;'
    'src/app ; "(playtest|support)/ ;'
    'tools ; "support/ ;'
    'src tools ; "\.\./ ;'
    # The window, GL and sound libraries belong to the platform and the engine's drawing, text, input and sound.
    'src tools ; <(SDL|GLES[0-9]*/|EGL/|GL/) ; src/platform src/engine/render src/engine/text src/engine/input src/engine/audio'
    # The navigation library stays in the navigation code, so that nothing else rebuilds for it.
    'src tools ; <(Recast|Detour) ; src/engine/nav'
    # Everything logs through Platform::Log, which the tests and the log's listeners hear.
    'src tools ; <spdlog/ ; src/platform'
)

trim() {
    local text=${1#"${1%%[![:space:]]*}"}
    echo "${text%"${text##*[![:space:]]}"}"
}

found=0
for rule in "${rules[@]}"; do
    IFS=';' read -r scope pattern exempt <<<"$rule"
    scope=$(trim "$scope")
    pattern=$(trim "$pattern")
    read -r -a exempt <<<"$exempt"
    # shellcheck disable=SC2086 # the scope is a list of folders
    while IFS= read -r hit; do
        file=${hit%%:*}
        for dir in "${exempt[@]}"; do [[ $file == "$dir"/* ]] && continue 2; done
        echo "$hit    (no file in $scope includes $pattern)"
        found=1
    done < <(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*$pattern" \
        $scope || true)
done

if ((found)); then
    echo "layers: the includes above point the wrong way (docs/architecture.md)" >&2
    exit 1
fi
echo "layers: every include points one way"
