# Bad input gives one line that names the cause, and a failure code.

# refused TEXT COMMAND...
refused() {
    local output
    if output=$("${@:2}" 2>&1 </dev/null); then fail "'${*:2}' succeeded"; fi
    [[ $output == *"$1"* && $output != *$'\n'* ]] || fail "'${*:2}' said '$output', not one line with '$1'"
}

expect "the version" "Lomberry 2" "$("$bin/lomberry2" --version | cut -d' ' -f1,2)"
refused --frobnicate "$bin/lomberry2" --frobnicate
refused --only "$bin/localserver" --data-dir server --only pigeon

# A refused start leaves the logs of the runs before it as they were.
mkdir device && echo "the last run" >device/log.txt && echo "the run before" >device/log.1.txt
echo '{"device": }' >bad.json
refused "bad.json: parse error at line 1, column 12" "$bin/lomberry2" --data-dir device --settings bad.json
refused "absent.json: cannot be read (No such file or directory)" "$bin/lomberry2" --data-dir device --settings absent.json
# Bytes after the value, be they text or a NUL.
printf '{"device": {}} x' >trailing.json
refused "trailing.json: parse error at line 1, column 16" "$bin/lomberry2" --data-dir device --settings trailing.json
printf '{"device": {}} \0garbage' >trailing.json
refused "trailing.json: parse error at line 1, column 16" "$bin/lomberry2" --data-dir device --settings trailing.json
# What is no regular file is refused before it is read, and so is a file larger than settings ever are.
mkfifo pipe.json
refused "pipe.json: cannot be read (not a regular file)" "$bin/lomberry2" --data-dir device --settings pipe.json
refused "/dev/zero: cannot be read (not a regular file)" "$bin/lomberry2" --data-dir device --settings /dev/zero
{ printf '{}' && head -c 1048575 /dev/zero | tr '\0' ' '; } >large.json
refused "large.json: cannot be read (larger than 1 MiB)" "$bin/lomberry2" --data-dir device --settings large.json
# Values that their readers would misread, and keys that nothing reads.
: >empty.pem && echo "not a certificate" >text.pem
while IFS='|' read -r settings message; do
    echo "$settings" >number.json
    refused "number.json: $message" "$bin/lomberry2" --data-dir device --settings number.json
done <<'END'
{"backend":{"live":{"udpPort":99999999999}}}|backend.live.udpPort: expected a whole number from 0 to 65535, found 99999999999
{"backend": {"dev": {"udpPort": 80.5}}}|backend.dev.udpPort: expected a whole number from 0 to 65535, found 80.5
{"desktop": {"ads": {"rewardedSeconds": -1}}}|desktop.ads.rewardedSeconds: expected a number of at least 0, found -1
{"desktop":{"store":{"subscriptionDays":0}}}|desktop.store.subscriptionDays: expected a whole number of at least 1, found 0
{"desktop":{"store":{"prices":{"lomberry2_offer1":-7.99}}}}|desktop.store.prices.lomberry2_offer1: expected a number from 0 to 1000, found -7.99
{"desktop":{"store":{"prices":{"lomberry2_offer0":1e9}}}}|desktop.store.prices.lomberry2_offer0: expected a number from 0 to 1000, found 1000000000.0
{"net": {"trustedCa": "absent.pem"}}|net.trustedCa: expected a file of certificates, or "", found "absent.pem" (No such file or directory)
{"net": {"trustedCa": "/dev/zero"}}|net.trustedCa: expected a file of certificates, or "", found "/dev/zero" (not a regular file)
{"net": {"trustedCa": "empty.pem"}}|net.trustedCa: expected a file of certificates, or "", found "empty.pem" (no certificate in it)
{"net": {"trustedCa": "text.pem"}}|net.trustedCa: expected a file of certificates, or "", found "text.pem" (no certificate in it)
{"backend": {"live": {"udpProt": 1}}}|backend.live.udpProt: unknown key
{"desktop": {"stores": {}}}|desktop.stores: unknown key
{"backend": {"clientKeyLive": 5}}|backend.clientKeyLive: expected string, found number
{"desktop":{"store":{"prices":{"lomberry2_new":"2.99"}}}}|desktop.store.prices.lomberry2_new: expected a number from 0 to 1000, found string
END
# A start refused for want of a window comes after the settings, the prefs and the local server. The runtime folder
# is there so that the display's library looks in it and says nothing of its own.
mkdir -m 700 runtime
refused "Cannot open a window: there is no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
    XDG_RUNTIME_DIR="$PWD/runtime" "$bin/lomberry2" --data-dir device
