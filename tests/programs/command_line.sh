source "$(dirname "$0")/windows.sh"

# expect STATUS TEXT OPTION...
expect() {
    local wanted=$1 text=$2 status=0
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY "$bin/salvage" --profile "$scratch" "$@" >"$scratch/run.log" 2>&1 || status=$?
    [[ $status == $wanted ]] || fail "status $status for: $*"
    logged run "$text" || fail "no \"$text\" for: $*"
}

expect 0 "Usage:" --help
expect 0 '^[0-9]\+\.[0-9]' --version
expect '[1-9]*' "Usage:" --no-such-option
expect '[1-9]*' "must be WxH" --size 12
expect 1 "display"
[ "$(wc -l <"$scratch/run.log")" -eq 1 ] || fail "more than one line about the missing display"
