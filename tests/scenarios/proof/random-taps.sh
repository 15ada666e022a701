# Random taps, pauses and clock jumps neither crash the game nor trap the player: as a new player offline, and as a
# rich one who has every feature open. scripts/soak plays many more.
export AUTOPLAY_SEED=${AUTOPLAY_SEED:-1}
taps=${TAPS:-400}

device=newcomer
play --offline <<<"monkey $taps"

device=veteran
play <<END
pref live_lastOpenedLevel 28
pref live_currentLevel 28
pref live_softCurrencyCount 5000
monkey $taps
END