expect "the last log" "the last run" "$(cat device/log.txt)"
expect "the log before it" "the run before" "$(cat device/log.1.txt)"
refused "bad.json/x: cannot write to the data folder" "$bin/lomberry2" --data-dir bad.json/x

# A folder that cannot be written keeps its old log, even where its files still could be. Root writes anywhere, and a
# namespace of its own takes that away.
mkdir readonly && echo "the last run" >readonly/log.txt && : >readonly/lock
chmod 666 readonly/* && chmod 555 readonly
unprivileged=()
if ((EUID == 0)); then unprivileged=(unshare --user); fi
if ((EUID == 0)) && ! unshare --user true 2>/dev/null; then
    echo "skipped the read-only folder: root, and this machine gives no user namespace to drop its power in"
else
    refused "readonly: cannot write to the data folder" "${unprivileged[@]}" "$bin/lomberry2" --data-dir readonly
    expect "the old log" "the last run" "$(cat readonly/log.txt)"
fi
chmod 755 readonly

# A full disk, whether the folder is new or has been played in, is told in one line, and the folder is left as it was
# for the start that comes once there is room. The disk is a small one, mounted in a namespace of its own.
full_disk() {
    mount -t tmpfs -o size=1m tmpfs disk && cd disk
    echo "wait scene StartScene" >start.play
    "$bin/autoplay" --data-dir played --offline start.play
    "$bin/autoplay" --data-dir played --offline start.play
    cp -a played as-it-was
    dd if=/dev/zero of=filler bs=4k 2>/dev/null || true
    for folder in played new; do
        refused "$folder: cannot write to the data folder: No space left on device" \
            "$bin/lomberry2" --data-dir $folder --offline
    done
    diff -r as-it-was played || fail "the full disk changed the played folder"
    expect "what the full disk left in a new folder" lock "$(ls new)"
    rm filler
    for folder in played new; do "$bin/autoplay" --data-dir $folder --offline start.play; done
}
mkdir disk
if unshare --user --map-root-user --mount mount -t tmpfs tmpfs disk 2>/dev/null; then
    export -f fail expect refused full_disk
    export bin scenario
    unshare --user --map-root-user --mount bash -euo pipefail -c full_disk
else
    echo "skipped the full disk: this machine gives no namespace to mount a small disk in"
fi

printf '# A comment.\nsleep 1\ndance\n' >bad.play
refused "bad.play:3: dance: there is no such step" "$bin/autoplay" --data-dir device bad.play

start_server
refused "another instance" "$bin/lomberry2" --data-dir server
# A file of the server's key holds no certificate, and a certificate cut short fails the file as a whole.
head -c 300 server/ca.pem >damaged.pem
while read -r authority cause; do
    echo "{\"net\": {\"trustedCa\": \"$authority\"}}" >authority.json
    refused "found \"$authority\" ($cause)" "$bin/lomberry2" --data-dir device --settings authority.json
done <<'END'
server/server.key no certificate in it
damaged.pem damaged: bad end line
END
expect "the last log" "the last run" "$(cat device/log.txt)"
# The server's own settings start the game, and the log turns over only then. So do the keys that have no default,
# a field of the install that the stand-in reads, and the price of a product that the defaults do not list.
cat >accepted.json <<'END'
{"backend": {"clientKeyLive": "live-key", "clientKeyDev": "dev-key"},
 "desktop": {"attribution": {"install": {"Campaign": "spring", "CostAmount": 0.5}},
             "store": {"prices": {"lomberry2_new": 2.99}}}}
END
echo "wait scene StartScene" >start.play
"$bin/autoplay" --data-dir device --settings server/settings.json start.play
expect "the log of the run before" "the last run" "$(cat device/log.1.txt)"
"$bin/autoplay" --data-dir device --offline --settings accepted.json start.play
stop_server INT
