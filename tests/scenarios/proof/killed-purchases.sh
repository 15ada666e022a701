# The game is killed at each write of a purchase in turn. After the next login the player has all that was paid for,
# once, or else has not paid.
source "$(dirname "$scenario")/faults.bash"
start_server

# kill_each_write WHAT STEPS-BEFORE TAP CHECK
kill_each_write() {
    local write
    for ((write = first; ; write += stride)); do
        device=$1-$write
        quietly play <<<"$veteran"$'\nwait online\n'"$2"$'\nwait quiet\n'"write fault kill $write"$'\n'"reach $3"$'\nsleep 0.5'
        ((status)) || break
        expect_status "buying the $1" 137
        quietly play <<<$'wait online\nsleep 1'
        expect_status "the start of $device" 0
        $4
        rm -r "$device"
    done
    echo "$1: killed at writes $first, $((first + stride)), ... below $write"
}

check_hat() {
    if owns $hat; then local spent=$hat_price; fi
    expect "the balance of $device" $((1000 - ${spent:-0})) "$(coins)"
}

check_offer() {
    if has_paid_the_store; then
        play <<<"wait pref live_payer 1"
        expect "the balance of $device" $((1000 + offer_coins + quest_coins)) "$(coins)"
        owns $offer_item || fail "$device lacks the offer's items"
    else
        expect "the balance of $device" 1000 "$(coins)"
    fi
}

strides 16
kill_each_write hat "$open_hats" Sheet/skinHead_$hat check_hat
strides 40
kill_each_write offer "$open_offer" SheetPurchase/Buy check_offer
