# A second device signs in to the first one's account, chooses its level, and ends with the coins of both.
start_server

device=first
bind_account 5 400
account=$(pref live_id)

device=second
play <<<win
play <<END
$sign_in
wait popup PopupMerge1
wait text PopupMerge1/Change Switch to level 5
screenshot merge.png
tap PopupMerge1/Change
wait quiet
next
wait scene LoadableLevel5
END
expect "the second device's user" "$account" "$(pref live_id)"
expect "the level" 5 "$(pref live_lastOpenedLevel)"
expect "the coins" 450 "$(pref live_softCurrencyCount)"
expect "the server's coins" 450 "$(attribute softCurrencyCount)"
