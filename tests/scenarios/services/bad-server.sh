# A server that is down, or that talks nonsense, keeps nobody from the levels they have.
start_server
stop_server
play <<<win
expect "the level with the server down" 2 "$(pref live_lastOpenedLevel)"

sed -i -E 's/("garbageReplyPercent": ?)0/\1100/' server/backend.json
grep -q 100 server/backend.json || fail "the server's faults have another form"
start_server
device=second
play <<<win
expect "the level with a hostile server" 2 "$(pref live_lastOpenedLevel)"
