# A game killed after the heist's free pick keeps the prize and starts with the countdown running, as if the heist
# had been taken.
play_until_killed <<'END'
pref live_lastOpenedLevel 15
pref live_currentLevel 15
wait scene LobbyScene
reach LobbyView/Heist
wait text PopupRobbery/Timer 4 hours
clock +4h
reach PopupRobbery/Safe2
wait pref live_equipedItems [1,3,4,5,6,7,8,9,17]
kill
END

# The first run's clock was 4 hours ahead; the heist that it took opens 4 hours after that.
play <<'END'
wait scene LobbyScene
clock +4h
sleep 2
expect no LobbyView/Heist/Ready
wait text LobbyView/Heist/Timer 4 hours
END
expect "the worn items" "[1,3,4,5,6,7,8,9,17]" "$(pref live_equipedItems)"
