# The game itself, with its window and its own server, quits in good order on either signal and frees its data folder.

for signal in INT TERM; do
    : >game.out
    SDL_VIDEODRIVER=dummy "$bin/lomberry2" --data-dir device --verbose 2>>game.out &
    game=$!
    until grep -q RequestConsentInformation game.out; do
        kill -0 $game || fail "the game did not start: $(tail -1 game.out)"
        sleep 0.05
    done
    kill -s $signal $game
    wait $game || fail "SIG$signal did not end the game cleanly"
done
