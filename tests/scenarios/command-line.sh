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
refused "bad.json/x: cannot write to the data folder" "$bin/lomberry2" --data-dir bad.json/x

# A folder that cannot be written keeps its old log, even where its files still could be. Root writes anywhere, and a
# namespace of its own takes that away.
mkdir readonly && echo "the last run" >readonly/log.txt && : >readonly/lock
chmod 666 readonly/* && chmod 555 readonly
unprivileged=()
if ((EUID == 0)); then unprivileged=(unshare --user); fi
refused "readonly: cannot write to the data folder" "${unprivileged[@]}" "$bin/lomberry2" --data-dir readonly
expect "the old log" "the last run" "$(cat readonly/log.txt)"
chmod 755 readonly

printf '# A comment.\nsleep 1\ndance\n' >bad.play
refused "bad.play:3: dance: there is no such step" "$bin/autoplay" --data-dir device bad.play

start_server
refused "another instance" "$bin/lomberry2" --data-dir server
stop_server INT
