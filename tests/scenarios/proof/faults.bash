# What the scenarios about faults share. Each plays a seeded sample of its cases; scripts/soak has it play them all.
export AUTOPLAY_SEED=${AUTOPLAY_SEED:-1}
RANDOM=$AUTOPLAY_SEED

# strides SAMPLE: sets `stride` and `first`, so that cases first, first + stride, ... are the ones to play. They are one
# in SAMPLE, or with SHARE=K/N the Kth of N shares of them all.
strides() {
    if [[ ${SHARE:-} ]]; then first=${SHARE%/*} stride=${SHARE#*/}; else first=$((RANDOM % $1 + 1)) stride=$1; fi
}

# Play runs at real speed while a reply is awaited, so this server's configuration has the levels run faster.
start_brisk_server() {
    start_server
    echo '{"data": {"levels_timeScale": 8}}' >server/config.json
}

# A player in the lobby who can afford two hats, and to whom the shop shows the offer.
veteran='pref live_lastOpenedLevel 11
pref live_currentLevel 11
pref live_softCurrencyCount 1000'
open_hats=$'reach Outfits\nwait object Sheet/skinHead_10'
open_offer=$'reach LobbyView/Shop\nreach PopupShop/Buy\nwait object SheetPurchase'
hat=10 hat_price=300
offer_item=33 offer_coins=8000
quest_coins=1000 # Any purchase completes the collection, and with it the quest that pays these.

level() { pref live_lastOpenedLevel; }
coins() { pref live_softCurrencyCount; }
items() { pref live_boughtItems | tr -c '0-9' '\n' | grep . | sort; }
owns() { [[ $'\n'$(items)$'\n' == *$'\n'$1$'\n'* ]]; }
has_paid_the_store() { grep -qs productId "$device"/desktop/*.json; }

# progress: what must not be lost, on one line.
progress() { echo "level $(level), coins $(coins), payer $(pref live_payer), items $(items | xargs)"; }

# expect_on_server WHEN: the server holds the device's progress.
expect_on_server() {
    expect "the server's level $1" "$(level)" "$(attribute lastOpenedLevel)"
    expect "the server's coins $1" "$(coins)" "$(attribute softCurrencyCount)"
    expect "the server's items $1" "$(items)" "$(attribute items | tr -c '0-9' '\n' | grep . | sort)"
    expect "the server's payer flag $1" true "$(attribute hasPaid)"
}

# quietly COMMAND...: keeps its console in console.txt, and its exit code in `status`.
quietly() {
    status=0
    { "$@"; } 2>console.txt || status=$?
}

# expect_status WHAT CODE
expect_status() { ((status == $2)) || fail "$1 ended with $status: $(tail -n 40 console.txt)"; }
