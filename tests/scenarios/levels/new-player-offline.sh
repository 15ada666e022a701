# A new player without a network plays the first level with no lobby, and finds the lobby at the next start.
play --offline <<'SCRIPT'
wait scene LoadableLevel1
expect no LobbyView
choose wrong
wait popup PopupFailFast
win
screenshot win.png
SCRIPT
expect "the coins" 50 "$(pref live_softCurrencyCount)"
expect "the last opened level" 2 "$(pref live_lastOpenedLevel)"

play --offline <<'SCRIPT'
wait scene LobbyScene
next
wait scene LoadableLevel2
SCRIPT
