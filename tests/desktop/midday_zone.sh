# Sourced: sets TZ to a zone whose clock reads the middle of a day. A test and the program
# it runs each read today's date, and a run across midnight would see two. A zone of whole
# hours from UTC puts local noon within the hour now, so no run of under eleven hours
# crosses a midnight; the date is UTC's.
west=$((10#$(date -u +%H) - 12))
if ((west >= 0)); then export TZ="ZLV+$west"; else export TZ="ZLV$west"; fi
unset west
