#!/usr/bin/python3
"""A disk service that answers like UDisks2 for one block device, on the bus that
DBUS_SYSTEM_BUS_ADDRESS names (a private bus the test started), never on the machine's own.

udisks_falso.py DEVICE MODE LOG
  MODE aceita: Unmount and PowerOff succeed;
       recusa: Unmount fails as a busy device does.
Every call is appended to LOG, one name a line. The service is ready once it owns its name.
"""
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from dbusmock.mockobject import DBusMockObject, objects
from gi.repository import GLib

RAIZ = '/org/freedesktop/UDisks2'
BLOCO = RAIZ + '/block_devices/korvan_teste1'
DRIVE = RAIZ + '/drives/Pen_Korvan_Teste'


def registrar(log, nome):
    return "open(%r, 'a').write(%r + '\\n')\n" % (log, nome)


def main():
    dispositivo, modo, log = sys.argv[1:4]
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    barramento = dbus.SystemBus()
    nome = dbus.service.BusName('org.freedesktop.UDisks2', barramento)
    gerente = DBusMockObject(nome, RAIZ + '/Manager', 'org.freedesktop.UDisks2.Manager', {})
    gerente.AddMethod('', 'ResolveDevice', 'a{sv}a{sv}', 'ao',
                      registrar(log, 'ResolveDevice') +
                      "ret = [dbus.ObjectPath(%r)] if args[0].get('path') == %r else []"
                      % (BLOCO, dispositivo))
    gerente.AddObject(BLOCO, 'org.freedesktop.UDisks2.Block',
                      {'Device': dbus.ByteArray(dispositivo.encode() + b'\0'),
                       'Drive': dbus.ObjectPath(DRIVE)}, [])
    desmontar = registrar(log, 'Unmount')
    if modo == 'recusa':
        desmontar += ("raise dbus.exceptions.DBusException('Error unmounting %s: target is busy', "
                      "name='org.freedesktop.UDisks2.Error.DeviceBusy')" % dispositivo)
    objects[BLOCO].AddMethods('org.freedesktop.UDisks2.Filesystem',
                              [('Unmount', 'a{sv}', '', desmontar)])
    gerente.AddObject(DRIVE, 'org.freedesktop.UDisks2.Drive', {'CanPowerOff': True},
                      [('PowerOff', 'a{sv}', '', registrar(log, 'PowerOff'))])
    GLib.MainLoop().run()


if __name__ == '__main__':
    main()
