#!/usr/bin/env bash
# heard-walk.sh [SECTION...]: walks each kind of window by keyboard alone, as a blind learner
# does, under the Orca screen reader, and checks that what must be heard was said. Needs the
# built dist folder (build/dist) and the `heard` runner (HEARD, default ../shared/orca/heard
# beside the repository); it makes its own headless desktop, so it is run by hand, not by
# test.sh. Sections: shell drill equation guess table calculators (default: all).
# What Orca said is kept in build/heard/said.log, its own log in orca.log; exits non-zero when anything was not heard.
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
# Its programs run under names of their own: a stray kill by name elsewhere on the machine
# would otherwise end them halfway through a walk.
fresh() {
  rm -rf "$run/dist" && cp -r "$dist" "$run/dist" && cd "$run/dist" || exit 2
  mv Brenvale walk-brenvale
  for p in partmathtools/*; do [ -f "$p" ] && [ -x "$p" ] && mv "$p" "$p-walk"; done
}
start() { "$@" >>"$run/app.log" 2>&1 & app=$!; }
stop() {
  [ -n "$app" ] || return 0
  kill -0 "$app" 2>/dev/null || { echo "  THE PROGRAM ENDED BY ITSELF:"; grep -avE "audio|Pulse|keyEventError" "$run/app.log" | tail -5; failures=$((failures + 1)); }
  kill "$app" 2>/dev/null; wait "$app" 2>/dev/null; app=; sleep 0.5
}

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
# After a message box closes: like heard, and the line must be the last one said, after the
# window's title and focused control that Orca speaks as the window comes back, which would
# otherwise talk over it.
heard_last() {
  heard "$1" "${2:-4}" || return 1
  sleep 1
  local last; last=$(said_since_mark | tail -1)
  grep -qaE -- "$1" <<<"$last" && return 0
  echo "  SPOKEN OVER BY: $last"; failures=$((failures + 1)); return 1
}
# How many lines matching REGEX were said since the mark.
count_heard() { said_since_mark | grep -acE -- "$1"; }
key() { xdotool key --delay 150 "$@"; }
type_text() { xdotool type --delay 120 -- "$1"; }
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
  mark; start ./walk-brenvale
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
  mark; start ./walk-brenvale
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

# Brenvale at its main menu, then the tools window.
open_tools() {
  fresh; printf '"2.71828"\r\n' >Wendrake.SWC
  mark; start ./walk-brenvale
  heard "随机练习 push button" 8
  tab_to "^数学工具集锦 push button"
  mark; key space
  heard "frame" 4
}

walk_equation() {
  echo "== equation solver"
  open_tools
  tab_to "^Saltreve push button"
  mark; key space
  heard "^Saltreve frame"
  heard "^一元一次方程 X 的系数 text"
  type_text 2; mark; key Tab
  heard "^一元一次方程 常数项 text"
  type_text -4; tab_to "^X= 一元一次方程 push button"
  mark; key Return
  heard "^一元一次方程 X = 2\.?"
  tab_to "^验算 一元一次方程 push button"
  mark; key space
  heard "计算正确"
  mark; key Return; sleep 1
  # Complex roots: a notice first, then the roots, said after the window is back from it.
  # (The check button is off once used, so the focus may already be on the next box.)
  said_since_mark | grep -qa "^一元二次方程 X² 的系数 text" || tab_to "^一元二次方程 X² 的系数 text"
  type_text 1; key Tab; type_text 0; key Tab; type_text 1
  tab_to "^X1= X2= 一元二次方程 push button"
  mark; key Return
  heard "^请注意：方程有两个共轭虚数根。$"
  sleep 1; mark; key Return
  heard_last "^一元二次方程 X1 = 0 \+ 1 i，一元二次方程 X2 = 0 - 1 i$"
  # The twelve boxes of the system, each by its own equation and term.
  tab_to "^方程组 第1个方程 X 的系数 text"
  local names=() values=(1 1 0 -3 1 -1 0 -1 0 0 1 -2)
  for r in 1 2 3; do for t in "X 的系数" "Y 的系数" "Z 的系数" "常数项"; do names+=("方程组 第${r}个方程 $t text"); done; done
  type_text "${values[0]}"
  for i in $(seq 1 11); do
    mark; key Tab; heard "^${names[$i]}" 2; type_text "${values[$i]}"
  done
  tab_to "^解得 方程组 push button"
  mark; key Return
  heard "^方程组 X = 2\.?，方程组 Y = 1\.?，方程组 Z = 2\.?$"
  tab_to "^验算 方程组 push button"
  mark; key space
  heard "方程组解正确！"
  key Return
  stop
}

walk_guess() {
  echo "== guessing game"
  open_tools
  tab_to "^猜数游戏 push button"
  mark; key space
  heard "^猜数游戏.* frame"
  heard "^范围下限 text"
  type_text 1
  mark; key Tab
  heard "^范围上限 text"
  type_text 1000
  tab_to "^初试手感"
  mark; key space
  heard "^初来乍到，慢慢领悟吧，你可要注意技巧哟！ 祝你好运！$"
  tab_to "^Start push button"
  mark; key space
  heard "^预祝你开个好头！$"
  sleep 1; mark; type_text 500; key Return
  heard "^[^ ]+ 当前下限 [0-9]+，当前上限 [0-9]+$"
  sleep 1; mark; type_text 5000; key Return
  heard "^[^ ]+ 当前下限 [0-9]+，当前上限 [0-9]+$"
  stop
}

walk_table() {
  echo "== table of function values"
  open_tools
  tab_to "^电子数学用表 push button"
  mark; key space
  heard "^电子数学用表 frame"
  heard "^ *请在此输入一个数 text" 14
  mark; type_text 2
  not_heard "1 / 2 =|√ ?2|sin" 2
  mark; key Tab
  heard "^函数值表 read only text"
  heard "1 / +2 = ?0\\.5"
  mark; key Down
  heard "^ *[^ ].*=" 2
  local first; first=$(said_since_mark | tail -1)
  mark; key Down
  heard "=" 2
  [ "$(said_since_mark | tail -1)" != "$first" ] || { echo "  the same line twice"; failures=$((failures + 1)); }
  stop
}

walk_calculators() {
  echo "== distance"
  fresh; mark; start ./partmathtools/distance-walk
  heard "x1 text" 8
  type_text 0; key Tab; type_text 0; key Tab; type_text 3; key Tab; type_text 4
  tab_to "^计算 两点间的距离 push button"
  mark; key Return
  heard "^d = 5$"
  stop

  echo "== symmetry"
  fresh; mark; start ./partmathtools/symmetry-walk
  heard "x0 text" 8
  type_text 1; key Tab; type_text 0; key Tab; type_text 1; key Tab; type_text -1; key Tab; type_text 0
  tab_to "^OK push button"
  mark; key Return
  heard "^对称点 x' = 0，y' = 1$"
  # No line: a box says so, then the point is reflected in x + y = 0, after the box.
  tab_to "^直线方程：A text"
  key ctrl+a; type_text 0; key Tab; key ctrl+a; type_text 0
  tab_to "^OK push button"
  mark; key Return
  heard "^老兄！这不是直线方程！$"
  sleep 1; mark; key Return
  heard_last "^对称点 x' = 0，y' = -1$"
  stop

  echo "== Dorvix"
  fresh; mark; start ./partmathtools/Dorvix-walk
  heard "^首项 text" 8
  type_text 1; key Tab; type_text 5; key Tab; type_text 2
  tab_to "^等差数列 push button"
  mark; key Return
  heard "^等差数列 第5项 = 9，前5项和 = 25$"
  stop

  echo "== Tobrask"
  fresh; mark; start ./partmathtools/Tobrask-walk
  heard "text" 8
  type_text 2; key Tab; type_text 5
  tab_to "^排列"
  key space
  tab_to "^OK push button"
  mark; key Return
  heard "^结果 = 20$"
  stop

  echo "== triangle"
  fresh; mark; start ./partmathtools/triangle-walk
  heard "text" 8
  type_text 3; key Return; sleep 1.5; type_text 4; key Return; sleep 1.5
  mark; type_text 5; key Return
  heard "^边 Ⅰ = 3，边 Ⅱ = 4，边 Ⅲ = 5，角 .*面积 = 6$" 5
  heard "^Again push button"
  stop
}

sections=("$@")
[ ${#sections[@]} -gt 0 ] || sections=(shell drill equation guess table calculators)
for s in "${sections[@]}"; do
  if declare -F "walk_$s" >/dev/null; then "walk_$s"; else echo "no section $s"; failures=$((failures + 1)); fi
done
stop
rm -rf "$run"
# Orca's own log, for what lies behind a line that was not heard.
cp "$HEARD_LIVE" "$root/build/heard/orca.log"
echo "heard-walk: $failures not heard as they should be"
[ "$failures" = 0 ]
