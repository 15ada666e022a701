# A video multiplies a win, continues a failed level and buys a choice, which then stays bought.
play <<'END'
win
video PopupWin/Multiply
wait pref live_softCurrencyCount 200
next
choose correct
choose wrong
video AdContinue
video Choices/Bought
wait popup PopupWin
reach PopupWin/Restart
choose correct
choose ad
sleep 1
expect no SheetAd
wait popup PopupWin
END

device=no-fill
play <<'END'
set desktop.ads.load fail
win
reach PopupWin/Multiply
wait popup PopupAdsFail1
END
expect "the coins without a video" 50 "$(pref live_softCurrencyCount)"
