source "$(dirname "$0")/windows.sh"

# A copy of the game, whose baked light has lost a file.
mkdir "$scratch/bin"
cp "$bin/salvage" "$scratch/bin"
cp -r "$bin/../baked" "$scratch"
rm "$scratch/baked/corridor.light"

status=0
SDL_VIDEODRIVER=offscreen timeout 60 "$scratch/bin/salvage" --profile "$scratch" >"$scratch/run.log" 2>&1 || status=$?
[[ $status == 1 ]] || fail "status $status without its light"
logged run "baked/corridor.light is missing: run .*salvage-bake" || fail "no word of the file, or of what to do"
