# Two levels won are on the server, whichever transport is open.
for transport in kcp websocket http; do
    rm -rf server
    device=$transport
    start_server --only $transport
    play <<<$'wait online\nwin\nnext\nwin\nwait quiet'
    expect "the level over $transport" 3 "$(attribute lastOpenedLevel)"
    expect "the balance over $transport" 100 "$(attribute softCurrencyCount)"
    expect "the transport" $transport "$(cut -d'"' -f4 server/requests.jsonl | sort -u)"
    stop_server
done
