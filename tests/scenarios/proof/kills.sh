# One account is killed again and again: while it starts, wins, buys hats and pays for the offer. After each kill and
# the next login no level, item or purchase is gone, and nothing is granted twice. A moment is the Nth write, log lines
# included, so that a seed means much the same on a slow machine.
source "$(dirname "$scenario")/faults.bash"
kills=${KILLS:-8}
start_brisk_server
play <<<"$veteran"$'\nwait online\nwait quiet'

# choose_play ROUND: sets `steps`, and the fault that ends them.
choose_play() {
    local wanted=$((hat + RANDOM % 2)) kill_within=(write fault kill)
    from_start=$((RANDOM % 4 ? 1000000 : RANDOM % 400 + 1))
    if (($1 % 3 == 1 && $(level) < 50)); then
        steps=(next "${kill_within[*]} $((RANDOM % 200 + 1))" win "sleep 2")
    elif (($1 > kills / 3)) && ! has_paid_the_store; then
        steps=("$open_offer" "${kill_within[*]} $((RANDOM % 60 + 1))" "reach SheetPurchase/Buy" "sleep 2")
    elif ! owns $wanted && (($(coins) >= 500)); then
        steps=("$open_hats" "${kill_within[*]} $((RANDOM % 30 + 1))" "reach Sheet/skinHead_$wanted" "sleep 2")
    else
        steps=("${kill_within[*]} $((RANDOM % 300 + 1))" next "choose wrong" "sleep 2")
    fi
    ((from_start > 400)) || steps=("wait online" "sleep 2")
}

paid_balance=
for ((round = 1; round <= kills || !${#paid_balance}; round++)); do
    ((round < kills + 50)) || fail "the offer was never bought"
    balance=$(coins) saved_level=$(level) saved_items=$(items)
    choose_play $round
    AUTOPLAY_WRITE_FAULT="kill $from_start" quietly play < <(printf '%s\n' "${steps[@]}" kill)
    expect_status "round $round" 137
    saved_level=$((saved_level > $(level) ? saved_level : $(level)))
    saved_items=$(sort -u <<<"$saved_items"$'\n'"$(items)")

    # Killed as well, before the server can catch up.
    steps=("wait online")
    ! has_paid_the_store || steps+=("wait pref live_payer 1")
    quietly play < <(printf '%s\n' "${steps[@]}" kill)
    expect_status "the start after kill $round" 137

    expect "the level after kill $round" $saved_level "$(level)"
    expect "the items lost by kill $round" "" "$(comm -23 <(echo "$saved_items") <(items))"
    expect "the items held twice after kill $round" "" "$(items | uniq -d)"
    if has_paid_the_store && [[ ! $paid_balance ]]; then
        paid_balance=$((balance + offer_coins)) balance=$paid_balance
        owns $offer_item || fail "kill $round lost the offer's items"
    fi
    (($(coins) >= ${paid_balance:-0})) || fail "kill $round left $(coins) coins of the $paid_balance paid for"
    (($(coins) < balance + offer_coins)) || fail "kill $round granted the offer again: $balance coins became $(coins)"
done

play <<<$'wait online\nwait quiet'
expect_on_server "at the end"
expect "the user at the end" 1 "$(pref live_id)"
expect "what was set aside" "" "$(find $device -name '*.damaged-*')"
echo "$((round - 1)) kills: $(progress)"
