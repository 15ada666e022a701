# A player on a full disk is told so, plays on and wins. A minute later comes a second warning, whose retry stores what
# was lost, even though the game is then killed.
play_until_killed --offline <<'END'
wait scene LevelCoreScene
choose wrong
disk full
tap PopupNoSpace/Retry
win
sleep 45
wait popup PopupNoSpace
disk free
tap PopupNoSpace/Retry
kill
END
expect "the stored level" 2 "$(pref live_lastOpenedLevel)"
expect "the stored coins" 50 "$(pref live_softCurrencyCount)"
