# Every level is played through each of its branches to the win, and the last one leads to the coming-soon popup. The
# stories' episodes are played the same way, through the Stories popup.
content=$(dirname "$scenario")/../../../content
stories=$(jq -c '.objects[].components.PremiumStoryController.data | select(.)' "$content/scenes/Main.json")
mapfile -t episodes < <(jq '.levels[]' <<<"$stories")
mapfile -t counts < <(jq '.levelsCounts[]' <<<"$stories")
names=(Pirates Moon Dinos Ghosts Dragon) # As the Stories popup lists them.

# The main line is every storyboard that no story claims, in the order of their numbers.
levels=()
for file in "$content"/levels/*.level; do
    number=$((10#$(basename "$file" .level)))
    [[ " ${episodes[*]} " == *" $number "* ]] || levels+=("$file")
done

# The steps for one storyboard, from its first choice to its win popup; RESTART replays it from there.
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
        printf '%s\n' "$2" "${stages[@]/#/choose }" win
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
            steps_for "${levels[level - 1]}" again
            echo "wait pref live_lastOpenedLevel $((level + 1))"
        done
        (($2 < ${#levels[@]})) || echo "onward PopupComingSoon"
    } | play
}

# play_story INDEX FIRST: the story's episodes, which begin at FIRST among all the stories' ones.
play_story() {
    local episode
    device=story-$1
    {
        printf 'pref %s\n' "live_lastOpenedLevel 12" "live_currentLevel 12" "live_softCurrencyCount 20000"
        printf '%s\n' "wait scene LobbyScene" "reach LobbyView/Stories" "video PopupStory/${names[$1]}"
        for ((episode = $2; episode < $2 + counts[$1]; episode++)); do
            ((episode == $2)) || echo "video PopupWinStory/Play"
            steps_for "$(printf '%s/levels/%02d.level' "$content" "${episodes[episode]}")" "tap PopupWinStory/Restart"
        done
        echo "wait pref live_lastOpenedLevel 12"
    } | play
}

runs=()
for ((first = 1; first <= ${#levels[@]}; first += 15)); do
    play_levels $first $((first + 14 < ${#levels[@]} ? first + 14 : ${#levels[@]})) &
    runs+=($!)
done
for ((story = 0, first = 0; story < ${#counts[@]}; first += counts[story], story++)); do
    play_story $story $first &
    runs+=($!)
done
for run in "${runs[@]}"; do wait "$run"; done
