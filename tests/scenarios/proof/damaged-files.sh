# Each file of the data folder, the local server's too, is cut in half, emptied and filled with noise in turn. The game
# starts, logs in and plays, reports what it sets aside, and keeps the progress that its prefs or else the server hold.
source "$(dirname "$scenario")/faults.bash"

play <<END
$veteran
wait online
$open_hats
reach Sheet/skinHead_$hat
reach Sheet/Close
next
win
wait quiet
END
# The last run is killed, so that the databases' journals are there as well.
play_until_killed <<END
wait online
$open_offer
reach SheetPurchase/Buy
wait pref live_payer 1
wait quiet
kill
END
mv $device sound
cp -a sound $device
saved=$(progress)

halved() { truncate -s $(($(stat -c %s "$1") / 2)) "$1"; }
emptied() { : >"$1"; }
noisy() {
    awk -v seed=$RANDOM -v size="$(stat -c %s "$1")" \
        'BEGIN { srand(seed); for (i = 0; i < size + !size; i++) printf "%c", 1 + rand() * 255 }' >"$1"
}

# play_damaged HOW FILE
play_damaged() {
    rm -r $device
    cp -a sound $device
    LC_ALL=C $1 "$device/$2"
    quietly play <<<$'wait online\nonward to a choice'
    expect_status "the run with $2 $1" 0
    expect "the progress with $2 $1" "$saved" "$(progress)"
    for aside in $(find $device -name '*.damaged-*' -printf '%f\n'); do
        grep -qF "set aside as $aside" console.txt || fail "with $2 $1, $aside was not reported"
    done
    runs=$((runs + 1))
}

mapfile -t cases < <(find sound -type f -printf 'halved %P\nemptied %P\nnoisy %P\n' | sort -k 2)
runs=0
play_damaged noisy prefs.db
play_damaged emptied prefs.db-wal
play_damaged halved server/backend.json
play_damaged emptied server/config.json
strides 50
for ((index = first; index <= ${#cases[@]}; index += stride)); do
    play_damaged ${cases[index - 1]}
done
echo "$runs runs, of ${#cases[@]} ways to damage a file"
