# A device signs in to an account that another device has bound, and is killed at each write in turn, from the moment it
# asks whose the account is until it has left its own user. Its next start is its own user with its own progress, or
# the account's user with the choice between the two profiles; never the account's without the choice, which would
# merge the device into it by level and write the device's progress over the account's.
source "$(dirname "$scenario")/faults.bash"
start_server

device=account
bind_account 5 400
account=$(pref live_id)
account_progress() { echo "level $(attribute lastOpenedLevel), coins $(attribute softCurrencyCount)"; }

# Ahead of the account, so that a merge without the choice would show on the server.
device=own
play <<END
pref live_lastOpenedLevel 7
pref live_currentLevel 7
pref live_softCurrencyCount 300
wait online
wait quiet
END
own=$(pref live_id)

for ((write = 1; ; write++)); do
    device=killed-$write
    cp -r own $device
    quietly play <<<"$sign_in"$'\nwait log CheckAuthExists\n'"write fault kill $write"$'\nwait popup PopupMerge2'
    ((status)) || break
    expect_status "signing in" 137
    switched=$(grep -c "connection disrupted" $device/log.txt || true)

    quietly play <<<$'wait online\nwait quiet'
    expect_status "the start after kill $write" 0
    case $(pref live_id) in
    "$own")
        ! grep -q TryResolveConflict $device/log.txt || fail "kill $write asks a choice of the device's own user"
        expect "the progress of the device's own user after kill $write" "level 7, coins 300" "$(progress | cut -d, -f1-2)"
        [[ $(pref live_profileOfAnotherUser) != 1 ]] || fail "kill $write leaves the device marked, as its own user"
        ;;
    "$account")
        grep -q TryResolveConflict $device/log.txt || fail "kill $write gives the device the account without the choice"
        ;;
    *) fail "kill $write leaves the device as user $(pref live_id)" ;;
    esac
    expect "the account's progress after kill $write" "level 5, coins 400" "$(device=account account_progress)"
    rm -r $device
    ((!switched)) || break
done
echo "killed at writes 1 to $write of the switch"
