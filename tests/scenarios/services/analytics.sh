# After a play with a mistake, two wins, a video and a pause, and a second start, each tracker has its share.
play <<'END'
choose wrong
win
next
win
video PopupWin/Multiply
away 1m
sleep 1
END
play <<'END'
wait scene LobbyScene
sleep 1
END

# tracked TRACKER COLUMNS CONDITION: SQL over the tracker's lines, which are `line`, with the rows on one line.
tracked() {
    sqlite3 :memory: "SELECT $2 FROM (SELECT value AS line FROM json_each(
        '[' || replace(rtrim(readfile('$device/analytics/$1.jsonl'), char(10)), char(10), ',') || ']')) WHERE $3" |
        paste -sd' '
}

# event NAME PROPERTY...: those properties of each product-analytics event of that name.
event() {
    local columns
    columns=$(printf "line->>'$.properties.%s'," "${@:2}")
    tracked amplitude "${columns%,}" "line->>'call' = 'event' AND line->>'name' = '$1'"
}

# count TRACKER MEMBER VALUE
count() { tracked "$1" "count(*)" "line->>'$2' = '$3'"; }

expect "the starts" "0 1" "$(event 'App started' count)"
expect "the prestarts" "1|tutor routine 2|win-continue" "$(event 'Level prestart' level location)"
expect "the level starts" "1|Main 1|Main 2|Main" "$(event 'Level start' level levelLine)"
expect "the mistakes" "1|LOSE" "$(event 'Level fail' level reason)"
expect "the wins" "1|WIN|level1|1 2|WIN|level2|2" "$(event 'Level finish' level result bundleName max_level)"
expect "the coins earned" "LevelWinDefault LevelWinDefault LevelWinAdvert" \
    "$(event 'Currency increased' location)"
expect "the pauses" "NetVerified|3" "$(event 'Application Paused' internet_status levelBest)"
expect "the attributions" "Organic Organic" "$(event Attribution adjust_Network)"
expect "the games won" 2 "$(count amplitude name gamesWon)"

expect "the finishes by token" "1|LOSE| 1|win|0001 2|win|0002" "$(tracked adjust \
    "line->>'$.properties.level_id', line->>'$.properties.level_result', line->>'$.partner.level_complete'" \
    "line->>'token' = 'lvfnsh'")"
expect "the first taps" 1 "$(count adjust token 1sttap)"
expect "the first videos" 1 "$(count adjust token rew001)"
expect "the videos' revenue reports" 1 "$(count adjust unit rewarded_video)"
expect "the videos in Firebase" 1 "$(count firebase name REW)"
(($(count facebook call activateApp) >= 3)) || fail "a start or the resume did not activate the app"

# The backend client reports through the same hub.
expect "the configuration fetches" "0|1 1|1" "$(event QuorinConfigLoadingStats fire_count success)"
expect "the user of the wins" 1 "$(tracked adjust "DISTINCT line->>'$.partner.user_id'" \
    "line->>'$.properties.level_result' = 'win'")"
expect "the experiments' activations" "1 1" "$(count adjust token abtest) $(count firebase name TutorialDecide)"

# A purchase is reported with its revenue, and so is the collection that it completes.
device=buyer
play <<'END'
pref live_lastOpenedLevel 4
wait scene LobbyScene
sleep 2
wait quiet
reach Collection
reach PopupSecretCollection/Buy
reach SheetPurchase/Buy
wait pref live_payer 1
sleep 1
END
expect "the revenue reports" 1 "$(count amplitude call revenue)"
expect "the purchases by token" "1" "$(tracked adjust "line->>'$.properties.is_first_payment'" \
    "line->>'$.properties.product_id' = 'lomberry2_disableads'")"
expect "the collection's items" "74|0 70|1 75|2 72|3 71|4 73|5" "$(event SpecialItemGet ItemID ItemsCount)"
expect "the collections bought" "4|5" "$(event SpecialCollectionBuy GameLevel ItemsCount)"
