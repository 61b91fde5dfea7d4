# The program's windows as a person sees them: their titles, their
# client areas and the buttons that move between them, in twips as the
# windows are designed (15 twips to a pixel at 96 dpi). Sourced by the smoke
# test, scripts/screenshots.sh and scripts/atspi-dump.sh, after
# scripts/lib/x_session.sh.

menu_title='Marrowby -- ipv4-toolkit v1.3'
menu_client='5730 3600'
subnetter_title="Parcelo v1.2$(printf '%14s' '')--- 子网掩码计算器 ---$(printf '%9s' '')ipv4-toolkit"
subnetter_client='8295 6525'
Form1_title='通配符掩码检测器  -- ipv4-toolkit'
Form1_client='6780 5655'
decimal1_title='十进制  IP -  ipv4-toolkit'
decimal1_client='6420 5025'
vlsm_title='VLSM 子网规划  -- ipv4-toolkit'
vlsm_client='11880 7320'
summarise_title='路由汇总  -- ipv4-toolkit'
summarise_client='12000 8055'
acl_title='ACL 生成器  -- ipv4-toolkit'
acl_client='9600 6960'
ipv6_title='IPv6 计算器  -- ipv4-toolkit'
ipv6_client='13200 8955'
sets_title='地址集合与路由表对比  -- ipv4-toolkit'
sets_client='13200 8655'
prefixlist_title='前缀列表  -- ipv4-toolkit'
prefixlist_client='10800 7455'

# The calculators in the order of the menu's buttons, top to bottom, then
# the rows below them from left to right.
calculators='subnetter Form1 decimal1 vlsm summarise acl ipv6 sets prefixlist'

# The menu's button that opens each calculator.
subnetter_opened_by='960 360 3615 495'   # Command3 "子网掩码计算器"
Form1_opened_by='960 960 3615 495'       # Command1 "通配符掩码检测器"
decimal1_opened_by='960 1560 3615 495'   # Command2 "十进制 IP 计算器"
vlsm_opened_by='240 2400 1650 495'       # Command4 "VLSM 子网规划"
summarise_opened_by='2040 2400 1650 495' # Command5 "路由汇总"
acl_opened_by='3840 2400 1650 495'       # Command6 "ACL 生成器"
ipv6_opened_by='240 3000 1650 495'       # Command7 "IPv6 计算器"
sets_opened_by='2040 3000 1650 495'      # Command8 "集合与路由对比"
prefixlist_opened_by='3840 3000 1650 495' # Command9 "前缀列表生成器"

# Each calculator's buttons back to the menu and out of the program.
subnetter_menu_button='5280 6120 1095 375'   # Command1 "菜单"
subnetter_exit_button='6480 6120 1095 375'   # Command2 "退出"
Form1_menu_button='0 5400 1935 255'          # Command3 "菜   单"
Form1_exit_button='4800 5400 1935 255'       # Command4 "退   出"
decimal1_menu_button='2400 4680 1935 255'    # Command3 "菜   单"
decimal1_exit_button='4440 4680 1935 255'    # Command4 "退   出"
vlsm_menu_button='7920 6840 1815 375'        # cmdMenu "菜单"
vlsm_exit_button='9945 6840 1815 375'        # cmdExit "退出"
summarise_menu_button='8040 7560 1815 375'   # cmdMenu "菜   单"
summarise_exit_button='10065 7560 1815 375'  # cmdExit "退   出"
acl_menu_button='5640 6420 1815 375'         # cmdMenu "菜   单"
acl_exit_button='7650 6420 1815 375'         # cmdExit "退   出"
ipv6_menu_button='9240 8460 1815 375'        # cmdMenu "菜   单"
ipv6_exit_button='11265 8460 1815 375'       # cmdExit "退   出"
sets_menu_button='9240 8160 1815 375'        # cmdMenu "菜   单"
sets_exit_button='11265 8160 1815 375'       # cmdExit "退   出"
prefixlist_menu_button='6840 6960 1815 375'  # cmdMenu "菜   单"
prefixlist_exit_button='8865 6960 1815 375'  # cmdExit "退   出"

# The summarisation window's box for N and its option "最多", in the
# window's twips (their frame's place added).
summarise_budget_box='8700 360 900 345'      # txtBudget in fraMode
summarise_at_most_option='7800 390 900 300'  # optMode(2) "最多"

# The set operations' format box, their job "路由表对比" and their two
# input boxes, in the window's twips (the option's frame's place added).
sets_format_box='6000 6240 2880 330'         # cboFormat
sets_diff_option='2160 330 2100 300'         # optJob(1) in fraJob
sets_first_box='120 1140 5040 2460'          # txtFirst
sets_second_box='120 4020 5040 2460'         # txtSecond

# The checker's button that writes its report.
Form1_report_button='120 3480 1815 375'      # Command2 "发送到记事本"

# design WINDOW FIELD: one field of a window's design, e.g. design Form1 title.
design() {
    local variable="$1_$2"
    echo "${!variable}"
}

# open_from_menu CALCULATOR: clicks the menu's button for the calculator and
# prints the id of the calculator's window once it is the only one shown.
open_from_menu() {
    local calculator=$1 menu
    menu=$(x_wait_only_window "$menu_title") || return 1
    # shellcheck disable=SC2046 # the design fields are numbers, split on purpose
    x_click_control "$menu" $menu_client $(design "$calculator" opened_by)
    x_wait_only_window "$(design "$calculator" title)"
}
