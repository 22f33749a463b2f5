# Sourced by the scripts that move the lock as a user does, through the
# panel's window menu (xdotool and xwininfo on $DISPLAY):
#
#   . "$ROOT/scripts/lib/panel-window-menu.sh"
#   … open the panel (ulvenor-ombry show-menu) …
#   ombry_open_window_menu || …        # the menu of windows is open
#   ombry_choose_window_menu_entry 2   # the second window, front to back
#
# The panel is the application's 384 px wide window titled "ULVENOR OMBRY".
# Scrolled to its end, the window menu ("Choose Focus Window") lies 172 px
# above its bottom edge, across its middle, whatever the screen's height:
# below it come only the "More options" card and the footer.

ombry_panel_window() {
  xwininfo -root -tree | grep '"ULVENOR OMBRY": (' | grep ' 384x' | awk '{print $1}' | head -1
}

ombry_panel_viewable() {
  local id; id=$(ombry_panel_window)
  [ -n "$id" ] && xwininfo -id "$id" | grep -q IsViewable
}

# A popup of ours: a viewable override-redirect window of the application
# other than the panel.
ombry_popup_viewable() {
  local id
  for id in $(xwininfo -root -children | grep '("ulvenor-ombry" ' | grep -v ' 384x' | awk '{print $1}'); do
    xwininfo -id "$id" | grep -q IsViewable && xwininfo -id "$id" | grep -q 'Override Redirect State: yes' &&
      return 0
  done
  return 1
}

# Waits (5 s at most) for the open panel, scrolls it to its end and clicks
# its window menu; 1 when no menu opened.
ombry_open_window_menu() {
  local _ X Y WIDTH HEIGHT
  for _ in $(seq 50); do ombry_panel_viewable && break; sleep 0.1; done
  ombry_panel_viewable || return 1
  eval "$(xdotool getwindowgeometry --shell "$(ombry_panel_window)")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
  for _ in $(seq 30); do xdotool click 5; done
  sleep 0.5
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 172)) click 1
  for _ in $(seq 50); do
    # Shown, then given the keyboard a moment later.
    ombry_popup_viewable && sleep 0.3 && return 0
    sleep 0.1
  done
  return 1
}

# Picks entry N (1: the front-most window) of the open window menu.
ombry_choose_window_menu_entry() {
  local keys=() _
  for _ in $(seq "$1"); do keys+=(Down); done
  xdotool key "${keys[@]}" Return
}

# The place (1: first) of window TARGET in the window menu, as the panel
# lists the windows when it opens: the window manager's stacking list front
# to back, without the application's own windows (class ulvenor-ombry),
# windows that name no process and windows smaller than 160 × 110; empty
# (status 1) when it is not there.
ombry_window_menu_index() { # TARGET
  local target=$(($1)) id n=0 w h
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g' | tr ' ' '\n' | tac); do
    [ -n "$id" ] || continue
    xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q ' = ' || continue
    xprop -id "$id" WM_CLASS 2>/dev/null | grep -q '"ulvenor-ombry"' && continue
    eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(WIDTH|HEIGHT)=' | sed 's/^WIDTH/w/; s/^HEIGHT/h/')"
    [ "$w" -ge 160 ] && [ "$h" -ge 110 ] || continue
    n=$((n + 1))
    [ $((id)) = "$target" ] && { echo "$n"; return 0; }
  done
  return 1
}
