source "$(dirname "$0")/windows.sh"
start alone
quit alone
