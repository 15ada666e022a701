# Every level is played through each of its branches to the win, and the last one leads to the coming-soon popup.
levels=("$(dirname "$scenario")"/../../../content/levels/*.level)

# The steps for one storyboard, from its first choice to its win popup.
steps_for() {
    local stages stage
    mapfile -t stages < <(awk '/^stage/ { if (n++) print kind; kind = "correct" } /^  bought/ { kind = "ad" } END { print kind }' "$1")
    for stage in "${!stages[@]}"; do
        echo "choose wrong"
        ((stage == 0)) || echo "reach MoneyContinue"
        echo "choose correct"
    done
    echo win
    if [[ ${stages[*]} == *ad* ]]; then
        printf '%s\n' "again" "${stages[@]/#/choose }" win
    fi
}

# play_levels FIRST LAST
play_levels() {
    local level
    device=from-$1
    {
        printf 'pref %s\n' "live_lastOpenedLevel $1" "live_currentLevel $1" "live_softCurrencyCount 20000"
        for ((level = $1; level <= $2; level++)); do
            ((level == 1)) || echo next
            steps_for "${levels[level - 1]}"
            echo "wait pref live_lastOpenedLevel $((level + 1))"
        done
        (($2 < ${#levels[@]})) || echo "onward PopupComingSoon"
    } | play
}

runs=()
for ((first = 1; first <= ${#levels[@]}; first += 15)); do
    play_levels $first $((first + 14 < ${#levels[@]} ? first + 14 : ${#levels[@]})) &
    runs+=($!)
done
for run in "${runs[@]}"; do wait "$run"; done
