// What each button of the applets box starts on Linux: candidate commands in argument form, the
// first whose program is installed wins. "konsol: " runs the command in a terminal that stays open.
export default {
  kontrolpanel: ['gnome-control-center', 'systemsettings', 'xfce4-settings-manager'],
  actioncenter: ['gnome-control-center privacy', 'systemsettings kcm_users', 'gufw'],
  windows_firewall: ['gufw', 'firewall-config'],
  add_remove_programmer: ['gnome-software', 'plasma-discover', 'synaptic-pkexec'],
  bruger_konti: ['gnome-control-center users', 'systemsettings kcm_users'],
  net_forbindelser: ['nm-connection-editor', 'gnome-control-center network', 'systemsettings kcm_networkmanagement'],
  vis_egenskaber: ['gnome-control-center display', 'systemsettings kcm_kscreen', 'arandr'],
  power_options: ['gnome-control-center power', 'systemsettings kcm_powerdevilprofilesconfig', 'xfce4-power-manager-settings'],
  internet_egenskaber: ['gnome-control-center network', 'systemsettings kcm_proxy', 'nm-connection-editor'],
  'enhedshåndtering': ['hardinfo', 'konsol: lspci -nn', 'konsol: lsusb'],
  systemoplysninger: ['hardinfo', 'gnome-control-center info-overview', 'systemsettings kcm_about-distro'],
  system_egenskaber: ['gnome-control-center info-overview', 'systemsettings kcm_about-distro', 'hardinfo'],
  ODBC: ['konsol: odbcinst -q -s'],
  dato_tid: ['gnome-control-center datetime', 'systemsettings kcm_clock', 'konsol: timedatectl'],
  'region_sprog-info': ['gnome-control-center region', 'systemsettings kcm_regionandlang', 'konsol: localectl'],
  lyd: ['pavucontrol', 'gnome-control-center sound', 'systemsettings kcm_pulseaudio'],
  mus_egenskaber: ['gnome-control-center mouse', 'systemsettings kcm_mouse', 'xfce4-mouse-settings'],
  telefon_modem: ['modem-manager-gui', 'konsol: mmcli -L'],
  fonts: ['gnome-font-viewer', 'font-manager', 'systemsettings kcm_fonts'],
  game_controllers: ['jstest-gtk', 'systemsettings kcm_gamecontroller'],
};
