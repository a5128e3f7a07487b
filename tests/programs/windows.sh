# Runs copies of the game, each on a display of its own, and works them with the mouse and keys.
# Sourced by a test whose first argument is the folder of the programs.
set -euo pipefail
bin=$1
scratch=$(mktemp -d)
discovery=127.0.0.1:$((20000 + $$ % 10000))
declare -A display process
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*"
    tail -n 20 "$scratch"/*.log
    exit 1
}

# eventually WHAT COMMAND...
eventually() {
    local what=$1
    shift
    for _ in $(seq 900); do
        "$@" && return
        sleep 0.1
    done
    fail "waited in vain for $what"
}

logged() { [ "$(grep -c "$2" "$scratch/$1.log")" -ge "${3:-1}" ]; }

# await NAME TEXT [TIMES]: until that game's log holds the text.
await() { eventually "\"$2\" from $1" logged "$@"; }

# start NAME [OPTION...]: returns when the menu is up, without the first-run pop-up.
start() {
    local name=$1
    shift
    Xvfb -displayfd 3 -screen 0 640x360x24 -nolisten tcp -noreset 3>"$scratch/$name.display" 2>/dev/null &
    eventually "a display" test -s "$scratch/$name.display"
    display[$name]=:$(cat "$scratch/$name.display")
    mkdir -p "$scratch/$name"
    echo '{"da61sdf56dasfdres54grag345": 1}' >"$scratch/$name/settings.json"
    touch "$scratch/$name.log"
    DISPLAY=${display[$name]} SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy \
        "$bin/salvage" --profile "$scratch/$name" --size 640x360 --discovery-address "$discovery" "$@" \
        >"$scratch/$name.log" 2>&1 &
    process[$name]=$!
    await "$name" "scene: menu"
    DISPLAY=${display[$name]} xdotool search --name "Salvage Crew" windowmove 0 0 windowfocus
    sleep 1
}

# click NAME X Y, from the top left of a 1280 by 720 screen.
click() { DISPLAY=${display[$1]} xdotool mousemove $(($2 / 2)) $(($3 / 2)) sleep 0.2 mousedown 1 sleep 0.2 mouseup 1 sleep 0.6; }

strike() { DISPLAY=${display[$1]} xdotool keydown "$2" sleep 0.2 keyup "$2" sleep 0.6; }

has_ended() { ! kill -0 "${process[$1]}" 2>/dev/null; }

# Clicks the menu's quit button, and expects a clean end.
quit() {
    click "$1" 170 642
    eventually "the end of $1" has_ended "$1"
    wait "${process[$1]}" || fail "$1 ended with status $?"
    ! logged "$1" " error " || fail "$1 logged an error"
}
