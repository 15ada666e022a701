# The trackers hear of a play from start to pause, and the pause schedules reminders that greet the player's return.
play <<'END'
set desktop.push.openedWith welcome
wait online
choose wrong
win
video PopupWin/Multiply
next
win
sleep 2
away 3h
wait object SheetNotifications
screenshot reminders.png
tap SheetNotifications/Row1
sleep 1
wait quiet
END

for text in "App started" "Level prestart" "Level start" "Level fail" "Level finish" "Currency increased" "Ad shown" \
    "Notify received" NOTIFICATION_DAY_ welcome advertisingId; do
    grep -qF "$text" $device/analytics/amplitude.jsonl || fail "the product analytics never heard of $text"
done
grep -qF "\"value\":\"$(pref live_id)\"" $device/analytics/push.jsonl || fail "the push service does not know the user"
grep -qF '"name":"push_open"' $device/analytics/firebase.jsonl || fail "Firebase never heard that a reminder was opened"
