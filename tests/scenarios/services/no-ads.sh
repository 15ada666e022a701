# No-ads ends banners and interstitials for good, and is applied once: also when it was bought offline, and when the
# game was killed before the store had its confirmation.
start_server
in_lobby=$'pref live_lastOpenedLevel 7\npref live_currentLevel 7\nwait scene LobbyScene'
buy=$'reach LobbyView/Shop\nreach PopupShop/BuyNoAds\nreach SheetPurchase/Buy'

expect_no_ads() {
    play <<'END'
wait online
sleep 30
reach LobbyView/Play
wait object Choices
expect no SheetAd
expect no SheetBanner
wait quiet
END
    expect "the payer on the server, for $device" true "$(attribute hasPaid)"
    expect "the coins of the collection that the purchase completes, for $device" 1000 "$(pref live_softCurrencyCount)"
    grep -qE '"confirmed": ?true' $device/desktop/*.json || fail "the purchase of $device was not confirmed"
}

device=offline
play <<<"$in_lobby"$'\nwait online\nwait quiet'
play --offline <<<"$buy"$'\nwait pref live_payer 1'
expect_no_ads

# The same store, had the game been killed after its commit: it delivers the purchase again.
sed -i -E 's/"confirmed": ?true/"confirmed": false/' $device/desktop/*.json
expect_no_ads

device=killed
play_until_killed <<END
set desktop.store.delivery stall
$in_lobby
$buy
sleep 1
kill
END
expect "the payer flag before the delivery" "" "$(pref lomberry2_disableads_purchased)"
expect_no_ads
