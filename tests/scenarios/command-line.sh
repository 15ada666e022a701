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

echo '{"device": }' >bad.json
refused "bad.json: parse error at line 1, column 12" "$bin/lomberry2" --data-dir device --settings bad.json
refused "absent.json: No such file" "$bin/lomberry2" --data-dir device --settings absent.json
# Numbers that their readers would misread.
while IFS='|' read -r settings message; do
    echo "$settings" >number.json
    refused "number.json: $message" "$bin/lomberry2" --data-dir device --settings number.json
done <<'END'
{"backend":{"live":{"udpPort":99999999999}}}|backend.live.udpPort: expected a whole number from 0 to 65535, found 99999999999
{"backend": {"dev": {"udpPort": 80.5}}}|backend.dev.udpPort: expected a whole number from 0 to 65535, found 80.5
{"desktop": {"ads": {"rewardedSeconds": -1}}}|desktop.ads.rewardedSeconds: expected a number of at least 0, found -1
{"desktop":{"store":{"subscriptionDays":0}}}|desktop.store.subscriptionDays: expected a whole number of at least 1, found 0
END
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

printf '# A comment.\nsleep 1\ndance\n' >bad.play
refused "bad.play:3: dance: there is no such step" "$bin/autoplay" --data-dir device bad.play

start_server
refused "another instance" "$bin/lomberry2" --data-dir server
stop_server INT
