# A player buys a hat and the offer and wins a level while datagrams are lost, while the server keeps dying, and while
# it answers with garbage. Play goes on, and after the next start a sound server holds all of it.
source "$(dirname "$scenario")/faults.bash"

# serve LOSS-PERCENT GARBAGE-PERCENT [OPTION...]
serve() {
    stop_server
    sed -i -E "s/(\"datagramLossPercent\": ?)[0-9]+/\1$1/; s/(\"garbageReplyPercent\": ?)[0-9]+/\1$2/" server/backend.json
    grep -qE "LossPercent\": ?$1\b" server/backend.json || fail "the server's faults have another form"
    start_server "${@:3}"
}

spend_and_win() {
    quietly play <<END
$open_hats
reach Sheet/skinHead_$hat
reach Sheet/Close
$open_offer
reach SheetPurchase/Buy
wait pref live_payer 1
next
win
END
    expect_status "the play of $device" 0
}

with_loss() { serve 30 0 --only kcp; spend_and_win; }
with_garbage() { serve 0 100; spend_and_win; }
with_some_garbage() { serve 0 40; spend_and_win; }
with_restarts() {
    (trap - EXIT && spend_and_win) &
    local game=$!
    while sleep "0.$((RANDOM % 7 + 3))" && kill -0 $game 2>/dev/null; do
        stop_server KILL 2>/dev/null
        start_server
    done
    wait $game
}

# play_through TROUBLE: with a server of its own, since most of the time goes in waiting for it.
play_through() {
    trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
    mkdir "$1" && cd "$1"
    start_brisk_server
    for ((round = 1; round <= ${ROUNDS:-1}; round++, AUTOPLAY_SEED++)); do
        device=$1-$round
        play <<<"$veteran"$'\nwait online\nwait quiet'
        "with_$1"
        saved=$(progress)
        expect "the level of $device" 12 "$(level)"
        (($(coins) >= 1000 - hat_price + offer_coins + quest_coins)) && owns $hat && owns $offer_item || fail "$device has $saved"

        serve 0 0
        play <<<$'wait online\nwait quiet'
        expect "the progress of $device after the next login" "$saved" "$(progress)"
        expect_on_server "for $device"
    done
    stop_server
    echo "$1: $((round - 1)) rounds in $SECONDS s"
}

runs=()
for trouble in ${TROUBLES:-loss restarts garbage}; do
    play_through "$trouble" &
    runs+=($!)
done
for run in "${runs[@]}"; do wait "$run"; done
