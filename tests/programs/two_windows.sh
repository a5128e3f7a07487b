# One process hosts over UDP; another finds it, joins and leaves.
source "$(dirname "$0")/windows.sh"

leave() {
    strike "$1" Escape
    click "$1" 640 463
    await "$1" "scene: menu" 2
    sleep 1
}

start host
click host 250 284
click host 450 465
await host "scene: spaceVoid"

start guest
click guest 250 284
click guest 830 465
await guest "scene: spaceVoid"
await host "client 1 connected"
sleep 2

leave guest
await host "client 1 left"
leave host
quit guest
quit host
