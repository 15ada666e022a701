# The offer, the shop and the subscription each sell their product. What an offer holds is granted once, and is still
# there after the next login, also when it was bought offline or the game was killed before the delivery.
start_server

in_lobby='pref live_lastOpenedLevel 11
pref live_currentLevel 11
wait scene LobbyScene
sleep 2
wait quiet'
buy_in_shop='reach LobbyView/Shop
reach PopupShop/Buy
reach SheetPurchase/Buy'

# expect_offer COINS: the coins hold the offer's 8000 and the 1000 of the collection that any purchase completes.
expect_offer() {
    play <<<$'wait scene LobbyScene\nsleep 10\nwait quiet'
    expect "the balance of $device" "$1" "$(pref live_softCurrencyCount)"
    expect "the items of $device" "[1,2,3,4,5,6,7,8,9,10,11,15,16,19,20,23,25,27,29,31,33,74,70,75,72,71,73]" \
        "$(pref live_boughtItems)"
    expect "the payer flag of $device" 1 "$(pref live_payer)"
}

device=offer
play <<END
$in_lobby
next
win
reach PopupWin/Continue
reach PopupOffer/Buy
reach SheetPurchase/Buy
wait scene LobbyScene
END
expect_offer 9050

device=offline
play <<<"$in_lobby"
play --offline <<END
$buy_in_shop
wait gone PopupShop
END
expect_offer 9000

device=killed
play_until_killed <<END
set desktop.store.delivery stall
$in_lobby
$buy_in_shop
sleep 2
kill
END
expect "the balance before the delivery" 0 "$(pref live_softCurrencyCount)"
expect_offer 9000
expect_offer 9000

device=subscriber
mkdir $device
version=$("$bin/lomberry2" --version | grep -o '[0-9.]*$')
sed '1a "adRemoveAdsBySubscription": "lomberry2_disableads_subw",' "$bin/../packed/remote_config_defaults.json" \
    >"$device/appconfig$version.json"
play --offline <<END
$in_lobby
reach LobbyView/Shop
reach PopupShop/BuyNoAds
reach PopupSubscription/Subscribe
reach SheetPurchase/Buy
wait gone PopupSubscription
wait pref live_payer 1
END
