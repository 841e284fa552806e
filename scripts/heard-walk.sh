#!/usr/bin/env bash
# heard-walk.sh [SECTION...]: walks each kind of window by keyboard alone, as a blind learner
# does, under the Orca screen reader, and checks that what must be heard was said. Needs the
# built dist folder (build/dist) and the `heard` runner (HEARD, default ../shared/orca/heard
# beside the repository); it makes its own headless desktop, so it is run by hand, not by
# test.sh. Sections: shell drill equation guess table calculators (default: all).
# What Orca said is kept in build/heard/said.log; exits non-zero when anything was not heard.
set -u
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [ -z "${HEARD_LIVE:-}" ]; then
  heard=${HEARD:-}
  for h in "$heard" "$root/../shared/orca/heard" "$root/../../shared/orca/heard" "$(command -v heard)"; do
    [ -n "$h" ] && [ -x "$h" ] && { heard=$h; break; }
  done
  [ -x "$heard" ] || { echo "heard-walk: no heard runner; set HEARD" >&2; exit 2; }
  mkdir -p "$root/build/heard"
  exec "$heard" "$root/build/heard/said.log" "$0" "$@"
fi

dist="$root/build/dist"
[ -x "$dist/Brenvale" ] || { echo "heard-walk: build first (no $dist/Brenvale)" >&2; exit 2; }
run=$(mktemp -d -t heard-walk.XXXX)
failures=0
app=

# A copy of the dist folder, so that the walk's choices never reach the real preference file.
fresh() { rm -rf "$run/dist" && cp -r "$dist" "$run/dist" && cd "$run/dist"; }
start() { "$@" >/dev/null 2>&1 & app=$!; }
stop() { [ -n "$app" ] && kill "$app" 2>/dev/null; wait "$app" 2>/dev/null; app=; sleep 0.5; }

# mark, then do something, then `heard REGEX [SECONDS]`: waits until Orca has said a line
# matching REGEX since the mark, prints it, and counts a failure when it never comes. The
# lines are matched without the full stop Orca puts after some.
mark() { pos=$(wc -l <"$HEARD_LIVE"); }
said_since_mark() {
  tail -n +$((pos + 1)) "$HEARD_LIVE" | grep -aoE "SPEECH OUTPUT: '.*'(\{[^{}]*\})?" |
    sed -E "s/^SPEECH OUTPUT: '(.*)'(\{[^{}]*\})?$/\1/; s/\.$//"
}
heard() {
  local end=$((SECONDS + ${2:-4})) line
  while [ $SECONDS -lt $end ]; do
    line=$(said_since_mark | grep -aE -- "$1" | head -1)
    if [ -n "$line" ]; then echo "  heard: $line"; return 0; fi
    sleep 0.2
  done
  echo "  NOT HEARD: $1"; failures=$((failures + 1)); return 1
}
# Like heard, but a line matching REGEX must not come within SECONDS.
not_heard() {
  sleep "${2:-2}"
  local line; line=$(said_since_mark | grep -aE -- "$1" | head -1)
  if [ -n "$line" ]; then echo "  HEARD, BUT SHOULD NOT: $line"; failures=$((failures + 1)); return 1; fi
  echo "  not heard, as it should: $1"
}
# How many lines matching REGEX were said since the mark.
count_heard() { said_since_mark | grep -acE -- "$1"; }
key() { xdotool key --delay 150 "$@"; }
type_text() { xdotool type --delay 120 "$1"; }
# Presses Tab until Orca says REGEX for the focused control.
tab_to() {
  for _ in $(seq 15); do
    mark; key Tab
    local end=$((SECONDS + 2))
    while [ $SECONDS -lt $end ]; do
      said_since_mark | grep -qaE -- "$1" && { echo "  tab to: $1"; return 0; }
      sleep 0.2
    done
  done
  echo "  NO TAB TO: $1"; failures=$((failures + 1)); return 1
}
# The last question said, as shell arithmetic ("27 + 92").
last_sum() { said_since_mark | grep -aoE "[0-9]+ \+ [0-9]+ =" | tail -1 | sed 's/ =$//'; }

walk_shell() {
  echo "== kaishi and ins"
  fresh; printf '"0"\r\n' >Wendrake.SWC
  mark; start ./Brenvale
  heard "^Quorrin" 8
  heard "朋友，您好！我是Quorrin"
  heard "我懂了，以后不用再提示 push button"
  key Tab; sleep 1
  mark; key space
  heard "Brenvale frame"
  mark; key ctrl+h
  heard "^Instructions"
  heard "欢迎使用本程序！ +亲爱的用户和朋友们"
  heard "提示：稍作等待或单击此处可快速返回面板"
  mark; key space
  heard "记得本人英语老师有句名言"
  mark; key Return
  heard "Brenvale frame"
  stop
}

walk_drill() {
  echo "== drill (加法)"
  fresh; printf '"2.71828"\r\n' >Wendrake.SWC
  mark; start ./Brenvale
  heard "随机练习 push button" 8
  tab_to "^加 push button"
  mark; key space
  heard "加法口算练习 frame"
  mark; key space
  heard "祝你好运"
  tab_to "^Start push button"
  mark; key space
  heard "^开个好头哦！ [0-9]+ \+ [0-9]+ =$"
  local sum; sum=$(last_sum)
  sleep 1; mark; type_text "$((sum))"; key Return
  heard "^正确！$"
  heard "^请看题\.+ [0-9]+ \+ [0-9]+ =$" 5
  sum=$(last_sum)
  sleep 1; mark; type_text "$((sum + 1))"; key Return
  heard "^Hmmm……这不难嘛…… 答案：$((sum))$"
  heard "^请看题\.+ [0-9]+ \+ [0-9]+ =$" 5
  sum=$(last_sum)
  sleep 1; mark; key ctrl+k
  heard "^答案：$((sum)) 看答案喔...这题不算！$"
  heard "^请看题\.+ [0-9]+ \+ [0-9]+ =$" 5
  sum=$(last_sum)
  sleep 1; mark; key ctrl+p
  heard "^加法口算练习（暂停）$"
  sleep 1.5
  mark; xdotool search --name "加法口算练习" windowactivate
  heard "加法口算练习（暂停） frame"
  sleep 1; mark; key ctrl+c
  heard "^加法口算练习 [0-9]+ \+ [0-9]+ =$"
  mark
  heard "^冷静，冷静，你能行！$" 20
  heard "^快速作答！！！$" 10
  heard "^时间到！ 答案：[0-9]+$" 6
  [ "$(count_heard '快速作答')" = 1 ] || { echo "  the hurry warning was said more than once"; failures=$((failures + 1)); }
  [ "$(count_heard '^(剩余|[0-9]+$)')" = 0 ] || { echo "  the seconds were said"; failures=$((failures + 1)); }
  stop
}

sections=("$@")
[ ${#sections[@]} -gt 0 ] || sections=(shell drill equation guess table calculators)
for s in "${sections[@]}"; do
  if declare -F "walk_$s" >/dev/null; then "walk_$s"; else echo "no section $s"; failures=$((failures + 1)); fi
done
stop
rm -rf "$run"
echo "heard-walk: $failures not heard as they should be"
[ "$failures" = 0 ]
