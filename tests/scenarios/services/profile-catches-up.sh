# What is won without the server reaches it: at the next start, and in the same run when a killed server comes back.
start_server
play --offline <<<win
play <<<$'wait online\nwait quiet'
expect "the level won offline" 2 "$(attribute lastOpenedLevel)"
expect "the coins won offline" 50 "$(attribute softCurrencyCount)"

# await KEY VALUE: until the running game has stored the pref.
await() {
    until [[ $(pref "$1" 2>/dev/null) == "$2" ]]; do
        kill -0 $game || fail "the game ended before $1 was $2"
        sleep 0.05
    done
}

play <<'END' &
wait online
next
win
wait quiet
pref readyForTheKill 1
next
wait offline
win
wait online
wait quiet
END
game=$!
await readyForTheKill 1
stop_server KILL
await live_lastOpenedLevel 4
start_server
wait $game
expect "the level after the outage" 4 "$(attribute lastOpenedLevel)"
expect "the coins after the outage" 150 "$(attribute softCurrencyCount)"
