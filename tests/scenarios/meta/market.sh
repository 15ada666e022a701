# A hat bought for coins and furniture for a video survive a restart and reach the server.
start_server
play <<'END'
pref live_lastOpenedLevel 4
pref live_currentLevel 4
pref live_softCurrencyCount 420
wait scene LobbyScene
reach Outfits
reach Sheet/skinHead_10
wait text CoinCounter/Amount 120
reach Sheet/Close
reach Furniture
reach RoomTabs/Walls
video Sheet/roomWall_26
wait object Lobby/Room/roomWall_26
sleep 2
wait quiet
END
grep -qF '[1,2,3,4,5,6,7,8,9,10,26]' server/requests.jsonl || fail "the items did not reach the server"

play <<'END'
wait object Lobby/Room/roomWall_26
sleep 2
wait quiet
screenshot hat-in-lobby.png
next
sleep 2
screenshot hat-in-level.png
END
expect "the balance" 120 "$(pref live_softCurrencyCount)"
expect "the worn items" "[2,3,4,6,7,8,9,10,26]" "$(pref live_equipedItems)"
